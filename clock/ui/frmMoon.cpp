/*
 * Builds the moon pop-up on pnlMoon in three steps. The constructor places the phase pictures,
 * their markers, the state label and the corners. FormCreate, run through CreateStep, sets the
 * bold state font and the host's phase pictures. FormShow marks the host's current phase and
 * writes its state, and tmrMoonTimer rewrites the count-down. Pressing any picture or the state
 * label closes the pop-up.
 */
#include "clock/ui/frmMoon.h"

#include "clock/core/GameData.h"
#include "clock/ui/PageCells.h"

namespace lh {
namespace {

constexpr int CornerInset = 5;  // of the corner pictures, inside the panel's edge
constexpr int StateWidth = 102;  // centred in the ring, between the side markers

}  // namespace

TfrmMoon::TfrmMoon(PopupHost& Host, HINSTANCE Resources) : PopupForm(Host, PopupKind::Moon, pnlMoon, tmrMoon) {
    CreateFrame(222, 167, L"ＭＳ Ｐゴシック", MoonTitleCaption, 120);
    for (int n = 0; n < MoonPhaseCount; ++n) {
        ui::Image& phase = imgMoon[n];
        phase.Create({.parent = &pnlMoon, .left = MoonPlaces[n].x, .top = MoonPlaces[n].y, .width = 32, .height = 32,
                      .showHint = true});
        phase.SetTransparent(true);
        SetHintIfChanged(phase, MoonNames[n]);
        ui::Image& check = imgCheck[n];
        check.Create({.parent = &pnlMoon, .left = CheckPlaces[n].x, .top = CheckPlaces[n].y, .width = 16, .height = 16});
        check.SetTransparent(true);
        CloseOnMouseDown(phase);
        CloseOnMouseDown(check);
    }
    lblState.SetAutoSize(false);
    // Left 60 plus half of StateWidth (51) is 111, half the 222 width given to CreateFrame, so the
    // centred text sits mid-ring.
    lblState.Create({.parent = &pnlMoon, .left = 60, .top = 69, .width = StateWidth, .height = 12});
    lblState.SetAlignment(ui::taCenter);
    lblState.SetTransparent(true);

    const ui::ImageList corners = ui::ImageList::FromStripResource(Resources, L"MOONDECO", 16);
    // Each corner picture is 16 wide and stays CornerInset inside the panel: for client width W
    // the bottom-right one starts at W - 21.
    const int right = pnlMoon.ClientWidth() - CornerInset - 16, bottom = pnlMoon.ClientHeight() - CornerInset - 16;
    imgCornerTopLeft.Create({.parent = &pnlMoon, .left = CornerInset, .top = CornerInset, .width = 16, .height = 16});
    imgCornerBottomRight.Create({.parent = &pnlMoon, .left = right, .top = bottom, .width = 16, .height = 16});
    for (int k = 0; k < 2; ++k) {
        ui::Image& corner = k == 0 ? imgCornerTopLeft : imgCornerBottomRight;
        corner.SetTransparent(true);
        // The strip is cut into 16-pixel pictures: the first for the top-left corner, the second
        // for the bottom-right.
        corner.SetPicture(corners[k]);
        CloseOnMouseDown(corner);
    }
    CloseOnMouseDown(lblState);
    imgArrow = ui::ImageList::FromStripResource(Resources, L"MOONARROWS", 16);
    CreateStep([this] { FormCreate(); });
}

void TfrmMoon::FormCreate() {
    PopupForm::FormCreate();
    lblState.SetFont(BoldFont(Font()));
    for (int n = 0; n < MoonPhaseCount; ++n) imgMoon[n].SetPicture(host_.MoonPictures()[n]);
}

void TfrmMoon::FormShow() {
    const int32_t phase = host_.MoonPhase();
    FormatMoonState(phase, state_);
    SetCaptionIfChanged(lblState, state_.View());
    static const ui::Picture none;
    const int marker = MoonMarkerOf(phase);
    // Only the marker's slot gets its arrow; every other slot gets the empty picture, clearing a
    // mark left from an earlier opening.
    for (int n = 0; n < MoonPhaseCount; ++n) imgCheck[n].SetPicture(n == marker ? imgArrow[n] : none);
}

void TfrmMoon::tmrMoonTimer() {
    const EarthClockSnapshot now = ReadEarthClock();
    TVanaDateTime t;
    // The Vana'diel time and the count-down come from one reading, so both describe the same
    // instant.
    VanaDateTimeOf(now, t);
    FormatMoonCountDown(t, now, host_.MoonPhase(), count_);
    SetCaptionIfChanged(lblCount, count_.View());
}

}  // namespace lh
