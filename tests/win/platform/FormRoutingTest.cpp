// What a form sees before its controls: accelerator keys, the mouse wheel, and the menu item
// under selection for the hint line. Driven by the messages the system sends, through the
// message loop where the system queues them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "tests/win/platform/UiTestSupport.h"

namespace lh::ui {
namespace {

using test::Pump;
using test::TypeKey;

// A form with every kind of accelerator: a label for an edit box, a button, a check box, a
// letter that a button and a check box share, and letters of controls that cannot act.
class Accelerators : public ::testing::Test {
protected:
    void SetUp() override {
        form.Font().SetCharset(SHIFTJIS_CHARSET);
        panel.Create({.parent = &form, .left = 0, .top = 0, .width = 400, .height = 150});
        lblName.Create({.parent = &panel, .left = 4, .top = 8, .caption = std::wstring(L"名前(&N) :")});
        lblName.SetFocusControl(&edtName);
        edtName.Create({.parent = &panel, .left = 80, .top = 4, .width = 80, .height = 20});
        btnGo.Create({.parent = &panel, .left = 170, .top = 4, .caption = std::wstring(L"実行(&G)")});
        btnGo.OnClick = [this](Component*) { ++clicks; };
        chkOne.Create({.parent = &panel, .left = 4, .top = 40, .caption = std::wstring(L"一つ(&O)")});
        btnShared.Create({.parent = &panel, .left = 170, .top = 40, .caption = std::wstring(L"更新(&R)")});
        btnShared.OnClick = [this](Component*) { ++clicks; };
        chkShared.Create({.parent = &panel, .left = 4, .top = 70, .caption = std::wstring(L"種族装備(&R)")});
        btnHidden.Create({.parent = &panel, .left = 170, .top = 70, .caption = std::wstring(L"隠れ(&H)")});
        btnHidden.Hide();
        btnHidden.OnClick = [this](Component*) { ++clicks; };
        chkOff.Create({.parent = &panel, .left = 4, .top = 100, .caption = std::wstring(L"無効(&D)")});
        chkOff.SetEnabled(false);
        lblAlone.Create({.parent = &panel, .left = 170, .top = 104, .caption = std::wstring(L"ラベル(&L)")});
        SetForegroundWindow(form.Handle());
        Pump();
    }
    static WinControl* Focused() { return WinControl::FromHandle(GetFocus()); }
    // Alt with the letter, typed into the control that has the focus.
    static void Alt(WORD letter) { TypeKey(GetFocus(), letter, true); }

