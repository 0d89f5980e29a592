// The common controls of the dialogs: the page control with its sheets, the list view in report
// style and the tree view, driven by the messages the user's clicks and keys give.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "tests/win/platform/UiTestSupport.h"

namespace lh::ui {
namespace {

using test::At;
using test::Pump;
using test::TypeKey;

using test::HeldKeys;
using test::WindowClass;

// Maps the window holding the keyboard focus back to its WinControl, so tests can compare focus
// with fixture members.
WinControl* Focused() { return WinControl::FromHandle(GetFocus()); }

// Three pages, each with an edit box and a label that gives it the focus.
class Pages : public testing::Test {
protected:
    // Each sheet joins pcl in order, so sheet[i] is page i, and the label on it gets an
    // accelerator that leads to the edit beside it. OnChange records the active page index each
    // time it is raised, which lets tests tell user turns from code turns. The form is brought to
    // the front and messages are pumped so focus and typed keys land in it.
    void SetUp() override {
        pcl.Create({.parent = &form, .left = 10, .top = 10, .width = 300, .height = 200});
        const wchar_t* captions[3] = {L"全般", L"タイマー", L"アラーム"};
        const wchar_t* labels[3] = {L"一(&A)", L"二(&B)", L"三(&C)"};
        for (int i = 0; i < 3; ++i) {
            sheet[i].SetCaption(captions[i]);
            sheet[i].SetPageControl(&pcl);
            label[i].Create({.parent = &sheet[i], .left = 8, .top = 12, .caption = std::wstring(labels[i])});
            edit[i].Create({.parent = &sheet[i], .left = 80, .top = 8, .width = 80, .height = 20});
            label[i].SetFocusControl(&edit[i]);
        }
        pcl.OnChange = [this](Component* sender) {
            EXPECT_EQ(sender, &pcl);
            changes.push_back(pcl.ActivePageIndex());
        };
        SetForegroundWindow(form.Handle());
        Pump();
    }

