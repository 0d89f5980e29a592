/*
 * Checks the proleptic Gregorian day arithmetic behind DateTime, a millisecond count from midnight
 * of 0001-01-01. It covers encoding and decoding fields, day numbers, weekdays from 1 for Monday
 * to 7 for Sunday, validation, and distances and sums. One test walks every day from year 1 to
 * 9999, so a change to the leap-year or month rules fails at the first wrong day.
 */
#include "clock/core/DateTime.h"

#include <gtest/gtest.h>

#include "tests/host/core/Printers.h"

namespace {

using lh::DateTime;
using lh::DateTimeFields;

struct DayCase {
    int32_t year, month, day;
    int64_t dayNumber;  // days since 0001-01-01
    int32_t dayOfTheWeek;
};

class DayNumberTest : public testing::TestWithParam<DayCase> {};

// The time 13:14:15.016 rides along to show that the day part and the time part round-trip
// together.
TEST_P(DayNumberTest, EncodesDecodesAndNamesTheWeekday) {
    const DayCase& c = GetParam();
    EXPECT_EQ(lh::DayNumber(c.year, c.month, c.day), c.dayNumber);
    const DateTime t = lh::EncodeDateTime(c.year, c.month, c.day, 13, 14, 15, 16);
    EXPECT_EQ(lh::DecodeDateTime(t), (DateTimeFields{c.year, c.month, c.day, 13, 14, 15, 16}));
    EXPECT_EQ(lh::DayOfTheWeek(t), c.dayOfTheWeek);
}

INSTANTIATE_TEST_SUITE_P(Anchors, DayNumberTest, testing::Values(
    DayCase{1, 1, 1, 0, 1},               // a Monday
    DayCase{1, 12, 31, 364, 1},
    DayCase{4, 2, 29, 1154, 7},           // first leap day
    DayCase{100, 3, 1, 36218, 1},         // 100 is no leap year
    DayCase{400, 2, 29, 145790, 2},       // 400 is one
    DayCase{1900, 3, 1, 693654, 4},
    DayCase{1970, 1, 1, 719162, 4},
    DayCase{2000, 2, 29, 730178, 2},
    DayCase{2003, 12, 1, 731549, 1},
    DayCase{2024, 1, 1, 738885, 1},
    DayCase{2024, 3, 31, 738975, 7},
    DayCase{9999, 12, 31, 3652058, 5}));

// n × MillisecondsPerDay is midnight of day n, so each step must land exactly one day, month or
// year after the last, and DayNumber must give n back; day 3652058 is 9999-12-31.
TEST(DateTimeTest, EveryDayFromYearOneTo9999FollowsItsPredecessor) {
    DateTimeFields prev = lh::DecodeDateTime(lh::EncodeDate(1, 1, 1));
    for (int64_t n = 1; n <= 3652058; ++n) {
        const DateTimeFields f = lh::DecodeDateTime({n * lh::MillisecondsPerDay});
        const bool nextDay = f.Year == prev.Year && f.Month == prev.Month && f.Day == prev.Day + 1;
        const bool nextMonth = f.Year == prev.Year && f.Month == prev.Month + 1 && f.Day == 1 &&
                               prev.Day == lh::DaysInMonth(prev.Year, prev.Month);
        const bool nextYear = f.Year == prev.Year + 1 && f.Month == 1 && f.Day == 1 && prev.Month == 12 && prev.Day == 31;
        ASSERT_TRUE(nextDay || nextMonth || nextYear) << "day " << n << ": " << f.Year << "-" << f.Month << "-" << f.Day;
        ASSERT_EQ(lh::DayNumber(f.Year, f.Month, f.Day), n);
        prev = f;
    }
    EXPECT_EQ(prev, (DateTimeFields{9999, 12, 31, 0, 0, 0, 0}));
}

// One millisecond before the epoch decodes to the last millisecond of the previous day in year 0,
// so the day is found by flooring rather than truncating toward zero; that day is a Sunday.
TEST(DateTimeTest, CountsBeforeYearOneDecodeWithAPositiveTimeOfDay) {
    EXPECT_EQ(lh::DecodeDateTime({-1}), (DateTimeFields{0, 12, 31, 23, 59, 59, 999}));
    EXPECT_EQ(lh::DayOfTheWeek({-1}), 7);
}

struct ValidityCase {
    DateTimeFields fields;
    bool valid;
};

class TryEncodeTest : public testing::TestWithParam<ValidityCase> {};

TEST_P(TryEncodeTest, AcceptsOnlyRealDatesAndTimes) {
    // −42 marks the output so a rejected field set can be shown to leave it untouched.
    DateTime t{-42};
    EXPECT_EQ(lh::TryEncodeDateTime(GetParam().fields, t), GetParam().valid);
    if (GetParam().valid)
        EXPECT_EQ(lh::DecodeDateTime(t), GetParam().fields);
    else
        EXPECT_EQ(t.Milliseconds, -42);
}

// Years run from 1 to 9999, 1900 fails and 2000 passes the century rule, and the time parts must
// stay below 24, 60, 60 and 1000 and must not be negative.
INSTANTIATE_TEST_SUITE_P(Cases, TryEncodeTest, testing::Values(
    ValidityCase{{2024, 2, 29, 23, 59, 59, 999}, true},
    ValidityCase{{2023, 2, 29, 0, 0, 0, 0}, false},
    ValidityCase{{1900, 2, 29, 0, 0, 0, 0}, false},
    ValidityCase{{2000, 2, 29, 0, 0, 0, 0}, true},
    ValidityCase{{2024, 4, 31, 0, 0, 0, 0}, false},
    ValidityCase{{2024, 13, 1, 0, 0, 0, 0}, false},
    ValidityCase{{2024, 0, 1, 0, 0, 0, 0}, false},
    ValidityCase{{2024, 1, 0, 0, 0, 0, 0}, false},
    ValidityCase{{0, 12, 31, 0, 0, 0, 0}, false},
    ValidityCase{{10000, 1, 1, 0, 0, 0, 0}, false},
    ValidityCase{{2024, 1, 1, 24, 0, 0, 0}, false},
    ValidityCase{{2024, 1, 1, 0, 60, 0, 0}, false},
    ValidityCase{{2024, 1, 1, 0, 0, 60, 0}, false},
    ValidityCase{{2024, 1, 1, 0, 0, 0, 1000}, false},
    ValidityCase{{2024, 1, 1, 0, 0, 0, -1}, false}));

// b − a is 1 day 23:59:59, truncated to 1 whichever argument comes first; DateTime{} is day 0, so
// 2003-12-01 gives its own day number, 731549.
TEST(DateTimeTest, DaysBetweenIsTheTruncatedDistanceEitherWayRound) {
    const DateTime a = lh::EncodeDateTime(2024, 1, 1, 0, 0, 1);
    const DateTime b = lh::EncodeDateTime(2024, 1, 3, 0, 0, 0);
    EXPECT_EQ(lh::DaysBetween(b, a), 1);  // one second short of two days
    EXPECT_EQ(lh::DaysBetween(a, b), 1);
    EXPECT_EQ(lh::DaysBetween(lh::EncodeDate(2003, 12, 1), DateTime{}), 731549);
    EXPECT_EQ(lh::DaysBetween(a, a), 0);
}

// Day steps cross a year end and both sides of a leap day, and a one-second step across midnight
// keeps the 500 milliseconds.
TEST(DateTimeTest, AddingCrossesMonthYearAndLeapDay) {
    EXPECT_EQ(lh::AddDays(lh::EncodeDate(2023, 12, 31), 1), lh::EncodeDate(2024, 1, 1));
    EXPECT_EQ(lh::AddDays(lh::EncodeDate(2024, 2, 28), 1), lh::EncodeDate(2024, 2, 29));
    EXPECT_EQ(lh::AddDays(lh::EncodeDate(2024, 3, 1), -1), lh::EncodeDate(2024, 2, 29));
    EXPECT_EQ(lh::AddSeconds(lh::EncodeDateTime(2023, 12, 31, 23, 59, 59, 500), 1),
              lh::EncodeDateTime(2024, 1, 1, 0, 0, 0, 500));
    // With the later time first, the gap of 1.75 seconds comes out as 1750.
    EXPECT_EQ(lh::MillisecondsBetween(lh::EncodeDateTime(2024, 1, 1, 0, 0, 1), lh::EncodeDateTime(2023, 12, 31, 23, 59, 59, 250)),
              1750);
}

}  // namespace
