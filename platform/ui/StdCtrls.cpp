#include "platform/ui/StdCtrls.h"

namespace lh::ui {

// ---- Label

Label::Label() {
    SetBounds(0, 0, 65, 17);
    SetAutoSize(true);  // fits at the first change of text or font
}

void Label::SetAlignment(TAlignment alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    Invalidate();
}

void Label::SetLayout(TTextLayout layout) {
    if (layout_ == layout) return;
    layout_ = layout;
    Invalidate();
}

void Label::SetTransparent(bool transparent) {
    if (transparent_ == transparent) return;
    transparent_ = transparent;
    Invalidate();
}

void Label::SetWordWrap(bool wordWrap) {
    if (wordWrap_ == wordWrap) return;
    wordWrap_ = wordWrap;
    AdjustBounds();
    Invalidate();
}

void Label::SetShowAccelChar(bool show) {
    if (showAccelChar_ == show) return;
    showAccelChar_ = show;
    AdjustBounds();
    Invalidate();
}

void Label::FontChanged() {
    AdjustBounds();
    Control::FontChanged();
}

void Label::TextChanged() {
    AdjustBounds();
    Control::TextChanged();
}

UINT Label::TextFormat() const {
    UINT format = DT_EXPANDTABS | (wordWrap_ ? DT_WORDBREAK : 0) | (showAccelChar_ ? 0 : DT_NOPREFIX);
    if (alignment_ == taRightJustify) format |= DT_RIGHT;
    else if (alignment_ == taCenter) format |= DT_CENTER;
    return format;
}

void Label::AdjustBounds() {
    if (!AutoSize()) return;
    // An empty text still measures one line.
    std::wstring text = Caption();
    if (text.empty() || (showAccelChar_ && text == L"&")) text += L' ';
    RECT r = ClientRect();
    {
        Canvas canvas(MeasureDC());
        canvas.font = Font();
        canvas.DrawText(text, r, (TextFormat() & ~(DT_RIGHT | DT_CENTER)) | DT_CALCRECT);
    }
    int left = Left();
    if (alignment_ == taRightJustify) left += Width() - r.right;
    SetBounds(left, Top(), r.right, r.bottom);
}

void Label::Paint(Canvas& canvas) {
    RECT r = ClientRect();
    if (!transparent_) {
        canvas.brush.color = Color();
        canvas.brush.style = bsSolid;
        canvas.FillRect(r);
    }
    canvas.brush.style = bsClear;
    canvas.font = Font();
    const std::wstring& text = Caption();
    UINT format = TextFormat();
    if (layout_ != tlTop) {
        RECT calc = r;
        canvas.DrawText(text.empty() ? L" " : text, calc, format | DT_CALCRECT);
        int dy = layout_ == tlBottom ? Height() - calc.bottom : (Height() - calc.bottom) / 2;
        OffsetRect(&r, 0, dy);
    }
    if (Enabled()) {
        canvas.DrawText(text, r, format);
        return;
    }
    OffsetRect(&r, 1, 1);
    canvas.font.SetColor(clBtnHighlight);
    canvas.DrawText(text, r, format);
    OffsetRect(&r, -1, -1);
    canvas.font.SetColor(clBtnShadow);
    canvas.DrawText(text, r, format);
}

// ---- Image

Image::Image() { SetBounds(0, 0, 105, 105); }

void Image::SetPicture(const ui::Picture& picture) {
    if (picture_ == picture) return;
    picture_ = picture;
    if (AutoSize()) AdjustSize();
    Invalidate();
}

void Image::SetCenter(bool center) {
    if (center_ == center) return;
    center_ = center;
    Invalidate();
}

void Image::SetStretch(bool stretch) {
    if (stretch_ == stretch) return;
    stretch_ = stretch;
    Invalidate();
}

void Image::SetTransparent(bool transparent) {
    if (transparent_ == transparent) return;
    transparent_ = transparent;
    Invalidate();
}

bool Image::CanAutoSize(int& width, int& height) {
    if (!picture_.Empty()) {
        width = picture_.Width();
        height = picture_.Height();
    }
    return true;
}

void Image::Paint(Canvas& canvas) {
    if (picture_.Empty()) return;
    RECT r;
    if (stretch_) {
        r = ClientRect();
    } else {
        r = {0, 0, picture_.Width(), picture_.Height()};
        if (center_) OffsetRect(&r, (Width() - picture_.Width()) / 2, (Height() - picture_.Height()) / 2);
    }
    canvas.StretchDraw(r, picture_, transparent_);
}

// ---- Shape

Shape::Shape() { SetBounds(0, 0, 65, 65); }

void Shape::SetPen(const ui::Pen& pen) {
    if (pen_ == pen) return;
    pen_ = pen;
    Invalidate();
}

void Shape::SetBrush(const ui::Brush& brush) {
    if (brush_ == brush) return;
    brush_ = brush;
    Invalidate();
}

void Shape::Paint(Canvas& canvas) {
    canvas.pen = pen_;
    canvas.brush = brush_;
    int x = pen_.width / 2;
    int w = Width() - pen_.width + 1;
    int h = Height() - pen_.width + 1;
    if (pen_.width == 0) {
        --w;
        --h;
    }
    canvas.Rectangle(x, x, x + w, x + h);
}

}  // namespace lh::ui
