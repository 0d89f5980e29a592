#include "clock/ui/models/FrameGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameHitTestTest, ZonesOverTheClientArea) {
    const lh::FrameMetrics m{4, 4, 16};
    constexpr int W = 500, H = 300;
    struct { int x, y; bool left; lh::FrameHit hit; } cases[] = {
        {3, 3, false, lh::FrameHitTopLeft},
        {0, H - 1, false, lh::FrameHitBottomLeft},
        {W - 1, 0, false, lh::FrameHitTopRight},
        {W - 16, H - 16, false, lh::FrameHitBottomRight},  // the grip's far corner
        {W - 1, H - 1, false, lh::FrameHitBottomRight},
        {W - 17, H - 1, false, lh::FrameHitBottom},         // just outside the grip
        {W - 1, H - 17, false, lh::FrameHitRight},
        {4, 150, false, lh::FrameHitLeft},
        {5, 150, false, lh::FrameHitInherited},
        {250, 4, true, lh::FrameHitTop},
        {30, 20, true, lh::FrameHitCaption},
        {30, 20, false, lh::FrameHitInherited},             // hovering the caption: client
        {20, 20, true, lh::FrameHitInherited},              // the icon area is never the caption
        {24, 20, true, lh::FrameHitInherited},              // its right edge, icon width + 8
        {25, 20, true, lh::FrameHitCaption},
        {30, 28, true, lh::FrameHitInherited},              // below the caption strip
        {30, 27, true, lh::FrameHitCaption},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lh::FrameHitTest(c.x, c.y, W, H, m, c.left), c.hit) << c.x << "," << c.y << " " << c.left;
}

}  // namespace

namespace {

TEST(FrameShadeTest, BlendsEachChannelTowardsFrom) {
    // Back 0xB24801 towards the grey 0x666666.
    EXPECT_EQ(lh::FrameShade(0x666666, 0xB24801, 0xB24801, 0), 0xB24801u);
    EXPECT_EQ(lh::FrameShade(0x666666, 0xB24801, 0xB24801, 19), 0x666666u);
    // red 0x01 + (0x66 - 0x01) * 11 / 19 = 0x3B; green 0x48 + 0x1E * 11 / 19 = 0x59;
    // blue 0xB2 - 0x4C * 11 / 19 = 0x86.
    EXPECT_EQ(lh::FrameShade(0x666666, 0xB24801, 0xB24801, 11), 0x86593Bu);
    // 255 - 2550 / 19: truncated toward zero, 255 - 134 = 121, not 120.
    EXPECT_EQ(lh::FrameShade(0x000000, 0x0000FF, 0x0000FF, 10), 121u);
}

}  // namespace

namespace {

TEST(ClampToWorkAreaTest, StoredBoundsEndOnTheWorkArea) {
    const lh::WorkAreaRect work{0, 0, 1280, 984};
    constexpr int32_t Max = 0x7fffffff, Min = -0x7fffffff - 1;
    struct { lh::WindowBounds stored, expect; } cases[] = {
        {{100, 120, 600, 400}, {100, 120, 600, 400}},     // on the work area: unchanged
        {{-500, -500, 600, 400}, {-3, -3, 600, 400}},     // 3 pixels may hang over the top and left
        {{5000, 5000, 600, 400}, {680, 584, 600, 400}},   // pulled back to the right and bottom
        {{Max, Max, 514, 324}, {766, 660, 514, 324}},     // Left + Width must not wrap
        {{Min, Min, 514, 324}, {-3, -3, 514, 324}},
        {{10, 10, 5000, 5000}, {0, 0, 1280, 984}},        // larger than the work area: fitted to it
        {{10, 10, Max, Max}, {0, 0, 1280, 984}},
        {{10, 10, 0, -5}, {10, 10, 490, 178}},            // never below the window's minimum
    };
    for (const auto& c : cases) {
        const lh::WindowBounds got = lh::ClampToWorkArea(c.stored, work, 490, 178);
        EXPECT_EQ(got.Left, c.expect.Left) << c.stored.Left << "," << c.stored.Top;
        EXPECT_EQ(got.Top, c.expect.Top) << c.stored.Left << "," << c.stored.Top;
        EXPECT_EQ(got.Width, c.expect.Width) << c.stored.Width;
        EXPECT_EQ(got.Height, c.expect.Height) << c.stored.Height;
    }
}

TEST(ClampToWorkAreaTest, AWorkAreaOffTheOriginAndSmallerThanTheMinimum) {
    const lh::WorkAreaRect work{-1920, 40, -1500, 200};  // a small monitor left of the main one
    const lh::WindowBounds got = lh::ClampToWorkArea({0, 0, 514, 324}, work, 490, 178);
    EXPECT_EQ(got.Width, 490);
    EXPECT_EQ(got.Height, 178);
    EXPECT_EQ(got.Left, -1500 - 490);  // the minimum wins; the window keeps to the right edge
    EXPECT_EQ(got.Top, 200 - 178);
}

}  // namespace
