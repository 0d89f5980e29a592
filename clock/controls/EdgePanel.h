#pragma once
// TEdgePanel: a body in Color on a ground of EdgeColor, each rounded corner softened by six
// shades blended between the two.
#include <array>

#include "clock/controls/RoundedPanel.h"

namespace lh {

class TEdgePanel : public RoundedPanel {
public:
    TEdgePanel();

    void Paint(ui::Canvas& canvas) override;
    // Shade i: EdgeColor blended towards Color with EdgeShadeWeights[i].
    std::array<ui::TColor, 6> MakeShades(ui::Canvas& canvas) const;
};

}  // namespace lh
