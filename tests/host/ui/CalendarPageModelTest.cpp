#include "clock/ui/models/CalendarPageModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

#include "clock/core/GameData.h"
#include "tests/host/core/GameTables.h"
#include "tests/host/ui/PageMoments.h"

namespace lh::test {
namespace {

// 2024-01-01 00:00:00 UTC is Vana'diel 1444-01-05 08:59:35 (weekday 4, moon 7); that day began
// at 08:38:25 in Tokyo, and every further day begins 57 minutes 36 seconds later.
Moment NewYear2024(int32_t Bias = TokyoBias) { return AtUtc(EncodeDateTime(2024, 1, 1, 0, 0, 0), Bias); }

// A ballista file as it may come: names in any case, blanks, a comment, a key without a value.
constexpr std::string_view BallistaFile =
    "; バリスタの日程\r\n"
    "[card]\r\n"
    "05 = 1,50\r\n"
    "07=60\r\n"
    "09=\r\n"
    "11=3,30\r\n"
    "13=2,99\r\n"
    "[Area1]\r\n"
    "01=2\r\n"
    "[AREA2]\r\n"
    "01=5\r\n";

using CalendarPageModelTest = PageModelTest;

struct RowCase {
    int Row;
    const char* Earth;
    const char* Vana;
    const char* Moon;
    const char* Events;
};

TEST_F(CalendarPageModelTest, FirstRowShowsEverythingLaterRowsWhatChanges) {
    const RowCase cases[] = {
        {0, "01/01(月) 08:38", "1444/01/05", "十三", "ミスラ＠オルデール鍾乳洞,  酒場：ナイト"},
        {1, "09:36", "01/06", "", "酒場：暗黒騎士"},
        {2, "10:33", "01/07", "満月", "酒場：獣使い"},
        {3, "11:31", "01/08", "", "酒場：吟遊詩人"},
        // The row that begins in the earth hour 12 shows the date again; a new week its race.
        {4, "01/01(月) 12:28", "01/09", "", "ガルカ＠グスゲン鉱山,  酒場：狩人"},
        {5, "13:26", "01/10", "", "酒場：侍"},
        {9, "17:16", "01/14", "十六", "酒場：ヒューム"},
        {15, "23:02", "01/20", "", "酒場：女性"},
        {16, "01/02(火) 00:00", "01/21", "居待", "酒場：サンドリア国民"},
        {19, "02:52", "01/24", "", "酒場：戦士"},  // the 25 taverns come round
        {20, "03:50", "01/25", "", "ヒューム♀＠オルデール鍾乳洞,  酒場：モンク"},
        {25, "08:38", "01/30", "", "酒場：ナイト"},
        {26, "09:36", "1444/02/01", "", "酒場：暗黒騎士"},  // a new month: the year again
        {27, "10:33", "02/02", "", "酒場：獣使い"},
        {29, "01/02(火) 12:28", "02/04", "", "酒場：狩人"},
        {30, "13:26", "02/05", "二十", "酒場：侍"},
    };
    CalendarPageModel model;
    const Moment m = NewYear2024();
    model.Fill(m.T, m.Now, {}, "");
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.Row);
        const CalendarRow& row = model.Row(c.Row);
        EXPECT_EQ(row.EarthText, c.Earth);
        EXPECT_EQ(row.VanaText, c.Vana);
        EXPECT_EQ(row.MoonText, c.Moon);
        EXPECT_EQ(row.EventText, c.Events);
        EXPECT_FALSE(row.Ballista);
    }
    const CalendarRow& first = model.Row(0);
    EXPECT_EQ(first.Day.Weekday, 4);
    EXPECT_EQ(first.WeekdayHint, "氷曜日");
    EXPECT_EQ(first.Day.Moon, 7);
    EXPECT_EQ(first.MoonHint, "十三夜");
    EXPECT_EQ(first.EarthStart, EncodeDateTime(2024, 1, 1, 8, 38, 25));
}

