// The options dialog's alarm page in-process over a scratch settings root, driven by the mouse
// and key messages the system sends: the alarm-set list's New (and its limit), Properties and
// Delete with the renumbering of the timers' alarm sets, and the drop-down box that rides on the
// selected row of the timers' list while it scrolls and the focus moves. Nothing is stored
// before Apply.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clock/settings/frmOpt.h"
#include "clock/settings/frmOptSet.h"
#include "clock/ui/TimerStore.h"
#include "platform/Text.h"
#include "win/platform/UiTestSupport.h"
#include "win/settings/RegistrySnapshot.h"
#include "win/settings/ScratchRoot.h"

namespace {

using lh::TfrmOpt;
using lh::test::At;
using lh::test::Pump;
using lh::test::TimedSteps;
using lh::test::TypeKey;

class CountingHost : public lh::OptionsHost {
public:
    void LoadTimerSets(std::span<const int32_t>) override {}
    void BuildAlarmMenu() override { ++alarmMenus; }
    void SetWheelScroll(bool) override {}
    void SetWheelLines(int32_t) override {}
    int alarmMenus = 0;
};

void Click(lh::ui::WinControl& control) {
    SendMessageW(control.Handle(), BM_CLICK, 0, 0);
    Pump();
}

// A press and release of the left button at a client point of the list.
void Press(const lh::ui::ListView& list, int x, int y, UINT down = WM_LBUTTONDOWN) {
    SendMessageW(list.Handle(), down, MK_LBUTTON, At(x, y));
    SendMessageW(list.Handle(), WM_LBUTTONUP, 0, At(x, y));
    Pump();
}

// The two presses of a double click, as the system reports them.
void DoubleClick(const lh::ui::ListView& list, int x, int y) {
    Press(list, x, y);
    Press(list, x, y, WM_LBUTTONDBLCLK);
}

int RowMiddle(const lh::ui::ListView& list, int row) {
    const RECT r = list.ItemRect(row);
    return (r.top + r.bottom) / 2;
}

POINT RowPosition(const lh::ui::ListView& list, int row) {
    POINT p{};
    SendMessageW(list.Handle(), LVM_GETITEMPOSITION, row, reinterpret_cast<LPARAM>(&p));
    return p;
}

// The top of the list's client area in its parent's coordinates.
int ClientTop(const lh::ui::ListView& list) {
    POINT origin{};
    MapWindowPoints(list.Handle(), GetParent(list.Handle()), &origin, 1);
    return origin.y;
}

// Answers the message box that the next action shows with Button, once it is up.
class BoxAnswer {
public:
    explicit BoxAnswer(int Button)
        : steps_({[this, Button] {
              HWND box = FindWindowW(L"#32770", nullptr);
              if (!box) return;
              text = lh::test::MessageBoxText(box);
              caption = lh::test::WindowText(box);
              for (int id : {IDOK, IDCANCEL, IDYES, IDNO})
                  if (HWND b = GetDlgItem(box, id); b && IsWindowVisible(b)) buttons.push_back(id);
              PostMessageW(box, WM_COMMAND, Button, 0);
          }}) {}
    std::wstring text;  // empty: no box showed
    std::wstring caption;
    std::vector<int> buttons;

private:
    TimedSteps steps_;
};

// Acts on the set editor once it shows, then closes it with OK or Cancel.
class EditorAnswer {
public:
    EditorAnswer(std::function<void(lh::TfrmOptSet&)> Act, bool Ok)
        : steps_({[this, Act, Ok] {
              lh::TfrmOptSet* editor = lh::frmOptSet;
              if (!editor || !editor->Visible()) return;
              ++shown;
              if (Act) Act(*editor);
              PostMessageW((Ok ? editor->btnOk : editor->btnCancel).Handle(), BM_CLICK, 0, 0);
          }}) {}
    int shown = 0;

private:
    TimedSteps steps_;
};

lh::TAlarmSet Alarm(const std::string& name, const char* file = "C:\\Sounds\\bell.wav", int32_t second = 10) {
    lh::TAlarmSet set;
    set.Name = name;
    set.Sections[0].Filename = file;
    set.Sections[0].Second = second;
    return set;
}

class AlarmPageTest : public lhtest::ScratchRootTest {
protected:
    void TearDown() override {
        Close();
        ScratchRootTest::TearDown();
    }
    // Stored sets named by names, and the timers' alarm sets.
    void Plant(const std::vector<std::string>& names, const std::vector<int32_t>& assigned = {}) {
        for (size_t i = 0; i < names.size(); ++i) lh::WriteAlarmSet(tree, int32_t(i), Alarm(names[i]));
        tree.WriteInteger(L"Alarm", L"Count", int32_t(names.size()));
        for (size_t i = 0; i < assigned.size(); ++i)
            tree.WriteInteger(L"Timer\\Alarm", L"Item" + std::to_wstring(i), assigned[i]);
    }
    TfrmOpt& Open() {
        dialog = std::make_unique<TfrmOpt>(host, lh::OptionsDialogOptions{.SettingsRoot = root});
        dialog->btnApp.SetEnabled(false);  // as showing leaves it
        return *dialog;
    }
    // The dialog on its alarm page, shown and active, for what needs the focus.
    TfrmOpt& OpenShown() {
        TfrmOpt& d = Open();
        d.pclOpt.SetActivePage(&d.tstAlarm);
        d.Show();
        SetForegroundWindow(d.Handle());
        Pump();
        d.btnApp.SetEnabled(false);
        return d;
    }
    // Hidden first: Wine takes seconds over an active window that goes.
    void Close() {
        if (dialog && dialog->Visible()) dialog->Hide();
        dialog.reset();
    }
    lhtest::RegistrySnapshot Stored() const { return lhtest::Snapshot(HKEY_CURRENT_USER, root.Path); }
    std::vector<std::wstring> Assigned(const TfrmOpt& d) const {
        std::vector<std::wstring> shown;
        for (int i = 0; i < d.lsvAlmTime.ItemCount(); ++i) shown.push_back(d.lsvAlmTime.Item(i).SubItems.at(0));
        return shown;
    }
    // Scrolls the assignment list by its scroll bar until Top is its first row in view.
    static void ScrollTo(TfrmOpt& d, int Top) {
        for (int guard = 0; d.lsvAlmTime.TopItem() != Top && guard < 20; ++guard)
            SendMessageW(d.lsvAlmTime.Handle(), WM_VSCROLL, d.lsvAlmTime.TopItem() < Top ? SB_LINEDOWN : SB_LINEUP, 0);
        Pump();
    }
    // Where the box stands: on the selected row while that row is in view, else hidden.
    static void ExpectBoxOnTheSelectedRow(const TfrmOpt& d) {
        const lh::ui::ListView& list = d.lsvAlmTime;
        const int row = list.ItemIndex();
        ASSERT_GE(row, 0);
        const RECT r = list.ItemRect(row);
        const bool inView = r.top >= 0 && r.bottom <= list.ClientHeight();
        EXPECT_EQ(BoxShown(d), inView) << "row " << row << " at " << r.top;
        if (inView) {
            EXPECT_EQ(d.cmbAlarmTimer.Top(), ClientTop(list) + r.top);
        }
    }
    // The list as the screen shows it: right of its last column, where the box reaches beyond the
    // columns, every row but the box's shows the list's background alone.
    static void ExpectNothingLeftBehindTheBox(const TfrmOpt& d) {
        const lh::ui::ListView& list = d.lsvAlmTime;
        UpdateWindow(GetParent(list.Handle()));
        UpdateWindow(list.Handle());
        Pump();
        lh::test::DibSurface shown(list.ClientWidth(), list.ClientHeight());
        HDC dc = GetDC(list.Handle());
        BitBlt(shown.dc(), 0, 0, shown.width(), shown.height(), dc, 0, 0, SRCCOPY);
        const COLORREF background = GetNearestColor(dc, ListView_GetBkColor(list.Handle()));
        ReleaseDC(list.Handle(), dc);
        RECT box{};
        if (BoxShown(d)) {
            GetWindowRect(d.cmbAlarmTimer.Handle(), &box);
            MapWindowPoints(nullptr, list.Handle(), reinterpret_cast<POINT*>(&box), 2);
        }
        int marked = 0;
        for (int y = 0; y < shown.height(); ++y) {
            if (y >= box.top && y < box.bottom) continue;
            for (int x = list.ColumnWidth(0) + list.ColumnWidth(1) + 1; x < shown.width(); ++x)
                if (shown.Pixel(x, y) != background) ++marked;
        }
        EXPECT_EQ(marked, 0);
    }
    static bool BoxFocused(const TfrmOpt& d) { return GetFocus() == d.cmbAlarmTimer.Handle(); }
    // The box, as the system shows it.
    static bool BoxShown(const TfrmOpt& d) { return IsWindowVisible(d.cmbAlarmTimer.Handle()) != FALSE; }

