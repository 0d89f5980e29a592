// The windowed standard controls: the push button linked to an action, and the drop-down list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Actions.h"
#include "platform/ui/StdCtrls.h"
#include "tests/win/platform/UiTestSupport.h"

namespace lh::ui {
namespace {

using test::At;
using test::Pump;
using test::WindowText;

// Sends the press and the release straight to the button at client point (5, 5), inside its area,
// so the button sees a full click with no real mouse; Pump then runs whatever the click posted
// before the caller checks its counts.
void ClickWithMouse(HWND window) {
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
    SendMessageW(window, WM_LBUTTONUP, 0, At(5, 5));
    Pump();
}

// Links a button to an action and checks that caption, hint, enabled and visible state all come
// from the action, both at the moment of linking and after each later change to it.
TEST(PushButton, ShowsItsActionAndFollowsItsChanges) {
    test::TestForm form{200, 100};
    Action action;
    action.SetCaption(L"スタート [F1]");
    action.SetHint(L"タイマー1. をスタートします。(F1)");
    Button button;
    button.Create({.parent = &form, .left = 8, .top = 8, .width = 88, .height = 21});
    ASSERT_TRUE(button.HandleAllocated());
    // The class name shows the button is the system's own button window, so the window text and
    // enabled state read below are the system's.
    wchar_t className[32] = {};
    GetClassNameW(button.Handle(), className, 32);
    EXPECT_STREQ(className, L"Button");

    button.SetAction(&action);
    EXPECT_EQ(WindowText(button.Handle()), L"スタート [F1]");
    EXPECT_EQ(button.Hint(), L"タイマー1. をスタートします。(F1)");

    // Changed after SetAction, the action's caption still reaches the window: the link is kept
    // live, not copied once when the action is set.
    action.SetCaption(L"ポーズ [F1]");
    EXPECT_EQ(WindowText(button.Handle()), L"ポーズ [F1]");
    action.SetEnabled(false);
    EXPECT_FALSE(button.Enabled());
    EXPECT_FALSE(IsWindowEnabled(button.Handle()));
    action.SetEnabled(true);
    EXPECT_TRUE(IsWindowEnabled(button.Handle()));
    action.SetVisible(false);
    EXPECT_FALSE(IsWindowVisible(button.Handle()));
    action.SetVisible(true);
    EXPECT_TRUE(IsWindowVisible(button.Handle()));
}

// runs and clicks are counted apart so each check shows which handler a click reached: the
// action's OnExecute or the button's own OnClick.
TEST(PushButton, AClickExecutesTheActionOnceAndADisabledOneNotAtAll) {
    test::TestForm form{200, 100};
    Action action;
    int runs = 0, clicks = 0;
    // The sender passed to OnExecute is the action itself, not the button that was clicked.
    action.OnExecute = [&](Component* sender) {
        EXPECT_EQ(sender, &action);
        ++runs;
    };
    Button button;
    button.Create({.parent = &form, .left = 8, .top = 8, .width = 88, .height = 21});
    button.OnClick = [&](Component*) { ++clicks; };
    button.SetAction(&action);

    ClickWithMouse(button.Handle());
    EXPECT_EQ(runs, 1);
    // BM_CLICK is the keyboard's way of clicking a button; it must execute the action just as the
    // mouse click did, raising runs from 1 to 2.
    SendMessageW(button.Handle(), BM_CLICK, 0, 0);  // as the keyboard does
    Pump();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(clicks, 0);  // the action replaces the click handler

    // Disabling the action disables the button's window too, so this click reaches no handler and
    // runs stays at 2.
    action.SetEnabled(false);
    ClickWithMouse(button.Handle());
    EXPECT_EQ(runs, 2);

    // With the link removed, clicks go to OnClick again: clicks becomes 1 while runs stays 2.
    button.SetAction(nullptr);
    ClickWithMouse(button.Handle());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(runs, 2);
}

// Either object may be destroyed first; the survivor must stop referring to the other in both
// orders.
TEST(PushButton, EitherSideMayGoFirst) {
    test::TestForm form{200, 100};
    {
        Action action;
        int runs = 0;
        action.OnExecute = [&](Component*) { ++runs; };
        {
            Button button;
            button.Create({.parent = &form, .width = 88, .height = 21});
            button.SetAction(&action);
        }
        action.SetCaption(L"after the button");  // must not reach the destroyed button
        // The action still executes on its own once its button is gone, and its handler runs
        // exactly once.
        EXPECT_TRUE(action.Execute());
        EXPECT_EQ(runs, 1);
    }
    Button button;
    button.Create({.parent = &form, .width = 88, .height = 21});
    int clicks = 0;
    button.OnClick = [&](Component*) { ++clicks; };
    {
        // The action lives only inside this block, so it is destroyed while the button lives on.
        auto action = std::make_unique<Action>();
        action->SetCaption(L"gone");
        button.SetAction(action.get());
    }
    // Once the action is destroyed the button holds no link to it, keeps the caption it last
    // showed, and sends its clicks to OnClick again.
    EXPECT_EQ(button.LinkedAction(), nullptr);
    EXPECT_EQ(WindowText(button.Handle()), L"gone");
    ClickWithMouse(button.Handle());
    EXPECT_EQ(clicks, 1);
}

TEST(PushButton, TakesTheParentsFont) {
    test::TestForm form{200, 100};
    form.Font().SetName(L"Arial");
    form.Font().SetHeight(-13);
    Button button;
    button.Create({.parent = &form, .width = 88, .height = 21});
    // The font the window reports through WM_GETFONT is the very handle of the control's Font
    // object.
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(button.Handle(), WM_GETFONT, 0, 0)), button.Font().Handle());
    EXPECT_EQ(button.Font().Name(), L"Arial");
    // A later change to the parent's font reaches the button as well, and the window is given the
    // new handle.
    form.Font().SetHeight(-21);
    EXPECT_EQ(button.Font().Height(), -21);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(button.Handle(), WM_GETFONT, 0, 0)), button.Font().Handle());
}

