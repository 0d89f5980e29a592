/*
 * Holds the behaviour the choice-and-schedule pages share, together with helpers that create and
 * fill their controls. Create asks the derived page for its controls, keeps the list, the schedule
 * cells and the coloured shapes, and routes both the list's change and the button's click to
 * ShowChosenSchedule. Build applies the separators, creates the controls, selects the stored
 * choice and shows its schedule. The settings hold the choice in stored_ until the page is built;
 * after that the list's index is written. The choice_page helpers centre heads, cells and the
 * choice strip vertically from the heights the controls actually get.
 */
#include "clock/ui/ChoiceSchedulePage.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "clock/settings/SettingsLayout.h"
#include "clock/ui/PageCells.h"
#include "clock/ui/models/ScheduleModel.h"
#include "platform/Text.h"

namespace lh {

void ChoiceSchedulePageView::Create(TScrollBoxEx& Box, std::function<bool()> PageShown) {
    Attach(Box, std::move(PageShown));
    // The ranges reach a pixel past the frame; that must not make the page scroll sideways.
    Box.HorzScrollBar().SetVisible(false);
    {
        // The scroll range is held while the controls are being created.
        const ScrollRangeHold hold(Box);
        const ChoiceControls controls = CreateControls();
        // These are kept for ShowChosenSchedule, ApplyColors and WriteChoices; list_ stays null
        // until this point.
        list_ = &controls.List;
        names_ = controls.Names;
        ranges_ = controls.Ranges;
        std::copy(std::begin(controls.Strips), std::end(controls.Strips), strips_);
        stripes_ = controls.Stripes;
        // Both handlers capture this, so the page must outlive its controls.
        controls.List.OnChange = [this](ui::Component*) { ShowChosenSchedule(); };
        controls.Button.OnClick = [this](ui::Component*) { ShowChosenSchedule(); };
    }
    // Columns are laid out only after every control exists, because widths come from the created
    // head strips.
    LayoutColumns();
    FollowResize();
}

void ChoiceSchedulePageView::ShowScheduleOf(int Choice) {
    // The earth clock is read once per schedule, so every row uses the same moment.
    choice_page::ShowSchedule(names_, ranges_, ScheduleOf(Choice, ReadEarthClock(), separators_));
}

void ChoiceSchedulePageView::ShowChosenSchedule() {
    // Nothing is shown when the page has not been created (list_ null) or when nothing is chosen
    // (-1).
    if (list_ && list_->ItemIndex() != -1) ShowScheduleOf(list_->ItemIndex());
}

void ChoiceSchedulePageView::Build(const PageParts& Parts) {
    // Separators are set first so the first schedule shown uses them.
    SetSeparators(Parts.Separators);
    Create(Parts.Box, Parts.PageShown);
    // This must follow Create, which sets list_; a stored -1 leaves nothing chosen, so no schedule
    // is shown.
    list_->SetItemIndex(stored_);
    ShowChosenSchedule();
}

void ChoiceSchedulePageView::TabChosen() {
    // The upper part is refreshed first, then the schedule for the chosen item is rebuilt from a
    // new clock reading.
    RefreshNow();
    ShowChosenSchedule();
}

void ChoiceSchedulePageView::ApplyColors(ui::TColor Item, ui::TColor Head) {
    // Slots are null until Create copies the strips in.
    for (ui::Shape* strip : strips_)
        if (strip) SetBrushColor(*strip, Head);
    SetBrushColor(stripes_, Item);
}

void ChoiceSchedulePageView::ReadChoices(const SettingsTree& Tree) {
    // setting_.Default is the fallback when the value is absent.
    stored_ = Tree.ReadInteger(layout::Option::Section, setting_.Ident, setting_.Default);
}

void ChoiceSchedulePageView::WriteChoices(SettingsTree& Tree) const {
    // Never built, the list would have shown no item for a saved one outside it.
    const bool inList = stored_ >= 0 && size_t(stored_) < setting_.Count;
    // For example, with Count 4 and a stored 7 on an unbuilt page, -1 is written; once built, the
    // list's own index is written.
    Tree.WriteInteger(layout::Option::Section, setting_.Ident,
                      Built() && list_ ? list_->ItemIndex() : inList ? stored_ : -1);
}

}  // namespace lh

