/*
 * Turns a two-character grade code into a grade index by searching a table, then turns grade and
 * level into a cap with piecewise formulas that use one row of each band table per grade. The
 * public functions chain GetSkillGrade into CapOf, so an unknown code reaches CapOf as
 * NoSkillGrade and gets NoSkillCap.
 */
#include "clock/core/SkillCap.h"

#include <algorithm>

namespace lh {
namespace {

constexpr int GradeCount = 12;

// "a_" and "a?" (and the same for b and c) both stand for the plain grade.
struct GradeCode {
    char Text[3];
    uint8_t Grade;
};
constexpr GradeCode GradeCodes[] = {
    {"a+", 0}, {"a_", 1}, {"a?", 1}, {"a-", 2}, {"b+", 3}, {"b_", 4}, {"b?", 4}, {"b-", 5},
    {"c+", 6}, {"c_", 7}, {"c?", 7}, {"c-", 8}, {"d_", 9}, {"e_", 10}, {"f_", 11},
};

template <class Char>
uint8_t GradeOf(std::basic_string_view<Char> Code) {
    // An empty code, or any code not exactly two characters long, is no grade.
    if (Code.size() != 2) return NoSkillGrade;
    for (const GradeCode& g : GradeCodes)
        if (Code[0] == Char(g.Text[0]) && Code[1] == Char(g.Text[1])) return g.Grade;
    return NoSkillGrade;
}

// Levels 1-60 rise by Slope/10 a level from Base, levels 61-70 by Slope/100.
struct LinearBand {
    int32_t Slope;
    int32_t Base;
};
constexpr LinearBand Band1[GradeCount] = {{30, 6}, {30, 6}, {30, 6}, {29, 5}, {29, 5}, {29, 5},
                                          {28, 5}, {28, 5}, {28, 5}, {27, 4}, {25, 4}, {23, 4}};
constexpr LinearBand Band2[GradeCount] = {{50, 153}, {50, 153}, {50, 153}, {49, 147}, {49, 147}, {49, 147},
                                          {48, 142}, {48, 142}, {48, 142}, {47, 136}, {45, 126}, {43, 116}};
constexpr LinearBand Band3[GradeCount] = {{485, 203}, {410, 203}, {410, 203}, {370, 196}, {323, 196}, {270, 196},
                                          {250, 190}, {225, 190}, {200, 190}, {185, 183}, {195, 171}, {205, 159}};

// Levels 71-75 in whole steps; some grades change slope after level Split.
struct StepBand {
    int32_t Slope;
    int32_t Base;
    int32_t Split;
    int32_t LateSlope;
    int32_t LateBase;
};
constexpr StepBand Band4[GradeCount] = {
    {5, 251, 75, 0, 0}, {5, 244, 75, 0, 0}, {5, 244, 75, 0, 0}, {4, 233, 72, 5, 241},
    {4, 228, 73, 5, 240}, {3, 223, 73, 4, 232}, {3, 215, 75, 0, 0}, {3, 211, 72, 3, 216},
    {2, 210, 75, 0, 0}, {2, 201, 73, 2, 206}, {2, 190, 75, 0, 0}, {2, 179, 75, 0, 0},
};

// The bands join: grade 0 at level 50 gives 49*30/10+6 = 153, which is Band2's base, and level 51
// gives 1*50/10+153 = 158.
int32_t CapOf(uint8_t Grade, uint8_t Level) {
    if (Grade >= GradeCount) return NoSkillCap;
    const int32_t L = Level;
    if (L <= 50) return (L - 1) * Band1[Grade].Slope / 10 + Band1[Grade].Base;
    if (L <= 60) return (L - 50) * Band2[Grade].Slope / 10 + Band2[Grade].Base;
    if (L <= 70) return (L - 60) * Band3[Grade].Slope / 100 + Band3[Grade].Base;
    if (L <= 75) {
        const StepBand& b = Band4[Grade];
        // A Split of 75 leaves only the first formula in use; grade 3 gives 2*4+233 = 241 at level
        // 72 and 1*5+241 = 246 at level 73.
        return L <= b.Split ? (L - 70) * b.Slope + b.Base : (L - b.Split) * b.LateSlope + b.LateBase;
    }
    // Level 0 still takes the first band, one Slope/10 below Base.
    return NoSkillCap;
}

}  // namespace

uint8_t GetSkillGrade(std::string_view Code) { return GradeOf(Code); }
uint8_t GetSkillGrade(std::wstring_view Code) { return GradeOf(Code); }

int32_t GetSkillCap(std::string_view Code, uint8_t Level) { return CapOf(GetSkillGrade(Code), Level); }
int32_t GetSkillCap(std::wstring_view Code, uint8_t Level) { return CapOf(GetSkillGrade(Code), Level); }

int32_t CalcChainTime(int32_t Base, int32_t Chain) {
    // 32-bit products and sums wrap rather than overflow: Chain is not bounded below.
    const uint32_t steps = 5u - uint32_t(std::min(Chain, 4));
    return int32_t(steps * (uint32_t(Base) + 10u));
}

}  // namespace lh