    test::TestForm form{400, 150};
    WinControl panel;
    Label lblName, lblAlone;
    Edit edtName;
    Button btnGo, btnShared, btnHidden;
    CheckBox chkOne, chkShared, chkOff;
    int clicks = 0;
};

TEST_F(Accelerators, AltWithALetterThatOneControlHasMakesItAct) {
    btnGo.SetFocus();
    Alt('N');  // the label passes the focus to its edit box
    EXPECT_EQ(Focused(), &edtName);
    EXPECT_EQ(clicks, 0);

    Alt('G');  // a button clicks and leaves the focus where it was
    EXPECT_EQ(Focused(), &edtName);
    EXPECT_EQ(clicks, 1);

    Alt('O');  // a check box takes the focus and toggles, with its click event
    EXPECT_EQ(Focused(), &chkOne);
    EXPECT_TRUE(chkOne.Checked());
    Alt('O');
    EXPECT_FALSE(chkOne.Checked());
}

TEST_F(Accelerators, ControlsThatCannotActDoNotAnswer) {
    edtName.SetFocus();
    for (WORD letter : {'H', 'D', 'L', 'Z'}) {  // hidden, disabled, a label without a control, nobody's
        Alt(letter);
        EXPECT_EQ(Focused(), &edtName) << char(letter);
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(chkOff.Checked());

    edtName.SetEnabled(false);  // the label's control cannot take the focus
    btnGo.SetFocus();
    Alt('N');
    EXPECT_EQ(Focused(), &btnGo);
}

// As in the system's dialogs: a letter that several controls share moves the focus on to the
// next of them, round and round, and none of them acts.
TEST_F(Accelerators, ALetterThatTwoControlsShareOnlyCyclesTheFocus) {
    edtName.SetFocus();
    Alt('R');
    EXPECT_EQ(Focused(), &btnShared);
    Alt('R');
    EXPECT_EQ(Focused(), &chkShared);
    Alt('R');
    EXPECT_EQ(Focused(), &btnShared);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(chkShared.Checked());
}

// Without Alt a letter is an accelerator only where the focused control does not take
// characters, as a button does not and an edit box does.
TEST_F(Accelerators, APlainLetterCountsWhereTheFocusedControlTakesNoCharacters) {
    btnGo.SetFocus();
    TypeKey(GetFocus(), 'N');
    EXPECT_EQ(Focused(), &edtName);
    TypeKey(GetFocus(), 'G');
    EXPECT_EQ(Focused(), &edtName);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(edtName.Text(), L"g");
}

TEST_F(Accelerators, ALabelForgetsAControlThatGoes) {
    auto list = std::make_unique<ComboBox>();
    list->Create({.parent = &panel, .left = 250, .top = 100, .width = 100});
    lblAlone.SetFocusControl(list.get());
    list.reset();
    EXPECT_EQ(lblAlone.FocusControl(), nullptr);
    btnGo.SetFocus();
    Alt('L');
    EXPECT_EQ(Focused(), &btnGo);
}

// A focused control that is greyed or hidden hands the focus on to the next control of its form
// that can take it (past the hidden and the disabled ones), or, when none can, to the form, which
// then still gets the keys. A control without the focus takes nothing from the one that has it.
TEST_F(Accelerators, AGreyedOrHiddenFocusedControlHandsTheFocusOn) {
    struct Case {
        const char* name;
        WinControl* focused;
        std::function<void()> change;
        WinControl* expected;  // nullptr: the form
    } cases[] = {
        {"greyed", &btnGo, [this] { btnGo.SetEnabled(false); }, &chkOne},
        {"hidden, past the hidden and the greyed", &chkShared, [this] { chkShared.Hide(); }, &edtName},
        {"another one greyed", &btnShared, [this] { chkOne.SetEnabled(false); }, &btnShared},
        {"its parent hidden", &edtName, [this] { panel.Hide(); }, nullptr},  // the last: the form keeps it
    };
    for (const Case& c : cases) {
        for (WinControl* w : std::initializer_list<WinControl*>{&panel, &btnGo, &chkOne, &chkShared}) {
            w->Show();
            w->SetEnabled(true);
        }
        c.focused->SetFocus();
        ASSERT_EQ(Focused(), c.focused) << c.name;
        c.change();
        Pump();
        EXPECT_EQ(GetFocus(), c.expected ? c.expected->Handle() : form.Handle()) << c.name;
    }
    std::wstring typed;
    form.OnKeyPress = [&](Component*, wchar_t& key) { typed += key; };
    TypeKey(GetFocus(), '7');
    EXPECT_EQ(typed, L"7");
}

// A form that records the wheel it is offered, and takes it or not.
class WheelForm : public test::TestForm {
public:
    WheelForm() : TestForm(300, 120) {}
    bool take = false;
    std::vector<short> offered;

protected:
    bool MouseWheelPreview(WPARAM wParam, LPARAM) override {
        offered.push_back(GET_WHEEL_DELTA_WPARAM(wParam));
        return take;
    }
};

class Wheel : public ::testing::Test {
protected:
    void SetUp() override {
        panel.Create({.parent = &form, .width = 300, .height = 120});
        list.SetItems({L"一", L"二", L"三", L"四"});
        list.Create({.parent = &panel, .left = 10, .top = 10, .width = 100});
        list.SetItemIndex(1);
        list.OnChange = [this](Component*) { ++changes; };
        field.Create({.parent = &panel, .left = 10, .top = 50, .width = 100, .height = 30});
        SetForegroundWindow(form.Handle());
        Pump();
    }
    // One notch, to the window with the focus, as the system posts it.
    static void Notch(short delta) {
        POINT p;
        GetCursorPos(&p);
        PostMessageW(GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(p.x, p.y));
        Pump();
    }

    WheelForm form;
    WinControl panel, field;
    ComboBox list;
    int changes = 0;
};

TEST_F(Wheel, TheFormSeesTheWheelBeforeTheFocusedListAndMayTakeIt) {
    list.SetFocus();
    ASSERT_EQ(GetFocus(), list.Handle());
    form.take = true;
    Notch(-120);
    EXPECT_EQ(form.offered, (std::vector<short>{-120}));
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(changes, 0);

    form.take = false;  // left to the list: it changes its choice, as a list does
    Notch(-120);
    EXPECT_EQ(form.offered.size(), 2u);
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(changes, 1);
}

// The default procedure hands a wheel nobody took on to the parent windows: the form is offered
// it once, not once for each of them.
TEST_F(Wheel, AWheelPassedUpTheParentsIsOfferedOnce) {
    field.SetFocus();
    ASSERT_EQ(GetFocus(), field.Handle());
    Notch(120);
    EXPECT_EQ(form.offered, (std::vector<short>{120}));
}

// ---- The hint line in a menu

class MenuHints : public ::testing::Test {
protected:
    void SetUp() override {
        page.SetCaption(L"タイマー(&T)");
        page.SetHint(L"タイマーのページを開きます。");
        exit.SetCaption(L"終了(&X)");
        exit.SetHint(L"終了します。");
        MenuItem& group = menu.Items().Add(std::make_unique<MenuItem>());
        group.SetCaption(L"ページ切り替え(&P)");
        group.SetHint(L"ページ切り替えに関するメニューグループです。");
        group.Add(page);
        menu.Items().Add(MenuItem::Separator());
        menu.Items().Add(exit);
        App().SetHint(L"前のヒント");
    }
    void TearDown() override { App().SetHint({}); }
    // The hint after each step of keys typed into the open menu.
    std::vector<std::wstring> HintsWhileOpen(const std::vector<std::vector<WORD>>& steps) {
        std::vector<std::wstring> hints;
        std::vector<std::function<void()>> timed;
        for (const auto& keys : steps) {
            timed.push_back([this, keys] {
                for (WORD key : keys) PostMessageW(form.Handle(), WM_KEYDOWN, key, 0);
            });
            timed.push_back([&hints] { hints.push_back(App().Hint()); });
        }
        test::TimedSteps run(std::move(timed));
        POINT at{60, 60};
        ClientToScreen(form.Handle(), &at);
        menu.Popup(form.Handle(), at);
        EXPECT_TRUE(run.Done());
        return hints;
    }

    test::TestForm form{200, 100};
    Action page, exit;
    PopupMenu menu;
};

TEST_F(MenuHints, TheSelectedItemsHintShowsAndTheClosingClearsIt) {
    const auto hints = HintsWhileOpen({{VK_DOWN}, {VK_RIGHT}, {VK_ESCAPE, VK_DOWN}});
    EXPECT_EQ(hints, (std::vector<std::wstring>{L"ページ切り替えに関するメニューグループです。",
                                                 L"タイマーのページを開きます。", L"終了します。"}));
    EXPECT_EQ(App().Hint(), L"");
}

// The system menu and other menus are not ours: their items clear the line.
TEST_F(MenuHints, AnItemOfAnotherMenuClearsTheHint) {
    HMENU other = CreatePopupMenu();
    AppendMenuW(other, MF_STRING, 7, L"他");
    SendMessageW(form.Handle(), WM_MENUSELECT, MAKEWPARAM(7, MF_STRING), reinterpret_cast<LPARAM>(other));
    DestroyMenu(other);
    EXPECT_EQ(App().Hint(), L"");
}

}  // namespace
}  // namespace lh::ui
