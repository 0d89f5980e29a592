/*
 * Builds and fills the calendar page. Create measures the column edges from the page font, builds
 * the head panel on the page above the scroll box, and builds the stripes, lines, frame and rows
 * of labels on the box. A fill reads the ballista file and one clock reading and lets
 * CalendarPageModel compute every row. It then copies the texts, hints and icons into the labels,
 * setting captions and hints only where they changed. LayoutColumns stretches the full-width
 * strips and the event cells to the box's client width, and does nothing when nothing would move.
 * The check boxes' state waits in stored_ until the page is built.
 */
#include "clock/ui/CalendarPage.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "clock/core/DataFiles.h"
#include "clock/settings/SettingsLayout.h"
#include "clock/ui/PageCells.h"
#include "platform/Text.h"

namespace lh {
namespace {

namespace L = layout::OptionCalendar;

constexpr int Margin = 3;  // the head strips and the frame keep this distance to either side
// The head panel: the refresh button and the check boxes' strip, then the column heads.
constexpr int ButtonTop = 3;
constexpr int ButtonHeight = 22;
constexpr int ButtonWidth = 72;
// This is 28: the button's 3 + 22 plus a 3-pixel gap. The panel is then 28 + 20 = 48 high.
constexpr int ColumnHeadTop = ButtonTop + ButtonHeight + 3;
constexpr int ColumnHeadHeight = 20;
constexpr int HeadPanelHeight = ColumnHeadTop + ColumnHeadHeight;
constexpr int CheckBoxGap = 10;
// The rows: row n's labels at 3 + 18n, its cell a pixel higher and 18 high; the frame's top line
// lies under the head strip's lower one.
constexpr int RowHeight = 18;
constexpr int RowTop(int n) { return 3 + RowHeight * n; }
// CellTop(1) = 3 + 18 - 2 = 19, where the first stripe starts. With 84 rows, the frame is
// CellTop(84) + 1 = 1514 high.
constexpr int CellTop(int n) { return RowTop(n) - 2; }
constexpr int FrameHeight = CellTop(CalendarRowCount) + 1;
constexpr int IconSize = 15;
constexpr int BannerWidth = 50;
constexpr int ColumnPadding = 10;  // room in a column beside its widest text

// The widest texts of the columns, as the page's font measures them.
constexpr const wchar_t* WidestEarth = L"12/31(水) 23:59";
constexpr const wchar_t* WidestDate = L"1444/12/30";
constexpr const wchar_t* WidestMoon = L"二十";

// The captions and heads are UTF-8 constants, while the controls take wide text.
std::wstring W(std::string_view Utf8) { return WideFromUtf8(Utf8); }

int TextWidth(const ui::Font& Font, std::wstring_view Text) { return ui::MeasureText(Font, Text).cx; }

// Drops every '&' so the measured width matches the caption as drawn: "A&B" measures as "AB".
std::wstring WithoutAccelerator(std::wstring Text) {
    Text.erase(std::remove(Text.begin(), Text.end(), L'&'), Text.end());
    return Text;
}

}  // namespace

void ClearCalendarEventImage(TImageLabel& Cell) {
    TBoundImage* image = Cell.LabelImage();
    if (!image) return;
    image->SetVisible(false);
    image->SetPicture({});
    image->SetHint(L"");
    image->SetShowHint(false);
}

void CalendarPageView::Create(TScrollBoxEx& scrCalen, HINSTANCE Resources, CalendarPageOptions Options) {
    // Attach takes PageShown before options_ takes Options. options_ is then used for the path and
    // the separators.
    Attach(scrCalen, std::move(Options.PageShown));
    options_ = std::move(Options);
    resources_ = Resources;
    GetBallistaFileName(options_.ProgramPath, ballistaFile_);

    const ui::Font& font = scrCalen.Font();
    // Each column is its widest text plus 10, and the date and moon columns add the 2-pixel image
    // spacing and the 15-pixel icon. With an earth width of 90 and a date width of 70, edges_ runs
    // 3, 103, 200, ...
    const int earth = std::max(TextWidth(font, WidestEarth), TextWidth(font, W(CalendarHeads[0]))) + ColumnPadding;
    const int date = TextWidth(font, WidestDate) + 2 + IconSize + ColumnPadding;
    const int moon = std::max(TextWidth(font, WidestMoon) + 2 + IconSize, TextWidth(font, W(CalendarHeads[2]))) +
                     ColumnPadding;
    edges_[0] = Margin;
    edges_[1] = edges_[0] + earth;
    edges_[2] = edges_[1] + date;
    edges_[3] = edges_[2] + moon;

    scrCalen.HorzScrollBar().SetVisible(false);
    scrCalen.VertScrollBar().SetIncrement(12);
    // Without a parent page, no head panel is built.
    if (ui::WinControl* page = scrCalen.Parent()) CreateHead(*page);
    {
        // Both holds end with this block, before FollowResize hooks the box's resizing.
        const ui::PaintHold paint(scrCalen);
        const ScrollRangeHold hold(scrCalen);
        CreateRows();
        LayoutColumns();
    }
    FollowResize();
}

void CalendarPageView::Build(const PageParts& Parts) {
    Create(Parts.Box, Parts.Resources,
           {.ProgramPath = Parts.ProgramPath, .DateSeparator = Parts.Separators.Date,
            .TimeSeparator = Parts.Separators.Time, .PageShown = Parts.PageShown});
    LoadCheckBoxes(stored_);
}

void CalendarPageView::ApplyColors(ui::TColor Item, ui::TColor Head) {
    for (ui::Shape* s : {&shpCalenHead0, &shpCalenHead1}) SetBrushColor(*s, Head);
    for (ui::CheckBox* box : {&chkCalenBallista, &chkCalenRacial, &chkCalenJeuno}) box->SetColor(Head);
    // Only the stripes take Item; the frame and the column lines keep the edge colours StyleShape
    // gave them.
    SetBrushColor(shpCalenLine, Item);  // shpCalenLine0 to shpCalenLine41
}

// Uses the client width, so the strips shrink when the vertical scroll bar appears. Each strip
// ends 3 pixels from the right edge.
int CalendarPageView::HeadRight() const { return box_->ClientWidth() - Margin; }

// The panel lies on the box's page, above the box: the column heads stay in view while the rows
// scroll. Its strips keep to the box's client width, so that they line up with the rows whether
// the box shows its scroll bar or not.
void CalendarPageView::CreateHead(ui::WinControl& Page) {
    pnlCalenHead.Create({.parent = &Page, .height = HeadPanelHeight, .align = ui::alTop});
    pnlCalenHead.SetColor(box_->Color());
    pnlCalenHead.SetTabOrder(0);
    const int right = HeadRight();

    btnCalenRef.Create({.parent = &pnlCalenHead, .left = Margin, .top = ButtonTop, .width = ButtonWidth,
                        .height = ButtonHeight, .caption = W(CalendarRefreshCaption)});
    btnCalenRef.OnClick = [this](ui::Component*) { btnCalenRefClick(); };

    // This is 81: the 3-pixel margin, the 72-pixel button and a 6-pixel gap. The strip runs from
    // here to HeadRight.
    const int stripLeft = Margin + ButtonWidth + 6;
    StyleShape(shpCalenHead1, page_style::Edge, page_style::Head);
    shpCalenHead1.Create({.parent = &pnlCalenHead, .left = stripLeft, .top = ButtonTop, .width = right - stripLeft,
                          .height = ButtonHeight});
    const int boxHeight = ButtonHeight - 6;
    const int mark = GetSystemMetrics(SM_CXMENUCHECK);
    int left = stripLeft + 7;
    for (auto [box, caption] : {std::pair{&chkCalenBallista, CalendarBallistaCaption},
                                std::pair{&chkCalenRacial, CalendarRacialCaption},
                                std::pair{&chkCalenJeuno, CalendarJeunoCaption}}) {
        const std::wstring text = W(caption);
        // Leaves room for the system check mark, 6 pixels and the caption. Each box starts at the
        // previous one's left plus its width plus 10, beginning at 88.
        const int width = mark + 6 + TextWidth(pnlCalenHead.Font(), WithoutAccelerator(text));
        // The box is ticked while it has no OnClick yet.
        box->SetChecked(true);
        box->Create({.parent = &pnlCalenHead, .left = left, .top = ButtonTop + 3, .width = width,
                     .height = boxHeight, .caption = text});
        box->SetColor(page_style::Head);
        box->OnClick = [this](ui::Component*) { btnCalenRefClick(); };
        left += width + CheckBoxGap;
    }

    StyleShape(shpCalenHead0, page_style::Edge, page_style::Head);
    shpCalenHead0.Create({.parent = &pnlCalenHead, .left = Margin, .top = ColumnHeadTop, .width = right - Margin,
                          .height = ColumnHeadHeight});
    StyleShape(shpCalenTateTop1, page_style::Edge, std::nullopt);
    // Spans edges_[1] to edges_[2] inclusive, so its two sides fall on both column lines.
    shpCalenTateTop1.Create({.parent = &pnlCalenHead, .left = edges_[1], .top = ColumnHeadTop,
                             .width = edges_[2] - edges_[1] + 1, .height = ColumnHeadHeight});
    StyleShape(shpCalenTateTop2, page_style::Edge, std::nullopt);
    shpCalenTateTop2.Create({.parent = &pnlCalenHead, .left = edges_[3], .top = ColumnHeadTop,
                             .width = right - edges_[3], .height = ColumnHeadHeight});
    for (int h = 0; h < 4; ++h) {
        ui::Label& head = lblCalenHead[h];
        head.Create({.parent = &pnlCalenHead, .left = edges_[h], .caption = W(CalendarHeads[h])});
        head.SetTransparent(true);
        head.SetAlignment(ui::taCenter);
        head.Font().SetColor(page_style::HeadText);
        head.SetAutoSize(false);
        // Centred in the 20-pixel strip and one pixel lower; AutoSize was turned off first so that
        // the width set next stays.
        head.SetTop(ColumnHeadTop + (ColumnHeadHeight - head.Height()) / 2 + 1);
        // Heads 0 to 2 span their column edge to edge inclusive, and the events head runs to
        // HeadRight.
        head.SetWidth(h < 3 ? edges_[h + 1] - edges_[h] + 1 : right - edges_[h]);
    }
}

void CalendarPageView::CreateRows() {
    TScrollBoxEx& box = *box_;
    const int width = HeadRight() - Margin;
    // Painting order: stripes, column lines, frame, then the texts. A stripe has only its fill,
    // the one colour the window colours change.
    for (int k = 0; k < CalendarStripeCount; ++k) {
        StyleShape(shpCalenLine[k], std::nullopt, page_style::Item);
        // Stripe k lies behind row 2k + 1: for k = 0 it spans pixels 19 to 37, and row 2's cell
        // starts at 37.
        shpCalenLine[k].Create(
            {.parent = &box, .left = Margin, .top = CellTop(2 * k + 1), .width = width, .height = RowHeight + 1});
    }
    StyleShape(shpCalenTate1, page_style::Grid, std::nullopt);
    shpCalenTate1.Create(
        {.parent = &box, .left = edges_[1], .width = edges_[2] - edges_[1] + 1, .height = FrameHeight});
    StyleShape(shpCalenTate2, page_style::Grid, std::nullopt);
    // width + Margin is HeadRight, so this runs from the events edge to the right end, as
    // shpCalenTateTop2 does in the head.
    shpCalenTate2.Create({.parent = &box, .left = edges_[3], .width = width + Margin - edges_[3], .height = FrameHeight});
    StyleShape(shpCalenWaku, page_style::Edge, std::nullopt);
    shpCalenWaku.Create({.parent = &box, .left = Margin, .width = width, .height = FrameHeight});

    // Sizes fixed here, so that no text of a fill re-measures a label.
    const ui::Font& font = box.Font();
    // One text height for every label, taken from a sample with both an ascender and a descender.
    const int textHeight = ui::MeasureText(font, L"Wg").cy;
    const int dateWidth = TextWidth(font, WidestDate) + 2;
    const int moonWidth = TextWidth(font, WidestMoon);
    // Centres the label, its 2-pixel spacing and the 15-pixel icon in the date column: a 97-wide
    // column with a 72-wide label starts 4 pixels in.
    const int dateLeft = edges_[1] + (edges_[2] - edges_[1] - dateWidth - 2 - IconSize) / 2;
    const int moonLeft = edges_[2] + (edges_[3] - edges_[2] - moonWidth - 2 - IconSize) / 2;
    auto place = [&](ui::Label& label, int left, int top, int labelWidth) {
        label.SetAutoSize(false);
        label.Create({.parent = &box, .left = left, .top = top, .width = labelWidth, .height = textHeight});
        label.SetTransparent(true);
    };
    // The image is sized before the label is placed: 15 x 15 for the weekday and moon icons, 50 x
    // 15 for the banner.
    auto size = [](TImageLabel& label, int imageWidth) {
        if (TBoundImage* image = label.LabelImage()) {
            image->SetTransparent(true);
            image->SetBounds(image->Left(), image->Top(), imageWidth, IconSize);
        }
    };
    for (int n = 0; n < CalendarRowCount; ++n) {
        const int top = RowTop(n);
        ui::Label& a = lblCalenLineA[n];
        place(a, edges_[0] + 4, top, edges_[1] - edges_[0] - 8);
        a.SetAlignment(ui::taRightJustify);

        TImageLabel& b = lblCalenLineB[n];
        size(b, IconSize);
        place(b, dateLeft, top, dateWidth);
        b.SetAlignment(ui::taRightJustify);
        b.SetImageSpacing(2);
        b.SetImagePosition(ipRight);

        TImageLabel& c = lblCalenLineC[n];
        size(c, IconSize);
        place(c, moonLeft, top, moonWidth);
        c.SetAlignment(ui::taRightJustify);
        c.SetImageSpacing(2);
        c.SetImagePosition(ipRight);

        TImageLabel& d = lblCalenLineD[n];
        size(d, BannerWidth);
        // LayoutColumns, which runs next in Create, gives the event cells their real width.
        place(d, edges_[3] + 7, top, 10);
        d.SetImageSpacing(5);
        d.SetImagePosition(ipLeft);
        // Each event cell starts with its banner hidden.
        ClearCalendarEventImage(d);
    }
}

CalendarPageView::CheckBoxes CalendarPageView::ReadCheckBoxes(const SettingsTree& Tree) {
    // A missing value reads as L::CheckDefault.
    return {Tree.ReadBool(L::Section, L::Ballista, L::CheckDefault), Tree.ReadBool(L::Section, L::Racial, L::CheckDefault),
            Tree.ReadBool(L::Section, L::Jeuno, L::CheckDefault)};
}

bool CalendarPageView::WriteCheckBoxes(SettingsTree& Tree, CheckBoxes Saved) {
    bool ok = Tree.WriteBool(L::Section, L::Ballista, Saved.Ballista);
    // Each write is made even when an earlier one failed, because the call stands before && ok.
    ok = Tree.WriteBool(L::Section, L::Racial, Saved.Racial) && ok;
    return Tree.WriteBool(L::Section, L::Jeuno, Saved.Jeuno) && ok;
}

void CalendarPageView::LoadCheckBoxes(CheckBoxes Saved) {
    ui::CheckBox* boxes[3] = {&chkCalenBallista, &chkCalenRacial, &chkCalenJeuno};
    const bool checked[3] = {Saved.Ballista, Saved.Racial, Saved.Jeuno};
    for (ui::CheckBox* box : boxes) box->OnClick = nullptr;
    for (int i = 0; i < 3; ++i) boxes[i]->SetChecked(checked[i]);
    for (ui::CheckBox* box : boxes) box->OnClick = [this](ui::Component*) { btnCalenRefClick(); };
}

// Compares pointers only; a control that is none of the three leaves all three unchanged.
bool CalendarPageView::ToggleCheckBox(const ui::WinControl* Active) {
    for (ui::CheckBox* box : {&chkCalenBallista, &chkCalenRacial, &chkCalenJeuno})
        if (box == Active) {
            box->SetChecked(!box->Checked());
            return true;
        }
    return false;
}

void CalendarPageView::btnCalenRefClick() {
    // Before Create there is no box and nothing to fill.
    if (!box_) return;
    FillRows();
    Resize();
}

// The file is read afresh for every fill (it is data beside the program, and may change); a
// missing file reads as an empty one.
void CalendarPageView::FillRows() {
    LoadIcons();
    const std::string ballista = ReadDataFileText(ballistaFile_).value_or(std::string());
    // One clock reading serves both the Vana'diel time and the model, so the earth and Vana'diel
    // columns agree.
    const EarthClockSnapshot now = ReadEarthClock();
    TVanaDateTime T;
    VanaDateTimeOf(now, T);
    const CalendarOptions options{chkCalenBallista.Checked(), chkCalenRacial.Checked(), chkCalenJeuno.Checked()};
    model_.Fill(T, now, options, ballista, {options_.DateSeparator, options_.TimeSeparator});

    const ui::PaintHold paint(*box_);
    // Captions and hints are set only when they differ, but both icons' pictures are set on every
    // fill.
    for (int n = 0; n < CalendarRowCount; ++n) {
        const CalendarRow& row = model_.Row(n);
        SetCaptionIfChanged(lblCalenLineA[n], row.EarthText);

        TImageLabel& b = lblCalenLineB[n];
        SetCaptionIfChanged(b, row.VanaText);
        SetCaptionIfChanged(lblCalenLineC[n], row.MoonText);
        SetCaptionIfChanged(lblCalenLineD[n], row.EventText);
        struct Icon {
            TImageLabel& Label;
            std::string_view Hint;
            const ui::Picture& Picture;
        };
        // The weekday and moon icons are indexed by the row's day. The hint goes on both the label
        // and its image, so either one shows it.
        for (const Icon& icon : {Icon{b, row.WeekdayHint, imgWeekS[row.Day.Weekday]},
                                 Icon{lblCalenLineC[n], row.MoonHint, imgMoonS[row.Day.Moon]}}) {
            SetHintIfChanged(icon.Label, icon.Hint);
            icon.Label.SetShowHint(true);
            if (TBoundImage* image = icon.Label.LabelImage()) {
                SetHintIfChanged(*image, icon.Hint);
                image->SetShowHint(true);
                image->SetPicture(icon.Picture);
            }
        }

        TImageLabel& d = lblCalenLineD[n];
        TBoundImage* banner = d.LabelImage();
        // A banner shows only on a ballista row whose cell has an image. Every other row is
        // cleared, so a banner from an earlier fill does not remain.
        if (row.Ballista && banner) {
            banner->SetVisible(true);
            SetHintIfChanged(*banner, row.BallistaHint);
            banner->SetShowHint(true);
            banner->SetPicture(imgBall[row.Banner]);
        } else {
            ClearCalendarEventImage(d);
        }
    }
}

// The pictures are first needed by a fill: the start-up of the window does not wait for them.
void CalendarPageView::LoadIcons() {
    // An empty weekday list marks the pictures as not loaded; the three lists load together.
    if (imgWeekS.Count() > 0) return;
    // The weekday and moon strips are cut into 15-pixel-wide icons, and the banners into 50-pixel
    // pieces.
    imgWeekS = ui::ImageList::FromStripResource(resources_, L"WEEKDAYS_S", IconSize);
    imgMoonS = ui::ImageList::FromStripResource(resources_, L"MOONPHASES_S", IconSize);
    imgBall = ui::ImageList::FromStripResource(resources_, L"BALLISTA", BannerWidth);
}

// Every move on the box changes its scroll range, and taking the range again costs as much as the
// whole layout: a layout that would move nothing, as after most fills, is skipped.
void CalendarPageView::LayoutColumns() {
    const int right = HeadRight();
    const int width = right - Margin;
    const ui::Label& head = lblCalenHead[3];
    auto eventBounds = [&](const TImageLabel& d) {
        const TBoundImage* image = d.LabelImage();
        // A visible banner pushes the text right by its width and the 5-pixel spacing: with the
        // events head at 300, the text starts at 307, or at 362 with a banner.
        const int picture = image && image->Visible() ? image->Width() + d.ImageSpacing() : 0;
        return RECT{head.Left() + 7 + picture, d.Top(), right - 2, d.Top() + d.Height()};
    };
    // The layout is stale when the frame or the events head no longer reaches HeadRight, or when
    // any event cell differs from its wanted bounds.
    bool stale = shpCalenWaku.Width() != width || head.Width() != right - head.Left();
    for (const TImageLabel& d : lblCalenLineD) {
        const RECT wanted = eventBounds(d), now = d.BoundsRect();
        stale = stale || !EqualRect(&wanted, &now);
    }
    if (!stale) return;

    const ui::PaintHold paint(*box_);
    const ScrollRangeHold hold(*box_);
    shpCalenHead0.SetWidth(width);
    shpCalenHead1.SetWidth(right - shpCalenHead1.Left());
    shpCalenWaku.SetWidth(width);
    for (ui::Shape& stripe : shpCalenLine) stripe.SetWidth(width);
    ui::Label& events = lblCalenHead[3];
    events.SetWidth(right - events.Left());
    // The events column's lines share the head's width, which is right - edges_[3].
    shpCalenTateTop2.SetWidth(events.Width());
    shpCalenTate2.SetWidth(events.Width());
    for (TImageLabel& d : lblCalenLineD) {
        const RECT r = eventBounds(d);
        d.SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
}

}  // namespace lh
