#pragma once
// The corner vocabulary of the rounded controls (panels, page control, tab strip, title
// buttons): which corners are rounded, the order they are walked in, the shade and outline
// tables in top-left form (x to the right, y downward from the corner pixel), the shade blend
// and the placing of a top-left-form point into any corner. Portable: no Windows header.
#include <array>
#include <cstdint>

#include "platform/ui/Color.h"
#include "platform/ui/EnumSet.h"

namespace lh {

enum TRoundKind : std::uint8_t { rkTopLeft, rkTopRight, rkBottomLeft, rkBottomRight };
// One byte, bit n for the kind of ordinal n: all four corners is 15.
using TEdgeRound = ui::EnumSet<TRoundKind>;
inline constexpr TEdgeRound AllCorners{rkTopLeft, rkTopRight, rkBottomLeft, rkBottomRight};

// Corners are walked top-left, top-right, bottom-right, bottom-left: outlines run clockwise and
// later corners overwrite earlier ones where they overlap.
inline constexpr std::array<TRoundKind, 4> CornerLoopOrder{rkTopLeft, rkTopRight, rkBottomRight, rkBottomLeft};
constexpr TRoundKind CornerKindOfIndex(int index) { return CornerLoopOrder[static_cast<std::size_t>(index)]; }

struct CornerPoint {
    int x;
    int y;
    friend constexpr bool operator==(CornerPoint, CornerPoint) = default;
};

// Weights out of 19 of the edge panel's shades 0 to 5 (shade 5 is the edge colour itself).
inline constexpr std::array<int, 6> EdgeShadeWeights{4, 8, 10, 14, 18, 19};

// One stroke of a softened corner, drawn with a 1-pixel pen; a line leaves out its end pixel
// unless endPixelSet.
struct EdgeCornerStroke {
    CornerPoint from;
    CornerPoint to;
    int shade;
    bool endPixelSet;
};

inline constexpr std::array<EdgeCornerStroke, 8> EdgeCornerStrokes{{
    {{0, 0}, {1, 1}, 5, false},
    {{0, 1}, {1, 0}, 4, true},
    {{0, 2}, {2, 0}, 3, true},
    {{1, 1}, {2, 2}, 2, false},  // overwrites the middle pixel of the stroke before
    {{3, 0}, {3, 1}, 1, false},
    {{0, 3}, {1, 3}, 1, false},
    {{4, 0}, {4, 1}, 0, false},
    {{0, 4}, {1, 4}, 0, false},
}};

// The outline of a rounded corner; a square corner is the single point (0,0).
inline constexpr std::array<CornerPoint, 6> RoundCornerPoints{{{0, 5}, {1, 4}, {1, 3}, {3, 1}, {4, 1}, {5, 0}}};
inline constexpr CornerPoint SquareCornerPoint{0, 0};

// Each of red, green and blue: to + (from - to) x weight / 19, truncated toward zero, so the
// result lies between the two. from 255 to 0 with weight 4 is 53; from 0 to 255 is 202.
constexpr ui::TColor BlendRGB(ui::TColor from, ui::TColor to, int weight) {
    auto channel = [weight](int f, int t) { return t + (f - t) * weight / 19; };
    return ui::RGBColor(channel(ui::RedOf(from), ui::RedOf(to)), channel(ui::GreenOf(from), ui::GreenOf(to)),
                        channel(ui::BlueOf(from), ui::BlueOf(to)));
}

// A box with inclusive edges.
struct CornerBox {
    int x0, y0, x1, y1;
};

// Mirror image of the top-left form in each corner (the edge panel's shades).
constexpr CornerPoint MirrorIntoCorner(TRoundKind kind, CornerPoint p, CornerBox b) {
    switch (kind) {
    case rkTopLeft: return {b.x0 + p.x, b.y0 + p.y};
    case rkTopRight: return {b.x1 - p.x, b.y0 + p.y};
    case rkBottomLeft: return {b.x0 + p.x, b.y1 - p.y};
    case rkBottomRight: return {b.x1 - p.x, b.y1 - p.y};
    }
    return p;
}

// The top-left form turned into each corner (the outlines: line panel, page body, tabs), so
// that the points of one corner after another run clockwise.
constexpr CornerPoint RotateIntoCorner(TRoundKind kind, CornerPoint p, CornerBox b) {
    switch (kind) {
    case rkTopLeft: return {b.x0 + p.x, b.y0 + p.y};
    case rkTopRight: return {b.x1 - p.y, b.y0 + p.x};
    case rkBottomRight: return {b.x1 - p.x, b.y1 - p.y};
    case rkBottomLeft: return {b.x0 + p.y, b.y1 - p.x};
    }
    return p;
}

// The closed outline of a box: for each corner in loop order the six rounded points when it is
// in rounded, else the square point; 4 to 24 points, clockwise.
struct RoundedOutline {
    std::array<CornerPoint, 24> points{};
    int count = 0;
};

constexpr RoundedOutline MakeRoundedOutline(CornerBox box, TEdgeRound rounded) {
    RoundedOutline outline;
    for (TRoundKind kind : CornerLoopOrder) {
        if (rounded.Contains(kind)) {
            for (CornerPoint p : RoundCornerPoints)
                outline.points[static_cast<std::size_t>(outline.count++)] = RotateIntoCorner(kind, p, box);
        } else {
            outline.points[static_cast<std::size_t>(outline.count++)] = RotateIntoCorner(kind, SquareCornerPoint, box);
        }
    }
    return outline;
}

}  // namespace lh
