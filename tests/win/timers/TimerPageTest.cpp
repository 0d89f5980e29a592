// The timer page in-process: a form with the page's scroll box, a scratch settings root and
// program folder, a fake tick count, a fake clock and a recording sound player.
#include "RecordingSoundPlayer.h"
#include "TimerStoreFixture.h"

#include "clock/ui/TimerPage.h"
#include "host/core/FakeTimeSource.h"
#include "win/platform/UiTestSupport.h"
#include "win/ui/PngFile.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using lh::TImageEx;
using lh::TimerPageView;
using lhtest::RawValue;
namespace ui = lh::ui;

constexpr ui::TColor Black = 0x000000, Grey = 0x808080, Orange = 0x0080FF, DarkOrange = 0x0060FF, Red = 0x0010FF,
                     Olive = 0x00C0C0;

// Set numbers after the first run without "timer.ini".
constexpr int StopwatchSet = 0, Seconds15Set = 1, Minute1Set = 4, Hours2Set = 21, ChainLv10Set = 22;

// The alarm menu does not block: the test looks at it and picks an item.
class TestTimerPage : public TimerPageView {
public:
    std::vector<POINT> popups;
    std::function<void()> onPopup;

protected:
    void PopupAlarmMenu(POINT Screen) override {
        popups.push_back(Screen);
        if (onPopup) onPopup();
    }
};

using lh::test::WindowText;

class TimerPageTest : public lhtest::TimerStoreTest {
protected:
    void SetUp() override {
        TimerStoreTest::SetUp();
        clock.Utc = lh::EncodeDateTime(2024, 1, 1, 0, 0, 0);
        clock.Bias = -540;  // local time 09:00:00
        box.Create({.parent = &form, .width = 520, .height = 400});
        box.SetColor(ui::clWhite);
        form.SetActionList(&actions);
        page.Create(box, actions, GetModuleHandleW(nullptr),
                    {.SettingsRoot = root,
                     .PageShown = [this] { return pageShown; },
                     .TickCount = [this] { return tick; },
                     .Sound = &sound});
        lh::test::Pump();
    }
    void TearDown() override {
        SetCtrl(false);
        TimerStoreTest::TearDown();
    }

    // The main window's start-up steps for the page.
    void StartUp() {
        page.ShowAlarmIcons();
        page.ImportTimerSetsOnFirstRun(tree, folder);
        page.LoadTimerSets(tree);
        page.BuildAlarmMenu(tree);
    }
    void Choose(int Slot, int Set) { tree.WriteInteger(L"Timer", L"Item" + std::to_wstring(Slot), Set); }

    static void SetCtrl(bool Down) {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_CONTROL] = keys[VK_LCONTROL] = Down ? 0x80 : 0;
        SetKeyboardState(keys);
    }
    // A key stroke arriving at the page through the message loop.
    void Press(WORD Key, bool Ctrl = false) {
        SetCtrl(Ctrl);
        PostMessageW(box.Handle(), WM_KEYDOWN, Key, 1);
        PostMessageW(box.Handle(), WM_KEYUP, Key, 1 | (3u << 30));
        lh::test::Pump();
        SetCtrl(false);
    }
    // One beat of tmrTimer, through the window timers' own dispatch.
    void Beat(uint32_t Milliseconds) {
        tick += Milliseconds;
        SendMessageW(ui::App().UtilityWindow(), WM_TIMER, reinterpret_cast<WPARAM>(&page.tmrTimer), 0);
    }

    const std::wstring& Time(int Slot) { return page.lblTimer[Slot - 1].Caption(); }
    ui::TColor TimeColor(int Slot) { return page.lblTimer[Slot - 1].Font().Color(); }
    const std::wstring& StartTime(int Slot) { return page.lblTimerC[Slot - 1].Caption(); }
    std::wstring StartButton(int Slot) { return WindowText(page.btnTimer[Slot - 1].Handle()); }
    bool ButtonsEnabled(int Slot) {
        const bool start = IsWindowEnabled(page.btnTimer[Slot - 1].Handle()) != FALSE;
        EXPECT_EQ(start, IsWindowEnabled(page.btnTimerR[Slot - 1].Handle()) != FALSE) << Slot;
        return start;
    }
    bool ListEnabled(int Slot) { return IsWindowEnabled(page.cmbTimer[Slot - 1].Handle()) != FALSE; }

    // Sizes the box so that its client width (scroll bar left out) is Width.
    void SetClientWidth(int Width, int Height = 300) {
        int outer = Width;
        for (int pass = 0; pass < 4 && box.ClientWidth() != Width; ++pass) {
            box.SetBounds(0, 0, outer, Height);
            outer += Width - box.ClientWidth();
        }
        ASSERT_EQ(box.ClientWidth(), Width);
    }

    lh::test::FakeTimeSource clock;
    ui::ActionList actions;
    lh::test::TestForm form{540, 420};
    lh::TScrollBoxEx box;
    lhtest::RecordingSoundPlayer sound;
    TestTimerPage page;
    uint32_t tick = 0xFFFFF000;  // the tick count wraps during the tests
    bool pageShown = true;
};

