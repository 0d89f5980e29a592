#include "clock/ui/models/ScheduleModel.h"

#include <gtest/gtest.h>

#include "tests/host/ui/PageMoments.h"

namespace lh::test {
namespace {

constexpr int64_t Sec = 1000;

using ScheduleModelTest = PageModelTest;

// Time left = event - now + 1 s, with the milliseconds of now: a count-down shows "00:01" up to
// the event's own second and "00:00" during it, and never goes below zero.
TEST_F(ScheduleModelTest, TimeLeftCountsMillisecondsOfNowAndStopsAtZero) {
    const DateTime event = EncodeDateTime(2024, 1, 1, 12, 0, 0);  // local time
    struct Case {
        DateTime Local;
        int64_t LeftMs;
        const char* Text;
    } cases[] = {
        {EncodeDateTime(2024, 1, 1, 11, 59, 55, 0), 6000, "00:06"},
        {EncodeDateTime(2024, 1, 1, 11, 59, 55, 1), 5999, "00:05"},
        {EncodeDateTime(2024, 1, 1, 11, 59, 55, 999), 5001, "00:05"},
        {EncodeDateTime(2024, 1, 1, 11, 59, 59, 999), 1001, "00:01"},
        {EncodeDateTime(2024, 1, 1, 12, 0, 0, 0), 1000, "00:01"},
        {EncodeDateTime(2024, 1, 1, 12, 0, 0, 999), 1, "00:00"},
        {EncodeDateTime(2024, 1, 1, 12, 0, 1, 0), 0, "00:00"},
        {EncodeDateTime(2024, 1, 1, 12, 0, 7, 250), 0, "00:00"},  // a stale moment or a clock set forward
    };
    for (const Case& c : cases) {
        for (const int32_t bias : {TokyoBias, 0, 300}) {
            // The snapshot holds UTC: local + bias.
            const EarthClockSnapshot now{AddSeconds(c.Local, MinutesToSeconds(bias)), bias};
            ASSERT_EQ(LocalTimeOf(now), c.Local);
            const int64_t left = TimeLeftUntil(now, event);
            EXPECT_EQ(left, c.LeftMs) << c.Text << " bias " << bias;
            CellText text;
            FormatMinSec(text, left);
            EXPECT_EQ(text.View(), c.Text);
        }
    }
}

TEST_F(ScheduleModelTest, TimeLeftOfAVanaMomentUsesTheSnapshotsBiasOnBothSides) {
    // One Vana'diel hour is 144 earth seconds.
    for (const int32_t bias : {TokyoBias, 0, 60, 480}) {
        const Moment m = AtVana(1444, 1, 5, 17, 0, 0, 0, bias);
        EXPECT_EQ(TimeLeftUntilVana(m.Now, 1444, 1, 5, 18, 0, 0), (144 + 1) * Sec) << bias;
        // A day's end is its last second, 23:59:59: 25199 Vana'diel seconds after 17:00:00, which
        // is 1007.96 earth seconds and falls in the earth second 1007.
        EXPECT_EQ(TimeLeftUntilVanaDayEnd(m.Now, 1444, 1, 5), (1007 + 1) * Sec) << bias;
    }
}

TEST_F(ScheduleModelTest, DayEndOfTheLastDayOfAYearRollsIntoTheNext) {
    const Moment m = AtVana(1443, 12, 30, 0, 0, 0);
    // One Vana'diel day is 3456 earth seconds; its last second lies in the earth second 3455.
    EXPECT_EQ(TimeLeftUntilVanaDayEnd(m.Now, 1443, 12, 30), (3455 + 1) * Sec);
    EXPECT_EQ(TimeLeftUntilVana(m.Now, 1443, 12, 31, 0, 0, 0), TimeLeftUntilVana(m.Now, 1444, 1, 1, 0, 0, 0));
}

TEST_F(ScheduleModelTest, SnapshotGivesTheTicksVanaMoment) {
    // 2003-12-01 09:00:01 UTC is Vana'diel 0934-08-04 18:00:00; the milliseconds are dropped.
    const Moment m = AtUtc(EncodeDateTime(2003, 12, 1, 9, 0, 1, 999));
    EXPECT_EQ(m.T.Year, 934);
    EXPECT_EQ(m.T.Month, 8);
    EXPECT_EQ(m.T.Day, 4);
    EXPECT_EQ(m.T.Hour, 18);
    EXPECT_EQ(m.T.Minute, 0);
    EXPECT_EQ(m.T.Second, 0);
    EXPECT_EQ(LocalTimeOf(m.Now), EncodeDateTime(2003, 12, 1, 18, 0, 1, 999));
}

TEST(EarthClockTest, ReadEarthClockReadsTheInstalledSourceOnce) {
    FakeTimeSource clock;
    clock.Utc = EncodeDateTime(2024, 5, 6, 7, 8, 9, 10);
    clock.Bias = -330;
    const EarthClockSnapshot now = ReadEarthClock();
    EXPECT_EQ(now.Utc, clock.Utc);
    EXPECT_EQ(now.Bias, -330);
    EXPECT_EQ(clock.UtcReads, 1);
    EXPECT_EQ(clock.BiasReads, 1);
}

// Taken from the minutes and seconds of the time left; the milliseconds are dropped.
TEST(TimeLeftColorTest, StepsAt60And180And300Seconds) {
    struct Case {
        int64_t LeftMs;
        ColorValue Color;
    } cases[] = {
        {0, 0x0010FF},          {59 * Sec, 0x0010FF},   {59 * Sec + 999, 0x0010FF}, {60 * Sec, 0x0060FF},
        {179 * Sec, 0x0060FF},  {179 * Sec + 999, 0x0060FF}, {180 * Sec, 0x0080FF}, {299 * Sec, 0x0080FF},
        {299 * Sec + 999, 0x0080FF}, {300 * Sec, 0x000000}, {3599 * Sec, 0x000000},
        {3630 * Sec, 0x0010FF},  // hours are dropped: 1:00:30 reads as 30 s
    };
    for (const Case& c : cases) EXPECT_EQ(TimeLeftColor(c.LeftMs), c.Color) << c.LeftMs << " ms";
}

TEST(TimeLeftFormatTest, MinSecCountsHoursAsMinutesAndHourMinSecSplitsThem) {
    struct Case {
        int64_t SpanMs;
        const char* MinSec;
        const char* HourMinSec;
    } cases[] = {
        {0, "00:00", "00:00:00"},
        {999, "00:00", "00:00:00"},
        {59 * Sec + 999, "00:59", "00:00:59"},
        {(79 * 60 + 12) * Sec, "79:12", "01:19:12"},  // 33 Vana'diel hours
        {(7 * 3600 + 40 * 60 + 48) * Sec, "460:48", "07:40:48"},
        {(23 * 3600 + 59 * 60 + 59) * Sec + 999, "1439:59", "23:59:59"},
        {MillisecondsPerDay + 61 * Sec, "01:01", "00:01:01"},  // the day part is ignored
        {-5 * Sec, "00:00", "00:00:00"},
    };
    for (const Case& c : cases) {
        CellText text;
        text = "stale";
        FormatMinSec(text, c.SpanMs);
        EXPECT_EQ(text.View(), c.MinSec) << c.SpanMs;
        FormatHourMinSec(text, c.SpanMs);
        EXPECT_EQ(text.View(), c.HourMinSec) << c.SpanMs;
    }
}

TEST(CellTextTest, NumbersPadLikePrintfAndLongTextIsCut) {
    CellText t;
    t.AppendNumber(7, 2);
    t.Append(":");
    t.AppendNumber(123, 2);
    t.Append(":");
    t.AppendNumber(-5, 2);
    t.Append(":");
    t.AppendNumber(0);
    EXPECT_EQ(t.View(), "07:123:-05:0");
    EXPECT_STREQ(t.CStr(), "07:123:-05:0");

    t = std::string_view("0123456789012345678901234567890123456789");
    EXPECT_EQ(t.Size(), CellText::Capacity);
    EXPECT_EQ(t.View(), std::string_view("0123456789012345678901234567890123456789").substr(0, CellText::Capacity));
    t.Clear();
    EXPECT_TRUE(t.Empty());
    EXPECT_STREQ(t.CStr(), "");
}

}  // namespace
}  // namespace lh::test
