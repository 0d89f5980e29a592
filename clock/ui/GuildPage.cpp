#include "clock/ui/GuildPage.h"

#include <initializer_list>
#include <string>

#include "clock/ui/PageCells.h"
#include "platform/Text.h"

namespace lh {
namespace {

// The two blocks: the guilds and the shops of the Tenshodo.
struct GuildBlock {
    int FirstRow;
    int Rows;
};
constexpr GuildBlock Blocks[2] = {{0, GuildShopFirstRow}, {GuildShopFirstRow, GuildCount - GuildShopFirstRow}};

constexpr int PageTop = 2;
constexpr int HeadHeight = 20;
constexpr int RowHeight = 36;
constexpr int BlockGap = 6;
constexpr int TimeLeftWidth = 55;

constexpr int BlockTop(int b) {
    return b == 0 ? PageTop : PageTop + HeadHeight + Blocks[0].Rows * RowHeight + BlockGap;
}
constexpr int BlockHeight(int b) { return HeadHeight + Blocks[b].Rows * RowHeight; }
constexpr int BlockOf(int Row) { return Row < GuildShopFirstRow ? 0 : 1; }
// A row's upper edge: the head strip's lower edge for the first row of a block.
constexpr int RowTop(int Row) {
    const int b = BlockOf(Row);
    return BlockTop(b) + HeadHeight - 1 + (Row - Blocks[b].FirstRow) * RowHeight;
}
constexpr bool Striped(int Row) { return Row % 2 == 1; }

// Where each shop is: the town, short as players write it, and the square of its map, as the
// game wikis give them (the README names the sources).
constexpr const wchar_t* GuildLocations[GuildCount] = {
    L"港ウィン(C8)",    // 漁師ギルド
    L"定期船",          // 漁師ギルド(船): on the Selbina-Mhaura ship
    L"北サンド(E3)",    // 木工ギルド
    L"北サンド(E6)",    // 鍛冶ギルド
    L"バス商業(H8)",    // 彫金ギルド
    L"ウィン森(G12)",   // 裁縫ギルド
    L"南サンド(E8)",    // 革工ギルド
    L"ウィン森(H13)",   // 骨工ギルド
    L"バス鉱山(K7)",    // 錬金術ギルド
    L"ウィン水(E9)",    // 調理ギルド
    L"バス港(F6)",      // 天晶堂 バストゥーク店
    L"下層ジュノ(J8)",  // 天晶堂 ジュノ店
    L"ノーグ(H8)",      // 天晶堂 ノーグ店
};

// Cells of the picture strip for the rows that have their own picture; the others share one
// (a row of -1 here).
constexpr int RowPicture[GuildCount] = {0, -1, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -1};
constexpr int GuildPictureSize = 16;

}  // namespace

void GuildPageView::Create(TScrollBoxEx& scrGuild, HINSTANCE Resources, const ui::ImageList& Weekdays,
                           std::function<bool()> PageShown) {
    Attach(scrGuild, std::move(PageShown));
    scrGuild.HorzScrollBar().SetVisible(false);
    {
        const ScrollRangeHold hold(scrGuild);
        CreateControls();
        SetFixedTexts(Weekdays);
        ShareRowPictures(Resources);
    }
    LayoutColumns();
    FollowResize();
}

void GuildPageView::CreateControls() {
    TScrollBoxEx& box = *box_;
    // Painting order: stripes, bands, head strips, frames, then the texts. A stripe has only its
    // fill, the one colour the window colours change.
    for (int k = 0; k < 6; ++k)
        CreateStrip(box, shpGuildLine[k], RowTop(2 * k + 1) + 1, RowHeight, std::nullopt, page_style::Item);
    ui::Shape* bands[2] = {&shpGuildTate, &shpGuildTate1};
    for (int b = 0; b < 2; ++b) {
        StyleShape(*bands[b], page_style::Grid, std::nullopt);
        bands[b]->Create({.parent = &box, .left = 100, .top = RowTop(Blocks[b].FirstRow), .width = 200,
                          .height = BlockHeight(b) - HeadHeight + 1});
    }
    ui::Shape* heads[2] = {&shpGuildHead0, &shpGuildHead1};
    ui::Shape* frames[2] = {&shpGuildWaku, &shpGuildWaku1};
    for (int b = 0; b < 2; ++b) CreateStrip(box, *heads[b], BlockTop(b), HeadHeight, page_style::Edge, page_style::Head);
    for (int b = 0; b < 2; ++b)
        CreateStrip(box, *frames[b], BlockTop(b), BlockHeight(b), page_style::Edge, std::nullopt);

    for (int h = 0; h < 6; ++h) {
        ui::Label& head = lblGuildHead[h];
        head.Create({.parent = &box, .caption = WideFromUtf8(GuildHeads[h])});
        head.SetTransparent(true);
        head.SetAlignment(ui::taCenter);
        head.Font().SetColor(page_style::HeadText);
        head.SetAutoSize(false);
        head.SetTop(BlockTop(h / 3) + (HeadHeight - head.Height()) / 2 + 1);
    }

    const std::wstring holidayHint = WideFromUtf8(GuildHolidayHint), hoursHint = WideFromUtf8(GuildHoursHint);
    const ui::Font hours = FigureFont(-13), timeLeft = FigureFont(-21);
    for (int g = 0; g < GuildCount; ++g) {
        const int row = RowTop(g);
        TImageLabel& a = lblGuildLineA[g];
        a.Create({.parent = &box, .top = row + 4, .caption = WideFromUtf8(GuildRowNames[g])});
        a.SetAlignment(ui::taCenter);
        a.SetImageSpacing(4);

        ui::Label& b = lblGuildLineB[g];
        b.Create({.parent = &box, .left = 1, .top = row + 19,
                  .caption = WideFromUtf8(GuildStateText(TGuildState::gsOpen))});
        b.SetAlignment(ui::taCenter);

        ui::Label& c = lblGuildLineC[g];
        c.Create({.parent = &box, .caption = WideFromUtf8(GuildHolidayCaption), .hint = holidayHint});
        c.SetAlignment(ui::taCenter);
        c.SetTop(row + (RowHeight - c.Height()) / 2 + 1);

        imgGuildLineD[g].Create({.parent = &box, .top = row + 2, .width = 32, .height = 32, .hint = holidayHint});
        imgGuildLineD[g].SetTransparent(true);

        ui::Label& e = lblGuildLineE[g];
        e.Create({.parent = &box, .top = row + 4, .caption = WideFromUtf8(GuildHoursCaption), .hint = hoursHint});
        ui::Label& f = lblGuildLineF[g];
        f.Create({.parent = &box, .top = row + 18, .hint = hoursHint});
        f.SetFont(hours);

        ui::Label& t = lblGuildLineG[g];
        t.Create({.parent = &box, .caption = std::wstring(L"00:00"),
                  .hint = WideFromUtf8(GuildTimeLeftHint(TGuildState::gsOpen))});
        t.SetFont(timeLeft);
        t.SetAutoSize(false);
        t.SetWidth(TimeLeftWidth);
        t.SetTop(row + (RowHeight - t.Height()) / 2 + 1);
        // Opaque on its row's colour, as the window colours set it on the striped rows.
        if (Striped(g)) t.SetColor(page_style::Item);

        ui::Label& h = lblGuildLineH[g];
        h.Create({.parent = &box, .caption = std::wstring(GuildLocations[g])});
        h.SetAlignment(ui::taCenter);
        h.SetTop(row + (RowHeight - h.Height()) / 2 + 1);

        for (ui::Label* l : std::initializer_list<ui::Label*>{&a, &b, &c, &e, &f, &h}) l->SetTransparent(true);
        // The layout sets these widths; a new state text must not change them.
        for (ui::Label* l : {&b, &h}) l->SetAutoSize(false);
    }
}

void GuildPageView::SetFixedTexts(const ui::ImageList& Weekdays) {
    const ui::Font bold = BoldFont(lblGuildLineB[0].Font());
    for (int g = 0; g < GuildCount; ++g) {
        lblGuildLineB[g].SetFont(bold);
        SetCaptionIfChanged(lblGuildLineF[g], model_.HoursText(g).View());
        imgGuildLineD[g].SetPicture(Weekdays[model_.HolidayIcon(g)]);
    }
}

void GuildPageView::ShareRowPictures(HINSTANCE Resources) {
    const ui::ImageList pictures = ui::ImageList::FromStripResource(Resources, L"GUILDPICTURES", GuildPictureSize);
    for (int g = 0; g < GuildCount; ++g)
        if (RowPicture[g] >= 0) SetLabelPicture(lblGuildLineA[g], pictures[RowPicture[g]]);
    auto share = [](TImageLabel& to, const TImageLabel& from) {
        if (from.LabelImage()) SetLabelPicture(to, from.LabelImage()->Picture());
    };
    share(lblGuildLineA[1], lblGuildLineA[0]);
    share(lblGuildLineA[11], lblGuildLineA[10]);
    share(lblGuildLineA[12], lblGuildLineA[10]);
}

void GuildPageView::ApplyColors(ui::TColor Item, ui::TColor Head) {
    for (ui::Shape* s : {&shpGuildHead0, &shpGuildHead1}) SetBrushColor(*s, Head);
    SetBrushColor(shpGuildLine, Item);  // shpGuildLine0 to shpGuildLine5
    // lblGuildLineG1, G3, ..., G11: the time lefts on the striped rows.
    for (int g = 1; g <= 11; g += 2) lblGuildLineG[g].SetColor(Item);
}

// The name and place columns are W wide and the hours column 2W, each overlapping the one before
// by a pixel so that they share their borders; the hours texts are centred as a group 192
// pixels wide.
void GuildPageView::LayoutColumns() {
    const ScrollRangeHold hold(*box_);
    const int W = shpGuildHead0.Width() / 4 + 1;
    for (int h : {0, 2, 3, 5}) lblGuildHead[h].SetWidth(W);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblGuildHead[1], &lblGuildHead[4], &shpGuildTate,
                                                              &shpGuildTate1})
        c->SetWidth(2 * W);
    lblGuildHead[1].SetLeft(lblGuildHead[0].Left() + lblGuildHead[0].Width() - 1);
    lblGuildHead[2].SetLeft(lblGuildHead[1].Left() + lblGuildHead[1].Width() - 1);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblGuildHead[4], &shpGuildTate, &shpGuildTate1})
        c->SetLeft(lblGuildHead[1].Left());
    lblGuildHead[5].SetLeft(lblGuildHead[2].Left());

    const int X = (2 * W - 192) / 2;
    for (int g = 0; g < GuildCount; ++g) {
        TImageLabel& a = lblGuildLineA[g];
        const int s = LabelImageWidth(a) + a.Width() + a.ImageSpacing();
        a.SetLeft((W - s) / 2 + LabelImageWidth(a) + a.ImageSpacing() + 2);
        lblGuildLineB[g].SetWidth(W - 2);
        lblGuildLineH[g].SetWidth(W - 7);
        ui::Label& c = lblGuildLineC[g];
        ui::Image& d = imgGuildLineD[g];
        c.SetLeft(lblGuildHead[1].Left() + X + 1);
        d.SetLeft(c.Left() + c.Width() - 2);
        lblGuildLineE[g].SetLeft(d.Left() + d.Width() + 5);
        lblGuildLineF[g].SetLeft(lblGuildLineE[g].Left());
        lblGuildLineG[g].SetLeft(lblGuildLineF[g].Left() + lblGuildLineF[g].Width() + 5);
        lblGuildLineH[g].SetLeft(shpGuildTate.Left() + shpGuildTate.Width() + 3);
    }
}

void GuildPageView::RefreshGuildPage(const TVanaDateTime& T, const EarthClockSnapshot& Now) {
    model_.Refresh(T, Now);
    for (int g = 0; g < GuildCount; ++g) {
        const GuildRow& row = model_.Row(g);
        SetCaptionIfChanged(lblGuildLineB[g], row.StateText);
        SetFontColorIfChanged(lblGuildLineB[g], row.StateColor);
        SetCaptionIfChanged(lblGuildLineG[g], row.TimeLeft.View());
        SetFontColorIfChanged(lblGuildLineG[g], row.TimeLeftColor);
        SetHintIfChanged(lblGuildLineG[g], row.TimeLeftHint);
    }
}

}  // namespace lh
