/*
 * Fills the racial page, a choice schedule page over RaceNames. Its upper table shows a race name,
 * a mine name and the time left, and its lower table lists the chosen entry's schedule rows.
 * CreateControls builds the shapes and labels on the box and hands the list, button, row labels
 * and strips to the ChoiceSchedulePageView base. LayoutColumns sizes the columns from the first
 * head strip's width. RefreshRacialPage and ScheduleOf pass through model_, which works out what
 * the page shows.
 */
#include "clock/ui/RacialPage.h"

#include <initializer_list>

#include "clock/core/GameData.h"
#include "clock/settings/SettingsLayout.h"
#include "clock/ui/ChoiceSchedulePage.h"
#include "clock/ui/PageCells.h"
#include "platform/Text.h"

namespace lh {
namespace {

using namespace choice_page;

constexpr int RaceListWidth = 120;

}  // namespace

// The base gets the choice's settings key, its default and the number of races.
RacialPageView::RacialPageView()
    : ChoiceSchedulePageView({layout::Option::Racial, layout::Option::RacialDefault, std::size(RaceNames)}) {}

RacialPageView::ChoiceControls RacialPageView::CreateControls() {
    // Needs box_ set, so the page must be attached to its box first.
    TScrollBoxEx& box = *box_;
    // Painting order: stripes, bands, head strips, frames, then the texts and the choice.
    for (int k = 0; k < 5; ++k)
        CreateStrip(box, shpRacialLine[k], RowTop(2 * k + 1) + 1, RowHeight - 1, std::nullopt, page_style::Item);
    // Each band is a pixel taller than its area so that it meets the frame below.
    CreateBand(box, shpRacialTate0, ValueTop, ValueHeight + 1);
    CreateBand(box, shpRacialTate1, RowTop(0), ScheduleRows * RowHeight + 1);
    CreateStrip(box, shpRacialHead0, PageTop, HeadHeight, page_style::Edge, page_style::Head);
    CreateStrip(box, shpRacialHead1, ScheduleTop, HeadHeight, page_style::Edge, page_style::Head);
    CreateStrip(box, shpRacialHead2, ChoiceTop, ChoiceHeight, page_style::Grid, page_style::Item);
    CreateStrip(box, shpRacialWaku0, PageTop, UpperHeight, page_style::Edge, std::nullopt);
    CreateStrip(box, shpRacialWaku1, ScheduleTop, ScheduleHeight, page_style::Edge, std::nullopt);

    // The first three heads go over the upper table, the last two over the schedule.
    for (int h = 0; h < 5; ++h) CreateHead(box, lblRacialHead[h], RacialHeads[h], h < 3 ? PageTop : ScheduleTop);

    const ui::Font bold = BoldFont(box.Font());
    // A character height of 21 pixels, for the time-left figure.
    const ui::Font figure = FigureFont(-21);
    CreateCell(box, lblRacialA0, ValueTop, ValueHeight, &bold);
    CreateCell(box, lblRacialB0, ValueTop, ValueHeight, &bold);
    CreateCell(box, lblRacialC0, ValueTop, ValueHeight, &figure, RacialTimeLeftCaption, true);

    CreateChoice(box, cmbRacial, RaceNames, RaceListWidth, lblRacial, RacialScheduleCaption, btnRacialRef,
                 RacialRefreshCaption);

    CreateScheduleRows(box, lblRacialLineA, lblRacialLineB);
    return {.List = cmbRacial,
            .Button = btnRacialRef,
            .Names = lblRacialLineA,
            .Ranges = lblRacialLineB,
            .Strips = {&shpRacialHead0, &shpRacialHead1, &shpRacialHead2},
            .Stripes = shpRacialLine};
}

// Three columns of W above, overlapping by a pixel so that they share their borders; below, the
// dungeon column W and the range column the rest.
void RacialPageView::LayoutColumns() {
    // The box's scroll range is computed once, after all the moves below.
    const ScrollRangeHold hold(*box_);
    // With a 300-pixel strip, W is 101 and the three columns start 0, 100 and 200 pixels from the
    // first head's left.
    const int W = shpRacialHead0.Width() / 3 + 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblRacialHead[0], &lblRacialHead[1], &lblRacialHead[2],
                                                              &lblRacialHead[3], &shpRacialTate0, &shpRacialTate1})
        c->SetWidth(W);
    lblRacialHead[4].SetWidth(shpRacialHead0.Width() - W);
    // The value labels stay a pixel inside each border, so they do not cover the shared lines.
    lblRacialA0.SetWidth(W - 2);
    lblRacialB0.SetWidth(W - 2);

    lblRacialHead[1].SetLeft(lblRacialHead[0].Left() + lblRacialHead[0].Width() - 1);
    lblRacialHead[2].SetLeft(lblRacialHead[1].Left() + lblRacialHead[1].Width() - 1);
    // The range head and the first band both start where the second column does.
    lblRacialHead[4].SetLeft(lblRacialHead[1].Left());
    shpRacialTate0.SetLeft(lblRacialHead[1].Left());
    lblRacialA0.SetLeft(lblRacialHead[0].Left() + 1);
    lblRacialB0.SetLeft(lblRacialHead[1].Left() + 1);
    // The figure is centred in the third column: with W 101 and a label 41 wide it starts 30
    // pixels into that column.
    lblRacialC0.SetLeft((W - lblRacialC0.Width()) / 2 + lblRacialHead[2].Left());

    for (int i = 0; i < RacialScheduleRows; ++i) {
        lblRacialLineA[i].SetWidth(W - 2);
        // The range labels start right of the dungeon column: with a frame 300 wide and W 101 they
        // sit at 104 and are 197 wide.
        lblRacialLineB[i].SetBounds(W + 3, lblRacialLineB[i].Top(), shpRacialWaku0.Width() - W - 2,
                                    lblRacialLineB[i].Height());
    }
}

void RacialPageView::RefreshRacialPage(const TVanaDateTime& T, const EarthClockSnapshot& Now) {
    // The model is refreshed first; the captions then repaint only where its texts changed.
    model_.Refresh(T, Now);
    SetCaptionIfChanged(lblRacialA0, model_.RaceName());
    SetCaptionIfChanged(lblRacialB0, model_.MineName());
    SetCaptionIfChanged(lblRacialC0, model_.TimeLeft().View());
}

std::span<const ScheduleRow> RacialPageView::ScheduleOf(int Choice, const EarthClockSnapshot& Now,
                                                 DateTimeSeparators Separators) {
    // The schedule is worked out in model_, and the rows handed back are the model's.
    model_.ShowSchedule(Choice, Now, Separators);
    return model_.Rows();
}

}  // namespace lh
