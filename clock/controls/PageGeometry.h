#pragma once
// Geometry of the page control and its tab strip: the body box and which of its corners may be
// rounded, the pages' bounds, the tab boxes, the strip's ground and the lines that join strip
// and body, the tab text origins, hit testing and keyboard page cycling. Portable: no Windows
// header.
#include <cstdint>
#include <span>

#include "clock/controls/LineGlobal.h"
#include "platform/ui/ControlTypes.h"

namespace lh {

enum TTabPosition : std::uint8_t { tpTop, tpBottom, tpLeft, tpRight };

constexpr bool IsVerticalStrip(TTabPosition position) { return position == tpLeft || position == tpRight; }

// The side the strip docks on.
constexpr ui::TAlign TabStripAlign(TTabPosition position) {
    switch (position) {
    case tpTop: return ui::alTop;
    case tpBottom: return ui::alBottom;
    case tpLeft: return ui::alLeft;
    case tpRight: return ui::alRight;
    }
    return ui::alBottom;
}

// The body: the client area less tabLength - 1 on the strip side, so that its outline there runs
// along the strip's innermost row or column (inclusive edges).
constexpr CornerBox PageBodyBox(int width, int height, int tabLength, TTabPosition position) {
    return {position == tpLeft ? tabLength - 1 : 0, position == tpTop ? tabLength - 1 : 0,
            position == tpRight ? width - tabLength : width - 1,
            position == tpBottom ? height - tabLength : height - 1};
}

// The body corners that rounded may round: the corner where the first tab starts stays square,
// and with the panel style both corners along the strip.
constexpr TEdgeRound PageBodyRound(TEdgeRound rounded, TTabPosition position, bool panelStyle) {
    TEdgeRound square;
    switch (position) {
    case tpTop:
        square = {rkTopLeft};
        if (panelStyle) square.Include(rkTopRight);
        break;
    case tpBottom:
        square = {rkBottomLeft};
        if (panelStyle) square.Include(rkBottomRight);
        break;
    case tpLeft:
        square = {rkTopLeft};
        if (panelStyle) square.Include(rkBottomLeft);
        break;
    case tpRight:
        square = {rkTopRight};
        if (panelStyle) square.Include(rkBottomRight);
        break;
    }
    return TEdgeRound::FromBits(rounded.Bits() & static_cast<std::uint8_t>(~square.Bits()));
}

struct PageRect {
    int left, top, width, height;
    friend constexpr bool operator==(PageRect, PageRect) = default;
};

// A page fills the body less pageBorder on every side.
constexpr PageRect PageBounds(int width, int height, int pageBorder, int tabLength, TTabPosition position) {
    const int b = pageBorder, t = tabLength;
    switch (position) {
    case tpTop: return {b, b + t - 1, width - 2 * b, height - 2 * b - t + 1};
    case tpBottom: return {b, b, width - 2 * b, height - 2 * b - t + 1};
    case tpLeft: return {b + t - 1, b, width - 2 * b - t + 1, height - 2 * b};
    case tpRight: return {b, b, width - 2 * b - t + 1, height - 2 * b};
    }
    return {b, b, width - 2 * b, height - 2 * b};
}

// The page shown after Ctrl+Tab (forward) or Ctrl+Shift+Tab from active among count pages:
// round from the last to the first and back. With no pages it asks for 0 forward and -2
// backward, which the page control ignores as out of range.
constexpr int CyclePageIndex(int active, int count, bool backward) {
    if (backward) return active == 0 ? count - 1 : active - 1;
    return active == count - 1 ? 0 : active + 1;
}

// ---- The tab strip

// Length of a tab along the strip for a caption textWidth pixels long.
constexpr int TabLengthFor(int textWidth) { return textWidth + 16; }

// The box of a tab starting offset pixels from the strip's start (inclusive edges).
constexpr CornerBox TabBox(TTabPosition position, int offset, int length, int tabLength) {
    if (IsVerticalStrip(position)) return {0, offset, tabLength - 1, offset + length - 1};
    return {offset, 0, offset + length - 1, tabLength - 1};
}

// The next tab starts on the last line of this one: neighbours share one line of pixels.
constexpr int NextTabOffset(int offset, int length) { return offset + length - 1; }

// The corners of a tab that rounded may round: without the panel style the two away from the
// body; with it only the first tab's corner at the strip's start.
constexpr TEdgeRound TabRound(TEdgeRound rounded, TTabPosition position, bool panelStyle, bool firstTab) {
    TEdgeRound allowed;
    if (!panelStyle) {
        switch (position) {
        case tpTop: allowed = {rkTopLeft, rkTopRight}; break;
        case tpBottom: allowed = {rkBottomLeft, rkBottomRight}; break;
        case tpLeft: allowed = {rkTopLeft, rkBottomLeft}; break;
        case tpRight: allowed = {rkTopRight, rkBottomRight}; break;
        }
    } else if (firstTab) {
        switch (position) {
        case tpTop:
        case tpLeft: allowed = {rkTopLeft}; break;
        case tpRight: allowed = {rkTopRight}; break;
        case tpBottom: allowed = {rkBottomLeft}; break;
        }
    }
    return rounded & allowed;
}

// The corners of a panel-style strip that rounded may round: the two away from the body.
constexpr TEdgeRound StripRound(TEdgeRound rounded, TTabPosition position) {
    TEdgeRound allowed;
    switch (position) {
    case tpTop: allowed = {rkTopLeft, rkTopRight}; break;
    case tpBottom: allowed = {rkBottomLeft, rkBottomRight}; break;
    case tpLeft: allowed = {rkTopLeft, rkBottomLeft}; break;
    case tpRight: allowed = {rkTopRight, rkBottomRight}; break;
    }
    return rounded & allowed;
}

// A line drawn from one point to another, the end pixel not set.
struct LineSegment {
    CornerPoint from;
    CornerPoint to;
    friend constexpr bool operator==(LineSegment, LineSegment) = default;
};

// Without the panel style: the body outline continued under the strip, stopping 5 pixels short
// of the end where the body's far corner is rounded, to meet that corner's last point.
constexpr LineSegment TabBaseLine(int width, int height, int tabLength, TTabPosition position, TEdgeRound rounded) {
    auto shortBy = [rounded](TRoundKind kind) { return rounded.Contains(kind) ? 5 : 0; };
    switch (position) {
    case tpTop: return {{0, tabLength - 1}, {width - shortBy(rkTopRight), tabLength - 1}};
    case tpBottom: return {{0, 0}, {width - shortBy(rkBottomRight), 0}};
    case tpLeft: return {{tabLength - 1, 0}, {tabLength - 1, height - shortBy(rkBottomLeft)}};
    case tpRight: return {{0, 0}, {0, height - shortBy(rkBottomRight)}};
    }
    return {};
}

// The active tab's side towards the body, between its two border pixels: drawn in the tab's
// colour it opens the tab into the body.
constexpr LineSegment TabGapLine(CornerBox tab, TTabPosition position) {
    switch (position) {
    case tpTop: return {{tab.x0 + 1, tab.y1}, {tab.x1, tab.y1}};
    case tpBottom: return {{tab.x0 + 1, tab.y0}, {tab.x1, tab.y0}};
    case tpLeft: return {{tab.x1, tab.y0 + 1}, {tab.x1, tab.y1}};
    case tpRight: return {{tab.x0, tab.y0 + 1}, {tab.x0, tab.y1}};
    }
    return {};
}

// Where a tab's caption is drawn: the text's top-left corner before turning, and the font's
// escapement in tenths of a degree (900 reads upward, 2700 downward).
struct TabTextPlace {
    CornerPoint origin;
    int escapement;
    friend constexpr bool operator==(TabTextPlace, TabTextPlace) = default;
};

constexpr TabTextPlace TabTextOrigin(TTabPosition position, int offset, int tabLength, int textWidth,
                                     int textHeight) {
    switch (position) {
    case tpTop:
    case tpBottom: return {{offset + 8, (tabLength - textHeight) / 2 + 1}, 0};
    case tpLeft: return {{(tabLength - textHeight) / 2, offset + 8 + textWidth}, 900};
    case tpRight: return {{(tabLength - textHeight) / 2 + textHeight, offset + 8}, 2700};
    }
    return {};
}

// The first tab whose box holds the point, edges included (on a shared line the earlier tab
// wins); -1 for none.
constexpr int TabIndexAt(std::span<const CornerBox> tabs, int x, int y) {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const CornerBox& b = tabs[i];
        if (x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace lh
