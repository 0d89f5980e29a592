// The group box and the bevel, painted into a memory bitmap and read back.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/StdCtrls.h"
#include "tests/win/platform/UiTestSupport.h"

namespace lh::ui {
namespace {

constexpr TColor Face = 0xF0DCC8;  // an explicit colour: Wine's system colours differ from Windows'

COLORREF Shadow() { return GetSysColor(COLOR_BTNSHADOW); }
COLORREF Highlight() { return GetSysColor(COLOR_BTNHIGHLIGHT); }

class GroupBoxPaint : public testing::Test {
protected:
    void SetUp() override {
        form.SetColor(Face);
        box.Create({.parent = &form, .left = 0, .top = 0, .width = 200, .height = 80});
        inside.Create({.parent = &box, .left = 20, .top = 40, .caption = std::wstring(L"中")});
        inside.SetColor(0x00FF00);
    }
    void Paint(test::DibSurface& dib) { box.PaintTo(dib.dc()); }
    int LineY() const { return MeasureText(box.Font(), L"0").cy / 2 - 1; }

    test::TestForm form{220, 100};
    GroupBox box;
    Label inside;
};

TEST_F(GroupBoxPaint, AnEtchedFrameWithTheWindowlessControlsItHolds) {
    test::DibSurface dib(200, 80);
    Paint(dib);
    const int y = LineY();
    for (int x : {2, 100, 190}) {
        EXPECT_EQ(dib.Pixel(x, y), Shadow()) << x;
        EXPECT_EQ(dib.Pixel(x, y + 1), Highlight()) << x;
    }
    EXPECT_EQ(dib.Pixel(100, 79), Highlight());  // the bottom edge
    EXPECT_EQ(dib.Pixel(1, 40), Highlight());      // the left edge, its inner line
    EXPECT_EQ(dib.Pixel(100, 30), ColorToRGB(Face));
    EXPECT_EQ(dib.Pixel(inside.Left() + 1, inside.Top() + 1), RGB(0, 0xFF, 0));  // the label, painted with it
}

// A caption of blanks is drawn on the box's colour: the top line has a gap of its width at 8.
TEST_F(GroupBoxPaint, ACaptionOfBlanksLeavesAGapInTheTopLine) {
    box.SetCaption(L"      ");
    test::DibSurface dib(200, 80);
    Paint(dib);
    const int gap = MeasureText(box.Font(), L"      ").cx;
    ASSERT_GT(gap, 4);
    const int y = LineY();
    EXPECT_EQ(dib.Pixel(6, y), Shadow());
    EXPECT_EQ(dib.Pixel(8 + 1, y), ColorToRGB(Face));
    EXPECT_EQ(dib.Pixel(8 + gap - 1, y), ColorToRGB(Face));
    EXPECT_EQ(dib.Pixel(8 + gap + 2, y), Shadow());
}

TEST(BevelPaint, LinesAndBoxesInShadowAndHighlight) {
    struct Case {
        const char* name;
        TBevelShape shape;
        TBevelStyle style;
        POINT first, second;  // where the first and the second colour of the style lie
    };
    const Case cases[] = {
        {"top line", bsTopLine, bsLowered, {20, 0}, {20, 1}},
        {"top line raised", bsTopLine, bsRaised, {20, 0}, {20, 1}},
        {"bottom line", bsBottomLine, bsLowered, {20, 8}, {20, 9}},
        {"left line", bsLeftLine, bsLowered, {0, 5}, {1, 5}},
        {"right line", bsRightLine, bsLowered, {38, 5}, {39, 5}},
        {"box", bsBox, bsLowered, {0, 5}, {39, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestForm form{60, 30};
        form.SetColor(Face);
        Bevel bevel;
        bevel.SetShape(c.shape);
        bevel.SetStyle(c.style);
        bevel.Create({.parent = &form, .left = 10, .top = 10, .width = 40, .height = 10});
        test::DibSurface dib(60, 30);
        form.PaintTo(dib.dc());
        const COLORREF first = c.style == bsLowered ? Shadow() : Highlight();
        const COLORREF second = c.style == bsLowered ? Highlight() : Shadow();
        EXPECT_EQ(dib.Pixel(10 + c.first.x, 10 + c.first.y), first);
        EXPECT_EQ(dib.Pixel(10 + c.second.x, 10 + c.second.y), second);
        EXPECT_EQ(dib.Pixel(30, 15), ColorToRGB(Face));  // nothing inside
        EXPECT_EQ(dib.Pixel(5, 5), ColorToRGB(Face));    // nor outside
    }
}

}  // namespace
}  // namespace lh::ui