TEST_F(TimerPageTest, TheCellsShowTheirFixedTextsBeforeTheSetsAreLoaded) {
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        const size_t i = size_t(n - 1);
        EXPECT_EQ(page.lblTimerN[i].Caption(), std::to_wstring(n) + L".");
        EXPECT_EQ(page.lblTimerN[i].Font().Color(), Black);
        EXPECT_EQ(Time(n), L"00:00");
        EXPECT_EQ(StartTime(n), L"00:00:00");
        EXPECT_EQ(StartButton(n), L"スタート [F" + std::to_wstring(n) + L"]");
        EXPECT_EQ(WindowText(page.btnTimerR[i].Handle()), L"リセット");
        EXPECT_EQ(page.btnTimer[i].Hint(), L"タイマー" + std::to_wstring(n) + L". をスタートします。(F" + std::to_wstring(n) + L")");
        EXPECT_EQ(page.btnTimerR[i].Hint(),
                  L"タイマー" + std::to_wstring(n) + L". をリセットします。(Ctrl+F" + std::to_wstring(n) + L")");
        EXPECT_TRUE(page.btnTimer[i].ShowHint());
        EXPECT_EQ(page.imgTimer[i].Hint(), L"アラーム設定を切り替えます。");
        EXPECT_EQ(page.imgTimer[i].Tag(), n - 1);
        EXPECT_EQ(page.cmbTimer[i].Tag(), n);
        EXPECT_EQ(page.cmbTimer[i].DropDownCount(), 12);
        EXPECT_EQ(page.actTimeS[i].Tag(), n);
        EXPECT_EQ(page.actTimeS[i].ShortCut(), ui::TShortCut(VK_F1 + n - 1));
        EXPECT_EQ(page.actTimeR[i].ShortCut(), ui::TShortCut(VK_F1 + n - 1) | ui::scCtrl);
        EXPECT_EQ(page.shpTimer[i].Brush().color, 0xFFF4EAu);
        EXPECT_EQ(page.shpTimer[i].Pen().color, ui::clSilver);
        EXPECT_EQ(page.lblTimer[i].Font().Name(), L"Arial");
        EXPECT_EQ(page.lblTimer[i].Font().Height(), -21);
        EXPECT_EQ(page.lblTimerC[i].Font().Height(), -13);
        EXPECT_TRUE(page.lblTimer[i].Font().Style().Contains(ui::fsBold));
    }
    EXPECT_FALSE(page.tmrTimer.Enabled());
    EXPECT_EQ(page.tmrTimer.Interval(), 100u);
    EXPECT_EQ(page.actTimeStart.Tag(), 0);
    EXPECT_EQ(page.actAlmOption.Caption(), L"アラームの設定(&A)...");
    // Every action of the page answers through the form's list.
    for (ui::Action* a : {&page.actTimeS[0], &page.actTimeR[11], &page.actTimeChange, &page.actTimeStart,
                          &page.actTimeReset, &page.actAlmOption, &page.actAlmSet})
        EXPECT_NE(std::find(actions.Actions().begin(), actions.Actions().end(), a), actions.Actions().end());
}