    CountingHost host;
    std::unique_ptr<TfrmOpt> dialog;
};

TEST_F(AlarmPageTest, WithTwentySetsNewOnlyShowsTheLimit) {
    std::vector<std::string> names;
    for (int i = 0; i < 20; ++i) names.push_back("セット" + std::to_string(i));
    Plant(names);
    TfrmOpt& d = Open();
    const auto sets = d.FAlarmSets;
    const auto items = d.cmbAlarmTimer.Items();
    EditorAnswer editor(nullptr, true);
    {
        BoxAnswer box(IDOK);
        Click(d.btnSoundNew);
        EXPECT_EQ(box.text, L"アラームセットは20個あります。\r\n\r\nこれ以上アラームセットを作成できません。");
        EXPECT_EQ(box.buttons, std::vector<int>{IDOK});
        EXPECT_EQ(box.caption, L"情報");
    }
    Pump();
    EXPECT_EQ(editor.shown, 0);
    EXPECT_EQ(d.FAlarmSets, sets);
    EXPECT_EQ(d.lsvAlarmSet.ItemCount(), 20);
    EXPECT_EQ(d.cmbAlarmTimer.Items(), items);
    EXPECT_FALSE(d.btnApp.Enabled());
}

TEST_F(AlarmPageTest, NewAppendsTheEditedSetSelectedAndInViewOrNothingOnCancel) {
    std::vector<std::string> names;
    for (int i = 0; i < 19; ++i) names.push_back("セット" + std::to_string(i));
    Plant(names, {19});
    const lhtest::RegistrySnapshot before = Stored();

    TfrmOpt& d = Open();
    {
        EditorAnswer cancel([](lh::TfrmOptSet& e) { e.edtAlmName.SetText(L"やめ"); }, false);
        Click(d.btnSoundNew);
        EXPECT_EQ(cancel.shown, 1);
    }
    EXPECT_EQ(d.lsvAlarmSet.ItemCount(), 19);
    EXPECT_FALSE(d.FAlarmSets[19].Enabled);
    EXPECT_EQ(d.cmbAlarmTimer.Items().size(), 20u);
    EXPECT_FALSE(d.btnApp.Enabled());

    std::wstring name, caption;
    bool alarmPage = false, timerTab = true;
    std::vector<lh::TSectionSet> points;
    {
        EditorAnswer ok(
            [&](lh::TfrmOptSet& e) {
                name = e.edtAlmName.Text();
                caption = e.Caption();
                alarmPage = e.pclOptSet.ActivePage() == &e.tstAlm;
                timerTab = e.tstTim.TabVisible();
                points.assign(e.FAlarmSections.begin(), e.FAlarmSections.end());
                e.edtAlmName.SetText(L"ゴング");
                e.FAlarmSections[1].Filename = "C:\\Sounds\\gong.wav";  // at 0 seconds
            },
            true);
        Click(d.btnSoundNew);
        EXPECT_EQ(ok.shown, 1);
    }
    EXPECT_EQ(name, L"新しいアラームセット");
    EXPECT_EQ(caption, L"アラームセットのプロパティ");
    EXPECT_TRUE(alarmPage);
    EXPECT_FALSE(timerTab);
    EXPECT_EQ(points, std::vector<lh::TSectionSet>(3));  // no file, 0 seconds

    ASSERT_EQ(d.lsvAlarmSet.ItemCount(), 20);
    EXPECT_EQ(d.lsvAlarmSet.Item(19).Caption, L"ゴング");
    EXPECT_EQ(d.lsvAlarmSet.Item(19).SubItems, (std::vector<std::wstring>{L"-", L"0 秒", L"-"}));
    EXPECT_TRUE(d.FAlarmSets[19].Enabled);
    EXPECT_EQ(d.FAlarmSets[19].Sections[1].Filename, "C:\\Sounds\\gong.wav");
    EXPECT_EQ(d.cmbAlarmTimer.Items().back(), L"ゴング");
    EXPECT_EQ(d.lsvAlarmSet.ItemIndex(), 19);
    EXPECT_EQ(d.lsvAlarmSet.ItemFocused(), 19);
    const RECT row = d.lsvAlarmSet.ItemRect(19);
    EXPECT_LT(row.top, d.lsvAlarmSet.ClientHeight());  // scrolled into view
    EXPECT_GT(row.bottom, 0);
    EXPECT_TRUE(d.btnSoundDel.Enabled());
    EXPECT_TRUE(d.btnApp.Enabled());
    // The timers keep their numbers; the new set takes the next one.
    EXPECT_EQ(d.FTimerAlarms[0], 19);
    EXPECT_EQ(Stored(), before);

    Click(d.btnApp);
    EXPECT_EQ(tree.ReadInteger(L"Alarm", L"Count", -1), 20);
    EXPECT_EQ(tree.ReadString(L"Alarm\\Alarm-Set19", L"Name", L""), L"ゴング");
    EXPECT_EQ(host.alarmMenus, 1);
}

TEST_F(AlarmPageTest, ARenameShowsAtOnceInEveryTimerThatUsesTheSet) {
    Plant({"ベル", "チャイム"}, {2, 1, 2});
    TfrmOpt& d = Open();
    EXPECT_FALSE(d.btnSoundProp.Enabled());
    Press(d.lsvAlarmSet, 20, RowMiddle(d.lsvAlarmSet, 1));
    ASSERT_EQ(d.lsvAlarmSet.ItemIndex(), 1);
    EXPECT_TRUE(d.btnSoundProp.Enabled());
    EXPECT_TRUE(d.btnSoundDel.Enabled());

    std::wstring shownName;
    {
        EditorAnswer rename(
            [&](lh::TfrmOptSet& e) {
                shownName = e.edtAlmName.Text();
                e.edtAlmName.SetText(L"新チャイム");
                e.FAlarmSections[0].Filename.clear();
                e.FAlarmSections[2].Filename = "C:\\Sounds\\c.wav";
                e.FAlarmSections[2].Second = 5;
            },
            true);
        Click(d.btnSoundProp);
        EXPECT_EQ(rename.shown, 1);
    }
    EXPECT_EQ(shownName, L"チャイム");
    EXPECT_EQ(d.lsvAlarmSet.Item(1).Caption, L"新チャイム");
    EXPECT_EQ(d.lsvAlarmSet.Item(1).SubItems, (std::vector<std::wstring>{L"-", L"-", L"5 秒"}));
    EXPECT_EQ(d.cmbAlarmTimer.Items(), (std::vector<std::wstring>{L"(なし)", L"ベル", L"新チャイム"}));
    const std::vector<std::wstring> rows = Assigned(d);
    EXPECT_EQ(std::vector<std::wstring>(rows.begin(), rows.begin() + 4),
              (std::vector<std::wstring>{L"新チャイム", L"ベル", L"新チャイム", L"(なし)"}));
    EXPECT_EQ(d.FAlarmSets[1].Name, lh::Utf8FromWide(L"新チャイム"));
    EXPECT_TRUE(d.btnApp.Enabled());

    // A double click on the row opens it too; one that leaves no row selected opens nothing.
    d.btnApp.SetEnabled(false);
    {
        EditorAnswer unchanged([&](lh::TfrmOptSet& e) { shownName = e.edtAlmName.Text(); }, true);
        DoubleClick(d.lsvAlarmSet, 20, RowMiddle(d.lsvAlarmSet, 0));
        EXPECT_EQ(unchanged.shown, 1);
    }
    EXPECT_EQ(shownName, L"ベル");
    EXPECT_TRUE(d.btnApp.Enabled());  // OK, even without a change
    EXPECT_EQ(d.lsvAlarmSet.Item(0).Caption, L"ベル");
    {
        EditorAnswer none(nullptr, true);
        DoubleClick(d.lsvAlarmSet, 20, d.lsvAlarmSet.ItemRect(1).bottom + 30);
        EXPECT_EQ(d.lsvAlarmSet.ItemIndex(), -1);
        Click(d.btnSoundProp);
        Pump();
        EXPECT_EQ(none.shown, 0);
    }
}

TEST_F(AlarmPageTest, DeletingASetRenumbersTheTimersAlarmSets) {
    struct Case {
        const char* name;
        std::vector<std::string> sets;
        std::vector<int32_t> assigned;
        int deleted;  // row
        std::vector<int32_t> after;
        std::vector<std::wstring> shown;
    };
    const Case cases[] = {
        {"the second of four", {"A", "B", "C", "D"}, {1, 2, 3, 4, 0}, 1, {1, 0, 2, 3, 0},
         {L"A", L"(なし)", L"C", L"D", L"(なし)"}},
        {"the last", {"A", "B", "C"}, {3, 1, 3, 2, 0}, 2, {0, 1, 0, 2, 0}, {L"(なし)", L"A", L"(なし)", L"B", L"(なし)"}},
        // A number beyond the sets, as only a changed registry holds, moves down too.
        {"below a number beyond the sets", {"A", "B"}, {9, 2, 1, 2, 3}, 0, {8, 1, 0, 1, 2},
         {L"", L"B", L"(なし)", L"B", L""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree.EraseSection(L"Alarm");
        tree.EraseSection(L"Timer");
        Plant(c.sets, c.assigned);
        const lhtest::RegistrySnapshot before = Stored();
        TfrmOpt& d = Open();
        Press(d.lsvAlarmSet, 20, RowMiddle(d.lsvAlarmSet, c.deleted));
        ASSERT_EQ(d.lsvAlarmSet.ItemIndex(), c.deleted);
        {
            BoxAnswer no(IDNO);
            Click(d.btnSoundDel);
            EXPECT_EQ(no.text, L"アラーム設定を削除しようとしています。この作業は元に戻せません。\r\n\r\n"
                               L"削除してもよろしいですか？");
            EXPECT_EQ(no.buttons, (std::vector<int>{IDYES, IDNO}));
            EXPECT_EQ(no.caption, L"確認");
        }
        EXPECT_EQ(d.lsvAlarmSet.ItemCount(), int(c.sets.size()));
        EXPECT_FALSE(d.btnApp.Enabled());
        {
            BoxAnswer yes(IDYES);
            Click(d.btnSoundDel);
            EXPECT_FALSE(yes.text.empty());
        }
        std::vector<std::string> left = c.sets;
        left.erase(left.begin() + c.deleted);
        ASSERT_EQ(d.lsvAlarmSet.ItemCount(), int(left.size()));
        for (size_t i = 0; i < left.size(); ++i) {
            EXPECT_EQ(d.lsvAlarmSet.Item(int(i)).Caption, lh::WideFromUtf8(left[i]));
            EXPECT_EQ(d.FAlarmSets[i].Name, left[i]);
        }
        EXPECT_EQ(d.FAlarmSets[left.size()], d.FEmptyAlarmSet);
        EXPECT_EQ(d.cmbAlarmTimer.Items().size(), left.size() + 1);
        EXPECT_EQ(std::vector<int32_t>(d.FTimerAlarms.begin(), d.FTimerAlarms.begin() + 5), c.after);
        const std::vector<std::wstring> rows = Assigned(d);
        EXPECT_EQ(std::vector<std::wstring>(rows.begin(), rows.begin() + 5), c.shown);
        EXPECT_FALSE(d.btnSoundDel.Enabled());
        EXPECT_FALSE(d.btnSoundProp.Enabled());
        EXPECT_TRUE(d.btnApp.Enabled());
        EXPECT_EQ(Stored(), before);

        Click(d.btnApp);
        EXPECT_EQ(tree.ReadInteger(L"Alarm", L"Count", -1), int32_t(left.size()));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(tree.ReadInteger(L"Timer\\Alarm", L"Item" + std::to_wstring(i), -1), c.after[size_t(i)]) << i;
        Close();
    }
}

TEST_F(AlarmPageTest, AClickAnywhereAlongATimersRowPutsTheBoxOnItsSecondColumn) {
    Plant({"ベル", "チャイム"}, {0, 0, 0, 2});
    TfrmOpt& d = OpenShown();
    const lh::ui::ListView& list = d.lsvAlmTime;
    EXPECT_EQ(list.ColumnWidth(0), 100);
    EXPECT_EQ(list.ColumnWidth(1), 220);
    EXPECT_EQ(list.Columns()[1].MaxWidth, 230);
    EXPECT_FALSE(BoxShown(d));

    Press(list, list.ColumnWidth(0) + 40, RowMiddle(list, 3));  // on the second column
    EXPECT_EQ(list.ItemIndex(), 3);
    EXPECT_EQ(list.ItemFocused(), 3);
    EXPECT_EQ(GetFocus(), list.Handle());
    EXPECT_TRUE(BoxShown(d));
    EXPECT_EQ(d.cmbAlarmTimer.ItemIndex(), 2);
    EXPECT_EQ(d.cmbAlarmTimer.Parent(), &d.tstAlarm);
    EXPECT_EQ(d.cmbAlarmTimer.Left(), list.Left() + 100 + RowPosition(list, 3).x);
    EXPECT_EQ(d.cmbAlarmTimer.Top(), ClientTop(list) + RowPosition(list, 3).y);
    EXPECT_EQ(d.cmbAlarmTimer.Width(), list.ClientWidth() - 100 - 3);
    HWND above = d.cmbAlarmTimer.Handle();  // and in front of the list
    while (above && above != list.Handle()) above = GetWindow(above, GW_HWNDNEXT);
    EXPECT_EQ(above, list.Handle());

    // Choosing in the box stores the choice in the copy and shows it in the row.
    SendMessageW(d.cmbAlarmTimer.Handle(), WM_KEYDOWN, VK_UP, 1);
    Pump();
    EXPECT_EQ(d.FTimerAlarms[3], 1);
    EXPECT_EQ(list.Item(3).SubItems, std::vector<std::wstring>{L"ベル"});
    EXPECT_TRUE(d.btnApp.Enabled());
    EXPECT_EQ(tree.ReadInteger(L"Timer\\Alarm", L"Item3", -1), 2);
    Click(d.btnApp);
    EXPECT_EQ(tree.ReadInteger(L"Timer\\Alarm", L"Item3", -1), 1);
}

// The system finds a row beside its picture only over the picture's height, and none in the
// second column: the box goes on the row whichever of its lines and columns is pressed, at every
// scroll position, and what is chosen in it then is what Apply stores.
TEST_F(AlarmPageTest, APressOnAnyLineOfARowPicksItAtEveryScrollPosition) {
    Plant({"ベル", "チャイム"});
    TfrmOpt& d = OpenShown();
    lh::ui::ListView& list = d.lsvAlmTime;
    const int height = list.ItemRect(0).bottom - list.ItemRect(0).top;
    const int rows = list.ClientHeight() / height;
    ASSERT_GE(rows, 2);
    for (int top : {0, 3, list.ItemCount() - rows}) {
        ScrollTo(d, top);
        ASSERT_EQ(list.TopItem(), top);
        for (int x : {20, list.ColumnWidth(0) + 40}) {
            for (int line = 0; line < height; ++line) {
                const int row = top + line % rows;
                SCOPED_TRACE(testing::Message() << "top " << top << ", x " << x << ", line " << line);
                Press(list, x, list.ItemRect(row).top + line);
                ASSERT_EQ(list.ItemIndex(), row);
                EXPECT_EQ(list.ItemFocused(), row);
                EXPECT_EQ(list.TopItem(), top);
                ExpectBoxOnTheSelectedRow(d);
            }
        }
    }
    // The lowest line of the second column, then a choice in the box.
    const int row = list.TopItem() + 1;
    Press(list, list.ColumnWidth(0) + 40, list.ItemRect(row).bottom - 1);
    ASSERT_EQ(list.ItemIndex(), row);
    SendMessageW(d.cmbAlarmTimer.Handle(), WM_KEYDOWN, VK_END, 1);
    Pump();
    EXPECT_EQ(d.lsvAlmTime.Item(row).SubItems, std::vector<std::wstring>{L"チャイム"});
    Click(d.btnOk);
    EXPECT_EQ(tree.ReadInteger(L"Timer\\Alarm", L"Item" + std::to_wstring(row), -1), 2);
}

// A list left without a selected row has the box go, so that nothing can be chosen in it for no
// row.
TEST_F(AlarmPageTest, WithNoRowSelectedTheBoxIsAway) {
    TfrmOpt& d = OpenShown();
    lh::ui::ListView& list = d.lsvAlmTime;
    Press(list, list.ColumnWidth(0) + 40, RowMiddle(list, 1));
    ASSERT_TRUE(BoxShown(d));
    LVITEMW none{};
    none.stateMask = LVIS_SELECTED;
    SendMessageW(list.Handle(), LVM_SETITEMSTATE, WPARAM(-1), reinterpret_cast<LPARAM>(&none));
    Pump();
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_FALSE(BoxShown(d));
    ExpectNothingLeftBehindTheBox(d);
}

// However the list moves its rows (its scroll bar, the wheel, the keys), the box stays on its
// row or goes while the row is out of view, and leaves no trace on the rows it left.
TEST_F(AlarmPageTest, TheBoxFollowsItsRowHoweverTheListScrollsAndLeavesNothingBehind) {
    Plant({"ベル", "チャイム"}, {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2});
    TfrmOpt& d = OpenShown();
    const HWND list = d.lsvAlmTime.Handle();
    const auto wheel = [&](int notches) {
        POINT p{d.lsvAlmTime.ColumnWidth(0) + 40, 10};
        ClientToScreen(list, &p);
        SendMessageW(list, WM_MOUSEWHEEL, MAKEWPARAM(0, -notches * WHEEL_DELTA), MAKELPARAM(p.x, p.y));
        Pump();
    };
    const auto bar = [&](WORD code, int times = 1) {
        for (int i = 0; i < times; ++i) SendMessageW(list, WM_VSCROLL, code, 0);
        Pump();
    };
    const auto thumb = [&](int position) {
        SendMessageW(list, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, position), 0);
        SendMessageW(list, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position), 0);
        Pump();
    };
    struct Case {
        const char* name;
        std::function<void()> move;
    };
    const Case cases[] = {
        {"a line down", [&] { bar(SB_LINEDOWN); }},
        {"a line down and up", [&] {
             bar(SB_LINEDOWN);
             bar(SB_LINEUP);
         }},
        {"two lines down", [&] { bar(SB_LINEDOWN, 2); }},
        {"a page down", [&] { bar(SB_PAGEDOWN); }},
        {"the thumb", [&] { thumb(1); }},
        {"the wheel down", [&] { wheel(1); }},
        {"the wheel down and up", [&] {
             wheel(1);
             wheel(-1);
         }},
        {"the down key past the last row in view", [&] {
             for (int i = 0; i < 5; ++i) TypeKey(GetFocus(), VK_DOWN);
         }},
        {"the end key and back home", [&] {
             TypeKey(GetFocus(), VK_END);
             TypeKey(GetFocus(), VK_HOME);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollTo(d, 0);
        Press(d.lsvAlmTime, d.lsvAlmTime.ColumnWidth(0) + 40, RowMiddle(d.lsvAlmTime, 1));
        ASSERT_TRUE(BoxShown(d));
        ExpectNothingLeftBehindTheBox(d);
        c.move();
        ExpectBoxOnTheSelectedRow(d);
        ExpectNothingLeftBehindTheBox(d);
        EXPECT_EQ(d.cmbAlarmTimer.ItemIndex(), d.FTimerAlarms[size_t(d.lsvAlmTime.ItemIndex())]);
    }
}

// New, Properties and Delete fill the box's items again: it goes on showing its row's set.
TEST_F(AlarmPageTest, TheBoxKeepsShowingItsRowsSetAfterNewPropertiesAndDelete) {
    Plant({"ベル", "チャイム", "ゴング"}, {0, 2, 3});
    TfrmOpt& d = OpenShown();
    Press(d.lsvAlmTime, d.lsvAlmTime.ColumnWidth(0) + 40, RowMiddle(d.lsvAlmTime, 2));
    ASSERT_EQ(d.cmbAlarmTimer.ItemIndex(), 3);
    const auto boxText = [&] { return lh::test::WindowText(d.cmbAlarmTimer.Handle()); };
    {
        EditorAnswer ok(nullptr, true);
        Click(d.btnSoundNew);
        ASSERT_EQ(ok.shown, 1);
    }
    EXPECT_EQ(d.cmbAlarmTimer.ItemIndex(), 3);
    EXPECT_EQ(boxText(), L"ゴング");
    Press(d.lsvAlarmSet, 20, RowMiddle(d.lsvAlarmSet, 2));
    {
        EditorAnswer rename([](lh::TfrmOptSet& e) { e.edtAlmName.SetText(L"銅鑼"); }, true);
        Click(d.btnSoundProp);
        ASSERT_EQ(rename.shown, 1);
    }
    EXPECT_EQ(d.cmbAlarmTimer.ItemIndex(), 3);
    EXPECT_EQ(boxText(), L"銅鑼");
    Press(d.lsvAlarmSet, 20, RowMiddle(d.lsvAlarmSet, 0));
    {
        BoxAnswer yes(IDYES);
        Click(d.btnSoundDel);
    }
    EXPECT_EQ(d.FTimerAlarms[2], 2);
    EXPECT_EQ(d.cmbAlarmTimer.ItemIndex(), 2);
    EXPECT_EQ(boxText(), L"銅鑼");
    // The focus went to the set list and back: the box is the assignment list's again.
    d.lsvAlmTime.SetFocus();
    Pump();
    EXPECT_TRUE(BoxShown(d));
    Click(d.btnApp);
    EXPECT_EQ(tree.ReadInteger(L"Timer\\Alarm", L"Item2", -1), 2);
}

// The list shows whole rows under the fonts in use; where a row is cut all the same (another
// font), a click on it picks that row, not the one that the list's scrolling brings under the
// pointer.
TEST_F(AlarmPageTest, AClickPicksTheRowUnderThePointerAtThePress) {
    TfrmOpt& d = OpenShown();
    lh::ui::ListView& list = d.lsvAlmTime;
    const int row = list.ItemRect(0).bottom - list.ItemRect(0).top;
    ASSERT_GT(row, 0);
    EXPECT_EQ(list.ClientHeight() % row, 0) << list.ClientHeight();
    EXPECT_GE(list.ClientHeight() / row, 5);

    list.SetHeight(list.Height() - list.ClientHeight() + 6 * row - 1);  // the sixth row cut by a pixel
    ASSERT_EQ(list.TopItem(), 0);
    Press(list, list.ColumnWidth(0) + 40, 5 * row + row / 2);
    EXPECT_EQ(list.ItemIndex(), 5);
    EXPECT_EQ(list.ItemFocused(), 5);
    EXPECT_EQ(d.cmbAlarmTimer.Top(), ClientTop(list) + list.ItemRect(5).top);
}

// The box lies on its row's second column as tall as the row: it covers neither the next row nor
// the list's border.
TEST_F(AlarmPageTest, TheBoxCoversItsRowAlone) {
    TfrmOpt& d = OpenShown();
    const lh::ui::ListView& list = d.lsvAlmTime;
    for (int r : {0, 2}) {
        SCOPED_TRACE(r);
        Press(list, 20, RowMiddle(list, r));
        ASSERT_TRUE(BoxShown(d));
        RECT box;
        GetWindowRect(d.cmbAlarmTimer.Handle(), &box);
        MapWindowPoints(nullptr, d.tstAlarm.Handle(), reinterpret_cast<POINT*>(&box), 2);
        const RECT row = list.ItemRect(r);
        EXPECT_EQ(box.top, ClientTop(list) + row.top);
        EXPECT_EQ(box.bottom, ClientTop(list) + row.bottom);
        EXPECT_GE(box.top, ClientTop(list));
    }
}

TEST_F(AlarmPageTest, ATimerWithANumberBeyondTheSetsShowsNoChoiceUntilOneIsMade) {
    Plant({"ベル"}, {0, 7});
    TfrmOpt& d = OpenShown();
    EXPECT_EQ(d.lsvAlmTime.Item(1).SubItems, std::vector<std::wstring>{L""});
    Press(d.lsvAlmTime, 20, RowMiddle(d.lsvAlmTime, 1));
    EXPECT_TRUE(BoxShown(d));
    EXPECT_EQ(d.cmbAlarmTimer.ItemIndex(), -1);
    EXPECT_EQ(d.FTimerAlarms[1], 7);
    SendMessageW(d.cmbAlarmTimer.Handle(), WM_KEYDOWN, VK_HOME, 1);
    Pump();
    EXPECT_EQ(d.FTimerAlarms[1], 0);
    EXPECT_EQ(d.lsvAlmTime.Item(1).SubItems, std::vector<std::wstring>{L"(なし)"});
}

TEST_F(AlarmPageTest, TheBoxGoesWithTheFocusBetweenTheListAndItself) {
    TfrmOpt& d = OpenShown();
    Press(d.lsvAlmTime, 20, RowMiddle(d.lsvAlmTime, 1));
    ASSERT_TRUE(BoxShown(d));
    TypeKey(GetFocus(), VK_TAB);
    EXPECT_TRUE(BoxFocused(d));
    EXPECT_TRUE(BoxShown(d));
    TypeKey(GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), d.lsvAlarmSet.Handle());
    EXPECT_FALSE(BoxShown(d));
    // Back on the list with its row still selected, the box shows again.
    d.lsvAlmTime.SetFocus();
    Pump();
    EXPECT_TRUE(BoxShown(d));
    d.lsvAlarmSet.SetFocus();
    Pump();
    EXPECT_FALSE(BoxShown(d));
}

TEST_F(AlarmPageTest, ScrollingTheRowOutHidesTheBoxAndBackShowsItWithItsFocus) {
    TfrmOpt& d = OpenShown();
    const HWND list = d.lsvAlmTime.Handle();
    const auto scroll = [&](WORD code, int times) {
        for (int i = 0; i < times; ++i) SendMessageW(list, WM_VSCROLL, code, 0);
        UpdateWindow(list);
        Pump();
    };
    struct Case {
        const char* name;
        bool boxFocused;
    };
    for (const Case& c : {Case{"the list focused", false}, Case{"the box focused", true}}) {
        SCOPED_TRACE(c.name);
        Press(d.lsvAlmTime, 20, RowMiddle(d.lsvAlmTime, 0));
        if (c.boxFocused) TypeKey(GetFocus(), VK_TAB);
        ASSERT_EQ(BoxFocused(d), c.boxFocused);
        ASSERT_TRUE(BoxShown(d));

        scroll(SB_LINEDOWN, 3);
        ASSERT_GT(d.lsvAlmTime.TopItem(), 0);
        EXPECT_FALSE(BoxShown(d));
        EXPECT_EQ(d.FComboFocusPending, c.boxFocused);
        scroll(SB_LINEUP, 3);
        ASSERT_EQ(d.lsvAlmTime.TopItem(), 0);
        EXPECT_TRUE(BoxShown(d));
        EXPECT_EQ(BoxFocused(d), c.boxFocused);
        EXPECT_FALSE(d.FComboFocusPending);
        EXPECT_EQ(d.cmbAlarmTimer.Top(), ClientTop(d.lsvAlmTime) + RowPosition(d.lsvAlmTime, 0).y);
    }

    // A row that reaches below the list hides it too.
    const int below = d.lsvAlmTime.ClientHeight() / (d.lsvAlmTime.ItemRect(0).bottom - d.lsvAlmTime.ItemRect(0).top);
    d.lsvAlmTime.SetFocus();
    d.lsvAlmTime.SetItemIndex(below);
    Pump();
    EXPECT_FALSE(BoxShown(d));
}

// A press and release of the left button on the down arrow of window's vertical scroll bar. The
// release is queued first: the bar's own loop, which the press starts, ends on it.
void ClickDownArrow(HWND window) {
    SCROLLBARINFO bar{.cbSize = sizeof(SCROLLBARINFO)};
    ASSERT_TRUE(GetScrollBarInfo(window, OBJID_VSCROLL, &bar));
    POINT arrow{(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2, bar.rcScrollBar.bottom - bar.dxyLineButton / 2};
    ASSERT_EQ(SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(arrow.x, arrow.y)), HTVSCROLL);
    POINT client = arrow;
    ScreenToClient(window, &client);
    PostMessageW(window, WM_LBUTTONUP, 0, At(client.x, client.y));
    SendMessageW(window, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(arrow.x, arrow.y));
    Pump();
}

// The box had the focus when the list's scroll bar took its row out of view; a click on another
// row gives the list the focus for good, and the arrow keys then move the selection, not the row's
// alarm set.
TEST_F(AlarmPageTest, AfterTheBoxScrolledOutAClickOnARowLeavesTheArrowKeysToTheList) {
    std::vector<std::string> names;
    std::vector<int32_t> assigned;
    for (int i = 1; i <= 12; ++i) {
        names.push_back((i < 10 ? "Alarm0" : "Alarm") + std::to_string(i));
        assigned.push_back(i);
    }
    Plant(names, assigned);
    TfrmOpt& d = OpenShown();
    lh::ui::ListView& list = d.lsvAlmTime;
    const HWND box = d.cmbAlarmTimer.Handle();
    Press(list, 20, RowMiddle(list, 4));  // タイマー5
    ASSERT_TRUE(BoxShown(d));
    RECT inBox{};
    GetClientRect(box, &inBox);
    lh::test::ClickAt(box, inBox.right / 3, inBox.bottom / 2);  // drops its list down
    lh::test::ClickAt(box, inBox.right / 3, inBox.bottom / 2);  // and up again
    ASSERT_TRUE(BoxFocused(d));
    ASSERT_FALSE(SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0));
    ASSERT_EQ(d.cmbAlarmTimer.ItemIndex(), 5);

    for (int i = 0; i < 5; ++i) ClickDownArrow(list.Handle());
    ASSERT_GT(list.TopItem(), 4);
    ASSERT_FALSE(BoxShown(d));
    Press(list, 20, RowMiddle(list, 7));  // タイマー8
    ASSERT_EQ(list.ItemIndex(), 7);
    TypeKey(GetFocus(), VK_DOWN);
    Pump();

    EXPECT_EQ(GetFocus(), list.Handle());
    EXPECT_EQ(list.ItemIndex(), 8);
    EXPECT_EQ(list.Item(7).SubItems, std::vector<std::wstring>{L"Alarm08"});
    ExpectBoxOnTheSelectedRow(d);
    Click(d.btnApp);
    std::vector<int32_t> stored;
    for (int i = 0; i < 12; ++i) stored.push_back(tree.ReadInteger(L"Timer\\Alarm", L"Item" + std::to_wstring(i), -1));
    EXPECT_EQ(stored, assigned);
}

// Once the dialog goes, the list's messages no longer reach it: its controls go one by one.
TEST_F(AlarmPageTest, TheListsOwnWindowProcedureIsBackBeforeTheDialogsControlsGo) {
    TfrmOpt& d = OpenShown();
    Press(d.lsvAlmTime, 20, RowMiddle(d.lsvAlmTime, 0));
    ASSERT_TRUE(BoxShown(d));
    d.Hide();
    Pump();
    d.cmbAlarmTimer.SetBounds(0, 0, d.cmbAlarmTimer.Width(), d.cmbAlarmTimer.Height());
    static HWND list, box;
    static RECT boxAtTeardown;
    static bool seen;
    list = d.lsvAlmTime.Handle();
    box = d.cmbAlarmTimer.Handle();
    seen = false;
    // When the first of the dialog's windows goes, the list repaints.
    const HHOOK hook = SetWindowsHookExW(
        WH_CBT,
        [](int code, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (code == HCBT_DESTROYWND && !seen && IsWindow(list)) {
                seen = true;
                HDC dc = GetDC(list);
                SendMessageW(list, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
                ReleaseDC(list, dc);
                GetWindowRect(box, &boxAtTeardown);
                MapWindowPoints(nullptr, GetParent(box), reinterpret_cast<POINT*>(&boxAtTeardown), 2);
            }
            return CallNextHookEx(nullptr, code, wParam, lParam);
        },
        nullptr, GetCurrentThreadId());
    dialog.reset();
    UnhookWindowsHookEx(hook);
    ASSERT_TRUE(seen);
    EXPECT_EQ(boxAtTeardown.left, 0);
    EXPECT_EQ(boxAtTeardown.top, 0);
}

}  // namespace
