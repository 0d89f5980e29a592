// The control tree: bounds, alignment, anchors, parent colour and font, windowless painting,
// hit-testing, clicks, capture, enter and leave, cursors, scrolling, focus and tab order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Forms.h"
#include "platform/ui/MouseTracker.h"
#include "platform/ui/StdCtrls.h"
#include "tests/win/platform/UiTestSupport.h"

namespace lh::ui {
namespace {

using test::At;
using test::Pump;

// True while the window holds an invalidated region that has not been painted yet. The rect
// pointer is null and erase is FALSE, so the check only reads the region and leaves it in place.
bool PendingPaint(HWND w) { return GetUpdateRect(w, nullptr, FALSE) != FALSE; }

// OnResize counts only changes of size, and Create fires it once. Setting the bounds a shape
// already has must neither invalidate the form nor fire the handler again.
TEST(Bounds, EqualBoundsChangeNothing) {
    test::TestForm form{200, 100};
    Shape shape;
    int resized = 0;
    shape.OnResize = [&](Component*) { ++resized; };
    shape.Create({.parent = &form, .left = 10, .top = 10, .width = 30, .height = 20});
    EXPECT_EQ(resized, 1);
    // Painting away the invalidation left by creation means any region pending after this point
    // comes from the setter calls below.
    UpdateWindow(form.Handle());
    shape.SetBounds(10, 10, 30, 20);
    shape.SetLeft(10);
    EXPECT_FALSE(PendingPaint(form.Handle()));
    EXPECT_EQ(resized, 1);
    shape.SetLeft(11);  // a move repaints but is no resize
    EXPECT_TRUE(PendingPaint(form.Handle()));
    EXPECT_EQ(resized, 1);
    // The width goes from 30 to 31, so the resize count moves from 1 to 2.
    shape.SetWidth(31);
    EXPECT_EQ(resized, 2);
}

// After the system moves the window directly, Left, Height and ClientWidth must report the
// window's new place and size.
TEST(Bounds, WindowedBoundsFollowTheWindow) {
    test::TestForm form{200, 100};
    WinControl child;
    child.Create({.parent = &form, .left = 5, .top = 6, .width = 50, .height = 40});
    ASSERT_TRUE(child.HandleAllocated());
    RECT r;
    GetWindowRect(child.Handle(), &r);
    // GetWindowRect gives screen coordinates. Mapping both corners into the form's client space
    // gives the child's position relative to its parent, which is what Create was given.
    MapWindowPoints(HWND_DESKTOP, form.Handle(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.top, 6);
    EXPECT_EQ(r.right - r.left, 50);
    SetWindowPos(child.Handle(), nullptr, 20, 21, 30, 31, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(child.Left(), 20);
    EXPECT_EQ(child.Height(), 31);
    EXPECT_EQ(child.ClientWidth(), 30);
}

// Worked numbers on a 200 by 100 client: top takes rows 0 to 10 at full width, and bottom starts
// at 100 - 15 = 85. Left and right share rows 10 to 85, a height of 75, and right starts at 200 -
// 25 = 175. Client fills what remains, 175 - 20 = 155 wide. The unaligned shape keeps its own
// bounds.
TEST(Align, FillsTheClientAreaInOrderTopBottomLeftRightClient) {
    test::TestForm form{200, 100};
    Shape top, bottom, left, right, client, free;
    top.Create({.parent = &form, .height = 10, .align = alTop});
    bottom.Create({.parent = &form, .height = 15, .align = alBottom});
    left.Create({.parent = &form, .width = 20, .align = alLeft});
    right.Create({.parent = &form, .width = 25, .align = alRight});
    client.Create({.parent = &form, .align = alClient});
    free.Create({.parent = &form, .left = 3, .top = 4, .width = 5, .height = 6});
    auto rect = [](const Control& c) { return std::vector<int>{c.Left(), c.Top(), c.Width(), c.Height()}; };
    EXPECT_EQ(rect(top), (std::vector<int>{0, 0, 200, 10}));
    EXPECT_EQ(rect(bottom), (std::vector<int>{0, 85, 200, 15}));
    EXPECT_EQ(rect(left), (std::vector<int>{0, 10, 20, 75}));
    EXPECT_EQ(rect(right), (std::vector<int>{175, 10, 25, 75}));
    EXPECT_EQ(rect(client), (std::vector<int>{20, 10, 155, 75}));
    EXPECT_EQ(rect(free), (std::vector<int>{3, 4, 5, 6}));
    // Hiding one lets the others take its room.
    top.Hide();
    // With top hidden, left starts at row 0 and reaches down to bottom's 85.
    EXPECT_EQ(rect(left), (std::vector<int>{0, 0, 20, 85}));
    // Widening to 300 gives the client control 300 - 20 - 25 = 255.
    form.SetClientSize(300, 100);
    EXPECT_EQ(rect(client), (std::vector<int>{20, 0, 255, 85}));
}

// The form grows by 60 in width and 40 in height. The shape anchored on all sides stretches by
// that much: 100 + 60 = 160 and 50 + 40 = 90. The shape anchored right and bottom moves instead:
// 150 + 60 = 210 and 70 + 40 = 110. The unanchored one stays at 150.
TEST(Anchors, RightAndBottomKeepTheirDistances) {
    test::TestForm form{200, 100};
    Shape stretch, moving, fixed;
    stretch.Create({.parent = &form, .left = 10, .top = 10, .width = 100, .height = 50,
                    .anchors = TAnchors{akLeft, akTop, akRight, akBottom}});
    moving.Create({.parent = &form, .left = 150, .top = 70, .width = 20, .height = 10,
                   .anchors = TAnchors{akRight, akBottom}});
    fixed.Create({.parent = &form, .left = 150, .top = 10, .width = 20, .height = 10});
    form.SetClientSize(260, 140);
    EXPECT_EQ(stretch.Width(), 160);
    EXPECT_EQ(stretch.Height(), 90);
    EXPECT_EQ(stretch.Left(), 10);
    EXPECT_EQ(moving.Left(), 210);
    EXPECT_EQ(moving.Top(), 110);
    EXPECT_EQ(moving.Width(), 20);
    EXPECT_EQ(fixed.Left(), 150);
}

// Colour and font pass down through the windowed panel to the inner label. Setting either one on a
// control clears its parent flag, so later changes on the form no longer reach it.
TEST(ParentValues, ColourAndFontFollowTheParentUntilSet) {
    test::TestForm form{100, 100};
    form.SetColor(RGB(1, 2, 3));
    Label label;
    WinControl panel;
    Label inner;
    label.Create({.parent = &form});
    panel.Create({.parent = &form});
    inner.Create({.parent = &panel});
    EXPECT_EQ(label.Color(), RGB(1, 2, 3));
    EXPECT_EQ(inner.Color(), RGB(1, 2, 3));
    form.SetColor(RGB(4, 5, 6));
    EXPECT_EQ(inner.Color(), RGB(4, 5, 6));
    label.SetColor(RGB(7, 7, 7));
    EXPECT_FALSE(label.ParentColor());
    form.SetColor(RGB(8, 8, 8));
    EXPECT_EQ(label.Color(), RGB(7, 7, 7));

    form.Font().SetHeight(-20);
    EXPECT_EQ(inner.Font().Height(), -20);
    EXPECT_TRUE(inner.ParentFont());
    // Changing only the style still detaches inner from the form's font. Its height stays at -20
    // while the label follows the form down to -10.
    inner.Font().SetStyle({fsBold});
    EXPECT_FALSE(inner.ParentFont());
    form.Font().SetHeight(-10);
    EXPECT_EQ(inner.Font().Height(), -20);
    EXPECT_EQ(label.Font().Height(), -10);
    // Turning the flag back on re-adopts the form's current font at once.
    inner.SetParentFont(true);
    EXPECT_EQ(inner.Font().Height(), -10);
}

// ShowHint is false until the form sets it. An explicit false on the shape then wins and clears
// ParentShowHint.
TEST(ParentValues, ShowHintComesFromTheParentUntilSet) {
    test::TestForm form{100, 100};
    Shape shape;
    shape.Create({.parent = &form});
    EXPECT_FALSE(shape.ShowHint());
    form.SetShowHint(true);
    EXPECT_TRUE(shape.ShowHint());
    shape.SetShowHint(false);
    EXPECT_FALSE(shape.ShowHint());
    EXPECT_FALSE(shape.ParentShowHint());
}

// Windowless shapes are painted by the form in creation order, so later ones cover earlier ones
// where they overlap. Hidden ones are not painted at all.
TEST(Windowless, PaintedByTheParentInOrderAndClipped) {
    test::TestForm form{40, 30};
    form.SetColor(RGB(255, 255, 255));
    Shape below, above, hidden;
    below.Create({.parent = &form, .left = 2, .top = 2, .width = 10, .height = 10});
    below.SetBrush({RGB(255, 0, 0)});
    above.Create({.parent = &form, .left = 8, .top = 8, .width = 10, .height = 10});
    above.SetBrush({RGB(0, 0, 255)});
    hidden.Create({.parent = &form, .left = 20, .top = 2, .width = 10, .height = 10, .visible = false});
    hidden.SetBrush({RGB(0, 255, 0)});
    Label label;
    label.Create({.parent = &form, .left = 25, .top = 20, .caption = std::wstring(L"WWWWWWWWWWWW")});
    test::DibSurface dib(40, 30);
    form.PaintTo(dib.dc());
    EXPECT_EQ(dib.Pixel(5, 5), RGB(255, 0, 0));
    // Point 9,9 lies inside both shapes, because below spans 2 to 12 and above starts at 8.
    EXPECT_EQ(dib.Pixel(9, 9), RGB(0, 0, 255));  // the later one on top
    EXPECT_EQ(dib.Pixel(8, 8), RGB(0, 0, 0));    // its pen
    // Point 25,5 is inside the hidden green shape's bounds, yet it shows the form's white.
    EXPECT_EQ(dib.Pixel(25, 5), RGB(255, 255, 255));
    EXPECT_EQ(dib.Pixel(1, 1), RGB(255, 255, 255));
    // After BringToFront, below is painted last, so the overlap turns red.
    below.BringToFront();
    form.PaintTo(dib.dc());
    EXPECT_EQ(dib.Pixel(9, 9), RGB(255, 0, 0));
}

// ControlAt returns the one created last among those that cover the point. Disabled controls count
// only when the second argument is true. Hidden controls are never found.
TEST(Windowless, ControlAtFindsTheTopmostVisibleOne) {
    test::TestForm form{100, 100};
    Shape a, b, off;
    a.Create({.parent = &form, .left = 0, .top = 0, .width = 50, .height = 50});
    b.Create({.parent = &form, .left = 25, .top = 25, .width = 50, .height = 50});
    off.Create({.parent = &form, .left = 80, .top = 80, .width = 10, .height = 10});
    EXPECT_EQ(form.ControlAt({10, 10}, false), &a);
    EXPECT_EQ(form.ControlAt({30, 30}, false), &b);
    // Shape b spans 25 to 75, so 75 falls just outside it, and nothing else covers that point.
    EXPECT_EQ(form.ControlAt({75, 75}, false), nullptr);  // right and bottom edges exclusive
    b.SetEnabled(false);
    EXPECT_EQ(form.ControlAt({30, 30}, false), &a);
    EXPECT_EQ(form.ControlAt({30, 30}, true), &b);
    off.Hide();
    EXPECT_EQ(form.ControlAt({85, 85}, true), nullptr);
}

// Shape a covers 10 to 50 and shape b covers 100 to 140. Messages go to the form's window in form
// client coordinates, and the handlers log coordinates local to each shape.
class MouseInput : public testing::Test {
protected:
    test::TestForm form{200, 100};
    Shape a, b;
    std::vector<std::string> log;

    void SetUp() override {
        // The real pointer may rest where this form appears (an earlier test put it there): park it
        // away, so that only the messages sent here reach the controls.
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
        // PumpFor gives the system time to deliver the moves caused by the cursor jump before
        // hover state is reset.
        test::PumpFor(30);
        // A leave sent to the form drops any hover left over from earlier input before the shapes
        // exist.
        SendMessageW(form.Handle(), WM_MOUSELEAVE, 0, 0);
        test::Pump();
        a.Create({.parent = &form, .left = 10, .top = 10, .width = 40, .height = 40});
        b.Create({.parent = &form, .left = 100, .top = 10, .width = 40, .height = 40});
        Watch(a, "a");
        Watch(b, "b");
        form.OnMouseEnter = [this](Component*) { log.push_back("enter form"); };
        form.OnMouseLeave = [this](Component*) { log.push_back("leave form"); };
        // The entries produced during setup are discarded so that each test sees only its own.
        log.clear();
    }
    void Watch(Shape& s, std::string n) {
        s.OnMouseEnter = [this, n](Component*) { log.push_back("enter " + n); };
        s.OnMouseLeave = [this, n](Component*) { log.push_back("leave " + n); };
        s.OnClick = [this, n](Component*) { log.push_back("click " + n); };
        s.OnMouseDown = [this, n](Component*, TMouseButton, TShiftState, int x, int y) {
            log.push_back("down " + n + " " + std::to_string(x) + "," + std::to_string(y));
        };
        s.OnMouseUp = [this, n](Component*, TMouseButton, TShiftState, int x, int y) {
            log.push_back("up " + n + " " + std::to_string(x) + "," + std::to_string(y));
        };
    }
    void Send(UINT msg, int x, int y, WPARAM keys = 0) { SendMessageW(form.Handle(), msg, keys, At(x, y)); }
};

// The release at 49,49 is 39,39 in a's coordinates, still inside its 40-pixel width, so a click is
// logged before the up. The second release is 50 in a's coordinates, outside because the right
// edge is exclusive, so no click follows.
TEST_F(MouseInput, ClickOnlyWhenReleasedInside) {
    Send(WM_MOUSEMOVE, 20, 20);
    Send(WM_LBUTTONDOWN, 20, 20, MK_LBUTTON);
    Send(WM_LBUTTONUP, 49, 49);
    Send(WM_LBUTTONDOWN, 20, 20, MK_LBUTTON);
    Send(WM_MOUSEMOVE, 60, 20, MK_LBUTTON);
    Send(WM_LBUTTONUP, 60, 20);  // x 50 in a's coordinates: outside
    // Releasing the capture comes first: the form under the pointer is entered before the up.
    EXPECT_EQ(test::Join(log),
              "enter a down a 10,10 click a up a 39,39 down a 10,10 leave a enter form up a 50,10");
}

// Shape b starts at 100, so the point 110,20 is 10,10 in b's coordinates. The right button logs a
// down and an up but no click.
TEST_F(MouseInput, RightButtonGivesNoClick) {
    Send(WM_RBUTTONDOWN, 110, 20, MK_RBUTTON);
    Send(WM_RBUTTONUP, 110, 20);
    EXPECT_EQ(test::Join(log), "down b 10,10 up b 10,10");
}

// A move sent to the child window makes a leave and the child enter. After the child's own leave,
// no control remains hovered.
TEST_F(MouseInput, EnterAndLeaveAcrossWindowsAndOutOfTheWindow) {
    WinControl child;
    child.Create({.parent = &form, .left = 150, .top = 50, .width = 40, .height = 40});
    child.OnMouseEnter = [this](Component*) { log.push_back("enter child"); };
    child.OnMouseLeave = [this](Component*) { log.push_back("leave child"); };
    Send(WM_MOUSEMOVE, 20, 20);
    SendMessageW(child.Handle(), WM_MOUSEMOVE, 0, At(1, 1));
    SendMessageW(form.Handle(), WM_MOUSELEAVE, 0, 0);  // late: the pointer is in the child already
    SendMessageW(child.Handle(), WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(test::Join(log), "enter a leave a enter child leave child");
    EXPECT_EQ(MouseTracker::Instance().Hovered(), nullptr);
}

// While a holds the capture, the pointer crossing onto b makes a leave and b enter. The release
// still goes to a, in a's coordinates: 120 - 10 = 110 and 20 - 10 = 10.
TEST_F(MouseInput, CaptureSendsMovesToThePressedControl) {
    Send(WM_MOUSEMOVE, 20, 20);
    Send(WM_LBUTTONDOWN, 20, 20, MK_LBUTTON);
    log.clear();
    Send(WM_MOUSEMOVE, 120, 20, MK_LBUTTON);  // over b: a leaves, b does not enter yet
    Send(WM_LBUTTONUP, 120, 20);
    EXPECT_EQ(test::Join(log), "leave a enter b up a 110,10");
}

// Destroying c at the end of the scope must clear the tracker's hovered pointer. The next move
// then finds a as usual.
TEST_F(MouseInput, DestroyedControlIsForgotten) {
    {
        Shape c;
        c.Create({.parent = &form, .left = 60, .top = 60, .width = 20, .height = 20});
        Send(WM_MOUSEMOVE, 65, 65);
        EXPECT_EQ(MouseTracker::Instance().Hovered(), &c);
    }
    EXPECT_EQ(MouseTracker::Instance().Hovered(), nullptr);
    Send(WM_MOUSEMOVE, 20, 20);
    EXPECT_EQ(MouseTracker::Instance().Hovered(), &a);
}

TEST(CursorTable, HandCursorFallsBackWhenTheProgramHasNoResource) {
    EXPECT_EQ(Cursors::Get(crDefault), LoadCursorW(nullptr, IDC_ARROW));
    EXPECT_EQ(Cursors::Get(crHandPoint), LoadCursorW(nullptr, IDC_HAND));
    // An index with no entry gives the system arrow.
    EXPECT_EQ(Cursors::Get(1234), LoadCursorW(nullptr, IDC_ARROW));
    InstallHandCursor();  // a test program has no "CS_POINT"
    EXPECT_EQ(Cursors::Get(HandCursorIndex), LoadCursorW(nullptr, IDC_HAND));
    HCURSOR cross = LoadCursorW(nullptr, IDC_CROSS);
    // Setting the entry under HandCursorIndex is what Get(9) returns afterwards.
    Cursors::Set(HandCursorIndex, cross);
    EXPECT_EQ(Cursors::Get(9), cross);
    // Reinstalling brings back the hand cursor, so later users of the table do not get the cross.
    InstallHandCursor();
}

// SetCursorPos puts the real pointer over the form, whose client area starts at screen 200,200 in
// this test. WM_SETCURSOR with HTCLIENT makes the form pick the cursor of the control under that
// point, and GetCursor reads the result back.
TEST(CursorTable, TheControlUnderThePointerChoosesTheCursor) {
    InstallHandCursor();
    test::TestForm form{100, 100, 200, 200};
    form.SetCursor(crCross);
    Shape hand;
    hand.Create({.parent = &form, .left = 0, .top = 0, .width = 50, .height = 100, .cursor = HandCursorIndex});
    Shape plain;
    plain.Create({.parent = &form, .left = 50, .top = 0, .width = 50, .height = 100});
    auto cursorAt = [&](int x, int y) {
        SetCursorPos(200 + x, 200 + y);
        SendMessageW(form.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(form.Handle()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor();
    };
    EXPECT_EQ(cursorAt(10, 10), Cursors::Get(HandCursorIndex));
    EXPECT_EQ(cursorAt(60, 10), LoadCursorW(nullptr, IDC_CROSS));  // crDefault: the parent's
}

// The vertical range is the lowest bottom among the counted children: 20 + 280 = 300. The
// horizontal range is 10 + 150 = 160. The child anchored to the bottom is left out.
TEST(Scrolling, RangeFollowsTheChildrenAndPositionStaysInIt) {
    test::TestForm form{300, 300};
    ScrollingWinControl box;
    box.Create({.parent = &form, .left = 0, .top = 0, .width = 100, .height = 100});
    Shape content, stretched;
    content.Create({.parent = &box, .left = 10, .top = 20, .width = 150, .height = 280});
    stretched.Create({.parent = &box, .left = 0, .top = 0, .width = 50, .height = 500,
                      .anchors = TAnchors{akLeft, akTop, akBottom}});  // not counted
    auto& vert = box.VertScrollBar();
    EXPECT_EQ(vert.Range(), 300);
    EXPECT_EQ(box.HorzScrollBar().Range(), 160);
    SCROLLINFO si{sizeof(si), SIF_ALL};
    ASSERT_TRUE(GetScrollInfo(box.Handle(), SB_VERT, &si));
    EXPECT_EQ(si.nMax, 300);
    EXPECT_EQ(int(si.nPage), box.ClientHeight() + 1);
    vert.SetIncrement(5);
    // A line step moves by the increment, so the position becomes 5 and content's top becomes 20 -
    // 5 = 15.
    SendMessageW(box.Handle(), WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(vert.Position(), 5);
    EXPECT_EQ(content.Top(), 15);
    EXPECT_EQ(GetScrollPos(box.Handle(), SB_VERT), 5);
    // Positions beyond the range are clamped to the range minus the client height.
    vert.SetPosition(10000);
    EXPECT_EQ(vert.Position(), 300 - box.ClientHeight());
    EXPECT_EQ(content.Top(), 20 - vert.Position());
    SendMessageW(box.Handle(), WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(content.Top(), 20);
    // Range set by hand once the children no longer decide it.
    box.SetAutoScroll(false);
    vert.SetRange(50);
    EXPECT_EQ(vert.ScrollLimit(), 0);
    EXPECT_FALSE(GetWindowLongPtrW(box.Handle(), GWL_STYLE) & WS_VSCROLL);
}

// Tab orders follow creation order: 0, 1, 2. Moving third to 0 shifts the others up, giving the
// order third, first, second. Searches wrap around the ends and skip disabled controls.
TEST(Focus, TabOrderAndNextControl) {
    test::TestForm form{200, 100};
    SetForegroundWindow(form.Handle());
    WinControl first, second, third;
    for (WinControl* c : {&first, &second, &third}) {
        c->Create({.parent = &form, .width = 20, .height = 20});
        c->SetTabStop(true);
    }
    EXPECT_EQ(third.TabOrder(), 2);
    third.SetTabOrder(0);
    EXPECT_EQ(first.TabOrder(), 1);
    EXPECT_EQ(form.FindNextControl(&first, true, true, false), &second);
    EXPECT_EQ(form.FindNextControl(&second, true, true, false), &third);  // wraps to the start
    second.SetEnabled(false);
    EXPECT_EQ(form.FindNextControl(&first, true, true, false), &third);
    // Going backward from third wraps to second, which is disabled, so first is returned.
    EXPECT_EQ(form.FindNextControl(&third, false, true, false), &first);
    first.SetFocus();
    EXPECT_TRUE(first.Focused());
    EXPECT_EQ(form.ActiveControl(), &first);
    // A wParam of 0 moves forward from first past the disabled second to third. A wParam of 1
    // moves backward from third, wraps past second, and lands on first.
    SendMessageW(form.Handle(), WM_NEXTDLGCTL, 0, 0);
    EXPECT_TRUE(third.Focused());
    SendMessageW(form.Handle(), WM_NEXTDLGCTL, 1, 0);
    EXPECT_TRUE(first.Focused());
}

TEST(Focus, TabKeyMovesTheFocusThroughTheMessageLoop) {
    test::TestForm form{200, 100};
    SetForegroundWindow(form.Handle());
    WinControl first, second;
    for (WinControl* c : {&first, &second}) {
        c->Create({.parent = &form, .width = 20, .height = 20});
        c->SetTabStop(true);
    }
    first.SetFocus();
    // The key is posted rather than sent, so the tab is handled only when Pump runs the message
    // loop.
    PostMessageW(first.Handle(), WM_KEYDOWN, VK_TAB, 1);
    Pump();
    EXPECT_TRUE(second.Focused());
}

}  // namespace
}  // namespace lh::ui

namespace lh::ui {
namespace {

// A system control wrapped by the layer: the class's own procedure paints and keeps its text,
// the virtual WndProc sees the messages first.
class WrappedButton : public WinControl {
public:
    // Counts the button releases that WndProc sees before the system class handles them.
    int clicks = 0;

protected:
    // Naming the system class makes the window a real BUTTON, and the style bit adds push-button
    // behaviour on top of the base style.
    void CreateParams(ui::CreateParams& params) override {
        WinControl::CreateParams(params);
        params.systemClass = L"BUTTON";
        params.style |= BS_PUSHBUTTON;
    }
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_LBUTTONUP) ++clicks;
        return WinControl::WndProc(msg, wParam, lParam);
    }
};

// The handle must map back to the wrapper, and the caption and font must reach the system window.
// A down followed by an up counts exactly one click, while the class still reports its own name,
// Button.
TEST(SystemControls, AreSubclassedAndKeepTheirOwnBehaviour) {
    test::TestForm form{200, 100};
    WrappedButton button;
    button.Create({.parent = &form, .left = 10, .top = 10, .width = 80, .height = 24, .caption = std::wstring(L"OK")});
    ASSERT_TRUE(button.HandleAllocated());
    wchar_t className[32] = {};
    GetClassNameW(button.Handle(), className, 32);
    EXPECT_STREQ(className, L"Button");
    EXPECT_EQ(WinControl::FromHandle(button.Handle()), &button);
    button.SetCaption(L"キャンセル");
    wchar_t text[32] = {};
    GetWindowTextW(button.Handle(), text, 32);
    EXPECT_STREQ(text, L"キャンセル");
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(button.Handle(), WM_GETFONT, 0, 0)), button.Font().Handle());
    SendMessageW(button.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, test::At(5, 5));
    SendMessageW(button.Handle(), WM_LBUTTONUP, 0, test::At(5, 5));
    EXPECT_EQ(button.clicks, 1);
    UpdateWindow(button.Handle());  // the system paints it
}

}  // namespace
}  // namespace lh::ui
