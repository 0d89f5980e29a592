/*
 * Tests the functions that find the clock's top-level windows by class and caption and post them a
 * registered message, using real windows made in this process. Each CountingWindow counts the
 * watched message when it arrives with both parameters zero, so a test calls the function under
 * test, drains the queue with PumpMessages and then reads the counts. The cases fix the matching
 * rules: the class matches regardless of case, the caption is searched as a substring of its first
 * 254 characters, and empty captions are skipped. Only the first 500 windows in the system's
 * enumeration order are reached.
 */
#include "clock/system/General.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A top-level window of a given class and caption that counts the registered message it gets.
class CountingWindow {
public:
    // The object's own address goes in as the creation parameter, so Proc can find this object
    // from the window handle.
    CountingWindow(const wchar_t* className, const wchar_t* caption, UINT watched) : watched_(watched) {
        WNDCLASSEXW wc{sizeof(wc)};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = className;
        RegisterClassExW(&wc);  // a second window of the same class finds it registered
        // Proc is already in use during this call, but it finds no object until WM_NCCREATE has
        // stored `this`.
        handle_ = CreateWindowExW(0, className, caption, WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                                  wc.hInstance, this);
    }
    ~CountingWindow() { DestroyWindow(handle_); }
    HWND handle() const { return handle_; }
    // Counts only the watched message with both parameters zero; any other message, or a message
    // with parameters, leaves it unchanged.
    int received = 0;

private:
    // Before WM_NCCREATE the user data is still zero, so self is null and those early messages go
    // straight to DefWindowProcW.
    static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
        if (m == WM_NCCREATE)
            SetWindowLongPtrW(w, GWLP_USERDATA, (LONG_PTR)((CREATESTRUCTW*)lp)->lpCreateParams);
        auto* self = reinterpret_cast<CountingWindow*>(GetWindowLongPtrW(w, GWLP_USERDATA));
        // With watched_ 0, as for the enumeration probe, a WM_NULL with zero parameters would be
        // counted too. Returning 1 is what a sender that waits for the answer gets back.
        if (self && m == self->watched_ && wp == 0 && lp == 0) {
            ++self->received;
            return 1;
        }
        return DefWindowProcW(w, m, wp, lp);
    }
    UINT watched_;
    HWND handle_ = nullptr;
};

// The windows belong to this thread, so posted messages wait in its queue; without this drain
// every count would still read 0.
void PumpMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

class PostToWindowsTest : public testing::Test {
protected:
    // Registering by the shared name gives the same number the function under test uses. A result
    // of 0 means registration failed, which the first test checks.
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

// Both windows differ from the requested class only in case, and the second also has text around
// the name, so each must get exactly one message.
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
    // This caption is only a prefix of the name searched for, so it does not contain it.
    CountingWindow otherCaption(L"TfrmMain", L"るーめん", msg);
    lh::PostToWindows(L"TfrmMain", L"るーめんあわー", msg);
    // An empty caption argument must reach no window at all, not even the one whose caption is
    // empty.
    lh::PostToWindows(L"TfrmMain", L"", msg);
    PumpMessages();
    EXPECT_EQ(otherClass.received, 0);
    EXPECT_EQ(noCaption.received, 0);
    EXPECT_EQ(otherCaption.received, 0);
}

// The caption is read into 255 characters with the terminator: a text that reaches past the
// 254th character is not found there.
TEST_F(PostToWindowsTest, OnlyTheFirst254CharactersOfACaptionAreSearched) {
    const std::wstring name = L"るーめんあわー";
    CountingWindow within(L"TfrmMain", (std::wstring(254 - name.size(), L'x') + name + L"yyyy").c_str(), msg);
    CountingWindow beyond(L"TfrmMain", (std::wstring(255 - name.size(), L'x') + name + L"yyyy").c_str(), msg);
    lh::PostToWindows(L"TfrmMain", name, msg);
    PumpMessages();
    EXPECT_EQ(within.received, 1);
    EXPECT_EQ(beyond.received, 0);
}

// Returning TRUE keeps the enumeration going, so the list ends up in the system's own order.
BOOL CALLBACK CollectEveryWindow(HWND Window, LPARAM List) {
    reinterpret_cast<std::vector<HWND>*>(List)->push_back(Window);
    return TRUE;
}

TEST(EnumTopWindowsTest, ListsTheWindowsOfThisProcess) {
    CountingWindow a(L"LhEnumProbe", L"probe", 0);
    auto list = std::make_unique<lh::TopWindowList>();
    uint32_t count = lh::EnumTopWindows(*list);
    EXPECT_EQ(count, list->Count);
    EXPECT_NE(std::find(list->Windows, list->Windows + count, a.handle()), list->Windows + count);
}

// With more top-level windows than the list holds, the first 500 in the system's order are
// listed and reached; a clock window beyond them is neither.
TEST_F(PostToWindowsTest, WindowsBeyondTheFirst500AreNotReached) {
    // 510 clock windows plus every other top-level window make more than the list's 500 places.
    constexpr uint32_t First = 500;
    std::vector<std::unique_ptr<CountingWindow>> clocks;
    for (uint32_t i = 0; i < 510; ++i)
        clocks.push_back(std::make_unique<CountingWindow>(L"TfrmMain", L"るーめんあわー", msg));
    std::vector<HWND> order;
    EnumWindows(CollectEveryWindow, reinterpret_cast<LPARAM>(&order));
    ASSERT_GT(order.size(), First);

    auto list = std::make_unique<lh::TopWindowList>();
    ASSERT_EQ(lh::EnumTopWindows(*list), First);
    // The list must be exactly the first 500 of the order that EnumWindows reports.
    EXPECT_TRUE(std::equal(list->Windows, list->Windows + First, order.begin()));

    lh::PostToWindows(L"TfrmMain", L"るーめんあわー", msg);
    PumpMessages();
    int unreached = 0;
    for (const auto& clock : clocks) {
        // A window's place in the system order decides whether it should have been reached.
        const size_t place = size_t(std::find(order.begin(), order.end(), clock->handle()) - order.begin());
        ASSERT_LT(place, order.size());
        EXPECT_EQ(clock->received, place < First ? 1 : 0) << place;
        unreached += place >= First;
    }
    // Without at least one clock window past place 500, the test would not exercise the limit.
    EXPECT_GT(unreached, 0) << "no clock window lay beyond the first 500";
}

}  // namespace

namespace {

// The second clock wakes the first: it must let that process come to the front, then post.
TEST(WakeWindowsTest, GrantsTheForegroundToTheWindowsProcessAndPosts) {
    const UINT msg = RegisterWindowMessageW(lh::MainActiveMessageName);
    CountingWindow clock(L"TfrmMain", L"るーめんあわー", msg);
    CountingWindow other(L"TfrmOther", L"るーめんあわー", msg);
    // Only the matching window's process is expected back, here this test's own process.
    const std::vector<DWORD> allowed = lh::WakeWindows(L"TfrmMain", L"るーめんあわー", msg);
    PumpMessages();
    EXPECT_EQ(allowed, std::vector<DWORD>{GetCurrentProcessId()});
    EXPECT_EQ(clock.received, 1);
    EXPECT_EQ(other.received, 0);
}

}  // namespace
