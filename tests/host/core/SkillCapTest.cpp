/*
 * Checks how skill-grade codes are read and the skill caps derived from them. GetSkillGrade is
 * tested on narrow and wide text alike. GetSkillCap is compared three ways: with hand-picked rows
 * at band edges, with the full published table of levels 1 to 75, and at levels outside that
 * range. Caps never falling and the chain-time window are checked last. The grade-code arrays set
 * the column order that every cap row follows.
 */
#include "clock/core/SkillCap.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Grades run from 0 for a+ to 11 for f_. A code whose second letter is '?' maps like the '_' of
// the same letter. Every other code tried, including upper case, blanks, extra letters, d?/d+/e-
// or the empty string, gives 99.
TEST(SkillGradeTest, CodesAreExactAndCaseSensitive) {
    struct Case {
        const char* code;
        int grade;
    };
    for (const Case& c : {Case{"a+", 0}, Case{"a_", 1}, Case{"a?", 1}, Case{"a-", 2}, Case{"b+", 3}, Case{"b_", 4},
                          Case{"b?", 4}, Case{"b-", 5}, Case{"c+", 6}, Case{"c_", 7}, Case{"c?", 7}, Case{"c-", 8},
                          Case{"d_", 9}, Case{"e_", 10}, Case{"f_", 11},
                          Case{"n_", 99}, Case{"A+", 99}, Case{"B_", 99}, Case{" a+", 99}, Case{"a+ ", 99},
                          Case{"d?", 99}, Case{"d+", 99}, Case{"e-", 99}, Case{"a", 99}, Case{"", 99},
                          Case{"a+a", 99}}) {
        EXPECT_EQ(lh::GetSkillGrade(std::string_view(c.code)), c.grade) << '"' << c.code << '"';
        // The wide form is built by widening each byte, which is exact only because every code
        // here is ASCII.
        const std::string narrow(c.code);
        EXPECT_EQ(lh::GetSkillGrade(std::wstring(narrow.begin(), narrow.end())), c.grade) << '"' << c.code << '"';
    }
    // The explicit length 3 keeps the embedded null, so the view is not cut short at "a"; it still
    // is no grade.
    EXPECT_EQ(lh::GetSkillGrade(std::string_view("a\0+", 3)), 99);
    EXPECT_EQ(lh::GetSkillGrade(std::wstring_view(L"a\uFF0B")), 99);  // a full-width plus is not a grade
}

// One code per grade, A+ to F.
constexpr std::array<const char*, 12> GradeCodes = {"a+", "a_", "a-", "b+", "b_", "b-", "c+", "c_", "c-", "d_", "e_", "f_"};

// The published caps of levels 1 to 75, one row a level, in the order of the skill.ini codes
// a+, a-, b+, b_, b-, c+, c_, c-, d_, e_, f_ ("a_" gives the caps of "a-"). Copied by hand, not
// computed, from DarkstarProject/darkstar, sql/skill_caps.sql at commit
// 177c3a45fd821802f236e68dbd5ff8cff32e1620 (columns r1 to r11; r0, r12 and r13 are not grades
// of skill.ini).
constexpr std::array<const char*, 11> PublishedGradeCodes = {"a+", "a-", "b+", "b_", "b-", "c+",
                                                              "c_", "c-", "d_", "e_", "f_"};
