#pragma once
// The race-gear page (scrRacial): the race and dungeon of the current eight-day week with the
// earth time left until it ends, and for a race chosen in cmbRacial its next ten weeks. A thin
// view over RacialPageModel: it creates its controls once and afterwards changes only the
// captions that differ.
#include <span>

#include "clock/ui/ChoiceSchedulePage.h"
#include "clock/ui/models/RacialPageModel.h"
#include "platform/ui/StdCtrls.h"

namespace lh {

class RacialPageView : public ChoiceSchedulePageView {
public:
    // Create (ChoiceSchedulePageView) fills cmbRacial with the eight race names; the choice is
    // Option\Racial.
    RacialPageView();

    // The upper part for the Vana'diel moment T and the earth clock Now (read once by the caller).
    void RefreshRacialPage(const TVanaDateTime& T, const EarthClockSnapshot& Now);

    void Refresh(const TVanaDateTime& T, const EarthClockSnapshot& Now) override { RefreshRacialPage(T, Now); }

    // Controls, in painting order, named as the form names them.
    ui::Shape shpRacialLine[5];                 // stripes behind schedule rows 1, 3, 5, 7 and 9
    ui::Shape shpRacialTate0, shpRacialTate1;   // the middle column above, the dungeon column below
    ui::Shape shpRacialHead0, shpRacialHead1;   // head strips of the upper part and of the schedule
    ui::Shape shpRacialHead2;                   // the strip behind the race choice
    ui::Shape shpRacialWaku0, shpRacialWaku1;   // frames of the upper part and of the schedule
    // lblRacialHead0-2 over the upper part, lblRacialHead3-4 over the schedule.
    ui::Label lblRacialHead[5];
    ui::Label lblRacialA0, lblRacialB0, lblRacialC0;  // race, dungeon, time left
    ui::ComboBox cmbRacial;
    ui::Label lblRacial;  // "の種族装備スケジュール(&R)", for cmbRacial
    ui::Button btnRacialRef;
    // Schedule row i (0-9): lblRacialLineA<i> dungeon, lblRacialLineB<i> earth range.
    ui::Label lblRacialLineA[RacialScheduleRows], lblRacialLineB[RacialScheduleRows];

protected:
    ChoiceControls CreateControls() override;
    void LayoutColumns() override;
    std::span<const ScheduleRow> ScheduleOf(int Race, const EarthClockSnapshot& Now,
                                            DateTimeSeparators Separators) override;

private:
    RacialPageModel model_;
};

}  // namespace lh
