#include "clock/core/SkillCap.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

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
        const std::string narrow(c.code);
        EXPECT_EQ(lh::GetSkillGrade(std::wstring(narrow.begin(), narrow.end())), c.grade) << '"' << c.code << '"';
    }
    EXPECT_EQ(lh::GetSkillGrade(std::string_view("a\0+", 3)), 99);
    EXPECT_EQ(lh::GetSkillGrade(std::wstring_view(L"a\uFF0B")), 99);  // a full-width plus is not a grade
}

// One code per grade, A+ to F.
constexpr std::array<const char*, 12> GradeCodes = {"a+", "a_", "a-", "b+", "b_", "b-", "c+", "c_", "c-", "d_", "e_", "f_"};

struct CapRow {
    int level;
    std::array<int, 12> caps;
};

class SkillCapTableTest : public testing::TestWithParam<CapRow> {};

TEST_P(SkillCapTableTest, CapsOfEveryGrade) {
    for (size_t g = 0; g < GradeCodes.size(); ++g)
        EXPECT_EQ(lh::GetSkillCap(GradeCodes[g], uint8_t(GetParam().level)), GetParam().caps[g])
            << "level " << GetParam().level << " grade " << GradeCodes[g];
}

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

TEST(SkillCapTest, AlternativeCodesAndMissingSkills) {
    for (int level = 0; level <= 255; ++level) {
        const auto L = uint8_t(level);
        EXPECT_EQ(lh::GetSkillCap("a?", L), lh::GetSkillCap("a_", L));
        EXPECT_EQ(lh::GetSkillCap("b?", L), lh::GetSkillCap("b_", L));
        EXPECT_EQ(lh::GetSkillCap("c?", L), lh::GetSkillCap("c_", L));
        EXPECT_EQ(lh::GetSkillCap(L"c?", L), lh::GetSkillCap("c_", L));
        EXPECT_EQ(lh::GetSkillCap("n_", L), 999);
        EXPECT_EQ(lh::GetSkillCap("A+", L), 999);
    }
}

TEST(SkillCapTest, CapsNeverFallFromLevelToLevel) {
    for (const char* code : GradeCodes)
        for (int level = 2; level <= 75; ++level)
            EXPECT_GE(lh::GetSkillCap(code, uint8_t(level)), lh::GetSkillCap(code, uint8_t(level - 1)))
                << code << " level " << level;
}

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