    // Counts the tabs of the native control, which leaves out hidden tabs, while PageCount counts
    // sheets.
    int Tabs() const { return static_cast<int>(SendMessageW(pcl.Handle(), TCM_GETITEMCOUNT, 0, 0)); }
    // Reads a tab's caption by tab position, not by page index, into a 64-character buffer.
    std::wstring TabText(int tab) const {
        wchar_t text[64] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 64;
        SendMessageW(pcl.Handle(), TCM_GETITEMW, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&item));
        return text;
    }
    // The user's click in the middle of a tab.
    void ClickTab(int tab) {
        RECT r{};
        ASSERT_TRUE(SendMessageW(pcl.Handle(), TCM_GETITEMRECT, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&r)));
        const LPARAM at = At((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        SendMessageW(pcl.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(pcl.Handle(), WM_LBUTTONUP, 0, at);
        Pump();
    }
    // Visibility of each sheet's window, in page order.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const TabSheet& s : sheet) shown.push_back(IsWindowVisible(s.Handle()) != FALSE);
        return shown;
    }

    test::TestForm form{320, 220};
    PageControl pcl;
    TabSheet sheet[3];
    Label label[3];
    Edit edit[3];
    std::vector<int> changes;
};

// TCM_ADJUSTRECT with FALSE turns the control's client rectangle into the display area below the
// tabs. Every sheet must be a child of the native control, placed exactly on that area, and must
// follow it when the control is resized.
TEST_F(Pages, TheFirstPageShowsOverTheDisplayAreaBehindItsTab) {
    EXPECT_EQ(WindowClass(pcl.Handle()), L"SysTabControl32");
    ASSERT_EQ(pcl.PageCount(), 3);
    EXPECT_EQ(pcl.ActivePage(), &sheet[0]);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    ASSERT_EQ(Tabs(), 3);
    EXPECT_EQ(TabText(0), L"全般");
    EXPECT_EQ(TabText(2), L"アラーム");
    EXPECT_EQ(SendMessageW(pcl.Handle(), TCM_GETCURSEL, 0, 0), 0);

    RECT display{0, 0, pcl.ClientWidth(), pcl.ClientHeight()};
    SendMessageW(pcl.Handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    for (const TabSheet& s : sheet) {
        EXPECT_EQ(GetParent(s.Handle()), pcl.Handle());
        EXPECT_EQ(s.BoundsRect().left, display.left);
        EXPECT_EQ(s.BoundsRect().top, display.top);
        EXPECT_EQ(s.Width(), display.right - display.left);
        EXPECT_EQ(s.Height(), display.bottom - display.top);
        EXPECT_GT(s.Top(), 10);  // below the tabs
    }
    pcl.SetBounds(10, 10, 280, 150);  // the pages follow a new size
    RECT smaller{0, 0, pcl.ClientWidth(), pcl.ClientHeight()};
    SendMessageW(pcl.Handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&smaller));
    EXPECT_EQ(sheet[1].Height(), smaller.bottom - smaller.top);
}

// The click on tab 2 raises OnChange with 2; the later SetActivePage moves the native selection to
// tab 1 and shows sheet[1] without a new entry.
TEST_F(Pages, AClickOnATabTurnsThePageAndRaisesOnChangeButCodeDoesNot) {
    ClickTab(2);
    EXPECT_EQ(pcl.ActivePage(), &sheet[2]);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(changes, std::vector<int>{2});

    pcl.SetActivePage(&sheet[1]);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(SendMessageW(pcl.Handle(), TCM_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(changes, std::vector<int>{2});
}

// A hidden tab leaves its page out of the strip: the tabs after it still open their own pages.
TEST_F(Pages, AHiddenTabIsLeftOutAndTheOthersKeepTheirPages) {
    // With sheet[0]'s tab hidden, tab positions and page indexes part: sheet[2] is tab 1, and a
    // click on tab 0 opens sheet[1], recorded as page 1. Once the tab is back, sheet[1] is tab 1
    // again.
    sheet[0].SetTabVisible(false);
    ASSERT_EQ(Tabs(), 2);
    EXPECT_EQ(TabText(0), L"タイマー");
    EXPECT_EQ(TabText(1), L"アラーム");
    EXPECT_EQ(SendMessageW(pcl.Handle(), TCM_GETCURSEL, 0, 0), -1);  // the active page has no tab now
    pcl.SetActivePage(&sheet[2]);
    EXPECT_EQ(SendMessageW(pcl.Handle(), TCM_GETCURSEL, 0, 0), 1);
    ClickTab(0);
    EXPECT_EQ(pcl.ActivePage(), &sheet[1]);
    EXPECT_EQ(changes, std::vector<int>{1});
    sheet[0].SetTabVisible(true);
    EXPECT_EQ(Tabs(), 3);
    EXPECT_EQ(SendMessageW(pcl.Handle(), TCM_GETCURSEL, 0, 0), 1);
    sheet[1].SetCaption(L"タイマーセット");
    EXPECT_EQ(TabText(1), L"タイマーセット");
}

// HeldKeys holds the modifiers while Tab is typed into the focused edit, and p.shift turns the
// order back. From page 0, three forward presses give 1, 2 and then wrap to 0; two backward
// presses give 2, then 1. Each turn is the user's, so every one reaches changes.
TEST_F(Pages, CtrlTabTurnsThePagesRoundWhileTheFocusIsOnThem) {
    edit[0].SetFocus();
    struct Press {
        bool shift;
        int page;
    } presses[] = {{false, 1}, {false, 2}, {false, 0}, {true, 2}, {true, 1}};
    for (const Press& p : presses) {
        {
            HeldKeys held(p.shift);
            TypeKey(GetFocus(), VK_TAB);
        }
        EXPECT_EQ(pcl.ActivePageIndex(), p.page) << p.shift;
    }
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 0, 2, 1}));
    // Outside the pages Ctrl+Tab is not theirs.
    Edit outside;
    // An edit on the form itself, below the page control, so keys can be typed from outside the
    // pages.
    outside.Create({.parent = &form, .left = 10, .top = 212, .width = 60, .height = 8});
    outside.SetFocus();
    HeldKeys held(false);
    TypeKey(GetFocus(), VK_TAB);
    EXPECT_EQ(pcl.ActivePageIndex(), 1);
}

// Hiding the page that holds the focus would leave it on an invisible edit, so the focus and the
// form's active control move to pcl, whether the page turns from code or from a tab click.
TEST_F(Pages, TheFocusOnAPageThatGoesMovesToTheTabs) {
    edit[0].SetFocus();
    ASSERT_EQ(Focused(), &edit[0]);
    pcl.SetActivePage(&sheet[1]);
    EXPECT_EQ(Focused(), &pcl);
    EXPECT_EQ(form.ActiveControl(), &pcl);
    edit[1].SetFocus();
    ClickTab(0);
    EXPECT_FALSE(IsWindowVisible(edit[1].Handle()));
    EXPECT_EQ(Focused(), &pcl);
}

// A form not shown yet starts on the tabs when its active control's page went.
TEST(PagesOfAHiddenForm, TheActiveControlOnAPageThatGoesMovesToTheTabs) {
    // The form is created but never shown, so only its ActiveControl can be checked; it still
    // moves to pcl when edit's page is turned away.
    Form form;
    form.Create({.width = 300, .height = 200});
    PageControl pcl;
    pcl.Create({.parent = &form, .width = 280, .height = 180});
    TabSheet first, second;
    first.SetPageControl(&pcl);
    second.SetPageControl(&pcl);
    Edit edit;
    edit.Create({.parent = &first, .width = 60, .height = 20});
    form.SetActiveControl(&edit);
    ASSERT_EQ(form.ActiveControl(), &edit);
    pcl.SetActivePage(&second);
    EXPECT_EQ(form.ActiveControl(), &pcl);
}

// Only the controls of the page on show answer their letters.
TEST_F(Pages, OnlyTheShownPagesLettersAnswer) {
    pcl.SetFocus();
    TypeKey(GetFocus(), 'B', true);
    EXPECT_EQ(Focused(), &pcl);
    TypeKey(GetFocus(), 'A', true);
    EXPECT_EQ(Focused(), &edit[0]);
    pcl.SetActivePage(&sheet[1]);
    TypeKey(GetFocus(), 'B', true);
    EXPECT_EQ(Focused(), &edit[1]);
}

// extra is destroyed at the end of the block while it is active; the control drops its tab, falls
// back to the first page and shows it.
TEST_F(Pages, APageThatGoesLeavesTheOthers) {
    {
        TabSheet extra;
        extra.SetCaption(L"一時");
        extra.SetPageControl(&pcl);
        EXPECT_EQ(Tabs(), 4);
        pcl.SetActivePage(&extra);
    }
    EXPECT_EQ(pcl.PageCount(), 3);
    EXPECT_EQ(Tabs(), 3);
    EXPECT_EQ(pcl.ActivePage(), &sheet[0]);
    EXPECT_TRUE(IsWindowVisible(sheet[0].Handle()));
}

// A report list set up as the dialogs use it: four columns, the second with no caption, whole-row
// selection, no caption editing, selection kept visible without focus, and headers that do not
// click. All of this is set before Create. OnChange keeps only the item index of state changes,
// and double clicks are counted.
class Rows : public testing::Test {
protected:
    void SetUp() override {
        list.SetColumns({{L"名前", 114}, {L"", 64}, {L"区切 1", 50}, {L"区切 2", 50}});
        list.SetRowSelect(true);
        list.SetReadOnly(true);
        list.SetHideSelection(false);
        list.SetColumnClick(false);
        list.Create({.parent = &form, .left = 8, .top = 8, .width = 330, .height = 150});
        list.OnChange = [this](Component* sender, int item, TItemChange change) {
            EXPECT_EQ(sender, &list);
            if (change == ctState) stateChanges.push_back(item);
        };
        list.OnDblClick = [this](Component*) { ++doubleClicks; };
    }

