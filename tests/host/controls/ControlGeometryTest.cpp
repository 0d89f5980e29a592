/*
 * Pins down, with worked numbers, the pure geometry the controls use: where a panel's caption
 * sits, how far an auto-sized panel grows, where a label's picture goes, and which scroll message
 * a key sends. Each test feeds fixed inputs and compares exact results, so any change to an offset
 * or a rounding shows here.
 */
#include "clock/controls/ControlGeometry.h"

#include <gtest/gtest.h>

namespace lh {
namespace {

TEST(PanelCaptionX, KeepsClearOfARoundedCornerOnTheAlignedSide) {
    struct Case {
        ui::TAlignment alignment;
        TEdgeRound round;
        int spacing, border;
        int expected;
    };
    // Client width 200, text width 50.
    const Case cases[] = {
        {ui::taLeftJustify, {}, 0, 0, 2},
        {ui::taLeftJustify, {rkBottomLeft}, 0, 0, 9},
        {ui::taLeftJustify, {rkTopLeft}, 3, 2, 14},
        {ui::taLeftJustify, {rkTopRight, rkBottomRight}, 3, 0, 5},  // only the right side rounded
        {ui::taRightJustify, {}, 0, 0, 149},
        {ui::taRightJustify, {rkBottomRight}, 0, 0, 143},
        {ui::taRightJustify, {rkTopRight}, 3, 2, 138},
        {ui::taRightJustify, {rkTopLeft, rkBottomLeft}, 0, 1, 148},
        {ui::taCenter, AllCorners, 3, 2, 76},
    };
    // The cases fit these rules. A left caption sits at 2 + spacing + border, plus 7 when a left
    // corner is rounded. A right caption sits at 200 - 50 - 1 = 149, less spacing and border, less
    // 6 when a right corner is rounded. A centred caption sits at (200 - 50) div 2 + 1 = 76,
    // whatever the corners.
    for (const Case& c : cases)
        EXPECT_EQ(PanelCaptionX(c.alignment, c.round, 200, 50, c.spacing, c.border), c.expected)
            << int(c.alignment) << " round " << int(c.round.Bits());
}

TEST(PanelCaptionX, CentreDividesTowardZero) {
    EXPECT_EQ(PanelCaptionX(ui::taCenter, {}, 21, 30, 0, 0), -3);  // (21 - 30) div 2 = -4, + 1
    // Vertically: (19 - 12) div 2 = 3, + 1 = 4.
    EXPECT_EQ(PanelCaptionY(19, 12), 4);
    EXPECT_EQ(PanelCaptionY(10, 13), 0);  // (10 - 13) div 2 = -1
}

TEST(PanelAutoSize, NeverSmallerThan24By19) {
    int w = 5, h = 5;
    // Height is the caption's plus 7, so 12 gives 19; a caption 0 wide falls back to the floor of
    // 24.
    PanelAutoSize(ui::alNone, 0, 0, 0, 12, w, h);
    EXPECT_EQ(w, 24);
    EXPECT_EQ(h, 19);
    PanelAutoSize(ui::alNone, 3, 2, 4, 8, w, h);
    EXPECT_EQ(w, 34);  // pad 10 + 24
    EXPECT_EQ(h, 29);
    // 60 + 16 = 76 wide and 14 + 7 = 21 high, both above the floor.
    PanelAutoSize(ui::alNone, 0, 0, 60, 14, w, h);
    EXPECT_EQ(w, 76);
    EXPECT_EQ(h, 21);
}

TEST(PanelAutoSize, AlignmentDecidesWhichSideFollowsTheCaption) {
    struct Case {
        ui::TAlign align;
        int width, height;
    };
    const Case cases[] = {
        {ui::alNone, 76, 21}, {ui::alLeft, 76, 500}, {ui::alRight, 76, 500},
        {ui::alTop, 300, 21}, {ui::alBottom, 300, 21}, {ui::alClient, 300, 500},
    };
    // Left and right keep the height of 500, top and bottom keep the width of 300, and client
    // keeps both.
    for (const Case& c : cases) {
        int w = 300, h = 500;
        PanelAutoSize(c.align, 0, 0, 60, 14, w, h);
        EXPECT_EQ(w, c.width) << int(c.align);
        EXPECT_EQ(h, c.height) << int(c.align);
    }
}

// Left x = 100 - 4 - 15 = 81; right x = 100 + 84 + 4 = 188; above y = 50 - 4 - 15 = 31; below y =
// 50 + 12 + 4 = 66.
TEST(BoundImageOrigin, PlacesThePictureBesideTheLabel) {
    // Label at (100, 50), 84 x 12; picture 15 x 15; spacing 4.
    EXPECT_EQ(BoundImageOrigin(ipLeft, 100, 50, 84, 12, 15, 15, 4), (CornerPoint{81, 48}));
    EXPECT_EQ(BoundImageOrigin(ipRight, 100, 50, 84, 12, 15, 15, 4), (CornerPoint{188, 48}));
    EXPECT_EQ(BoundImageOrigin(ipAbove, 100, 50, 84, 12, 15, 15, 4), (CornerPoint{100, 31}));
    EXPECT_EQ(BoundImageOrigin(ipBelow, 100, 50, 84, 12, 15, 15, 4), (CornerPoint{100, 66}));
}

TEST(BoundImageOrigin, OddHeightsDivideTowardZero) {
    struct Case {
        int labelHeight, imageHeight, expectedTop;
    };
    // Side pictures sit at 50 + (label - image) div 2 - 1: 12 and 15 give 48; 20 and 5 give 7 - 1,
    // so 56.
    const Case cases[] = {{12, 15, 48}, {13, 15, 48}, {16, 15, 49}, {15, 15, 49}, {11, 16, 47}, {20, 5, 56}};
    for (const Case& c : cases) {
        EXPECT_EQ(BoundImageOrigin(ipLeft, 100, 50, 84, c.labelHeight, 15, c.imageHeight, 4).y, c.expectedTop)
            << c.labelHeight << "/" << c.imageHeight;
        EXPECT_EQ(BoundImageOrigin(ipRight, 100, 50, 84, c.labelHeight, 15, c.imageHeight, 4).y, c.expectedTop);
    }
}

TEST(ScrollKeyActionFor, CursorAndPageKeysScrollTheBox) {
    using namespace scroll_key;
    struct Case {
        unsigned key;
        ScrollKeyAction action;
    };
    const Case cases[] = {
        {VkPrior, {WmVScroll, 2}}, {VkNext, {WmVScroll, 3}}, {VkUp, {WmVScroll, 0}},
        {VkDown, {WmVScroll, 1}},  {VkLeft, {WmHScroll, 0}}, {VkRight, {WmHScroll, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(ScrollKeyActionFor(c.key), c.action) << c.key;
    EXPECT_FALSE(ScrollKeyActionFor(0x24).has_value());  // Home
    EXPECT_FALSE(ScrollKeyActionFor(0x23).has_value());  // End
    EXPECT_FALSE(ScrollKeyActionFor(0x0D).has_value());  // Enter
}

}  // namespace
}  // namespace lh
