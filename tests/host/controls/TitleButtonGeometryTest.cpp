#include "clock/controls/TitleButtonGeometry.h"

#include <gtest/gtest.h>

namespace lh {
namespace {

TEST(ArrangeTitleButtons, PlacesTheRowByAlignmentAndLayout) {
    struct Case {
        ui::TAlignment alignment;
        TButtonsLayout layout;
        int w, h;
        int x0, y0;
    };
    const Case cases[] = {
        {ui::taLeftJustify, blsCenter, 51, 23, 0, 4},  // the main window's group
        {ui::taLeftJustify, blsCenter, 51, 25, 0, 5},  // the constructor's size
        {ui::taCenter, blsCenter, 60, 23, 4, 4},
        {ui::taCenter, blsTop, 61, 23, 5, 0},
        {ui::taRightJustify, blsBottom, 80, 23, 29, 8},
        {ui::taRightJustify, blsTop, 40, 15, -11, 0},  // narrower than the row: cut on the left
        {ui::taCenter, blsCenter, 40, 10, -5, -2},     // divisions truncate toward zero
        {ui::taRightJustify, blsTop, 51, 15, 0, 0},    // a group of the row's own width: no room left
    };
    for (const Case& c : cases) {
        auto places = ArrangeTitleButtons(c.alignment, c.layout, c.w, c.h);
        EXPECT_EQ(places[0], (CornerPoint{c.x0, c.y0})) << c.w << "x" << c.h;
        EXPECT_EQ(places[1], (CornerPoint{c.x0 + 17, c.y0})) << c.w << "x" << c.h;
        EXPECT_EQ(places[2], (CornerPoint{c.x0 + 36, c.y0})) << c.w << "x" << c.h;
    }
}

TEST(TitleButtonGlyph, MaximiseShowsRestoreWhileTheFormIsMaximised) {
    EXPECT_EQ(TitleButtonGlyph(wbtMaxi, false).data(), MaximizeGlyph);
    EXPECT_EQ(TitleButtonGlyph(wbtMaxi, true).data(), RestoreGlyph);
    EXPECT_EQ(TitleButtonGlyph(wbtMini, true).data(), MinimizeGlyph);
    EXPECT_EQ(TitleButtonGlyph(wbtClose, true).data(), CloseGlyph);
}

TEST(TitleGlyphOffset, PressedSinksHoveredLiftsPressedWins) {
    EXPECT_EQ(TitleGlyphOffset(false, false), (CornerPoint{0, 0}));
    EXPECT_EQ(TitleGlyphOffset(false, true), (CornerPoint{-1, -1}));
    EXPECT_EQ(TitleGlyphOffset(true, false), (CornerPoint{1, 1}));
    EXPECT_EQ(TitleGlyphOffset(true, true), (CornerPoint{1, 1}));
}

TEST(TitleButtonCornerPixels, SoftenEachCornerOfAnyButtonSize) {
    // A 15 x 15 button: inner corners in shade 1, the outer corners and the pixels beside each
    // inner one in shade 2; each corner gets the same pattern, mirrored.
    auto pixels = TitleButtonCornerPixels(15, 15);
    int perShade[3] = {};
    for (const ShadedPixel& p : pixels) {
        ++perShade[p.shade];
        int mx = p.x < 7 ? p.x : 14 - p.x, my = p.y < 7 ? p.y : 14 - p.y;
        bool inner = mx == 1 && my == 1, outer = mx == 0 && my == 0;
        bool beside = (mx == 1 && my == 2) || (mx == 2 && my == 1);
        EXPECT_TRUE(inner || outer || beside) << p.x << "," << p.y;
        EXPECT_EQ(p.shade, inner ? 1 : 2) << p.x << "," << p.y;
    }
    EXPECT_EQ(perShade[1], 4);
    EXPECT_EQ(perShade[2], 12);
    EXPECT_EQ(TitleButtonCornerPixels(20, 9)[3], (ShadedPixel{18, 7, 1}));
}

}  // namespace
}  // namespace lh
