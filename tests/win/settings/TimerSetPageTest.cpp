// The options dialog's timer-set list in-process over a scratch settings root, driven by clicks,
// drags and the answers of its editor and message boxes: New and its limit, Properties, Delete,
// Up, Down, the drag reorder with its edge scrolling, the buttons following the selection, and
// what Apply writes and hands to the main window.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "clock/settings/frmOpt.h"
#include "clock/settings/frmOptSet.h"
#include "clock/ui/TimerStore.h"
#include "host/timers/TimerSetBuilder.h"
#include "platform/Text.h"
#include "win/platform/UiTestSupport.h"
#include "win/settings/RegistrySnapshot.h"
#include "win/settings/ScratchRoot.h"
#include "win/settings/TimerSetPageDriver.h"

namespace {

using lh::TfrmOpt;
using lh::TfrmOptSet;
using lh::test::Pump;
using lhtest::TimerSetPageDriver;

// Stands in for the main window. It records what Apply hands over so that tests can check how many
// reloads happened and which old set numbers came with the last one.
class OriginsHost : public lh::OptionsHost {
public:
    // Each call counts one reload and copies the span's values out, because the span may not
    // outlive the call.
    void LoadTimerSets(std::span<const int32_t> Origins) override {
        ++reloads;
        origins.assign(Origins.begin(), Origins.end());
    }
    // The tests here check only timer-set reloads, so the other host calls do nothing.
    void BuildAlarmMenu() override {}
    void SetWheelScroll(bool) override {}
    void SetWheelLines(int32_t) override {}

