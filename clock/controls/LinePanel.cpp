/*
 * Paints a rounded panel that starts with no corner rounded. The whole client is filled with the
 * edge colour, then one outline in the line colour is drawn around a body in the panel colour,
 * inset by the edge spacing. The caption goes on top.
 */
#include "clock/controls/LinePanel.h"

#include "clock/controls/LineCanvas.h"

namespace lh {

TLinePanel::TLinePanel() : RoundedPanel(TEdgeRound{}) {}

void TLinePanel::SetLineColor(ui::TColor color) {
    if (lineColor_ == color) return;
    lineColor_ = color;
    Invalidate();
}

void TLinePanel::Paint(ui::Canvas& canvas) {
    const int w = ClientWidth(), h = ClientHeight(), es = EdgeSpacing();
    canvas.pen = {EdgeColor()};
    canvas.brush = {EdgeColor(), ui::bsSolid};
    canvas.FillRect({0, 0, w, h});
    canvas.pen = {lineColor_, 1, ui::psSolid};
    canvas.brush = {Color(), ui::bsSolid};
    // The right and bottom edges are one less because the box's edges are inclusive.
    DrawRoundedOutline(canvas, {es, es, w - 1 - es, h - 1 - es}, EdgeRound());
    PaintCaption(canvas);
}

}  // namespace lh
