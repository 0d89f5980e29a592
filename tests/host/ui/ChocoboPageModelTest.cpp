/*
 * Checks the chocobo page model at fixed moments. Refresh fills one destination cell per stable
 * and a countdown to the end of the current Vana'diel day. ShowSchedule fills rows that each cover
 * one following Vana'diel day, as a local earth time range with that day's destination. Each call
 * gets both the Vana'diel moment and the earth snapshot, and destinations follow the day count mod
 * 3.
 */
#include "clock/ui/models/ChocoboPageModel.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/host/ui/PageMoments.h"

namespace lh::test {
namespace {

// 1444-01-01 has day count 519840, a multiple of 3; its first second is 2024-01-01 04:48:01 in
// Tokyo, on a whole earth second.
constexpr int64_t DayEarthSeconds = 3456;    // 57 min 36 s
// The last earth second of a day holds 23:59:59 and begins at 23:59:35. Start to end therefore
// spans 86400 - 25 = 86375 Vana'diel seconds, which at 25 per earth second is 3455.
constexpr int64_t RangeEarthSeconds = 3455;  // a day less one Vana'diel second, rounded down

struct UpperCase {
    const char* Name;
    Moment At;
    const char* Destinations[ChocoboStableCount];
    const char* TimeLeft;
};

using ChocoboPageModelTest = PageModelTest;

TEST_F(ChocoboPageModelTest, UpperPartThroughTheThreeDays) {
    Moment stale = AtVana(1444, 1, 1, 23, 59, 59);
    // The earth clock runs 2 s past the earth second that holds 23:59:59, beyond the day's end,
    // while T stays at that second, so the countdown has to clamp at zero.
    stale.Now.Utc = AddSeconds(stale.Now.Utc, 2);
    // Noon worked through: to 23:59:59 are 43199 Vana'diel seconds, which is 1727 whole earth
    // seconds, and the added second makes 1728 s, shown as 00:28:48. With the Ms argument at 999
    // the last second drops to 00:00:00.
    const UpperCase cases[] = {
        {"day mod 3 = 0 at its first second", AtVana(1444, 1, 1, 0, 0, 0), {"→ バス", "→ ウィン", "→ ジュノ", "→ ノーグ"},
         "00:57:36"},
        {"noon", AtVana(1444, 1, 1, 12, 0, 0), {"→ バス", "→ ウィン", "→ ジュノ", "→ ノーグ"}, "00:28:48"},
        {"the last second of the day", AtVana(1444, 1, 1, 23, 59, 59), {"→ バス", "→ ウィン", "→ ジュノ", "→ ノーグ"},
         "00:00:01"},
        {"its last millisecond", AtVana(1444, 1, 1, 23, 59, 59, 999), {"→ バス", "→ ウィン", "→ ジュノ", "→ ノーグ"},
         "00:00:00"},
        {"a stale moment never counts below zero", stale, {"→ バス", "→ ウィン", "→ ジュノ", "→ ノーグ"}, "00:00:00"},
        {"day mod 3 = 1: Kazham's cell is empty, without the arrow", AtVana(1444, 1, 2, 0, 0, 0),
         {"→ ウィン", "→ ジュノ", "→ サンド", ""}, "00:57:36"},
        {"day mod 3 = 2: empty again", AtVana(1444, 1, 3, 6, 0, 0), {"→ ジュノ", "→ サンド", "→ バス", ""}, "00:43:12"},
        {"the reference moment: day mod 3 = 0", AtVana(934, 8, 4, 18, 0, 0), {"→ バス", "→ ウィン", "→ ジュノ", "→ ノーグ"},
         "00:14:24"},
        {"another time zone converts both ends alike", AtVana(1444, 1, 1, 12, 0, 0, 0, 0),
         {"→ バス", "→ ウィン", "→ ジュノ", "→ ノーグ"}, "00:28:48"},
    };
    // One model serves every case, so each Refresh must overwrite all four cells, emptying the
    // fourth on days it has no destination.
    ChocoboPageModel model;
    for (const UpperCase& c : cases) {
        SCOPED_TRACE(c.Name);
        model.Refresh(c.At.T, c.At.Now);
        for (int s = 0; s < ChocoboStableCount; ++s) EXPECT_EQ(model.Destination(s).View(), c.Destinations[s]) << s;
        EXPECT_EQ(model.TimeLeft().View(), c.TimeLeft);
    }
}

// From 20:15:00 to 23:59:59 are 13499 Vana'diel seconds, whole earth seconds 539; the clock is
// 750 ms into its second, and one second is added.
TEST_F(ChocoboPageModelTest, TheTimeLeftIsTheEndOfTheDayPlusOneSecond) {
    const Moment m = AtVana(1444, 1, 30, 20, 15, 0, 750);
    ChocoboPageModel model;
    model.Refresh(m.T, m.Now);
    // 539 whole seconds, less the 750 ms already gone, plus the added 1000 ms: 539000 - 750 + 1000
    // = 539250. The text truncates this to 539 s, 00:08:59.
    EXPECT_EQ(model.LeftMs(), 539250);
    EXPECT_EQ(model.TimeLeft().View(), "00:08:59");
}

struct ScheduleCase {
    const char* Name;
    int Stable;
    const char* Destinations[3];  // rows 0 to 2; the cycle repeats
};

TEST_F(ChocoboPageModelTest, ScheduleDestinationsOfEachStable) {
    // Today is day mod 3 = 0: the rows begin with day mod 3 = 1.
    const ScheduleCase cases[] = {
        {"サンドリア", 0, {"→ ウィンダス", "→ ジュノ", "→ バストゥーク"}},
        {"バストゥーク", 1, {"→ ジュノ", "→ サンドリア", "→ ウィンダス"}},
        {"ウィンダス", 2, {"→ サンドリア", "→ バストゥーク", "→ ジュノ"}},
        {"カザム: one day in three", 3, {"", "", "→ ノーグ"}},
    };
    const Moment now = AtVana(1444, 1, 1, 12, 0, 0);
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ChocoboPageModel model;
        model.ShowSchedule(c.Stable, now.Now);
        // Schedule rows carry the long names, while the upper cells carry the short ones; the
        // names repeat every three rows.
        for (int i = 0; i < ChocoboScheduleRows; ++i) EXPECT_EQ(model.Row(i).Name.View(), c.Destinations[i % 3]) << i;
    }
}

TEST_F(ChocoboPageModelTest, RowsAreTheTenDaysAfterToday) {
    const Moment now = AtVana(1444, 1, 1, 12, 0, 0);
    ChocoboPageModel model;
    model.ShowSchedule(0, now.Now);
    // Today starts at 04:48:01, so row 0 (day 1444-01-02) starts 3456 s later at 05:45:37 and ends
    // 3455 s after that at 06:43:12. Row 9 starts 34560 s, that is 9 h 36 min, after today.
    EXPECT_EQ(model.Row(0).Range, L"2024/01/01 05:45:37 ~ 2024/01/01 06:43:12");
    EXPECT_EQ(model.Row(1).Range, L"2024/01/01 06:43:13 ~ 2024/01/01 07:40:48");
    EXPECT_EQ(model.Row(9).Range, L"2024/01/01 14:24:01 ~ 2024/01/01 15:21:36");
    // Row 0 begins where today ends.
    EXPECT_EQ(model.Row(0).StartLocal, EncodeDateTime(2024, 1, 1, 5, 45, 37));
    for (int i = 0; i < ChocoboScheduleRows; ++i) {
        const ScheduleRow& row = model.Row(i);
        EXPECT_EQ(MillisecondsBetween(row.EndLocal, row.StartLocal), RangeEarthSeconds * 1000) << i;
        if (i > 0) {
            EXPECT_EQ(MillisecondsBetween(row.StartLocal, model.Row(i - 1).StartLocal), DayEarthSeconds * 1000);
        }
    }

    ChocoboPageModel utc;
    // Bias 0 moves the same rows nine hours earlier, to UTC, and the separators replace the '/'
    // and ':' of the default format.
    utc.ShowSchedule(0, AtVana(1444, 1, 1, 12, 0, 0, 0, 0).Now, {L'-', L'.'});
    EXPECT_EQ(utc.Row(0).Range, L"2023-12-31 20.45.37 ~ 2023-12-31 21.43.12");
}

// The days run on across the month and the year: each row is the next Vana'diel day at 00:00:00.
TEST_F(ChocoboPageModelTest, RowsRunOnAcrossMonthAndYear) {
    const struct {
        Moment At;
        int32_t Year, Month, Day;  // of row 0
    } cases[] = {
        {AtVana(1444, 1, 30, 0, 0, 0), 1444, 2, 1},
        {AtVana(1444, 12, 25, 23, 59, 59, 999, 300), 1444, 12, 26},
        {AtVana(1444, 12, 30, 8, 0, 0), 1445, 1, 1},
    };
    for (const auto& c : cases) {
        ChocoboPageModel model;
        model.ShowSchedule(3, c.At.Now);
        TVanaDateTime expected;
        expected.Year = c.Year;
        expected.Month = c.Month;
        expected.Day = c.Day;
        int64_t seconds = VanaToSeconds(expected);
        // The expected start steps by one Vana'diel day per row, so month and year carries come
        // from VanaToSeconds; 1444-12-30 rolls on to 1445-01-01.
        for (int i = 0; i < ChocoboScheduleRows; ++i, seconds += VanaSecondsPerDay) {
            TVanaDateTime start, end;
            // StartLocal is local earth time, so adding the bias minutes turns it back into UTC
            // before it is read as a Vana'diel moment.
            UtcToVanaDateTime(AddSeconds(model.Row(i).StartLocal, MinutesToSeconds(c.At.Now.Bias)), start);
            UtcToVanaDateTime(AddSeconds(model.Row(i).EndLocal, MinutesToSeconds(c.At.Now.Bias)), end);
            EXPECT_EQ(VanaToSeconds(start), seconds) << c.Year << "-" << c.Month << "-" << c.Day << " row " << i;
            // The earth second that holds 23:59:59 begins at 23:59:35.
            EXPECT_EQ(VanaToSeconds(end), seconds + VanaSecondsPerDay - 25) << i;
            EXPECT_EQ(model.Row(i).Name.View(), GetVanaDayMod3(start) == 0 ? "→ ノーグ" : "") << i;
        }
    }
}

TEST_F(ChocoboPageModelTest, AStableOutsideTheFourKeepsTheDestinations) {
    ChocoboPageModel model;
    // Stable 1's names are set first. The later calls with 4 and -1 keep those names unchanged but
    // recompute the ranges, so row 0 moves a day on to 06:43:13.
    model.ShowSchedule(1, AtVana(1444, 1, 1, 12, 0, 0).Now);
    for (int other : {4, -1}) {
        model.ShowSchedule(other, AtVana(1444, 1, 2, 12, 0, 0).Now);
        for (int i = 0; i < ChocoboScheduleRows; ++i) {
            const char* bastok[3] = {"→ ジュノ", "→ サンドリア", "→ ウィンダス"};
            EXPECT_EQ(model.Row(i).Name.View(), bastok[i % 3]) << other << " row " << i;
        }
        EXPECT_EQ(model.Row(0).Range, L"2024/01/01 06:43:13 ~ 2024/01/01 07:40:48") << other;
    }
}

// Before 1967 the Vana'diel count and its day mod 3 are negative: no destination, rather than
// one read outside the table.
TEST_F(ChocoboPageModelTest, AClockBefore1967ShowsNoDestination) {
    for (int day = 0; day < 3; ++day) {
        const Moment m = AtUtc(AddDays(EncodeDateTime(1960, 1, 1), day));
        ASSERT_LT(VanaToSeconds(m.T), 0);
        ChocoboPageModel model;
        model.Refresh(m.T, m.Now);
        // A negative day count can still leave mod 3 at 0, so only negative remainders require
        // empty cells.
        if (GetVanaDayMod3(m.T) < 0) {
            for (int s = 0; s < ChocoboStableCount; ++s) EXPECT_TRUE(model.Destination(s).Empty()) << day;
        }
        model.ShowSchedule(0, m.Now);
        EXPECT_FALSE(model.Row(0).Range.empty());
    }
}

TEST_F(ChocoboPageModelTest, DestinationTexts) {
    CellText text;
    // ChocoboDestinationText prefixes the arrow and a space to a name and leaves an empty name
    // empty.
    ChocoboDestinationText("ジュノ", text);
    EXPECT_EQ(text.View(), "→ ジュノ");
    ChocoboDestinationText("", text);
    EXPECT_TRUE(text.Empty());
    ChocoboDestinationText("バストゥーク", text);
    EXPECT_EQ(text.View(), "→ バストゥーク");
}

}  // namespace
}  // namespace lh::test
