#pragma once
// The ship page (scrShip): for the nine airship and ship routes the next arrival at the port of
// departure, the next departure and the next arrival at the destination, each as a Vana'diel
// time and as a count-down. A thin view over ShipPageModel: it creates its controls once and
// afterwards changes only the captions and colours that differ.
#include <windows.h>

#include <functional>

#include "clock/controls/ImageLabel.h"
#include "clock/controls/ScrollBoxEx.h"
#include "clock/ui/PageView.h"
#include "clock/ui/models/ShipPageModel.h"
#include "platform/ui/StdCtrls.h"

namespace lh {

class ShipPageView : public PageView {
public:

    // Creates every control on scrShip, takes the row pictures from Resources and becomes the
    // box's OnResize. PageShown tells whether the page control is on screen (not in simple
    // mode); while it is not, a resize leaves the columns alone. Empty: always on screen.
    void Create(TScrollBoxEx& scrShip, HINSTANCE Resources, std::function<bool()> PageShown = {});

    // All nine rows for the Vana'diel moment T and the earth clock Now (read once by the caller).
    void RefreshShipPage(const TVanaDateTime& T, const EarthClockSnapshot& Now);

    // PageView: built with the row pictures; its tab and the tick refresh it.
    void Build(const PageParts& Parts) override { Create(Parts.Box, Parts.Resources, Parts.PageShown); }
    void TabChosen() override { RefreshNow(); }
    void Refresh(const TVanaDateTime& T, const EarthClockSnapshot& Now) override { RefreshShipPage(T, Now); }
    void ApplyColors(ui::TColor Item, ui::TColor Head) override;

    // Controls, in painting order, named as the form names them.
    // Bands: shpShipTate0, 2, 4 behind the route column of the top, middle and bottom block,
    // shpShipTate1, 3, 5 behind their departure column.
    ui::Shape shpShipTate[6];
    // Lines between the rows of the top block (0-2) and the middle block (3-5).
    ui::Shape shpShipLine[6];
    ui::Shape shpShipHead0, shpShipHead1, shpShipHead2;  // head strips of the three blocks
    ui::Shape shpShipWaku, shpShipWaku1, shpShipWaku2;   // frames of the three blocks
    ui::Label lblShipHead0, lblShipHead2, lblShipHead3, lblShipHead4;
    ui::Label lblShipMiddle0, lblShipMiddle2, lblShipMiddle3, lblShipMiddle4;
    ui::Label lblShipBottom0, lblShipBottom2, lblShipBottom3, lblShipBottom4;
    // Row n (route 0-8): lblShipLineA<n> .. lblShipLineH<n>.
    TImageLabel lblShipLineA[ShipRouteCount], lblShipLineB[ShipRouteCount];  // captions
    ui::Label lblShipLineC[ShipRouteCount], lblShipLineD[ShipRouteCount];    // arrival: time, time left
    ui::Label lblShipLineE[ShipRouteCount], lblShipLineF[ShipRouteCount];    // departure
    ui::Label lblShipLineG[ShipRouteCount], lblShipLineH[ShipRouteCount];    // arrival at the destination

protected:
    void LayoutColumns() override;

private:
    void CreateControls();
    void SetFixedTexts();
    void ShareRowPictures(HINSTANCE Resources);

    ui::Label& TimeLabel(int Route, ShipColumn Column);
    ui::Label& TimeLeftLabel(int Route, ShipColumn Column);

    ShipPageModel model_;
};

}  // namespace lh
