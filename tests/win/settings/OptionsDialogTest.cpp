// The options dialog in-process over a scratch settings root: what it loads, what Apply writes
// and hands to the main window, the time-server history, the enabling rules, OK and the ways out
// that write nothing, the clock line, the placing of child dialogs and the underlined letters.
#include "win/net/SntpTestServers.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clock/settings/CaptionGap.h"
#include "clock/settings/DialogPlacement.h"
#include "clock/settings/TimeServers.h"
#include "clock/settings/frmOpt.h"
#include "clock/ui/TimerStore.h"
#include "host/core/FakeTimeSource.h"
#include "host/timers/TimerSetBuilder.h"
#include "platform/Text.h"
#include "win/platform/UiTestSupport.h"
#include "win/settings/DamagedCounts.h"
#include "win/settings/RegistrySnapshot.h"
#include "win/settings/ScratchRoot.h"
#include "win/settings/SyncFakes.h"
#include "win/settings/TimerSetPageDriver.h"
#include "win/ui/PngFile.h"

namespace {

using lh::TfrmOpt;
using lh::test::Pump;
using lh::test::TimedSteps;
using lh::test::TypeKey;
using lhtest::RawValue;

// Stands in for the main window. It logs the two reload calls by name in the order they come and
// keeps the last wheel settings handed over. Both settings stay empty optionals until something is
// handed over, so a test can tell "never told" from "told false".
class RecordingHost : public lh::OptionsHost {
public:
    void LoadTimerSets(std::span<const int32_t>) override { calls.push_back("LoadTimerSets"); }
    void BuildAlarmMenu() override { calls.push_back("BuildAlarmMenu"); }
    void SetWheelScroll(bool Scroll) override { scroll = Scroll; }
    void SetWheelLines(int32_t Lines) override { lines = Lines; }

    std::vector<std::string> calls;
    std::optional<bool> scroll;
    std::optional<int32_t> lines;
};

// Pumps after the click so that work the click posts has run before the test looks at the dialog
// or the tree.
void Click(lh::ui::WinControl& control) {
    SendMessageW(control.Handle(), BM_CLICK, 0, 0);
    Pump();
}

// The edit window inside the server combo box, where typed keys, clicks and the focus actually
// land.
HWND EditPart(const lh::ui::ComboBox& combo) { return lh::test::ComboEditPart(combo.Handle()); }

// What the user types into the server box: its text replaced.
void TypeServer(lh::ui::ComboBox& combo, const std::wstring& text) { lh::test::TypeOver(EditPart(combo), text); }

// A short name for the helper that builds a timer set from a name, a kind and four numbers.
constexpr auto Set = lh::test::MakeTimerSet;

// Fills the file and seconds of sections 0 and 2 only; section 1 stays as a default-constructed
// section, which the loading test reads back.
lh::TAlarmSet Alarm(const char* name, const char* file0, int32_t second0, const char* file2 = "", int32_t second2 = 0) {
    lh::TAlarmSet set;
    set.Name = name;
    set.Sections[0].Filename = file0;
    set.Sections[0].Second = second0;
    set.Sections[2].Filename = file2;
    set.Sections[2].Second = second2;
    return set;
}

class OptionsDialogTest : public lhtest::ScratchRootTest {
protected:
    // Destroys the dialog before the base tear-down runs, so its windows are gone before the
    // scratch root is cleaned up.
    void TearDown() override {
        dialog.reset();
        ScratchRootTest::TearDown();
    }
    // Any earlier dialog is destroyed before the new one is built, so at most one TfrmOpt exists
    // and each one loads the scratch tree as it stands at that moment.
    TfrmOpt& Open() {
        dialog.reset();
        dialog = std::make_unique<TfrmOpt>(host, lh::OptionsDialogOptions{.SettingsRoot = root});
        return *dialog;
    }
    // Writes Item00 to Item09 with a zero pad and Item10 onwards without one, then Count; three
    // servers give Item00, Item01, Item02 and Count 3. Items stored beyond Count by an earlier
    // call are left in place.
    void PlantHistory(const std::vector<std::wstring>& servers) {
        for (size_t i = 0; i < servers.size(); ++i)
            tree.WriteString(L"Time\\History", L"Item" + std::wstring(i < 10 ? L"0" : L"") + std::to_wstring(i),
                             servers[i]);
        tree.WriteInteger(L"Time\\History", L"Count", int32_t(servers.size()));
    }
    std::vector<std::wstring> StoredHistory() const {
        std::vector<std::wstring> servers;
        const int32_t count = tree.ReadInteger(L"Time\\History", L"Count", -1);
        for (int32_t i = 0; i < count; ++i)
            servers.push_back(tree.ReadString(L"Time\\History", L"Item" + std::wstring(i < 10 ? L"0" : L"") +
                                                                    std::to_wstring(i), L"<none>"));
        return servers;
    }

