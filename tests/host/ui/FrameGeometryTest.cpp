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
