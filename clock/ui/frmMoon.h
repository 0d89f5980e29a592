#pragma once
// The moon pop-up under the header's moon picture: the twelve phases in a ring with the current
// one marked by an arrow, and the earth time left until the phase changes.
#include <windows.h>

#include "clock/controls/EdgePanel.h"
#include "clock/ui/PopupForm.h"
#include "clock/ui/models/PopupModels.h"
#include "platform/ui/ImageList.h"

namespace lh {

class TfrmMoon : public PopupForm {
public:
    // Created hidden, after the clock window: it takes the twelve phase pictures from the host at
    // once. Resources holds the marker arrows ("MOONARROWS") and the corner pictures ("MOONDECO").
    explicit TfrmMoon(PopupHost& Host, HINSTANCE Resources = GetModuleHandleW(nullptr));

    // Every 500 ms while open, and once when it opens: the count-down from one clock reading.
    void tmrMoonTimer();
    void RunCountDown() override { tmrMoonTimer(); }

    // Top-left corners of imgMoon0 to imgMoon11 and of imgCheck0 to imgCheck11 on pnlMoon.
    static constexpr POINT MoonPlaces[MoonPhaseCount] = {{167, 95}, {131, 103}, {95, 107}, {59, 103},
                                                         {23, 95},  {11, 59},   {23, 23},  {59, 15},
                                                         {95, 11},  {131, 15},  {167, 23}, {179, 59}};
    static constexpr POINT CheckPlaces[MoonPhaseCount] = {{155, 81}, {133, 87}, {103, 91}, {73, 87},
                                                          {51, 81},  {43, 67},  {51, 53},  {73, 47},
                                                          {103, 43}, {133, 47}, {155, 53}, {163, 67}};

    // Controls, named as the form names them (shpTop, lblTitle and lblCount are PopupForm's).
    TEdgePanel pnlMoon;
    ui::Image imgMoon[MoonPhaseCount];   // imgMoon0 to imgMoon11, each with its phase name as hint
    ui::Image imgCheck[MoonPhaseCount];  // imgCheck0 to imgCheck11: the arrow next to the current phase
    ui::Label lblState;                  // "現在： " and the phase name, inside the ring
    ui::Image imgCornerTopLeft, imgCornerBottomRight;
    ui::ImageList imgArrow;  // twelve 16 x 16 arrows, one per marker place
    ui::Timer tmrMoon;

protected:
    void FormShow() override;
    // Also gives imgMoon0 to imgMoon11 their pictures.
    void FormCreate();

private:
    CellText count_;
    CellText state_;
};

}  // namespace lh
