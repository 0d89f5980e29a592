// The main window's ways into the options dialog (the menu's command and the alarm menu's last
// item), and what the dialog's Apply has it pick up: the wheel, the alarm menu, and the timer-set
// lists only when those changed.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clock/settings/frmOpt.h"
#include "win/ui/MainWindowProbe.h"
#include "host/core/FakeTimeSource.h"
#include "win/platform/UiTestSupport.h"
#include "platform/Text.h"
#include "win/settings/TimerSetPageDriver.h"
#include "win/ui/MainWindowFixture.h"

namespace {

using TfrmMain = lhtest::MainWindowProbe;
using lh::TfrmOpt;
using lh::test::Pump;
using lh::test::TimedSteps;

void Click(lh::ui::WinControl& control) {
    SendMessageW(control.Handle(), BM_CLICK, 0, 0);
    Pump();
}

class OptionsLaunchersTest : public lhtest::MainWindowInFolderTest {
protected:
    // Runs Command, which shows the dialog modally, and Act on the dialog once it shows.
    bool WithDialog(const std::function<void()>& Command, const std::function<void(TfrmOpt&)>& Act) {
        bool seen = false;
        TimedSteps steps({[&] {
            seen = lh::frmOpt != nullptr && lh::frmOpt->Visible();
            if (lh::frmOpt) Act(*lh::frmOpt);
        }});
        Command();
        EXPECT_EQ(lh::frmOpt, nullptr);  // freed once closed
        return seen;
    }
    std::vector<std::wstring> AlarmMenu() const {
        std::vector<std::wstring> captions;
        for (const auto& item : form->timerPage.mnuAlarm.Items().Items())
            captions.push_back(item->IsSeparator() ? L"-" : item->Caption());
        return captions;
    }

};

TEST_F(OptionsLaunchersTest, TheMenuOpensTheDialogOnItsFirstPageAndTheAlarmMenuOnItsAlarmPage) {
    TfrmMain& f = Open();
    f.Show();
    Pump();
    f.Font().SetName(L"Arial");
    EXPECT_EQ(f.actOption.Caption(), L"オプション(&O)...");
    EXPECT_EQ(f.actOption.Hint(), L"るーめんあわー のオプションを表示します。");
    EXPECT_EQ(f.actOption.Category(), L"メニュー");
    ASSERT_NE(f.mnuOption, nullptr);
    EXPECT_EQ(f.mnuOption->LinkedAction(), &f.actOption);
    EXPECT_NE(lh::ui::FindClientItem(f.mbrMenu, {L"メニュー", L"オプション..."}), nullptr);

    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const auto& alarmItems = f.timerPage.mnuAlarm.Items().Items();
    ASSERT_FALSE(alarmItems.empty());
    lh::ui::Action* lastAlarmItem = alarmItems.back()->LinkedAction();
    ASSERT_EQ(lastAlarmItem, &f.timerPage.actAlmOption);
    const Case cases[] = {
        {"the menu's command", [&] { f.actOption.Execute(); }},
        {"the alarm menu's last item", [&] { lastAlarmItem->Execute(); }},
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].name);
        lh::ui::TabSheet* shownPage = nullptr;
        std::wstring font;
        bool mainDisabled = false;
        EXPECT_TRUE(WithDialog(cases[i].open, [&](TfrmOpt& d) {
            shownPage = d.pclOpt.ActivePage();
            font = d.Font().Name();
            mainDisabled = !IsWindowEnabled(f.Handle());
            EXPECT_EQ(shownPage == &d.tstAlarm, i == 1);
            EXPECT_EQ(shownPage == &d.tstBase, i == 0);
            // On the alarm page the dialog starts on its tabs, the server box being out of sight.
            EXPECT_EQ(d.ActiveControl(), i == 0 ? static_cast<lh::ui::WinControl*>(&d.cmbTimeServer) : &d.pclOpt);
            Click(d.btnCancel);
        }));
        EXPECT_NE(shownPage, nullptr);
        EXPECT_EQ(font, L"Arial");
        EXPECT_TRUE(mainDisabled);
        EXPECT_TRUE(IsWindowEnabled(f.Handle()));
    }
}

