#include "clock/ui/PageCells.h"

#include <windows.h>

#include "platform/Text.h"

namespace lh {
namespace {

// The UTF-16 of a cell text, in a buffer on the stack; longer texts than any cell holds fall
// back to a string.
class WideText {
public:
    explicit WideText(std::string_view Utf8) {
        if (Utf8.empty()) return;
        size_ = MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), static_cast<int>(Utf8.size()), buffer_, Capacity);
        if (size_ <= 0) {
            size_ = 0;
            long_ = WideFromUtf8(Utf8);
        }
    }
    std::wstring_view View() const { return long_.empty() ? std::wstring_view(buffer_, size_) : long_; }

private:
    static constexpr int Capacity = 64;
    wchar_t buffer_[Capacity];
    int size_ = 0;
    std::wstring long_;
};

}  // namespace

bool SetCaptionIfChanged(ui::Control& Control, std::string_view Utf8) {
    const WideText text(Utf8);
    if (std::wstring_view(Control.Caption()) == text.View()) return false;
    Control.SetCaption(text.View());
    return true;
}

bool SetHintIfChanged(ui::Control& Control, std::string_view Utf8) {
    const WideText text(Utf8);
    if (std::wstring_view(Control.Hint()) == text.View()) return false;
    Control.SetHint(text.View());
    return true;
}

bool SetFontColorIfChanged(ui::Control& Control, ColorValue Color) {
    if (Control.Font().Color() == Color) return false;
    Control.Font().SetColor(Color);
    return true;
}

ui::Font FigureFont(int Height) {
    ui::Font font;
    font.SetName(L"Arial");
    font.SetCharset(ANSI_CHARSET);  // a Shift-JIS request would map the digits to a Japanese face
    font.SetHeight(Height);
    font.SetStyle({ui::fsBold});
    font.SetColor(ui::clBlack);
    return font;
}

ui::Font BoldFont(const ui::Font& Base) {
    ui::Font font = Base;
    font.SetStyle(Base.Style() | ui::TFontStyles{ui::fsBold});
    return font;
}

void StyleShape(ui::Shape& Shape, std::optional<ui::TColor> Pen, std::optional<ui::TColor> Fill) {
    Shape.SetPen(Pen ? ui::Pen{*Pen, 1, ui::psSolid} : ui::Pen{ui::clBlack, 1, ui::psClear});
    Shape.SetBrush(Fill ? ui::Brush{*Fill, ui::bsSolid} : ui::Brush{ui::clWhite, ui::bsClear});
}

void CreateStrip(ui::WinControl& Box, ui::Shape& Shape, int Top, int Height, std::optional<ui::TColor> Pen,
                 std::optional<ui::TColor> Fill, int Left) {
    // The box's client width is read for every shape: a scroll bar that appears meanwhile
    // narrows it, and the anchors keep the distance to the right edge that each shape started with.
    StyleShape(Shape, Pen, Fill);
    Shape.Create({.parent = &Box, .left = Left, .top = Top, .width = Box.ClientWidth() - Left, .height = Height,
                  .anchors = ui::TAnchors{ui::akLeft, ui::akTop, ui::akRight}});
}

void SetBrushColor(ui::Shape& Shape, ui::TColor Color) { Shape.SetBrush({Color, Shape.Brush().style}); }

void SetBrushColor(std::span<ui::Shape> Shapes, ui::TColor Color) {
    for (ui::Shape& s : Shapes) SetBrushColor(s, Color);
}

void SetLabelPicture(TImageLabel& Label, const ui::Picture& Picture) {
    TBoundImage* image = Label.LabelImage();
    if (!image) return;
    image->SetTransparent(true);
    image->SetPicture(Picture);
    image->SetWidth(Picture.Width());
    image->SetHeight(Picture.Height());
    Label.SetImagePosition(Label.ImagePosition());
}

}  // namespace lh