TEST_F(TimerPageTest, FirstRunFillsTheTwelveListsAndGreysTheNumbers) {
    Choose(2, Hours2Set);
    Choose(5, 40);  // beyond the sets: nothing selected
    StartUp();
    EXPECT_EQ(Stored(L"Timer", L"Count"), RawValue::Dword(30));
    EXPECT_FALSE(Exists(L"timer.dat"));
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        const ui::ComboBox& list = page.cmbTimer[size_t(n - 1)];
        ASSERT_EQ(list.Items().size(), 30u);
        EXPECT_EQ(SendMessageW(list.Handle(), CB_GETCOUNT, 0, 0), 30);
        EXPECT_EQ(list.Items()[0], L"ストップウォッチ");
        EXPECT_EQ(list.Items()[21], L"2時間");
        EXPECT_EQ(list.Items()[22], L"チェーン 敵Lv10");
        EXPECT_EQ(page.lblTimerN[size_t(n - 1)].Font().Color(), Grey);
        EXPECT_TRUE(ListEnabled(n));
        if (n == 2) continue;
        EXPECT_EQ(list.ItemIndex(), -1);
        EXPECT_FALSE(ButtonsEnabled(n));
    }
    EXPECT_EQ(page.cmbTimer[1].ItemIndex(), Hours2Set);
    EXPECT_EQ(WindowText(page.cmbTimer[1].Handle()), L"2時間");
    EXPECT_TRUE(ButtonsEnabled(2));
    EXPECT_EQ(Time(2), L"120:00");

    // A disabled slot ignores its keys.
    Press(VK_F5);
    EXPECT_FALSE(page.tmrTimer.Enabled());
    EXPECT_EQ(StartButton(5), L"スタート [F5]");
}

TEST_F(TimerPageTest, ChoosingASetInTheListLoadsItAndEnablesTheButtons) {
    StartUp();
    HWND list = page.cmbTimer[2].Handle();
    // The user picks the second entry with the keyboard: the list reports it itself.
    SendMessageW(list, WM_KEYDOWN, VK_DOWN, 1);
    SendMessageW(list, WM_KEYDOWN, VK_DOWN, 1);
    lh::test::Pump();
    EXPECT_EQ(page.cmbTimer[2].ItemIndex(), Seconds15Set);
    EXPECT_EQ(page.Engine().Item(3).Name, "15秒");
    EXPECT_EQ(Time(3), L"00:15");
    EXPECT_TRUE(ButtonsEnabled(3));
    EXPECT_EQ(StartButton(3), L"スタート [F3]");

    // The choice is stored only when the window closes.
    EXPECT_EQ(Stored(L"Timer", L"Item3"), std::nullopt);
    ASSERT_TRUE(page.SaveTimerItems(tree));
    EXPECT_EQ(Stored(L"Timer", L"Item3"), RawValue::Dword(1));
    EXPECT_EQ(Stored(L"Timer", L"Item4"), RawValue::Dword(0xFFFFFFFF));
}

TEST_F(TimerPageTest, KeysStartAndResetACountdownAndTheTimerFollowsIt) {
    Choose(3, Minute1Set);
    StartUp();
    ASSERT_EQ(Time(3), L"01:00");

    Press(VK_F3);
    EXPECT_TRUE(page.tmrTimer.Enabled());
    EXPECT_TRUE(page.tmrTimer.Running());
    EXPECT_EQ(StartButton(3), L"リスタート [F3]");
    EXPECT_EQ(StartTime(3), L"09:00:00");
    EXPECT_FALSE(ListEnabled(3));

    const struct {
        uint32_t After;  // milliseconds since the last beat
        const wchar_t* Shown;
        ui::TColor Color;
    } beats[] = {
        {100, L"00:59", Black},     {29800, L"00:30", Orange}, {15000, L"00:15", DarkOrange},
        {9000, L"00:06", DarkOrange}, {1000, L"00:05", Red},   {4101, L"00:00", Red},
    };
    for (const auto& b : beats) {
        Beat(b.After);
        EXPECT_EQ(Time(3), b.Shown) << b.Shown;
        EXPECT_EQ(TimeColor(3), b.Color) << b.Shown;
    }
    // Ended: the list is free again, the caption stays, the timer goes off one beat later.
    EXPECT_TRUE(ListEnabled(3));
    EXPECT_EQ(StartButton(3), L"リスタート [F3]");
    EXPECT_TRUE(page.tmrTimer.Enabled());
    Beat(100);
    EXPECT_FALSE(page.tmrTimer.Enabled());

    clock.Utc = lh::EncodeDateTime(2024, 1, 1, 3, 4, 5);
    Press(VK_F3);
    EXPECT_EQ(StartTime(3), L"12:04:05");
    Beat(2500);
    EXPECT_EQ(Time(3), L"00:57");
    Press(VK_F3, true);
    EXPECT_EQ(StartButton(3), L"スタート [F3]");
    EXPECT_EQ(Time(3), L"01:00");
    EXPECT_EQ(TimeColor(3), Black);
    EXPECT_EQ(StartTime(3), L"00:00:00");
    EXPECT_TRUE(ListEnabled(3));
    EXPECT_FALSE(page.tmrTimer.Enabled());  // nothing else runs
}

