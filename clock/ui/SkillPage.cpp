/*
 * Builds the skill page's head band and its two-column table on a scroll box, lays the columns out
 * from the head band's width, and keeps the chosen job and level in the settings. Drawing happens
 * only in ShowSkillCaps, which rereads the skill file, passes the job's line to SkillPageModel and
 * copies each cap's text and colour into lblSkillLineB. The three handlers call it only while a
 * job is chosen. Build creates the page before LoadSelection, because loading drives the handlers,
 * and those need the controls.
 */
#include "clock/ui/SkillPage.h"

#include <algorithm>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "clock/core/DataFiles.h"
#include "clock/core/GameData.h"
#include "clock/settings/SettingsLayout.h"
#include "clock/ui/PageCells.h"
#include "platform/Text.h"

namespace lh {
namespace {

namespace Option = layout::Option;

constexpr ui::TColor Silver = 0xC0C0C0;  // the table's lines

// The head band and its controls.
constexpr int HeadHeight = 30;
constexpr int RefreshLeft = 4, RefreshTop = 4, RefreshWidth = 70, RefreshHeight = 22;
constexpr int JobLeft = 152, JobWidth = 104, JobRows = 16;
constexpr int LevelLeft = 287, LevelWidth = 28;
constexpr int FieldTop = 6;
constexpr int CaptionGap = 4;  // between a field's caption and the field

// The table below it: the titles' band, then fifteen rows sharing their border lines.
constexpr int TableTop = HeadHeight + 4;
constexpr int TitleHeight = 19;
constexpr int RowHeight = 22;
// The minus one shares the title band's lower line with row 0; e.g. RowTop(0) = 34 + 18 = 52 and
// RowTop(1) = 74.
constexpr int RowTop(int Row) { return TableTop + TitleHeight - 1 + Row * RowHeight; }
// With fifteen rows this is 52 + 15*22 = 382.
constexpr int TableBottom = RowTop(SkillRowCount);  // the frame's lower line
// The table's shapes start a pixel in, so that the first band's outline is the frame's left line.
constexpr int TableLeft = 1;
constexpr int TitleLeft = 0, TateLeft = TableLeft, CellLeft = 0;

}  // namespace

void SkillPageView::Create(TScrollBoxEx& scrSkill, std::wstring SkillFileName, std::function<bool()> PageShown) {
    Attach(scrSkill, std::move(PageShown));
    // Kept by name rather than by content: ShowSkillCaps reads the file again each time it runs.
    skillFileName_ = std::move(SkillFileName);
    scrSkill.HorzScrollBar().SetVisible(false);
    {
        const ScrollRangeHold hold(scrSkill);
        // The table, including the head band shape, is created before the head's controls, so the
        // button and fields paint over the band.
        CreateTable();
        CreateHead();
    }
    LayoutColumns();
    FollowResize();
}

void SkillPageView::Build(const PageParts& Parts) {
    std::wstring skillFile;
    // GetSkillFileName fills skillFile from the program path.
    GetSkillFileName(Parts.ProgramPath, skillFile);
    Create(Parts.Box, std::move(skillFile), Parts.PageShown);
    // stored_ is {-1, 1} unless ReadChoices replaced it before the build.
    LoadSelection(stored_);
}

void SkillPageView::ApplyColors(ui::TColor Item, ui::TColor Head) {
    for (ui::Shape* s : {&shpSkillHead0, &shpSkillHead1}) SetBrushColor(*s, Head);
    // Only the two row bands take the item colour; the title cells 2 and 3 are outlines without
    // fill.
    SetBrushColor(shpSkillTate[0], Item);
    SetBrushColor(shpSkillTate[1], Item);
}

void SkillPageView::CreateTable() {
    TScrollBoxEx& box = *box_;
    // Painting order: the column bands, the row lines, the titles' band and its two cells, the
    // frame; the head band; then the texts.
    for (int t = 0; t < 2; ++t) {
        StyleShape(shpSkillTate[t], Silver, page_style::Item);
        // From the first row's top line down to the frame's lower line inclusive: 382 - 52 + 1 =
        // 331 pixels.
        shpSkillTate[t].Create({.parent = &box, .left = TateLeft, .top = RowTop(0), .height = TableBottom - RowTop(0) + 1});
    }
    // Outline strips around rows 1, 3, ... 13, each 23 tall, so their top and bottom edges draw
    // every line between rows; row 0's top comes from the title band and row 14's bottom from the
    // frame.
    for (int k = 0; k < 7; ++k)
        CreateStrip(box, shpSkillLineA[k], RowTop(2 * k + 1), RowHeight + 1, Silver, std::nullopt, TableLeft);
    CreateStrip(box, shpSkillHead1, TableTop, TitleHeight, Silver, page_style::Head, TableLeft);
    for (int t = 2; t < 4; ++t) {
        StyleShape(shpSkillTate[t], Silver, std::nullopt);
        // Outline-only cells over the titles of columns 1 and 3; LayoutColumns moves them with the
        // bands.
        shpSkillTate[t].Create({.parent = &box, .left = TateLeft, .top = TableTop, .height = TitleHeight});
    }
    CreateStrip(box, shpSkillWaku, TableTop, TableBottom - TableTop + 1, Silver, std::nullopt, TableLeft);
    CreateStrip(box, shpSkillHead0, 0, HeadHeight, Silver, page_style::Head);

    for (int h = 0; h < 4; ++h) {
        ui::Label& title = lblSkillHead[h];
        title.Create({.parent = &box, .caption = WideFromUtf8(SkillHeads[h])});
        title.SetTransparent(true);
        title.SetAlignment(ui::taCenter);
        title.Font().SetColor(page_style::HeadText);
        title.SetAutoSize(false);
        // Centred in the 19-pixel title band plus one pixel; e.g. a 13-pixel label sits at 34 + 3
        // + 1 = 38.
        title.SetTop(TableTop + (TitleHeight - title.Height()) / 2 + 1);
    }

    const ui::Font caps = FigureFont(-13);
    auto cell = [&](ui::Label& label, int row, std::string_view caption) {
        label.Create({.parent = &box, .caption = WideFromUtf8(caption)});
        label.SetTransparent(true);
        label.SetAlignment(ui::taCenter);
        label.SetAutoSize(false);
        // Centred in RowHeight + 1, which includes the shared line.
        label.SetTop(RowTop(row) + (RowHeight + 1 - label.Height()) / 2 + 1);
    };
    for (int n = 0; n < SkillRowCount; ++n) {
        cell(lblSkillLineA[n], n, SkillNames[n]);
        // The second name column continues the list at item n + SkillRowCount.
        cell(lblSkillLineC[n], n, SkillNames[n + SkillRowCount]);
    }
    for (int i = 0; i < SkillItemCount; ++i) {
        ui::Label& cap = lblSkillLineB[i];
        cap.Create({.parent = &box});
        cap.SetFont(caps);  // sized to the figures' font before the size is fixed
        // Cap i goes on row i % SkillRowCount; LayoutColumns sends the first half to column 1 and
        // the rest to column 3.
        cell(cap, i % SkillRowCount, "");
    }
}

void SkillPageView::CreateHead() {
    TScrollBoxEx& box = *box_;
    btnSkillRef.Create({.parent = &box, .left = RefreshLeft, .top = RefreshTop, .width = RefreshWidth,
                        .height = RefreshHeight, .caption = WideFromUtf8(SkillRefreshCaption)});
    btnSkillRef.OnClick = [this](ui::Component*) { btnSkillRefClick(); };

    std::vector<std::wstring> jobs;
    for (std::string_view job : JobNames) jobs.push_back(WideFromUtf8(job));
    // Items are set before Create, with the drop-down showing JobRows of them at once.
    cmbSkillMain.SetItems(std::move(jobs));
    cmbSkillMain.SetDropDownCount(JobRows);
    cmbSkillMain.Create({.parent = &box, .left = JobLeft, .top = FieldTop, .width = JobWidth});
    cmbSkillMain.OnChange = [this](ui::Component*) { cmbSkillMainChange(); };
    // The combo's height is reused for the edit box and for centring the captions, so the whole
    // head line matches it.
    const int fieldHeight = cmbSkillMain.Height();

    edtSkillMLv.SetMaxLength(2);
    edtSkillMLv.SetDigitsOnly(true);
    edtSkillMLv.Create({.parent = &box, .left = LevelLeft, .top = FieldTop, .width = LevelWidth, .height = fieldHeight,
                        .caption = std::wstring(L"1")});
    updSkillMLv.SetMin(SkillMinLevel);
    updSkillMLv.SetMax(SkillMaxLevel);
    updSkillMLv.SetPosition(SkillMinLevel);
    updSkillMLv.SetThousands(false);
    updSkillMLv.Create({.parent = &box});
    // Linked after both controls exist.
    updSkillMLv.SetAssociate(&edtSkillMLv);
    // Usable once a job is chosen.
    edtSkillMLv.SetEnabled(false);
    updSkillMLv.SetEnabled(false);
    edtSkillMLv.OnChange = [this](ui::Component*) { edtSkillMLvChange(); };

    // Each caption right before its field, on the field's middle; its accelerator focuses the field.
    auto caption = [&](ui::Label& label, std::string_view text, ui::WinControl& field) {
        label.Create({.parent = &box, .caption = WideFromUtf8(text)});
        label.SetTransparent(true);
        label.SetFocusControl(&field);
        // The right edge sits CaptionGap left of the field; e.g. a 40-pixel caption before the job
        // list gets left 152 - 4 - 40 = 108.
        label.SetBounds(field.Left() - CaptionGap - label.Width(), field.Top() + (fieldHeight - label.Height()) / 2,
                        label.Width(), label.Height());
    };
    caption(lblSkillMain, SkillJobCaption, cmbSkillMain);
    caption(lblSkillMLv, SkillLevelCaption, edtSkillMLv);
}

SkillPageView::Selection SkillPageView::ReadSelection(const SettingsTree& Tree) {
    return {Tree.ReadInteger(Option::Section, Option::SkillJob, Option::SkillJobDefault),
            Tree.ReadInteger(Option::Section, Option::SkillLv, Option::SkillLvDefault)};
}

bool SkillPageView::WriteSelection(SettingsTree& Tree, Selection Saved) {
    const bool job = Tree.WriteInteger(Option::Section, Option::SkillJob, Saved.Job);
    // The job is written first and the level write runs even when the job write failed; the result
    // is true only if both succeed.
    return Tree.WriteInteger(Option::Section, Option::SkillLv, Saved.Level) && job;
}

SkillPageView::Selection SkillPageView::Loaded(Selection Saved) {
    // E.g. {20, 99} becomes {-1, SkillMaxLevel} if 20 is not below SkillJobCount.
    return {Saved.Job >= 0 && Saved.Job < SkillJobCount ? Saved.Job : -1,
            std::clamp(Saved.Level, SkillMinLevel, SkillMaxLevel)};
}

void SkillPageView::LoadSelection(Selection Saved) {
    // The job comes first, so cmbSkillMainChange enables the level field before the level is set
    // and edtSkillMLvChange draws it; with job -1 nothing is drawn.
    cmbSkillMain.SetItemIndex(Saved.Job);
    cmbSkillMainChange();
    updSkillMLv.SetPosition(Saved.Level);
    edtSkillMLvChange();
}

void SkillPageView::ShowSkillCaps(uint8_t Job, uint8_t Level) {
    const std::optional<std::string> file = ReadDataFileText(skillFileName_);
    // A view into file, which lives until the method returns; with no file text the model is given
    // SkillLineOf of nullopt.
    const std::optional<std::string_view> text = file ? std::optional<std::string_view>(*file) : std::nullopt;
    model_.ShowSkillCaps(SkillLineOf(text, Job), Level);
    for (int i = 0; i < SkillItemCount; ++i) {
        const SkillCapCell& cap = model_.Cap(i);
        SetFontColorIfChanged(lblSkillLineB[i], cap.Color);
        SetCaptionIfChanged(lblSkillLineB[i], cap.Text.View());
    }
}

void SkillPageView::cmbSkillMainChange() {
    const int job = cmbSkillMain.ItemIndex();
    // Without a job, both level controls are disabled and the caps keep whatever was last drawn.
    edtSkillMLv.SetEnabled(job >= 0);
    updSkillMLv.SetEnabled(job >= 0);
    if (job >= 0) ShowSkillCaps(uint8_t(job), SkillLevelOf(Utf8FromWide(edtSkillMLv.Text())));
}

void SkillPageView::edtSkillMLvChange() {
    const std::string text = Utf8FromWide(edtSkillMLv.Text());
    const std::string level = NormalizeLevelText(text, updSkillMLv.Min(), updSkillMLv.Max());
    if (level != text) {
        // Returning avoids drawing twice: the re-entered call sees normalised text equal to the
        // edit's text and draws then.
        edtSkillMLv.SetText(WideFromUtf8(level));  // raises this handler again for the new text
        return;
    }
    const int job = cmbSkillMain.ItemIndex();
    if (job >= 0) ShowSkillCaps(uint8_t(job), SkillLevelOf(level));
}

void SkillPageView::btnSkillRefClick() {
    const int job = cmbSkillMain.ItemIndex();
    if (job >= 0) ShowSkillCaps(uint8_t(job), SkillLevelOf(Utf8FromWide(edtSkillMLv.Text())));
}

void SkillPageView::LayoutColumns() {
    const ScrollRangeHold hold(*box_);
    // SkillColumnsFor derives every left and width from the head band's width, so a resize only
    // needs this method.
    const SkillColumns c = SkillColumnsFor(shpSkillHead0.Width(), TitleLeft, TateLeft, CellLeft);
    for (int h = 0; h < 4; ++h) {
        lblSkillHead[h].SetLeft(c.HeadLeft[h]);
        lblSkillHead[h].SetWidth(c.HeadWidth[h]);
        shpSkillTate[h].SetLeft(c.TateLeft[h]);
        shpSkillTate[h].SetWidth(c.W);
    }
    // Only left and width change; the top and height fixed in CreateTable stay.
    auto place = [](ui::Control& cell, int left, int width) { cell.SetBounds(left, cell.Top(), width, cell.Height()); };
    for (int n = 0; n < SkillRowCount; ++n) {
        place(lblSkillLineA[n], c.CellLeft[0], c.CellWidth[0]);
        place(lblSkillLineB[n], c.CellLeft[1], c.CellWidth[1]);
        place(lblSkillLineC[n], c.CellLeft[2], c.CellWidth[2]);
        // Caps of items SkillRowCount and later go in the fourth column, beside lblSkillLineC.
        place(lblSkillLineB[n + SkillRowCount], c.CellLeft[3], c.CellWidth[3]);
    }
}

}  // namespace lh
