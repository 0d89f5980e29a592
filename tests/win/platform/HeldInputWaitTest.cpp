// A wait that holds input back, with its window of this thread seeing what the wait lets through.
#include "platform/ui/HeldInputWait.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/Handles.h"
#include "tests/win/platform/UiTestSupport.h"

namespace {

constexpr UINT EndTheProgram = WM_APP, Shown = WM_APP + 1;

std::vector<UINT>& Received() {
    static std::vector<UINT> received;
    return received;
}

LRESULT CALLBACK RecordingProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == EndTheProgram) {
        PostQuitMessage(7);
        return 0;
    }
    if (msg == Shown || (msg >= WM_KEYFIRST && msg <= WM_KEYLAST) || (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) ||
        (msg >= 0x0240 && msg <= 0x024F))
        Received().push_back(msg);
    return DefWindowProcW(window, msg, wParam, lParam);
}

class HeldInputWaitTest : public testing::Test {
protected:
    void SetUp() override {
        WNDCLASSW wc{};
        wc.lpfnWndProc = RecordingProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"LhHeldInputWaitTest";
        RegisterClassW(&wc);
        window = CreateWindowExW(0, wc.lpszClassName, nullptr, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance,
                                 nullptr);
        ASSERT_TRUE(window);
        Received().clear();
    }
    void TearDown() override { DestroyWindow(window); }

    HWND window = nullptr;
    const lh::KernelHandle signalled{CreateEventW(nullptr, TRUE, TRUE, nullptr)};
};

// A window procedure run for another thread's message as the wait ends (one whose handler ends the
// program) asks to quit then: the request outlives the wait, with its code.
TEST_F(HeldInputWaitTest, AQuitAskedForAsTheWaitEndsIsPassedOn) {
    const lh::KernelHandle go(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::thread sender([&] {
        WaitForSingleObject(go.Get(), INFINITE);
        SendMessageW(window, EndTheProgram, 0, 0);
    });
    {
        lh::ui::HeldInputWait held;
        held.Wait(signalled.Get(), 1000);
        SetEvent(go.Get());
        // The message waits to be received; the wait's end takes it.
        for (DWORD start = GetTickCount(); !(HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) &&
                                           GetTickCount() - start < 20000;)
            Sleep(5);
    }
    sender.join();
    MSG quit{};
    ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 7u);
}

// Touch and pen input posted as the system would give it is dropped with the keys and clicks;
// the window's other messages are handled meanwhile.
TEST_F(HeldInputWaitTest, PostedTouchPenKeyAndMouseInputIsDropped) {
    const UINT input[] = {0x0240 /* WM_TOUCH */, 0x0246 /* WM_POINTERDOWN */, 0x0247 /* WM_POINTERUP */,
                          0x024E /* WM_POINTERWHEEL */, WM_KEYDOWN, WM_LBUTTONDOWN};
    {
        lh::ui::HeldInputWait held;
        for (UINT msg : input) PostMessageW(window, msg, 0, 0);
        PostMessageW(window, Shown, 0, 0);
        held.Wait(signalled.Get(), 1000);
        for (UINT msg : input) PostMessageW(window, msg, 0, 0);  // as the wait ends
    }
    lh::test::Pump();
    EXPECT_EQ(Received(), std::vector<UINT>{Shown});
}

}  // namespace