// Row level − 1 holds that level's caps, and column g holds the caps of PublishedGradeCodes[g].
// Columns a+ and a- agree up to level 61 (207, 207) and split from level 62 on (212, 211), so a
// wrong a_ mapping can only show from there.
constexpr int PublishedCaps[75][11] = {
    {  6,   6,   5,   5,   5,   5,   5,   5,   4,   4,   4},  // 1
    {  9,   9,   7,   7,   7,   7,   7,   7,   6,   6,   6},  // 2
    { 12,  12,  10,  10,  10,  10,  10,  10,   9,   9,   8},  // 3
    { 15,  15,  13,  13,  13,  13,  13,  13,  12,  11,  10},  // 4
    { 18,  18,  16,  16,  16,  16,  16,  16,  14,  14,  13},  // 5
    { 21,  21,  19,  19,  19,  19,  19,  19,  17,  16,  15},  // 6
    { 24,  24,  22,  22,  22,  21,  21,  21,  20,  19,  17},  // 7
    { 27,  27,  25,  25,  25,  24,  24,  24,  22,  21,  20},  // 8
    { 30,  30,  28,  28,  28,  27,  27,  27,  25,  24,  22},  // 9
    { 33,  33,  31,  31,  31,  30,  30,  30,  28,  26,  24},  // 10
    { 36,  36,  34,  34,  34,  33,  33,  33,  31,  29,  27},  // 11
    { 39,  39,  36,  36,  36,  35,  35,  35,  33,  31,  29},  // 12
    { 42,  42,  39,  39,  39,  38,  38,  38,  36,  34,  31},  // 13
    { 45,  45,  42,  42,  42,  41,  41,  41,  39,  36,  33},  // 14
    { 48,  48,  45,  45,  45,  44,  44,  44,  41,  39,  36},  // 15
    { 51,  51,  48,  48,  48,  47,  47,  47,  44,  41,  38},  // 16
    { 54,  54,  51,  51,  51,  49,  49,  49,  47,  44,  40},  // 17
    { 57,  57,  54,  54,  54,  52,  52,  52,  49,  46,  43},  // 18
    { 60,  60,  57,  57,  57,  55,  55,  55,  52,  49,  45},  // 19
    { 63,  63,  60,  60,  60,  58,  58,  58,  55,  51,  47},  // 20
    { 66,  66,  63,  63,  63,  61,  61,  61,  58,  54,  50},  // 21
    { 69,  69,  65,  65,  65,  63,  63,  63,  60,  56,  52},  // 22
    { 72,  72,  68,  68,  68,  66,  66,  66,  63,  59,  54},  // 23
    { 75,  75,  71,  71,  71,  69,  69,  69,  66,  61,  56},  // 24
    { 78,  78,  74,  74,  74,  72,  72,  72,  68,  64,  59},  // 25
    { 81,  81,  77,  77,  77,  75,  75,  75,  71,  66,  61},  // 26
    { 84,  84,  80,  80,  80,  77,  77,  77,  74,  69,  63},  // 27
    { 87,  87,  83,  83,  83,  80,  80,  80,  76,  71,  66},  // 28
    { 90,  90,  86,  86,  86,  83,  83,  83,  79,  74,  68},  // 29
    { 93,  93,  89,  89,  89,  86,  86,  86,  82,  76,  70},  // 30
    { 96,  96,  92,  92,  92,  89,  89,  89,  85,  79,  73},  // 31
    { 99,  99,  94,  94,  94,  91,  91,  91,  87,  81,  75},  // 32
    {102, 102,  97,  97,  97,  94,  94,  94,  90,  84,  77},  // 33
    {105, 105, 100, 100, 100,  97,  97,  97,  93,  86,  79},  // 34
    {108, 108, 103, 103, 103, 100, 100, 100,  95,  89,  82},  // 35
    {111, 111, 106, 106, 106, 103, 103, 103,  98,  91,  84},  // 36
    {114, 114, 109, 109, 109, 105, 105, 105, 101,  94,  86},  // 37
    {117, 117, 112, 112, 112, 108, 108, 108, 103,  96,  89},  // 38
    {120, 120, 115, 115, 115, 111, 111, 111, 106,  99,  91},  // 39
    {123, 123, 118, 118, 118, 114, 114, 114, 109, 101,  93},  // 40
    {126, 126, 121, 121, 121, 117, 117, 117, 112, 104,  96},  // 41
    {129, 129, 123, 123, 123, 119, 119, 119, 114, 106,  98},  // 42
    {132, 132, 126, 126, 126, 122, 122, 122, 117, 109, 100},  // 43
    {135, 135, 129, 129, 129, 125, 125, 125, 120, 111, 102},  // 44
    {138, 138, 132, 132, 132, 128, 128, 128, 122, 114, 105},  // 45
    {141, 141, 135, 135, 135, 131, 131, 131, 125, 116, 107},  // 46
    {144, 144, 138, 138, 138, 133, 133, 133, 128, 119, 109},  // 47
    {147, 147, 141, 141, 141, 136, 136, 136, 130, 121, 112},  // 48
    {150, 150, 144, 144, 144, 139, 139, 139, 133, 124, 114},  // 49
    {153, 153, 147, 147, 147, 142, 142, 142, 136, 126, 116},  // 50
    {158, 158, 151, 151, 151, 146, 146, 146, 140, 130, 120},  // 51
    {163, 163, 156, 156, 156, 151, 151, 151, 145, 135, 124},  // 52
    {168, 168, 161, 161, 161, 156, 156, 156, 150, 139, 128},  // 53
    {173, 173, 166, 166, 166, 161, 161, 161, 154, 144, 133},  // 54
    {178, 178, 171, 171, 171, 166, 166, 166, 159, 148, 137},  // 55
    {183, 183, 176, 176, 176, 170, 170, 170, 164, 153, 141},  // 56
    {188, 188, 181, 181, 181, 175, 175, 175, 168, 157, 146},  // 57
    {193, 193, 186, 186, 186, 180, 180, 180, 173, 162, 150},  // 58
    {198, 198, 191, 191, 191, 185, 185, 185, 178, 166, 154},  // 59
    {203, 203, 196, 196, 196, 190, 190, 190, 183, 171, 159},  // 60
    {207, 207, 199, 199, 198, 192, 192, 192, 184, 172, 161},  // 61
    {212, 211, 203, 202, 201, 195, 194, 194, 186, 174, 163},  // 62
    {217, 215, 207, 205, 204, 197, 196, 196, 188, 176, 165},  // 63
    {222, 219, 210, 208, 206, 200, 199, 198, 190, 178, 167},  // 64
    {227, 223, 214, 212, 209, 202, 201, 200, 192, 180, 169},  // 65
    {232, 227, 218, 215, 212, 205, 203, 202, 194, 182, 171},  // 66
    {236, 231, 221, 218, 214, 207, 205, 204, 195, 184, 173},  // 67
    {241, 235, 225, 221, 217, 210, 208, 206, 197, 186, 175},  // 68
    {246, 239, 229, 225, 220, 212, 210, 208, 199, 188, 177},  // 69
    {251, 244, 233, 228, 223, 215, 212, 210, 201, 190, 179},  // 70
    {256, 249, 237, 232, 226, 218, 214, 212, 203, 192, 181},  // 71
    {261, 254, 241, 236, 229, 221, 217, 214, 205, 194, 183},  // 72
    {266, 259, 246, 240, 232, 224, 219, 216, 207, 196, 185},  // 73
    {271, 264, 251, 245, 236, 227, 222, 218, 208, 198, 187},  // 74
    {276, 269, 256, 250, 240, 230, 225, 220, 210, 200, 189},  // 75
};

