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

namespace lh {

// A frame colour between two 0xBBGGRR colours: each channel To'.c + (From'.c - To.c) x Weight / 19,
// truncated toward zero and kept in 8 bits. From' and To' are the colours as the device shows
// them; To is the colour as stored (the two agree on a true-colour display).
constexpr uint32_t FrameShade(uint32_t FromShown, uint32_t ToShown, uint32_t ToStored, int32_t Weight) {
    uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int32_t from = int32_t((FromShown >> shift) & 0xFF);
        const int32_t toShown = int32_t((ToShown >> shift) & 0xFF);
        const int32_t toStored = int32_t((ToStored >> shift) & 0xFF);
        result |= (uint32_t(toShown + (from - toStored) * Weight / 19) & 0xFF) << shift;
    }
    return result;
}

}  // namespace lh

namespace lh {

struct WindowBounds {
    int32_t Left, Top, Width, Height;
};

struct WorkAreaRect {
    int32_t Left, Top, Right, Bottom;
};

// Fits stored bounds onto the work area: the size first (never below the window's minimum, never
// above the work area unless the minimum is), then the position, which may reach 3 pixels beyond
// the top and left edges. Computed in 64 bits: stored values come from the registry and may be
// anything, and Left + Width must not wrap.
constexpr WindowBounds ClampToWorkArea(WindowBounds B, const WorkAreaRect& Work, int32_t MinWidth, int32_t MinHeight) {
    auto fit = [](int64_t size, int64_t room, int64_t minimum) {
        if (size > room) size = room;
        return size < minimum ? minimum : size;
    };
    auto place = [](int64_t start, int64_t size, int64_t low, int64_t high) {
        if (start < low - 3) start = low - 3;
        if (start + size >= high) start = high - size;
        return start;
    };
    const int64_t width = fit(B.Width, int64_t(Work.Right) - Work.Left, MinWidth);
    const int64_t height = fit(B.Height, int64_t(Work.Bottom) - Work.Top, MinHeight);
    return {int32_t(place(B.Left, width, Work.Left, Work.Right)), int32_t(place(B.Top, height, Work.Top, Work.Bottom)),
            int32_t(width), int32_t(height)};
}

}  // namespace lh