class DropDownList : public testing::Test {
protected:
    void SetUp() override {
        // The tag of 3 is checked in the first test below; a height of 20 is asked for, but the
        // closed box keeps the system's height.
        combo.Create({.parent = &form, .left = 8, .top = 8, .width = 144, .height = 20, .tag = 3});
        // Each notice records ItemIndex as it stands at that moment, so changes lists the indices
        // in the order the user chose them.
        combo.OnChange = [this](Component* sender) {
            EXPECT_EQ(sender, &combo);
            changes.push_back(combo.ItemIndex());
        };
    }

    // These read the window's own state, to compare with what the control reports.
    int WindowSelection() const { return static_cast<int>(SendMessageW(combo.Handle(), CB_GETCURSEL, 0, 0)); }
    int WindowCount() const { return static_cast<int>(SendMessageW(combo.Handle(), CB_GETCOUNT, 0, 0)); }
    void Key(WORD key) {
        SendMessageW(combo.Handle(), WM_KEYDOWN, key, 1);
        // The key-up lParam has bits 30 and 31 set, the previous-state and transition bits of a
        // released key; the repeat count is 1 in both messages.
        SendMessageW(combo.Handle(), WM_KEYUP, key, 1 | (3u << 30));
        Pump();
    }

    test::TestForm form{300, 200};
    ComboBox combo;
    std::vector<int> changes;
};

