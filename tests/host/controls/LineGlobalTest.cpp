/*
 * Checks the drawing helpers of lined panels: colour blending by a weight out of 19, corner sets
 * packed as bits, and clockwise outlines whose chosen corners are each cut with six points.
 */
#include "clock/controls/LineGlobal.h"

#include <gtest/gtest.h>

#include <vector>

namespace lh {
namespace {

// Each expectation fits to + (from − to) × weight / 19 per channel, truncated toward zero: red 0
// to 255 at weight 4 gives 255 − 1020 / 19 = 255 − 53 = 202.
TEST(BlendRGB, BlendsEachChannelWithTruncationTowardZero) {
    // The documented pair: 255 -> 0 and 0 -> 255 with weight 4.
    EXPECT_EQ(BlendRGB(0x0000FF, 0x000000, 4), 0x000035u);  // red 53
    EXPECT_EQ(BlendRGB(0x000000, 0x0000FF, 4), 0x0000CAu);  // red 202
    // Channels are independent: red 255->0, green 0->255, blue 128->64.
    EXPECT_EQ(BlendRGB(ui::RGBColor(255, 0, 128), ui::RGBColor(0, 255, 64), 10),
              ui::RGBColor(134, 121, 97));
}

TEST(BlendRGB, EndWeightsGiveTheTwoColours) {
    const ui::TColor from = 0x1234F0, to = 0xE0C808;
    EXPECT_EQ(BlendRGB(from, to, 19), from);
    EXPECT_EQ(BlendRGB(from, to, 0), to);
}

// By that rule the six greys match the weights 4, 8, 10, 14, 18 and 19.
TEST(BlendRGB, ShadesOfBlackTowardsWhite) {
    // Shade 5 (weight 19) is the edge colour itself, shade 0 lies closest to the body colour.
    const int expected[6] = {202, 148, 121, 68, 14, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(BlendRGB(ui::clBlack, ui::clWhite, EdgeShadeWeights[i]), ui::RGBColor(expected[i], expected[i], expected[i]))
            << "shade " << i;
}

// The bits are top-left 1, top-right 2, bottom-left 4 and bottom-right 8, an order unlike the
// clockwise loop order tested below.
TEST(EdgeRound, IsOneBytePerOrdinal) {
    EXPECT_EQ(AllCorners.Bits(), 15);
    EXPECT_EQ((TEdgeRound{rkBottomLeft}.Bits()), 4);
    EXPECT_EQ((TEdgeRound{rkTopRight, rkBottomRight}.Bits()), 10);
}

TEST(CornerLoopOrder, RunsClockwiseFromTopLeft) {
    EXPECT_EQ(CornerKindOfIndex(0), rkTopLeft);
    EXPECT_EQ(CornerKindOfIndex(1), rkTopRight);
    EXPECT_EQ(CornerKindOfIndex(2), rkBottomRight);
    EXPECT_EQ(CornerKindOfIndex(3), rkBottomLeft);
}

// Only the first count points belong to the outline.
std::vector<CornerPoint> Points(const RoundedOutline& o) { return {o.points.begin(), o.points.begin() + o.count}; }

TEST(RoundedOutline, SquareBoxHasItsFourCorners) {
    // A line panel of 40 x 20 with spacing 3: the box is (3,3)-(36,16).
    auto points = Points(MakeRoundedOutline({3, 3, 36, 16}, {}));
    EXPECT_EQ(points, (std::vector<CornerPoint>{{3, 3}, {36, 3}, {36, 16}, {3, 16}}));
}

// A rounded corner replaces its one point with six, symmetric about the corner's diagonal and
// reaching 5 pixels along each side, so each outline here has 3 + 6 = 9 points.
TEST(RoundedOutline, EachRoundedCornerTurnsTheSixPointsIntoPlace) {
    const CornerBox box{0, 0, 29, 19};
    struct Case {
        TRoundKind kind;
        std::vector<CornerPoint> expected;  // the whole outline, clockwise
    };
    const Case cases[] = {
        {rkTopLeft, {{0, 5}, {1, 4}, {1, 3}, {3, 1}, {4, 1}, {5, 0}, {29, 0}, {29, 19}, {0, 19}}},
        {rkTopRight, {{0, 0}, {24, 0}, {25, 1}, {26, 1}, {28, 3}, {28, 4}, {29, 5}, {29, 19}, {0, 19}}},
        {rkBottomRight, {{0, 0}, {29, 0}, {29, 14}, {28, 15}, {28, 16}, {26, 18}, {25, 18}, {24, 19}, {0, 19}}},
        {rkBottomLeft, {{0, 0}, {29, 0}, {29, 19}, {5, 19}, {4, 18}, {3, 18}, {1, 16}, {1, 15}, {0, 14}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Points(MakeRoundedOutline(box, {c.kind})), c.expected) << int(c.kind);
}

// Four rounded corners give 4 × 6 = 24 points; the shoelace sum below is taken in 64 bits.
TEST(RoundedOutline, AllCornersGiveTwentyFourPoints) {
    auto o = MakeRoundedOutline({0, 0, 29, 19}, AllCorners);
    ASSERT_EQ(o.count, 24);
    // Clockwise: the signed area (screen y downward) is positive.
    long long twiceArea = 0;
    for (int i = 0; i < o.count; ++i) {
        CornerPoint a = o.points[i], b = o.points[(i + 1) % o.count];
        twiceArea += static_cast<long long>(a.x) * b.y - static_cast<long long>(b.x) * a.y;
    }
    EXPECT_GT(twiceArea, 0);
}

// Table offsets point inward from the corner: {4, 0} sits 4 pixels in from the near side, so
// top-right gets x 36 − 4 = 32, and bottom-right {0, 4} gets y 16 − 4 = 12.
TEST(MirrorIntoCorner, EveryCornerIsTheMirrorOfTheTopLeftTable) {
    const CornerBox body{3, 3, 36, 16};
    EXPECT_EQ(MirrorIntoCorner(rkTopLeft, {4, 0}, body), (CornerPoint{7, 3}));
    EXPECT_EQ(MirrorIntoCorner(rkTopRight, {4, 0}, body), (CornerPoint{32, 3}));
    EXPECT_EQ(MirrorIntoCorner(rkBottomLeft, {4, 0}, body), (CornerPoint{7, 16}));
    EXPECT_EQ(MirrorIntoCorner(rkBottomRight, {0, 4}, body), (CornerPoint{36, 12}));
}

}  // namespace
}  // namespace lh
