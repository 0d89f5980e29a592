/*
 * Keeps the panel state shared by the filled and outlined panels and turns each setting change
 * into the work it needs. Edge colour, rounding and alignment only repaint. Spacing also reruns
 * auto size, and border width realigns children through AlignRect. Caption place and auto size are
 * computed by PanelCaptionX, PanelCaptionY and PanelAutoSize from the measured caption, so a
 * change to the font or text reruns AdjustSize.
 */
#include "clock/controls/RoundedPanel.h"

namespace lh {

RoundedPanel::RoundedPanel(TEdgeRound round) : edgeRound_(round) {
    SetBounds(0, 0, 185, 41);
    SetParentColor(false);
    SetColor(ui::clWindow);
    // Redrawing on resize keeps the edge and corners right after any change of size.
    SetRedrawOnResize(true);  // the edge and the corners sit on every side
}

void RoundedPanel::SetEdgeColor(ui::TColor color) {
    if (edgeColor_ == color) return;
    edgeColor_ = color;
    Invalidate();
}

void RoundedPanel::SetEdgeRound(TEdgeRound round) {
    if (edgeRound_ == round) return;
    edgeRound_ = round;
    Invalidate();
}

void RoundedPanel::SetEdgeSpacing(int spacing) {
    if (edgeSpacing_ == spacing) return;
    edgeSpacing_ = spacing;
    // Spacing enters PanelAutoSize, so the auto size is recomputed before the repaint.
    AdjustSize();
    Invalidate();
}

void RoundedPanel::SetAlignment(ui::TAlignment alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    Invalidate();
}

void RoundedPanel::SetBorderWidth(int width) {
    if (borderWidth_ == width) return;
    borderWidth_ = width;
    Realign();
    Invalidate();
}

RECT RoundedPanel::AlignRect() const {
    RECT r = ClientRect();
    // For example, a 185x41 client with a border width of 2 leaves 181x37 from (2,2) for aligned
    // children.
    InflateRect(&r, -borderWidth_, -borderWidth_);
    return r;
}

POINT RoundedPanel::CaptionOrigin() const {
    SIZE text = ui::MeasureText(Font(), Caption());
    return {PanelCaptionX(alignment_, edgeRound_, ClientWidth(), text.cx, edgeSpacing_, borderWidth_),
            PanelCaptionY(ClientHeight(), text.cy)};
}

void RoundedPanel::PaintCaption(ui::Canvas& canvas) {
    // An empty caption is neither measured nor drawn.
    if (Caption().empty()) return;
    canvas.font = Font();
    canvas.brush.style = ui::bsClear;
    POINT at = CaptionOrigin();
    canvas.TextOut(at.x, at.y, Caption());
}

bool RoundedPanel::CanAutoSize(int& width, int& height) {
    SIZE text = ui::MeasureText(Font(), Caption());
    PanelAutoSize(Align(), edgeSpacing_, borderWidth_, text.cx, text.cy, width, height);
    // Always true: the size is always derived from the measured caption, spacing and border.
    return true;
}

void RoundedPanel::FontChanged() {
    WinControl::FontChanged();
    AdjustSize();
}

void RoundedPanel::TextChanged() {
    WinControl::TextChanged();
    AdjustSize();
    Invalidate();
}

}  // namespace lh