TEST_F(CalendarPageModelTest, RowsAreConsecutiveDaysFromMidnightOfTheCurrentOne) {
    CalendarPageModel model;
    const Moment m = AtVana(1444, 1, 5, 23, 59, 59);  // the last second of the day: still day 5
    model.Fill(m.T, m.Now, {}, "");
    for (int n = 0; n < CalendarRowCount; ++n) {
        SCOPED_TRACE(n);
        const CalendarRow& row = model.Row(n);
        TVanaDateTime expected;
        SecondsToVana(expected, VanaToSeconds({.Year = 1444, .Month = 1, .Day = 5}) + n * VanaSecondsPerDay);
        EXPECT_EQ(row.Day, expected);
        EXPECT_EQ(row.WeekdayHint, std::string(lhtest::WeekdayNames[expected.Weekday]) + "曜日");
        EXPECT_EQ(row.MoonHint, lhtest::MoonNames[expected.Moon]);
        if (n > 0) {
            EXPECT_EQ(MillisecondsBetween(row.EarthStart, model.Row(n - 1).EarthStart), 3456 * 1000);
        }
        // A moon name on the first day of a phase only, a race on the first day of a week only.
        const bool newPhase = n == 0 || expected.Moon != model.Row(n - 1).Day.Moon;
        EXPECT_EQ(row.MoonText, newPhase ? lhtest::MoonShortNames[expected.Moon] : "");
        const bool newWeek = n == 0 || expected.Weekday == 0;
        EXPECT_EQ(row.EventText.find("＠") != std::string::npos, newWeek);
        EXPECT_NE(row.EventText.find("酒場："), std::string::npos);
    }
    // The first row, and the twelve phases and ten weeks that begin after it.
    int phases = 0, weeks = 0;
    for (int n = 0; n < CalendarRowCount; ++n) {
        phases += !model.Row(n).MoonText.empty();
        weeks += model.Row(n).EventText.find("＠") != std::string::npos;
    }
    EXPECT_EQ(phases, 13);
    EXPECT_EQ(weeks, 11);
}

TEST_F(CalendarPageModelTest, TheYearChangesWithTheMonthAndTheZoneAndSeparatorsShape) {
    CalendarPageModel model;
    const Moment m = AtVana(1444, 12, 29, 6, 0, 0, 0, 0);  // UTC
    model.Fill(m.T, m.Now, {.Ballista = false, .Racial = false, .Jeuno = false}, "", {U'.', U'時'});
    EXPECT_EQ(model.Row(0).EarthText, "01.15(月) 03時28");
    EXPECT_EQ(model.Row(1).EarthText, "04時26");
    EXPECT_EQ(model.Row(0).VanaText, "1444/12/29");
    EXPECT_EQ(model.Row(1).VanaText, "12/30");
    EXPECT_EQ(model.Row(2).VanaText, "1445/01/01");
    EXPECT_EQ(model.Row(3).VanaText, "01/02");

    // The day that begins at 23:38:25 UTC belongs to the 31st there and to the 1st in Tokyo.
    const Moment utc = NewYear2024(0);
    model.Fill(utc.T, utc.Now, {}, "");
    EXPECT_EQ(model.Row(0).EarthText, "12/31(日) 23:38");
    EXPECT_EQ(model.Row(1).EarthText, "01/01(月) 00:36");
    EXPECT_EQ(model.Row(2).EarthText, "01:33");
}

