#pragma once
// The windowless standard controls: label, image and shape.
#include "platform/ui/Controls.h"

namespace lh::ui {

enum TTextLayout : std::uint8_t { tlTop, tlCenter, tlBottom };

// Text on the parent's surface. With AutoSize (the default) a change of text or font fits the
// bounds to the text; a right-justified label keeps its right edge.
class Label : public Control {
public:
    Label();

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout layout);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    // "&" marks the next character as the accelerator (underlined) unless this is off.
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool show);

    void Paint(Canvas& canvas) override;

protected:
    void FontChanged() override;
    void TextChanged() override;
    void AutoSizeChanged() override { AdjustBounds(); }
    void AdjustBounds();

private:
    UINT TextFormat() const;

    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool transparent_ = false;
    bool wordWrap_ = false;
    bool showAccelChar_ = true;
};

// A picture on the parent's surface: at the top left, centred or stretched; a transparent
// bitmap leaves out the colour of its bottom-left pixel, an icon always uses its mask.
class Image : public Control {
public:
    Image();

    const ui::Picture& Picture() const { return picture_; }
    void SetPicture(const ui::Picture& picture);
    bool Center() const { return center_; }
    void SetCenter(bool center);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    void Paint(Canvas& canvas) override;

protected:
    bool CanAutoSize(int& width, int& height) override;

private:
    ui::Picture picture_;
    bool center_ = false;
    bool stretch_ = false;
    bool transparent_ = false;
};

// A rectangle outlined with the pen and filled with the brush.
class Shape : public Control {
public:
    Shape();

    const ui::Pen& Pen() const { return pen_; }
    void SetPen(const ui::Pen& pen);
    const ui::Brush& Brush() const { return brush_; }
    void SetBrush(const ui::Brush& brush);

    void Paint(Canvas& canvas) override;

private:
    ui::Pen pen_;
    ui::Brush brush_;
};

}  // namespace lh::ui
