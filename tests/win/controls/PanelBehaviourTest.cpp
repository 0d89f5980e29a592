// The panels' setters, auto size and caption placement on a live window.
#include <gtest/gtest.h>

#include <functional>

#include "clock/controls/EdgePanel.h"
#include "clock/controls/LinePageControl.h"
#include "clock/controls/LinePanel.h"
#include "tests/win/platform/UiTestSupport.h"

namespace lh {
namespace {

using test::Pump;

// A non-zero result means part of the window has been invalidated and not yet painted.
bool HasPendingPaint(HWND window) { return GetUpdateRect(window, nullptr, FALSE) != FALSE; }

class PanelSetters : public testing::Test {
protected:
    // Members are constructed in declaration order, so the form exists before the two panels are
    // created on it in SetUp.
    test::TestForm form{200, 120};
    TEdgePanel edge;
    TLinePanel line;

    void SetUp() override {
        edge.Create({.parent = &form, .left = 5, .top = 5, .width = 80, .height = 40});
        line.Create({.parent = &form, .left = 100, .top = 5, .width = 80, .height = 40});
        // Pumping lets the first paints run, so every check starts from a window with nothing
        // pending.
        Pump();
    }

    // Sets a value once with its current value and once with a new one.
    void ExpectRepaintOnlyOnChange(HWND window, const char* name, const std::function<void()>& setSame,
                                   const std::function<void()>& setOther) {
        // UpdateWindow paints anything still pending, so a pending region afterwards can only come
        // from the setter; a failed ASSERT here returns from this helper only.
        UpdateWindow(window);
        ASSERT_FALSE(HasPendingPaint(window)) << name;
        setSame();
        EXPECT_FALSE(HasPendingPaint(window)) << name << ": equal value repainted";
        setOther();
        EXPECT_TRUE(HasPendingPaint(window)) << name << ": new value did not repaint";
        // Painting once more leaves the window clean for the next call, which checks the same
        // window again.
        UpdateWindow(window);
    }
};

TEST_F(PanelSetters, EqualValuesDoNotRepaint) {
    ASSERT_TRUE(edge.HandleAllocated());
    HWND e = edge.Handle(), l = line.Handle();
    // Each first value is the constructor default checked in ConstructorDefaults, so setting it
    // again must leave nothing to paint.
    ExpectRepaintOnlyOnChange(e, "EdgeColor", [&] { edge.SetEdgeColor(ui::clBtnFace); }, [&] { edge.SetEdgeColor(RGB(1, 2, 3)); });
    ExpectRepaintOnlyOnChange(e, "EdgeRound", [&] { edge.SetEdgeRound(AllCorners); }, [&] { edge.SetEdgeRound({rkTopLeft}); });
    ExpectRepaintOnlyOnChange(e, "EdgeSpacing", [&] { edge.SetEdgeSpacing(0); }, [&] { edge.SetEdgeSpacing(3); });
    ExpectRepaintOnlyOnChange(e, "Color", [&] { edge.SetColor(ui::clWindow); }, [&] { edge.SetColor(RGB(9, 9, 9)); });
    ExpectRepaintOnlyOnChange(e, "Caption", [&] { edge.SetCaption(L""); }, [&] { edge.SetCaption(L"パネル"); });
    ExpectRepaintOnlyOnChange(l, "LineColor", [&] { line.SetLineColor(ui::clBackground); }, [&] { line.SetLineColor(RGB(0, 0, 255)); });
    ExpectRepaintOnlyOnChange(l, "EdgeColor", [&] { line.SetEdgeColor(ui::clBtnFace); }, [&] { line.SetEdgeColor(RGB(4, 5, 6)); });
    ExpectRepaintOnlyOnChange(l, "EdgeRound", [&] { line.SetEdgeRound({}); }, [&] { line.SetEdgeRound({rkTopLeft, rkTopRight}); });
}

// A panel's edge and corners follow its size: a resize, larger or smaller, repaints it whole, so
// that no corner of the old size stays on screen. Read back from the window as shown.
TEST(PanelResize, AResizedPanelRepaintsWhole) {
    test::TestForm form{320, 200};
    // The form is brought to the front so that pixels read through the window's DC show what the
    // panels drew, not a window lying over them.
    SetForegroundWindow(form.Handle());
    TLinePageControl pages;
    pages.Create({.parent = &form, .left = 140, .top = 5, .width = 100, .height = 60});
    pages.SetEdgeColor(RGB(255, 0, 0));
    pages.SetLineColor(RGB(0, 0, 255));
    pages.SetColor(RGB(255, 255, 255));
    pages.SetEdgeRound({rkBottomLeft, rkBottomRight});
    // Holding each control by a WinControl reference lets the one loop below run the same checks
    // on all three control types.
    struct Panel {
        const char* name;
        ui::WinControl& control;
    };
    TEdgePanel edge;
    edge.Create({.parent = &form, .left = 5, .top = 5, .width = 80, .height = 40});
    edge.SetEdgeColor(RGB(255, 0, 0));
    edge.SetColor(RGB(255, 255, 255));
    TLinePanel line;
    line.Create({.parent = &form, .left = 5, .top = 90, .width = 80, .height = 40});
    line.SetEdgeColor(RGB(255, 0, 0));
    line.SetLineColor(RGB(255, 0, 0));
    line.SetColor(RGB(255, 255, 255));
    Pump();
    auto shown = [](ui::WinControl& c, int x, int y) {
        HDC dc = GetDC(c.Handle());
        const COLORREF pixel = GetPixel(dc, x, y);
        ReleaseDC(c.Handle(), dc);
        return pixel;
    };
    for (Panel p : {Panel{"edge panel", edge}, Panel{"line panel", line}, Panel{"page control", pages}}) {
        SCOPED_TRACE(p.name);
        ui::WinControl& c = p.control;
        const int w = c.Width(), h = c.Height();
        UpdateWindow(c.Handle());
        // For every control here, the bottom-right pixel is an edge or corner pixel and the middle
        // pixel is white body; the ASSERT checks that premise before any resizing.
        const COLORREF corner = shown(c, w - 1, h - 1), inside = shown(c, w / 2, h / 2);
        ASSERT_NE(corner, inside);
        // For example, the 80 by 40 edge panel becomes 120 by 70, so its old corner at (79, 39)
        // now lies in the body.
        c.SetBounds(c.Left(), c.Top(), w + 40, h + 30);  // the old corner is well inside now
        EXPECT_EQ(GetUpdateRect(c.Handle(), nullptr, FALSE), TRUE);
        RECT update{};
        GetUpdateRect(c.Handle(), &update, FALSE);
        // An update region that starts at (0, 0) shows that the whole control was invalidated, not
        // just the strip newly exposed by growing.
        EXPECT_EQ(update.left, 0);
        EXPECT_EQ(update.top, 0);
        Pump();
        EXPECT_EQ(shown(c, w - 1, h - 1), inside) << "the old corner stayed";
        EXPECT_EQ(shown(c, w + 39, h + 29), corner);
        // Shrinking to w - 20 by h - 10 moves the corner to (w - 21, h - 11), a pixel that showed
        // body colour at the original size.
        c.SetBounds(c.Left(), c.Top(), w - 20, h - 10);  // the new corner lies inside the old body
        Pump();
        EXPECT_EQ(shown(c, w - 21, h - 11), corner) << "the new corner was not painted";
    }
}

TEST_F(PanelSetters, ConstructorDefaults) {
    EXPECT_EQ(edge.EdgeColor(), ui::clBtnFace);
    EXPECT_EQ(edge.EdgeRound(), AllCorners);
    EXPECT_EQ(edge.EdgeSpacing(), 0);
    EXPECT_EQ(edge.Color(), ui::clWindow);
    EXPECT_FALSE(edge.ParentColor());
    EXPECT_EQ(line.EdgeRound(), TEdgeRound{});
    EXPECT_EQ(line.LineColor(), 0xFF000001u);
    EXPECT_EQ(line.Color(), ui::clWindow);
    EXPECT_EQ(line.Alignment(), ui::taCenter);
}

TEST_F(PanelSetters, MouseEnterAndLeaveNameThePanel) {
    std::vector<ui::Component*> entered, left;
    edge.OnMouseEnter = [&](ui::Component* s) { entered.push_back(s); };
    edge.OnMouseLeave = [&](ui::Component* s) { left.push_back(s); };
    // The first move enters the edge panel; the move into the line panel makes it leave, so each
    // list gets one entry and both name the edge panel.
    SendMessageW(edge.Handle(), WM_MOUSEMOVE, 0, test::At(10, 10));
    SendMessageW(line.Handle(), WM_MOUSEMOVE, 0, test::At(10, 10));
    ASSERT_EQ(entered.size(), 1u);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(entered[0], &edge);
    EXPECT_EQ(left[0], &edge);
}

class PanelAutoSize : public testing::Test {
protected:
    test::TestForm form{300, 200};
};

TEST_F(PanelAutoSize, ShortCaptionGivesTheMinimum24By19) {
    TEdgePanel panel;
    // A small font and a one-character caption keep the text smaller than the minimum, so the
    // minimum size decides.
    panel.Font().SetHeight(-8);
    panel.SetCaption(L".");
    panel.Create({.parent = &form, .left = 5, .top = 5, .width = 100, .height = 60});
    panel.SetAutoSize(true);
    EXPECT_EQ(panel.Width(), 24);
    EXPECT_EQ(panel.Height(), 19);
    // Spacing and border widen the minimum on both sides.
    panel.SetEdgeSpacing(3);
    panel.SetBorderWidth(2);
    // The 100 by 60 bounds are overridden by auto size: 24 + 2 * 3 + 2 * 2 = 34 wide and 19 + 6 +
    // 4 = 29 high.
    panel.SetBounds(5, 5, 100, 60);
    EXPECT_EQ(panel.Width(), 34);
    EXPECT_EQ(panel.Height(), 29);
}

TEST_F(PanelAutoSize, FollowsTheCaptionAndTheFont) {
    TLinePanel panel;
    panel.Create({.parent = &form, .left = 5, .top = 5});
    panel.SetAutoSize(true);
    panel.SetCaption(L"ヴァナ時間 : 0934/08/04 18:00:00");
    SIZE text = ui::MeasureText(panel.Font(), panel.Caption());
    // Auto size gives the measured text plus 16 in width and plus 7 in height, with 19 as the
    // lowest height.
    EXPECT_EQ(panel.Width(), text.cx + 16);
    EXPECT_EQ(panel.Height(), std::max<int>(text.cy + 7, 19));
    // Changing the font re-sizes the panel at once, with no further call.
    panel.Font().SetHeight(-20);
    text = ui::MeasureText(panel.Font(), panel.Caption());
    EXPECT_EQ(panel.Width(), text.cx + 16);
    // With the larger font the text plus 7 is above 19, so the minimum no longer applies.
    EXPECT_EQ(panel.Height(), text.cy + 7);
}

TEST_F(PanelAutoSize, AlignedToTheTopOnlyTheHeightFollows) {
    TEdgePanel panel;
    // With top alignment the width is the parent's client width, and auto size sets only the
    // height; the caption is empty, so the height is measured from an empty string.
    panel.Create({.parent = &form, .height = 60, .align = ui::alTop});
    panel.SetAutoSize(true);
    EXPECT_EQ(panel.Width(), form.ClientWidth());
    EXPECT_EQ(panel.Height(), std::max<int>(ui::MeasureText(panel.Font(), L"").cy + 7, 19));
}

TEST_F(PanelAutoSize, OffItKeepsTheBounds) {
    TEdgePanel panel;
    // Auto size is off by default, so neither the caption nor the spacing changes the 100 by 60
    // bounds.
    panel.Create({.parent = &form, .left = 5, .top = 5, .width = 100, .height = 60});
    panel.SetCaption(L"x");
    panel.SetEdgeSpacing(4);
    EXPECT_EQ(panel.Width(), 100);
    EXPECT_EQ(panel.Height(), 60);
}

TEST(PanelCaption, LeftAndRightPlacesDependOnTheRoundedCorners) {
    struct Case {
        ui::TAlignment alignment;
        TEdgeRound round;
        int spacing, border;
        int leftGap;    // from the left edge (left alignment)
        int rightGap;   // from the right edge to the text's end (right alignment)
    };
    // A rounded corner on the text's side adds 7 to the gap (2 becomes 9 on the left, 0 + 7 on the
    // right), while one on the other side changes nothing; spacing and border add their own
    // amounts, as in 2 + 3 + 1 = 6 and 7 + 3 + 1 = 11.
    const Case cases[] = {
        {ui::taLeftJustify, {rkBottomLeft}, 0, 0, 9, 0},
        {ui::taLeftJustify, {}, 0, 0, 2, 0},
        {ui::taLeftJustify, {rkTopRight}, 3, 1, 6, 0},
        {ui::taRightJustify, {rkTopRight}, 0, 0, 0, 7},
        {ui::taRightJustify, {}, 0, 0, 0, 1},
        {ui::taRightJustify, {rkBottomRight}, 3, 1, 0, 11},
    };
    for (const Case& c : cases) {
        TLinePanel panel;
        // The panel is never created as a window; its bounds and caption are enough to compute the
        // caption origin.
        panel.SetBounds(0, 0, 200, 30);
        panel.SetCaption(L"地球時間");
        panel.SetAlignment(c.alignment);
        panel.SetEdgeRound(c.round);
        panel.SetEdgeSpacing(c.spacing);
        panel.SetBorderWidth(c.border);
        SIZE text = ui::MeasureText(panel.Font(), panel.Caption());
        POINT at = panel.CaptionOrigin();
        if (c.alignment == ui::taLeftJustify) EXPECT_EQ(at.x, c.leftGap);
        else EXPECT_EQ(at.x, 200 - text.cx - c.rightGap);
        // The text is centred vertically and moved down by one pixel; for example, text 12 high in
        // a 30-high panel starts at y 10.
        EXPECT_EQ(at.y, (30 - text.cy) / 2 + 1);
    }
}

TEST(PanelCaption, TextIsDrawnAtItsPlaceWithoutBackground) {
    TEdgePanel panel;
    panel.SetBounds(0, 0, 160, 30);
    panel.SetEdgeColor(RGB(0, 0, 0));
    panel.SetColor(RGB(255, 255, 255));
    panel.Font().SetColor(RGB(255, 0, 0));
    panel.SetCaption(L"メニュー");
    panel.SetAlignment(ui::taLeftJustify);
    SIZE text = ui::MeasureText(panel.Font(), panel.Caption());
    test::DibSurface dib(160, 30);
    panel.PaintTo(dib.dc());
    POINT at = panel.CaptionOrigin();
    // 9 is the left gap for a rounded bottom-left corner in the cases above; the edge panel's
    // default rounds all four corners.
    ASSERT_EQ(at.x, 9);
    int inked = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 160; ++x) {
            COLORREF c = dib.Pixel(x, y);
            bool inText = x >= at.x && x < at.x + text.cx && y >= at.y && y < at.y + text.cy;
            if (!inText) continue;
            if (c != RGB(255, 255, 255)) ++inked;
            // Only the text colour or the body (no background box) inside the text cell.
            EXPECT_TRUE(GetGValue(c) == GetBValue(c)) << x << "," << y;
        }
    // More than 20 non-white pixels show that the text was drawn at all.
    EXPECT_GT(inked, 20);
    // Nothing of the text left of its place.
    for (int y = 0; y < 30; ++y)
        for (int x = 5; x < at.x; ++x) EXPECT_EQ(dib.Pixel(x, y), RGB(255, 255, 255)) << x << "," << y;
}

}  // namespace
}  // namespace lh