    // Reads a cell's text straight from the native window; column 0 is the caption and later
    // columns are the sub items, and a missing sub item reads empty.
    std::wstring Cell(int item, int column) const {
        wchar_t text[128] = {};
        LVITEMW cell{};
        cell.iSubItem = column;
        cell.pszText = text;
        cell.cchTextMax = 128;
        SendMessageW(list.Handle(), LVM_GETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&cell));
        return text;
    }
    std::vector<std::wstring> Captions() const {
        std::vector<std::wstring> captions;
        const int count = static_cast<int>(SendMessageW(list.Handle(), LVM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) captions.push_back(Cell(i, 0));
        return captions;
    }
    // The lParam stored with the native row, which carries the item's Data.
    LPARAM WindowData(int item) const {
        LVITEMW row{};
        row.mask = LVIF_PARAM;
        row.iItem = item;
        SendMessageW(list.Handle(), LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&row));
        return row.lParam;
    }
    // Rows 行0 onwards with Data 100 + i and the same three sub items, so the last row of Fill(3)
    // has Data 102.
    void Fill(int rows) {
        for (int i = 0; i < rows; ++i)
            list.AddItem({.Caption = L"行" + std::to_wstring(i), .ImageIndex = 3, .SubItems = {L"15 秒", L"5 秒", L"0 秒"},
                          .Data = 100 + i});
    }

