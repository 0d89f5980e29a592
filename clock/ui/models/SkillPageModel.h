#pragma once
// The skill page: the highest value of each of the thirty skills that a job can reach at a
// level from 1 to 75, with the skill's grade, taken from the grade codes of the skill file
// "skill.ini" (section "Skill", one comma-text line of thirty codes per job). A skill the job
// does not have, or a code the grade table does not know, shows "-" in grey.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "clock/ui/models/CellText.h"
#include "clock/ui/models/WarningColors.h"

namespace lh {

inline constexpr int SkillJobCount = 15;   // the items of cmbSkillMain, JobNames order
inline constexpr int SkillItemCount = 30;  // the grade codes of a job's line
inline constexpr int SkillRowCount = 15;   // two skills a row
inline constexpr int SkillMinLevel = 1;
inline constexpr int SkillMaxLevel = 75;

// Skill names in file order: items 0-14 are column 1 of rows 0-14 (lblSkillLineA0-14), items
// 15-29 column 3 (lblSkillLineC0-14). Item i's cap is lblSkillLineB<i>.
extern const std::string_view SkillNames[SkillItemCount];

// Fixed captions.
inline constexpr std::string_view SkillRefreshCaption = "更新(&R)";    // btnSkillRef
inline constexpr std::string_view SkillJobCaption = "ジョブ(&J) :";   // lblSkillMain
inline constexpr std::string_view SkillLevelCaption = "&Lv :";         // lblSkillMLv
inline constexpr std::string_view SkillHeads[4] = {"スキル", "キャップ", "スキル", "キャップ"};  // lblSkillHead0-3

// What a missing file, section or key reads as: thirty times "n_".
extern const std::string_view NoSkillLine;

// The grade line of Job (0-14) in the skill file's text, or NoSkillLine when there is no file
// (nothing), no section "Skill" or no key for the job.
std::string SkillLineOf(const std::optional<std::string_view>& SkillFileText, int Job);

// A grade code as shown: with "_" in it, its first character and a blank, otherwise the code
// itself; then in upper case. "a_" shows "A ", "b+" "B+", "c?" "C?".
CellText GradeCodeText(std::string_view Code);

// The level text's number, as the class library's StrToIntDef converts it with 1 as default.
int32_t LevelOfText(std::string_view Text);

// The level field's text after an edit: the decimal form of its number, 1 when it is none, then
// clamped to the up-down's range (Min to Max). Equal to Text when nothing needs to change.
std::string NormalizeLevelText(std::string_view Text, int32_t Min = SkillMinLevel, int32_t Max = SkillMaxLevel);

// The level ShowSkillCaps is given for a level text: its number, kept within 0 to 255 as the
// byte it is passed as (the field itself never holds more than 75).
uint8_t SkillLevelOf(std::string_view LevelText);

inline constexpr ColorValue SkillCapColor = 0x000000;
inline constexpr ColorValue SkillNoCapColor = 0x808080;

struct SkillCapCell {
    CellText Text;  // "A    269", "B+   240", "-"; empty before the first job is shown
    ColorValue Color = SkillCapColor;
};

class SkillPageModel {
public:
    // The thirty caps of a grade line at Level: Format("%s   %d", grade text, cap), or "-" in
    // grey without a cap. Items missing from a short line show as missing skills.
    void ShowSkillCaps(std::string_view SkillLine, uint8_t Level);

    const SkillCapCell& Cap(int Item) const { return caps_[Item]; }

private:
    SkillCapCell caps_[SkillItemCount];
};

// Column geometry of scrSkillResize for a head band HeadWidth wide, with the title, band and row
// cells starting at the given lefts. W = HeadWidth div 4 + 1; neighbouring titles overlap by a
// pixel.
struct SkillColumns {
    int W = 0;
    int HeadLeft[4] = {};   // lblSkillHead0-3
    int HeadWidth[4] = {};
    int TateLeft[4] = {};   // shpSkillTate0-3, all W wide
    int CellLeft[4] = {};   // lblSkillLineA, B, C and B(n + 15) of every row
    int CellWidth[4] = {};
};
SkillColumns SkillColumnsFor(int HeadWidth, int HeadLeft0, int TateLeft0, int CellLeft0);

}  // namespace lh
