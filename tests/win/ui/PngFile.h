#pragma once
// Writes a painted test surface as a PNG, for a look at a page: 8-bit RGB, the image data in
// stored (uncompressed) deflate blocks, so no compressor is needed.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/win/platform/UiTestSupport.h"

namespace lh::test {

namespace png_detail {

inline uint32_t Crc(const uint8_t* data, size_t size, uint32_t crc = 0) {
    static const std::vector<uint32_t> table = [] {
        std::vector<uint32_t> t(256);
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

inline void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Put32(out, uint32_t(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, Crc(out.data() + start, out.size() - start));
}

}  // namespace png_detail

// False when the file cannot be written.
inline bool WritePng(const std::wstring& Path, const DibSurface& Surface) {
    using namespace png_detail;
    const int w = Surface.width(), h = Surface.height();
    std::vector<uint8_t> raw;
    raw.reserve(size_t(h) * (1 + 3 * size_t(w)));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < w; ++x) {
            const COLORREF c = Surface.Pixel(x, y);
            raw.push_back(GetRValue(c));
            raw.push_back(GetGValue(c));
            raw.push_back(GetBValue(c));
        }
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    for (size_t at = 0; at < raw.size(); at += 65535) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        z.push_back(at + n == raw.size() ? 1 : 0);
        z.push_back(uint8_t(n));
        z.push_back(uint8_t(n >> 8));
        z.push_back(uint8_t(~n));
        z.push_back(uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
    }
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    Put32(header, uint32_t(w));
    Put32(header, uint32_t(h));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
    Chunk(file, "IHDR", header);
    Chunk(file, "IDAT", z);
    Chunk(file, "IEND", {});

    HANDLE f = CreateFileW(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok = WriteFile(f, file.data(), DWORD(file.size()), &written, nullptr) && written == file.size();
    CloseHandle(f);
    return ok;
}

// What the screen shows of a window, frame included, for a look at it as the user sees it.
inline bool WriteWindowPng(const std::wstring& Path, HWND Window) {
    RECT r{};
    GetWindowRect(Window, &r);
    DibSurface shot(std::max<int>(r.right - r.left, 1), std::max<int>(r.bottom - r.top, 1));
    HDC screen = GetDC(nullptr);
    BitBlt(shot.dc(), 0, 0, shot.width(), shot.height(), screen, r.left, r.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    return WritePng(Path, shot);
}

// With LH_PAGE_SHOTS naming a folder, a window as the screen shows it, written there as Name.
inline void LookAt(HWND Window, const wchar_t* Name) {
    if (const wchar_t* folder = _wgetenv(L"LH_PAGE_SHOTS")) WriteWindowPng(std::wstring(folder) + L"\\" + Name, Window);
}

// The same for pixels read before (a menu's, inside its loop).
inline void LookAt(const DibSurface& Shot, const wchar_t* Name) {
    if (const wchar_t* folder = _wgetenv(L"LH_PAGE_SHOTS")) WritePng(std::wstring(folder) + L"\\" + Name, Shot);
}

// A window's client area as it painted it, its child windows included, written as Name into the
// folder LH_PAGE_SHOTS names; nothing without that folder. Read from the window itself, not the
// screen: with no window manager, Wine leaves a maximised window's X window at its old size.
inline void ShootWindow(HWND Window, const std::wstring& Name) {
    const wchar_t* folder = _wgetenv(L"LH_PAGE_SHOTS");
    if (!folder) return;
    RedrawWindow(Window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump();
    RECT client{};
    GetClientRect(Window, &client);
    DibSurface shot(client.right, client.bottom);
    HDC dc = GetDC(Window);
    BitBlt(shot.dc(), 0, 0, shot.width(), shot.height(), dc, 0, 0, SRCCOPY);
    ReleaseDC(Window, dc);
    WritePng(std::wstring(folder) + L"\\" + Name, shot);
}

}  // namespace lh::test
