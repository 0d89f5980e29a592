/*
 * Paints a panel whose rounded corners are softened in the edge colour. First the whole client is
 * filled with the edge colour and the body, inset by the edge spacing, with the panel colour.
 * Then, for each rounded corner, the eight shade strokes are mirrored into that corner. The
 * caption goes last.
 */
#include "clock/controls/EdgePanel.h"

#include "clock/controls/LineCanvas.h"

namespace lh {

TEdgePanel::TEdgePanel() : RoundedPanel(AllCorners) {}

// The shades are blended again on every paint, so they follow the current colours and the colours
// the canvas's device can show.
std::array<ui::TColor, 6> TEdgePanel::MakeShades(ui::Canvas& canvas) const {
    std::array<ui::TColor, 6> shades{};
    for (std::size_t i = 0; i < shades.size(); ++i)
        shades[i] = BlendShade(canvas, EdgeColor(), Color(), EdgeShadeWeights[i]);
    return shades;
}

void TEdgePanel::Paint(ui::Canvas& canvas) {
    const int w = ClientWidth(), h = ClientHeight(), es = EdgeSpacing();
    std::array<ui::TColor, 6> shades = MakeShades(canvas);
    canvas.pen = {EdgeColor()};
    canvas.brush = {EdgeColor(), ui::bsSolid};
    canvas.FillRect({0, 0, w, h});
    canvas.pen = {Color()};
    canvas.brush = {Color(), ui::bsSolid};
    canvas.FillRect({es, es, w - es, h - es});
    // The edges are inclusive, so the strokes of the far corners start on the body's last pixel
    // column and row, not one beyond it.
    const CornerBox body{es, es, w - es - 1, h - es - 1};
    for (TRoundKind kind : CornerLoopOrder) {
        if (!EdgeRound().Contains(kind)) continue;
        for (const EdgeCornerStroke& stroke : EdgeCornerStrokes) {
            CornerPoint from = MirrorIntoCorner(kind, stroke.from, body);
            CornerPoint to = MirrorIntoCorner(kind, stroke.to, body);
            ui::TColor shade = shades[static_cast<std::size_t>(stroke.shade)];
            // Only the pen colour changes per stroke; the width and style set just above stay as
            // they are.
            canvas.pen.color = shade;
            canvas.MoveTo(from.x, from.y);
            canvas.LineTo(to.x, to.y);
            if (stroke.endPixelSet) canvas.SetPixel(to.x, to.y, shade);
        }
    }
    // The caption is drawn last, so no corner stroke covers it.
    PaintCaption(canvas);
}

}  // namespace lh
