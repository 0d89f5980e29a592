// TScrollBoxEx: keys to scroll messages, dialog code, focus on a click.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "clock/controls/ScrollBoxEx.h"
#include "platform/ui/StdCtrls.h"
#include "tests/win/platform/UiTestSupport.h"

namespace lh {
namespace {

// Records the scroll messages the box sends itself.
class SpyScrollBox : public TScrollBoxEx {
public:
    struct Message {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Message> scrolls;

protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_VSCROLL || msg == WM_HSCROLL) scrolls.push_back({msg, wParam, lParam});
        return TScrollBoxEx::WndProc(msg, wParam, lParam);
    }
};

class ScrollBox : public testing::Test {
protected:
    test::TestForm form{300, 200};
    SpyScrollBox box;
    ui::Shape content;  // larger than the box in both directions

    void SetUp() override {
        box.Create({.parent = &form, .left = 10, .top = 10, .width = 120, .height = 100});
        content.Create({.parent = &box, .left = 0, .top = 0, .width = 400, .height = 600});
        test::Pump();
    }
    void Key(WORD vk) { SendMessageW(box.Handle(), WM_KEYDOWN, vk, 1); }
};

TEST_F(ScrollBox, ConstructorDefaults) {
    TScrollBoxEx fresh;
    EXPECT_TRUE(fresh.TabStop());
    EXPECT_EQ(fresh.Width(), 185);
    EXPECT_EQ(fresh.Height(), 41);
    EXPECT_TRUE(fresh.AutoScroll());
}

TEST_F(ScrollBox, CursorAndPageKeysSendScrollMessagesToTheBox) {
    struct Case {
        WORD key;
        UINT msg;
        WORD code;
    };
    const Case cases[] = {{VK_PRIOR, WM_VSCROLL, SB_PAGEUP},   {VK_NEXT, WM_VSCROLL, SB_PAGEDOWN},
                          {VK_UP, WM_VSCROLL, SB_LINEUP},      {VK_DOWN, WM_VSCROLL, SB_LINEDOWN},
                          {VK_LEFT, WM_HSCROLL, SB_LINELEFT},  {VK_RIGHT, WM_HSCROLL, SB_LINERIGHT}};
    for (const Case& c : cases) {
        box.scrolls.clear();
        Key(c.key);
        ASSERT_EQ(box.scrolls.size(), 1u) << c.key;
        EXPECT_EQ(box.scrolls[0].msg, c.msg);
        EXPECT_EQ(box.scrolls[0].wParam, MAKEWPARAM(c.code, 0));
        EXPECT_EQ(box.scrolls[0].lParam, 0);
    }
    for (WORD other : {WORD(VK_HOME), WORD(VK_END), WORD(VK_RETURN), WORD('A')}) {
        box.scrolls.clear();
        Key(other);
        EXPECT_TRUE(box.scrolls.empty()) << other;
    }
}

TEST_F(ScrollBox, KeysMoveThePositionByLinesAndPages) {
    auto& vert = box.VertScrollBar();
    auto& horz = box.HorzScrollBar();
    EXPECT_EQ(vert.Range(), 600);
    EXPECT_EQ(horz.Range(), 400);
    Key(VK_DOWN);
    EXPECT_EQ(vert.Position(), 8);
    EXPECT_EQ(content.Top(), -8);
    Key(VK_NEXT);
    EXPECT_EQ(vert.Position(), 8 + box.ClientHeight() * 9 / 10);
    Key(VK_PRIOR);
    Key(VK_UP);
    EXPECT_EQ(vert.Position(), 0);
    Key(VK_UP);  // stays within the range
    EXPECT_EQ(vert.Position(), 0);
    Key(VK_RIGHT);
    EXPECT_EQ(horz.Position(), 8);
    EXPECT_EQ(content.Left(), -8);
    Key(VK_LEFT);
    EXPECT_EQ(horz.Position(), 0);
    for (int i = 0; i < 200; ++i) Key(VK_NEXT);
    EXPECT_EQ(vert.Position(), 600 - box.ClientHeight());
}

TEST_F(ScrollBox, HiddenHorizontalBarDoesNotScroll) {
    box.HorzScrollBar().SetVisible(false);
    Key(VK_RIGHT);
    EXPECT_EQ(box.HorzScrollBar().Position(), 0);
    EXPECT_EQ(content.Left(), 0);
}

TEST_F(ScrollBox, KeyClearedByOnKeyDownDoesNotScroll) {
    std::vector<WORD> seen;
    box.OnKeyDown = [&](ui::Component*, WORD& key, ui::TShiftState) {
        seen.push_back(key);
        if (key == VK_DOWN) key = 0;
    };
    Key(VK_DOWN);
    EXPECT_TRUE(box.scrolls.empty());
    Key(VK_NEXT);
    EXPECT_EQ(box.scrolls.size(), 1u);
    EXPECT_EQ(seen, (std::vector<WORD>{VK_DOWN, VK_NEXT}));
}

TEST_F(ScrollBox, FormKeyPreviewConsumesKeysFirst) {
    form.SetKeyPreview(true);
    form.OnKeyDown = [](ui::Component*, WORD& key, ui::TShiftState) {
        if (key == VK_LEFT || key == VK_RIGHT) key = 0;
    };
    Key(VK_RIGHT);
    Key(VK_DOWN);
    ASSERT_EQ(box.scrolls.size(), 1u);
    EXPECT_EQ(box.scrolls[0].msg, UINT(WM_VSCROLL));
}

TEST_F(ScrollBox, WantsArrowsAndAllKeys) {
    EXPECT_EQ(SendMessageW(box.Handle(), WM_GETDLGCODE, 0, 0), 5);
}

TEST_F(ScrollBox, AClickFocusesOnlyAnEnabledBox) {
    std::vector<std::string> log;
    box.OnFocusEnter = [&](ui::Component*) { log.push_back("enter"); };
    box.OnFocusLeave = [&](ui::Component*) { log.push_back("leave"); };
    int downs = 0;
    box.OnMouseDown = [&](ui::Component*, ui::TMouseButton, ui::TShiftState, int, int) { ++downs; };
    content.SetVisible(false);  // a click on a child control goes to that control
    SetFocus(form.Handle());
    box.SetEnabled(false);
    SendMessageW(box.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, test::At(5, 5));
    SendMessageW(box.Handle(), WM_LBUTTONUP, 0, test::At(5, 5));
    EXPECT_NE(GetFocus(), box.Handle());
    box.SetEnabled(true);
    SendMessageW(box.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, test::At(5, 5));
    SendMessageW(box.Handle(), WM_LBUTTONUP, 0, test::At(5, 5));
    EXPECT_EQ(GetFocus(), box.Handle());  // though it holds no focusable child
    EXPECT_EQ(downs, 2);
    TScrollBoxEx other;
    other.Create({.parent = &form, .left = 150, .top = 10, .width = 50, .height = 50});
    SendMessageW(other.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, test::At(5, 5));
    SendMessageW(other.Handle(), WM_LBUTTONUP, 0, test::At(5, 5));
    EXPECT_EQ(GetFocus(), other.Handle());
    EXPECT_EQ(test::Join(log), "enter leave");
}

TEST_F(ScrollBox, HitTestIsTheSystemsForTheScrollBars) {
    RECT r;
    GetWindowRect(box.Handle(), &r);
    // The vertical bar sits at the right edge inside the window.
    LRESULT hit = SendMessageW(box.Handle(), WM_NCHITTEST, 0, MAKELPARAM(r.right - 3, (r.top + r.bottom) / 2));
    EXPECT_EQ(hit, HTVSCROLL);
    hit = SendMessageW(box.Handle(), WM_NCHITTEST, 0, MAKELPARAM(r.left + 5, r.top + 5));
    EXPECT_EQ(hit, HTCLIENT);
}

// A box with controls above, inside and below its view, one of them inside a panel, one wider
// and one taller than the box, and a label on the form for the panel's edit box.
class FocusInView : public testing::Test {
protected:
    test::TestForm form{300, 200};
    TScrollBoxEx box;
    ui::Button btnFirst, btnBelow, btnWide, btnTall;
    ui::WinControl panel;
    ui::Edit edtInPanel;
    ui::Label lblEdit;