    test::TestForm form{360, 200};
    ListView list;
    std::vector<int> stateChanges;
    int doubleClicks = 0;
};

// Each setter maps to a style: RowSelect to LVS_EX_FULLROWSELECT, ReadOnly to no LVS_EDITLABELS,
// HideSelection false to LVS_SHOWSELALWAYS, and ColumnClick false to LVS_NOSORTHEADER; single
// selection is set as well.
TEST_F(Rows, IsAReportWithItsColumnsAndStyles) {
    EXPECT_EQ(WindowClass(list.Handle()), L"SysListView32");
    const LONG_PTR style = GetWindowLongPtrW(list.Handle(), GWL_STYLE);
    EXPECT_EQ(style & LVS_TYPEMASK, LVS_REPORT);
    EXPECT_TRUE(style & LVS_SINGLESEL);
    EXPECT_TRUE(style & LVS_SHOWSELALWAYS);
    EXPECT_TRUE(style & LVS_NOSORTHEADER);
    EXPECT_FALSE(style & LVS_EDITLABELS);
    EXPECT_FALSE(style & LVS_NOCOLUMNHEADER);
    EXPECT_TRUE(SendMessageW(list.Handle(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_FULLROWSELECT);
    EXPECT_EQ(list.ColumnWidth(0), 114);
    EXPECT_EQ(list.ColumnWidth(1), 64);
    EXPECT_EQ(list.ColumnWidth(3), 50);

    ListView plain;  // the class library's defaults: editable captions, selection hidden without focus
    // Hiding the headers maps to LVS_NOCOLUMNHEADER.
    plain.SetShowColumnHeaders(false);
    plain.Create({.parent = &form, .top = 160, .width = 100, .height = 30});
    const LONG_PTR plainStyle = GetWindowLongPtrW(plain.Handle(), GWL_STYLE);
    EXPECT_TRUE(plainStyle & LVS_EDITLABELS);
    EXPECT_FALSE(plainStyle & LVS_SHOWSELALWAYS);
    EXPECT_FALSE(plainStyle & LVS_NOSORTHEADER);
    EXPECT_TRUE(plainStyle & LVS_NOCOLUMNHEADER);
    EXPECT_FALSE(SendMessageW(plain.Handle(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_FULLROWSELECT);
}

// Traced: Fill(3), then inserting 間 at 1, gives 行0, 間, 行1, 行2. WindowData(3) is therefore 行2's
// 102, and row 2 (行1) has 5 秒 in column 2, while 間, given one sub item, reads empty there.
TEST_F(Rows, RowsReachTheWindowInPlaceAndARewrittenRowLosesItsOldColumns) {
    Fill(3);
    list.InsertItem(1, {.Caption = L"間", .SubItems = {L"-"}, .Data = 7});
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"行0", L"間", L"行1", L"行2"}));
    EXPECT_EQ(Cell(1, 1), L"-");
    EXPECT_EQ(Cell(1, 2), L"");
    EXPECT_EQ(Cell(2, 2), L"5 秒");
    EXPECT_EQ(WindowData(1), 7);
    EXPECT_EQ(WindowData(3), 102);

    // SetItem replaces the whole row: sub items and Data that are not given are cleared, not kept.
    list.SetItem(2, {.Caption = L""});  // a row with nothing in it
    for (int column = 0; column < 4; ++column) EXPECT_EQ(Cell(2, column), L"") << column;
    EXPECT_EQ(list.Item(2).Data, 0);

    // Deleting row 0 shifts the rest up to 間, the blank row and 行2, so row 2 is now 行2 with Data
    // 102.
    list.DeleteItem(0);
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"間", L"", L"行2"}));
    EXPECT_EQ(list.Item(2).Data, 102);
    list.DeleteItem(7);  // no such row
    EXPECT_EQ(list.ItemCount(), 3);
    list.ClearItems();
    EXPECT_TRUE(Captions().empty());
}

