// What a form may hook into on its controls: the focus entering and leaving them, a window
// procedure put in front of a control's own, and of the list view its presses, which the system
// handles first, and the widest its columns may grow.
#include <gtest/gtest.h>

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

class FocusEvents : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto [edit, name, left] : {std::tuple{&edtA, L"A", 4}, std::tuple{&edtB, L"B", 90}}) {
            edit->Create({.parent = &form, .left = left, .top = 4, .width = 80, .height = 20});
            edit->OnEnter = [this, name](Component*) { events.push_back(std::wstring(L"enter ") + name); };
            edit->OnExit = [this, name](Component*) {
                events.push_back(std::wstring(L"exit ") + name + L", active " + Name(form.ActiveControl()));
            };
        }
        SetForegroundWindow(form.Handle());
        Pump();
    }
    std::wstring Name(const WinControl* control) const {
        return control == &edtA ? L"A" : control == &edtB ? L"B" : L"other";
    }

    test::TestForm form{200, 60};
    Edit edtA, edtB;
    std::vector<std::wstring> events;
};

TEST_F(FocusEvents, TheControlLeftIsToldAfterTheNewOneBecameActiveThenTheNewOneIsEntered) {
    edtA.SetFocus();
    Pump();
    EXPECT_EQ(events, std::vector<std::wstring>{L"enter A"});
    TypeKey(GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), edtB.Handle());
    EXPECT_EQ(events, (std::vector<std::wstring>{L"enter A", L"exit A, active B", L"enter B"}));

    // Another window's focus is neither; coming back to the same control is not a new entry.
    events.clear();
    test::TestForm other(100, 40, 300, 40);
    Edit elsewhere;
    elsewhere.Create({.parent = &other, .width = 80, .height = 20});
    elsewhere.SetFocus();
    Pump();
    edtB.SetFocus();
    Pump();
    EXPECT_TRUE(events.empty());
}

TEST(WindowProc, AReplacementSeesEveryMessageFirstAndTheSavedOneRestoresTheOwn) {
    test::TestForm form(200, 60);
    Edit edit;
    edit.Create({.parent = &form, .width = 80, .height = 20});
    std::vector<std::wstring> seen;
    const TWndMethod own = edit.WindowProc();
    edit.SetWindowProc([&](UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == WM_SETTEXT) seen.push_back(reinterpret_cast<const wchar_t*>(lParam));
        return own(msg, wParam, lParam);
    });
    SetWindowTextW(edit.Handle(), L"一");
    EXPECT_EQ(seen, std::vector<std::wstring>{L"一"});
    EXPECT_EQ(test::WindowText(edit.Handle()), L"一");  // handed on to the edit's own handling

    edit.SetWindowProc(own);
    SetWindowTextW(edit.Handle(), L"二");
    EXPECT_EQ(seen, std::vector<std::wstring>{L"一"});
    EXPECT_EQ(test::WindowText(edit.Handle()), L"二");
}

class ListHooks : public ::testing::Test {
protected:
    void SetUp() override {
        list.SetColumns({{L"名前", 100, 100}, {L"アラームセット", 250, 230}, {L"自由", 60}});
        list.SetReadOnly(true);
        list.SetShowColumnHeaders(false);
        list.Create({.parent = &form, .left = 4, .top = 4, .width = 360, .height = 120});
        for (int i = 0; i < 3; ++i) list.AddItem({.Caption = L"行" + std::to_wstring(i), .SubItems = {L"(なし)"}});
    }

    test::TestForm form{380, 140};
    ListView list;
};

TEST_F(ListHooks, AColumnNeverGrowsBeyondItsMaximum) {
    EXPECT_EQ(list.ColumnWidth(1), 230);  // as designed, wider than allowed
    struct Case {
        int column, width, shown;
    };
    for (const Case& c : {Case{1, 300, 230}, Case{1, 120, 120}, Case{0, 140, 100}, Case{2, 400, 400}}) {
        SendMessageW(list.Handle(), LVM_SETCOLUMNWIDTH, c.column, c.width);
        EXPECT_EQ(list.ColumnWidth(c.column), c.shown) << c.column << " " << c.width;
    }
}

// Without whole-row selection a press beside a row's caption selects nothing by itself, and
// clears the selection: a mouse-down handler that selects the row keeps it selected.
TEST_F(ListHooks, AMouseDownHandlerRunsAfterTheSystemsOwnHandlingOfThePress) {
    const RECT row = list.ItemRect(1);
    const int y = (row.top + row.bottom) / 2;
    std::vector<int> selectedAtDown;
    list.OnMouseDown = [&](Component*, TMouseButton button, TShiftState, int x, int atY) {
        EXPECT_EQ(button, mbLeft);
        EXPECT_EQ(x, 200);
        selectedAtDown.push_back(list.ItemIndex());
        list.SetItemIndex(list.ItemAt(10, atY));
    };
    list.SetItemIndex(0);
    SendMessageW(list.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(200, y));
    SendMessageW(list.Handle(), WM_LBUTTONUP, 0, At(200, y));
    Pump();
    EXPECT_EQ(selectedAtDown, std::vector<int>{-1});
    EXPECT_EQ(list.ItemIndex(), 1);
}

}  // namespace
}  // namespace lh::ui