    void SetUp() override {
        box.Create({.parent = &form, .left = 10, .top = 10, .width = 150, .height = 100});
        btnFirst.Create({.parent = &box, .left = 4, .top = 4, .width = 60, .height = 24});
        panel.Create({.parent = &box, .left = 0, .top = 150, .width = 140, .height = 100});
        edtInPanel.Create({.parent = &panel, .left = 10, .top = 60, .width = 80, .height = 20});
        btnBelow.Create({.parent = &box, .left = 4, .top = 400, .width = 60, .height = 24});
        btnWide.Create({.parent = &box, .left = 200, .top = 440, .width = 400, .height = 24});
        btnTall.Create({.parent = &box, .left = 4, .top = 500, .width = 60, .height = 300});
        for (ui::WinControl* c : std::initializer_list<ui::WinControl*>{&btnFirst, &edtInPanel, &btnBelow, &btnWide,
                                                                       &btnTall})
            c->SetTabStop(true);
        lblEdit.Create({.parent = &form, .left = 180, .top = 10, .caption = std::wstring(L"名前(&N)")});
        lblEdit.SetFocusControl(&edtInPanel);
        SetForegroundWindow(form.Handle());
        test::Pump();
    }
    // The control's bounds in the box's client area, as the screen shows them.
    RECT InBox(const ui::WinControl& c) const {
        RECT r;
        GetWindowRect(c.Handle(), &r);
        MapWindowPoints(HWND_DESKTOP, box.Handle(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
};

// Whatever moves the focus, the box scrolls just enough to show the whole control: its bottom
// at the box's bottom coming from above, its top at the top coming from below, nothing when it
// shows already; one taller or wider than the box shows its top left. The bars follow.
TEST_F(FocusInView, TheFocusedControlIsScrolledJustIntoView) {
    auto& vert = box.VertScrollBar();
    auto& horz = box.HorzScrollBar();
    const int bottom = box.ClientHeight() - 24;  // a button's top when its bottom ends the view
    auto tab = [](bool back) {
        return [back] {
            test::HeldKeys shift(back, false);
            test::TypeKey(GetFocus(), VK_TAB);
        };
    };
    struct Case {
        const char* how;
        std::function<void()> move;
        ui::WinControl* focused;
        int top, left;  // where the control then shows in the box
    } cases[] = {
        {"in view already", [&] { btnFirst.SetFocus(); }, &btnFirst, 4, 4},
        {"code", [&] { btnBelow.SetFocus(); }, &btnBelow, bottom, 4},
        {"Shift+Tab, into a panel", tab(true), &edtInPanel, 0, 10},
        {"Tab", tab(false), &btnBelow, bottom, 4},
        {"Tab to a wider one", tab(false), &btnWide, bottom, 0},
        {"Tab to a taller one, back to the left", tab(false), &btnTall, 0, 0},
        {"a label's letter", [] { test::TypeKey(GetFocus(), 'N', true); }, &edtInPanel, 0, 6},  // 4 scrolled
    };
    for (const Case& c : cases) {
        c.move();
        ASSERT_EQ(GetFocus(), c.focused->Handle()) << c.how;
        const RECT r = InBox(*c.focused);
        EXPECT_EQ(r.top, c.top) << c.how;
        EXPECT_EQ(r.left, c.left) << c.how;
        EXPECT_EQ(GetScrollPos(box.Handle(), SB_VERT), vert.Position()) << c.how;
        EXPECT_EQ(GetScrollPos(box.Handle(), SB_HORZ), horz.Position()) << c.how;
    }
    // The bar's scrolling goes on from where the focus left the box.
    const int at = vert.Position();
    SendMessageW(box.Handle(), WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(vert.Position(), at + vert.Increment());
    EXPECT_EQ(InBox(edtInPanel).top, -vert.Increment());
}

// A box whose horizontal bar is hidden, as the pages' are, never scrolls sideways.
TEST_F(FocusInView, AHiddenBarDoesNotScrollItsWay) {
    box.HorzScrollBar().SetVisible(false);
    btnWide.SetFocus();
    EXPECT_EQ(box.HorzScrollBar().Position(), 0);
    EXPECT_EQ(InBox(btnWide).left, 200);
    EXPECT_EQ(InBox(btnWide).bottom, box.ClientHeight());
}

}  // namespace
}  // namespace lh