// Columns and rows given before Create are kept by the object and written into the window when it
// is made.
TEST_F(Rows, RowsAndColumnsSetBeforeTheWindowExistsReachIt) {
    ListView early;
    early.SetColumns({{L"名前", 160}, {L"区切 1", 56}});
    early.AddItem({.Caption = L"ベル", .SubItems = {L"10 秒"}});
    early.Create({.parent = &form, .top = 160, .width = 300, .height = 40});
    wchar_t text[32] = {};
    LVITEMW cell{};
    cell.iSubItem = 1;
    cell.pszText = text;
    cell.cchTextMax = 32;
    SendMessageW(early.Handle(), LVM_GETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&cell));
    EXPECT_STREQ(text, L"10 秒");
    EXPECT_EQ(early.ColumnWidth(0), 160);
}

// Moving the selection from row 1 to row 3 leaves one row selected and raises state changes for
// both rows; the focused row is set separately and does not move the selection.
TEST_F(Rows, SelectingARowSelectsItAloneAndTellsOfBothRows) {
    Fill(4);
    EXPECT_EQ(list.ItemIndex(), -1);
    list.SetItemIndex(1);
    EXPECT_EQ(list.ItemIndex(), 1);
    stateChanges.clear();
    list.SetItemIndex(3);
    EXPECT_EQ(list.ItemIndex(), 3);
    EXPECT_EQ(SendMessageW(list.Handle(), LVM_GETSELECTEDCOUNT, 0, 0), 1);
    // The row losing the selection is told too.
    EXPECT_NE(std::find(stateChanges.begin(), stateChanges.end(), 1), stateChanges.end());
    EXPECT_NE(std::find(stateChanges.begin(), stateChanges.end(), 3), stateChanges.end());
    list.SetItemFocused(2);
    EXPECT_EQ(list.ItemFocused(), 2);
    EXPECT_EQ(list.ItemIndex(), 3);  // focus and selection are apart
    list.SetItemIndex(-1);
    EXPECT_EQ(list.ItemIndex(), -1);
}

// ItemAt hit-tests by row across every column: x = 200 lies past the 114-pixel first column yet
// still finds row 1, while points above the list or below the last row give -1.
TEST_F(Rows, AClickOnAnyColumnOfARowSelectsItAndADoubleClickIsReported) {
    Fill(3);
    const RECT row = list.ItemRect(1);
    ASSERT_GT(row.bottom, row.top);
    const int y = (row.top + row.bottom) / 2;
    EXPECT_EQ(list.ItemAt(200, y), 1);  // the fourth column
    EXPECT_EQ(list.ItemAt(200, row.top - 200), -1);
    EXPECT_EQ(list.ItemAt(10, list.ItemRect(2).bottom + 20), -1);  // below the rows

    // A press and release at x = 200 selects row 1, since whole-row selection makes every column
    // part of the row; it raises no double click.
    SendMessageW(list.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(200, y));
    SendMessageW(list.Handle(), WM_LBUTTONUP, 0, At(200, y));
    Pump();
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(doubleClicks, 0);
    // The native double-click message is reported once through OnDblClick.
    SendMessageW(list.Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, At(20, y));
    SendMessageW(list.Handle(), WM_LBUTTONUP, 0, At(20, y));
    Pump();
    EXPECT_EQ(doubleClicks, 1);
}

