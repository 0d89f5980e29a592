#pragma once
// What the filled and the outlined panel share: the edge colour around the body, the rounded
// corners, the inset of the body, and the caption with its auto size.
#include "clock/controls/ControlGeometry.h"
#include "clock/controls/LineGlobal.h"
#include "platform/ui/Controls.h"

namespace lh {

class RoundedPanel : public ui::WinControl {
public:
    ui::TColor EdgeColor() const { return edgeColor_; }
    void SetEdgeColor(ui::TColor color);
    TEdgeRound EdgeRound() const { return edgeRound_; }
    void SetEdgeRound(TEdgeRound round);
    int EdgeSpacing() const { return edgeSpacing_; }
    void SetEdgeSpacing(int spacing);
    ui::TAlignment Alignment() const { return alignment_; }
    void SetAlignment(ui::TAlignment alignment);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);

    // Where the caption's top-left corner goes in the current client area.
    POINT CaptionOrigin() const;

protected:
    explicit RoundedPanel(TEdgeRound round);

    void PaintCaption(ui::Canvas& canvas);
    bool CanAutoSize(int& width, int& height) override;
    void FontChanged() override;
    void TextChanged() override;
    RECT AlignRect() const override;

private:
    ui::TColor edgeColor_ = ui::clBtnFace;
    TEdgeRound edgeRound_;
    int edgeSpacing_ = 0;
    ui::TAlignment alignment_ = ui::taCenter;
    int borderWidth_ = 0;
};

}  // namespace lh