    RecordingHost host;
    std::unique_ptr<TfrmOpt> dialog;
};

TEST_F(OptionsDialogTest, AFreshTreeOffersTheFirstBuiltInServerWheelScrollingAndEveryConfirmation) {
    TfrmOpt& d = Open();
    // The caption and the fixed client size of 470 by 412 as the dialog sets them.
    EXPECT_EQ(d.Caption(), L"オプション - るーめんあわー");
    EXPECT_EQ(d.ClientWidth(), 470);
    EXPECT_EQ(d.ClientHeight(), 412);
    // The frame offers no minimise, no maximise and no resizing.
    EXPECT_FALSE(GetWindowLongPtrW(d.Handle(), GWL_STYLE) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    ASSERT_EQ(d.pclOpt.PageCount(), 4);
    const wchar_t* pages[4] = {L"全般", L"タイマー", L"アラーム", L"高度な設定"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d.pclOpt.Pages(i)->Caption(), pages[i]);
    EXPECT_EQ(d.pclOpt.ActivePage(), &d.tstBase);
    // The general page is shown first, with the focus on the server box.
    EXPECT_EQ(d.ActiveControl(), &d.cmbTimeServer);

    // With nothing stored, the box shows the first built-in host and lists the first three.
    EXPECT_EQ(d.cmbTimeServer.Text(), lh::TimeServerHosts[0]);
    EXPECT_EQ(d.cmbTimeServer.Items(),
              (std::vector<std::wstring>{lh::TimeServerHosts[0], lh::TimeServerHosts[1], lh::TimeServerHosts[2]}));
    EXPECT_FALSE(d.chkExecuteSync.Checked());
    // The program by its name, as everywhere else; the box holds its text on the page.
    EXPECT_EQ(d.chkExecuteSync.Caption(), L"るーめんあわーの起動時に時刻を同期する(&R)");
    // The check box is at least as wide as its caption measured without the '&', so no part of the
    // text is cut off.
    EXPECT_GE(d.chkExecuteSync.Width(),
              lh::ui::MeasureText(d.chkExecuteSync.Font(), L"るーめんあわーの起動時に時刻を同期する(R)").cx);
    EXPECT_LE(d.chkExecuteSync.Left() + d.chkExecuteSync.Width(), d.tstBase.ClientWidth());
    EXPECT_TRUE(d.chkMouseScroll.Checked());
    EXPECT_EQ(d.updMouseLine.Position(), 3);
    EXPECT_EQ(d.edtMouseLine.Text(), L"3");
    for (lh::ui::Control* c : std::initializer_list<lh::ui::Control*>{&d.lblMouseLine, &d.edtMouseLine,
                                                                      &d.updMouseLine, &d.lblMouseLineHelp})
        EXPECT_TRUE(c->Enabled());
    EXPECT_TRUE(d.chkTimeServerAccess.Checked());
    EXPECT_TRUE(d.chkWebAccess.Checked());
    EXPECT_TRUE(d.chkNewVersionAccess.Checked());
    // Loading alone does not count as changing the timer sets.
    EXPECT_FALSE(d.FTimerSetsChanged);

    EXPECT_EQ(d.lsvTimerSet.ItemCount(), 0);
    EXPECT_EQ(d.lsvAlarmSet.ItemCount(), 0);
    // One row for each of the 12 timers, each bound to no alarm set yet, and each carrying its own
    // index as data.
    ASSERT_EQ(d.lsvAlmTime.ItemCount(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(d.lsvAlmTime.Item(i).Caption, L" タイマー" + std::to_wstring(i + 1));
        EXPECT_EQ(d.lsvAlmTime.Item(i).SubItems, std::vector<std::wstring>{L"(なし)"});
        EXPECT_EQ(d.lsvAlmTime.Item(i).Data, i);
    }
    EXPECT_EQ(d.cmbAlarmTimer.Items(), std::vector<std::wstring>{L"(なし)"});
    // The alarm choice box exists but is hidden while the dialog is being opened.
    EXPECT_FALSE(d.cmbAlarmTimer.Visible());
    // The assignment list ends about 13 pixels above the alarm-set heading, on a whole row.
    const int row = d.lsvAlmTime.ItemRect(0).bottom - d.lsvAlmTime.ItemRect(0).top;
    EXPECT_LE(std::abs(d.lsvAlmTime.Top() + d.lsvAlmTime.Height() - (d.lblSound.Top() - 13)), row / 2);
    // Posted work runs first; merely opening the dialog must tell the main window nothing.
    Pump();
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(OptionsDialogTest, TheStoredGeneralValuesAreShown) {
    struct Case {
        const char* name;
        std::vector<std::wstring> history;
        std::vector<std::wstring> stale;  // items stored beyond Count
        std::wstring shownServer;
        std::vector<std::wstring> shownList;
    };
    // With a history, the stored server is shown and the history alone is listed; stale items past
    // Count stay out. With Count 0, the stored server gives way to the first built-in host. An
    // empty item is listed as it is.
    const Case cases[] = {
        {"a history", {L"a.example", L"b.example"}, {L"stale.example"}, L"mine.example", {L"a.example", L"b.example"}},
        {"no history: the built-in hosts replace the server", {}, {}, lh::TimeServerHosts[0],
         {lh::TimeServerHosts[0], lh::TimeServerHosts[1], lh::TimeServerHosts[2]}},
        {"an empty item", {L"", L"b.example"}, {}, L"mine.example", {L"", L"b.example"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Erasing the whole Time section removes the history and the stale items, so each case
        // starts clean.
        tree.EraseSection(L"Time");
        tree.WriteString(L"Time", L"Server", L"mine.example");
        PlantHistory(c.history);
        // Stale items take the numbers right after the history's last one, beyond the stored
        // Count.
        for (size_t i = 0; i < c.stale.size(); ++i)
            tree.WriteString(L"Time\\History", L"Item0" + std::to_wstring(c.history.size() + i), c.stale[i]);
        TfrmOpt& d = Open();
        EXPECT_EQ(d.cmbTimeServer.Text(), c.shownServer);
        EXPECT_EQ(d.cmbTimeServer.Items(), c.shownList);
    }

    tree.WriteBool(L"Time", L"ExecuteSync", true);
    tree.WriteBool(L"Option\\Scroll", L"NewEnable", false);
    tree.WriteInteger(L"Option\\Scroll", L"Count", 7);
    tree.WriteBool(L"Option", L"WebAccess", false);
    Plant(L"Option", L"NewVersionAccess", RawValue::Dword(0));  // a Boolean written as a number
    TfrmOpt& d = Open();
    EXPECT_TRUE(d.chkExecuteSync.Checked());
    EXPECT_FALSE(d.chkMouseScroll.Checked());
    // The stored line count 7 reaches the spin control.
    EXPECT_EQ(d.updMouseLine.Position(), 7);
    for (lh::ui::Control* c : std::initializer_list<lh::ui::Control*>{&d.lblMouseLine, &d.edtMouseLine,
                                                                      &d.updMouseLine, &d.lblMouseLineHelp})
        EXPECT_FALSE(c->Enabled());
    EXPECT_TRUE(d.chkTimeServerAccess.Checked());
    EXPECT_FALSE(d.chkWebAccess.Checked());
    EXPECT_FALSE(d.chkNewVersionAccess.Checked());
}

TEST_F(OptionsDialogTest, TheSetsAndEachTimersAlarmSetAreLoadedAndShown) {
    const lh::TTimerSet timers[] = {
        Set("3分", "countdown", 180, 60, 30, 15), Set("ストップウォッチ", "stopwatch", 0, 0, 0, 0),
        Set("チェーン 敵Lv10", "chaintime", 10, 60, 30, 15), Set("手書き", "Countdown", 5, 1, 2, 3)};
    // Four sets with Count 4. The fourth set's kind is spelled with a capital C, unlike the three
    // kinds the list knows.
    for (int i = 0; i < 4; ++i) lh::WriteTimerSet(tree, i, timers[i]);
    tree.WriteInteger(L"Timer", L"Count", 4);
    lh::WriteAlarmSet(tree, 0, Alarm("ベル", "C:\\Sounds\\bell.wav", 10));
    lh::WriteAlarmSet(tree, 1, Alarm("二つ", "", 5, "C:\\Sounds\\two.wav", 0));
    tree.WriteInteger(L"Alarm", L"Count", 2);
    // Bindings are one-based alarm set numbers: 2 names the second set, 1 the first, and 0 means
    // none.
    tree.WriteInteger(L"Timer\\Alarm", L"Item0", 2);
    tree.WriteInteger(L"Timer\\Alarm", L"Item4", 1);
    tree.WriteInteger(L"Timer\\Alarm", L"Item11", 9);  // beyond the sets, as only a hand can store it

    TfrmOpt& d = Open();
    for (int i = 0; i < 4; ++i) {
        // Loading marks each stored set as enabled, so the expectation sets that flag before
        // comparing.
        lh::TTimerSet expected = timers[i];
        expected.Enabled = true;
        EXPECT_EQ(d.FTimerSets[size_t(i)], expected) << i;
    }
    // The first slot past the count holds the dialog's empty set, and slot 99 holds a default set.
    EXPECT_EQ(d.FTimerSets[4], d.FEmptyTimerSet);
    EXPECT_EQ(d.FTimerSets[99], lh::TTimerSet{});
    EXPECT_TRUE(d.FAlarmSets[0].Enabled);
    // The first alarm set is enabled, and so is its section with a file. Section 1 has no file and
    // reads as disabled but armed.
    EXPECT_TRUE(d.FAlarmSets[0].Sections[0].Enabled);
    EXPECT_FALSE(d.FAlarmSets[0].Sections[1].Enabled);
    EXPECT_TRUE(d.FAlarmSets[0].Sections[1].Armed);
    EXPECT_EQ(d.FAlarmSets[1].Sections[2].Filename, "C:\\Sounds\\two.wav");
    EXPECT_EQ(d.FAlarmSets[2], d.FEmptyAlarmSet);

    struct Row {
        std::wstring caption;
        int image;
        std::vector<std::wstring> columns;
    };
    // The kind chooses the icon and the columns. Countdown gives image 3 with seconds, stopwatch
    // gives image 4 with dashes, and chaintime gives image 5 with the enemy level first. An
    // unknown kind gives no caption, image -1 and no columns.
    const Row timerRows[] = {
        {L"3分", 3, {L"180 秒", L"60 秒", L"30 秒", L"15 秒"}},
        {L"ストップウォッチ", 4, {L"-", L"-", L"-", L"-"}},
        {L"チェーン 敵Lv10", 5, {L"敵Lv 10", L"60 秒", L"30 秒", L"15 秒"}},
        {L"", -1, {}},  // a kind none of the three
    };
    ASSERT_EQ(d.lsvTimerSet.ItemCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d.lsvTimerSet.Item(i).Caption, timerRows[i].caption) << i;
        EXPECT_EQ(d.lsvTimerSet.Item(i).ImageIndex, timerRows[i].image) << i;
        EXPECT_EQ(d.lsvTimerSet.Item(i).SubItems, timerRows[i].columns) << i;
    }
    ASSERT_EQ(d.lsvAlarmSet.ItemCount(), 2);
    // A section's column shows its seconds only when it has a file: set 0 shows "10 秒", "-", "-".
    // Set 1, with a file only in section 2, shows "-", "-", "0 秒", so even zero seconds are shown.
    EXPECT_EQ(d.lsvAlarmSet.Item(0).SubItems, (std::vector<std::wstring>{L"10 秒", L"-", L"-"}));
    EXPECT_EQ(d.lsvAlarmSet.Item(1).SubItems, (std::vector<std::wstring>{L"-", L"-", L"0 秒"}));
    EXPECT_EQ(d.lsvAlarmSet.Item(1).ImageIndex, 0);
    // "(なし)" comes first and the set names follow in order, so a name's index in this box equals
    // its stored one-based number.
    EXPECT_EQ(d.cmbAlarmTimer.Items(), (std::vector<std::wstring>{L"(なし)", L"ベル", L"二つ"}));

    // The out-of-range binding 9 is kept as loaded; its row shows an empty name because no set 9
    // exists.
    EXPECT_EQ(d.FTimerAlarms, (std::array<int32_t, 12>{2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 9}));
    EXPECT_EQ(d.lsvAlmTime.Item(0).SubItems, std::vector<std::wstring>{L"二つ"});
    EXPECT_EQ(d.lsvAlmTime.Item(4).SubItems, std::vector<std::wstring>{L"ベル"});
    EXPECT_EQ(d.lsvAlmTime.Item(11).SubItems, std::vector<std::wstring>{L""});

    // Apply writes a binding beyond the sets back as it was.
    Click(d.btnApp);
    EXPECT_EQ(tree.ReadInteger(L"Timer\\Alarm", L"Item11", -1), 9);
}

// The chain sets are appended without a limit: a larger count loads the first sets only.
TEST_F(OptionsDialogTest, StoredCountsBeyondTheListsLoadTheFirstHundredAndTwenty) {
    // 101 timer sets are stored under a count of 130, and 21 alarm sets under a count of 25.
    // Loading stops at 100 and 20, so the 101st timer set and the 21st alarm set stay out.
    for (int32_t i = 0; i < 99; ++i) lh::WriteTimerSet(tree, i, Set("t", "countdown", 1, 0, 0, 0));
    lh::WriteTimerSet(tree, 99, Set("百番目", "countdown", 1, 0, 0, 0));
    lh::WriteTimerSet(tree, 100, Set("百一番目", "countdown", 1, 0, 0, 0));
    tree.WriteInteger(L"Timer", L"Count", 130);
    for (int32_t i = 0; i < 19; ++i) lh::WriteAlarmSet(tree, i, Alarm("a", "", 0));
    lh::WriteAlarmSet(tree, 19, Alarm("二十番目", "", 0));
    lh::WriteAlarmSet(tree, 20, Alarm("二十一番目", "", 0));
    tree.WriteInteger(L"Alarm", L"Count", 25);
    TfrmOpt& d = Open();
    EXPECT_EQ(d.lsvTimerSet.ItemCount(), 100);
    EXPECT_EQ(d.FTimerSets[99].Name, "百番目");
    EXPECT_EQ(d.lsvAlarmSet.ItemCount(), 20);
    EXPECT_EQ(d.cmbAlarmTimer.Items().back(), L"二十番目");
    // Apply writes back the numbers actually loaded, 100 and 20, not the stored 130 and 25.
    Click(d.btnApp);
    EXPECT_EQ(tree.ReadInteger(L"Timer", L"Count", -1), 100);
    EXPECT_EQ(tree.ReadInteger(L"Alarm", L"Count", -1), 20);
}

// A count that cannot be right for the 30 timer sets and 3 alarm sets stored: the dialog lists
// the sets there, OK deletes none and writes no empty one, only the count is put right (in its
// stored type), and Cancel leaves the whole tree as it was.
TEST_F(OptionsDialogTest, ADamagedCountNeitherDeletesNorInventsSetsOnOkOrCancel) {
    // Rebuilds the tree from nothing: 30 timer sets, 3 alarm sets, and timer 0 bound to the third
    // alarm set. It then goes through OK once, so the tree already holds every value an OK writes.
    const auto plant = [&] {
        RegDeleteTreeW(HKEY_CURRENT_USER, root.Path.c_str());
        for (int32_t i = 0; i < 30; ++i)
            lh::WriteTimerSet(tree, i, Set(("タイマー" + std::to_string(i)).c_str(), "countdown", i + 1, 3, 2, 1));
        tree.WriteInteger(L"Timer", L"Count", 30);
        for (int32_t i = 0; i < 3; ++i)
            lh::WriteAlarmSet(tree, i, Alarm(("ベル" + std::to_string(i)).c_str(), "C:\\bell.wav", i));
        tree.WriteInteger(L"Alarm", L"Count", 3);
        tree.WriteInteger(L"Timer\\Alarm", L"Item0", 3);
        // Once through OK, so that the tree holds every value the dialog writes.
        TfrmOpt& d = Open();
        // The step runs once the modal loop has started, so ShowModal returns with OK.
        TimedSteps steps({[&] { Click(d.btnOk); }});
        ASSERT_EQ(d.ShowModal(), lh::ui::mrOk);
        dialog.reset();
    };
    // Removes Count from both sections, then stores the damaged value in its place. For the
    // "missing" case nothing is stored, so the count stays absent.
    const auto damage = [&](const std::optional<RawValue>& Stored) {
        for (const wchar_t* section : {L"Timer", L"Alarm"}) {
            RegDeleteKeyValueW(HKEY_CURRENT_USER, FullPath(section).c_str(), L"Count");
            if (Stored) Plant(section, L"Count", *Stored);
        }
    };
    for (const lhtest::DamagedCount& c : lhtest::DamagedCounts) {
        for (const bool ok : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.What << (ok ? ", OK" : ", Cancel"));
            plant();
            damage(c.Stored);
            // The tree right after the damage is what Cancel must leave. For OK, only the two
            // counts are set to their true values on top of it.
            lhtest::RegistrySnapshot expected = lhtest::Snapshot(HKEY_CURRENT_USER, root.Path);
            if (ok) {
                // An integer written over a string stays a string.
                const bool text = c.Stored && c.Stored->Type == REG_SZ;
                // For a damaged text count, 30 becomes the string "30"; for any other damage it
                // becomes DWORD 30.
                const auto count = [&](int n) { return text ? RawValue::String(std::to_wstring(n)) : RawValue::Dword(n); };
                expected[L"\\Timer|Count"] = {count(30).Type, count(30).Data};
                expected[L"\\Alarm|Count"] = {count(3).Type, count(3).Data};
            }
            TfrmOpt& d = Open();
            EXPECT_EQ(d.lsvTimerSet.ItemCount(), 30);
            EXPECT_EQ(d.lsvAlarmSet.ItemCount(), 3);
            // Timer 0 still shows "ベル2", its binding to set 3, so all three alarm sets were loaded
            // despite the damaged count.
            EXPECT_EQ(d.lsvAlmTime.Item(0).SubItems, std::vector<std::wstring>{L"ベル2"});
            TimedSteps steps({[&] { Click(ok ? d.btnOk : d.btnCancel); }});
            EXPECT_EQ(d.ShowModal(), ok ? lh::ui::mrOk : lh::ui::mrCancel);
            dialog.reset();
            // The whole scratch tree is compared, so a set deleted or an empty one added would
            // show up here.
            EXPECT_EQ(lhtest::Snapshot(HKEY_CURRENT_USER, root.Path), expected);
        }
    }
}

TEST_F(OptionsDialogTest, ApplyWritesTheGeneralPageAndHandsTheWheelToTheMainWindow) {
    // WebAccess is stored as the text "1"; the dialog reads it as true and writes it back as "0"
    // once unticked.
    tree.WriteString(L"Option", L"WebAccess", L"1");
    TfrmOpt& d = Open();
    // Each click flips a fresh default: start-up sync off to on, wheel on to off, web and update
    // confirmation on to off.
    Click(d.chkExecuteSync);
    Click(d.chkMouseScroll);
    d.edtMouseLine.SetText(L"12");
    Click(d.chkWebAccess);
    Click(d.chkNewVersionAccess);
    TypeServer(d.cmbTimeServer, L"time.example");
    ASSERT_TRUE(d.btnApp.Enabled());
    Click(d.btnApp);
    EXPECT_FALSE(d.btnApp.Enabled());

    // Booleans are stored as the texts "1" and "0", while numbers are stored as DWORDs. The
    // time-server confirmation was not clicked but is written all the same.
    EXPECT_EQ(Stored(L"Time", L"Server"), RawValue::String(L"time.example"));
    EXPECT_EQ(Stored(L"Time", L"ExecuteSync"), RawValue::String(L"1"));
    EXPECT_EQ(Stored(L"Option\\Scroll", L"NewEnable"), RawValue::String(L"0"));
    EXPECT_EQ(Stored(L"Option\\Scroll", L"Count"), RawValue::Dword(12));
    EXPECT_EQ(Stored(L"Option", L"TimeServerAccess"), RawValue::String(L"1"));
    EXPECT_EQ(Stored(L"Option", L"WebAccess"), RawValue::String(L"0"));
    EXPECT_EQ(Stored(L"Option", L"NewVersionAccess"), RawValue::String(L"0"));
    EXPECT_EQ(Stored(L"Timer", L"Count"), RawValue::Dword(0));
    EXPECT_EQ(Stored(L"Alarm", L"Count"), RawValue::Dword(0));
    // Each of the 12 timers gets a binding of 0, even though the tree held none before.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(Stored(L"Timer\\Alarm", L"Item" + std::to_wstring(i)), RawValue::Dword(0)) << i;
    EXPECT_EQ(host.scroll, false);
    EXPECT_EQ(host.lines, 12);
    // The timer sets were not touched: the main window keeps its lists and running timers.
    EXPECT_EQ(host.calls, std::vector<std::string>{"BuildAlarmMenu"});

    // The second Apply calls the action directly, with the wheel ticked again. The host is told
    // the new scroll value, and the alarm menu is rebuilt once more without the timer sets being
    // reloaded.
    Click(d.chkMouseScroll);
    d.actBtnAppExecute();
    EXPECT_EQ(host.scroll, true);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"BuildAlarmMenu", "BuildAlarmMenu"}));
}

// The lines field keeps to the number rule of the other number fields, so that it always shows
// the number Apply stores.
TEST_F(OptionsDialogTest, TheLinesFieldShowsTheNumberThatApplyStores) {
    TfrmOpt& d = Open();
    const HWND field = d.edtMouseLine.Handle();
    // With replace, the whole text is selected first. Then each key goes in as its own WM_CHAR, so
    // the field's per-key rule sees every character.
    const auto type = [&](const std::wstring& keys, bool replace) {
        if (replace) SendMessageW(field, EM_SETSEL, 0, -1);
        for (wchar_t k : keys) SendMessageW(field, WM_CHAR, k, 1);
        Pump();
    };
    // Setting the window text directly skips the per-key rule, as a paste does; the field must
    // still end up showing a number Apply can store.
    const auto paste = [&](const wchar_t* text) {
        SetWindowTextW(field, text);
        Pump();
    };
    struct Case {
        const char* name;
        std::function<void()> enter;
        const wchar_t* shown;
    };
    // Starting from 7: a refused letter leaves 7, and 0 rises to the minimum 1. A pasted -5 shows
    // 1, while pasted letters and a cleared field show the default 3. After clearing, typing 5
    // without selecting gives 5, not 35. Typing 999 stops at 99 under the two-character limit.
    const Case cases[] = {
        {"a letter typed", [&] { type(L"a", true); }, L"7"},
        {"digits typed", [&] { type(L"42", true); }, L"42"},
        {"zero typed", [&] { type(L"0", true); }, L"1"},
        {"a minus pasted", [&] { paste(L"-5"); }, L"1"},
        {"letters pasted", [&] { paste(L"ab"); }, L"3"},
        {"cleared", [&] { type(L"\b", true); }, L"3"},
        {"typed over the default that came back", [&] {
             type(L"\b", true);
             type(L"5", false);
         }, L"5"},
        {"the most", [&] { type(L"999", true); }, L"99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from 7, so the letter case can show that the old number stays.
        d.edtMouseLine.SetText(L"7");
        c.enter();
        EXPECT_EQ(lh::test::WindowText(field), c.shown);
        Click(d.btnApp);
        // The stored count and the number handed to the main window both match what the field
        // shows.
        EXPECT_EQ(Stored(L"Option\\Scroll", L"Count"), RawValue::Dword(std::stoul(c.shown)));
        EXPECT_EQ(host.lines, std::stoi(c.shown));
    }
}

TEST_F(OptionsDialogTest, TheHistoryKeepsTenServersMostRecentFirstEachOnce) {
    // Ten servers fill the history. newOnTen is "new.example" followed by the first nine, with s9
    // dropped. s3OnTen is "S3.EXAMPLE" on top with the old s3 taken out, so it still holds ten.
    std::vector<std::wstring> ten;
    for (int i = 0; i < 10; ++i) ten.push_back(L"s" + std::to_wstring(i) + L".example");
    std::vector<std::wstring> newOnTen{L"new.example"};
    newOnTen.insert(newOnTen.end(), ten.begin(), ten.end() - 1);
    std::vector<std::wstring> s3OnTen = ten;
    s3OnTen.erase(s3OnTen.begin() + 3);
    s3OnTen.insert(s3OnTen.begin(), L"S3.EXAMPLE");
    struct Case {
        const char* name;
        std::vector<std::wstring> history;
        std::wstring server;
        std::vector<std::wstring> stored;
        std::vector<std::wstring> list;  // the box's list afterwards
        const wchar_t* typed = nullptr;  // when not the server itself
    };
    // The cases cover moving to the top, adding, dropping the oldest, folding letter case and
    // blanks, and an empty or blank server. They also cover the built-in hosts taking the place of
    // an empty history.
    const Case cases[] = {
        {"the third moves to the top", {L"a", L"b", L"c", L"d"}, L"c", {L"c", L"a", L"b", L"d"}, {L"c", L"a", L"b", L"d"}},
        {"the first stays", {L"a", L"b"}, L"a", {L"a", L"b"}, {L"a", L"b"}},
        {"a new one goes on top", {L"a", L"b"}, L"n", {L"n", L"a", L"b"}, {L"n", L"a", L"b"}},
        {"an eleventh drops the oldest", ten, L"new.example", newOnTen, newOnTen},
        {"names differing in case are one, spelled as applied last", {L"H5.EXAMPLE", L"a"}, L"h5.example",
         {L"h5.example", L"a"}, {L"h5.example", L"a"}},
        {"a full history keeps the others", ten, L"S3.EXAMPLE", s3OnTen, s3OnTen},
        {"blanks around the name are not part of it", {L"a", L"ntp.nict.jp"}, L"ntp.nict.jp",
         {L"ntp.nict.jp", L"a"}, {L"ntp.nict.jp", L"a"}, L" ntp.nict.jp  "},
        {"nor of a name saved with them", {L"ntp.nict.jp ", L"a"}, L"ntp.nict.jp", {L"ntp.nict.jp", L"a"},
         {L"ntp.nict.jp", L"a"}},
        {"blanks alone are no server", {L"a", L"b"}, L"", {L"a", L"b"}, {L"a", L"b"}, L"   "},
        {"an empty server stays out of the history", {L"a", L"b"}, L"", {L"a", L"b"}, {L"a", L"b"}},
        {"an empty server on a full history drops none", ten, L"", ten, ten},
        {"the built-in hosts become the history", {}, lh::TimeServerHosts[0],
         {lh::TimeServerHosts[0], lh::TimeServerHosts[1], lh::TimeServerHosts[2]},
         {lh::TimeServerHosts[0], lh::TimeServerHosts[1], lh::TimeServerHosts[2]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree.EraseSection(L"Time");
        PlantHistory(c.history);
        TfrmOpt& d = Open();
        // The typed text is used when a case has one; otherwise the server itself is typed.
        TypeServer(d.cmbTimeServer, c.typed ? c.typed : c.server);
        Click(d.btnApp);
        EXPECT_EQ(Stored(L"Time", L"Server"), RawValue::String(c.server));
        EXPECT_EQ(StoredHistory(), c.stored);
        EXPECT_EQ(d.cmbTimeServer.Items(), c.list);
        // After an empty server, the box's selection and text are not checked.
        if (!c.server.empty()) {
            EXPECT_EQ(d.cmbTimeServer.ItemIndex(), 0);
            EXPECT_EQ(d.cmbTimeServer.Text(), c.server);
        }
    }
    // Items beyond Count from an earlier save stay where they are.
    tree.EraseSection(L"Time");
    PlantHistory({L"a", L"b", L"c"});
    Open();
    // The server is cleared so Apply adds nothing to the history; what it stores is the box's list
    // as the deletions leave it.
    TypeServer(dialog->cmbTimeServer, L"");
    dialog->cmbTimeServer.DeleteItem(3);
    dialog->cmbTimeServer.DeleteItem(2);
    Click(dialog->btnApp);
    EXPECT_EQ(StoredHistory(), (std::vector<std::wstring>{L"a", L"b"}));
    // Count is now 2, yet the Item02 written by the earlier save is still there.
    EXPECT_EQ(tree.ReadString(L"Time\\History", L"Item02", L""), L"c");
}

// Doubles that an earlier version stored (letter case, blanks, a no-break space from a web page)
// fold into their newest spelling at any Apply, not only at one of their own name.
TEST_F(OptionsDialogTest, ApplyFoldsTheStoredDoublesOfEveryServer) {
    // Trimmed and folded by letter case, the first three items are all "a.example", and the empty
    // item drops out. "b.example" with a no-break space and "B.example" fold to "b.example". With
    // "c.example" on top, Count becomes 3.
    PlantHistory({L" a.example", L"A.EXAMPLE ", L"a.example", L"", L"b.example\u00A0", L"B.example"});
    TfrmOpt& d = Open();
    TypeServer(d.cmbTimeServer, L"c.example");
    Click(d.btnApp);
    // Turns a value into the type and bytes pair that a snapshot holds.
    const auto raw = [](const RawValue& v) { return std::pair{v.Type, v.Data}; };
    const auto text = [&](const wchar_t* Text) { return raw(RawValue::String(Text)); };
    // The entry with no value part records the History key itself; every other entry is one value
    // with its type and bytes.
    const lhtest::RegistrySnapshot expected = {
        {L"", {REG_NONE, {}}},
        {L"|Count", raw(RawValue::Dword(3))},
        {L"|Item00", text(L"c.example")},
        {L"|Item01", text(L"a.example")},
        {L"|Item02", text(L"b.example")},
        // Beyond Count, left from the earlier save.
        {L"|Item03", text(L"")},
        {L"|Item04", text(L"b.example\u00A0")},
        {L"|Item05", text(L"B.example")},
    };
    EXPECT_EQ(lhtest::Snapshot(HKEY_CURRENT_USER, FullPath(L"Time\\History")), expected);
    EXPECT_EQ(d.cmbTimeServer.Items(), (std::vector<std::wstring>{L"c.example", L"a.example", L"b.example"}));
}

TEST_F(OptionsDialogTest, ApplyWritesTheSetsInListOrderAndErasesTheFreeNumbers) {
    for (int i = 0; i < 3; ++i)
        lh::WriteTimerSet(tree, i, Set(("t" + std::to_string(i)).c_str(), "countdown", 60 + i, 5, 0, 0));
    tree.WriteInteger(L"Timer", L"Count", 3);
    lh::WriteAlarmSet(tree, 0, Alarm("a0", "C:\\a.wav", 1));
    lh::WriteAlarmSet(tree, 1, Alarm("a1", "C:\\b.wav", 2));
    tree.WriteInteger(L"Alarm", L"Count", 2);
    TfrmOpt& d = Open();

    // As the lists' editing leaves them: the first timer set gone, the others moved up.
    d.FTimerSets[0] = d.FTimerSets[1];
    d.FTimerSets[1] = d.FTimerSets[2];
    d.FTimerSets[1].Kind = "chaintime";
    d.FTimerSets[2] = d.FEmptyTimerSet;
    // Without this flag, Apply would not have the main window reload its timer sets.
    d.FTimerSetsChanged = true;
    d.FAlarmSets[0].Name = "新しい名前";
    d.FAlarmSets[0].Sections[1].Filename = "C:\\c.wav";
    d.FAlarmSets[0].Sections[1].Second = 30;
    // The second alarm set is emptied, and timer 3 is bound to the first set by its one-based
    // number.
    d.FAlarmSets[1] = d.FEmptyAlarmSet;
    d.FTimerAlarms[3] = 1;
    d.actBtnAppExecute();

    // Sets are written under numbers that follow the list order. Timer-Set02 is erased together
    // with its section keys, so no stale set stays behind the new count.
    EXPECT_EQ(tree.ReadInteger(L"Timer", L"Count", -1), 2);
    EXPECT_EQ(lh::ReadTimerSet(tree, 0), Set("t1", "countdown", 61, 5, 0, 0));
    EXPECT_EQ(lh::ReadTimerSet(tree, 1), Set("t2", "chaintime", 62, 5, 0, 0));
    EXPECT_FALSE(KeyExists(L"Timer\\Timer-Set02"));
    EXPECT_FALSE(KeyExists(L"Timer\\Timer-Set02\\Section0"));
    EXPECT_EQ(tree.ReadInteger(L"Alarm", L"Count", -1), 1);
    EXPECT_EQ(tree.ReadString(L"Alarm\\Alarm-Set00", L"Name", L""), L"新しい名前");
    EXPECT_EQ(tree.ReadString(L"Alarm\\Alarm-Set00\\Section1", L"Filename", L""), L"C:\\c.wav");
    EXPECT_EQ(tree.ReadInteger(L"Alarm\\Alarm-Set00\\Section1", L"Second", -1), 30);
    EXPECT_EQ(tree.ReadString(L"Alarm\\Alarm-Set00\\Section2", L"Filename", L"<none>"), L"");
    EXPECT_FALSE(KeyExists(L"Alarm\\Alarm-Set01"));
    EXPECT_EQ(tree.ReadInteger(L"Timer\\Alarm", L"Item3", -1), 1);

    // The changed list has the main window reload its lists, once: a second Apply leaves them.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"LoadTimerSets", "BuildAlarmMenu"}));
    EXPECT_FALSE(d.FTimerSetsChanged);
    d.actBtnAppExecute();
    // With the flag cleared, a second Apply only rebuilds the alarm menu.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"LoadTimerSets", "BuildAlarmMenu", "BuildAlarmMenu"}));
}

TEST_F(OptionsDialogTest, EveryChangeOnTheGeneralPageEnablesApply) {
    TfrmOpt& d = Open();
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"server typed", [&] { TypeServer(d.cmbTimeServer, L"x"); }},
        {"server chosen", [&] {
             d.cmbTimeServer.SetFocus();
             // Down in the edit part picks the next item from the list, which counts as choosing a
             // server.
             SendMessageW(EditPart(d.cmbTimeServer), WM_KEYDOWN, VK_DOWN, 1);
             Pump();
         }},
        {"start-up synchronisation", [&] { Click(d.chkExecuteSync); }},
        {"wheel", [&] { Click(d.chkMouseScroll); }},
        {"lines", [&] { SendMessageW(d.edtMouseLine.Handle(), WM_CHAR, L'5', 1); }},
        {"time server confirmation", [&] { Click(d.chkTimeServerAccess); }},
        {"web confirmation", [&] { Click(d.chkWebAccess); }},
        {"update confirmation", [&] { Click(d.chkNewVersionAccess); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Apply is disabled by hand before each change, so each change on its own must enable it
        // again.
        d.btnApp.SetEnabled(false);
        c.change();
        EXPECT_TRUE(d.btnApp.Enabled());
    }
    Click(d.btnApp);
    EXPECT_FALSE(d.btnApp.Enabled());
}

TEST_F(OptionsDialogTest, TheLineControlsFollowTheWheelBox) {
    TfrmOpt& d = Open();
    const std::initializer_list<lh::ui::Control*> lines{&d.lblMouseLine, &d.edtMouseLine, &d.updMouseLine,
                                                        &d.lblMouseLineHelp};
    // Starting from ticked, three clicks give off, on and off, and the line controls follow each
    // time.
    for (bool ticked : {false, true, false}) {
        Click(d.chkMouseScroll);
        EXPECT_EQ(d.chkMouseScroll.Checked(), ticked);
        for (lh::ui::Control* c : lines) EXPECT_EQ(c->Enabled(), ticked);
        // The edit's own window must be disabled too, not only the control's flag.
        EXPECT_EQ(IsWindowEnabled(d.edtMouseLine.Handle()) != FALSE, ticked);
    }
    // The box sits in a gap of blanks in the group's top line, a little narrower than itself.
    const std::wstring gap = d.gbxMouse.Caption();
    // The number of blanks comes from CaptionGapBlanks, given the width of one blank and the width
    // of the check box.
    EXPECT_EQ(gap, std::wstring(size_t(lh::CaptionGapBlanks(lh::ui::MeasureText(d.Font(), L" ").cx,
                                                            d.chkMouseScroll.Width())),
                                L' '));
    EXPECT_FALSE(gap.empty());
    EXPECT_EQ(d.chkMouseScroll.Parent(), &d.gbxMouse);
    // Top 0 inside the group box puts the check box on the group's caption line, over the gap of
    // blanks.
    EXPECT_EQ(d.chkMouseScroll.Top(), 0);
    // The line counter stays within 1 to 99 and shows no separators.
    EXPECT_EQ(SendMessageW(d.edtMouseLine.Handle(), EM_GETLIMITTEXT, 0, 0), 2);
    EXPECT_EQ(d.updMouseLine.Min(), 1);
    EXPECT_EQ(d.updMouseLine.Max(), 99);
    EXPECT_EQ(d.updMouseLine.Cursor(), lh::ui::HandCursorIndex);
}

// The ways out: OK applies, and Cancel, Escape and the close box leave every value as it was.
TEST_F(OptionsDialogTest, OkAppliesAndTheOtherWaysOutWriteNothing) {
    tree.WriteString(L"Time", L"Server", L"before.example");
    tree.WriteBool(L"Option", L"WebAccess", true);
    struct Case {
        const char* name;
        std::function<void(TfrmOpt&)> leave;
        int result;
        bool applied;
    };
    const Case cases[] = {
        {"OK", [](TfrmOpt& d) { Click(d.btnOk); }, lh::ui::mrOk, true},
        {"Enter", [](TfrmOpt& d) { PostMessageW(d.chkWebAccess.Handle(), WM_KEYDOWN, VK_RETURN, 0); }, lh::ui::mrOk,
         true},
        {"Cancel", [](TfrmOpt& d) { Click(d.btnCancel); }, lh::ui::mrCancel, false},
        {"Escape", [](TfrmOpt& d) { PostMessageW(d.chkWebAccess.Handle(), WM_KEYDOWN, VK_ESCAPE, 0); },
         lh::ui::mrCancel, false},
        {"close box", [](TfrmOpt& d) { SendMessageW(d.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }, lh::ui::mrCancel,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // WebAccess is reset each round because the OK rounds store it as false.
        tree.WriteBool(L"Option", L"WebAccess", true);
        const lhtest::RegistrySnapshot before = lhtest::Snapshot(HKEY_CURRENT_USER, root.Path);
        TfrmOpt& d = Open();
        // Recorded inside the step, which runs only after the dialog is shown, and so sees Apply's
        // state at that point.
        bool applyOnShow = true;
        TimedSteps steps({[&] {
            applyOnShow = d.btnApp.Enabled();
            Click(d.chkWebAccess);
            Click(d.chkExecuteSync);
            TypeServer(d.cmbTimeServer, L"after.example");
            c.leave(d);
        }});
        EXPECT_EQ(d.ShowModal(), c.result);
        EXPECT_FALSE(applyOnShow);  // loading enabled it, showing disabled it again
        const lhtest::RegistrySnapshot after = lhtest::Snapshot(HKEY_CURRENT_USER, root.Path);
        if (c.applied) {
            EXPECT_EQ(tree.ReadString(L"Time", L"Server", L""), L"after.example");
            EXPECT_FALSE(tree.ReadBool(L"Option", L"WebAccess", true));
            // An OK is reported to the main window through the alarm menu rebuild.
            EXPECT_EQ(host.calls.back(), "BuildAlarmMenu");
        } else {
            EXPECT_EQ(after, before);
        }
        // The log and the dialog are cleared, so the next way out starts with a fresh dialog.
        host.calls.clear();
        dialog.reset();
    }
}

// A refused write is said in a box; OK and Apply then leave the dialog open with the user's
// values, and the main window as it was. Once the registry takes the writes, OK closes.
TEST_F(OptionsDialogTest, ARefusedWriteIsSaidAndTheDialogKeepsTheUsersValues) {
    // The registry puts no lasting key below a volatile one: the timers' alarm sets cannot be written.
    ASSERT_TRUE(tree.WriteBool(L"Time", L"ExecuteSync", false));  // the root a lasting key
    // The Timer key is created anew as volatile. Every lasting key the dialog writes under it is
    // refused, while the root and its other sections still take their writes.
    tree.EraseSection(L"Timer");
    HKEY timer = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, (root.Path + L"\\Timer").c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &timer, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(timer);
    TfrmOpt& d = Open();
    // Shown without a modal loop, so each click returns once the error box has been answered.
    d.Show();
    Pump();
    // Static because the timer callback is a lambda without captures, turned into a plain function
    // pointer that can reach only static storage.
    static std::vector<std::pair<std::wstring, std::wstring>> boxes;  // text and caption
    boxes.clear();
    // Every 100 ms, any visible window of the system dialog class is taken to be the message box.
    // Its text and caption are recorded, and it is closed with OK.
    const UINT_PTR answer = SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) {
        if (HWND b = FindWindowW(L"#32770", nullptr); b && IsWindowVisible(b)) {
            boxes.emplace_back(lh::test::MessageBoxText(b), lh::test::WindowText(b));
            PostMessageW(b, WM_COMMAND, IDOK, 0);
        }
    });
    const std::pair<std::wstring, std::wstring> refused{
        L"設定を保存できませんでした。\r\n\r\n変更した設定はこのダイアログに残っています。", L"エラー"};
    TypeServer(d.cmbTimeServer, L"typed.example");
    // OK and Apply both show the same single box and leave the dialog as it was.
    for (lh::ui::Button* button : {&d.btnOk, &d.btnApp}) {
        SCOPED_TRACE(lh::Utf8FromWide(button->Caption()));
        boxes.clear();
        Click(*button);  // back once the box is answered
        EXPECT_EQ(boxes, (std::vector<std::pair<std::wstring, std::wstring>>{refused}));
        EXPECT_EQ(d.ModalResult(), lh::ui::mrNone);  // a modal loop goes on
        EXPECT_TRUE(d.btnApp.Enabled());
        EXPECT_EQ(d.cmbTimeServer.Text(), L"typed.example");
    }
    // With the volatile Timer key gone, the writes under it are no longer refused.
    ASSERT_TRUE(tree.EraseSection(L"Timer"));
    boxes.clear();
    Click(d.btnOk);
    KillTimer(nullptr, answer);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(d.ModalResult(), lh::ui::mrOk);
    d.Hide();
    EXPECT_EQ(host.calls, std::vector<std::string>{"BuildAlarmMenu"});  // told once, when the writes went through
    EXPECT_EQ(tree.ReadString(L"Time", L"Server", L""), L"typed.example");
    EXPECT_EQ(tree.ReadInteger(L"Timer\\Alarm", L"Item0", -1), 0);
}

// An Apply that the registry refuses in part takes back what it wrote before and after the
// refusal: the box's word holds that the changes are only in the dialog, and Cancel then leaves
// the tree as it was before the dialog opened.
TEST_F(OptionsDialogTest, ARefusedApplyLeavesTheTreeAsItWasAndCancelKeepsIt) {
    tree.WriteString(L"Time", L"Server", L"before.example");
    PlantHistory({L"before.example", L"other.example"});
    tree.WriteBool(L"Time", L"ExecuteSync", false);
    Plant(L"Option\\Scroll", L"Count", RawValue::String(L"3"));  // a number stored as text by hand
    lh::WriteAlarmSet(tree, 0, Alarm("ベル", "C:\\bell.wav", 5));
    tree.WriteInteger(L"Alarm", L"Count", 1);
    // The registry puts no lasting key below a volatile one: the stored timer set can be written
    // again, a second one cannot.
    const auto volatileKey = [&](const std::wstring& section) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, FullPath(section).c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                                  KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    };
    // Timer, Timer-Set00 and its three section keys are volatile. Set 0 can be rewritten in place,
    // but a lasting Timer-Set01 key cannot be created under the volatile Timer key.
    volatileKey(L"Timer");
    volatileKey(L"Timer\\Timer-Set00");
    for (int m = 0; m < 3; ++m) volatileKey(L"Timer\\Timer-Set00\\Section" + std::to_wstring(m));
    lh::WriteTimerSet(tree, 0, Set("3分", "countdown", 180, 60, 30, 15));
    tree.WriteInteger(L"Timer", L"Count", 1);
    // The bindings key is volatile too, so rewriting timer 0's binding succeeds.
    volatileKey(L"Timer\\Alarm");
    tree.WriteInteger(L"Timer\\Alarm", L"Item0", 1);
    const lhtest::RegistrySnapshot before = lhtest::Snapshot(HKEY_CURRENT_USER, root.Path);

    TfrmOpt& d = Open();
    d.Show();
    SetForegroundWindow(d.Handle());
    Pump();
    TypeServer(d.cmbTimeServer, L"typed.example");
    // Wheel lines are typed with keys: End, Backspace and 7 turn the default 3 into 7.
    Click(d.chkExecuteSync);
    d.edtMouseLine.SetFocus();
    TypeKey(GetFocus(), VK_END);
    TypeKey(GetFocus(), VK_BACK);
    TypeKey(GetFocus(), '7');
    ASSERT_EQ(d.edtMouseLine.Text(), L"7");
    Click(d.chkWebAccess);
    // One timer set and one alarm set are added through their editors and confirmed with OK. The
    // new timer set is the write the registry refuses.
    lhtest::TimerSetPageDriver page(d);
    ASSERT_TRUE(page.WithEditor([&] { Click(d.btnTimerNew); }, page.PressOk));
    ASSERT_TRUE(page.WithEditor([&] { Click(d.btnSoundNew); }, page.PressOk));
    ASSERT_EQ(d.lsvTimerSet.ItemCount(), 2);
    ASSERT_EQ(d.lsvAlarmSet.ItemCount(), 2);

    // Apply's error box is answered with OK.
    const lhtest::TimerSetPageDriver::Box box = page.AnswerBox(IDOK, [&] { Click(d.btnApp); });
    EXPECT_EQ(box.Caption, L"エラー");
    // Everything Apply wrote before and after the refusal has been taken back: the tree equals the
    // snapshot taken before the dialog opened.
    EXPECT_EQ(lhtest::Snapshot(HKEY_CURRENT_USER, root.Path), before);
    EXPECT_TRUE(host.calls.empty());
    // Neither the lists nor the wheel lines reached the main window.
    EXPECT_FALSE(host.lines.has_value());
    EXPECT_TRUE(d.btnApp.Enabled());
    EXPECT_EQ(d.cmbTimeServer.Text(), L"typed.example");

    // Cancel hides the dialog and writes nothing, so the tree still equals the snapshot.
    Click(d.btnCancel);
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(lhtest::Snapshot(HKEY_CURRENT_USER, root.Path), before);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(OptionsDialogTest, AChildDialogIsCentredOverItAndKeptOnTheWorkArea) {
    TfrmOpt& d = Open();
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // The dialog sits 100 pixels right of and 50 below the work area's top-left corner.
    d.SetBounds(work.left + 100, work.top + 50, d.Width(), d.Height());
    struct Case {
        const char* name;
        int width, height;
        int left, top;
    };
    // A small child is centred, for example left = work.left + 100 + width / 2 - 100 for a child
    // 200 wide. A child larger than the work area has its right and bottom edges on the work
    // area's, so it begins 300 and 200 pixels before the left and top.
    const Case cases[] = {
        {"small", 200, 120, int(work.left) + 100 + d.Width() / 2 - 100, int(work.top) + 50 + d.Height() / 2 - 60},
        {"larger than the work area", int(work.right - work.left) + 300, int(work.bottom - work.top) + 200,
         int(work.right) - int(work.right - work.left) - 300, int(work.bottom) - int(work.bottom - work.top) - 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lh::test::TestForm child(c.width, c.height, 0, 0);
        d.CenterOverOptions(child);
        EXPECT_EQ(child.Left(), c.left);
        EXPECT_EQ(child.Top(), c.top);
        RECT placed;
        // The real window rectangle is checked too, so the window itself was moved and not only
        // the control's recorded bounds.
        GetWindowRect(child.Handle(), &placed);
        EXPECT_EQ(placed.left, c.left);
        EXPECT_EQ(placed.right, c.left + c.width);
    }
    // Past the work area's left and top edges.
    d.SetBounds(work.left - 400, work.top - 400, d.Width(), d.Height());
    lh::test::TestForm child(200, 120, 0, 0);
    d.CenterOverOptions(child);
    EXPECT_EQ(child.Left(), work.left);
    EXPECT_EQ(child.Top(), work.top);
}

TEST_F(OptionsDialogTest, TheClockLineShowsTheLocalTimeInTheSystemsFormats) {
    lh::test::FakeTimeSource clock;
    clock.Utc = lh::EncodeDateTime(2024, 3, 5, 23, 7, 8);
    // A bias of -540 minutes puts local time nine hours ahead of UTC, so 23:07:08 on 5 March
    // becomes 08:07:08 on 6 March.
    clock.Bias = -540;  // 2024-03-06 08:07:08 here
    TfrmOpt& d = Open();
    EXPECT_EQ(d.lblTimeNow.Caption(), L"現在の時刻 :");
    // The fields are year, month, day of the week (3, a Wednesday), day, hour, minute, second and
    // milliseconds. The system formats this local time for the expected text.
    SYSTEMTIME local{2024, 3, 3, 6, 8, 7, 8, 0};
    wchar_t date[64], time[64];
    GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &local, nullptr, date, 64);
    GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &local, nullptr, time, 64);
    // The caption holds only the label until the clock's first tick fills in the time.
    EXPECT_TRUE(lh::test::PumpUntil([&] { return d.lblTimeNow.Caption() != L"現在の時刻 :"; }));  // the first tick
    EXPECT_EQ(d.lblTimeNow.Caption(), std::wstring(L"現在の時刻 : ") + date + L" " + time);
    // Whatever the user's formats, the date contains the day 6 and the time the hour 08.
    EXPECT_NE(std::wstring(date).find(L"6"), std::wstring::npos);
    EXPECT_NE(std::wstring(time).find(L"08"), std::wstring::npos);
}

// The button synchronises with the server as typed and saves nothing, the history neither.
TEST_F(OptionsDialogTest, SynchronisingNowUsesTheTypedServerAndSavesNothing) {
    tree.WriteString(L"Time", L"Server", L"saved.example");
    PlantHistory({L"saved.example", L"other.example"});
    lhtest::RecordingClockSetter setter;
    lhtest::RecordingReporter reporter;
    // The responder never answers, so the sync fails. Nothing reaches the clock setter, and the
    // reporter records a beep and a box.
    lhtest::SntpResponder silent([](const lh::net::SntpPacket&) { return std::nullopt; });
    lhtest::RedirectedSntpExchange exchange(silent.Port(), 200);
    TfrmOpt& d = Open();
    TypeServer(d.cmbTimeServer, L"typed.example");
    const lhtest::RegistrySnapshot before = lhtest::Snapshot(HKEY_CURRENT_USER, root.Path);
    Click(d.btnTimeSet);
    // The typed server is asked, not the saved one, with the port 123 added.
    EXPECT_EQ(exchange.asked, std::vector<std::wstring>{L"typed.example:123"});
    EXPECT_EQ(reporter.events.size(), 2u);  // its beep and its box
    // The failure box is owned by the dialog.
    EXPECT_EQ(reporter.owners, std::vector<HWND>{d.Handle()});
    EXPECT_TRUE(setter.set.empty());
    EXPECT_EQ(lhtest::Snapshot(HKEY_CURRENT_USER, root.Path), before);
    // The history list still holds what was stored; synchronising adds nothing to it.
    EXPECT_EQ(d.cmbTimeServer.Items(), (std::vector<std::wstring>{L"saved.example", L"other.example"}));
}

// Blanks typed or pasted around the server's name are no part of it: the name alone is
// synchronised with now and stored by Apply.
TEST_F(OptionsDialogTest, BlanksAroundTheServerAreLeftOutWhereverItIsUsed) {
    lhtest::RecordingClockSetter setter;
    lhtest::RecordingReporter reporter;
    lhtest::SntpResponder silent([](const lh::net::SntpPacket&) { return std::nullopt; });
    lhtest::RedirectedSntpExchange exchange(silent.Port(), 200);
    struct Case {
        const char* name;
        std::function<void(TfrmOpt&)> enter;
        const wchar_t* server;
    };
    const Case cases[] = {
        {"a blank typed behind", [](TfrmOpt& d) { TypeServer(d.cmbTimeServer, L"ntp.nict.jp "); }, L"ntp.nict.jp"},
        {"blanks typed around an address", [](TfrmOpt& d) { TypeServer(d.cmbTimeServer, L"  127.0.0.1 "); },
         L"127.0.0.1"},
        {"a tab and an ideographic blank pasted", [](TfrmOpt& d) {
             // A tab in front and an ideographic space behind, set straight into the edit part as
             // a paste would.
             SendMessageW(EditPart(d.cmbTimeServer), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"\tpool.ntp.org\u3000"));
             Pump();
         }, L"pool.ntp.org"},
        {"what a copy from a web page brings", [](TfrmOpt& d) {
             // A byte order mark and a no-break space in front, a zero-width space and a narrow
             // no-break space behind; each counts as a blank and is trimmed.
             SendMessageW(EditPart(d.cmbTimeServer), WM_SETTEXT, 0,
                          reinterpret_cast<LPARAM>(L"\uFEFF\u00A0127.0.0.1\u200B\u202F"));
             Pump();
         }, L"127.0.0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exchange.asked.clear();
        TfrmOpt& d = Open();
        c.enter(d);
        Click(d.btnTimeSet);
        EXPECT_EQ(exchange.asked, std::vector<std::wstring>{c.server + std::wstring(L":123")});
        // Apply stores the trimmed name as the server and as the newest history item.
        Click(d.btnApp);
        EXPECT_EQ(Stored(L"Time", L"Server"), RawValue::String(c.server));
        EXPECT_EQ(StoredHistory().front(), c.server);
        dialog.reset();
    }
}

// A server put in the box without a notice (WM_SETTEXT, as automation does) is the one shown, so
// it is the one synchronised with and stored.
TEST_F(OptionsDialogTest, TheServerTheBoxShowsIsTheOneUsedAndStored) {
    lhtest::RecordingClockSetter setter;
    lhtest::RecordingReporter reporter;
    lhtest::SntpResponder silent([](const lh::net::SntpPacket&) { return std::nullopt; });
    lhtest::RedirectedSntpExchange exchange(silent.Port(), 200);
    TfrmOpt& d = Open();
    // The text is set on the combo itself, with no edit notification; the dialog still reads it
    // from the box.
    SendMessageW(d.cmbTimeServer.Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"127.0.0.1"));
    Click(d.btnTimeSet);
    EXPECT_EQ(exchange.asked, std::vector<std::wstring>{L"127.0.0.1:123"});
    d.actBtnAppExecute();  // what OK and Apply write
    EXPECT_EQ(Stored(L"Time", L"Server"), RawValue::String(L"127.0.0.1"));
}

TEST_F(OptionsDialogTest, TheProxyDialogOpensCentredOverIt) {
    TfrmOpt& d = Open();
    d.SetBounds(150, 100, d.Width(), d.Height());
    RECT proxy{};
    bool seen = false;
    // The step finds the proxy dialog by its caption, records where it sits, and closes it without
    // OK.
    TimedSteps steps({[&] {
        HWND window = FindWindowW(nullptr, L"プロキシの設定 - るーめんあわー");
        seen = window != nullptr;
        if (!window) return;
        GetWindowRect(window, &proxy);
        PostMessageW(window, WM_CLOSE, 0, 0);
    }});
    Click(d.btnProxy);
    ASSERT_TRUE(seen);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // The expected place comes from CenterOver, given the options dialog's bounds, the proxy
    // dialog's size and the work area.
    const lh::DialogPosition expected =
        lh::CenterOver({150, 100, 150 + d.Width(), 100 + d.Height()}, proxy.right - proxy.left,
                       proxy.bottom - proxy.top, {work.left, work.top, work.right, work.bottom});
    EXPECT_EQ(proxy.left, expected.Left);
    EXPECT_EQ(proxy.top, expected.Top);
    EXPECT_FALSE(KeyExists(L"Option\\Proxy"));  // closed without OK
}

// The edit part of the server box is a window of the system's: a click into it makes the box the
// dialog's active control all the same, so Tab goes on from the box.
TEST_F(OptionsDialogTest, TabGoesOnFromTheServerBoxOnceItsEditPartIsClicked) {
    TfrmOpt& d = Open();
    d.Show();
    SetForegroundWindow(d.Handle());
    Pump();
    // The focus starts elsewhere, so the click below has to move it into the server box.
    d.chkMouseScroll.SetFocus();
    Pump();
    const HWND edit = EditPart(d.cmbTimeServer);
    lh::test::ClickAt(edit, 5, 5);
    ASSERT_EQ(GetFocus(), edit);
    EXPECT_EQ(d.ActiveControl(), &d.cmbTimeServer);
    // Tab moves from the box to the sync-now button, and the next Tab moves on to the start-up
    // check box.
    TypeKey(GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), d.btnTimeSet.Handle());
    TypeKey(GetFocus(), VK_TAB, false);
    EXPECT_EQ(GetFocus(), d.chkExecuteSync.Handle());
    d.Hide();
}

// The advanced page's note, painted into a bitmap: its first line ends before the katakana word
// "プロキシ", which begins the second line whole.
TEST_F(OptionsDialogTest, TheProxyNoteBreaksBeforeTheKatakanaWordNotInsideIt) {
    TfrmOpt& d = Open();
    lh::ui::Label& note = d.lblEx;
    // White paper and black text on a white bitmap, so every non-white pixel is ink.
    note.SetColor(RGB(255, 255, 255));
    note.Font().SetColor(RGB(0, 0, 0));
    lh::test::DibSurface dib(note.Width(), note.Height(), RGB(255, 255, 255));
    {
        lh::ui::Canvas canvas(dib.dc());
        note.Paint(canvas);
    }
    // One line is as high as the font's "あ".
    const int line = lh::ui::MeasureText(note.Font(), L"あ").cy;
    // Returns the rightmost column holding ink in the given rows, or -1 when those rows are blank.
    const auto inkRight = [&](int top, int bottom) {
        int right = -1;
        for (int y = top; y < bottom && y < dib.height(); ++y)
            for (int x = 0; x < dib.width(); ++x)
                if (dib.Pixel(x, y) != RGB(255, 255, 255)) right = std::max(right, x);
        return right;
    };
    const std::wstring first = L"るーめんあわーのアップデート機能はHTTPで通信を行います。ネットワーク内に";
    // The first line could still hold "プロ", so ending it earlier keeps the katakana word whole on
    // the next line.
    ASSERT_LE(lh::ui::MeasureText(note.Font(), first + L"プロ").cx, note.Width());  // it would fit
    EXPECT_LE(inkRight(0, line), lh::ui::MeasureText(note.Font(), first).cx);
    // The ink ends within 12 pixels of the measured first part, so the first line is not cut
    // shorter than needed.
    EXPECT_GT(inkRight(0, line), lh::ui::MeasureText(note.Font(), first).cx - 12);
    EXPECT_GT(inkRight(line, 2 * line), 0);  // a second line
    EXPECT_EQ(inkRight(2 * line, dib.height()), -1);  // and no third
}

// The focus that comes to the lines field by the keyboard selects its number, so that what is
// typed replaces it; a click puts the caret where it lands.
TEST_F(OptionsDialogTest, TheLinesFieldReachedByTheKeyboardIsTypedOver) {
    TfrmOpt& d = Open();
    d.Show();
    SetForegroundWindow(d.Handle());
    Pump();
    const HWND field = d.edtMouseLine.Handle();
    struct Case {
        const char* name;
        std::function<void()> reach;
        const wchar_t* shown;  // "7" there before, then "5" typed
    };
    const Case cases[] = {
        {"Tab", [&] {
             d.chkMouseScroll.SetFocus();
             TypeKey(GetFocus(), VK_TAB);
         }, L"5"},
        {"Shift+Tab", [&] {
             d.chkTimeServerAccess.SetFocus();
             // Shift is held while Tab is pressed, so the focus moves backwards from the next
             // control into the field.
             lh::test::HeldKeys shift(true, false);
             TypeKey(GetFocus(), VK_TAB);
         }, L"5"},
        {"its label's letter", [&] {
             d.cmbTimeServer.SetFocus();
             // Alt+S from the server box moves the focus on to the lines field, the second control
             // that shares the letter.
             TypeKey(GetFocus(), 'S', true);
         }, L"5"},
        {"a click behind the number", [&] {
             d.chkMouseScroll.SetFocus();
             Pump();
             // A click near the right end puts the caret behind the 7, so the typed 5 is appended.
             lh::test::ClickAt(field, d.edtMouseLine.ClientWidth() - 4, d.edtMouseLine.ClientHeight() / 2);
         }, L"75"},
        {"a click behind the number, the dialog left and activated again", [&] {
             lh::test::ClickAt(field, d.edtMouseLine.ClientWidth() - 4, d.edtMouseLine.ClientHeight() / 2);
             // After leaving the dialog and coming back, the caret stays where the click put it,
             // and no selection is made.
             lh::test::SwitchAwayAndBack(d.Handle());
         }, L"75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from 7, so a selected number becomes "5" and a caret behind it gives
        // "75".
        d.edtMouseLine.SetText(L"7");
        c.reach();
        ASSERT_EQ(GetFocus(), field);
        TypeKey(field, '5');
        EXPECT_EQ(lh::test::WindowText(field), c.shown);
    }
    d.Hide();
}

// The focus that comes back to the server box by the keyboard selects its text, also after a
// click put the caret behind it, so that what is typed replaces it; a click again keeps the caret
// where it lands.
TEST_F(OptionsDialogTest, TheServerBoxReachedByTheKeyboardIsTypedOver) {
    struct Case {
        const char* name;
        std::function<void(TfrmOpt&)> reach;
        const wchar_t* stored;  // "b.example" there before, then "c.example" typed
    };
    const Case cases[] = {
        {"Shift+Tab", [](TfrmOpt&) {
             lh::test::HeldKeys shift(true, false);
             TypeKey(GetFocus(), VK_TAB);
         }, L"c.example"},
        {"its label's letter", [](TfrmOpt&) { TypeKey(GetFocus(), 'S', true); }, L"c.example"},
        {"Tab from the control before it", [](TfrmOpt& d) {
             // The control before the box is found by searching backwards, so a plain Tab from it
             // lands in the box.
             d.FindNextControl(&d.cmbTimeServer, false, true, false)->SetFocus();
             Pump();
             TypeKey(GetFocus(), VK_TAB);
         }, L"c.example"},
        {"a click behind the text", [](TfrmOpt& d) { lh::test::ClickBehindText(EditPart(d.cmbTimeServer)); },
         L"b.examplec.example"},
        {"a click behind the text, the dialog left and activated again", [](TfrmOpt& d) {
             lh::test::ClickBehindText(EditPart(d.cmbTimeServer));
             lh::test::SwitchAwayAndBack(d.Handle());
         }, L"b.examplec.example"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree.EraseSection(L"Time");
        tree.WriteString(L"Time", L"Server", L"b.example");
        PlantHistory({L"a.example"});
        TfrmOpt& d = Open();
        d.Show();
        SetForegroundWindow(d.Handle());
        Pump();
        // A click first puts the caret behind "b.example", then Tab leaves the box. The reach that
        // follows must select the whole text despite that earlier caret.
        const HWND edit = EditPart(d.cmbTimeServer);
        lh::test::ClickBehindText(edit);
        ASSERT_EQ(GetFocus(), edit);
        TypeKey(edit, VK_TAB);
        ASSERT_NE(GetFocus(), edit);
        c.reach(d);
        ASSERT_EQ(GetFocus(), edit);
        // Typed key by key, so a selected text is replaced and a caret behind it appends.
        for (wchar_t k : std::wstring(L"c.example")) SendMessageW(edit, WM_CHAR, k, 1);
        Pump();
        Click(d.btnApp);
        EXPECT_EQ(Stored(L"Time", L"Server"), RawValue::String(c.stored));
        d.Hide();
        dialog.reset();
    }
}

TEST_F(OptionsDialogTest, TheUnderlinedLettersOfTheGeneralPageFocusAndAct) {
    TfrmOpt& d = Open();
    d.Show();
    SetForegroundWindow(d.Handle());
    Pump();
    lh::test::LookAt(d.Handle(), L"options-general.png");
    const auto focused = [] { return lh::ui::WinControl::FromHandle(GetFocus()); };
    d.chkExecuteSync.SetFocus();
    // The check box is unticked in a fresh tree, so its own letter ticks it.
    TypeKey(GetFocus(), 'R', true);  // the check box's own letter: it toggles
    EXPECT_TRUE(d.chkExecuteSync.Checked());
    EXPECT_EQ(focused(), &d.chkExecuteSync);
    TypeKey(GetFocus(), 'S', true);  // shared by the server's and the lines' labels: the focus cycles
    EXPECT_EQ(focused(), &d.cmbTimeServer);
    TypeKey(GetFocus(), 'S', true);
    EXPECT_EQ(focused(), &d.edtMouseLine);
    // T moves the focus to the time-server check box and also flips it from its ticked default.
    TypeKey(GetFocus(), 'T', true);
    EXPECT_EQ(focused(), &d.chkTimeServerAccess);
    EXPECT_FALSE(d.chkTimeServerAccess.Checked());
    TypeKey(GetFocus(), 'X', true);  // the proxy button lies on another page
    EXPECT_EQ(focused(), &d.chkTimeServerAccess);
    // Alt+A writes the settings and disables Apply.
    TypeKey(GetFocus(), 'A', true);  // Apply
    EXPECT_FALSE(d.btnApp.Enabled());
    EXPECT_TRUE(tree.ReadBool(L"Time", L"ExecuteSync", false));
    EXPECT_EQ(focused(), &d.chkTimeServerAccess) << "a button's letter leaves the focus where it was";
    d.Hide();
}

// Apply by its letter while typing a number: the field keeps the focus, so what is typed next
// still goes into it and the next Apply stores it.
TEST_F(OptionsDialogTest, TypingGoesOnInTheFieldAfterApplyByItsLetter) {
    TfrmOpt& d = Open();
    d.Show();
    SetForegroundWindow(d.Handle());
    Pump();
    const HWND field = d.edtMouseLine.Handle();
    d.edtMouseLine.SetFocus();
    // Typing 1 and applying stores 1. The field keeps the focus, so the 2 typed next makes 12,
    // which the second Apply stores.
    TypeKey(field, '1');
    TypeKey(GetFocus(), 'A', true);
    EXPECT_EQ(Stored(L"Option\\Scroll", L"Count"), RawValue::Dword(1));
    EXPECT_EQ(GetFocus(), field);
    TypeKey(GetFocus(), '2');
    TypeKey(GetFocus(), 'A', true);
    EXPECT_EQ(Stored(L"Option\\Scroll", L"Count"), RawValue::Dword(12));
    lh::test::LookAt(d.Handle(), L"options-applied-by-letter.png");
    d.Hide();
}

}  // namespace