// MakeVisible(25) scrolls so that TopItem leaves 0 and row 25's top lies within the client area;
// MakeVisible(0) scrolls back to the start.
TEST_F(Rows, ARowOutOfViewIsScrolledIn) {
    Fill(30);
    EXPECT_EQ(list.TopItem(), 0);
    list.MakeVisible(25, true);
    EXPECT_GT(list.TopItem(), 0);
    const RECT row = list.ItemRect(25);
    EXPECT_GE(row.top, 0);
    EXPECT_LE(row.top, list.ClientHeight());
    list.MakeVisible(0, true);
    EXPECT_EQ(list.TopItem(), 0);
}

// A row dragged as the mouse does it: the press on a row, moves with the button held, the release.
class Drags : public Rows {
protected:
    // Four rows in automatic drag mode. OnDragOver checks that accept comes in true, logs the drag
    // state and y, then answers with accepting; OnDragDrop logs the row under the drop point, and
    // OnEndDrag logs whether the list was the target.
    void SetUp() override {
        Rows::SetUp();
        Fill(4);
        list.SetDragAutomatic(true);
        list.OnDragOver = [this](Component* sender, Component* source, int x, int y, TDragState state, bool& accept) {
            EXPECT_EQ(sender, &list);
            EXPECT_EQ(source, &list);
            EXPECT_TRUE(accept);
            log.push_back("over " + std::to_string(state) + " " + std::to_string(y));
            accept = accepting;
            (void)x;
        };
        list.OnDragDrop = [this](Component*, Component* source, int, int y) {
            EXPECT_EQ(source, &list);
            log.push_back("drop " + std::to_string(list.ItemAt(20, y)));
        };
        list.OnEndDrag = [this](Component*, Component* target, int, int) {
            log.push_back(target == &list ? "end on list" : "end");
        };
    }
    // Vertical centre of a row, in list client coordinates.
    int RowY(int row) const {
        const RECT r = list.ItemRect(row);
        return (r.top + r.bottom) / 2;
    }
    // Presses on row From and moves the pointer to (20, Y) with the button held.
    void DragFrom(int from, int y) {
        // The small first move keeps the pointer on the pressed row before the jump to y.
        SendMessageW(list.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(20, RowY(from)));
        SendMessageW(list.Handle(), WM_MOUSEMOVE, MK_LBUTTON, At(20, RowY(from) + 8));
        SendMessageW(list.Handle(), WM_MOUSEMOVE, MK_LBUTTON, At(20, y));
        Pump();
    }
    void Release(int y) {
        SendMessageW(list.Handle(), WM_LBUTTONUP, 0, At(20, y));
        Pump();
    }

    bool accepting = true;
    std::vector<std::string> log;
};

// During the drag the list holds the mouse capture; the first OnDragOver entry has state 0 and the
// last has state 2 at row 3's y. The release logs the drop on row 3 before the end with the list
// as target, and frees the capture.
TEST_F(Drags, ARowDraggedOntoAnotherIsDroppedThereAndTheDragEnds) {
    DragFrom(0, RowY(3));
    EXPECT_TRUE(list.Dragging());
    EXPECT_EQ(GetCapture(), list.Handle());
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.front().rfind("over 0 ", 0), 0u) << log.front();  // entered first
    EXPECT_EQ(log.back(), "over 2 " + std::to_string(RowY(3)));
    log.clear();
    Release(RowY(3));
    EXPECT_EQ(log, (std::vector<std::string>{"drop 3", "end on list"}));
    EXPECT_FALSE(list.Dragging());
    EXPECT_NE(GetCapture(), list.Handle());
}

