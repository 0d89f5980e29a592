// Forms and the application object: key preview, modal showing, timers, the error box of a
// creation step, and the hint manager.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/Forms.h"
#include "platform/ui/Hints.h"
#include "platform/ui/StdCtrls.h"
#include "tests/win/platform/UiTestSupport.h"

namespace lh::ui {
namespace {

using test::Pump;
using test::PumpPastTimers;
using test::PumpUntil;

// Captures the error box.
class ErrorBoxCapture {
public:
    // Sends every exception that reaches App().OnException into messages, so a test can check the
    // text of the error box. The destructor sets the handler back to null, so the capture lasts
    // only as long as this object.
    ErrorBoxCapture() {
        App().OnException = [this](const std::exception& e) { messages.push_back(e.what()); };
    }
    ~ErrorBoxCapture() { App().OnException = nullptr; }
    std::vector<std::string> messages;
};

// Trace of the log: the first VK_DOWN (40) comes before key preview is on, so only the box sees
// it. The second reaches the form first and then the box. VK_LEFT (37) is zeroed by the form, so
// the box never logs it. With preview on, the character also goes to the form before the box.
TEST(KeyPreview, TheFormSeesKeysBeforeTheFocusedControl) {
    test::TestForm form{100, 100};
    WinControl box;
    box.Create({.parent = &form, .width = 50, .height = 50});
    std::vector<std::string> log;
    form.OnKeyDown = [&](Component*, WORD& key, TShiftState) {
        log.push_back("form " + std::to_string(key));
        // Setting the key to 0 consumes it, and the focused control's OnKeyDown does not run for
        // it.
        if (key == VK_LEFT) key = 0;
    };
    box.OnKeyDown = [&](Component*, WORD& key, TShiftState) { log.push_back("box " + std::to_string(key)); };
    form.OnKeyPress = [&](Component*, wchar_t& key) { log.push_back(std::string("form char ") + char(key)); };
    box.OnKeyPress = [&](Component*, wchar_t& key) { log.push_back(std::string("box char ") + char(key)); };
    SendMessageW(box.Handle(), WM_KEYDOWN, VK_DOWN, 1);
    form.SetKeyPreview(true);
    SendMessageW(box.Handle(), WM_KEYDOWN, VK_DOWN, 1);
    SendMessageW(box.Handle(), WM_KEYDOWN, VK_LEFT, 1);  // consumed by the form
    SendMessageW(box.Handle(), WM_CHAR, L'7', 1);
    EXPECT_EQ(test::Join(log), "box 40 form 40 box 40 form 37 form char 7 box char 7");
}

TEST(ModalForm, RunsUntilTheResultIsSetWithTheOtherWindowsDisabled) {
    test::TestForm owner{100, 100};
    Form dialog;
    dialog.SetBorderStyle(bsDialog);
    dialog.Create({.left = 300, .top = 100, .width = 120, .height = 80});
    Timer timer;
    timer.SetInterval(20);
    bool ownerWasDisabled = false;
    int ticks = 0;
    // This handler runs inside ShowModal's loop and overwrites ownerWasDisabled on every tick. The
    // assertion therefore checks the owner's state at the third tick, the one that sets mrOk and
    // ends the loop.
    timer.SetOnTimer([&](Component*) {
        ownerWasDisabled = !IsWindowEnabled(owner.Handle());
        if (++ticks == 3) dialog.SetModalResult(mrOk);
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_TRUE(ownerWasDisabled);
    EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
    EXPECT_FALSE(dialog.Visible());
    EXPECT_FALSE(dialog.Modal());
}

TEST(ModalForm, CloseQueryCanKeepItOpenAndCloseGivesCancel) {
    Form dialog;
    dialog.Create({.left = 300, .top = 100, .width = 120, .height = 80});
    int asked = 0;
    // The first WM_CLOSE asks with asked at 1, so canClose is false and the dialog stays open. The
    // timer posts again, the second ask allows the close, and a close ends ShowModal with
    // mrCancel.
    dialog.OnCloseQuery = [&](Component*, bool& canClose) { canClose = ++asked >= 2; };
    Timer timer;
    timer.SetInterval(20);
    timer.SetOnTimer([&](Component*) { PostMessageW(dialog.Handle(), WM_CLOSE, 0, 0); });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_EQ(asked, 2);
}

TEST(WindowTimer, FiresWhileEnabledAndHandled) {
    Timer timer;
    int fired = 0;
    timer.SetInterval(10);
    // A timer with an interval but no handler does not run. Setting the handler is what starts it.
    EXPECT_FALSE(timer.Running());  // no handler yet
    timer.SetOnTimer([&](Component* sender) {
        EXPECT_EQ(sender, &timer);
        ++fired;
    });
    EXPECT_TRUE(timer.Running());
    EXPECT_TRUE(PumpUntil([&] { return fired >= 2; }));
    timer.SetEnabled(false);
    int stopped = fired;
    // After SetEnabled(false), pumping past at least one more interval must leave fired at the
    // count taken when the timer stopped.
    ASSERT_TRUE(PumpPastTimers(10));
    EXPECT_EQ(fired, stopped);
}

// A WM_TIMER that was already in the queue when the timer stopped (Windows keeps it) fires nothing.
TEST(WindowTimer, AStoppedTimerIgnoresATickLeftInTheQueue) {
    Timer timer;
    int fired = 0;
    // An interval of a minute keeps real ticks out of the test, so only the two posted WM_TIMER
    // messages can fire.
    timer.SetInterval(60000);
    timer.SetOnTimer([&](Component*) { ++fired; });
    // The posted wParam is the Timer's own address, the id under which the utility window finds
    // this timer.
    const auto id = reinterpret_cast<WPARAM>(&timer);
    timer.SetEnabled(false);
    ASSERT_TRUE(PostMessageW(App().UtilityWindow(), WM_TIMER, id, 0));
    Pump();
    EXPECT_EQ(fired, 0);
    timer.SetEnabled(true);
    ASSERT_TRUE(PostMessageW(App().UtilityWindow(), WM_TIMER, id, 0));
    Pump();
    EXPECT_EQ(fired, 1);
}

TEST(WindowTimer, AHandlerMayFreeItsTimer) {
    auto* timer = new Timer;
    int fired = 0;
    timer->SetInterval(10);
    timer->SetOnTimer([&](Component*) {
        ++fired;
        // The handler deletes the timer it belongs to. Pumping past another interval must neither
        // call it again nor crash, so fired stays at 1.
        delete timer;
    });
    EXPECT_TRUE(PumpUntil([&] { return fired > 0; }));
    ASSERT_TRUE(PumpPastTimers(10));
    EXPECT_EQ(fired, 1);
}

TEST(CreationSteps, AFailingStepShowsTheErrorBoxAndTheNextStepRuns) {
    ErrorBoxCapture box;
    Form form;
    std::vector<int> ran;
    form.CreateStep([&] { ran.push_back(1); });
    form.CreateStep([&] { throw std::runtime_error("設定を読めません"); });
    form.CreateStep([&] { ran.push_back(3); });
    // The steps run at once inside CreateStep, with no pumping. The throwing step goes to the
    // error box and does not stop step 3.
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    ASSERT_EQ(box.messages.size(), 1u);
    EXPECT_EQ(box.messages[0], "設定を読めません");
}

TEST(CreationSteps, AnExceptionInAHandlerStopsAtTheWindowProcedure) {
    ErrorBoxCapture box;
    test::TestForm form{100, 100};
    Shape shape;
    shape.Create({.parent = &form, .width = 50, .height = 50});
    // The press at (5, 5) lands on the shape, which covers 0..49. Its exception must end up in
    // OnException and not escape SendMessageW, and the form must survive it.
    shape.OnMouseDown = [](Component*, TMouseButton, TShiftState, int, int) { throw std::runtime_error("boom"); };
    SendMessageW(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, test::At(5, 5));
    SendMessageW(form.Handle(), WM_LBUTTONUP, 0, test::At(5, 5));
    EXPECT_EQ(box.messages, (std::vector<std::string>{"boom"}));
    EXPECT_TRUE(IsWindow(form.Handle()));
}

TEST(ApplicationDeactivate, RaisedOnceWhenTheProgramLosesTheForeground) {
    test::TestForm first{100, 100}, second{100, 100, 200};
    int raised = 0;
    App().OnDeactivate = [&](Component*) { ++raised; };
    SendMessageW(first.Handle(), WM_ACTIVATEAPP, TRUE, 0);  // the windows of earlier tests may have gone inactive
    // Every top-level window of the program hears the switch.
    SendMessageW(first.Handle(), WM_ACTIVATEAPP, FALSE, 0);
    SendMessageW(second.Handle(), WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_EQ(raised, 1);
    SendMessageW(first.Handle(), WM_ACTIVATEAPP, TRUE, 0);
    SendMessageW(second.Handle(), WM_ACTIVATEAPP, TRUE, 0);
    EXPECT_EQ(raised, 1) << "coming back is no deactivation";
    SendMessageW(second.Handle(), WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_EQ(raised, 2);
    // Leaves the windows active again, as the next test may expect.
    SendMessageW(second.Handle(), WM_ACTIVATEAPP, TRUE, 0);
    App().OnDeactivate = nullptr;
}

class Hints : public testing::Test {
protected:
    test::TestForm form{200, 100};
    Shape withHint, withoutHint;
    std::vector<std::wstring> line;

    void SetUp() override {
        form.SetHint(L"フォーム");
        withHint.Create({.parent = &form, .left = 10, .top = 10, .width = 40, .height = 40,
                         .hint = std::wstring(L"現在のヴァナディール曜日です。"), .showHint = true});
        withoutHint.Create({.parent = &form, .left = 100, .top = 10, .width = 40, .height = 40});
        App().OnHint = [this](Component*) { line.push_back(App().Hint()); };
        // Shortens the tooltip pause to 20 ms so the tests need not wait. TearDown puts back 500.
        HintManager::Instance().SetHintPause(20);
    }
    void TearDown() override {
        App().OnHint = nullptr;
        HintManager::Instance().SetHintPause(500);
    }
    // Sent straight to the form in client coordinates; the form finds the control under the point
    // itself.
    void Move(int x, int y) { SendMessageW(form.Handle(), WM_MOUSEMOVE, 0, test::At(x, y)); }
};

TEST_F(Hints, TheHintLineFollowsTheControlUnderThePointer) {
    Move(20, 20);
    Move(110, 20);  // no hint of its own: the parent's
    SendMessageW(form.Handle(), WM_MOUSELEAVE, 0, 0);
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(line[0], L"現在のヴァナディール曜日です。");
    EXPECT_EQ(line[1], L"フォーム");
    EXPECT_EQ(line[2], L"");
}

TEST_F(Hints, TheTooltipShowsAfterThePauseOnlyWithShowHint) {
    auto& hints = HintManager::Instance();
    // The tooltip is not shown at once; it appears only after the 20 ms pause has been pumped
    // through.
    Move(20, 20);
    EXPECT_FALSE(hints.TooltipShown());
    EXPECT_TRUE(PumpUntil([&] { return hints.TooltipShown(); }));
    EXPECT_EQ(hints.TooltipText(), L"現在のヴァナディール曜日です。");
    EXPECT_TRUE(IsWindowVisible(hints.Tooltip()));
    // A press hides it.
    SendMessageW(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, test::At(20, 20));
    SendMessageW(form.Handle(), WM_LBUTTONUP, 0, test::At(20, 20));
    EXPECT_FALSE(hints.TooltipShown());
    // The form does not show hints, so neither does its child without ShowHint.
    Move(110, 20);
    ASSERT_TRUE(PumpPastTimers(20));  // the pause the hint would have waited
    EXPECT_FALSE(hints.TooltipShown());
}

}  // namespace
}  // namespace lh::ui