TEST_F(TimerPageTest, StopwatchAndChainShowTheirStatesOnTheButtons) {
    Choose(1, StopwatchSet);
    Choose(4, ChainLv10Set);
    StartUp();
    EXPECT_EQ(Time(4), L"01:40");

    Press(VK_F1);
    EXPECT_EQ(StartButton(1), L"ポーズ [F1]");
    Press(VK_F4);
    EXPECT_EQ(StartButton(4), L"1チェーン [F4]");
    Beat(65000);
    EXPECT_EQ(Time(1), L"01:05");
    EXPECT_EQ(Time(4), L"00:35");
    Press(VK_F1);  // pause
    EXPECT_EQ(StartButton(1), L"リスタート [F1]");
    EXPECT_EQ(TimeColor(1), Olive);
    EXPECT_FALSE(ListEnabled(1));
    Press(VK_F4);  // the next chain at once
    EXPECT_EQ(StartButton(4), L"2チェーン [F4]");
    Beat(100);
    EXPECT_EQ(Time(4), L"01:19");
    EXPECT_EQ(Time(1), L"01:05");

    // Resetting the chain leaves the stopwatch paused and the timer on for nothing but it.
    Press(VK_F4, true);
    EXPECT_EQ(StartButton(4), L"スタート [F4]");
    EXPECT_EQ(Time(4), L"01:40");
    EXPECT_FALSE(page.tmrTimer.Enabled());
    Press(VK_F1, true);
    EXPECT_EQ(Time(1), L"00:00");
    EXPECT_EQ(TimeColor(1), Black);
    EXPECT_TRUE(ListEnabled(1));
}

// A stopwatch paused after more than 100 minutes shows them in three digits and goes on from its
// seconds when it resumes.
TEST_F(TimerPageTest, AStopwatchPausedPastHundredMinutesResumesFromItsSeconds) {
    Choose(2, StopwatchSet);
    StartUp();
    Press(VK_F2);
    Beat(99 * 60000 + 59500);
    EXPECT_EQ(Time(2), L"99:59");
    Beat(30500);
    EXPECT_EQ(Time(2), L"100:30");
    Press(VK_F2);  // pause
    EXPECT_EQ(StartButton(2), L"リスタート [F2]");
    EXPECT_EQ(TimeColor(2), Olive);
    Beat(600000);
    EXPECT_EQ(Time(2), L"100:30");
    Press(VK_F2);  // resume
    EXPECT_EQ(StartButton(2), L"ポーズ [F2]");
    Beat(100);
    EXPECT_EQ(Time(2), L"100:30");
    Beat(3600000);
    EXPECT_EQ(Time(2), L"160:30");
    EXPECT_EQ(TimeColor(2), Black);
}

// After the options dialog's reload a slot's list is free again while it still holds its count
// of chains or seconds; a set of the other kind chosen there starts from nothing.
TEST_F(TimerPageTest, ASetOfAnotherKindChosenInTheListStartsFromNothing) {
    Choose(2, ChainLv10Set);
    Choose(5, StopwatchSet);
    StartUp();
    Press(VK_F5);
    Beat(125000);
    Press(VK_F5);  // paused at 02:05
    ASSERT_EQ(Time(5), L"02:05");
    for (int chain = 0; chain < 3; ++chain) Press(VK_F2);
    ASSERT_EQ(StartButton(2), L"3チェーン [F2]");
    page.LoadTimerSets(tree);
    ASSERT_TRUE(ListEnabled(2) && ListEnabled(5));

    // The user picks the neighbouring entry with the keyboard: the list reports it itself.
    auto pick = [](ui::ComboBox& List, int Set) {
        List.SetItemIndex(Set == 0 ? 1 : Set - 1);
        const WORD key = Set == 0 ? VK_UP : VK_DOWN;
        SendMessageW(List.Handle(), WM_KEYDOWN, key, 1);
        lh::test::Pump();
        ASSERT_EQ(List.ItemIndex(), Set);
    };
    pick(page.cmbTimer[1], StopwatchSet);
    EXPECT_EQ(Time(2), L"00:00");
    Press(VK_F2);
    Beat(100);
    EXPECT_EQ(Time(2), L"00:00");
    EXPECT_EQ(StartButton(2), L"ポーズ [F2]");

    pick(page.cmbTimer[4], ChainLv10Set);
    EXPECT_EQ(Time(5), L"01:40");
    Press(VK_F5);
    EXPECT_EQ(StartButton(5), L"1チェーン [F5]");
    Beat(100);
    EXPECT_EQ(Time(5), L"01:39");
}

