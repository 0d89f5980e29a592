/*
 * Registers the TApplication class with the default window procedure and creates a zero-sized
 * popup tool window that stays hidden. The destructor destroys it only when creation succeeded.
 */
#include "updater/ApplicationWindow.h"

namespace lh {

ApplicationWindow::ApplicationWindow(const std::wstring& Title) {
    WNDCLASSEXW wc{sizeof(wc)};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = ClassName;
    // The result is not checked, so a repeat registration that fails still leaves the existing
    // class for CreateWindowExW.
    RegisterClassExW(&wc);
    window_ = CreateWindowExW(WS_EX_TOOLWINDOW, ClassName, Title.c_str(),
                              WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0,
                              nullptr, nullptr, wc.hInstance, nullptr);
    if (window_) ShowWindow(window_, SW_HIDE);
}

ApplicationWindow::~ApplicationWindow() {
    if (window_) DestroyWindow(window_);
}

}  // namespace lh
