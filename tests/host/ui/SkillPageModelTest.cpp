/*
 * Tests SkillPageModel and its helpers. ShowSkillCaps takes a comma-separated line of grade codes
 * plus a level and fills one cap cell per skill item. A grade shows its letter, sign and cap in
 * black, and anything else shows a grey "-". SkillLineOf picks one job's line out of the text of a
 * skill file, or NoSkillLine. Other tests cover how level text becomes a number, the column layout
 * computed for a resize, and the order of the skill names.
 */
#include "clock/ui/models/SkillPageModel.h"

#include <gtest/gtest.h>

#include <string>

#include "clock/core/GameData.h"

namespace lh {
namespace {

// Thirty codes: every grade code once (items 0-14), then the ways a skill can be missing.
const char* const MixedLine =
    "a+,a_,a?,a-,b+,b_,b?,b-,c+,c_,c?,c-,d_,e_,f_,"
    "n_,A+,\" a_\",a,a__,x_,-,\"\",a+,a+,a+,a+,a+,a+,a+";

// One cap check: an item index into MixedLine, the level, and the expected cell text.
struct CapCase {
    int Item;
    uint8_t Level;
    const char* Text;
};

// The cell text is the two-character grade text, three blanks, then the cap: "A " + "   " + "269"
// reads "A    269".
TEST(SkillPageModelTest, CapTextsAndColoursOfEveryGradeCode) {
    const CapCase cases[] = {
        {0, 75, "A+   276"}, {1, 75, "A    269"}, {2, 75, "A?   269"}, {3, 75, "A-   269"}, {4, 75, "B+   256"},
        {5, 75, "B    250"}, {6, 75, "B?   250"}, {7, 75, "B-   240"}, {8, 75, "C+   230"}, {9, 75, "C    225"},
        {10, 75, "C?   225"}, {11, 75, "C-   220"}, {12, 75, "D    210"}, {13, 75, "E    200"}, {14, 75, "F    189"},
        {0, 1, "A+   6"}, {14, 1, "F    4"}, {0, 61, "A+   207"}, {4, 73, "B+   246"}, {12, 74, "D    208"},
    };
    // One model serves every case, so each ShowSkillCaps call must rewrite the cells read
    // afterwards.
    SkillPageModel model;
    for (const CapCase& c : cases) {
        model.ShowSkillCaps(MixedLine, c.Level);
        EXPECT_EQ(model.Cap(c.Item).Text.View(), c.Text) << c.Item << " at " << int(c.Level);
        EXPECT_EQ(model.Cap(c.Item).Color, 0x000000u) << c.Item;
    }
}

// Items 15-22 of MixedLine are the non-grade forms.
TEST(SkillPageModelTest, CodesThatAreNoGradeShowAGreyDash) {
    SkillPageModel model;
    model.ShowSkillCaps(MixedLine, 50);
    // "n_", upper case, a blank inside quotes, one letter, three letters, unknown, "-", empty.
    for (int item = 15; item <= 22; ++item) {
        EXPECT_EQ(model.Cap(item).Text.View(), "-") << item;
        EXPECT_EQ(model.Cap(item).Color, 0x808080u) << item;
    }
    // Item 23 still parses, so a bad code spoils only its own cell, not the ones after it.
    EXPECT_EQ(model.Cap(23).Text.View(), "A+   153");
    // Above the levels of the table every skill is capless.
    model.ShowSkillCaps(MixedLine, 76);
    for (int item = 0; item < SkillItemCount; ++item) EXPECT_EQ(model.Cap(item).Text.View(), "-") << item;
}

// Colour as well as text is rewritten on each call: grey after NoSkillLine, black again after
// MixedLine.
TEST(SkillPageModelTest, ANewLineReplacesEveryCell) {
    SkillPageModel model;
    model.ShowSkillCaps(MixedLine, 75);
    model.ShowSkillCaps(NoSkillLine, 75);
    for (int item = 0; item < SkillItemCount; ++item) {
        EXPECT_EQ(model.Cap(item).Text.View(), "-") << item;
        EXPECT_EQ(model.Cap(item).Color, 0x808080u) << item;
    }
    model.ShowSkillCaps(MixedLine, 75);
    EXPECT_EQ(model.Cap(0).Text.View(), "A+   276");
    EXPECT_EQ(model.Cap(0).Color, 0x000000u);
}

// Blanks around a bare code are trimmed (" b_ " reads as B). Items past the end of a short line
// fall back to "-".
TEST(SkillPageModelTest, AShortLineLeavesTheRestMissingAndALongOneIsCut) {
    SkillPageModel model;
    model.ShowSkillCaps("a+, b_ ,c-", 10);
    EXPECT_EQ(model.Cap(0).Text.View(), "A+   33");
    EXPECT_EQ(model.Cap(1).Text.View(), "B    31");
    EXPECT_EQ(model.Cap(2).Text.View(), "C-   30");
    for (int item = 3; item < SkillItemCount; ++item) EXPECT_EQ(model.Cap(item).Text.View(), "-") << item;

    std::string longLine;
    for (int i = 0; i < SkillItemCount; ++i) longLine += "n_,";
    // One "n_" per item fills every cell, so the extra "a+,a+" lies beyond the last item and must
    // show nowhere.
    model.ShowSkillCaps(longLine + "a+,a+", 10);
    for (int item = 0; item < SkillItemCount; ++item) EXPECT_EQ(model.Cap(item).Text.View(), "-") << item;
}

// The first letter is upper-cased. A second character of +, ? or - is kept, while _ or a letter
// becomes a blank, and an empty code gives empty text.
TEST(SkillPageModelTest, GradeCodeTexts) {
    const struct {
        const char* Code;
        const char* Text;
    } cases[] = {{"a_", "A "}, {"b+", "B+"}, {"c?", "C?"}, {"a-", "A-"}, {"f_", "F "}, {"_a", "_ "}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(GradeCodeText(c.Code).View(), c.Text) << c.Code;
}

// A skill file with the keys written out and a grade of its own for each job's first skill, so
// that a job reading another's key shows another cap. A section before it holds the same key.
constexpr std::string_view EveryJobsKey =
    "; grades\r\n[Other]\r\nwar=f_\r\n[skill]\r\n"
    "war=a+\r\nmnk=a_\r\nwhm=a?\r\nblm=a-\r\nrdm=b+\r\nthf=b_\r\npld=b?\r\ndrk=b-\r\n"
    "bst=c+\r\nbrd=c_\r\nrng=c?\r\nsam=c-\r\nnin=d_\r\ndrg=e_\r\nsmn=f_\r\n";

// Each job's key gets a different grade, so reading the wrong key, or the "war" in the [Other]
// section, shows the wrong hand-to-hand cap. Each line has a single code, so item 1 is always "-".
TEST(SkillPageModelTest, EachJobReadsItsOwnKeyOfTheSkillSection) {
    // Hand-to-hand at 75 for 戦士, モンク, 白魔道士, ... 召喚士 in the job list's order.
    const char* const caps[SkillJobCount] = {"A+   276", "A    269", "A?   269", "A-   269", "B+   256",
                                             "B    250", "B?   250", "B-   240", "C+   230", "C    225",
                                             "C?   225", "C-   220", "D    210", "E    200", "F    189"};
    SkillPageModel model;
    for (int job = 0; job < SkillJobCount; ++job) {
        model.ShowSkillCaps(SkillLineOf(EveryJobsKey, job), 75);
        EXPECT_EQ(model.Cap(0).Text.View(), caps[job]) << JobNames[job];
        EXPECT_EQ(model.Cap(1).Text.View(), "-") << JobNames[job];
    }

    // No file, no [skill] section, no key for the job, or a job index outside 0..SkillJobCount-1
    // all give NoSkillLine.
    EXPECT_EQ(SkillLineOf(std::nullopt, 0), NoSkillLine) << "no file";
    EXPECT_EQ(SkillLineOf(std::string_view("[Other]\nwar=a+\n"), 0), NoSkillLine) << "no section";
    EXPECT_EQ(SkillLineOf(std::string_view("[Skill]\nmnk=a+\n"), 0), NoSkillLine) << "no key";
    EXPECT_EQ(SkillLineOf(EveryJobsKey, -1), NoSkillLine) << "no job";
    EXPECT_EQ(SkillLineOf(EveryJobsKey, SkillJobCount), NoSkillLine) << "no job";

    model.ShowSkillCaps(NoSkillLine, 1);
    for (int item = 0; item < SkillItemCount; ++item) EXPECT_EQ(model.Cap(item).Text.View(), "-") << item;
}

// From the cases, NormalizeLevelText reads an integer with optional leading blanks, a sign or a
// "$" hex prefix, and clamps it to 1..75. Trailing characters, letters, an empty string and int32
// overflow give 1.
TEST(SkillPageModelTest, LevelTextsNormalise) {
    const struct {
        const char* Text;
        const char* Normal;
    } cases[] = {
        {"1", "1"},   {"75", "75"}, {"0", "1"},  {"99", "75"}, {"76", "75"}, {"", "1"},   {"07", "7"},
        {"00", "1"},  {"abc", "1"}, {"5a", "1"}, {"-5", "1"},  {"+3", "3"},  {" 5", "5"}, {"5 ", "1"},
        {"-", "1"},   {"$A", "10"}, {"2147483647", "75"},      {"2147483648", "1"},        {"-2147483648", "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(NormalizeLevelText(c.Text), c.Normal) << '"' << c.Text << '"';

    // LevelOfText keeps the raw int32 value, even INT32_MIN, and gives 1 on overflow. SkillLevelOf
    // clamps to 0..255 and gives 1 for non-numbers.
    EXPECT_EQ(LevelOfText("-2147483648"), INT32_MIN);
    EXPECT_EQ(LevelOfText("2147483648"), 1);
    EXPECT_EQ(SkillLevelOf("75"), 75);
    EXPECT_EQ(SkillLevelOf("x"), 1);
    EXPECT_EQ(SkillLevelOf("300"), 255);
    EXPECT_EQ(SkillLevelOf("-3"), 0);
}

// SkillColumnsFor(head, title origin, band-0 left, cell origin) divides the head width into four
// titles and four caps. For a width of 317: W = 317 / 4 + 1 = 80, cells start at k × 80, and the
// last cap is 317 - 240 + 1 = 78 wide.
TEST(SkillPageModelTest, ColumnsOfTheResize) {
    const struct {
        int Head;
        int W;
        int HeadLeft[4], HeadWidth[4];
        int CellLeft[4], CellWidth[4];
    } cases[] = {
        // 430 div 4 + 1 = 108; the last title and cap take the rest, plus the shared pixel.
        {430, 108, {0, 107, 216, 323}, {108, 110, 108, 107}, {0, 108, 216, 324}, {108, 106, 108, 107}},
        {317, 80, {0, 79, 160, 239}, {80, 82, 80, 78}, {0, 80, 160, 240}, {80, 78, 80, 78}},
        {446, 112, {0, 111, 224, 335}, {112, 114, 112, 111}, {0, 112, 224, 336}, {112, 110, 112, 111}},
    };
    for (const auto& c : cases) {
        const SkillColumns s = SkillColumnsFor(c.Head, 0, 1, 0);
        EXPECT_EQ(s.W, c.W);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(s.HeadLeft[k], c.HeadLeft[k]) << c.Head << " title " << k;
            EXPECT_EQ(s.HeadWidth[k], c.HeadWidth[k]) << c.Head << " title " << k;
            EXPECT_EQ(s.CellLeft[k], c.CellLeft[k]) << c.Head << " cell " << k;
            EXPECT_EQ(s.CellWidth[k], c.CellWidth[k]) << c.Head << " cell " << k;
        }
        // Bands 0 and 2 stay; 1 and 3 move to twice (band 0's left + W - 1).
        EXPECT_EQ(s.TateLeft[0], 1);
        EXPECT_EQ(s.TateLeft[2], 1);
        EXPECT_EQ(s.TateLeft[1], 2 * c.W);
        EXPECT_EQ(s.TateLeft[3], 2 * c.W);
    }
    // The second argument shifts the titles and the fourth shifts the cells. The last cell still
    // ends at the head width. With band 0 at 0, bands 1 and 3 move to 2 × (0 + 108 - 1) = 214.
    EXPECT_EQ(SkillColumnsFor(430, 5, 0, 7).HeadLeft[1], 5 + 108 - 1);
    EXPECT_EQ(SkillColumnsFor(430, 5, 0, 7).CellLeft[3], 7 + 3 * 108);
    EXPECT_EQ(SkillColumnsFor(430, 5, 0, 7).CellWidth[3], 430 - (7 + 3 * 108) + 1);
    EXPECT_EQ(SkillColumnsFor(430, 5, 0, 7).TateLeft[1], 2 * 107);
}

// Names are indexed like the items of a skill line: 0 is the first code and 29 the thirtieth.
TEST(SkillPageModelTest, SkillNamesInFileOrder) {
    EXPECT_EQ(SkillNames[0], "格闘");
    EXPECT_EQ(SkillNames[14], "投てき");
    EXPECT_EQ(SkillNames[15], "ガード");
    EXPECT_EQ(SkillNames[18], "受け流し");
    EXPECT_EQ(SkillNames[29], "召喚魔法");
}

}  // namespace
}  // namespace lh