// Levels where a band changes, every grade code (a_ included), and levels the page never passes.
struct CapRow {
    // Narrowed to uint8_t when passed, which is how 255 reaches GetSkillCap.
    int level;
    // Expected caps in GradeCodes order, so index 1 (a_) always repeats index 2 (a-).
    std::array<int, 12> caps;
};

// Each instance checks all twelve codes at one level.
class SkillCapTableTest : public testing::TestWithParam<CapRow> {};

// Each failure names both the level and the code, since one row covers twelve codes.
TEST_P(SkillCapTableTest, CapsOfEveryGrade) {
    for (size_t g = 0; g < GradeCodes.size(); ++g)
        EXPECT_EQ(lh::GetSkillCap(GradeCodes[g], uint8_t(GetParam().level)), GetParam().caps[g])
            << "level " << GetParam().level << " grade " << GradeCodes[g];
}

// The rows straddle the places where the step per level changes. From 49 to 50 the a+ cap rises by
// 3 (150 to 153), and from 50 to 51 it rises by 5 (153 to 158). Level 0 gives 3 for a+ through c-
// and 2 for d_, e_ and f_. Every level above 75 gives 999.
INSTANTIATE_TEST_SUITE_P(Levels, SkillCapTableTest, testing::Values(
    CapRow{1, {6, 6, 6, 5, 5, 5, 5, 5, 5, 4, 4, 4}},
    CapRow{10, {33, 33, 33, 31, 31, 31, 30, 30, 30, 28, 26, 24}},
    CapRow{50, {153, 153, 153, 147, 147, 147, 142, 142, 142, 136, 126, 116}},
    CapRow{51, {158, 158, 158, 151, 151, 151, 146, 146, 146, 140, 130, 120}},
    CapRow{60, {203, 203, 203, 196, 196, 196, 190, 190, 190, 183, 171, 159}},
    CapRow{61, {207, 207, 207, 199, 199, 198, 192, 192, 192, 184, 172, 161}},
    CapRow{65, {227, 223, 223, 214, 212, 209, 202, 201, 200, 192, 180, 169}},
    CapRow{70, {251, 244, 244, 233, 228, 223, 215, 212, 210, 201, 190, 179}},
    CapRow{71, {256, 249, 249, 237, 232, 226, 218, 214, 212, 203, 192, 181}},
    CapRow{72, {261, 254, 254, 241, 236, 229, 221, 217, 214, 205, 194, 183}},
    CapRow{73, {266, 259, 259, 246, 240, 232, 224, 219, 216, 207, 196, 185}},
    CapRow{74, {271, 264, 264, 251, 245, 236, 227, 222, 218, 208, 198, 187}},
    CapRow{75, {276, 269, 269, 256, 250, 240, 230, 225, 220, 210, 200, 189}},
    CapRow{0, {3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2}},  // never passed by the page: band 1 with d = -1
    CapRow{76, {999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999}},
    CapRow{255, {999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999}}));

