#pragma once
// The chocobo page (scrChoco): today's destination of the four chocobo stables with the earth
// time left until the Vana'diel day ends, and for a stable chosen in cmbChoco the destinations
// of the ten days after today. A thin view over ChocoboPageModel: it creates its controls once
// and afterwards changes only the captions that differ.
#include <span>

#include "clock/ui/ChoiceSchedulePage.h"
#include "clock/ui/models/ChocoboPageModel.h"
#include "platform/ui/StdCtrls.h"

namespace lh {

class ChocoboPageView : public ChoiceSchedulePageView {
public:
    // Create (ChoiceSchedulePageView) fills cmbChoco with the four nation names; the choice is
    // Option\Chocobo.
    ChocoboPageView();

    // The upper part for the Vana'diel moment T and the earth clock Now (read once by the caller).
    void RefreshChocoboPage(const TVanaDateTime& T, const EarthClockSnapshot& Now);

    void Refresh(const TVanaDateTime& T, const EarthClockSnapshot& Now) override { RefreshChocoboPage(T, Now); }

    // Controls, in painting order, named as the form names them.
    ui::Shape shpChocoLineB[5];  // stripes behind schedule rows 1, 3, 5, 7 and 9
    // Bands: the Bastok and Kazham columns above, the destination column below.
    ui::Shape shpChocoTate0, shpChocoTate1, shpChocoTate2;
    ui::Shape shpChocoHead0, shpChocoHead1;  // head strips of the upper part and of the schedule
    ui::Shape shpChocoHead2;                 // the strip behind the stable choice
    ui::Shape shpChocoWaku0, shpChocoWaku1;  // frames of the upper part and of the schedule
    ui::Label lblChocoHeadA0, lblChocoHeadB0, lblChocoHeadC0, lblChocoHeadD0, lblChocoHeadE0;
    ui::Label lblChocoHeadF0, lblChocoHeadG0;
    ui::Label lblChocoA0, lblChocoB0, lblChocoC0, lblChocoD0;  // today's destinations of stables 0-3
    ui::Label lblChocoE0;                                      // time left
    ui::ComboBox cmbChoco;
    ui::Label Label1;  // "出発のチョコボ輸送クエスケジュール(&C)", for cmbChoco
    ui::Button btnChocoRef;
    // Schedule row i (0-9): lblChocoLineA<i> destination, lblChocoLineB<i> earth range.
    ui::Label lblChocoLineA[ChocoboScheduleRows], lblChocoLineB[ChocoboScheduleRows];

protected:
    ChoiceControls CreateControls() override;
    void LayoutColumns() override;
    std::span<const ScheduleRow> ScheduleOf(int Stable, const EarthClockSnapshot& Now,
                                            DateTimeSeparators Separators) override;

private:
    ChocoboPageModel model_;
};

}  // namespace lh
