#pragma once
// The chocobo page (scrChoco): today's destination of the four chocobo stables with the earth
// time left until the Vana'diel day ends, and for a stable chosen in cmbChoco the destinations
// of the ten days after today. A thin view over ChocoboPageModel: it creates its controls once
// and afterwards changes only the captions that differ.
#include <functional>

#include "clock/controls/ScrollBoxEx.h"
#include "clock/ui/models/ChocoboPageModel.h"
#include "platform/ui/StdCtrls.h"

namespace lh {

class ChocoboPageView : public ui::Component {
public:
    ChocoboPageView() = default;
    ~ChocoboPageView() override;

    // Creates every control on scrChoco, fills cmbChoco with the four nation names (nothing
    // selected) and becomes the box's OnResize. PageShown tells whether the page control is on
    // screen (not in simple mode); while it is not, a resize leaves the columns alone. Empty:
    // always on screen.
    void Create(TScrollBoxEx& scrChoco, std::function<bool()> PageShown = {});

    // The region's date and time separators for the schedule's earth ranges ("/" and ":" until
    // set); they apply from the next schedule on.
    void SetSeparators(DateTimeSeparators Separators) { separators_ = Separators; }

    // The upper part for the Vana'diel moment T and the earth clock Now (read once by the caller).
    void RefreshChocoboPage(const TVanaDateTime& T, const EarthClockSnapshot& Now);

    // The schedule of Stable (0-3): reads the earth clock (the installed time source) once.
    void ShowChocoboSchedule(int Stable);

    // OnChange of cmbChoco and OnClick of btnChocoRef: the schedule of the chosen stable; with
    // no stable chosen nothing.
    void cmbChocoChange(ui::Component* Sender);
    void btnChocoRefClick(ui::Component* Sender);

    // OnResize of scrChoco: the column layout.
    void scrChocoResize();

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
    void Notification(ui::Component* Removed) override;

private:
    void CreateControls();
    void LayoutColumns();

    TScrollBoxEx* scrChoco_ = nullptr;
    DateTimeSeparators separators_;
    std::function<bool()> pageShown_;
    ChocoboPageModel model_;
};

}  // namespace lh
