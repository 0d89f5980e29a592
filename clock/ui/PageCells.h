#pragma once
// What the schedule pages share: the designed colours of their tables, and setters that change a
// cell only when the new value differs from what it shows, so that a refresh twice a second
// repaints only what changed. The texts come from the portable models in UTF-8 and are compared
// without building a string.
#include <optional>
#include <span>
#include <string_view>

#include "clock/controls/ImageLabel.h"
#include "clock/ui/models/WarningColors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/StdCtrls.h"

namespace lh {

namespace page_style {
inline constexpr ui::TColor Edge = 0xA96B4A;  // "Edge": frames and head strips
inline constexpr ui::TColor Head = 0xFBE9E0;  // BlendColor("Bace", "Item"): the head strips
inline constexpr ui::TColor Item = 0xFFF4EA;  // "Item": bands and row stripes
inline constexpr ui::TColor Grid = 0xEEDED2;  // the lines inside a table
inline constexpr ui::TColor HeadText = 0x6A3A18;
}  // namespace page_style

// True when the caption was changed.
bool SetCaptionIfChanged(ui::Control& Control, std::string_view Utf8);
bool SetHintIfChanged(ui::Control& Control, std::string_view Utf8);
bool SetFontColorIfChanged(ui::Control& Control, ColorValue Color);

// The font of the pages' figures: bold Arial at a character height in pixels (negative, as the
// fonts store it), black until a refresh sets a warning colour. The labels given one such font
// share its font handle.
ui::Font FigureFont(int Height);

// The base font in bold, to be shared likewise.
ui::Font BoldFont(const ui::Font& Base);

// A table shape: outlined in Pen and filled with Fill; without a pen it has no outline (and
// fills a pixel less to the right and below), without a fill it is hollow.
void StyleShape(ui::Shape& Shape, std::optional<ui::TColor> Pen, std::optional<ui::TColor> Fill);

// A table shape from Left to the box's right edge, which it follows; styled as StyleShape does.
void CreateStrip(ui::WinControl& Box, ui::Shape& Shape, int Top, int Height, std::optional<ui::TColor> Pen,
                 std::optional<ui::TColor> Fill, int Left = 0);

// A window colour into a shape's fill, which keeps its style.
void SetBrushColor(ui::Shape& Shape, ui::TColor Color);
void SetBrushColor(std::span<ui::Shape> Shapes, ui::TColor Color);

// Holds a scroll box's automatic range while many of its controls are placed: the platform
// recomputes the range and the scroll bars for every single move, which a page of two hundred
// labels cannot afford. The range is taken once when the hold ends.
class ScrollRangeHold {
public:
    explicit ScrollRangeHold(ui::ScrollingWinControl& Box) : box_(Box), autoScroll_(Box.AutoScroll()) {
        box_.SetAutoScroll(false);
    }
    ~ScrollRangeHold() { box_.SetAutoScroll(autoScroll_); }
    ScrollRangeHold(const ScrollRangeHold&) = delete;
    ScrollRangeHold& operator=(const ScrollRangeHold&) = delete;

private:
    ui::ScrollingWinControl& box_;
    bool autoScroll_;
};

// Width of an image label's picture; 0 once the picture has been freed.
inline int LabelImageWidth(const TImageLabel& Label) {
    return Label.LabelImage() ? Label.LabelImage()->Width() : 0;
}

// Gives an image label its picture at the picture's size; the label places it.
void SetLabelPicture(TImageLabel& Label, const ui::Picture& Picture);

}  // namespace lh