TEST_F(CalendarPageModelTest, EachCheckBoxAddsItsKindOfEvent) {
    const struct {
        CalendarOptions Options;
        const char* Row0;  // 1444-01-05: ballista 1,50 in the month of pairing 2
        const char* Row1;
    } cases[] = {
        {{false, false, false}, "", ""},
        {{false, false, true}, "酒場：ナイト", "酒場：暗黒騎士"},
        {{false, true, false}, "ミスラ＠オルデール鍾乳洞", ""},
        {{true, false, false}, "～Lv50 パシュハウ", ""},
        {{true, false, true}, "～Lv50 パシュハウ,  酒場：ナイト", "酒場：暗黒騎士"},
        {{true, true, true}, "～Lv50 パシュハウ,  ミスラ＠オルデール鍾乳洞,  酒場：ナイト", "酒場：暗黒騎士"},
    };
    CalendarPageModel model;
    const Moment m = NewYear2024();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Row0) + " / " + c.Row1);
        model.Fill(m.T, m.Now, c.Options, BallistaFile);
        EXPECT_EQ(model.Row(0).EventText, c.Row0);
        EXPECT_EQ(model.Row(1).EventText, c.Row1);
        EXPECT_EQ(model.Row(0).Ballista, c.Options.Ballista);
        for (int n = 0; n < CalendarRowCount; ++n) {
            if (!c.Options.Ballista) {
                EXPECT_FALSE(model.Row(n).Ballista) << n;
                EXPECT_TRUE(model.Row(n).BallistaHint.empty()) << n;
            }
            if (!c.Options.Ballista && !c.Options.Racial && !c.Options.Jeuno) {
                EXPECT_EQ(model.Row(n).EventText, "") << n;
            }
        }
    }
}

TEST_F(CalendarPageModelTest, BallistaDaysFromTheFile) {
    const struct {
        int Row;
        bool Ballista;
        int Banner;
        const char* Hint;
        const char* Text;
    } cases[] = {
        {0, true, 2, "バストゥーク vs. ウィンダス ～Lv50 パシュハウ沼", "～Lv50 パシュハウ"},  // day 5, Area1 01
        {2, true, 0, "サンドリア vs. バストゥーク ～Lv60 ジャグナー森林", "～Lv60 ジャグナー"},  // no comma: area 0
        {4, false, 0, "", ""},  // day 9: an empty value is no match
        {6, false, 0, "", ""},  // day 11: area 3 is no table entry
        {8, false, 0, "", ""},  // day 13: area 2 has pairing 5 in month 1
        {1, false, 0, "", ""},  // day 6: no Card key
        {30, true, 0, "サンドリア vs. バストゥーク ～Lv50 パシュハウ沼", "～Lv50 パシュハウ"},  // month 2: no Area1 02
        {38, true, 0, "サンドリア vs. バストゥーク 無制限 メリファト山地", "無制限 メリファト"},  // 02/13: AREA2 02 missing
    };
    CalendarPageModel model;
    const Moment m = NewYear2024();
    model.Fill(m.T, m.Now, {.Ballista = true, .Racial = false, .Jeuno = false}, BallistaFile);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Row);
        const CalendarRow& row = model.Row(c.Row);
        EXPECT_EQ(row.Ballista, c.Ballista);
        EXPECT_EQ(row.Banner, c.Banner);
        EXPECT_EQ(row.BallistaHint, c.Hint);
        EXPECT_EQ(row.EventText, c.Text);
    }
    model.Fill(m.T, m.Now, {}, "");
    for (int n = 0; n < CalendarRowCount; ++n) EXPECT_FALSE(model.Row(n).Ballista) << "no file, row " << n;
}

