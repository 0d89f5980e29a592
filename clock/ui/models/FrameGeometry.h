#pragma once
// The borderless main window's hit-test zones over its client area.
#include <cstdint>

namespace lh {

// Hit-test results as WM_NCHITTEST reports them; FrameHitInherited keeps the system's answer.
enum FrameHit : int32_t {
    FrameHitInherited = 0,
    FrameHitCaption = 2,
    FrameHitLeft = 10,
    FrameHitRight = 11,
    FrameHitTop = 12,
    FrameHitTopLeft = 13,
    FrameHitTopRight = 14,
    FrameHitBottom = 15,
    FrameHitBottomLeft = 16,
    FrameHitBottomRight = 17,
};

struct FrameMetrics {
    int32_t FrameX, FrameY;    // width of the sizing zones (SM_CXFRAME, SM_CYFRAME)
    int32_t SmallIconWidth;    // SM_CXSMICON
};

// X, Y: client point; Width, Height: client size. The first matching rule wins; the bottom-right
// corner is 8 pixels larger for the size grip, and the caption strip answers only while the left
// button is down, so hovering and right clicks reach the window as client mouse events.
constexpr FrameHit FrameHitTest(int32_t X, int32_t Y, int32_t Width, int32_t Height, const FrameMetrics& M,
                                bool LeftButtonDown) {
    const int32_t fx = M.FrameX, fy = M.FrameY;
    if (X <= 2 * fx && Y <= 2 * fy) return FrameHitTopLeft;
    if (X <= 2 * fx && Y >= Height - 2 * fy) return FrameHitBottomLeft;
    if (X >= Width - 2 * fx && Y <= 2 * fy) return FrameHitTopRight;
    if (X >= Width - 2 * fx - 8 && Y >= Height - 2 * fy - 8) return FrameHitBottomRight;
    if (X <= fx) return FrameHitLeft;
    if (X >= Width - fx) return FrameHitRight;
    if (Y <= fy) return FrameHitTop;
    if (Y >= Height - fy) return FrameHitBottom;
    if (X > M.SmallIconWidth + 8 && Y <= 27 && LeftButtonDown) return FrameHitCaption;
    return FrameHitInherited;
}

}  // namespace lh