TEST_F(DropDownList, IsASystemDropDownListWithItsTag) {
    ASSERT_TRUE(combo.HandleAllocated());
    wchar_t className[32] = {};
    GetClassNameW(combo.Handle(), className, 32);
    EXPECT_STREQ(className, L"ComboBox");
    // The low two style bits select the combo box kind; a drop-down list is 3 (CBS_DROPDOWNLIST),
    // while an editable box would give CBS_DROPDOWN.
    EXPECT_EQ(GetWindowLongW(combo.Handle(), GWL_STYLE) & 3, CBS_DROPDOWNLIST);
    EXPECT_EQ(combo.Tag(), 3);
    EXPECT_EQ(combo.Width(), 144);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(combo.Handle(), WM_GETFONT, 0, 0)), combo.Font().Handle());
}

// Items and an index given before Create are held by the control and handed to the window when it
// is made.
TEST_F(DropDownList, ItemsSetBeforeTheWindowExistsReachIt) {
    test::TestForm other{300, 200};
    ComboBox early;
    early.SetItems({L"ストップウォッチ", L"15秒", L"30秒"});
    early.SetItemIndex(1);
    early.Create({.parent = &other, .width = 144});
    ASSERT_TRUE(early.HandleAllocated());
    EXPECT_EQ(static_cast<int>(SendMessageW(early.Handle(), CB_GETCOUNT, 0, 0)), 3);
    EXPECT_EQ(static_cast<int>(SendMessageW(early.Handle(), CB_GETCURSEL, 0, 0)), 1);
    EXPECT_EQ(early.Text(), L"15秒");
    EXPECT_EQ(WindowText(early.Handle()), L"15秒");
}

TEST_F(DropDownList, ItemIndexFromCodeRaisesNoChange) {
    combo.SetItems({L"a", L"b", L"c"});
    EXPECT_EQ(WindowCount(), 3);
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), L"");
    combo.SetItemIndex(2);
    EXPECT_EQ(WindowSelection(), 2);
    EXPECT_EQ(combo.Text(), L"c");
    const struct {
        int Set, Shown;
    } cases[] = {{0, 0}, {3, -1}, {40, -1}, {-5, -1}, {1, 1}, {-1, -1}};
    for (const auto& c : cases) {
        combo.SetItemIndex(c.Set);
        EXPECT_EQ(combo.ItemIndex(), c.Shown) << c.Set;
        EXPECT_EQ(WindowSelection(), c.Shown) << c.Set;
    }
    Pump();
    // Pump first so that any notice the window posted would have arrived; selections made from
    // code raise none.
    EXPECT_TRUE(changes.empty());
}

// Key presses are the user's choice: Down moves from index 0 to 1 and End to the last index, 2,
// each raising one OnChange.
TEST_F(DropDownList, TheUsersChoiceRaisesOnChangeWithTheNewIndex) {
    combo.SetItems({L"a", L"b", L"c"});
    combo.SetItemIndex(0);
    Key(VK_DOWN);
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_EQ(combo.Text(), L"b");
    Key(VK_END);
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));
    EXPECT_EQ(combo.Text(), L"c");
}

TEST_F(DropDownList, NewItemsClearTheSelection) {
    combo.SetItems({L"a", L"b"});
    combo.SetItemIndex(1);
    // Adding an item keeps the current selection, whereas SetItems below replaces the list and
    // clears it.
    combo.AddItem(L"c");
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(WindowCount(), 3);
    combo.SetItems({L"x", L"y"});
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(WindowSelection(), -1);
    EXPECT_EQ(WindowCount(), 2);
    combo.ClearItems();
    EXPECT_EQ(WindowCount(), 0);
    EXPECT_TRUE(combo.Items().empty());
}

