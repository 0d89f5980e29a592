/*
 * Builds the skill page's thirty cap cells and column layout. SkillLineOf fetches a job's
 * comma-text grade line from the skill file text. The level text passes through NormalizeLevelText
 * or SkillLevelOf, and ShowSkillCaps pairs each grade code with GetSkillCap's result at that
 * level. SkillColumnsFor is independent: it lays out the four heads, bands and cell columns from
 * the head band's width.
 */
#include "clock/ui/models/SkillPageModel.h"

#include <algorithm>
#include <vector>

#include "clock/core/CommaText.h"
#include "clock/core/GameData.h"
#include "clock/core/IniText.h"
#include "clock/core/SkillCap.h"
#include "clock/core/StrToInt.h"

namespace lh {

const std::string_view SkillNames[SkillItemCount] = {
    "格闘", "短剣", "片手剣", "両手剣", "片手斧", "両手斧", "両手鎌", "両手槍",
    "片手刀", "両手刀", "片手棍", "両手棍", "弓術", "射撃", "投てき",
    "ガード", "回避", "盾", "受け流し", "神聖魔法", "回復魔法", "強化魔法", "弱体魔法",
    "精霊魔法", "暗黒魔法", "歌唱", "弦楽器", "管楽器", "忍術", "召喚魔法",
};

const std::string_view NoSkillLine =
    "n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_";

namespace {
constexpr std::string_view SkillSection = "Skill";
}  // namespace

std::string SkillLineOf(const std::optional<std::string_view>& SkillFileText, int Job) {
    // A missing file or an out-of-range job returns the fallback line before JobKeys is indexed,
    // so JobKeys[Job] is only read for 0 to SkillJobCount - 1.
    if (!SkillFileText || Job < 0 || Job >= SkillJobCount) return std::string(NoSkillLine);
    return ReadIniString(*SkillFileText, SkillSection, JobKeys[Job], NoSkillLine);
}

CellText GradeCodeText(std::string_view Code) {
    // A code without '_', including an empty one, is shown whole.
    const bool plain = Code.find('_') != Code.npos;
    CellText text;
    for (char c : plain ? Code.substr(0, 1) : Code) {
        // This is ASCII-only upper-casing. Bytes of multibyte UTF-8 characters lie outside 'a' to
        // 'z' and pass through unchanged.
        const char upper = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        text.Append({&upper, 1});
    }
    // The blank keeps a one-letter grade two characters long, so "a_" shows as "A ", the same
    // length as "B+".
    if (plain) text.Append(" ");
    return text;
}

int32_t LevelOfText(std::string_view Text) { return StrToIntDef(Text, 1); }

std::string NormalizeLevelText(std::string_view Text, int32_t Min, int32_t Max) {
    // std::max keeps clamp's lower bound no higher than its upper. With Max below Min the result
    // is Min. With the defaults, "80" gives "75" and "0" or "abc" gives "1".
    return std::to_string(std::clamp(LevelOfText(Text), Min, std::max(Min, Max)));
}

// Clamping before the cast keeps a large number from wrapping: "300" gives 255, not 44.
uint8_t SkillLevelOf(std::string_view LevelText) { return uint8_t(std::clamp(LevelOfText(LevelText), 0, 255)); }

void SkillPageModel::ShowSkillCaps(std::string_view SkillLine, uint8_t Level) {
    const std::vector<std::string> codes = SplitCommaText(SkillLine);
    for (int i = 0; i < SkillItemCount; ++i) {
        SkillCapCell& cell = caps_[i];
        // An item past the end of a short line passes an empty code to GetSkillCap.
        const std::string_view code = size_t(i) < codes.size() ? std::string_view(codes[size_t(i)]) : std::string_view();
        const int32_t cap = GetSkillCap(code, Level);
        // Cleared first because the no-cap branch only appends.
        cell.Text.Clear();
        if (cap == NoSkillCap) {
            cell.Text.Append("-");
            cell.Color = SkillNoCapColor;
            continue;
        }
        // The grade text, three blanks and the cap make, for example, "A " + "   " + "269" = "A
        // 269".
        cell.Text = GradeCodeText(code).View();
        cell.Text.Append("   ");
        cell.Text.AppendNumber(cap);
        cell.Color = SkillCapColor;
    }
}

SkillColumns SkillColumnsFor(int HeadWidth, int HeadLeft0, int TateLeft0, int CellLeft0) {
    SkillColumns c;
    const int W = HeadWidth / 4 + 1;
    c.W = W;
    // Three one-pixel overlaps make the four titles span exactly HeadWidth. With HeadWidth 100, W
    // is 26, the widths are 26, 28, 26 and 23, and with HeadLeft0 0 the lefts are 0, 25, 52 and
    // 77, ending at 100.
    const int widths[4] = {W, W + 2, W, HeadWidth - 3 * W + 1};
    c.HeadLeft[0] = HeadLeft0;
    for (int k = 0; k < 4; ++k) {
        c.HeadWidth[k] = widths[k];
        if (k > 0) c.HeadLeft[k] = c.HeadLeft[k - 1] + c.HeadWidth[k - 1] - 1;
    }
    c.TateLeft[0] = c.TateLeft[2] = TateLeft0;
    c.TateLeft[1] = c.TateLeft[3] = 2 * (TateLeft0 + W - 1);

    c.CellLeft[0] = CellLeft0;
    c.CellWidth[0] = W;
    c.CellLeft[1] = CellLeft0 + W;
    c.CellWidth[1] = W - 2;
    c.CellLeft[2] = c.CellLeft[1] + c.CellWidth[1] + 2;
    c.CellWidth[2] = W;
    c.CellLeft[3] = c.CellLeft[2] + c.CellWidth[2];
    // Measured from HeadWidth rather than from CellLeft0, so the last column always ends at
    // HeadWidth + 1. With HeadWidth 100 and CellLeft0 0, the lefts are 0, 26, 52 and 78.
    c.CellWidth[3] = HeadWidth - c.CellLeft[3] + 1;
    return c;
}

}  // namespace lh
