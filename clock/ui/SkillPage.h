#pragma once
// The skill page (scrSkill): the job list, the level field with its up-down, and for the chosen
// job and level the grade and cap of each of the thirty skills, read from the skill file at
// every drawing. Not driven by the clock tick: it draws when the job or the level changes and on
// its refresh button. A thin view over SkillPageModel.
#include <cstdint>
#include <functional>
#include <string>

#include "clock/controls/ScrollBoxEx.h"
#include "clock/ui/PageView.h"
#include "clock/settings/SettingsTree.h"
#include "clock/ui/models/SkillPageModel.h"
#include "platform/ui/StdCtrls.h"

namespace lh {

class SkillPageView : public PageView {
public:

    // Creates every control on scrSkill, fills the job list with the fifteen job names, and
    // becomes the box's OnResize. SkillFileName is the skill file (GetSkillFileName of the
    // program). PageShown tells whether the page control is on screen (not in simple mode);
    // while it is not, a resize leaves the columns alone. Empty: always on screen.
    void Create(TScrollBoxEx& scrSkill, std::wstring SkillFileName, std::function<bool()> PageShown = {});

    // The saved job (Option\SkillJob, -1 none) and level (Option\SkillLv).
    struct Selection {
        int32_t Job;
        int32_t Level;
    };
    static Selection ReadSelection(const SettingsTree& Tree);
    static bool WriteSelection(SettingsTree& Tree, Selection Saved);
    // What the page holds once Saved is loaded: a job outside the list is none, the level is
    // clamped to the up-down's range. Closing stores this for a page never built.
    static Selection Loaded(Selection Saved);
    // Start-up: the saved job into the job list, then cmbSkillMainChange; the saved level into
    // the up-down, then edtSkillMLvChange.
    void LoadSelection(Selection Saved);
    void LoadSelection(const SettingsTree& Tree) { LoadSelection(ReadSelection(Tree)); }
    // Closing: the job list's item (-1 none) and the up-down's position.
    Selection CurrentSelection() const { return {cmbSkillMain.ItemIndex(), updSkillMLv.Position()}; }
    bool SaveSelection(SettingsTree& Tree) const { return WriteSelection(Tree, CurrentSelection()); }

    // The thirty caps of Job (0-14; any other reads as a job without skills) at Level, from the
    // skill file as it is now.
    void ShowSkillCaps(uint8_t Job, uint8_t Level);

    // Event handlers, as the form binds them.
    void cmbSkillMainChange();  // a job chosen: the level field is usable exactly with a job
    void edtSkillMLvChange();   // the level typed or stepped: normalised, clamped, then drawn
    void btnSkillRefClick();    // draws again, reading the skill file anew

    // PageView: built on the skill file beside the program, with the saved job and level.
    void Build(const PageParts& Parts) override;
    void ApplyColors(ui::TColor Item, ui::TColor Head) override;
    void ReadChoices(const SettingsTree& Tree) override { stored_ = ReadSelection(Tree); }
    void WriteChoices(SettingsTree& Tree) const override {
        WriteSelection(Tree, Built() ? CurrentSelection() : Loaded(stored_));
    }

    // Controls, in painting order, named as the form names them.
    ui::Shape shpSkillTate[4];   // bands behind columns 1 and 3 (0, 1), their title cells (2, 3)
    ui::Shape shpSkillLineA[7];  // around every second row: the lines between the rows
    ui::Shape shpSkillHead1;     // the column titles' band
    ui::Shape shpSkillWaku;
    ui::Shape shpSkillHead0;     // the head band; its width drives the layout
    ui::Label lblSkillHead[4];
    // Row n (0-14): lblSkillLineA<n> (name of item n), lblSkillLineB<n> (its cap),
    // lblSkillLineC<n> (name of item n + 15), lblSkillLineB<n + 15> (its cap).
    ui::Label lblSkillLineA[SkillRowCount];
    ui::Label lblSkillLineB[SkillItemCount];
    ui::Label lblSkillLineC[SkillRowCount];
    ui::Label lblSkillMain, lblSkillMLv;
    ui::Button btnSkillRef;
    ui::ComboBox cmbSkillMain;
    ui::Edit edtSkillMLv;
    ui::UpDown updSkillMLv;

protected:
    void LayoutColumns() override;

private:
    void CreateHead();
    void CreateTable();

    std::wstring skillFileName_;
    Selection stored_{-1, 1};
    SkillPageModel model_;
};

}  // namespace lh
