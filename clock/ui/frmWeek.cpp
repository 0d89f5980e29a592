/*
 * Shows the weekday pop-up. The constructor lays out eight fixed cells, each an icon with a
 * caption, on pnlWeek and loads the grey icon strip. FormShow fills the cells from the host's
 * current weekday, and the timer callback renews the count-down label from a single clock reading.
 */
#include "clock/ui/frmWeek.h"

#include "clock/ui/PageCells.h"

namespace lh {
namespace {

constexpr int CellLeft = 7;
constexpr int CellStep = 36;

}  // namespace

TfrmWeek::TfrmWeek(PopupHost& Host, HINSTANCE Resources) : PopupForm(Host, PopupKind::Week, pnlWeek, tmrWeek) {
    CreateFrame(298, 74, L"MS UI Gothic", WeekTitleCaption, 92);
    for (int n = 0; n < WeekdayCount; ++n) {
        // Cells sit 36 pixels apart starting at x = 7. Cell 7 starts at 259 and ends at 291,
        // inside the 298-pixel frame.
        const int left = CellLeft + CellStep * n;
        imgWeek[n].Create({.parent = &pnlWeek, .left = left, .top = 19, .width = 32, .height = 32});
        imgWeek[n].SetTransparent(true);
        ui::Label& l = lblWeek[n];
        l.SetAutoSize(false);
        l.Create({.parent = &pnlWeek, .left = left, .top = 6, .width = 32, .height = 12, .color = ui::clWhite});
        l.SetAlignment(ui::taCenter);
        l.Font().SetColor(WeekCaptionColor);
        CloseOnMouseDown(imgWeek[n]);
        CloseOnMouseDown(l);
    }
    // The grey strip is cut into 32-pixel-wide images, one per weekday index.
    imgWeekG = ui::ImageList::FromStripResource(Resources, L"WEEKDAYS_GREY", 32);
    CreateStep([this] { FormCreate(); });
}

void TfrmWeek::FormShow() {
    const auto cells = WeekdayCells(host_.Weekday());
    for (int n = 0; n < WeekdayCount; ++n) {
        const WeekdayCell& cell = cells[size_t(n)];
        // A coloured cell takes the host's icon for that weekday; any other cell takes the grey
        // icon at the same index.
        imgWeek[n].SetPicture(cell.Colored ? host_.WeekdayIcons()[n] : imgWeekG[n]);
        SetFontColorIfChanged(lblWeek[n], WeekCaptionColor);
        SetCaptionIfChanged(lblWeek[n], cell.Caption);
    }
}

void TfrmWeek::tmrWeekTimer() {
    // Vana'diel time and the count-down come from the same reading, so the two always agree.
    const EarthClockSnapshot now = ReadEarthClock();
    TVanaDateTime t;
    VanaDateTimeOf(now, t);
    FormatWeekdayCountDown(t, now, count_);
    SetCaptionIfChanged(lblCount, count_.View());
}

}  // namespace lh
