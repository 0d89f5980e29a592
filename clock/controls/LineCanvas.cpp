/*
 * Draws with the corner tables. BlendShade feeds colours the device can show to BlendRGB, and
 * DrawRoundedOutline copies an outline into one polygon.
 */
#include "clock/controls/LineCanvas.h"

namespace lh {

ui::TColor BlendShade(ui::Canvas& canvas, ui::TColor fromColor, ui::TColor toColor, int weight) {
    return BlendRGB(canvas.NearestColor(fromColor), canvas.NearestColor(toColor), weight);
}

void DrawRoundedOutline(ui::Canvas& canvas, CornerBox box, TEdgeRound rounded) {
    RoundedOutline outline = MakeRoundedOutline(box, rounded);
    // There are 24 slots, the most MakeRoundedOutline yields: six points for each of the four
    // corners.
    POINT points[24];
    for (int i = 0; i < outline.count; ++i) points[i] = {outline.points[i].x, outline.points[i].y};
    canvas.Polygon({points, static_cast<std::size_t>(outline.count)});
}

}  // namespace lh
