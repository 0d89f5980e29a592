#include "clock/ui/frmMain.h"

#include "clock/core/General.h"

namespace lh {

TfrmMain::TfrmMain(HINSTANCE instance) {
    MsgMainActive = RegisterWindowMessageW(MainActiveMessageName);

    WNDCLASSEXW wc{sizeof(wc)};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, L"MAINICON");
    wc.hIconSm = wc.hIcon;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = MainWindowClass;
    RegisterClassExW(&wc);

    CreateWindowExW(0, MainWindowClass, ApplicationTitle, WS_OVERLAPPEDWINDOW, 10, 10, 514, 324, nullptr,
                    nullptr, instance, this);
}

TfrmMain::~TfrmMain() {
    if (handle_) DestroyWindow(handle_);
}

void TfrmMain::Show(int showCommand) {
    ShowWindow(handle_, showCommand);
    UpdateWindow(handle_);
}

void TfrmMain::Activate() {
    InvalidateRect(handle_, nullptr, TRUE);
    if (IsIconic(handle_)) ShowWindow(handle_, SW_RESTORE);
    else ShowWindow(handle_, SW_SHOW);
    if (GetForegroundWindow() != handle_) SetForegroundWindow(handle_);
}

LRESULT CALLBACK TfrmMain::WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TfrmMain*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (msg == WM_NCCREATE) {
        self = static_cast<TfrmMain*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (!self) return DefWindowProcW(window, msg, wParam, lParam);
    LRESULT result = self->HandleMessage(msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->handle_ = nullptr;
    }
    return result;
}

LRESULT TfrmMain::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == MsgMainActive && msg != 0) {
        Activate();
        return 1;
    }
    switch (msg) {
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(handle_, msg, wParam, lParam);
}

}  // namespace lh
