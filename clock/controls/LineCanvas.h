#pragma once
// Drawing with the corner vocabulary on a canvas: the shade blend through the device's colours
// and the rounded outline polygon.
#include "clock/controls/LineGlobal.h"
#include "platform/ui/Graphics.h"

namespace lh {

// Both colours become RGB and then the nearest colour the canvas's device shows; the channels
// are blended by BlendRGB.
ui::TColor BlendShade(ui::Canvas& canvas, ui::TColor fromColor, ui::TColor toColor, int weight);

// One closed polygon around the box (inclusive edges), rounded at the corners in rounded:
// outline in the canvas's pen, inside in its brush.
void DrawRoundedOutline(ui::Canvas& canvas, CornerBox box, TEdgeRound rounded);

}  // namespace lh
