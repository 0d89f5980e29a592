#pragma once
// The weekday pop-up under the header's weekday icon: the eight elemental days with today,
// tomorrow and the day of the weakened element marked, and the earth time left until the
// Vana'diel day ends.
#include <windows.h>

#include "clock/controls/EdgePanel.h"
#include "clock/ui/PopupForm.h"
#include "clock/ui/models/PopupModels.h"
#include "platform/ui/ImageList.h"

namespace lh {

class TfrmWeek : public PopupForm {
public:
    // Created hidden; Resources holds the grey weekday icons ("WEEKDAYS_GREY").
    explicit TfrmWeek(PopupHost& Host, HINSTANCE Resources = GetModuleHandleW(nullptr));

    // Every 500 ms while open, and once when it opens: the count-down from one clock reading.
    void tmrWeekTimer();
    void RunCountDown() override { tmrWeekTimer(); }

    // Controls, named as the form names them (shpTop, lblTitle and lblCount are PopupForm's).
    TEdgePanel pnlWeek;
    ui::Image imgWeek[WeekdayCount];  // imgWeek0 to imgWeek7
    ui::Label lblWeek[WeekdayCount];  // lblWeek0 to lblWeek7, above the icons
    ui::ImageList imgWeekG;           // the eight grey weekday icons
    ui::Timer tmrWeek;

protected:
    void FormShow() override;

private:
    CellText count_;
};

}  // namespace lh
