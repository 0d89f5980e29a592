/*
 * Checks the racial page model. Refresh shows the current week's race and dungeon and a countdown
 * to the week's end. ShowSchedule lists the weeks of a chosen race as local earth time ranges with
 * their dungeons. A week is eight Vana'diel days starting at 00:00:00 of weekday 0. Races follow
 * one another week by week through a cycle of eight, so each race's weeks recur every 64 days, and
 * the dungeon moves one step through a rotation of three each week.
 */
#include "clock/ui/models/RacialPageModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

#include "clock/core/GameData.h"
#include "tests/host/core/GameTables.h"
#include "tests/host/ui/PageMoments.h"

namespace lh::test {
namespace {

// The week of 1444-01-01 (weekday 0) is that of race 6 (ミスラ) and dungeon 2 (オルデール鍾乳洞);
// it begins at 2023-12-31 19:48:01 UTC, 2024-01-01 04:48:01 in Tokyo, on a whole earth second.
constexpr int64_t WeekEarthSeconds = 27648;        // 8 Vana'diel days
// Rows of one race are a full cycle apart: 64 * 3456 = 221184 s.
constexpr int64_t CycleEarthSeconds = 64 * 3456;  // 64 Vana'diel days: 61 h 26 min 24 s
// There are 8 * 86400 - 25 = 691175 Vana'diel seconds from the week's first second to the start of
// the earth second that holds its last one, which is 27647 at 25 per earth second.
constexpr int64_t RangeEarthSeconds = 27647;       // a week less one Vana'diel second, rounded down

struct UpperCase {
    const char* Name;
    Moment At;
    const char* Race;
    const char* Mine;
    const char* TimeLeft;
};

using RacialPageModelTest = PageModelTest;

TEST_F(RacialPageModelTest, UpperPartThroughTheWeek) {
    const Moment lastSecond = AtVana(1444, 1, 8, 23, 59, 59);
    Moment stale = lastSecond;  // a tick's Vana'diel moment that the clock has already left
    stale.Now.Utc = AddSeconds(stale.Now.Utc, 2);
    // The first second worked through: to 23:59:59 of day 8 are 691199 Vana'diel seconds, which is
    // 27647 whole earth seconds, plus one gives 27648 s, shown as 07:40:48. 01-30 is weekday 5, so
    // its week began on 01-25 and runs to day 32, leaving three days, 10368 s.
    const UpperCase cases[] = {
        {"first second of the week", AtVana(1444, 1, 1, 0, 0, 0), "ミスラ", "オルデール鍾乳洞", "07:40:48"},
        {"half an earth second later", AtVana(1444, 1, 1, 0, 0, 0, 500), "ミスラ", "オルデール鍾乳洞", "07:40:47"},
        {"the middle of the fifth day", AtVana(1444, 1, 5, 12, 0, 0), "ミスラ", "オルデール鍾乳洞", "03:21:36"},
        {"the last second of the week", lastSecond, "ミスラ", "オルデール鍾乳洞", "00:00:01"},
        {"its last millisecond", AtVana(1444, 1, 8, 23, 59, 59, 999), "ミスラ", "オルデール鍾乳洞", "00:00:00"},
        {"a stale moment never counts below zero", stale, "ミスラ", "オルデール鍾乳洞", "00:00:00"},
        {"the next week: the next race, the dungeon moves on", AtVana(1444, 1, 9, 0, 0, 0), "ガルカ", "グスゲン鉱山",
         "07:40:48"},
        {"a week across the month end ends on day 32, that is 02-02", AtVana(1444, 1, 30, 0, 0, 0), "ヒューム♀",
         "オルデール鍾乳洞", "02:52:48"},
        {"the reference moment: race 2, dungeon 1, weekday 5", AtVana(934, 8, 4, 18, 0, 0), "エルヴァーン♂",
         "シャクラミの迷宮", "02:09:36"},
        {"another time zone converts both ends alike", AtVana(1444, 1, 5, 12, 0, 0, 0, 300), "ミスラ",
         "オルデール鍾乳洞", "03:21:36"},
    };
    RacialPageModel model;
    for (const UpperCase& c : cases) {
        SCOPED_TRACE(c.Name);
        model.Refresh(c.At.T, c.At.Now);
        EXPECT_EQ(model.RaceName(), c.Race);
        EXPECT_EQ(model.MineName(), c.Mine);
        EXPECT_EQ(model.TimeLeft().View(), c.TimeLeft);
    }
}

// From 07:30:00 of day 3 to 23:59:59 of day 8 are 491399 Vana'diel seconds, whole earth
// seconds 19655; the clock is 250 ms into its second, and one second is added.
TEST_F(RacialPageModelTest, TheTimeLeftIsTheEndOfTheWeekPlusOneSecond) {
    const Moment m = AtVana(1444, 1, 3, 7, 30, 0, 250);
    RacialPageModel model;
    model.Refresh(m.T, m.Now);
    // 491399 / 25 gives 19655 whole seconds, and 19655000 - 250 + 1000 = 19655750 ms, shown
    // truncated as 05:27:35.
    EXPECT_EQ(model.LeftMs(), 19655750);
    EXPECT_EQ(model.TimeLeft().View(), "05:27:35");
}

struct WeekCase {
    const char* Name;
    Moment At;
    int Race;
    int32_t Year, Month, Day;
};

TEST_F(RacialPageModelTest, FirstWeekOfTheChosenRace) {
    // From a week of race 6 that began on 01-01, race r's week lies (r - 6) mod 8 weeks ahead.
    // Race 5 is seven weeks, 56 days, on, at day 57 of the year, which is 02-27.
    const WeekCase cases[] = {
        {"the current race: the current week, begun before", AtVana(1444, 1, 3, 12, 0, 0), 6, 1444, 1, 1},
        {"the race after the current one: where this week ends", AtVana(1444, 1, 3, 12, 0, 0), 7, 1444, 1, 9},
        {"two races on, across the end of the cycle", AtVana(1444, 1, 3, 12, 0, 0), 0, 1444, 1, 17},
        {"the race before the current one: seven weeks ahead", AtVana(1444, 1, 3, 12, 0, 0), 5, 1444, 2, 27},
        {"two races before", AtVana(1444, 1, 3, 12, 0, 0), 4, 1444, 2, 19},
        {"the last second of the week is still the current week", AtVana(1444, 1, 8, 23, 59, 59), 6, 1444, 1, 1},
        {"a second later the race is seven weeks ahead", AtVana(1444, 1, 9, 0, 0, 0), 6, 1444, 3, 5},
        {"at the reference moment (race 2) its own week", AtVana(934, 8, 4, 18, 0, 0), 2, 934, 7, 29},
    };
    for (const WeekCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Whatever the race, the week returned begins at 00:00:00 of a weekday-0 day.
        const TVanaDateTime w = FirstWeekOfRace(c.At.T, c.Race);
        EXPECT_EQ(w.Year, c.Year);
        EXPECT_EQ(w.Month, c.Month);
        EXPECT_EQ(w.Day, c.Day);
        EXPECT_EQ(w.Hour, 0);
        EXPECT_EQ(w.Minute, 0);
        EXPECT_EQ(w.Second, 0);
        EXPECT_EQ(w.Weekday, 0);
    }
}

struct RowCase {
    const char* Name;
    Moment At;
    int Race;
    DateTimeSeparators Separators;
    const wchar_t* Row0;
    const char* Mine0;
};

TEST_F(RacialPageModelTest, FirstRowOfTheSchedule) {
    const Moment now = AtVana(1444, 1, 3, 12, 0, 0);
    // Row 0 of the current race is the week already running. The race before lies 7 * 27648 s
    // after 04:48:01, landing on 01-03 10:33:37.
    const RowCase cases[] = {
        {"the current race", now, 6, {}, L"2024/01/01 04:48:01 ~ 2024/01/01 12:28:48", "オルデール鍾乳洞"},
        {"the next race", now, 7, {}, L"2024/01/01 12:28:49 ~ 2024/01/01 20:09:36", "グスゲン鉱山"},
        {"the race before", now, 5, {}, L"2024/01/03 10:33:37 ~ 2024/01/03 18:14:24", "グスゲン鉱山"},
        {"in UTC", AtVana(1444, 1, 3, 12, 0, 0, 0, 0), 6, {}, L"2023/12/31 19:48:01 ~ 2024/01/01 03:28:48",
         "オルデール鍾乳洞"},
        {"the region's separators", now, 6, {L'-', L'.'}, L"2024-01-01 04.48.01 ~ 2024-01-01 12.28.48",
         "オルデール鍾乳洞"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.Name);
        RacialPageModel model;
        model.ShowSchedule(c.Race, c.At.Now, c.Separators);
        EXPECT_EQ(model.Row(0).Range, c.Row0);
        EXPECT_EQ(model.Row(0).Name.View(), c.Mine0);
    }
}

TEST_F(RacialPageModelTest, RowsFollowEverySixtyFourDays) {
    RacialPageModel model;
    model.ShowSchedule(6, AtVana(1444, 1, 3, 12, 0, 0).Now);
    // Row 1 starts a full cycle of 221184 s, that is 2 days 13:26:24, after row 0.
    EXPECT_EQ(model.Row(1).Range, L"2024/01/03 18:14:25 ~ 2024/01/04 01:55:12");
    const char* mines[3] = {"グスゲン鉱山", "シャクラミの迷宮", "オルデール鍾乳洞"};
    for (int i = 0; i < RacialScheduleRows; ++i) {
        const ScheduleRow& row = model.Row(i);
        // Eight weeks on is eight dungeon steps, two more than a whole number of rotations, so the
        // index steps by 2 mod 3 from row 0's 2.
        EXPECT_EQ(row.Name.View(), mines[(2 + 2 * i) % 3]) << i;
        EXPECT_EQ(MillisecondsBetween(row.EndLocal, row.StartLocal), RangeEarthSeconds * 1000) << i;
        if (i > 0) {
            EXPECT_EQ(MillisecondsBetween(row.StartLocal, model.Row(i - 1).StartLocal), CycleEarthSeconds * 1000);
        }
    }
}

// Whatever the moment and the race, every row is a week of that race: its first second is
// 00:00:00 of a weekday-0 day in Vana'diel time, its dungeon is that week's, and row 0 is the
// first such week that has not ended.
TEST_F(RacialPageModelTest, EveryRowIsAWeekOfTheChosenRace) {
    const Moment moments[] = {AtVana(1444, 1, 3, 12, 0, 0), AtVana(1444, 12, 28, 6, 0, 0, 0, 300),
                              AtVana(1444, 12, 30, 23, 59, 59), AtVana(934, 8, 4, 18, 0, 0)};
    for (const Moment& m : moments) {
        for (int race = 0; race < RaceCount; ++race) {
            SCOPED_TRACE(::testing::Message() << m.T.Year << "-" << m.T.Month << "-" << m.T.Day << " race " << race);
            RacialPageModel model;
            model.ShowSchedule(race, m.Now);
            // The rows are in local earth time, so now is compared in local time too.
            const DateTime local = LocalTimeOf(m.Now);
            // Not ended, and at most seven weeks ahead.
            EXPECT_GT(AddSeconds(model.Row(0).EndLocal, 1), local);
            EXPECT_LE(MillisecondsBetween(model.Row(0).StartLocal, local), 7 * WeekEarthSeconds * 1000);
            for (int i = 0; i < RacialScheduleRows; ++i) {
                const ScheduleRow& row = model.Row(i);
                TVanaDateTime start;
                // Adding the bias minutes turns local earth time back into UTC before it is read
                // as a Vana'diel moment.
                UtcToVanaDateTime(AddSeconds(row.StartLocal, MinutesToSeconds(m.Now.Bias)), start);
                EXPECT_EQ(start.Weekday, 0) << i;
                EXPECT_EQ(start.Hour * 3600 + start.Minute * 60 + start.Second, 0) << i;
                int32_t mod8 = 0, mod3 = 0;
                // mod8 is the week's race and mod3 is its dungeon's index.
                GetVanaWeekRotation(start, mod8, mod3);
                EXPECT_EQ(mod8, race) << i;
                EXPECT_EQ(row.Name.View(), lhtest::MineNames[mod3]) << i;
                TVanaDateTime end;
                UtcToVanaDateTime(AddSeconds(row.EndLocal, MinutesToSeconds(m.Now.Bias)), end);
                // The end lands on weekday 7 in hour 23, the last day of the same week.
                EXPECT_EQ(end.Weekday, 7) << i;
                EXPECT_EQ(end.Hour, 23) << i;
            }
        }
    }
}

// Before 1967 the Vana'diel count is negative and so are the rotation's remainders: those
// weeks show no names rather than read outside the tables.
TEST_F(RacialPageModelTest, AClockBefore1967ReadsNoNameOutsideTheTables) {
    // A name passes if it is empty or one of the table's entries.
    auto known = [](std::string_view name, std::span<const std::string_view> table) {
        return name.empty() || std::find(table.begin(), table.end(), name) != table.end();
    };
    int empty = 0;
    // 24 days span three weeks of 1960.
    for (int day = 0; day < 24; ++day) {
        const Moment m = AtUtc(AddDays(EncodeDateTime(1960, 1, 1), day));
        ASSERT_LT(VanaToSeconds(m.T), 0);
        RacialPageModel model;
        model.Refresh(m.T, m.Now);
        EXPECT_TRUE(known(model.RaceName(), RaceNames)) << day;
        EXPECT_TRUE(known(model.MineName(), MineNames)) << day;
        empty += model.RaceName().empty();
        // The chosen race changes with the day, so the rows of different races are read.
        model.ShowSchedule(day % RaceCount, m.Now);
        for (int i = 0; i < RacialScheduleRows; ++i) EXPECT_TRUE(known(model.Row(i).Name.View(), MineNames)) << i;
    }
    // At least one day must show no race, so the negative-remainder branch is reached.
    EXPECT_GT(empty, 0);
}

// Before any ShowSchedule, every row is blank in both name and range.
TEST_F(RacialPageModelTest, NoScheduleBeforeOneIsShown) {
    RacialPageModel model;
    for (int i = 0; i < RacialScheduleRows; ++i) {
        EXPECT_TRUE(model.Row(i).Name.Empty());
        EXPECT_TRUE(model.Row(i).Range.empty());
    }
}

}  // namespace
}  // namespace lh::test
