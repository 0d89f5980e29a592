#include "clock/ui/models/TimerSets.h"
#include "TimerSetBuilder.h"
#include "host/core/CodePageDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lh::TTimerSet;

struct LineCase {
    const char* Line;
    bool Accepted;
    bool SixFields;  // the out-parameters are set
    const char* Name;
    const char* Kind;
    int32_t Seconds, Field4, Field5, Field6;
};

const LineCase LineCases[] = {
    {"1分,countdown,60,5,15,30", true, true, "1分", "countdown", 60, 5, 15, 30},
    {"ストップウォッチ,stopwatch,0,0,0,0", true, true, "ストップウォッチ", "stopwatch", 0, 0, 0, 0},
    // Field count.
    {"1分,countdown,60,5,15", false, false},
    {"1分,countdown,60,5,15,30,45", false, false},
    {"", false, false},
    {"   ", false, false},
    // A comma at the very end adds an empty sixth field, which reads as 0.
    {"1分,countdown,60,5,15,", true, true, "1分", "countdown", 60, 5, 15, 0},
    // Kind: exact and case-sensitive; a chain set cannot be imported.
    {"チェーン 敵Lv10,chaintime,10,15,30,60", false, false},
    {"\"チェーン 敵Lv10\",chaintime,10,15,30,60", false, true, "チェーン 敵Lv10", "chaintime", 10, 15, 30, 60},
    {"1分,Countdown,60,5,15,30", false, true, "1分", "Countdown", 60, 5, 15, 30},
    {"1分,timer,60,5,15,30", false, true, "1分", "timer", 60, 5, 15, 30},
    // A blank ends an unquoted field; quotes keep blanks and commas, a doubled quote is one quote.
    {"Boss pop,countdown,60,5,15,30", false, false},
    {"\"Boss pop\",countdown,60,5,15,30", true, true, "Boss pop", "countdown", 60, 5, 15, 30},
    {"\"a, \"\"b\"\"\",countdown,60,5,15,30", true, true, "a, \"b\"", "countdown", 60, 5, 15, 30},
    {"  1分 , countdown ,\t60, 5 ,15,30  ", true, true, "1分", "countdown", 60, 5, 15, 30},
    // Numbers: decimal, hexadecimal after $ or 0x, signs; anything else is 0 and keeps the line.
    {"x,countdown,abc,5,15,30", true, true, "x", "countdown", 0, 5, 15, 30},
    {"x,countdown,12ab,5,15,30", true, true, "x", "countdown", 0, 5, 15, 30},
    {"x,countdown,$3C,0x1e,0X0F,$ff", true, true, "x", "countdown", 60, 30, 15, 255},
    {"x,countdown,$,0x,-,+", true, true, "x", "countdown", 0, 0, 0, 0},
    {"x,countdown,-5,+7,$FFFFFFFF,-$10", true, true, "x", "countdown", -5, 7, -1, -16},
    {"x,countdown,2147483647,-2147483648,2147483648,$100000000", true, true, "x", "countdown", INT32_MAX,
     INT32_MIN, 0, 0},
    {"x,countdown,\"90\",1.5,1e3,0", true, true, "x", "countdown", 90, 0, 0, 0},
};

TEST(ParseTimerLine, AcceptsExactlySixFieldsOfAnImportKind) {
    for (const LineCase& c : LineCases) {
        SCOPED_TRACE(c.Line);
        std::string name = "old", kind = "old";
        int32_t seconds = -99, f4 = -99, f5 = -99, f6 = -99;
        EXPECT_EQ(lh::ParseTimerLine(c.Line, name, kind, seconds, f4, f5, f6), c.Accepted);
        if (!c.SixFields) {
            EXPECT_EQ(name, "old");
            EXPECT_EQ(seconds, -99);
            continue;
        }
        EXPECT_EQ(name, c.Name);
        EXPECT_EQ(kind, c.Kind);
        EXPECT_EQ(seconds, c.Seconds);
        EXPECT_EQ(f4, c.Field4);
        EXPECT_EQ(f5, c.Field5);
        EXPECT_EQ(f6, c.Field6);
    }
}

constexpr auto Set = lh::test::MakeTimerSet;

TEST(ParseTimerFile, NumbersAcceptedLinesWithoutGapsAndStoresTheMarksReversed) {
    // Every line ending, a skipped line of each kind in between, no ending on the last line.
    const std::string text =
        "a,countdown,60,5,15,30\r\n"
        "bad,chaintime,10,1,2,3\n"
        "b,stopwatch,0,0,0,0\r"
        "\r\n"
        "five,countdown,1,2,3\n"
        "\n"
        "c,countdown,7200,15,30,60";
    EXPECT_EQ(lh::ParseTimerFile(text), (std::vector<TTimerSet>{Set("a", "countdown", 60, 30, 15, 5),
                                                                Set("b", "stopwatch", 0, 0, 0, 0),
                                                                Set("c", "countdown", 7200, 60, 30, 15)}));
}

