#pragma once
// The race-gear page (scrRacial): the race and dungeon of the current eight-day week with the
// earth time left until it ends, and for a race chosen in cmbRacial its next ten weeks. A thin
// view over RacialPageModel: it creates its controls once and afterwards changes only the
// captions that differ.
#include <functional>

#include "clock/controls/ScrollBoxEx.h"
#include "clock/ui/models/RacialPageModel.h"
#include "platform/ui/StdCtrls.h"

namespace lh {

class RacialPageView : public ui::Component {
public:
    RacialPageView() = default;
    ~RacialPageView() override;

    // Creates every control on scrRacial, fills cmbRacial with the eight race names (nothing
    // selected) and becomes the box's OnResize. PageShown tells whether the page control is on
    // screen (not in simple mode); while it is not, a resize leaves the columns alone. Empty:
    // always on screen.
    void Create(TScrollBoxEx& scrRacial, std::function<bool()> PageShown = {});

    // The region's date and time separators for the schedule's earth ranges ("/" and ":" until
    // set); they apply from the next schedule on.
    void SetSeparators(DateTimeSeparators Separators) { separators_ = Separators; }

    // The upper part for the Vana'diel moment T and the earth clock Now (read once by the caller).
    void RefreshRacialPage(const TVanaDateTime& T, const EarthClockSnapshot& Now);

    // The schedule of Race (0-7): reads the earth clock (the installed time source) once.
    void ShowRacialSchedule(int Race);

    // OnChange of cmbRacial and OnClick of btnRacialRef: the schedule of the chosen race; with
    // no race chosen nothing.
    void cmbRacialChange(ui::Component* Sender);
    void btnRacialRefClick(ui::Component* Sender);

    // OnResize of scrRacial: the column layout.
    void scrRacialResize();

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
    void Notification(ui::Component* Removed) override;

private:
    void CreateControls();
    void LayoutColumns();

    TScrollBoxEx* scrRacial_ = nullptr;
    DateTimeSeparators separators_;
    std::function<bool()> pageShown_;
    RacialPageModel model_;
};

}  // namespace lh