// The options dialog's reload stops every slot: each start button then shows the caption of the
// state the slot is in, and a stopwatch shows the seconds its next start goes on from.
TEST_F(TimerPageTest, AfterAReloadTheButtonsAndTimesShowWhatTheSlotsResumeFrom) {
    Choose(1, Seconds15Set);
    Choose(2, StopwatchSet);
    Choose(3, StopwatchSet);
    StartUp();
    Press(VK_F1);
    Press(VK_F2);
    Press(VK_F3);
    Beat(413000);
    Press(VK_F3);  // paused at 06:53
    ASSERT_EQ(StartButton(1), L"リスタート [F1]");
    ASSERT_EQ(StartButton(2), L"ポーズ [F2]");
    ASSERT_EQ(Time(3), L"06:53");
    page.LoadTimerSets(tree);
    EXPECT_EQ(StartButton(1), L"スタート [F1]");
    EXPECT_EQ(Time(1), L"00:15");
    for (int slot : {2, 3}) {
        EXPECT_EQ(StartButton(slot), L"リスタート [F" + std::to_wstring(slot) + L"]") << slot;
        EXPECT_EQ(Time(slot), L"06:53") << slot;
        EXPECT_EQ(TimeColor(slot), Olive) << slot;  // paused, as the caption says
    }
    Press(VK_F2);
    EXPECT_EQ(StartButton(2), L"ポーズ [F2]");
    EXPECT_EQ(TimeColor(2), Black);
    Beat(1000);
    EXPECT_EQ(Time(2), L"06:54");
}

TEST_F(TimerPageTest, ASetNamedInvalidItemCannotBeStartedOrReset) {
    StartUp();
    tree.WriteString(L"Timer\\Timer-Set01", L"Name", L"不正なアイテム");
    Choose(6, Seconds15Set);
    Choose(7, Minute1Set);
    page.LoadTimerSets(tree);
    EXPECT_EQ(WindowText(page.cmbTimer[5].Handle()), L"不正なアイテム");
    EXPECT_FALSE(page.actTimeS[5].Enabled());
    EXPECT_FALSE(page.actTimeR[5].Enabled());
    EXPECT_FALSE(ButtonsEnabled(6));
    EXPECT_EQ(Time(6), L"00:00");
    Press(VK_F6);
    SendMessageW(page.btnTimer[5].Handle(), BM_CLICK, 0, 0);
    EXPECT_FALSE(page.tmrTimer.Enabled());
    EXPECT_EQ(StartButton(6), L"スタート [F6]");
    EXPECT_TRUE(ButtonsEnabled(7));

    // The start button works like F7.
    SendMessageW(page.btnTimer[6].Handle(), BM_CLICK, 0, 0);
    lh::test::Pump();
    EXPECT_TRUE(page.tmrTimer.Enabled());
    EXPECT_EQ(StartButton(7), L"リスタート [F7]");
}