// Before 1967 the Vana'diel count is negative and so are the weekday, moon and rotation
// remainders of most days: those show no name rather than read outside the tables.
TEST_F(CalendarPageModelTest, AClockBefore1967ReadsNoNameOutsideTheTables) {
    auto known = [](std::string_view name, std::span<const std::string_view> table) {
        return std::find(table.begin(), table.end(), name) != table.end();
    };
    // Every event is a race at its mine or a tavern, each a name of its table.
    auto knownEvents = [&](std::string_view text) {
        while (!text.empty()) {
            const size_t end = text.find(",  ");
            const std::string_view entry = text.substr(0, end);
            text = end == text.npos ? std::string_view() : text.substr(end + 3);
            constexpr std::string_view tavern = "酒場：";
            constexpr std::string_view at = "＠";
            const size_t mark = entry.find(at);
            if (entry.starts_with(tavern)) {
                if (!known(entry.substr(tavern.size()), TavernNames)) return false;
            } else if (mark == entry.npos || !known(entry.substr(0, mark), RaceNames) ||
                       !known(entry.substr(mark + at.size()), MineNames)) {
                return false;
            }
        }
        return true;
    };
    int nameless = 0;
    CalendarPageModel model;
    for (int day = 0; day < 3; ++day) {
        const Moment m = AtUtc(AddDays(EncodeDateTime(1960, 1, 1), day));
        ASSERT_LT(VanaToSeconds(m.T), 0);
        model.Fill(m.T, m.Now, {}, BallistaFile);
        for (int n = 0; n < CalendarRowCount; ++n) {
            SCOPED_TRACE(testing::Message() << day << "/" << n);
            const CalendarRow& row = model.Row(n);
            EXPECT_TRUE(row.WeekdayHint.empty() ||
                        row.WeekdayHint == std::string(lhtest::WeekdayNames[row.Day.Weekday]) + "曜日");
            EXPECT_TRUE(row.MoonHint.empty() || known(row.MoonHint, MoonNames));
            EXPECT_TRUE(row.MoonText.empty() || known(row.MoonText, MoonShortNames));
            EXPECT_TRUE(knownEvents(row.EventText)) << row.EventText;
            nameless += row.WeekdayHint.empty() + row.MoonHint.empty();
        }
    }
    EXPECT_GT(nameless, 0);
}

TEST(BallistaFile, SplitsTheCardValue) {
    const struct {
        const char* Text;
        uint8_t First, Second;
    } cases[] = {
        {"1,50", 1, 50}, {"60", 0, 60},     {"", 0, 0},       {",", 0, 0},        {"2,", 2, 0},
        {"x,30", 0, 30}, {"1,5,0", 1, 0},   {"300,2", 44, 2}, {"-1,3", 255, 3},   {" 2, 30", 2, 30},
        {"2 ,30", 0, 30}, {"$1,0x1E", 1, 30},
    };
    for (const auto& c : cases) {
        uint8_t first = 99, second = 99;
        SplitBallistaPair(c.Text, first, second);
        EXPECT_EQ(first, c.First) << c.Text;
        EXPECT_EQ(second, c.Second) << c.Text;
    }
}

TEST(BallistaFile, ADayWithoutACardEntryLeavesTheDayAlone) {
    TVanaDateTime t;
    SecondsToVana(t, VanaToSeconds({.Year = 1444, .Month = 3, .Day = 5}));
    TBallistaDay day{7, 8, 9};
    EXPECT_FALSE(ReadBallistaDay("[Area1]\n03=1\n", t, day));
    EXPECT_EQ(day, (TBallistaDay{7, 8, 9}));
    EXPECT_TRUE(ReadBallistaDay(BallistaFile, t, day));
    EXPECT_EQ(day, (TBallistaDay{1, 0, 50}));  // no Area1 key for month 03: pairing 0
    t.Day = 13;
    EXPECT_TRUE(ReadBallistaDay(BallistaFile, t, day));
    EXPECT_EQ(day, (TBallistaDay{2, 0, 99}));
}

TEST(TavernOfTheDay, TwentyFiveTavernsFromTheTwelfth) {
    const struct {
        int64_t DayCount;
        const char* Tavern;
    } cases[] = {{0, "忍者"}, {12, "ウィンダス国民"}, {13, "戦士"}, {25, "忍者"}, {519844, "ナイト"}};
    for (const auto& c : cases) {
        TVanaDateTime t;
        SecondsToVana(t, c.DayCount * VanaSecondsPerDay + 3600);  // any time of the day
        std::string_view tavern;
        GetTavernOfDay(t, tavern);
        EXPECT_EQ(tavern, c.Tavern) << c.DayCount;
    }
}

}  // namespace
}  // namespace lh::test
