#pragma once
// Placement rules of the custom controls: the rounded panels' caption and auto size, the image
// label's picture, the scroll box's keys. Portable: no Windows header.
#include <algorithm>
#include <optional>

#include "clock/controls/LineGlobal.h"
#include "platform/ui/ControlTypes.h"

namespace lh {

// Left edge of a rounded panel's caption: clear of a rounded corner on the side it is aligned to.
constexpr int PanelCaptionX(ui::TAlignment alignment, TEdgeRound round, int clientWidth, int textWidth,
                            int edgeSpacing, int borderWidth) {
    switch (alignment) {
    case ui::taLeftJustify:
        return (round.Contains(rkTopLeft) || round.Contains(rkBottomLeft) ? 9 : 2) + edgeSpacing + borderWidth;
    case ui::taRightJustify:
        return clientWidth - textWidth -
               (round.Contains(rkTopRight) || round.Contains(rkBottomRight) ? 7 : 1) - edgeSpacing - borderWidth;
    case ui::taCenter:
        break;
    }
    return (clientWidth - textWidth) / 2 + 1;
}

constexpr int PanelCaptionY(int clientHeight, int textHeight) { return (clientHeight - textHeight) / 2 + 1; }

// The auto size of a rounded panel: the caption with room around it, at least 24 x 19 plus the
// spacing and border; an alignment that fixes a dimension leaves it as proposed.
constexpr void PanelAutoSize(ui::TAlign align, int edgeSpacing, int borderWidth, int textWidth, int textHeight,
                             int& width, int& height) {
    int pad = 2 * edgeSpacing + 2 * borderWidth;
    if (align == ui::alNone || align == ui::alLeft || align == ui::alRight)
        width = std::max(pad + textWidth + 16, pad + 24);
    if (align == ui::alNone || align == ui::alTop || align == ui::alBottom)
        height = std::max(pad + textHeight + 7, pad + 19);
}

enum TImagePosition : std::uint8_t { ipAbove, ipBelow, ipLeft, ipRight };

// Top-left corner of an image label's picture (iw x ih) beside the label (left, top, width,
// height) at spacing; above and below it is aligned with the label's left edge.
constexpr CornerPoint BoundImageOrigin(TImagePosition position, int left, int top, int width, int height,
                                       int imageWidth, int imageHeight, int spacing) {
    switch (position) {
    case ipAbove: return {left, top - imageHeight - spacing};
    case ipBelow: return {left, top + height + spacing};
    case ipLeft: return {left - imageWidth - spacing, top + (height - imageHeight) / 2 - 1};
    case ipRight: return {left + width + spacing, top + (height - imageHeight) / 2 - 1};
    }
    return {left, top};
}

// The scroll message a key of the scroll box sends to the box itself.
struct ScrollKeyAction {
    unsigned message;  // WM_VSCROLL or WM_HSCROLL
    unsigned code;     // SB_...
    friend constexpr bool operator==(ScrollKeyAction, ScrollKeyAction) = default;
};

namespace scroll_key {
inline constexpr unsigned VkPrior = 0x21, VkNext = 0x22, VkLeft = 0x25, VkUp = 0x26, VkRight = 0x27, VkDown = 0x28;
inline constexpr unsigned WmHScroll = 0x0114, WmVScroll = 0x0115;
inline constexpr unsigned SbLineUp = 0, SbLineDown = 1, SbPageUp = 2, SbPageDown = 3;
}  // namespace scroll_key

constexpr std::optional<ScrollKeyAction> ScrollKeyActionFor(unsigned virtualKey) {
    using namespace scroll_key;
    switch (virtualKey) {
    case VkPrior: return ScrollKeyAction{WmVScroll, SbPageUp};
    case VkNext: return ScrollKeyAction{WmVScroll, SbPageDown};
    case VkUp: return ScrollKeyAction{WmVScroll, SbLineUp};
    case VkDown: return ScrollKeyAction{WmVScroll, SbLineDown};
    case VkLeft: return ScrollKeyAction{WmHScroll, SbLineUp};
    case VkRight: return ScrollKeyAction{WmHScroll, SbLineDown};
    }
    return std::nullopt;
}

}  // namespace lh