// Every level from 1 to 75 is checked against all eleven published columns, so a single wrong
// entry fails here even when the edge rows above pass.
TEST(SkillCapTest, EveryLevelOfEveryGradeMatchesThePublishedTable) {
    for (int level = 1; level <= 75; ++level) {
        const auto L = uint8_t(level);
        for (size_t g = 0; g < PublishedGradeCodes.size(); ++g)
            EXPECT_EQ(lh::GetSkillCap(PublishedGradeCodes[g], L), PublishedCaps[level - 1][g])
                << "level " << level << " grade " << PublishedGradeCodes[g];
        // a_ has no published column of its own; it must equal the a- column (index 1) at every
        // level.
        EXPECT_EQ(lh::GetSkillCap("a_", L), PublishedCaps[level - 1][1]) << "level " << level << " grade a_";
    }
}

// In GradeCodes, g < 9 selects a+ through c-, which cap at 3 at level 0, while d_, e_ and f_ cap
// at 2. Levels above 75, up to the uint8_t maximum of 255, give 999.
TEST(SkillCapTest, LevelsOutsideThePagesRange) {
    for (size_t g = 0; g < GradeCodes.size(); ++g) {
        // Never passed by the page: band 1 with d = -1.
        EXPECT_EQ(lh::GetSkillCap(GradeCodes[g], 0), g < 9 ? 3 : 2) << GradeCodes[g];
        for (int level : {76, 99, 255})
            EXPECT_EQ(lh::GetSkillCap(GradeCodes[g], uint8_t(level)), 999) << GradeCodes[g] << " level " << level;
    }
}

// Runs the whole uint8_t range, so the '?' codes must match their '_' twins even where the cap is
// 999 or the level-0 value. Codes that are no grade, such as "n_" and upper-case "A+", must give
// 999 at every level.
TEST(SkillCapTest, AlternativeCodesAndMissingSkills) {
    for (int level = 0; level <= 255; ++level) {
        const auto L = uint8_t(level);
        EXPECT_EQ(lh::GetSkillCap("a?", L), lh::GetSkillCap("a_", L));
        EXPECT_EQ(lh::GetSkillCap("b?", L), lh::GetSkillCap("b_", L));
        EXPECT_EQ(lh::GetSkillCap("c?", L), lh::GetSkillCap("c_", L));
        // Compares the wide overload with the narrow one, so the two paths cannot drift apart.
        EXPECT_EQ(lh::GetSkillCap(L"c?", L), lh::GetSkillCap("c_", L));
        EXPECT_EQ(lh::GetSkillCap("n_", L), 999);
        EXPECT_EQ(lh::GetSkillCap("A+", L), 999);
    }
}

// A cap may stay equal from one level to the next but must not drop, for all twelve codes.
TEST(SkillCapTest, CapsNeverFallFromLevelToLevel) {
    for (const char* code : GradeCodes)
        for (int level = 2; level <= 75; ++level)
            EXPECT_GE(lh::GetSkillCap(code, uint8_t(level)), lh::GetSkillCap(code, uint8_t(level - 1)))
                << code << " level " << level;
}

// Every case equals (base + 10) × max(5 − chain, 1) seconds. For example, base 75 with chain 3
// gives 85 × 2 = 170, and base 10 with chain 1000 stops at one step of 20. A negative chain
// lengthens the window: base 10 with chain −1 gives 20 × 6 = 120.
TEST(ChainTimeTest, WindowShrinksWithEveryChainDownToOneStep) {
    struct Case {
        int base, chain, seconds;
    };
    for (const Case& c : {Case{10, 0, 100}, Case{10, 1, 80}, Case{10, 2, 60}, Case{10, 3, 40}, Case{10, 4, 20},
                          Case{10, 9, 20}, Case{10, 1000, 20}, Case{80, 0, 450}, Case{75, 3, 170}, Case{0, 0, 50},
                          Case{10, -1, 120}, Case{-10, 0, 0}})
        EXPECT_EQ(lh::CalcChainTime(c.base, c.chain), c.seconds) << c.base << ", " << c.chain;
}

}  // namespace
