#pragma once
// What the race-gear and chocobo pages share: one row of current values under a head strip, a
// choice (drop-down list, its caption and a refresh button) on a strip of its own, and a
// schedule of ten rows of a name and an earth range. Only the columns differ.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "clock/controls/ScrollBoxEx.h"
#include "clock/ui/PageView.h"
#include "clock/ui/models/RacialPageModel.h"
#include "platform/ui/StdCtrls.h"

namespace lh {

// The behaviour of such a page: the choice kept in the settings, the schedule shown for it, and
// its tab and the tick refreshing the upper part.
class ChoiceSchedulePageView : public PageView {
public:
    // Creates every control on Box, the list filled (nothing chosen), and becomes the box's
    // OnResize. PageShown tells whether the page control is on screen (not in simple mode);
    // while it is not, a resize leaves the columns alone. Empty: always on screen.
    void Create(TScrollBoxEx& Box, std::function<bool()> PageShown = {});

    // The region's date and time separators for the schedule's earth ranges ("/" and ":" until
    // set); they apply from the next schedule on.
    void SetSeparators(DateTimeSeparators Separators) { separators_ = Separators; }

    // The schedule of Choice (an item of the list; ShowRacialSchedule, ShowChocoboSchedule):
    // reads the earth clock (the installed time source) once.
    void ShowScheduleOf(int Choice);
    // OnChange of the list and OnClick of the button (cmbRacialChange and btnRacialRefClick,
    // cmbChocoChange and btnChocoRefClick): the schedule of the chosen item; with none chosen
    // nothing.
    void ShowChosenSchedule();

    // PageView: built with the region's separators and the saved choice, whose schedule it
    // shows; its tab refreshes the upper part and the schedule, the tick the upper part.
    void Build(const PageParts& Parts) override;
    void TabChosen() override;
    void ReadChoices(const SettingsTree& Tree) override;
    void WriteChoices(SettingsTree& Tree) const override;
    // The three strips take the heads' colour, the schedule's stripes "Item".
    void ApplyColors(ui::TColor Item, ui::TColor Head) override;

protected:
    // The choice's value under Option: its name, its default, and the items of the list.
    struct Setting {
        const wchar_t* Ident;
        int32_t Default;
        size_t Count;
    };
    explicit ChoiceSchedulePageView(Setting S) : setting_(S), stored_(S.Default) {}

    // The controls of the choice and of the schedule, and the shapes the window colours reach:
    // the head strips of the upper part and the schedule, the choice's strip, the stripes.
    struct ChoiceControls {
        ui::ComboBox& List;
        ui::Button& Button;
        std::span<ui::Label> Names;
        std::span<ui::Label> Ranges;
        ui::Shape* Strips[3];
        std::span<ui::Shape> Stripes;
    };
    // Creates the page's controls on box_, in painting order.
    virtual ChoiceControls CreateControls() = 0;
    // The model's schedule of Choice from the moment Now on.
    virtual std::span<const ScheduleRow> ScheduleOf(int Choice, const EarthClockSnapshot& Now,
                                                    DateTimeSeparators Separators) = 0;

private:
    Setting setting_;
    int32_t stored_;
    ui::ComboBox* list_ = nullptr;
    std::span<ui::Label> names_, ranges_;
    ui::Shape* strips_[3] = {};
    std::span<ui::Shape> stripes_;
    DateTimeSeparators separators_;
};

}  // namespace lh

namespace lh::choice_page {

inline constexpr int PageTop = 2;
inline constexpr int HeadHeight = 20;
inline constexpr int ValueHeight = 34;  // the row of current values, room for the 21-pixel figures
inline constexpr int Gap = 6;
inline constexpr int ChoiceHeight = 30;
inline constexpr int RowHeight = 20;
inline constexpr int ScheduleRows = 10;
inline constexpr int ButtonWidth = 75;
inline constexpr int ButtonHeight = 22;

// The upper part: head strip and value row, sharing the strip's lower edge.
inline constexpr int UpperHeight = HeadHeight + ValueHeight;
inline constexpr int ValueTop = PageTop + HeadHeight - 1;
inline constexpr int ChoiceTop = PageTop + UpperHeight + Gap;
inline constexpr int ScheduleTop = ChoiceTop + ChoiceHeight + Gap;
inline constexpr int ScheduleHeight = HeadHeight + ScheduleRows * RowHeight;
// A schedule row's upper edge: the head strip's lower edge for row 0.
constexpr int RowTop(int Row) { return ScheduleTop + HeadHeight - 1 + Row * RowHeight; }

// A column band: grid lines on both sides; the layout gives its left and width.
void CreateBand(TScrollBoxEx& Box, ui::Shape& Shape, int Top, int Height);
// A head text centred in the strip at StripTop; the layout gives its left and width.
void CreateHead(TScrollBoxEx& Box, ui::Label& Head, std::string_view Caption, int StripTop);
// A centred cell text in a row; Font (shared) if given, else the box's font. With Fit the label
// keeps the width of its text (the layout centres it), otherwise the layout gives the width.
void CreateCell(TScrollBoxEx& Box, ui::Label& Cell, int RowTop, int RowHeight, const ui::Font* Font = nullptr,
                std::string_view Caption = {}, bool Fit = false);
// The choice strip's controls: the list (filled with Items, nothing chosen) at the left, its
// caption after it (whose accelerator focuses the list), the button at the right edge.
void CreateChoice(TScrollBoxEx& Box, ui::ComboBox& List, std::span<const std::string_view> Items, int ListWidth,
                  ui::Label& Caption, std::string_view CaptionText, ui::Button& Button, std::string_view ButtonText);
// The schedule rows' cells: names in the box's font, ranges in bold Arial.
void CreateScheduleRows(TScrollBoxEx& Box, std::span<ui::Label> Names, std::span<ui::Label> Ranges);
// Shows a schedule; a row that did not change is left alone.
void ShowSchedule(std::span<ui::Label> Names, std::span<ui::Label> Ranges, std::span<const ScheduleRow> Rows);

}  // namespace lh::choice_page