TEST_F(TimerPageTest, CellsFillTheRowsInSlotOrder) {
    const struct {
        int ClientWidth, Columns;
    } widths[] = {{200, 1}, {331, 1}, {332, 2}, {497, 2}, {498, 3}, {664, 4}};
    for (const auto& w : widths) {
        SCOPED_TRACE(w.ClientWidth);
        SetClientWidth(w.ClientWidth);
        ASSERT_EQ(box.VertScrollBar().Position(), 0);
        for (int n = 1; n <= 12; ++n) {
            const size_t i = size_t(n - 1);
            const int x = (n - 1) % w.Columns * 166, y = (n - 1) / w.Columns * 99;
            EXPECT_EQ(page.shpTimer[i].BoundsRect().left, x) << n;
            EXPECT_EQ(page.shpTimer[i].Top(), y) << n;
            EXPECT_EQ(page.shpTimer[i].Width(), 160);
            EXPECT_EQ(page.shpTimer[i].Height(), 91);
            EXPECT_EQ(page.lblTimerN[i].Left() - x, 8);
            EXPECT_EQ(page.lblTimer[i].Top() - y, 14);
            EXPECT_EQ(page.lblTimerC[i].Left() - x, 102);
            EXPECT_EQ(page.imgTimer[i].Left() - x, 139);
            EXPECT_EQ(page.cmbTimer[i].Top() - y, 38);
            EXPECT_EQ(page.btnTimer[i].Top() - y, 62);
            EXPECT_EQ(page.btnTimerR[i].Left() - x, 100);
        }
        // The box scrolls over all the rows.
        EXPECT_EQ(box.VertScrollBar().Range(), (12 + w.Columns - 1) / w.Columns * 99 - 8);
    }

    // Scrolled down, a new layout keeps the scroll position.
    SetClientWidth(332);
    box.VertScrollBar().SetPosition(120);
    SetClientWidth(331);
    EXPECT_EQ(box.VertScrollBar().Position(), 120);
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(page.shpTimer[size_t(n - 1)].Top(), (n - 1) * 99 - 120) << n;

    // In simple mode the page control is hidden: resizing lays nothing out.
    pageShown = false;
    SetClientWidth(498);
    EXPECT_EQ(page.shpTimer[1].Top(), 99 - 120);
    pageShown = true;
    page.Resize();
    EXPECT_EQ(page.shpTimer[1].Left(), 166);
    EXPECT_EQ(page.shpTimer[1].Top(), -box.VertScrollBar().Position());
    EXPECT_EQ(page.shpTimer[3].Top(), 99 - box.VertScrollBar().Position());
}

