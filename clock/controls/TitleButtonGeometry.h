#pragma once
// Geometry of the title-bar buttons: the row's arrangement in its group, the softened frame
// pixels, the glyph point lists and the glyph's offset for the hovered and pressed states.
// Portable: no Windows header.
#include <array>
#include <cstdint>
#include <span>

#include "clock/controls/LineGlobal.h"
#include "platform/ui/ControlTypes.h"

namespace lh {

enum TButtonsLayout : std::uint8_t { blsTop, blsCenter, blsBottom };
enum TWindowButton : std::uint8_t { wbMini, wbMaxi, wbClose };
using TWindowButtons = ui::EnumSet<TWindowButton>;
enum TWindowButtonType : std::uint8_t { wbtMini, wbtMaxi, wbtClose };

inline constexpr TWindowButtons AllWindowButtons{wbMini, wbMaxi, wbClose};

inline constexpr int TitleButtonWidth = 15;
inline constexpr int TitleButtonHeight = 15;
// Three buttons with gaps of 2 and 4 pixels.
inline constexpr int TitleButtonRowWidth = 3 * TitleButtonWidth + 2 + 4;
// Left edges of the minimise, maximise and close buttons from the row's start.
inline constexpr std::array<int, 3> TitleButtonOffsets{0, 17, 36};

// Shade k: the line colour blended towards the background with weight k (out of 19).
inline constexpr std::array<int, 3> TitleButtonShadeWeights{4, 10, 16};

// Top-left corners of the three buttons in a group of the given client size. A hidden button
// keeps its place.
constexpr std::array<CornerPoint, 3> ArrangeTitleButtons(ui::TAlignment alignment, TButtonsLayout layout,
                                                         int clientWidth, int clientHeight) {
    int x0 = 0;
    if (alignment == ui::taRightJustify) x0 = clientWidth - TitleButtonRowWidth;
    else if (alignment == ui::taCenter) x0 = (clientWidth - TitleButtonRowWidth) / 2;
    int y0 = 0;
    if (layout == blsCenter) y0 = (clientHeight - TitleButtonHeight) / 2;
    else if (layout == blsBottom) y0 = clientHeight - TitleButtonHeight;
    return {{{x0 + TitleButtonOffsets[0], y0}, {x0 + TitleButtonOffsets[1], y0}, {x0 + TitleButtonOffsets[2], y0}}};
}

// A pixel of the softened frame and its shade (1 inner corners, 2 outer corners and their
// neighbours), for a button of width x height.
struct ShadedPixel {
    int x, y, shade;
    friend constexpr bool operator==(ShadedPixel, ShadedPixel) = default;
};

constexpr std::array<ShadedPixel, 16> TitleButtonCornerPixels(int w, int h) {
    return {{{1, 1, 1},         {w - 2, 1, 1},     {1, h - 2, 1},     {w - 2, h - 2, 1},
             {0, 0, 2},         {w - 1, 0, 2},     {0, h - 1, 2},     {w - 1, h - 1, 2},
             {1, 2, 2},         {2, 1, 2},         {w - 2, 2, 2},     {w - 3, 1, 2},
             {1, h - 3, 2},     {2, h - 2, 2},     {w - 2, h - 3, 2}, {w - 3, h - 2, 2}}};
}

// One element of a glyph: a polyline (the last point's pixel not set) or a polygon outlined in
// the pen and filled with the button's colour; in the line colour or in shade 0.
struct GlyphElement {
    std::span<const CornerPoint> points;
    bool polygon;
    bool shade0;
};

namespace glyph_points {
inline constexpr CornerPoint MiniLine[] = {{4, 9}, {8, 9}};
inline constexpr CornerPoint MiniShadow[] = {{4, 10}, {8, 10}, {8, 8}};
inline constexpr CornerPoint MaxiWindow[] = {{10, 4}, {4, 4}, {4, 10}, {10, 10}, {10, 4}};
inline constexpr CornerPoint MaxiTitle[] = {{5, 5}, {10, 5}};
inline constexpr CornerPoint RestoreBack[] = {{6, 6}, {6, 4}, {10, 4}, {10, 8}, {8, 8}};
inline constexpr CornerPoint RestoreFront[] = {{8, 6}, {4, 6}, {4, 10}, {8, 10}, {8, 6}};
inline constexpr CornerPoint RestoreTitle[] = {{5, 7}, {8, 7}};
inline constexpr CornerPoint CloseDiagonal1[] = {{4, 4}, {11, 11}};
inline constexpr CornerPoint CloseDiagonal2[] = {{10, 4}, {3, 11}};
inline constexpr CornerPoint CloseEdge1[] = {{4, 5}, {10, 11}};
inline constexpr CornerPoint CloseEdge2[] = {{5, 4}, {11, 10}};
inline constexpr CornerPoint CloseEdge3[] = {{9, 4}, {3, 10}};
inline constexpr CornerPoint CloseEdge4[] = {{10, 5}, {4, 11}};
}  // namespace glyph_points

// The glyphs in drawing order: the line-colour elements first, then the shade 0 ones.
inline constexpr GlyphElement MinimizeGlyph[] = {{glyph_points::MiniLine, false, false},
                                                 {glyph_points::MiniShadow, false, true}};
inline constexpr GlyphElement MaximizeGlyph[] = {{glyph_points::MaxiWindow, true, false},
                                                 {glyph_points::MaxiTitle, false, true}};
inline constexpr GlyphElement RestoreGlyph[] = {{glyph_points::RestoreBack, true, false},
                                                {glyph_points::RestoreFront, true, false},
                                                {glyph_points::RestoreTitle, false, true}};
inline constexpr GlyphElement CloseGlyph[] = {
    {glyph_points::CloseDiagonal1, false, false}, {glyph_points::CloseDiagonal2, false, false},
    {glyph_points::CloseEdge1, false, true},      {glyph_points::CloseEdge2, false, true},
    {glyph_points::CloseEdge3, false, true},      {glyph_points::CloseEdge4, false, true}};

// The maximise button shows the restore glyph while its form is maximised.
constexpr std::span<const GlyphElement> TitleButtonGlyph(TWindowButtonType type, bool formMaximized) {
    switch (type) {
    case wbtMini: return MinimizeGlyph;
    case wbtMaxi: return formMaximized ? std::span<const GlyphElement>(RestoreGlyph) : MaximizeGlyph;
    case wbtClose: return CloseGlyph;
    }
    return CloseGlyph;
}

// Pressed sinks the glyph by a pixel, hovered lifts it; pressed wins.
constexpr CornerPoint TitleGlyphOffset(bool pressed, bool hovered) {
    if (pressed) return {1, 1};
    if (hovered) return {-1, -1};
    return {0, 0};
}

}  // namespace lh
