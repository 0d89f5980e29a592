#pragma once
// The module's own application window: hidden, and a tool window, so that neither it nor the
// notice it owns shows a taskbar button or an Alt+Tab entry.
#include <windows.h>

#include <string>

namespace lh {

class ApplicationWindow {
public:
    static constexpr const wchar_t* ClassName = L"TApplication";
    explicit ApplicationWindow(const std::wstring& Title);
    ~ApplicationWindow();
    ApplicationWindow(const ApplicationWindow&) = delete;
    ApplicationWindow& operator=(const ApplicationWindow&) = delete;

    HWND Handle() const { return window_; }

private:
    HWND window_ = nullptr;
};

}  // namespace lh
