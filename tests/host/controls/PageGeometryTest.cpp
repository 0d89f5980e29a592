/*
 * Checks the page control's pixel geometry: where the page body sits inside the border, the
 * outline box the body shares with the tab strip, which corners each part may round, where tabs,
 * their gap lines and captions go, hit testing over tab boxes, and page cycling. Tabs overlap
 * their neighbours by one pixel and the strip's innermost line doubles as the body's outline, so
 * many expected values are one less than a plain sum.
 */
#include "clock/controls/PageGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace lh {
namespace {

// Failure labels, indexed in TTabPosition order: top, bottom, left, right.
const char* Name(TTabPosition p) {
    static const char* names[] = {"top", "bottom", "left", "right"};
    return names[p];
}

// The rect reads x, y, width, height, and the strip costs tab − 1 pixels because its innermost row
// is shared: bottom tabs on 554 × 564 with border 10 give width 554 − 20 = 534 and height 564 − 20
// − 18 = 526, while top tabs move y to 10 + 18 = 28.
TEST(PageBounds, FillTheBodyInsideThePageBorder) {
    struct Case {
        TTabPosition position;
        int w, h, border, tab;
        PageRect expected;
    };
    const Case cases[] = {
        {tpBottom, 554, 564, 10, 19, {10, 10, 534, 526}},  // the main window's page control
        {tpTop, 554, 564, 10, 19, {10, 28, 534, 526}},
        {tpLeft, 554, 564, 10, 19, {28, 10, 516, 544}},
        {tpRight, 554, 564, 10, 19, {10, 10, 516, 544}},
        {tpBottom, 350, 200, 5, 19, {5, 5, 340, 172}},  // the defaults
        {tpTop, 100, 60, 0, 1, {0, 0, 100, 60}},        // a strip one pixel thick takes nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageBounds(c.w, c.h, c.border, c.tab, c.position), c.expected) << Name(c.position);
}

// The shared line sits tab − 1 pixels in from the strip's outer edge: bottom y1 = 564 − 19 = 545,
// top y0 = 18, right x1 = 554 − 19 = 535.
TEST(PageBodyBox, RunsAlongTheStripsInnermostLine) {
    struct Case {
        TTabPosition position;
        int x0, y0, x1, y1;
    };
    // 554 x 564, tab length 19: the bottom outline is row 545, the strip's first row.
    const Case cases[] = {{tpBottom, 0, 0, 553, 545}, {tpTop, 0, 18, 553, 563},
                          {tpLeft, 18, 0, 553, 563},  {tpRight, 0, 0, 535, 563}};
    for (const Case& c : cases) {
        CornerBox b = PageBodyBox(554, 564, 19, c.position);
        EXPECT_EQ(b.x0, c.x0) << Name(c.position);
        EXPECT_EQ(b.y0, c.y0) << Name(c.position);
        EXPECT_EQ(b.x1, c.x1) << Name(c.position);
        EXPECT_EQ(b.y1, c.y1) << Name(c.position);
    }
}

constexpr TEdgeRound TL{rkTopLeft}, TR{rkTopRight}, BR{rkBottomRight}, BL{rkBottomLeft};

// Without a panel only the first tab's corner stays square: top-left for top and left strips,
// bottom-left for bottom, top-right for right. With a panel both corners on the tab side stay
// square. The result is then limited to the corners asked for, as the last three checks show.
TEST(PageBodyRound, FirstTabCornerAndPanelSideStaySquare) {
    struct Case {
        TTabPosition position;
        bool panel;
        TEdgeRound rounded;  // of all four asked for
    };
    const Case cases[] = {
        {tpTop, false, TR | BR | BL},    {tpBottom, false, TL | TR | BR},
        {tpLeft, false, TR | BR | BL},   {tpRight, false, TL | BR | BL},
        {tpTop, true, BR | BL},          {tpBottom, true, TL | TR},
        {tpLeft, true, TR | BR},         {tpRight, true, TL | BL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageBodyRound(AllCorners, c.position, c.panel).Bits(), c.rounded.Bits())
            << Name(c.position) << " panel " << c.panel;
    // Only corners asked for are rounded: the main window asks for the bottom two.
    EXPECT_EQ(PageBodyRound(BL | BR, tpBottom, false), BR);
    EXPECT_EQ(PageBodyRound(TL | TR, tpTop, true), TEdgeRound{});
    EXPECT_EQ(PageBodyRound({}, tpRight, false), TEdgeRound{});
}

// Without a panel every tab rounds its two corners away from the body, first or not; with a panel
// only the first tab rounds its one outer corner, and a requested set lacking that corner rounds
// nothing.
TEST(TabRound, AwayFromTheBodyOrOnlyTheFirstTabsOuterCorner) {
    struct Case {
        TTabPosition position;
        bool panel, first;
        TEdgeRound rounded;
    };
    const Case cases[] = {
        {tpTop, false, false, TL | TR},    {tpBottom, false, false, BL | BR},
        {tpLeft, false, false, TL | BL},   {tpRight, false, false, TR | BR},
        {tpTop, false, true, TL | TR},     {tpBottom, false, true, BL | BR},
        {tpTop, true, true, TL},           {tpLeft, true, true, TL},
        {tpRight, true, true, TR},         {tpBottom, true, true, BL},
        {tpTop, true, false, {}},          {tpBottom, true, false, {}},
        {tpLeft, true, false, {}},         {tpRight, true, false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TabRound(AllCorners, c.position, c.panel, c.first).Bits(), c.rounded.Bits())
            << Name(c.position) << " panel " << c.panel << " first " << c.first;
    EXPECT_EQ(TabRound(BL | BR, tpBottom, false, false), BL | BR);
    EXPECT_EQ(TabRound(TR, tpTop, true, true), TEdgeRound{});
}

// The strip keeps only the requested corners on its far side, so TL | BR on a bottom strip leaves
// BR alone.
TEST(StripRound, OnlyTheCornersAwayFromTheBody) {
    EXPECT_EQ(StripRound(AllCorners, tpTop), TL | TR);
    EXPECT_EQ(StripRound(AllCorners, tpBottom), BL | BR);
    EXPECT_EQ(StripRound(AllCorners, tpLeft), TL | BL);
    EXPECT_EQ(StripRound(AllCorners, tpRight), TR | BR);
    EXPECT_EQ(StripRound(TL | BR, tpBottom), BR);
}

// The base line lies tab − 1 from the strip's outer edge (18 for top and left, 0 for bottom and
// right) and ends 5 pixels early when the far-end corner on the strip's own side is rounded, right
// for horizontal strips and bottom for vertical ones: 200 − 5 = 195.
TEST(TabBaseLine, ContinuesTheBodyOutlineAndStopsShortOfARoundedFarCorner) {
    struct Case {
        TTabPosition position;
        TEdgeRound rounded;
        LineSegment line;
    };
    // Strip 200 x 19 (top, bottom) or 19 x 120 (left, right).
    const Case cases[] = {
        {tpTop, {}, {{0, 18}, {200, 18}}},        {tpTop, TR, {{0, 18}, {195, 18}}},
        {tpTop, BR | TL, {{0, 18}, {200, 18}}},  // only the far corner on the strip's side counts
        {tpBottom, {}, {{0, 0}, {200, 0}}},       {tpBottom, BL | BR, {{0, 0}, {195, 0}}},
        {tpLeft, {}, {{18, 0}, {18, 120}}},       {tpLeft, BL, {{18, 0}, {18, 115}}},
        {tpRight, {}, {{0, 0}, {0, 120}}},        {tpRight, BR, {{0, 0}, {0, 115}}},
    };
    for (const Case& c : cases) {
        bool vertical = IsVerticalStrip(c.position);
        EXPECT_EQ(TabBaseLine(vertical ? 19 : 200, vertical ? 120 : 19, 19, c.position, c.rounded), c.line)
            << Name(c.position) << " round " << int(c.rounded.Bits());
    }
}

// Each tab is its caption plus 16 pixels long, and the next tab starts on the previous tab's last
// pixel, offset + length − 1, so the boxes 0–55, 55–95 and 95–141 share their edge columns.
TEST(TabBoxes, FollowTheTextAndShareOneLine) {
    // Captions 40, 25 and 31 pixels wide: tabs 56, 41 and 47 long.
    std::vector<CornerBox> boxes;
    int offset = 0;
    for (int text : {40, 25, 31}) {
        int length = TabLengthFor(text);
        boxes.push_back(TabBox(tpBottom, offset, length, 19));
        offset = NextTabOffset(offset, length);
    }
    EXPECT_EQ(boxes[0].x0, 0);
    EXPECT_EQ(boxes[0].x1, 55);
    EXPECT_EQ(boxes[1].x0, 55);
    EXPECT_EQ(boxes[1].x1, 95);
    EXPECT_EQ(boxes[2].x0, 95);
    EXPECT_EQ(boxes[2].x1, 141);
    EXPECT_EQ(boxes[2].y0, 0);
    EXPECT_EQ(boxes[2].y1, 18);
    CornerBox left = TabBox(tpLeft, 55, 41, 19);
    EXPECT_EQ(left.x0, 0);
    EXPECT_EQ(left.x1, 18);
    EXPECT_EQ(left.y0, 55);
    EXPECT_EQ(left.y1, 95);

    // Hit testing includes every edge; the shared line belongs to the earlier tab.
    EXPECT_EQ(TabIndexAt(boxes, 0, 0), 0);
    // Column 55 lies in both tab 0 and tab 1 and reports 0; column 56 is the first that only tab 1
    // holds.
    EXPECT_EQ(TabIndexAt(boxes, 55, 10), 0);
    EXPECT_EQ(TabIndexAt(boxes, 56, 10), 1);
    EXPECT_EQ(TabIndexAt(boxes, 95, 18), 1);
    EXPECT_EQ(TabIndexAt(boxes, 141, 18), 2);
    EXPECT_EQ(TabIndexAt(boxes, 142, 5), -1);
    // Row 19 is one past the strip's last row, 18, so it hits nothing.
    EXPECT_EQ(TabIndexAt(boxes, 10, 19), -1);
    EXPECT_EQ(TabIndexAt({}, 0, 0), -1);
}

// The gap runs along the body-side edge (y1 for top, y0 for bottom, x1 for left, x0 for right),
// from one past the tab's first border pixel to its last: 56 to 95 for a tab spanning 55 to 95.
TEST(TabGapLine, LiesOnTheBodySideBetweenTheBorderPixels) {
    const CornerBox tab{55, 0, 95, 18};
    EXPECT_EQ(TabGapLine(tab, tpTop), (LineSegment{{56, 18}, {95, 18}}));
    EXPECT_EQ(TabGapLine(tab, tpBottom), (LineSegment{{56, 0}, {95, 0}}));
    const CornerBox side{0, 55, 18, 95};
    EXPECT_EQ(TabGapLine(side, tpLeft), (LineSegment{{18, 56}, {18, 95}}));
    EXPECT_EQ(TabGapLine(side, tpRight), (LineSegment{{0, 56}, {0, 95}}));
}

// Horizontal captions start 8 pixels into the tab, 55 + 8 = 63; the left caption's origin is 55 +
// 8 + 40 = 103 and the right one's is 63. The cross offsets fit (tab − height + 2) / 2 = 4 for top
// and bottom and (tab − height) / 2 = 3 for the left; with tab 10 and height 13 these give −1 / 2
// = 0 and −3 / 2 = −1.
TEST(TabTextOrigin, HorizontalOrTurnedAtTheTabsStart) {
    // Offset 55, tab length 19, text 40 x 12.
    EXPECT_EQ(TabTextOrigin(tpTop, 55, 19, 40, 12), (TabTextPlace{{63, 4}, 0}));
    EXPECT_EQ(TabTextOrigin(tpBottom, 55, 19, 40, 12), (TabTextPlace{{63, 4}, 0}));
    // Upward on the left: x 3, the text ends 8 pixels below the tab's start.
    EXPECT_EQ(TabTextOrigin(tpLeft, 55, 19, 40, 12), (TabTextPlace{{3, 103}, 900}));
    EXPECT_EQ(TabTextOrigin(tpRight, 55, 19, 40, 12), (TabTextPlace{{15, 63}, 2700}));
    // Division truncates toward zero for text taller than the strip.
    EXPECT_EQ(TabTextOrigin(tpTop, 0, 10, 5, 13).origin.y, 0);
    EXPECT_EQ(TabTextOrigin(tpLeft, 0, 10, 5, 13).origin.x, -1);
}

// Both directions wrap within 0 to count − 1: 2 of 3 goes forward to 0, and 0 of 3 goes back to 2.
// A single page stays put. With no pages the result is just active ± 1, so −1 gives 0 or −2.
TEST(CyclePageIndex, WrapsAndAsksOutOfRangeWithoutPages) {
    struct Case {
        int active, count;
        bool backward;
        int expected;
    };
    const Case cases[] = {
        {-1, 0, false, 0}, {-1, 0, true, -2},  // ignored by the page control
        {0, 1, false, 0},  {0, 1, true, 0},
        {0, 3, false, 1},  {1, 3, false, 2}, {2, 3, false, 0},
        {0, 3, true, 2},   {2, 3, true, 1},  {1, 3, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CyclePageIndex(c.active, c.count, c.backward), c.expected)
            << c.active << "/" << c.count << (c.backward ? " back" : " forward");
}

// Each position docks the strip on its own side.
TEST(TabStripAlign, DocksOnTheTabSide) {
    EXPECT_EQ(TabStripAlign(tpTop), ui::alTop);
    EXPECT_EQ(TabStripAlign(tpBottom), ui::alBottom);
    EXPECT_EQ(TabStripAlign(tpLeft), ui::alLeft);
    EXPECT_EQ(TabStripAlign(tpRight), ui::alRight);
}

}  // namespace
}  // namespace lh