TEST_F(DropDownList, TheOpenedListShowsDropDownCountRows) {
    std::vector<std::wstring> items;
    for (int i = 0; i < 30; ++i) items.push_back(L"set " + std::to_wstring(i));
    combo.SetItems(items);
    const int itemHeight = static_cast<int>(SendMessageW(combo.Handle(), CB_GETITEMHEIGHT, 0, 0));
    ASSERT_GT(itemHeight, 0);
    COMBOBOXINFO info{sizeof(info)};
    ASSERT_TRUE(GetComboBoxInfo(combo.Handle(), &info));
    // Opens the list, measures its window while it is shown, and closes it again, pumping after
    // each step so the system finishes showing or hiding it.
    auto openedListHeight = [&] {
        SendMessageW(combo.Handle(), CB_SHOWDROPDOWN, TRUE, 0);
        Pump();
        RECT list{};
        GetWindowRect(info.hwndList, &list);
        SendMessageW(combo.Handle(), CB_SHOWDROPDOWN, FALSE, 0);
        Pump();
        return list.bottom - list.top;
    };
    for (int rows : {12, 4}) {
        combo.SetDropDownCount(rows);
        const int height = openedListHeight();
        // The opened list holds exactly rows items plus border: with an item height of 16 and 12
        // rows, the height must lie between 192 and 207.
        EXPECT_GE(height, rows * itemHeight) << rows;
        EXPECT_LT(height, (rows + 1) * itemHeight) << rows;
    }
    // Moving it keeps the rows, also with a height above the closed one, which is the system's.
    RECT before;
    GetWindowRect(combo.Handle(), &before);
    // Asking for 6 pixels more than the closed height leaves the window at the system's height,
    // and Height() reports that real height rather than the one asked for.
    combo.SetBounds(20, 30, 144, combo.Height() + 6);
    RECT after;
    GetWindowRect(combo.Handle(), &after);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
    EXPECT_EQ(combo.Height(), after.bottom - after.top);
    // After the move the list still opens with the last row count set, 4.
    EXPECT_GE(openedListHeight(), 4 * itemHeight);
}

}  // namespace
}  // namespace lh::ui

namespace lh::ui {
namespace {

HWND EditPart(const ComboBox& combo) { return test::ComboEditPart(combo.Handle()); }

class EditableCombo : public testing::Test {
protected:
    void SetUp() override {
        // The style must be set before Create, because csDropDown makes the window an editable box
        // with its own edit child.
        combo.SetStyle(csDropDown);
        combo.SetItems({L"ntp.nict.jp", L"jp.pool.ntp.org", L"pool.ntp.org"});
        combo.Create({.parent = &form, .left = 8, .top = 8, .width = 200});
        // Each notice records the text as it is at that moment, so changes shows what the box held
        // after each change.
        combo.OnChange = [this](Component* sender) {
            EXPECT_EQ(sender, &combo);
            changes.push_back(combo.Text());
        };
        ASSERT_NE(EditPart(combo), nullptr);
    }
    std::wstring Shown() const { return test::WindowText(EditPart(combo)); }
    int WindowSelection() const { return static_cast<int>(SendMessageW(combo.Handle(), CB_GETCURSEL, 0, 0)); }

