#pragma once
// TLineTabPanel: the tab strip of a TLinePageControl. One tab per page in page order with the
// page's caption; the active tab opens into the body; the tab under the mouse (the hot tab)
// shows the active font colour and the tab cursor, and a press on it selects its page. All
// colours, the font and the geometry come from the page control.
#include <vector>

#include "clock/controls/LineGlobal.h"
#include "platform/ui/Controls.h"

namespace lh {

class TLinePageControl;

class TLineTabPanel : public ui::WinControl {
public:
    TLineTabPanel();

    TLinePageControl* PageControl() const { return pageControl_; }
    void SetPageControl(TLinePageControl* pageControl) { pageControl_ = pageControl; }

    // The tab under the mouse, -1 for none.
    int HotIndex() const { return hotIndex_; }
    // The tab boxes of the last paint, inclusive edges.
    const std::vector<CornerBox>& TabRects() const { return tabRects_; }

    void Paint(ui::Canvas& canvas) override;
    void MouseMove(ui::TShiftState shift, int x, int y) override;
    void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void MouseLeave() override;

private:
    const ui::Font& TabFont(int escapement);

    TLinePageControl* pageControl_ = nullptr;
    int hotIndex_ = -1;
    std::vector<CornerBox> tabRects_;
    // Kept between paints so that their handles are made once: upright and turned.
    ui::Font tabFont_;
    ui::Font turnedFont_;
};

}  // namespace lh