// Three ways to end without a drop. A refused drag over row 2 ends with no target. A drag above
// the list logs leaving it once at y = -30 and nothing for the move to -40. Escape ends the drag
// at once.
TEST_F(Drags, ARefusedDropALeftListAndEscapeEndTheDragWithoutADrop) {
    accepting = false;
    DragFrom(0, RowY(2));
    Release(RowY(2));
    EXPECT_EQ(log.back(), "end");
    EXPECT_EQ(std::count(log.begin(), log.end(), "drop 2"), 0);

    accepting = true;
    log.clear();
    DragFrom(1, -30);  // above the list: it is left
    EXPECT_EQ(log.back(), "over 1 -30");
    SendMessageW(list.Handle(), WM_MOUSEMOVE, MK_LBUTTON, At(20, -40));  // nothing more while outside
    Release(-40);
    EXPECT_EQ(log.back(), "end");
    EXPECT_EQ(std::count(log.begin(), log.end(), "over 1 -30"), 1);

    log.clear();
    // WM_GETDLGCODE asks for all keys only while a drag runs, so outside a drag Escape is left to
    // the dialog.
    EXPECT_FALSE(SendMessageW(list.Handle(), WM_GETDLGCODE, VK_ESCAPE, 0) & DLGC_WANTALLKEYS);
    DragFrom(1, RowY(3));
    // Escape is the drag's, not a dialog's Cancel.
    EXPECT_TRUE(SendMessageW(list.Handle(), WM_GETDLGCODE, VK_ESCAPE, 0) & DLGC_WANTALLKEYS);
    TypeKey(list.Handle(), VK_ESCAPE);
    EXPECT_FALSE(list.Dragging());
    EXPECT_EQ(log.back(), "end");
    Release(RowY(3));  // the release after the cancelled drag drops nothing
    EXPECT_EQ(log.back(), "end");
    EXPECT_EQ(std::count(log.begin(), log.end(), "drop 3"), 0);
}

TEST_F(Drags, WithoutAutomaticDragModeAPressAndMoveDragNothing) {
    list.SetDragAutomatic(false);
    DragFrom(0, RowY(3));
    Release(RowY(3));
    EXPECT_TRUE(log.empty());
}

class Tree : public testing::Test {
protected:
    // A read-only tree without root lines that keeps its selection shown. AddChild takes the
    // parent (null for the top), the text, a data number and two image indexes, so root has data
    // -1 and child[i] has data i and images 3.
    void SetUp() override {
        tree.SetReadOnly(true);
        tree.SetShowRoot(false);
        tree.SetHideSelection(false);
        tree.Create({.parent = &form, .left = 8, .top = 8, .width = 150, .height = 120});
        tree.OnChange = [this](Component* sender, TreeNode node) {
            EXPECT_EQ(sender, &tree);
            changed.push_back(node);
        };
        tree.OnExpanded = [this](Component*, TreeNode node) { events.push_back({node, true}); };
        tree.OnCollapsed = [this](Component*, TreeNode node) { events.push_back({node, false}); };
        root = tree.AddChild(nullptr, L"イベント", -1, 2, 2);
        for (int i = 0; i < 3; ++i)
            child[i] = tree.AddChild(root, L"区切 " + std::to_wstring(i + 1), i, 3, 3);
    }

    // One expand or collapse notice, compared by node and direction.
    struct Event {
        TreeNode node;
        bool expanded;
        bool operator==(const Event&) const = default;
    };

    test::TestForm form{200, 150};
    TreeView tree;
    TreeNode root = nullptr;
    TreeNode child[3] = {};
    std::vector<TreeNode> changed;
    std::vector<Event> events;
};

