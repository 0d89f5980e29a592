#pragma once
// Helpers of the Windows UI tests: a 32-bit DIB to paint into and read back, a visible test
// form, message pumping and mouse messages.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Forms.h"

namespace lh::test {

// A top-down 32-bit device-independent bitmap selected into its own memory DC.
class DibSurface {
public:
    DibSurface(int width, int height, COLORREF fill = RGB(255, 0, 255)) : width_(width), height_(height) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = width;
        bi.bmiHeader.biHeight = -height;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
        Fill(fill);
    }
    ~DibSurface() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    DibSurface(const DibSurface&) = delete;
    DibSurface& operator=(const DibSurface&) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    int width() const { return width_; }
    int height() const { return height_; }

    void Fill(COLORREF c) {
        GdiFlush();
        for (int i = 0; i < width_ * height_; ++i) bits_[i] = ToDib(c);
    }
    // As a Windows colour value 0xBBGGRR.
    COLORREF Pixel(int x, int y) const {
        GdiFlush();
        std::uint32_t v = bits_[y * width_ + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }

private:
    static std::uint32_t ToDib(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

inline void Pump() {
    while (ui::App().ProcessMessages()) {
    }
}

// Pumps messages for about ms milliseconds (timers need real time).
inline void PumpFor(DWORD ms) {
    DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
        Pump();
        Sleep(5);
    }
    Pump();
}

inline LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

// A window's text as the system holds it (a control's caption or an edit's contents).
inline std::wstring WindowText(HWND window) {
    wchar_t text[128] = {};
    GetWindowTextW(window, text, 128);
    return text;
}

// A borderless, visible form whose client area is width x height. It is shown without being
// activated: with no window manager, Wine waits two seconds whenever an active window goes.
// Tests that need the focus activate it themselves.
class TestForm : public ui::Form {
public:
    TestForm(int width = 300, int height = 200, int left = 40, int top = 40) {
        SetBorderStyle(ui::bsNone);
        Create({.left = left, .top = top, .width = width, .height = height});
        Show();
        Pump();
    }

protected:
    void VisibleChanged() override {
        if (!HandleAllocated()) HandleNeeded();
        ShowWindow(Handle(), Visible() ? SW_SHOWNA : SW_HIDE);
    }
};

inline std::string Join(const std::vector<std::string>& items) {
    std::string s;
    for (const auto& i : items) s += (s.empty() ? "" : " ") + i;
    return s;
}

}  // namespace lh::test