    // One Apply with changes makes this 1; a second Apply with nothing new leaves it at 1.
    int reloads = 0;
    // Slot i holds the old number of the set now at i, or -1 for none. After deleting row 0 of
    // 100, slots 0..98 read 1..99 and slot 99 reads -1.
    std::vector<int32_t> origins;
};

// Builds an expected record from a name, a kind string and four numbers, in the order the tests
// pass them.
constexpr auto Set = lh::test::MakeTimerSet;

// For example, 12 gives "t12". Names and Planted share this, so expected orders can be written as
// lists of numbers.
std::string PlantedName(int i) { return std::string("t").append(std::to_string(i)); }

// Set i of a planted list: the three kinds in turn.
lh::TTimerSet Planted(int i) {
    const std::string name = PlantedName(i);
    // The kind is chosen by i % 3. For i = 2 this gives chaintime with a first number of 10 + 2 =
    // 12, which the Properties test later reads back as kind 2 and count "12".
    switch (i % 3) {
    case 0: return Set(name.c_str(), "countdown", 60 + i, 30, 15, 5);
    case 1: return Set(name.c_str(), "stopwatch", 0, 0, 0, 0);
    default: return Set(name.c_str(), "chaintime", 10 + i, 60, 30, 15);
    }
}

// Records held by the dialog for listed sets carry Enabled = true, while those read back from the
// tree compare with plain Set or Planted values.
lh::TTimerSet Used(lh::TTimerSet Set) {
    Set.Enabled = true;
    return Set;
}

// Turns set numbers into planted names, so {1, 0} becomes {"t1", "t0"}, in the order the record
// list is expected to hold them.
std::vector<std::string> Names(std::initializer_list<int> numbers) {
    std::vector<std::string> names;
    for (int n : numbers) names.push_back(PlantedName(n));
    return names;
}

// The scratch root, its tree and KeyExists come from ScratchRootTest. Each test plants sets there
// before building the dialog over that root.
class TimerSetPageTest : public lhtest::ScratchRootTest {
protected:
    // The driver holds a reference into the dialog, so it is destroyed first. Both go before the
    // base class tears the scratch root down.
    void TearDown() override {
        page.reset();
        dialog.reset();
        ScratchRootTest::TearDown();
    }
    // Writes sets 0..Count-1 and the count. The dialog picks them up only when Reopen builds it,
    // so planting must come first.
    void Plant(int Count) {
        for (int i = 0; i < Count; ++i) lh::WriteTimerSet(tree, i, Planted(i));
        tree.WriteInteger(L"Timer", L"Count", Count);
    }
    TfrmOpt& Open(int Count) {
        Plant(Count);
        return Reopen();
    }
    // Drops the old driver before replacing the dialog it refers to. Then it opens the timer tab
    // and starts with Apply disabled, so any later enabling shows a change.
    TfrmOpt& Reopen() {
        page.reset();
        dialog = std::make_unique<TfrmOpt>(host, lh::OptionsDialogOptions{.SettingsRoot = root});
        dialog->pclOpt.SetActivePage(&dialog->tstTimer);
        dialog->btnApp.SetEnabled(false);  // as showing leaves it
        page = std::make_unique<TimerSetPageDriver>(*dialog);
        // Lets the new dialog handle its pending messages before the test acts on it.
        Pump();
        return *dialog;
    }
    // Returns whether the editor was seen visible while Open ran.
    bool Edit(const std::function<void()>& Open, const std::function<void(TfrmOptSet&)>& Act) {
        return page->WithEditor(Open, Act);
    }
    // The list's rows are their records' rows.
    void ExpectRowsMatchRecords() const {
        const TfrmOpt& d = *dialog;
        // Each row must equal the row that TimerSetRow builds from the record at the same index:
        // caption, image and sub-items.
        for (int i = 0; i < d.lsvTimerSet.ItemCount(); ++i) {
            const lh::ui::ListItem expected = lh::TimerSetRow(d.FTimerSets[size_t(i)]);
            EXPECT_EQ(d.lsvTimerSet.Item(i).Caption, expected.Caption) << i;
            EXPECT_EQ(d.lsvTimerSet.Item(i).ImageIndex, expected.ImageIndex) << i;
            EXPECT_EQ(d.lsvTimerSet.Item(i).SubItems, expected.SubItems) << i;
        }
        // Every slot past the last row must hold the empty record, so a delete or move leaves no
        // stale set behind the list.
        for (int i = d.lsvTimerSet.ItemCount(); i < lh::MaxTimerSets; ++i)
            EXPECT_EQ(d.FTimerSets[size_t(i)], d.FEmptyTimerSet) << i;
    }
    bool RowInView(int Row) const {
        const RECT r = dialog->lsvTimerSet.ItemRect(Row);
        // A row partly inside the client area counts as in view: its bottom is below 0 and its top
        // is above the client height.
        return r.bottom > 0 && r.top < dialog->lsvTimerSet.ClientHeight();
    }
    // Nothing changed: the list, the records, the Apply button and the flag as they were.
    void ExpectUnchanged(const std::vector<std::string>& Records) const {
        // Only enabled records are compared, in list order.
        EXPECT_EQ(page->RecordNames(), Records);
        EXPECT_FALSE(dialog->btnApp.Enabled());
        EXPECT_FALSE(dialog->FTimerSetsChanged);
        ExpectRowsMatchRecords();
    }