    test::TestForm form{300, 120};
    ComboBox combo;
    std::vector<std::wstring> changes;
};

TEST_F(EditableCombo, TypingChangesTheTextAndRaisesOnChangeButCodeDoesNot) {
    EXPECT_EQ(GetWindowLongW(combo.Handle(), GWL_STYLE) & 3, CBS_DROPDOWN);
    // Setting the text or the index from code changes what is shown but raises no OnChange; an
    // index of -1 also clears the text.
    combo.SetText(L"time.example");
    EXPECT_EQ(Shown(), L"time.example");
    EXPECT_EQ(combo.Text(), L"time.example");
    combo.SetItemIndex(1);
    EXPECT_EQ(Shown(), L"jp.pool.ntp.org");
    EXPECT_EQ(combo.Text(), L"jp.pool.ntp.org");
    combo.SetItemIndex(-1);
    EXPECT_EQ(combo.Text(), L"");
    Pump();
    EXPECT_TRUE(changes.empty());

    // Characters sent to the edit part act as typing: each one raises its own notice carrying the
    // text so far, "x" and then "xy".
    SendMessageW(EditPart(combo), WM_CHAR, L'x', 1);
    SendMessageW(EditPart(combo), WM_CHAR, L'y', 1);
    Pump();
    EXPECT_EQ(changes, (std::vector<std::wstring>{L"x", L"xy"}));
    EXPECT_EQ(combo.Text(), L"xy");
}

TEST_F(EditableCombo, AChoiceFromTheListBecomesTheText) {
    combo.SetItemIndex(0);
    // Down in the edit part moves the selection from 0 to 1, and the chosen item becomes both the
    // text and the single notice.
    SendMessageW(EditPart(combo), WM_KEYDOWN, VK_DOWN, 1);
    Pump();
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(changes, std::vector<std::wstring>{L"jp.pool.ntp.org"});
    EXPECT_EQ(combo.Text(), L"jp.pool.ntp.org");
    EXPECT_EQ(Shown(), L"jp.pool.ntp.org");
}

TEST_F(EditableCombo, TheSelectionFollowsItsItemWhenItemsComeAndGo) {
    combo.SetItemIndex(1);
    // Inserting before the chosen item moves the selection with it, from 1 to 2; deleting item 3,
    // after it, leaves it at 2; deleting item 0 moves it back to 1.
    combo.InsertItem(0, L"first.example");
    EXPECT_EQ(combo.Items()[0], L"first.example");
    EXPECT_EQ(combo.ItemIndex(), 2);
    EXPECT_EQ(WindowSelection(), 2);
    combo.DeleteItem(3);
    EXPECT_EQ(combo.ItemIndex(), 2);
    combo.DeleteItem(0);
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(WindowSelection(), 1);
    // Deleting the chosen item clears the selection but leaves its text in the box, and none of
    // these changes raises OnChange.
    combo.DeleteItem(1);  // the chosen one: the text stays
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(WindowSelection(), -1);
    EXPECT_EQ(combo.Text(), L"jp.pool.ntp.org");
    EXPECT_EQ(Shown(), L"jp.pool.ntp.org");
    EXPECT_EQ(combo.Items(), std::vector<std::wstring>{L"ntp.nict.jp"});
    EXPECT_EQ(static_cast<int>(SendMessageW(combo.Handle(), CB_GETCOUNT, 0, 0)), 1);
    Pump();
    EXPECT_TRUE(changes.empty());
}

// Text put in the box without a notice (WM_SETTEXT, as automation and accessibility tools do) is
// the text code reads, and code that sets the text the box held before puts it back.
TEST_F(EditableCombo, TextTheWindowWasGivenWithoutANoticeIsTheText) {
    auto setWindowText = [&](const wchar_t* text) {
        SendMessageW(combo.Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    };
    combo.SetItemIndex(0);
    setWindowText(L"127.0.0.1");
    EXPECT_EQ(Shown(), L"127.0.0.1");
    EXPECT_EQ(combo.Text(), L"127.0.0.1");
    // "ntp.nict.jp" is what the box held before WM_SETTEXT, yet setting it from code must still
    // show it again rather than be skipped as unchanged.
    combo.SetText(L"ntp.nict.jp");
    EXPECT_EQ(Shown(), L"ntp.nict.jp");
    EXPECT_EQ(combo.Text(), L"ntp.nict.jp");
    setWindowText(L"127.0.0.1");
    // Replacing the items leaves the typed text of an editable box alone.
    combo.SetItems({L"a.example", L"b.example"});  // the box's text stays
    EXPECT_EQ(Shown(), L"127.0.0.1");
    EXPECT_EQ(combo.Text(), L"127.0.0.1");
    Pump();
    EXPECT_TRUE(changes.empty());
}

TEST_F(EditableCombo, TextSetBeforeTheWindowExistsIsShown) {
    ComboBox early;
    early.SetStyle(csDropDown);
    early.SetItems({L"a", L"b"});
    early.SetText(L"typed");
    early.Create({.parent = &form, .top = 60, .width = 120});
    EXPECT_EQ(test::WindowText(EditPart(early)), L"typed");
    EXPECT_EQ(early.Text(), L"typed");
}

// The box's edit part is the system's window: Alt with a letter typed there still reaches the
// other controls' accelerators.
TEST_F(EditableCombo, AltWithALetterInTheEditPartReachesTheAccelerators) {
    Label label;
    Edit edit;
    // The label's caption carries the accelerator for L, and SetFocusControl sends that
    // accelerator to the edit.
    label.Create({.parent = &form, .left = 8, .top = 60, .caption = std::wstring(L"行(&L) :")});
    edit.Create({.parent = &form, .left = 80, .top = 56, .width = 60, .height = 20});
    label.SetFocusControl(&edit);
    SetForegroundWindow(form.Handle());
    combo.SetFocus();
    ASSERT_EQ(GetFocus(), EditPart(combo));
    // Alt+L typed in the combo's edit part must move the focus to the edit linked to the label.
    test::TypeKey(GetFocus(), 'L', true);
    EXPECT_EQ(GetFocus(), edit.Handle());
}

// The edit part of a box that selects its whole text at every focus, as Windows' combo box does;
// Wine's does so only at the first.
WNDPROC systemEditPart = nullptr;
// Runs the system's edit procedure first, then selects the whole text after every WM_SETFOCUS, to
// copy the box that selects at each focus.
LRESULT CALLBACK SelectingEditPart(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CallWindowProcW(systemEditPart, window, msg, wParam, lParam);
    if (msg == WM_SETFOCUS) SendMessageW(window, EM_SETSEL, 0, -1);
    return result;
}

// Its form left for another window and activated again, the box has its caret and selection
// back, whatever the system's box does as the focus comes; Tab still selects the whole text.
TEST_F(EditableCombo, TheCaretComesBackWithItsActivatedForm) {
    Edit next;
    next.Create({.parent = &form, .left = 220, .top = 8, .width = 60, .height = 20});
    next.SetTabStop(true);
    combo.SetTabStop(true);
    combo.SetText(L"ntp.nict.jp");
    SetForegroundWindow(form.Handle());
    Pump();
    const HWND edit = EditPart(combo);
    const auto selection = [edit] {
        DWORD start = 0, end = 0;
        SendMessageW(edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
        return std::pair{int(start), int(end)};
    };
    for (bool windowsBox : {false, true}) {
        SCOPED_TRACE(windowsBox ? "a box that selects at every focus" : "the system's box");
        // The procedure is swapped only on the second pass; the old one is kept in systemEditPart
        // so the call above can chain to it and the end of the test can restore it.
        if (windowsBox)
            systemEditPart = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SelectingEditPart)));
        test::ClickBehindText(edit);
        ASSERT_EQ(GetFocus(), edit);
        // Selects characters 4 to 8, which must survive switching to another window and coming
        // back, whatever the edit part does when the focus returns.
        SendMessageW(edit, EM_SETSEL, 4, 8);
        test::SwitchAwayAndBack(form.Handle());
        ASSERT_EQ(GetFocus(), edit);
        EXPECT_EQ(selection(), std::pair(4, 8));
        test::TypeKey(edit, VK_TAB);
        ASSERT_EQ(GetFocus(), next.Handle());
        // Shift is held for the Tab below, so the focus moves back from next to the combo.
        test::HeldKeys shift(true, false);
        test::TypeKey(GetFocus(), VK_TAB);
        ASSERT_EQ(GetFocus(), edit);
        // Reached with Tab, the box selects its whole text: "ntp.nict.jp" is 11 characters, so the
        // selection runs from 0 to 11.
        EXPECT_EQ(selection(), std::pair(0, 11));
    }
    // Puts the system's edit procedure back before the combo is destroyed.
    SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemEditPart));
}

}  // namespace
}  // namespace lh::ui
