/*
 * Finds top-level windows by class name and caption and posts messages to them, guards a single
 * instance with a named mutex, and reads version strings, the Windows version and the module path.
 * FindTopWindows takes a snapshot through EnumTopWindows and filters it, and PostToWindows and
 * WakeWindows post to what it returns. The version tests share QueryVersion.
 */
#include "clock/system/General.h"

#include "clock/core/OsVersion.h"

#include <memory>
#include <vector>

namespace lh {
namespace {

// GetWindowTextW and GetClassNameW write at most 254 characters and a terminator here, so a
// caption is searched only within its first 254 characters.
constexpr int TextBufferChars = 255;

wchar_t AsciiUpper(wchar_t c) { return (c >= L'a' && c <= L'z') ? wchar_t(c - L'a' + L'A') : c; }

// Folds only a-z and is equal only when both strings end at the same index: "button" matches
// L"BUTTON", while "Butt" against "Button" stops at index 4, where i != 6.
bool EqualsIgnoringAsciiCase(const wchar_t* a, const std::wstring& b) {
    size_t i = 0;
    for (; a[i] && i < b.size(); ++i)
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    return a[i] == 0 && i == b.size();
}

// GetVersionEx is deprecated, but it is the call whose answers these tests are defined on.
bool QueryVersion(OSVERSIONINFOW& info) {
    // Sets dwOSVersionInfoSize, which GetVersionExW needs, and zeroes the rest, so the fields read
    // as 0 when the call fails.
    info = OSVERSIONINFOW{sizeof(info)};
#if defined(_MSC_VER)
#pragma warning(suppress : 4996)
    return GetVersionExW(&info) != 0;
#else
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return GetVersionExW(&info) != 0;
#pragma GCC diagnostic pop
#endif
}

}  // namespace

BOOL CALLBACK EnumTopWindowsProc(HWND Window, LPARAM List) {
    auto& list = *reinterpret_cast<TopWindowList*>(List);
    // Stores before it checks: at the 500th window Count becomes 500 and FALSE ends the
    // enumeration, so the array is never written past its end.
    list.Windows[list.Count++] = Window;
    return list.Count < MaxTopWindows;
}

uint32_t EnumTopWindows(TopWindowList& List) {
    List.Count = 0;
    EnumWindows(EnumTopWindowsProc, reinterpret_cast<LPARAM>(&List));
    return List.Count;
}

std::vector<HWND> FindTopWindows(const std::wstring& ClassName, const std::wstring& Caption) {
    std::vector<HWND> found;
    if (Caption.empty()) return found;
    auto list = std::make_unique<TopWindowList>();
    EnumTopWindows(*list);
    wchar_t text[TextBufferChars];
    for (uint32_t i = 0; i < list->Count; ++i) {
        HWND window = list->Windows[i];
        if (GetWindowTextW(window, text, TextBufferChars) <= 0) continue;
        if (std::wstring_view(text).find(Caption) == std::wstring_view::npos) continue;
        if (GetClassNameW(window, text, TextBufferChars) <= 0) continue;
        if (!EqualsIgnoringAsciiCase(text, ClassName)) continue;
        found.push_back(window);
    }
    return found;
}

void PostToWindows(const std::wstring& ClassName, const std::wstring& Caption, UINT Msg) {
    for (HWND window : FindTopWindows(ClassName, Caption)) PostMessageW(window, Msg, 0, 0);
}

std::vector<DWORD> WakeWindows(const std::wstring& ClassName, const std::wstring& Caption, UINT Msg) {
    std::vector<DWORD> allowed;
    for (HWND window : FindTopWindows(ClassName, Caption)) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        // The grant comes before the post, so the process may take the foreground while it handles
        // Msg. A window whose process id reads 0 still gets the message but adds no entry.
        if (process && AllowSetForegroundWindow(process)) allowed.push_back(process);
        PostMessageW(window, Msg, 0, 0);
    }
    return allowed;
}

bool IsAlreadyRunning(const std::wstring& Name) {
    // The handle is left open on purpose: the mutex must live as long as this process.
    CreateMutexW(nullptr, TRUE, Name.c_str());
    // Read straight after the call: when the name exists, the call opens the existing mutex and
    // sets ERROR_ALREADY_EXISTS.
    return GetLastError() == ERROR_ALREADY_EXISTS;
}

void GetVersionInfo(const std::wstring& FileName, const std::wstring& Key, std::wstring& Value) {
    Value.clear();
    if (FileName.empty()) return;
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeW(FileName.c_str(), &handle);
    if (size == 0) return;
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfoW(FileName.c_str(), 0, size, block.data())) return;

    void* data = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &data, &length) || length < 4) {
        Value = L"UnKnown";
        return;
    }
    DWORD translation = *static_cast<const DWORD*>(data);
    wchar_t subBlock[64];
    // The low word and then the high word of the first translation, four hex digits each:
    // 0x04B00409 gives \StringFileInfo\040904b0\.
    swprintf(subBlock, 64, L"\\StringFileInfo\\%4.4x%4.4x\\", LOWORD(translation), HIWORD(translation));
    std::wstring path = subBlock + Key;
    if (VerQueryValueW(block.data(), path.c_str(), &data, &length) && data)
        Value = static_cast<const wchar_t*>(data);
}

bool IsWinNT() {
    OSVERSIONINFOW info;
    bool ok = QueryVersion(info);
    return IsNTPlatform(ok, info.dwPlatformId);
}

bool IsWinXPOrLater() {
    OSVERSIONINFOW info;
    QueryVersion(info);
    return IsXPOrLaterVersion(info.dwMajorVersion, info.dwMinorVersion);
}

std::wstring GetModuleFileNameString(HMODULE module) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        // A result equal to the buffer size means the path was cut, so the buffer doubles (260,
        // 520, ...) and the call repeats. A result of 0 gives an empty string.
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace lh
