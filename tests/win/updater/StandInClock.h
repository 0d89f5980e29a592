#pragma once
#include <windows.h>

#include <vector>

namespace lhtest {

// A window where the clock's would be: class "TfrmMain", caption "るーめんあわー".
class StandInClock {
public:
    StandInClock() {
        WNDCLASSEXW wc{sizeof(wc)};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"TfrmMain";
        RegisterClassExW(&wc);
        current_ = this;
        window_ = CreateWindowExW(0, L"TfrmMain", L"るーめんあわー", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  wc.hInstance, nullptr);
    }
    ~StandInClock() {
        DestroyWindow(window_);
        current_ = nullptr;
    }
    std::vector<UINT> received;

private:
    static LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg >= 0xC000 && current_) current_->received.push_back(msg);
        return DefWindowProcW(w, msg, wp, lp);
    }
    inline static StandInClock* current_ = nullptr;
    HWND window_ = nullptr;
};

}  // namespace lhtest