// ShowRoot false, ReadOnly and HideSelection false give an absent TVS_LINESATROOT, an absent
// TVS_EDITLABELS and a present TVS_SHOWSELALWAYS; SetNodeImages sets the normal and the selected
// image separately.
TEST_F(Tree, NodesKeepTheirTextNumberAndPictures) {
    EXPECT_EQ(WindowClass(tree.Handle()), L"SysTreeView32");
    const LONG_PTR style = GetWindowLongPtrW(tree.Handle(), GWL_STYLE);
    EXPECT_FALSE(style & TVS_LINESATROOT);
    EXPECT_FALSE(style & TVS_EDITLABELS);
    EXPECT_TRUE(style & TVS_SHOWSELALWAYS);
    EXPECT_EQ(SendMessageW(tree.Handle(), TVM_GETINDENT, 0, 0), 19);

    EXPECT_EQ(tree.FirstNode(), root);
    EXPECT_EQ(tree.NextSibling(root), nullptr);
    EXPECT_EQ(tree.FirstChild(root), child[0]);
    EXPECT_EQ(tree.NextSibling(child[1]), child[2]);
    EXPECT_EQ(tree.NodeText(child[2]), L"区切 3");
    EXPECT_EQ(tree.NodeData(root), -1);
    EXPECT_EQ(tree.NodeData(child[1]), 1);
    EXPECT_EQ(tree.NodeImageIndex(child[0]), 3);
    tree.SetNodeImages(root, 1, 4);
    EXPECT_EQ(tree.NodeImageIndex(root), 1);
    EXPECT_EQ(tree.NodeSelectedIndex(root), 4);
}

// Expanding from code is told once, like the user's; a node that cannot change tells nothing.
TEST_F(Tree, ExpandingAndCollapsingAreToldOnceWhoeverDidIt) {
    // FullExpand opens root, the only node with children, so there is one notice; expanding the
    // already open root or the childless child[0] adds none.
    tree.FullExpand();
    EXPECT_TRUE(tree.Expanded(root));
    EXPECT_EQ(events, (std::vector<Event>{{root, true}}));
    tree.Expand(root);
    tree.Expand(child[0]);  // no children
    EXPECT_EQ(events.size(), 1u);

    tree.SetSelected(root);
    tree.SetFocus();
    // With root selected and the tree focused, Left collapses and Right expands it through the
    // control's own key handling, and each is told once, just like a change made from code.
    TypeKey(tree.Handle(), VK_LEFT);  // the user collapses the selected node
    EXPECT_FALSE(tree.Expanded(root));
    TypeKey(tree.Handle(), VK_RIGHT);
    EXPECT_TRUE(tree.Expanded(root));
    EXPECT_EQ(events, (std::vector<Event>{{root, true}, {root, false}, {root, true}}));
    tree.Collapse(root);
    EXPECT_EQ(events.back(), (Event{root, false}));
}

// Nothing is selected at first; both selecting from code and moving with Down from child[1] to
// child[2] reach OnChange.
TEST_F(Tree, TheChosenNodeIsToldAndReadBack) {
    tree.FullExpand();
    EXPECT_EQ(tree.Selected(), nullptr);
    tree.SetSelected(child[1]);
    EXPECT_EQ(tree.Selected(), child[1]);
    ASSERT_FALSE(changed.empty());
    EXPECT_EQ(changed.back(), child[1]);
    tree.SetFocus();
    TypeKey(tree.Handle(), VK_DOWN);  // the user's choice
    EXPECT_EQ(tree.Selected(), child[2]);
    EXPECT_EQ(changed.back(), child[2]);
}

// Twenty more children make the expanded tree taller than its 120 pixels, so child[2] can become
// the top node and root can be brought back to the top.
TEST_F(Tree, TheTopNodeCanBeSet) {
    for (int i = 0; i < 20; ++i) tree.AddChild(root, L"余分", 10 + i, 3, 3);
    tree.FullExpand();
    tree.SetTopItem(child[2]);
    EXPECT_EQ(tree.TopItem(), child[2]);
    tree.SetTopItem(root);
    EXPECT_EQ(tree.TopItem(), root);
}

}  // namespace
}  // namespace lh::ui
