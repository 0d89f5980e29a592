// Waits for a visible top-level window of a class, for the run script under Wine.
//   wait_window.exe ClassName [seconds]
// Exits 0 once the window shows, 1 when the time runs out, 2 on a wrong command line.
#include <windows.h>
#include <shellapi.h>

#include <cwchar>

int main() {
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!args || count < 2) return 2;
    const double seconds = count > 2 ? std::wcstod(args[2], nullptr) : 60.0;
    const ULONGLONG deadline = GetTickCount64() + ULONGLONG(seconds * 1000);
    do {
        HWND window = FindWindowW(args[1], nullptr);
        if (window && IsWindowVisible(window)) return 0;
        Sleep(100);
    } while (GetTickCount64() < deadline);
    return 1;
}
