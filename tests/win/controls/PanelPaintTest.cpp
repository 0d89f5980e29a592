// The panels' pixels, painted into a 32-bit DIB with explicit RGB colours.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "clock/controls/EdgePanel.h"
#include "clock/controls/LineCanvas.h"
#include "clock/controls/LinePanel.h"
#include "tests/win/platform/UiTestSupport.h"

namespace lh {
namespace {

using test::DibSurface;

// The blend itself is BlendRGB's; here, that it takes the colours as the device shows them.
TEST(BlendShade, BlendsTheDeviceColoursOfBothEnds) {
    DibSurface dib(4, 4);
    ui::Canvas canvas(dib.dc());
    // The blend sees the two ends as the device shows them.
    EXPECT_EQ(BlendShade(canvas, RGB(255, 0, 128), RGB(0, 255, 64), 10), RGB(134, 121, 97));
    // A system colour is taken at its current value.
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    // With weight 19 the result is the first colour, so this checks that the system colour is
    // resolved to its current value.
    EXPECT_EQ(BlendShade(canvas, ui::clBtnFace, RGB(1, 2, 3), 19), face);
}

// The corner pixels in top-left form with their shades.
struct ShadePixel {
    // The shade is an index into a 6-entry array: 5 is the edge colour itself and 0 the lightest
    // blend toward the body.
    int x, y, shade;
};
// Entries with equal shade mirror across the diagonal, and all ten lie within the corner's first
// five columns and rows.
constexpr ShadePixel CornerPixels[] = {{0, 0, 5}, {1, 0, 4}, {0, 1, 4}, {2, 0, 3}, {0, 2, 3},
                                       {1, 1, 2}, {3, 0, 1}, {0, 3, 1}, {4, 0, 0}, {0, 4, 0}};

// The panel as it should look: the edge colour around the body, the body colour in it, and for
// each rounded corner, walked top-left, top-right, bottom-right, bottom-left, the corner table
// mirrored into place (later corners overwrite earlier ones).
std::vector<COLORREF> ExpectedEdgePanel(int w, int h, int es, TEdgeRound round, COLORREF edge, COLORREF body,
                                        const std::array<COLORREF, 6>& shades) {
    std::vector<COLORREF> grid(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) grid[y * w + x] = (x >= es && x < w - es && y >= es && y < h - es) ? body : edge;
    // xr and yb are the body's last column and row; for example, a width of 30 with es 3 gives xr
    // 26.
    const int xr = w - es - 1, yb = h - es - 1;
    struct Corner {
        TRoundKind kind;
        int sx, sy, ox, oy;
    };
    const Corner corners[] = {{rkTopLeft, 1, 1, es, es},
                              {rkTopRight, -1, 1, xr, es},
                              {rkBottomRight, -1, -1, xr, yb},
                              {rkBottomLeft, 1, -1, es, yb}};
    for (const Corner& c : corners) {
        if (!round.Contains(c.kind)) continue;
        for (const ShadePixel& p : CornerPixels) {
            // The signs mirror the table into place: for the top-right corner of a 30-wide panel
            // with es 0, table pixel (1, 0) lands at (28, 0).
            int x = c.ox + c.sx * p.x, y = c.oy + c.sy * p.y;
            // In small panels the mirrored table can reach past the panel, as in the 4 by 4 case,
            // so those pixels are skipped.
            if (x >= 0 && x < w && y >= 0 && y < h) grid[y * w + x] = shades[p.shade];
        }
    }
    return grid;
}

std::array<COLORREF, 6> GreyShades() {
    // Black edge blended towards a white body with the weights 4, 8, 10, 14, 18, 19.
    return {RGB(202, 202, 202), RGB(148, 148, 148), RGB(121, 121, 121),
            RGB(68, 68, 68),    RGB(14, 14, 14),    RGB(0, 0, 0)};
}

struct EdgeCase {
    const char* name;
    int w, h, es;
    TEdgeRound round;
};

class EdgePanelPixels : public testing::TestWithParam<EdgeCase> {};

TEST_P(EdgePanelPixels, EveryPixelMatchesTheCornerTables) {
    const EdgeCase& c = GetParam();
    TEdgePanel panel;
    panel.SetBounds(0, 0, c.w, c.h);
    panel.SetEdgeColor(RGB(0, 0, 0));
    panel.SetColor(RGB(255, 255, 255));
    panel.SetEdgeSpacing(c.es);
    panel.SetEdgeRound(c.round);
    DibSurface dib(c.w, c.h);
    panel.PaintTo(dib.dc());
    auto expected = ExpectedEdgePanel(c.w, c.h, c.es, c.round, RGB(0, 0, 0), RGB(255, 255, 255), GreyShades());
    int wrong = 0;
    // Every wrong pixel is counted, but only the first ten are reported, to keep the output short.
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            if (dib.Pixel(x, y) != expected[y * c.w + x] && wrong++ < 10)
                ADD_FAILURE() << "pixel (" << x << "," << y << ") is " << std::hex << dib.Pixel(x, y) << ", expected "
                              << expected[y * c.w + x];
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, EdgePanelPixels,
    testing::Values(EdgeCase{"all", 30, 20, 0, AllCorners}, EdgeCase{"none", 30, 20, 0, {}},
                    EdgeCase{"topLeft", 30, 20, 0, {rkTopLeft}}, EdgeCase{"topRight", 30, 20, 0, {rkTopRight}},
                    EdgeCase{"bottomRight", 30, 20, 0, {rkBottomRight}},
                    EdgeCase{"bottomLeft", 30, 20, 0, {rkBottomLeft}},
                    EdgeCase{"allSpaced", 30, 20, 3, AllCorners}, EdgeCase{"noneSpaced", 30, 20, 3, {}},
                    EdgeCase{"bottomLeftSpaced", 30, 20, 3, {rkBottomLeft}},
                    // Under 10 pixels the corners overlap: later corners win.
                    EdgeCase{"small", 7, 6, 0, AllCorners}, EdgeCase{"tiny", 4, 4, 0, AllCorners},
                    EdgeCase{"smallSpaced", 12, 9, 3, AllCorners},
                    EdgeCase{"smallTwoCorners", 8, 5, 0, {rkTopRight, rkBottomLeft}}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

TEST(EdgePanelPaint, ColouredShadesFollowTheBlend) {
    const COLORREF edge = RGB(0, 64, 255), body = RGB(255, 255, 0);
    TEdgePanel panel;
    panel.SetBounds(0, 0, 20, 12);
    panel.SetEdgeColor(edge);
    panel.SetColor(body);
    DibSurface dib(20, 12);
    panel.PaintTo(dib.dc());
    // The edge toward the body with the weights 4, 8, 10, 14, 18, 19.
    const std::array<COLORREF, 6> shades{RGB(202, 215, 53), RGB(148, 175, 107), RGB(121, 155, 134),
                                         RGB(68, 115, 187), RGB(14, 75, 241),   RGB(0, 64, 255)};
    auto expected = ExpectedEdgePanel(20, 12, 0, AllCorners, edge, body, shades);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(dib.Pixel(x, y), expected[y * 20 + x]) << x << "," << y;
}

TEST(EdgePanelPaint, EqualColoursHideTheCorners) {
    TEdgePanel panel;
    panel.SetBounds(0, 0, 16, 10);
    panel.SetEdgeColor(RGB(10, 120, 200));
    panel.SetColor(RGB(10, 120, 200));
    DibSurface dib(16, 10);
    panel.PaintTo(dib.dc());
    // Blending a colour with itself gives the same colour, so every corner shade and the whole
    // surface show the one colour.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(dib.Pixel(x, y), RGB(10, 120, 200)) << x << "," << y;
}

// ---- TLinePanel

struct LinePanelColours {
    static constexpr COLORREF edge = RGB(200, 0, 0);
    static constexpr COLORREF line = RGB(0, 0, 160);
    static constexpr COLORREF body = RGB(250, 250, 220);
};

void PaintLinePanel(DibSurface& dib, int es, TEdgeRound round) {
    TLinePanel panel;
    // The panel takes the surface's size, so the callers choose the panel size through the DIB
    // they pass.
    panel.SetBounds(0, 0, dib.width(), dib.height());
    panel.SetEdgeColor(LinePanelColours::edge);
    panel.SetLineColor(LinePanelColours::line);
    panel.SetColor(LinePanelColours::body);
    panel.SetEdgeSpacing(es);
    panel.SetEdgeRound(round);
    panel.PaintTo(dib.dc());
}

TEST(LinePanelPaint, SquareOutlineRunsAlongTheInsetBody) {
    for (int es : {0, 3}) {
        DibSurface dib(30, 20);
        PaintLinePanel(dib, es, {});
        // x1 and y1 are the last column and row of the inset body; the one-pixel outline runs
        // along that box.
        const int x1 = 29 - es, y1 = 19 - es;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x) {
                bool outside = x < es || x > x1 || y < es || y > y1;
                bool onLine = !outside && (x == es || x == x1 || y == es || y == y1);
                COLORREF want = outside ? LinePanelColours::edge : onLine ? LinePanelColours::line : LinePanelColours::body;
                ASSERT_EQ(dib.Pixel(x, y), want) << "es " << es << " at " << x << "," << y;
            }
    }
}

TEST(LinePanelPaint, RoundedCornerPointsLieOnTheOutline) {
    // For each corner alone: its six outline points carry the line colour, the cut-off corner
    // pixel and its neighbour keep the edge colour, a pixel inside the curve is body; the other
    // three corners stay square.
    const CornerPoint outlinePoints[] = {{0, 5}, {1, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 1}, {5, 0}};
    const CornerPoint cutOff[] = {{0, 0}, {1, 1}, {0, 4}, {3, 0}};
    for (int es : {0, 3}) {
        const CornerBox box{es, es, 29 - es, 19 - es};
        for (TRoundKind kind : CornerLoopOrder) {
            DibSurface dib(30, 20);
            PaintLinePanel(dib, es, {kind});
            for (CornerPoint p : outlinePoints) {
                CornerPoint at = RotateIntoCorner(kind, p, box);
                EXPECT_EQ(dib.Pixel(at.x, at.y), LinePanelColours::line) << int(kind) << " es " << es << " point " << p.x << "," << p.y;
            }
            for (CornerPoint p : cutOff) {
                CornerPoint at = RotateIntoCorner(kind, p, box);
                EXPECT_EQ(dib.Pixel(at.x, at.y), LinePanelColours::edge) << int(kind) << " es " << es << " cut " << p.x << "," << p.y;
            }
            CornerPoint inside = RotateIntoCorner(kind, {3, 3}, box);
            EXPECT_EQ(dib.Pixel(inside.x, inside.y), LinePanelColours::body) << int(kind);
            // The corners that are not rounded stay square, so their corner pixel lies on the
            // outline and carries the line colour.
            for (TRoundKind other : CornerLoopOrder) {
                if (other == kind) continue;
                CornerPoint corner = RotateIntoCorner(other, {0, 0}, box);
                EXPECT_EQ(dib.Pixel(corner.x, corner.y), LinePanelColours::line) << int(kind) << " square " << int(other);
            }
        }
    }
}

}  // namespace
}  // namespace lh
