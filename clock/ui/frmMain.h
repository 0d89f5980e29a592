#pragma once
// The clock's main window. For now a plain top-level window that a second start can wake.
#include <windows.h>

namespace lh {

inline constexpr const wchar_t* MainWindowClass = L"TfrmMain";
inline constexpr const wchar_t* ApplicationTitle = L"るーめんあわー";
inline constexpr const wchar_t* MainMutexName = L"LUMEN-HOUR-Main-by-Nadrel";

class TfrmMain {
public:
    explicit TfrmMain(HINSTANCE instance);
    ~TfrmMain();
    TfrmMain(const TfrmMain&) = delete;
    TfrmMain& operator=(const TfrmMain&) = delete;

    HWND Handle() const { return handle_; }
    void Show(int showCommand);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    void Activate();

    HWND handle_ = nullptr;
    UINT MsgMainActive = 0;
};

}  // namespace lh