// A file saved as UTF-8 where Shift-JIS is read: "秒", "分", "間", "き", "り", "ト" and "け" end in
// a byte that reads as the first of two, before a comma or a closing quote. Cut on its bytes
// first, every line gives its set whole, under any line break and after a byte-order mark; only
// the names come out garbled.
TEST(ParseTimerFile, ANameEndingInALeadByteTakesNoFieldWithIt) {
    const struct {
        const char* Line;
        const char* Name;
        const char* Kind;
        int32_t Seconds;
    } cases[] = {
        {"15秒,countdown,15,1,2,3", "15秒", "countdown", 15},
        {"1分,countdown,60,4,5,6", "1分", "countdown", 60},
        {"2時間,countdown,7200,7,8,9", "2時間", "countdown", 7200},
        {"\"ボス 湧き\",countdown,600,10,11,12", "ボス 湧き", "countdown", 600},
        {"\"釣り\",stopwatch,0,13,14,15", "釣り", "stopwatch", 0},
        {"ラスト,countdown,30,16,17,18", "ラスト", "countdown", 30},
        {"\"夜明け\",countdown,90,19,20,21", "夜明け", "countdown", 90},
    };
    std::vector<TTimerSet> expected;
    for (int i = 0; i < 7; ++i) {
        const std::string name = lhtest::DecodeDoubleBytes(cases[i].Name);
        expected.push_back(Set(name.c_str(), cases[i].Kind, cases[i].Seconds, 3 * i + 3, 3 * i + 2, 3 * i + 1));
    }
    for (const char* mark : {"", "\xEF\xBB\xBF"}) {
        for (const char* end : {"\r\n", "\n", "\r"}) {
            std::string file = mark;
            for (const auto& c : cases) file.append(c.Line).append(end);
            EXPECT_EQ(lh::ParseTimerFile(file, lhtest::DecodeDoubleBytes), expected)
                << (*mark ? "marked, " : "") << (end[1] ? "CR LF" : end[0] == '\n' ? "LF" : "CR");
        }
    }
    // Decoded whole, the first line's comma goes into the name's last character.
    EXPECT_TRUE(lh::ParseTimerFile(lhtest::DecodeDoubleBytes(cases[0].Line)).empty());
}

TEST(ParseTimerFile, StopsAtTheListsHundredSets) {
    std::string text;
    for (int i = 0; i < 130; ++i) text += "n" + std::to_string(i) + ",countdown," + std::to_string(i) + ",0,0,0\r\n";
    auto sets = lh::ParseTimerFile(text);
    ASSERT_EQ(sets.size(), 100u);
    EXPECT_EQ(sets.back().Name, "n99");
}

TEST(BuiltInTimerLines, GiveTheTwentyTwoDefaultSets) {
    std::string text;
    for (auto line : lh::BuiltInTimerLines()) text.append(line).append("\r\n");
    auto sets = lh::ParseTimerFile(text);
    ASSERT_EQ(sets.size(), 22u);
    EXPECT_EQ(sets[0], Set("ストップウォッチ", "stopwatch", 0, 0, 0, 0));
    EXPECT_EQ(sets[1], Set("15秒", "countdown", 15, 0, 0, 5));
    EXPECT_EQ(sets[4], Set("1分", "countdown", 60, 30, 15, 5));
    EXPECT_EQ(sets[19], Set("1時間", "countdown", 3600, 60, 30, 15));
    EXPECT_EQ(sets[21], Set("2時間", "countdown", 7200, 60, 30, 15));
    for (const TTimerSet& s : sets) EXPECT_FALSE(s.Enabled) << s.Name;
}

TEST(ChainTimerSets, EightLevelsAfterTheStoredSetsUpToTheListsEnd) {
    auto sets = lh::ChainTimerSets(22);
    ASSERT_EQ(sets.size(), 8u);
    EXPECT_EQ(sets[0], Set("チェーン 敵Lv10", "chaintime", 10, 60, 30, 15));
    EXPECT_EQ(sets[7], Set("チェーン 敵Lv80", "chaintime", 80, 60, 30, 15));

    EXPECT_EQ(lh::ChainTimerSets(0).size(), 8u);
    ASSERT_EQ(lh::ChainTimerSets(95).size(), 5u);
    EXPECT_EQ(lh::ChainTimerSets(95).back().Name, "チェーン 敵Lv50");
    EXPECT_TRUE(lh::ChainTimerSets(100).empty());
    EXPECT_TRUE(lh::ChainTimerSets(150).empty());
}

}  // namespace
