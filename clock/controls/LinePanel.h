#pragma once
// TLinePanel: a body with square or rounded corners, outlined in LineColor and filled with
// Color, on a ground of EdgeColor.
#include "clock/controls/RoundedPanel.h"

namespace lh {

class TLinePanel : public RoundedPanel {
public:
    TLinePanel();

    ui::TColor LineColor() const { return lineColor_; }
    void SetLineColor(ui::TColor color);

    void Paint(ui::Canvas& canvas) override;

private:
    ui::TColor lineColor_ = ui::clBackground;
};

}  // namespace lh
