#include "clock/core/General.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A top-level window of a given class and caption that counts the registered message it gets.
class CountingWindow {
public:
    CountingWindow(const wchar_t* className, const wchar_t* caption, UINT watched) : watched_(watched) {
        WNDCLASSEXW wc{sizeof(wc)};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = className;
        RegisterClassExW(&wc);  // a second window of the same class finds it registered
        handle_ = CreateWindowExW(0, className, caption, WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                                  wc.hInstance, this);
    }
    ~CountingWindow() { DestroyWindow(handle_); }
    HWND handle() const { return handle_; }
    int received = 0;

private:
    static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
        if (m == WM_NCCREATE)
            SetWindowLongPtrW(w, GWLP_USERDATA, (LONG_PTR)((CREATESTRUCTW*)lp)->lpCreateParams);
        auto* self = reinterpret_cast<CountingWindow*>(GetWindowLongPtrW(w, GWLP_USERDATA));
        if (self && m == self->watched_ && wp == 0 && lp == 0) {
            ++self->received;
            return 1;
        }
        return DefWindowProcW(w, m, wp, lp);
    }
    UINT watched_;
    HWND handle_ = nullptr;
};

void PumpMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

class PostToWindowsTest : public testing::Test {
protected:
    UINT msg = RegisterWindowMessageW(lh::MainActiveMessageName);
};

TEST_F(PostToWindowsTest, ReachesTheClockWindowByClassAndJapaneseCaption) {
    ASSERT_NE(msg, 0u);
    CountingWindow clock(L"TfrmMain", L"るーめんあわー", msg);
    ASSERT_NE(clock.handle(), nullptr);
    lh::PostToWindows(L"TfrmMain", L"るーめんあわー", msg);
    PumpMessages();
    EXPECT_EQ(clock.received, 1);
}

TEST_F(PostToWindowsTest, MatchesClassIgnoringCaseAndCaptionAsSubstring) {
    CountingWindow lowerClass(L"tfrmmain", L"るーめんあわー", msg);
    CountingWindow longerCaption(L"TFRMMAIN", L"[るーめんあわー] 2", msg);
    lh::PostToWindows(L"TfrmMain", L"るーめんあわー", msg);
    PumpMessages();
    EXPECT_EQ(lowerClass.received, 1);
    EXPECT_EQ(longerCaption.received, 1);
}

TEST_F(PostToWindowsTest, SkipsOtherClassesEmptyCaptionsAndEmptyCaptionArgument) {
    CountingWindow otherClass(L"TfrmOther", L"るーめんあわー", msg);
    CountingWindow noCaption(L"TfrmMain", L"", msg);
    CountingWindow otherCaption(L"TfrmMain", L"るーめん", msg);
    lh::PostToWindows(L"TfrmMain", L"るーめんあわー", msg);
    lh::PostToWindows(L"TfrmMain", L"", msg);
    PumpMessages();
    EXPECT_EQ(otherClass.received, 0);
    EXPECT_EQ(noCaption.received, 0);
    EXPECT_EQ(otherCaption.received, 0);
}

TEST(EnumTopWindowsTest, ListsTheWindowsOfThisProcess) {
    CountingWindow a(L"LhEnumProbe", L"probe", 0);
    auto list = std::make_unique<lh::TopWindowList>();
    uint32_t count = lh::EnumTopWindows(*list);
    EXPECT_EQ(count, list->Count);
    EXPECT_LE(count, lh::MaxTopWindows);
    EXPECT_NE(std::find(list->Windows, list->Windows + count, a.handle()), list->Windows + count);
}

}  // namespace