    // The same host serves every dialog a test opens, so reload counts add up across Apply clicks.
    OriginsHost host;
    std::unique_ptr<TfrmOpt> dialog;
    std::unique_ptr<TimerSetPageDriver> page;
};

TEST_F(TimerSetPageTest, NewOpensAFreshCountdownAndAppendsTheSetSelectedAndInView) {
    // The dialog's font is changed before New, to show that the editor takes the dialog's font at
    // the time it opens.
    TfrmOpt& d = Open(30);
    d.Font().SetName(L"Arial");
    page->ClickRow(0);
    // Cancel first: nothing changes.
    EXPECT_TRUE(Edit([&] { page->Click(d.btnTimerNew); }, TimerSetPageDriver::PressCancel));
    ExpectUnchanged(Names({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                           25, 26, 27, 28, 29}));
    EXPECT_EQ(d.lsvTimerSet.ItemIndex(), 0);

    std::wstring caption, name, count, font;
    // -2 matches neither a valid index nor -1 (no selection), so a step that never ran fails the
    // check.
    int kind = -2;
    bool alarmTab = true, timerPage = false;
    EXPECT_TRUE(Edit([&] { page->Click(d.btnTimerNew); }, [&](TfrmOptSet& e) {
        caption = e.Caption();
        name = e.edtTimName.Text();
        kind = e.cmbTimOption.ItemIndex();
        count = e.edtTimCount.Text();
        font = e.Font().Name();
        alarmTab = e.tstAlm.TabVisible();
        timerPage = e.pclOptSet.ActivePage() == &e.tstTim;
        // Only the count is changed. The expected record keeps the offered name and zeros for the
        // other three numbers.
        SetWindowTextW(e.edtTimCount.Handle(), L"90");
        TimerSetPageDriver::PressOk(e);
    }));
    EXPECT_EQ(caption, L"タイマーセットのプロパティ");
    EXPECT_EQ(name, L"新しいタイマーセット");
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(count, L"0");
    EXPECT_EQ(font, L"Arial");
    EXPECT_FALSE(alarmTab);
    EXPECT_TRUE(timerPage);

    ASSERT_EQ(d.lsvTimerSet.ItemCount(), 31);
    EXPECT_EQ(d.FTimerSets[30], Used(Set("新しいタイマーセット", "countdown", 90, 0, 0, 0)));
    EXPECT_EQ(d.lsvTimerSet.Item(30).SubItems, (std::vector<std::wstring>{L"90 秒", L"0 秒", L"0 秒", L"0 秒"}));
    EXPECT_EQ(d.lsvTimerSet.ItemIndex(), 30);
    EXPECT_EQ(d.lsvTimerSet.ItemFocused(), 30);
    EXPECT_TRUE(RowInView(30));
    EXPECT_TRUE(d.btnApp.Enabled());
    EXPECT_TRUE(d.FTimerSetsChanged);
    // A new set has no old number, so its origin is -1.
    EXPECT_EQ(d.FTimerSetOrigins[30], -1);
    ExpectRowsMatchRecords();
}

// The editor opens on the name with its text selected: what is typed first replaces it.
TEST_F(TimerSetPageTest, TheNameTypedRightAfterTheEditorOpensReplacesTheOfferedOne) {
    // Properties needs a selected row. Row 1 is clicked again before each button, since New leaves
    // its own new row selected.
    TfrmOpt& d = Open(2);
    for (lh::ui::Button* button : {&d.btnTimerNew, &d.btnTimerProp}) {
        SCOPED_TRACE(lh::Utf8FromWide(button->Caption()));
        page->ClickRow(1);
        bool offeredSelected = false, typed = false;
        // The step waits until the name box has focus and all of its text is selected. Only then
        // is the typing done.
        lh::test::TimedSteps steps({[&] {
                                        if (!lh::frmOptSet) return;
                                        const HWND name = lh::frmOptSet->edtTimName.Handle();
                                        offeredSelected = lh::test::PumpUntil([name] {
                                            DWORD start = 0, end = 0;
                                            SendMessageW(name, EM_GETSEL, WPARAM(&start), LPARAM(&end));
                                            return GetFocus() == name && start == 0 && end > 0 &&
                                                   end == DWORD(GetWindowTextLengthW(name));
                                        });
                                        typed = true;
                                        // Each key is typed before the result is combined, so a
                                        // failed key does not stop the rest. The keys are
                                        // virtual-key codes, and the name is expected as
                                        // lower-case "boss".
                                        for (WORD key : {'B', 'O', 'S', 'S'})
                                            typed = lh::test::TypeKeyWhenFocused(name, key) && typed;
                                        // In this step: a later one would run inside the waits.
                                        TimerSetPageDriver::PressOk(*lh::frmOptSet);
                                    }});
        page->Click(*button);
        EXPECT_TRUE(offeredSelected);
        EXPECT_TRUE(typed);
        // After New this is the appended row; after Properties it is still row 1.
        const int row = d.lsvTimerSet.ItemIndex();
        ASSERT_GE(row, 0);
        EXPECT_EQ(d.FTimerSets[size_t(row)].Name, "boss");
    }
}

TEST_F(TimerSetPageTest, TheHundredthSetCanBeMadeButNoMore) {
    for (int count : {99, 100}) {
        SCOPED_TRACE(count);
        // Clears the scratch root so that each case plants into an empty tree.
        RegDeleteTreeW(HKEY_CURRENT_USER, root.Path.c_str());
        TfrmOpt& d = Open(count);
        if (count == 99) {
            EXPECT_TRUE(Edit([&] { page->Click(d.btnTimerNew); }, TimerSetPageDriver::PressOk));
            EXPECT_EQ(d.lsvTimerSet.ItemCount(), 100);
            EXPECT_EQ(d.FTimerSets[99].Name, "新しいタイマーセット");
        } else {
            // With 100 sets, New shows an information box instead of the editor. The box is
            // answered with OK, and no editor may exist afterwards.
            const TimerSetPageDriver::Box box = page->AnswerBox(IDOK, [&] { page->Click(d.btnTimerNew); });
            EXPECT_EQ(lh::frmOptSet, nullptr);
            EXPECT_EQ(box.Caption, L"情報");
            EXPECT_EQ(box.Text, L"タイマーセットは100個あります。\r\n\r\nこれ以上タイマーセットを作成できません。");
            EXPECT_EQ(d.lsvTimerSet.ItemCount(), 100);
            EXPECT_FALSE(d.btnApp.Enabled());
            EXPECT_FALSE(d.FTimerSetsChanged);
        }
    }
}

TEST_F(TimerSetPageTest, DeletingRowZeroOfAHundredMovesTheOthersUpAndApplyErasesTheLastSection) {
    TfrmOpt& d = Open(100);
    // Taken before the delete, to prove that Delete changes only the dialog until Apply.
    const lhtest::RegistrySnapshot before = lhtest::Snapshot(HKEY_CURRENT_USER, root.Path);
    page->ClickRow(0);
    // Answering No leaves all 100 rows and Apply untouched.
    const TimerSetPageDriver::Box no = page->Delete(IDNO);
    EXPECT_EQ(no.Caption, L"確認");
    EXPECT_EQ(no.Text, L"タイマー設定を削除しようとしています。この作業は元に戻せません。\r\n\r\n削除してもよろしいですか？");
    EXPECT_EQ(d.lsvTimerSet.ItemCount(), 100);
    EXPECT_FALSE(d.btnApp.Enabled());

    EXPECT_FALSE(page->Delete(IDYES).Text.empty());
    ASSERT_EQ(d.lsvTimerSet.ItemCount(), 99);
    EXPECT_EQ(d.FTimerSets[0].Name, "t1");
    EXPECT_EQ(d.FTimerSets[98].Name, "t99");
    ExpectRowsMatchRecords();
    // The delete leaves no row selected, so all four row buttons are disabled.
    for (const lh::ui::Button* b : {&d.btnTimerUp, &d.btnTimerDown, &d.btnTimerDel, &d.btnTimerProp})
        EXPECT_FALSE(b->Enabled());
    EXPECT_TRUE(d.btnApp.Enabled());
    EXPECT_TRUE(d.FTimerSetsChanged);
    EXPECT_EQ(lhtest::Snapshot(HKEY_CURRENT_USER, root.Path), before);  // nothing written yet

    // With no row selected the buttons' handlers do nothing.
    page->Click(d.btnTimerDel);
    // The handler is also called directly, so its own check for no selection is tested and not
    // only the disabled button.
    d.btnTimerDelClick();
    EXPECT_EQ(d.lsvTimerSet.ItemCount(), 99);

    page->Click(d.btnApp);
    EXPECT_EQ(tree.ReadInteger(L"Timer", L"Count", -1), 99);
    EXPECT_EQ(lh::ReadTimerSet(tree, 0), Planted(1));
    EXPECT_EQ(lh::ReadTimerSet(tree, 98), Planted(99));
    // The old 100th set lived under Timer-Set99. Apply removes that key and its sections, since
    // only 99 sets remain.
    EXPECT_FALSE(KeyExists(L"Timer\\Timer-Set99"));
    EXPECT_FALSE(KeyExists(L"Timer\\Timer-Set99\\Section0"));
    EXPECT_EQ(host.reloads, 1);
    ASSERT_EQ(host.origins.size(), 100u);
    for (int i = 0; i < 99; ++i) EXPECT_EQ(host.origins[size_t(i)], i + 1) << i;
    EXPECT_EQ(host.origins[99], -1);
    EXPECT_EQ(d.FTimerSetOrigins[0], 0);  // the applied order is the new reference
    EXPECT_EQ(d.FTimerSetOrigins[99], -1);
}

TEST_F(TimerSetPageTest, UpAndDownSwapWithTheNeighbourButNotPastTheEnds) {
    TfrmOpt& d = Open(5);
    for (const lh::ui::Button* b : {&d.btnTimerUp, &d.btnTimerDown, &d.btnTimerDel, &d.btnTimerProp})
        EXPECT_FALSE(b->Enabled());
    page->ClickRow(0);
    for (const lh::ui::Button* b : {&d.btnTimerUp, &d.btnTimerDown, &d.btnTimerDel, &d.btnTimerProp})
        EXPECT_TRUE(b->Enabled());
    // Up on the first row and Down on the last row must change nothing at all.
    page->Click(d.btnTimerUp);
    ExpectUnchanged(Names({0, 1, 2, 3, 4}));
    page->ClickRow(4);
    page->Click(d.btnTimerDown);
    ExpectUnchanged(Names({0, 1, 2, 3, 4}));

    page->ClickRow(1);
    // t1 moves from row 1 to row 2, and the selection and focus follow it.
    page->Click(d.btnTimerDown);
    EXPECT_EQ(page->RecordNames(), Names({0, 2, 1, 3, 4}));
    EXPECT_EQ(d.lsvTimerSet.ItemIndex(), 2);
    EXPECT_EQ(d.lsvTimerSet.ItemFocused(), 2);
    EXPECT_TRUE(d.btnApp.Enabled());
    EXPECT_TRUE(d.FTimerSetsChanged);
    // Two Ups take t1 from row 2 back past t2 and t0 to row 0.
    page->Click(d.btnTimerUp);
    page->Click(d.btnTimerUp);
    EXPECT_EQ(page->RecordNames(), Names({1, 0, 2, 3, 4}));
    EXPECT_EQ(d.lsvTimerSet.ItemIndex(), 0);
    ExpectRowsMatchRecords();

    // Clicking below the rows clears the selection; the row losing it leaves the buttons enabled.
    page->ClickAt(page->BelowRowsY());
    EXPECT_EQ(d.lsvTimerSet.ItemIndex(), -1);
    EXPECT_TRUE(d.btnTimerUp.Enabled());
    // The buttons stay enabled, but with no selection Up and Down leave the order as it is.
    page->Click(d.btnTimerUp);
    page->Click(d.btnTimerDown);
    EXPECT_EQ(page->RecordNames(), Names({1, 0, 2, 3, 4}));

    // A reorder alone: Apply writes the new order and hands the old numbers on.
    page->Click(d.btnApp);
    EXPECT_EQ(lh::ReadTimerSet(tree, 0), Planted(1));
    EXPECT_EQ(lh::ReadTimerSet(tree, 1), Planted(0));
    EXPECT_EQ(host.reloads, 1);
    // Only the first six slots are checked: the five planted sets in their new order, then -1 for
    // the first empty slot.
    EXPECT_EQ(std::vector<int32_t>(host.origins.begin(), host.origins.begin() + 6),
              (std::vector<int32_t>{1, 0, 2, 3, 4, -1}));
    EXPECT_FALSE(d.FTimerSetsChanged);
    page->Click(d.btnApp);
    // The second Apply finds the change flag cleared and hands nothing over.
    EXPECT_EQ(host.reloads, 1);  // unchanged since
}

TEST_F(TimerSetPageTest, ADraggedRowLandsOnTheTargetAndTheRowsBetweenMoveTowardsItsPlace) {
    struct Case {
        int from, to;
        std::vector<std::string> order;
    };
    // The dragged set takes the target's index, and the rows between shift one step toward its old
    // place. From 1 to 3, for example, 0 1 2 3 4 becomes 0 2 3 1 4.
    const Case cases[] = {
        {0, 4, Names({1, 2, 3, 4, 0})},
        {4, 0, Names({4, 0, 1, 2, 3})},
        {1, 3, Names({0, 2, 3, 1, 4})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // Clears the scratch root so that each case starts from the same five planted sets.
        RegDeleteTreeW(HKEY_CURRENT_USER, root.Path.c_str());
        TfrmOpt& d = Open(5);
        // The drop lands on the middle of the target row.
        page->Drag(c.from, page->RowY(c.to));
        EXPECT_EQ(page->RecordNames(), c.order);
        ExpectRowsMatchRecords();  // each moved set keeps its row: "-", "%d 秒", "敵Lv %d"
        EXPECT_EQ(d.lsvTimerSet.ItemIndex(), c.to);
        EXPECT_EQ(d.lsvTimerSet.ItemFocused(), c.to);
        EXPECT_TRUE(d.btnApp.Enabled());
        EXPECT_TRUE(d.FTimerSetsChanged);
        // The edge-scroll timer must be off once the drop is over.
        EXPECT_FALSE(d.tmrSrt.Enabled());
    }
    // Back again: the last onto the first.
    page->Drag(4, page->RowY(0));
    // The last case left 0 2 3 1 4; dragging t4 onto row 0 puts it first.
    EXPECT_EQ(page->RecordNames(), Names({4, 0, 2, 3, 1}));
}

TEST_F(TimerSetPageTest, ADropOntoItselfOrBelowTheRowsChangesNothing) {
    TfrmOpt& d = Open(5);
    // A drop on its own row and a drop in the empty area below the rows both leave the list, the
    // records and Apply as they were.
    page->Drag(2, page->RowY(2));
    ExpectUnchanged(Names({0, 1, 2, 3, 4}));
    page->Drag(2, page->BelowRowsY());
    ExpectUnchanged(Names({0, 1, 2, 3, 4}));
    EXPECT_FALSE(d.tmrSrt.Enabled());
}

TEST_F(TimerSetPageTest, TheEdgesOfTheListScrollItALineEveryTenthOfASecondDuringADrag) {
    TfrmOpt& d = Open(60);
    // Scrolls to the bottom so there is room to scroll up. A top item above 10 leaves more than
    // the three lines counted below.
    d.lsvTimerSet.MakeVisible(59, false);
    Pump();
    const int bottomTop = d.lsvTimerSet.TopItem();
    ASSERT_GT(bottomTop, 10);
    const int height = d.lsvTimerSet.ClientHeight();

    page->StartDrag(bottomTop + 2, 3);  // within the top edge
    ASSERT_TRUE(d.lsvTimerSet.Dragging());
    EXPECT_TRUE(d.tmrSrt.Enabled());
    // The interval of 100 ms is the tenth of a second in the test's name.
    EXPECT_EQ(d.tmrSrt.Interval(), 100u);
    EXPECT_EQ(d.FDragScroll, SB_LINEUP);
    // A line a tick, counted over ticks the test gives (between them no message is pumped, so the
    // real timer adds none); then the real timer goes on scrolling, whenever its turn comes.
    const int dragged = d.lsvTimerSet.TopItem();
    // Calling the tick handler directly gives exactly three line scrolls, independent of when real
    // timer messages arrive.
    for (int i = 0; i < 3; ++i) d.tmrSrtTimer();
    EXPECT_EQ(dragged - d.lsvTimerSet.TopItem(), 3);
    EXPECT_TRUE(lh::test::PumpUntil([&] { return d.lsvTimerSet.TopItem() < dragged - 3; }));

    page->MoveTo(height / 2);  // out of the zone: it stops
    EXPECT_FALSE(d.tmrSrt.Enabled());
    const int stopped = d.lsvTimerSet.TopItem();
    // Waiting past one interval with the top item unchanged proves the timer stopped and not just
    // that it was slow.
    ASSERT_TRUE(lh::test::PumpPastTimers(d.tmrSrt.Interval()));
    EXPECT_EQ(d.lsvTimerSet.TopItem(), stopped);

    // These moves set the zone edges: y = height - 4 is inside the bottom zone and height - 5 is
    // outside. At the top, 3 and 2 are inside and 4 is outside.
    page->MoveTo(height - 4);  // the bottom edge
    EXPECT_TRUE(d.tmrSrt.Enabled());
    EXPECT_EQ(d.FDragScroll, SB_LINEDOWN);
    EXPECT_TRUE(lh::test::PumpUntil([&] { return d.lsvTimerSet.TopItem() > stopped; }));
    page->MoveTo(height - 5);  // just out of it
    EXPECT_FALSE(d.tmrSrt.Enabled());
    page->MoveTo(4);
    EXPECT_FALSE(d.tmrSrt.Enabled());

    page->MoveTo(2);
    EXPECT_TRUE(d.tmrSrt.Enabled());
    page->Drop(2);  // dropping stops it
    EXPECT_FALSE(d.tmrSrt.Enabled());
    const int dropped = d.lsvTimerSet.TopItem();
    ASSERT_TRUE(lh::test::PumpPastTimers(d.tmrSrt.Interval()));
    EXPECT_EQ(d.lsvTimerSet.TopItem(), dropped);
    ExpectRowsMatchRecords();
}

TEST_F(TimerSetPageTest, PropertiesWithOkMarksTheListChangedEvenUnalteredAndCancelChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(TimerSetPageDriver&, TfrmOpt&)> open;
        bool ok;
    };
    // Both ways of opening the editor are tried with both answers.
    const Case cases[] = {
        {"the button, Cancel", [](TimerSetPageDriver& p, TfrmOpt& d) { p.Click(d.btnTimerProp); }, false},
        {"a double click, Cancel", [](TimerSetPageDriver& p, TfrmOpt&) { p.DoubleClickRow(2); }, false},
        {"the button, OK", [](TimerSetPageDriver& p, TfrmOpt& d) { p.Click(d.btnTimerProp); }, true},
        {"a double click, OK", [](TimerSetPageDriver& p, TfrmOpt&) { p.DoubleClickRow(2); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the scratch root so that each case plants the same five sets again.
        RegDeleteTreeW(HKEY_CURRENT_USER, root.Path.c_str());
        TfrmOpt& d = Open(5);
        page->ClickRow(2);
        std::wstring name, count;
        int kind = -2;
        EXPECT_TRUE(Edit([&] { c.open(*page, d); }, [&](TfrmOptSet& e) {
            name = e.edtTimName.Text();
            kind = e.cmbTimOption.ItemIndex();
            count = e.edtTimCount.Text();
            c.ok ? TimerSetPageDriver::PressOk(e) : TimerSetPageDriver::PressCancel(e);
        }));
        // Planted(2) is the chaintime set t2 with first number 12, so the editor shows kind 2 and
        // count "12".
        EXPECT_EQ(name, L"t2");
        EXPECT_EQ(kind, 2);  // chain
        EXPECT_EQ(count, L"12");
        // The record stays the same either way, yet OK still enables Apply and sets the flag.
        EXPECT_EQ(d.FTimerSets[2], Used(Planted(2)));
        EXPECT_EQ(d.btnApp.Enabled(), c.ok);
        EXPECT_EQ(d.FTimerSetsChanged, c.ok);
        ExpectRowsMatchRecords();
    }
    // Without a selection a double click opens nothing.
    TfrmOpt& d = Open(5);
    // No editor is seen, so the result is false. The test still passes PressCancel in case one
    // shows.
    EXPECT_FALSE(Edit([&] { page->DoubleClickAt(page->BelowRowsY()); }, TimerSetPageDriver::PressCancel));
    EXPECT_FALSE(d.FTimerSetsChanged);
}

TEST_F(TimerSetPageTest, ASetSwitchedToStopwatchKeepsNoTimeAndAnUnknownKindOnlyItsName) {
    Plant(3);
    // This kind differs from the planted "countdown" only in case. The dialog treats it as unknown
    // and shows an empty row.
    lh::WriteTimerSet(tree, 1, Set("手書き", "Countdown", 5, 1, 2, 3));
    // The dialog is rebuilt so that it reads the rewritten set 1.
    TfrmOpt& e = Reopen();
    EXPECT_EQ(e.lsvTimerSet.Item(1).Caption, L"");  // an empty row

    // The countdown set 0 switched to stopwatch, with a time typed before the switch.
    page->ClickRow(0);
    EXPECT_TRUE(Edit([&] { page->Click(e.btnTimerProp); }, [](TfrmOptSet& ed) {
        SetWindowTextW(ed.edtTimCount.Handle(), L"300");
        SendMessageW(ed.cmbTimOption.Handle(), CB_SETCURSEL, 1, 0);
        // CB_SETCURSEL does not notify the parent, so CBN_SELCHANGE is sent by hand for the editor
        // to react to the switch.
        SendMessageW(GetParent(ed.cmbTimOption.Handle()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(ed.cmbTimOption.Handle()), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(ed.cmbTimOption.Handle()));
        TimerSetPageDriver::PressOk(ed);
    }));
    // The 300 typed before the switch is dropped; a stopwatch record keeps zeros.
    EXPECT_EQ(e.FTimerSets[0], Used(Set("t0", "stopwatch", 0, 0, 0, 0)));
    EXPECT_EQ(e.lsvTimerSet.Item(0).SubItems, (std::vector<std::wstring>{L"-", L"-", L"-", L"-"}));
    EXPECT_EQ(e.lsvTimerSet.Item(0).ImageIndex, 4);

    // The unknown kind: no kind chosen in the editor; OK takes its new name alone.
    page->ClickRow(1);
    // Starts at -2 so that the expected -1 can only come from the editor.
    int kind = -2;
    EXPECT_TRUE(Edit([&] { page->Click(e.btnTimerProp); }, [&](TfrmOptSet& ed) {
        kind = ed.cmbTimOption.ItemIndex();
        lh::test::TypeOver(ed.edtTimName.Handle(), L"改名");
        TimerSetPageDriver::PressOk(ed);
    }));
    EXPECT_EQ(kind, -1);
    // Only the name changes; the unknown kind and its four numbers are kept exactly.
    EXPECT_EQ(e.FTimerSets[1], Used(Set("改名", "Countdown", 5, 1, 2, 3)));
    EXPECT_EQ(e.lsvTimerSet.Item(1).Caption, L"");
    ExpectRowsMatchRecords();

    // Apply writes both records as the dialog now holds them, without the Enabled flag the
    // in-memory ones carry.
    page->Click(e.btnApp);
    EXPECT_EQ(lh::ReadTimerSet(tree, 0), Set("t0", "stopwatch", 0, 0, 0, 0));
    EXPECT_EQ(lh::ReadTimerSet(tree, 1), Set("改名", "Countdown", 5, 1, 2, 3));
}

}  // namespace
