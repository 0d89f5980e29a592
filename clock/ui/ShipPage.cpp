/*
 * Builds the ship page's controls on a scroll box, places them from the box's width, and copies
 * ShipPageModel's results into them on each refresh. The page has three blocks of 4, 4 and 1
 * routes, and all vertical geometry comes from BlockTop, BlockHeight and RowTop over that table.
 * Create must run in its fixed order: controls, then fixed sizes, then pictures, then columns,
 * because each step reads what the one before left behind. TimeLabel and TimeLeftLabel map a route
 * and column to the label arrays, so creation, layout and refresh all address the cells the same
 * way.
 */
#include "clock/ui/ShipPage.h"

#include <initializer_list>
#include <string>

#include "clock/ui/PageCells.h"
#include "platform/Text.h"
#include "platform/ui/ImageList.h"

namespace lh {
namespace {

// The rows of the three blocks: airships from Jeuno, airships to Jeuno, the ship.
struct ShipBlock {
    // Index of the block's first route in the per-route label arrays.
    int FirstRoute;
    // Number of rows in the block.
    int Routes;
};
// Routes 0-3, 4-7 and 8; RowTop picks the block by the same boundaries 4 and 8.
constexpr ShipBlock Blocks[3] = {{0, 4}, {4, 4}, {8, 1}};

constexpr int PageTop = 2;
constexpr int HeadHeight = 20;
constexpr int RowHeight = 34;
constexpr int BlockGap = 6;
constexpr int FigureHeight = -21;

// Top of block b: each block is its head strip and its rows, the strip's lower edge and the
// frame's lower edge shared with the rows.
constexpr int BlockTop(int b) {
    int top = PageTop;
    for (int i = 0; i < b; ++i) top += HeadHeight + Blocks[i].Routes * RowHeight + BlockGap;
    return top;
}
// 20 + 4*34 = 156 for the two airship blocks, and 20 + 34 = 54 for the ship block.
constexpr int BlockHeight(int b) { return HeadHeight + Blocks[b].Routes * RowHeight; }

constexpr int RowTop(int Route) {
    const int b = Route < 4 ? 0 : Route < 8 ? 1 : 2;
    // The minus one lets row 0's top line coincide with the head strip's lower edge; e.g.
    // RowTop(5) = 164 + 19 + 34 = 217.
    return BlockTop(b) + HeadHeight - 1 + (Route - Blocks[b].FirstRoute) * RowHeight;
}

// Cells of the picture strip.
enum ShipPicture { PictureJeuno, PictureSandoria, PictureBastok, PictureWindurst, PictureKazham, PictureFerry };
// Cell size handed to FromStripResource when cutting SHIPPICTURES; the cells are indexed by
// ShipPicture.
constexpr int ShipPictureSize = 14;

// Index c here pairs with head label c + 1 (lblShipHead2-4) in CreateControls and LayoutColumns.
constexpr ShipColumn Columns[ShipColumnCount] = {ShipColumn::Arrival, ShipColumn::Departure, ShipColumn::Destination};

}  // namespace

void ShipPageView::Create(TScrollBoxEx& scrShip, HINSTANCE Resources, std::function<bool()> PageShown) {
    Attach(scrShip, std::move(PageShown));
    scrShip.HorzScrollBar().SetVisible(false);
    {
        const ScrollRangeHold hold(scrShip);
        // SetFixedTexts and ShareRowPictures need the controls to exist, and the pictures must be
        // in place before LayoutColumns, which centres the captions using their picture widths.
        CreateControls();
        SetFixedTexts();
        ShareRowPictures(Resources);
    }
    LayoutColumns();
    FollowResize();
}

ui::Label& ShipPageView::TimeLabel(int Route, ShipColumn Column) {
    switch (Column) {
    case ShipColumn::Arrival: return lblShipLineC[Route];
    case ShipColumn::Departure: return lblShipLineE[Route];
    // ShipColumn::Destination lands here.
    default: return lblShipLineG[Route];
    }
}

ui::Label& ShipPageView::TimeLeftLabel(int Route, ShipColumn Column) {
    switch (Column) {
    case ShipColumn::Arrival: return lblShipLineD[Route];
    case ShipColumn::Departure: return lblShipLineF[Route];
    default: return lblShipLineH[Route];
    }
}

void ShipPageView::CreateControls() {
    TScrollBoxEx& box = *box_;
    // Painting order: bands, row lines, head strips, frames, then the texts.
    for (int b = 0; b < 3; ++b) {
        // A band starts on the row area's top line and reaches the frame's bottom; for block 0:
        // top 21, height 156 - 20 + 1 = 137.
        const int top = BlockTop(b) + HeadHeight - 1, height = BlockHeight(b) - HeadHeight + 1;
        for (int k = 0; k < 2; ++k) {
            ui::Shape& band = shpShipTate[2 * b + k];
            StyleShape(band, page_style::Grid, page_style::Item);
            // The width of 100 only holds until LayoutColumns sets every band to W and moves the
            // odd ones.
            band.Create({.parent = &box, .left = 0, .top = top, .width = 100, .height = height});
        }
    }
    // One-pixel lines at the top of rows 1 to 3 of each airship block, six in all; the one-row
    // ship block needs none.
    for (int b = 0, line = 0; b < 2; ++b)
        for (int r = 1; r < Blocks[b].Routes; ++r)
            CreateStrip(box, shpShipLine[line++], RowTop(Blocks[b].FirstRoute + r), 1, page_style::Grid,
                        page_style::Grid);
    ui::Shape* heads[3] = {&shpShipHead0, &shpShipHead1, &shpShipHead2};
    ui::Shape* frames[3] = {&shpShipWaku, &shpShipWaku1, &shpShipWaku2};
    for (int b = 0; b < 3; ++b) CreateStrip(box, *heads[b], BlockTop(b), HeadHeight, page_style::Edge, page_style::Head);
    for (int b = 0; b < 3; ++b)
        CreateStrip(box, *frames[b], BlockTop(b), BlockHeight(b), page_style::Edge, std::nullopt);

    ui::Label* headLabels[3][4] = {{&lblShipHead0, &lblShipHead2, &lblShipHead3, &lblShipHead4},
                                   {&lblShipMiddle0, &lblShipMiddle2, &lblShipMiddle3, &lblShipMiddle4},
                                   {&lblShipBottom0, &lblShipBottom2, &lblShipBottom3, &lblShipBottom4}};
    for (int b = 0; b < 3; ++b) {
        for (int c = 0; c < 4; ++c) {
            ui::Label& head = *headLabels[b][c];
            // Column 0 names the vehicle kind (ship for block 2, airship otherwise); columns 1-3
            // take their heads from Columns.
            const std::string_view caption = c == 0 ? (b == 2 ? ShipHeadShip : ShipHeadAirship)
                                                    : ShipColumnHead(Columns[c - 1]);
            head.Create({.parent = &box, .caption = WideFromUtf8(caption)});
            head.SetTransparent(true);
            head.SetAlignment(ui::taCenter);
            head.Font().SetColor(page_style::HeadText);
            head.SetAutoSize(false);
            // Centred in the 20-pixel strip with one pixel down; e.g. a 13-pixel label sits at
            // BlockTop(b) + 3 + 1.
            head.SetTop(BlockTop(b) + (HeadHeight - head.Height()) / 2 + 1);
        }
    }

    const ui::Font figures = FigureFont(FigureHeight);
    for (int n = 0; n < ShipRouteCount; ++n) {
        const int row = RowTop(n);
        TImageLabel& a = lblShipLineA[n];
        TImageLabel& b = lblShipLineB[n];
        // The two caption lines sit 3 and 17 pixels into the 34-pixel row.
        a.Create({.parent = &box, .top = row + 3, .caption = WideFromUtf8(ShipRouteCaptions[n].LineA)});
        b.Create({.parent = &box, .top = row + 17, .caption = WideFromUtf8(ShipRouteCaptions[n].LineB)});
        b.SetAlignment(ui::taRightJustify);
        // The second line ends at its picture on the right, which is where ShareRowPictures puts
        // the destination town.
        b.SetImagePosition(ipRight);
        for (TImageLabel* l : {&a, &b}) {
            l->SetTransparent(true);
            l->SetImageSpacing(4);
        }
        for (ShipColumn column : Columns) {
            ui::Label& time = TimeLabel(n, column);
            ui::Label& left = TimeLeftLabel(n, column);
            // Placeholder captions give the labels their widths; LayoutColumns reads time.Width()
            // to place each count-down.
            time.Create({.parent = &box,
                         .caption = std::wstring(column == ShipColumn::Departure ? L" 00:00発" : L" 00:00着"),
                         .hint = WideFromUtf8(ShipTimeHint(column))});
            left.Create({.parent = &box,
                         .caption = std::wstring(L"00:00"),
                         .hint = WideFromUtf8(ShipTimeLeftHint(column))});
            left.SetFont(figures);
            for (ui::Label* l : {&time, &left}) l->SetTransparent(true);
        }
    }
}

// The count-downs are bold (the figures' font is already); their size is fixed from here on, so
// that a new text only repaints.
void ShipPageView::SetFixedTexts() {
    for (int n = 0; n < ShipRouteCount; ++n) {
        for (ShipColumn column : Columns) {
            ui::Label& left = TimeLeftLabel(n, column);
            ui::Label& time = TimeLabel(n, column);
            left.SetFont(BoldFont(left.Font()));
            // Fixed after the bold font is set, so the height used for centring is the bold one;
            // e.g. a 17-pixel label gets row + 8.
            left.SetAutoSize(false);
            const int row = RowTop(n);
            // The count-down is placed first because the time label's top on the next line is
            // derived from it.
            left.SetTop(row + (RowHeight - left.Height()) / 2);
            // On the count-down's baseline, near enough: both fonts leave about a fifth below it.
            time.SetTop(left.Top() + left.Height() - time.Height() - 3);
        }
    }
}

// The pictures of the row captions: the town a route leaves from on the left of its first
// line, the town it goes to on the right of its second; the ship on both lines of its row.
void ShipPageView::ShareRowPictures(HINSTANCE Resources) {
    const ui::ImageList pictures = ui::ImageList::FromStripResource(Resources, L"SHIPPICTURES", ShipPictureSize);
    // Explicit pictures only for route 0 and the ship row; every other row copies one of these
    // below, so these lines must come first.
    SetLabelPicture(lblShipLineA[0], pictures[PictureJeuno]);
    SetLabelPicture(lblShipLineB[0], pictures[PictureSandoria]);
    SetLabelPicture(lblShipLineB[1], pictures[PictureBastok]);
    SetLabelPicture(lblShipLineB[2], pictures[PictureWindurst]);
    SetLabelPicture(lblShipLineB[3], pictures[PictureKazham]);
    SetLabelPicture(lblShipLineA[8], pictures[PictureFerry]);

    // Copies nothing when the source has no picture, so a missing strip cell leaves the target
    // bare as well.
    auto share = [](TImageLabel& to, const TImageLabel& from) {
        if (from.LabelImage()) SetLabelPicture(to, from.LabelImage()->Picture());
    };
    // Routes 1-3 also leave from Jeuno.
    for (int n = 1; n <= 3; ++n) share(lblShipLineA[n], lblShipLineA[0]);
    // Routes 4-7 go to Jeuno, so their second line shows Jeuno's picture.
    for (int n = 4; n <= 7; ++n) share(lblShipLineB[n], lblShipLineA[0]);
    // Route 4 + k leaves from the town route k goes to; e.g. route 5 takes lblShipLineB[1],
    // Bastok.
    for (int n = 4; n <= 7; ++n) share(lblShipLineA[n], lblShipLineB[n - 4]);
    share(lblShipLineB[8], lblShipLineA[8]);
}

void ShipPageView::ApplyColors(ui::TColor, ui::TColor Head) {
    for (ui::Shape* s : {&shpShipHead0, &shpShipHead1, &shpShipHead2}) SetBrushColor(*s, Head);
}

// Four columns of width W, each overlapping the one before by a pixel so that they share their
// borders; the texts of a time column are centred as a pair 109 pixels wide.
void ShipPageView::LayoutColumns() {
    const ScrollRangeHold hold(*box_);
    // Worked: a 400-pixel strip gives W = 101, and each following column starts 100 pixels to the
    // right of the one before.
    const int W = shpShipHead0.Width() / 4 + 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &lblShipHead0, &lblShipHead2, &lblShipHead3, &lblShipHead4, &lblShipMiddle0, &lblShipMiddle2,
             &lblShipMiddle3, &lblShipMiddle4, &lblShipBottom0, &lblShipBottom2, &lblShipBottom3, &lblShipBottom4})
        c->SetWidth(W);
    // The even bands keep their left of 0 from creation and stay behind the route column.
    for (ui::Shape& band : shpShipTate) band.SetWidth(W);

    lblShipHead2.SetLeft(lblShipHead0.Left() + lblShipHead0.Width() - 1);
    for (ui::Control* c : {&lblShipMiddle2, &lblShipBottom2}) c->SetLeft(lblShipHead2.Left());
    lblShipHead3.SetLeft(lblShipHead2.Left() + lblShipHead2.Width() - 1);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblShipMiddle3, &lblShipBottom3, &shpShipTate[1],
                                                              &shpShipTate[3], &shpShipTate[5]})
        c->SetLeft(lblShipHead3.Left());
    lblShipHead4.SetLeft(lblShipHead3.Left() + lblShipHead3.Width() - 1);
    for (ui::Control* c : {&lblShipMiddle4, &lblShipBottom4}) c->SetLeft(lblShipHead4.Left());

    // With W = 151, X = 21; when W is under 109, X goes negative and the pair reaches past its
    // column.
    const int X = (W - 109) / 2;
    const ui::Label* heads[ShipColumnCount] = {&lblShipHead2, &lblShipHead3, &lblShipHead4};
    for (int n = 0; n < ShipRouteCount; ++n) {
        TImageLabel& a = lblShipLineA[n];
        TImageLabel& b = lblShipLineB[n];
        // Picture, caption and spacing are measured as one group; e.g. W 151, picture 14, spacing
        // 4, text 60 gives ga 78 and a text left of 36 + 18 = 54, leaving the picture to its left.
        const int ga = LabelImageWidth(a) + a.Width() + a.ImageSpacing();
        const int gb = LabelImageWidth(b) + b.Width() + b.ImageSpacing();
        a.SetLeft((W - ga) / 2 + LabelImageWidth(a) + a.ImageSpacing());
        // b's picture is on its right, so the group's start is the caption's own left.
        b.SetLeft((W - gb) / 2);
        for (int c = 0; c < ShipColumnCount; ++c) {
            ui::Label& time = TimeLabel(n, Columns[c]);
            time.SetLeft(heads[c]->Left() + X);
            // The count-down follows its time label with a 5-pixel gap.
            TimeLeftLabel(n, Columns[c]).SetLeft(time.Left() + time.Width() + 5);
        }
    }
}

void ShipPageView::RefreshShipPage(const TVanaDateTime& T, const EarthClockSnapshot& Now) {
    // The model is brought to T and Now first; the loop below only reads its cells.
    model_.Refresh(T, Now);
    for (int n = 0; n < ShipRouteCount; ++n) {
        for (ShipColumn column : Columns) {
            const ShipCell& cell = model_.Cell(n, column);
            SetCaptionIfChanged(TimeLabel(n, column), cell.Time.View());
            ui::Label& left = TimeLeftLabel(n, column);
            SetCaptionIfChanged(left, cell.TimeLeft.View());
            // The colour is checked on every pass, so a count-down can change colour while its
            // text stays the same.
            SetFontColorIfChanged(left, cell.TimeLeftColor);
        }
    }
}

}  // namespace lh