class TimerAlarmTest : public TimerPageTest {
protected:
    void PlantAlarmSet(int32_t Number, const std::wstring& Name, const std::wstring& File, int32_t Second) {
        const std::wstring section = L"Alarm\\Alarm-Set0" + std::to_wstring(Number);
        tree.WriteString(section, L"Name", Name);
        tree.WriteString(section + L"\\Section0", L"Filename", File);
        tree.WriteInteger(section + L"\\Section0", L"Second", Second);
    }
    void Click(const ui::Control& Control) {
        const LPARAM at = lh::test::At(Control.Left() + 7, Control.Top() + 7);
        SendMessageW(box.Handle(), WM_MOUSEMOVE, 0, at);
        SendMessageW(box.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(box.Handle(), WM_LBUTTONUP, 0, at);
        lh::test::Pump();
    }
    std::vector<std::wstring> MenuCaptions() {
        std::vector<std::wstring> captions;
        for (const auto& item : page.mnuAlarm.Items().Items())
            captions.push_back(item->IsSeparator() ? L"-" : item->Caption());
        return captions;
    }
    int CheckedItem() {
        int checked = -1;
        const auto& items = page.mnuAlarm.Items().Items();
        for (size_t k = 0; k < items.size(); ++k)
            if (items[k]->Checked()) {
                EXPECT_EQ(checked, -1) << "two items checked";
                checked = int(k);
            }
        return checked;
    }
};

TEST_F(TimerAlarmTest, TheIconOpensTheMenuAndTheChoiceBindsTheSlotAtOnce) {
    WriteFileBytes(L"bell.wav", "RIFF");
    tree.WriteInteger(L"Alarm", L"Count", 2);
    PlantAlarmSet(0, L"ベル", InFolder(L"bell.wav"), 58);
    PlantAlarmSet(1, L"無音", InFolder(L"missing.wav"), 57);
    Choose(3, Minute1Set);
    StartUp();
    SetClientWidth(498);
    EXPECT_EQ(MenuCaptions(),
              (std::vector<std::wstring>{L"(なし)", L"ベル", L"無音", L"-", L"アラームの設定(&A)..."}));
    EXPECT_EQ(page.mnuAlarm.Items().Items()[4]->LinkedAction(), &page.actAlmOption);

    int checkedAtPopup = -2;
    POINT iconAtPopup{};
    page.onPopup = [&] {
        checkedAtPopup = CheckedItem();
        iconAtPopup = {page.imgTimer[2].Left(), page.imgTimer[2].Top()};
        page.mnuAlarm.Items().Items()[1]->Click();  // "ベル"
    };
    TImageEx& icon = page.imgTimer[2];
    const POINT rest{icon.Left(), icon.Top()};
    Click(icon);
    ASSERT_EQ(page.popups.size(), 1u);
    EXPECT_EQ(checkedAtPopup, 0);
    EXPECT_EQ(page.FAlarmSlot, 2);
    // Pressed, the icon sat one pixel lower right; the menu opens at its lower-left corner.
    EXPECT_EQ(iconAtPopup.x, rest.x + 1);
    EXPECT_EQ(iconAtPopup.y, rest.y + 1);
    const POINT corner = box.ClientToScreen({rest.x + 1, rest.y + 1 + 15});
    EXPECT_EQ(page.popups[0].x, corner.x);
    EXPECT_EQ(page.popups[0].y, corner.y);
    EXPECT_EQ(icon.Left(), rest.x);
    EXPECT_EQ(icon.Top(), rest.y);
    EXPECT_EQ(icon.Picture(), page.imgAlarmN.Picture());
    EXPECT_EQ(Stored(L"Timer\\Alarm", L"Item2"), RawValue::Dword(1));
    EXPECT_EQ(page.Engine().Alarm(3).Name, "ベル");

    // The point at 58 seconds left sounds once, on the beat that shows it.
    Press(VK_F3);
    Beat(100);
    EXPECT_TRUE(sound.Played.empty());
    Beat(1000);
    EXPECT_EQ(Time(3), L"00:58");
    EXPECT_EQ(sound.Played, std::vector<std::wstring>{InFolder(L"bell.wav")});
    Beat(100);
    EXPECT_EQ(sound.Played.size(), 1u);

    // The next opening checks the bound set; "無音" names a file that is not there.
    page.onPopup = [&] {
        checkedAtPopup = CheckedItem();
        page.mnuAlarm.Items().Items()[2]->Click();
    };
    Click(page.imgTimer[2]);
    EXPECT_EQ(checkedAtPopup, 1);
    EXPECT_EQ(Stored(L"Timer\\Alarm", L"Item2"), RawValue::Dword(2));
    Press(VK_F3);
    Beat(3000);
    EXPECT_EQ(Time(3), L"00:57");
    EXPECT_EQ(sound.Played.size(), 1u);

    // "(なし)" unbinds it.
    page.onPopup = [&] { page.mnuAlarm.Items().Items()[0]->Click(); };
    Click(page.imgTimer[2]);
    EXPECT_EQ(Stored(L"Timer\\Alarm", L"Item2"), RawValue::Dword(0));
    EXPECT_FALSE(page.Engine().Alarm(3).Enabled);
    EXPECT_EQ(page.popups.size(), 3u);
}

TEST_F(TimerAlarmTest, WithoutAlarmSetsTheMenuOffersNoneAndTheOptions) {
    StartUp();
    EXPECT_EQ(MenuCaptions(), (std::vector<std::wstring>{L"(なし)", L"-", L"アラームの設定(&A)..."}));
    page.onPopup = [&] { EXPECT_EQ(CheckedItem(), 0); };
    Click(page.imgTimer[11]);
    EXPECT_EQ(page.FAlarmSlot, 11);
    EXPECT_EQ(page.popups.size(), 1u);
    EXPECT_FALSE(tree.ValueExists(L"Timer\\Alarm", L"Item11"));
}

TEST_F(TimerAlarmTest, TheIconLightsUpUnderThePointer) {
    StartUp();
    const TImageEx& icon = page.imgTimer[0];
    ASSERT_FALSE(page.imgAlarmN.Picture().Empty());
    ASSERT_FALSE(page.imgAlarmA.Picture().Empty());
    EXPECT_EQ(icon.Picture(), page.imgAlarmN.Picture());
    SendMessageW(box.Handle(), WM_MOUSEMOVE, 0, lh::test::At(icon.Left() + 3, icon.Top() + 3));
    EXPECT_EQ(icon.Picture(), page.imgAlarmA.Picture());
    SendMessageW(box.Handle(), WM_MOUSEMOVE, 0, lh::test::At(icon.Left() - 20, icon.Top() + 30));
    EXPECT_EQ(icon.Picture(), page.imgAlarmN.Picture());
}

// ---- a look at the page

bool HasColor(const lh::test::DibSurface& Image, COLORREF Color) {
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            if (Image.Pixel(x, y) == Color) return true;
    return false;
}

// Several timers in different states, as the screen shows them. With LH_PAGE_SHOTS naming a
// folder the picture is also written there, as timer_page.png.
TEST_F(TimerPageTest, ScreenShowsTimersInTheirStates) {
    Choose(1, StopwatchSet);
    Choose(2, Minute1Set);
    Choose(3, ChainLv10Set);
    Choose(4, Seconds15Set);
    Choose(5, Hours2Set);
    Choose(6, Minute1Set);
    StartUp();
    SetWindowPos(form.Handle(), HWND_TOP, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    SetClientWidth(498, 200);

    Press(VK_F1);
    Press(VK_F3);
    Press(VK_F3);  // the second chain
    Beat(5000);
    Press(VK_F4);
    Press(VK_F2);
    Beat(15500);  // 15秒 ends
    Beat(4500);
    Press(VK_F1);  // paused at 25 s
    Beat(19200);   // 1分 at 20 s left
    page.imgTimer[4].SetPicture(page.imgAlarmA.Picture());
    EXPECT_EQ(Time(1), L"00:25");
    EXPECT_EQ(TimeColor(1), Olive);
    EXPECT_EQ(Time(2), L"00:20");
    EXPECT_EQ(TimeColor(2), Orange);
    EXPECT_EQ(StartButton(3), L"2チェーン [F3]");
    EXPECT_EQ(Time(4), L"00:00");
    EXPECT_EQ(TimeColor(4), Red);
    RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE);
    lh::test::Pump();

    lh::test::DibSurface shot(box.Width(), box.Height());
    HDC screen = GetDC(nullptr);
    const POINT origin = box.ClientToScreen({0, 0});
    BitBlt(shot.dc(), 0, 0, shot.width(), shot.height(), screen, origin.x, origin.y, SRCCOPY);
    ReleaseDC(nullptr, screen);
    EXPECT_TRUE(HasColor(shot, 0xFFF4EA));
    EXPECT_TRUE(HasColor(shot, Orange));
    EXPECT_TRUE(HasColor(shot, Olive));
    EXPECT_TRUE(HasColor(shot, Red));
    if (const wchar_t* folder = _wgetenv(L"LH_PAGE_SHOTS")) {
        EXPECT_TRUE(lh::test::WritePng(std::wstring(folder) + L"\\timer_page.png", shot)) << "cannot write " << folder;
    }
}

// The page as the program shows it, under the version 6 common controls of its manifest.
class TimerPageInProgramControlsTest : public TimerPageTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(controls.Active());
        TimerPageTest::SetUp();
    }
    lh::test::CommonControls6 controls;
};