namespace lh::choice_page {
namespace {

// Font height for the schedule ranges, using the same sign convention as the -21 of the value row.
constexpr int RangeFigureHeight = -13;
constexpr int ChoiceMargin = 4;

}  // namespace

void CreateBand(TScrollBoxEx& Box, ui::Shape& Shape, int Top, int Height) {
    StyleShape(Shape, page_style::Grid, std::nullopt);
    // Width 100 is only initial; LayoutColumns sets the real left and width.
    Shape.Create({.parent = &Box, .left = 0, .top = Top, .width = 100, .height = Height});
}

void CreateHead(TScrollBoxEx& Box, ui::Label& Head, std::string_view Caption, int StripTop) {
    Head.Create({.parent = &Box, .caption = WideFromUtf8(Caption)});
    Head.SetTransparent(true);
    Head.SetAlignment(ui::taCenter);
    Head.Font().SetColor(page_style::HeadText);
    Head.SetAutoSize(false);
    // The label's auto-size height is used to centre it: with a 16-pixel label on a strip at 2,
    // the top is 2 + 2 + 1 = 5.
    Head.SetTop(StripTop + (HeadHeight - Head.Height()) / 2 + 1);
}

void CreateCell(TScrollBoxEx& Box, ui::Label& Cell, int RowTop, int RowHeight, const ui::Font* Font,
                std::string_view Caption, bool Fit) {
    // Measured with a text so that an empty cell has the height of its font.
    Cell.Create({.parent = &Box, .left = 1, .caption = Caption.empty() ? std::wstring(L"0") : WideFromUtf8(Caption)});
    if (Font) Cell.SetFont(*Font);
    Cell.SetTransparent(true);
    Cell.SetAlignment(ui::taCenter);
    Cell.SetTop(RowTop + (RowHeight - Cell.Height()) / 2 + 1);
    // With Fit, auto-size stays on so the label follows its text's width.
    if (!Fit) Cell.SetAutoSize(false);
    // The measuring text is cleared after the top has been fixed.
    if (Caption.empty()) Cell.SetCaption(std::wstring());
}

void CreateChoice(TScrollBoxEx& Box, ui::ComboBox& List, std::span<const std::string_view> Items, int ListWidth,
                  ui::Label& Caption, std::string_view CaptionText, ui::Button& Button, std::string_view ButtonText) {
    std::vector<std::wstring> items;
    for (std::string_view item : Items) items.push_back(WideFromUtf8(item));
    List.SetItems(std::move(items));
    List.Create({.parent = &Box, .left = ChoiceMargin, .top = ChoiceTop, .width = ListWidth});
    // Centred using the list's created height: with a height of 23 and ChoiceTop at 62, the top is
    // 65.
    List.SetTop(ChoiceTop + (ChoiceHeight - List.Height()) / 2);

    Caption.Create({.parent = &Box, .left = List.Left() + List.Width() + ChoiceMargin,
                    .caption = WideFromUtf8(CaptionText)});
    Caption.SetTransparent(true);
    Caption.SetTop(ChoiceTop + (ChoiceHeight - Caption.Height()) / 2 + 1);
    // The caption's accelerator moves focus to the list.
    Caption.SetFocusControl(&List);

    // The button is anchored top-right, so it keeps its distance from the right edge when the box
    // resizes.
    Button.Create({.parent = &Box, .left = Box.ClientWidth() - ChoiceMargin - ButtonWidth,
                   .top = ChoiceTop + (ChoiceHeight - ButtonHeight) / 2, .width = ButtonWidth, .height = ButtonHeight,
                   .anchors = ui::TAnchors{ui::akTop, ui::akRight}, .caption = WideFromUtf8(ButtonText)});
}

void CreateScheduleRows(TScrollBoxEx& Box, std::span<ui::Label> Names, std::span<ui::Label> Ranges) {
    const ui::Font figures = FigureFont(RangeFigureHeight);
    // Rows are created only up to the shorter of the two spans.
    for (size_t i = 0; i < Names.size() && i < Ranges.size(); ++i) {
        const int top = RowTop(int(i));
        CreateCell(Box, Names[i], top, RowHeight);
        CreateCell(Box, Ranges[i], top, RowHeight, &figures);
    }
}

void ShowSchedule(std::span<ui::Label> Names, std::span<ui::Label> Ranges, std::span<const ScheduleRow> Rows) {
    // Extra rows on either side are ignored.
    for (size_t i = 0; i < Rows.size() && i < Names.size() && i < Ranges.size(); ++i) {
        SetCaptionIfChanged(Names[i], Rows[i].Name.View());
        // The range gets the same skip-if-equal check as the name, which avoids a repaint when
        // nothing changed.
        if (Ranges[i].Caption() != Rows[i].Range) Ranges[i].SetCaption(Rows[i].Range);
    }
}

}  // namespace lh::choice_page