// Apply leaves the timer-set lists alone while they did not change: a running timer runs on, and
// the alarm menu is rebuilt all the same.
TEST_F(OptionsLaunchersTest, ApplyRebuildsTheAlarmMenuAndLeavesRunningTimersRunning) {
    tree.WriteInteger(L"Timer", L"Item1", 4);  // "1分"
    TfrmMain& f = Open();
    f.timerPage.actTimeS[0].Execute();
    ASSERT_TRUE(f.timerPage.Engine().Item(1).Running);
    EXPECT_EQ(AlarmMenu(), (std::vector<std::wstring>{L"(なし)", L"-", L"アラームの設定(&A)..."}));
    // An alarm set that only the settings know so far, and the wheel's lines.
    tree.WriteInteger(L"Alarm", L"Count", 1);
    tree.WriteString(L"Alarm\\Alarm-Set00", L"Name", L"新しいベル");
    EXPECT_TRUE(WithDialog([&] { f.actOption.Execute(); }, [](TfrmOpt& d) {
        d.edtMouseLine.SetText(L"5");
        Click(d.btnApp);
        Click(d.btnCancel);
    }));
    EXPECT_TRUE(f.timerPage.Engine().Item(1).Running);
    EXPECT_EQ(AlarmMenu(), (std::vector<std::wstring>{L"(なし)", L"新しいベル", L"-", L"アラームの設定(&A)..."}));
    // The first Apply stores wheel scrolling on, the dialog's default, and the window follows it.
    EXPECT_TRUE(f.FWheelScroll);
    EXPECT_EQ(f.FWheelLines, 5);
}

TEST_F(OptionsLaunchersTest, ApplyAfterAChangeOfTheTimerSetsReloadsTheListsAndStopsTheTimers) {
    tree.WriteInteger(L"Timer", L"Item1", 4);
    TfrmMain& f = Open();
    f.timerPage.actTimeS[0].Execute();
    ASSERT_TRUE(f.timerPage.Engine().Item(1).Running);
    EXPECT_TRUE(WithDialog([&] { f.actOption.Execute(); }, [](TfrmOpt& d) {
        // As the timer-set page leaves a renamed set.
        d.FTimerSets[4].Name = "改名した一分";
        d.FTimerSetsChanged = true;
        Click(d.chkMouseScroll);
        Click(d.btnOk);
    }));
    EXPECT_FALSE(f.timerPage.Engine().Item(1).Running);
    EXPECT_EQ(f.timerPage.cmbTimer[0].Items()[4], L"改名した一分");
    EXPECT_EQ(f.timerPage.cmbTimer[0].ItemIndex(), 4);
    EXPECT_EQ(f.timerPage.Engine().Item(1).Name, "改名した一分");
    EXPECT_FALSE(f.FWheelScroll);
}

// The slots stay on the sets they show, chosen since the last start and not stored yet, through
// a delete and a move in the dialog; a slot whose set went takes the first set.
TEST_F(OptionsLaunchersTest, ApplyKeepsEachSlotOnTheSetItShowedThroughDeletesAndMoves) {
    tree.WriteInteger(L"Timer", L"Item5", 4);  // "1分", stored at the last close
    TfrmMain& f = Open();
    auto& lists = f.timerPage.cmbTimer;
    // The user's choices: the neighbouring entry and a key, so the list reports them itself.
    auto pick = [](lh::ui::ComboBox& List, int Set) {
        List.SetItemIndex(Set == 0 ? 1 : Set - 1);
        SendMessageW(List.Handle(), WM_KEYDOWN, Set == 0 ? VK_UP : VK_DOWN, 1);
        Pump();
        ASSERT_EQ(List.ItemIndex(), Set);
    };
    pick(lists[0], 7);  // "5分"
    pick(lists[1], 3);  // "45秒", deleted below
    pick(lists[2], 0);  // "ストップウォッチ"
    ASSERT_EQ(lists[3].ItemIndex(), -1);
    ASSERT_EQ(lists[4].Text(), L"1分");

    EXPECT_TRUE(WithDialog([&] { f.actOption.Execute(); }, [](TfrmOpt& d) {
        d.pclOpt.SetActivePage(&d.tstTimer);
        lhtest::TimerSetPageDriver page(d);
        page.ClickRow(3);
        page.Delete(IDYES);
        page.Drag(6, page.RowY(0));  // "5分" to the top
        ASSERT_EQ(d.lsvTimerSet.Item(0).Caption, L"5分");
        Click(d.btnApp);
        Click(d.btnCancel);
    }));
    const struct {
        int index;
        const wchar_t* text;
    } expected[] = {{0, L"5分"}, {0, L"5分"}, {1, L"ストップウォッチ"}, {-1, L""}, {4, L"1分"}};
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot + 1);
        EXPECT_EQ(lists[slot].ItemIndex(), expected[slot].index);
        EXPECT_EQ(lists[slot].Text(), expected[slot].text);
        EXPECT_EQ(lh::WideFromUtf8(f.timerPage.Engine().Item(slot + 1).Name), expected[slot].text);
    }
}

}  // namespace