// A slot's list drops twelve rows of its thirty sets, however tall the closed box is. With
// LH_PAGE_SHOTS naming a folder the dropped list is written there, as timer_list.png.
TEST_F(TimerPageInProgramControlsTest, ADroppedListShowsTwelveRows) {
    StartUp();
    SetWindowPos(form.Handle(), HWND_TOP, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    ui::ComboBox& list = page.cmbTimer[1];
    ASSERT_EQ(list.Items().size(), 30u);
    EXPECT_EQ(SendMessageW(list.Handle(), CB_GETMINVISIBLE, 0, 0), 12);
    COMBOBOXINFO info{sizeof(info)};
    ASSERT_TRUE(GetComboBoxInfo(list.Handle(), &info));
    const int row = static_cast<int>(SendMessageW(list.Handle(), CB_GETITEMHEIGHT, 0, 0));
    ASSERT_GT(row, 0);
    SendMessageW(list.Handle(), CB_SHOWDROPDOWN, TRUE, 0);
    lh::test::Pump();
    RECT dropped{}, client{};
    GetWindowRect(info.hwndList, &dropped);
    GetClientRect(info.hwndList, &client);
    if (const wchar_t* folder = _wgetenv(L"LH_PAGE_SHOTS")) {
        RECT r{};
        GetWindowRect(form.Handle(), &r);
        UnionRect(&r, &r, &dropped);
        lh::test::DibSurface shot(r.right - r.left, r.bottom - r.top);
        HDC screen = GetDC(nullptr);
        BitBlt(shot.dc(), 0, 0, shot.width(), shot.height(), screen, r.left, r.top, SRCCOPY);
        ReleaseDC(nullptr, screen);
        lh::test::WritePng(std::wstring(folder) + L"\\timer_list.png", shot);
    }
    SendMessageW(list.Handle(), CB_SHOWDROPDOWN, FALSE, 0);
    lh::test::Pump();
    EXPECT_EQ(client.bottom / row, 12) << "dropped " << dropped.bottom - dropped.top << " px, rows of " << row;
}

}  // namespace
