#pragma once
// The calendar page (scrCalen and the head panel above it): 84 Vana'diel days from the current
// one with their earth start times, dates, weekdays, moon phases and events. A thin view over
// CalendarPageModel, filled on demand only: when the page is shown, by its refresh button and by
// each click of its three check boxes; the clock tick never touches it.
#include <windows.h>

#include <functional>
#include <string>

#include "clock/controls/ImageLabel.h"
#include "clock/controls/ScrollBoxEx.h"
#include "clock/ui/PageView.h"
#include "clock/settings/SettingsTree.h"
#include "clock/ui/models/CalendarPageModel.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/StdCtrls.h"

namespace lh {

struct CalendarPageOptions {
    // The running program: "ballista.ini" is read from its folder.
    std::wstring ProgramPath;
    // The regional separators the earth dates and times are written with.
    wchar_t DateSeparator = L'/';
    wchar_t TimeSeparator = L':';
    // Whether the page control is on screen (not in simple mode); while it is not, a resize
    // leaves the columns alone. Empty: always on screen.
    std::function<bool()> PageShown;
};

class CalendarPageView : public PageView {
public:

    // Creates the head panel on scrCalen's page, above the box, and the rows on scrCalen, takes
    // the icons and banners from Resources (at the first fill) and becomes the box's OnResize.
    // The rows stay empty until the first fill; the check boxes start ticked, with
    // btnCalenRefClick as their OnClick.
    void Create(TScrollBoxEx& scrCalen, HINSTANCE Resources, CalendarPageOptions Options = {});

    // The three check boxes as Option\Calendar keeps them.
    struct CheckBoxes {
        bool Ballista;
        bool Racial;
        bool Jeuno;
    };
    static CheckBoxes ReadCheckBoxes(const SettingsTree& Tree);
    // False when a value could not be written.
    static bool WriteCheckBoxes(SettingsTree& Tree, CheckBoxes Saved);
    // Restores the three check boxes and only then makes btnCalenRefClick their OnClick, so that
    // restoring them does not fill the page.
    void LoadCheckBoxes(CheckBoxes Saved);
    void LoadCheckBoxes(const SettingsTree& Tree) { LoadCheckBoxes(ReadCheckBoxes(Tree)); }
    CheckBoxes CurrentCheckBoxes() const {
        return {chkCalenBallista.Checked(), chkCalenRacial.Checked(), chkCalenJeuno.Checked()};
    }
    bool SaveCheckBoxes(SettingsTree& Tree) const { return WriteCheckBoxes(Tree, CurrentCheckBoxes()); }

    // Fills all 84 rows for the current moment (one reading of the clock) and lays them out.
    void btnCalenRefClick();

    // PageView: built with the saved check boxes; its tab fills it, the tick never touches it.
    void Build(const PageParts& Parts) override;
    void TabChosen() override { btnCalenRefClick(); }
    void ApplyColors(ui::TColor Item, ui::TColor Head) override;
    void ReadChoices(const SettingsTree& Tree) override { stored_ = ReadCheckBoxes(Tree); }
    void WriteChoices(SettingsTree& Tree) const override {
        WriteCheckBoxes(Tree, Built() ? CurrentCheckBoxes() : stored_);
    }

    // Enter on the main window: toggles the check box among the three that is Active, in the
    // order Ballista, Racial, Jeuno, which raises its click and so refills the page. True when
    // one was toggled.
    bool ToggleCheckBox(const ui::WinControl* Active);

    // Controls, named as the form names them. The head panel, above the box:
    ui::WinControl pnlCalenHead;
    ui::Button btnCalenRef;
    ui::Shape shpCalenHead1;  // the strip the check boxes lie on
    ui::CheckBox chkCalenBallista, chkCalenRacial, chkCalenJeuno;
    ui::Shape shpCalenHead0;                       // the column heads' strip
    ui::Shape shpCalenTateTop1, shpCalenTateTop2;  // its column lines
    ui::Label lblCalenHead[4];                     // lblCalenHead0 to lblCalenHead3
    // On the box, in painting order:
    ui::Shape shpCalenLine[CalendarStripeCount];  // stripes behind rows 1, 3, ..., 83
    ui::Shape shpCalenTate1, shpCalenTate2;       // the rows' column lines
    ui::Shape shpCalenWaku;                       // the frame
    // Row n (0-83): lblCalenLineA<n> .. lblCalenLineD<n>.
    ui::Label lblCalenLineA[CalendarRowCount];    // earth start time
    TImageLabel lblCalenLineB[CalendarRowCount];  // Vana'diel date, weekday icon
    TImageLabel lblCalenLineC[CalendarRowCount];  // moon phase
    TImageLabel lblCalenLineD[CalendarRowCount];  // events, ballista banner
    // imgWeekS (eight 15 x 15 weekday icons), imgMoonS (twelve phase icons), imgBall (the
    // 50 x 15 banners of the three pairings); loaded by the first fill.
    ui::ImageList imgWeekS, imgMoonS, imgBall;

protected:
    // The widths of the head, the frame and the event cells.
    void LayoutColumns() override;

private:
    void CreateHead(ui::WinControl& Page);
    void CreateRows();
    void FillRows();
    void LoadIcons();
    int HeadRight() const;

    CheckBoxes stored_{true, true, true};
    HINSTANCE resources_ = nullptr;
    CalendarPageOptions options_;
    std::wstring ballistaFile_;
    CalendarPageModel model_;
    // Column edges, measured from the font at creation: the earth, date, moon and events columns
    // begin at edges_[0] to edges_[3].
    int edges_[4] = {};
};

// Hides the event image of a row and forgets its picture and hint.
void ClearCalendarEventImage(TImageLabel& Cell);

}  // namespace lh
