/*
 * Builds the chocobo page's controls on the scroll box and fills them from ChocoboPageModel.
 * CreateControls creates the shapes and then the texts in painting order, and hands the base class
 * the list, the button, the schedule cells and the shapes the window colours reach. LayoutColumns
 * derives every column from the width of the upper head strip. RefreshChocoboPage updates the
 * value row on each tick, and ScheduleOf has the model compute the rows for a stable.
 */
#include "clock/ui/ChocoboPage.h"

#include <initializer_list>

#include "clock/core/GameData.h"
#include "clock/settings/SettingsLayout.h"
#include "clock/ui/ChoiceSchedulePage.h"
#include "clock/ui/PageCells.h"
#include "platform/Text.h"

namespace lh {
namespace {

using namespace choice_page;

// Pixel width of the stable drop-down list given to CreateChoice.
constexpr int StableListWidth = 104;

}  // namespace

// The count std::size(NationNames) is what WriteChoices checks a saved choice against when the
// page was never built.
ChocoboPageView::ChocoboPageView()
    : ChoiceSchedulePageView({layout::Option::Chocobo, layout::Option::ChocoboDefault, std::size(NationNames)}) {}

ChocoboPageView::ChoiceControls ChocoboPageView::CreateControls() {
    // Stripes cover schedule rows 1, 3, 5, 7 and 9, starting one pixel below the row's edge and
    // one pixel shorter so the grid lines stay visible; for k = 0, RowTop(1) = 137, so the stripe
    // runs from 138 for 19 pixels.
    TScrollBoxEx& box = *box_;
    // Painting order: stripes, bands, head strips, frames, then the texts and the choice.
    for (int k = 0; k < 5; ++k)
        CreateStrip(box, shpChocoLineB[k], RowTop(2 * k + 1) + 1, RowHeight - 1, std::nullopt, page_style::Item);
    // ValueTop is 21 and the height 35, so each band's last pixel is 55, the same as the last
    // pixel of the upper frame (2 + 54 - 1).
    CreateBand(box, shpChocoTate0, ValueTop, ValueHeight + 1);
    CreateBand(box, shpChocoTate1, ValueTop, ValueHeight + 1);
    // Starts at RowTop(0) = 117 and is 201 high, so it ends at 317, the schedule frame's last
    // pixel (98 + 220 - 1).
    CreateBand(box, shpChocoTate2, RowTop(0), ScheduleRows * RowHeight + 1);
    CreateStrip(box, shpChocoHead0, PageTop, HeadHeight, page_style::Edge, page_style::Head);
    CreateStrip(box, shpChocoHead1, ScheduleTop, HeadHeight, page_style::Edge, page_style::Head);
    CreateStrip(box, shpChocoHead2, ChoiceTop, ChoiceHeight, page_style::Grid, page_style::Item);
    CreateStrip(box, shpChocoWaku0, PageTop, UpperHeight, page_style::Edge, std::nullopt);
    CreateStrip(box, shpChocoWaku1, ScheduleTop, ScheduleHeight, page_style::Edge, std::nullopt);

    ui::Label* heads[7] = {&lblChocoHeadA0, &lblChocoHeadB0, &lblChocoHeadC0, &lblChocoHeadD0,
                           &lblChocoHeadE0, &lblChocoHeadF0, &lblChocoHeadG0};
    // Heads A to E sit on the upper strip; F and G sit on the schedule's strip.
    for (int h = 0; h < 7; ++h) CreateHead(box, *heads[h], ChocoboHeads[h], h < 5 ? PageTop : ScheduleTop);

    // One bold font built from the box's font is shared by the four stable cells.
    const ui::Font bold = BoldFont(box.Font());
    for (ui::Label* cell : {&lblChocoA0, &lblChocoB0, &lblChocoC0, &lblChocoD0})
        CreateCell(box, *cell, ValueTop, ValueHeight, &bold);
    const ui::Font figure = FigureFont(-21);
    // Fit keeps this label as wide as its text; LayoutColumns centres it under head E.
    CreateCell(box, lblChocoE0, ValueTop, ValueHeight, &figure, ChocoboTimeLeftCaption, true);

    CreateChoice(box, cmbChoco, NationNames, StableListWidth, Label1, ChocoboScheduleCaption, btnChocoRef,
                 ChocoboRefreshCaption);

    CreateScheduleRows(box, lblChocoLineA, lblChocoLineB);
    // These are references to members; the base class keeps pointers and spans to them for the
    // page's lifetime.
    return {.List = cmbChoco,
            .Button = btnChocoRef,
            .Names = lblChocoLineA,
            .Ranges = lblChocoLineB,
            .Strips = {&shpChocoHead0, &shpChocoHead1, &shpChocoHead2},
            .Stripes = shpChocoLineB};
}

// Four stable columns of W and the time left in the rest above, each overlapping the one before
// by a pixel; below, the destination column 2W and the range column the rest.
void ChocoboPageView::LayoutColumns() {
    const ScrollRangeHold hold(*box_);
    const int head = shpChocoHead0.Width();
    // With a head strip 600 wide, W = 101: heads A to D are 101 each, E gets 600 - 404 = 196, F is
    // 202 and G is 398.
    const int W = head / 6 + 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblChocoHeadA0, &lblChocoHeadB0, &lblChocoHeadC0,
                                                              &lblChocoHeadD0, &shpChocoTate0, &shpChocoTate1})
        c->SetWidth(W);
    lblChocoHeadE0.SetWidth(head - 4 * W);
    lblChocoHeadF0.SetWidth(2 * W);
    shpChocoTate2.SetWidth(2 * W);
    lblChocoHeadG0.SetWidth(head - 2 * W);
    ui::Label* cells[4] = {&lblChocoA0, &lblChocoB0, &lblChocoC0, &lblChocoD0};
    for (ui::Label* cell : cells) cell->SetWidth(W - 2);

    ui::Label* heads[5] = {&lblChocoHeadA0, &lblChocoHeadB0, &lblChocoHeadC0, &lblChocoHeadD0, &lblChocoHeadE0};
    // Each head starts one pixel before the previous one ends, so neighbours share a border line.
    for (int h = 1; h < 5; ++h) heads[h]->SetLeft(heads[h - 1]->Left() + heads[h - 1]->Width() - 1);
    // G starts one pixel after C's left, right where a column 2W wide from A would end.
    lblChocoHeadG0.SetLeft(lblChocoHeadC0.Left() + 1);
    // The bands line up with columns B and D, so their grid lines draw the borders of those
    // columns.
    shpChocoTate0.SetLeft(lblChocoHeadB0.Left());
    shpChocoTate1.SetLeft(lblChocoHeadD0.Left());
    // Cells are W - 2 wide and start one pixel inside their head, which keeps them between the
    // grid lines.
    for (int s = 0; s < 4; ++s) cells[s]->SetLeft(heads[s]->Left() + 1);
    // For example, if head E is 196 wide and the text is 60, the label starts 68 pixels into the
    // head.
    lblChocoE0.SetLeft((lblChocoHeadE0.Width() - lblChocoE0.Width()) / 2 + lblChocoHeadE0.Left());

    for (int i = 0; i < ChocoboScheduleRows; ++i) {
        lblChocoLineA[i].SetWidth(2 * W - 2);
        // The range starts 5 pixels after the name's width (2W + 3) and takes the frame's width
        // minus 2W + 2.
        lblChocoLineB[i].SetBounds(lblChocoLineA[i].Width() + 5, lblChocoLineB[i].Top(),
                                   shpChocoWaku1.Width() - 2 * W - 2, lblChocoLineB[i].Height());
    }
}

void ChocoboPageView::RefreshChocoboPage(const TVanaDateTime& T, const EarthClockSnapshot& Now) {
    model_.Refresh(T, Now);
    ui::Label* cells[4] = {&lblChocoA0, &lblChocoB0, &lblChocoC0, &lblChocoD0};
    // Only captions that differ are set, so the labels do not repaint on every tick.
    for (int s = 0; s < ChocoboStableCount; ++s) SetCaptionIfChanged(*cells[s], model_.Destination(s).View());
    SetCaptionIfChanged(lblChocoE0, model_.TimeLeft().View());
}

std::span<const ScheduleRow> ChocoboPageView::ScheduleOf(int Choice, const EarthClockSnapshot& Now,
                                                 DateTimeSeparators Separators) {
    // The model computes and keeps the rows; the returned span views the model's storage.
    model_.ShowSchedule(Choice, Now, Separators);
    return model_.Rows();
}

}  // namespace lh
