/*
 * Checks the conversion between Earth time and Vana'diel time, using a FakeTimeSource that stands
 * in for the clock and the time-zone bias while it lives. Earth instants become a linear count of
 * Vana'diel seconds, which splits into calendar fields and joins back. VanaToEarthTime turns
 * fields into local Earth time with the bias read at each call. The tests also pin the 32-bit
 * arithmetic, the day and week rotations the schedule pages use, and how time sources are swapped
 * and restored.
 */
#include "clock/core/VanaTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "clock/core/TimeSource.h"
#include "tests/host/core/FakeTimeSource.h"
#include "tests/host/core/Printers.h"

namespace {

using lh::DateTime;
using lh::EncodeDateTime;
using lh::TVanaDateTime;
using lh::test::FakeTimeSource;

// 63205866001 is 731549 days from 0001-01-01 to 2003-12-01, plus 09:00:01, in seconds. 29069604000
// is the Vana'diel count of 934-08-04 18:00:00, reached with 360-day years and 30-day months.
TEST(VanaTimeTest, ReferenceCounts) {
    EXPECT_EQ(lh::GetEarthBaseSeconds(), 63205866001);
    EXPECT_EQ(lh::GetVanaBaseSeconds(), 29069604000);
    EXPECT_EQ(lh::EarthSecondsOf(EncodeDateTime(2003, 12, 1, 9, 0, 1)), lh::GetEarthBaseSeconds());
    EXPECT_EQ(lh::GetYearOneDate(), EncodeDateTime(1, 1, 1));
    EXPECT_EQ(lh::MinutesToSeconds(-540), -32400);
    // The product is formed in 32 bits, so 40000000 × 60 must give the wrapped value, not
    // 2400000000.
    EXPECT_EQ(lh::MinutesToSeconds(40000000), int32_t(uint32_t(40000000) * 60u));  // a 32-bit product
}

// Pairs a UTC clock reading with the Vana'diel fields GetVanaDateTime must produce from it.
struct NowCase {
    DateTime utc;
    TVanaDateTime vana;
};

class GetVanaDateTimeTest : public testing::TestWithParam<NowCase> {};

TEST_P(GetVanaDateTimeTest, ConvertsTheUtcClock) {
    FakeTimeSource clock;
    clock.Utc = GetParam().utc;
    clock.Bias = -540;  // the local zone plays no part
    TVanaDateTime t;
    lh::GetVanaDateTime(t);
    EXPECT_EQ(t, GetParam().vana);
    // The clock is read exactly once and the bias never, so the result depends on UTC alone.
    EXPECT_EQ(clock.UtcReads, 1);
    EXPECT_EQ(clock.BiasReads, 0);

    TVanaDateTime f;
    // The field-by-field overload must agree with the struct form.
    lh::GetVanaDateTime(f.Year, f.Month, f.Day, f.Hour, f.Minute, f.Second, f.Weekday, f.Moon);
    EXPECT_EQ(f, GetParam().vana);
}

// At 09:00:01 the count equals the Vana'diel base, and each Earth second moves it 25 Vana'diel
// seconds. One second earlier gives 17:59:35, and three seconds later gives 18:01:15. Milliseconds
// are dropped before scaling, so 09:00:04.999 still gives 18:01:15.
INSTANTIATE_TEST_SUITE_P(Cases, GetVanaDateTimeTest, testing::Values(
    NowCase{EncodeDateTime(2003, 12, 1, 9, 0, 1), {934, 8, 4, 18, 0, 0, 5, 5}},
    NowCase{EncodeDateTime(2003, 12, 1, 9, 0, 0), {934, 8, 4, 17, 59, 35, 5, 5}},
    NowCase{EncodeDateTime(2003, 12, 1, 9, 0, 2), {934, 8, 4, 18, 0, 25, 5, 5}},
    NowCase{EncodeDateTime(2003, 12, 1, 9, 0, 1, 999), {934, 8, 4, 18, 0, 0, 5, 5}},  // milliseconds dropped
    NowCase{EncodeDateTime(2003, 12, 1, 9, 0, 3), {934, 8, 4, 18, 0, 50, 5, 5}},
    NowCase{EncodeDateTime(2003, 12, 1, 9, 0, 4), {934, 8, 4, 18, 1, 15, 5, 5}},
    NowCase{EncodeDateTime(2003, 12, 1, 9, 0, 4, 999), {934, 8, 4, 18, 1, 15, 5, 5}},
    NowCase{EncodeDateTime(2024, 1, 1, 0, 0, 0), {1444, 1, 5, 8, 59, 35, 4, 7}},
    NowCase{EncodeDateTime(1967, 1, 26, 5, 24, 1), {0, 1, 1, 0, 0, 0, 0, 0}}));  // count 0

// Fields come from truncating division, not floor division, so a negative count leaves negative
// remainders instead of borrowing from the day. A count of −86401 gives day count −1 with −1
// second left over: day 0, second −1, weekday −1.
TEST(VanaTimeTest, BeforeCountZeroFieldsGoNegativeByTruncation) {
    TVanaDateTime t;
    lh::UtcToVanaDateTime(EncodeDateTime(1967, 1, 26, 5, 24, 0), t);  // 25 seconds before count 0
    EXPECT_EQ(t, (TVanaDateTime{0, 1, 1, 0, 0, -25, 0, 0}));
    lh::SecondsToVana(t, -86401);
    EXPECT_EQ(t, (TVanaDateTime{0, 1, 0, 0, 0, -1, -1, 0}));
}

struct VanaSecondsCase {
    int64_t seconds;
    TVanaDateTime vana;
};

class SecondsToVanaTest : public testing::TestWithParam<VanaSecondsCase> {};

TEST_P(SecondsToVanaTest, SplitsAndJoins) {
    // Every field starts at −9, so any field that SecondsToVana leaves unset shows up.
    TVanaDateTime t{-9, -9, -9, -9, -9, -9, -9, -9};
    lh::SecondsToVana(t, GetParam().seconds);
    EXPECT_EQ(t, GetParam().vana);
    EXPECT_EQ(lh::VanaToSeconds(t), GetParam().seconds);
}

// The weekday is the day count mod 8: the last day of year 0 has count 359, and 359 mod 8 = 7. The
// moon is ((day count + 2) / 7) mod 12: count 359 gives 361 / 7 = 51, and 51 mod 12 = 3.
INSTANTIATE_TEST_SUITE_P(Cases, SecondsToVanaTest, testing::Values(
    VanaSecondsCase{0, {0, 1, 1, 0, 0, 0, 0, 0}},
    VanaSecondsCase{29069604000, {934, 8, 4, 18, 0, 0, 5, 5}},
    VanaSecondsCase{31103999, {0, 12, 30, 23, 59, 59, 7, 3}},  // last second of year 0: day 359
    VanaSecondsCase{31104000, {1, 1, 1, 0, 0, 0, 0, 3}},
    // The phase changes at 00:00 of a day whose count plus 2 is a multiple of 7: day 5, then day 12.
    VanaSecondsCase{5 * 86400 - 1, {0, 1, 5, 23, 59, 59, 4, 0}},
    VanaSecondsCase{5 * 86400, {0, 1, 6, 0, 0, 0, 5, 1}},
    VanaSecondsCase{12 * 86400 - 1, {0, 1, 12, 23, 59, 59, 3, 1}},
    VanaSecondsCase{12 * 86400, {0, 1, 13, 0, 0, 0, 4, 2}},
    VanaSecondsCase{82 * 86400, {0, 3, 23, 0, 0, 0, 2, 0}}));  // the 84-day cycle wraps to phase 0

// A set of out-of-range fields, and the normalised fields whose count it must equal.
struct LinearCase {
    TVanaDateTime unnormalised;
    TVanaDateTime same;
};

class VanaLinearTest : public testing::TestWithParam<LinearCase> {};

// The schedule pages pass Day + 1 or Day + n without normalising and rely on the linear count.
TEST_P(VanaLinearTest, FieldsOutsideTheirRangeCarryOver) {
    // Installed so VanaToEarthTime reads a fixed bias instead of the host's.
    FakeTimeSource clock;
    clock.Bias = -540;
    const TVanaDateTime& a = GetParam().unnormalised;
    const TVanaDateTime& b = GetParam().same;
    EXPECT_EQ(lh::VanaToSeconds(a), lh::VanaToSeconds(b));
    EXPECT_EQ(lh::VanaToEarthTime(a.Year, a.Month, a.Day, a.Hour, a.Minute, a.Second),
              lh::VanaToEarthTime(b.Year, b.Month, b.Day, b.Hour, b.Minute, b.Second));
    TVanaDateTime n;
    // Only the date and hour are compared after the split, because the cases leave weekday and
    // moon at zero.
    lh::SecondsToVana(n, lh::VanaToSeconds(a));
    EXPECT_EQ(n.Year, b.Year);
    EXPECT_EQ(n.Month, b.Month);
    EXPECT_EQ(n.Day, b.Day);
    EXPECT_EQ(n.Hour, b.Hour);
}

// Day 68 of month 8 is 67 days after 8/1, that is two 30-day months and 7 days, giving 10/8.
INSTANTIATE_TEST_SUITE_P(Cases, VanaLinearTest, testing::Values(
    LinearCase{{934, 8, 31, 12, 0, 0}, {934, 9, 1, 12, 0, 0}},
    LinearCase{{934, 12, 31, 0, 0, 0}, {935, 1, 1, 0, 0, 0}},
    LinearCase{{934, 8, 4, 24, 0, 0}, {934, 8, 5, 0, 0, 0}},
    LinearCase{{934, 8, 0, 23, 59, 59}, {934, 7, 30, 23, 59, 59}},
    LinearCase{{934, 13, 1, 0, 0, 0}, {935, 1, 1, 0, 0, 0}},
    LinearCase{{934, 8, 4 + 64, 0, 0, 0}, {934, 10, 8, 0, 0, 0}},
    LinearCase{{934, 8, 4, 18, 0, 60}, {934, 8, 4, 18, 1, 0}}));

TEST(VanaTimeTest, ProductsAreFormedIn32Bits) {
    // Year × 8640 leaves 32 bits from year 248552 on and wraps as the 32-bit product does.
    const TVanaDateTime t{248552, 1, 1, 0, 0, 0};
    // 248552 × 8640 = 2147489280, just above INT32_MAX. The wrapped negative product is then
    // scaled by 3600 in 64 bits.
    EXPECT_EQ(lh::VanaToSeconds(t), int64_t(int32_t(uint32_t(248552) * 8640u)) * 3600);
    EXPECT_LT(lh::VanaToSeconds(t), 0);
    const TVanaDateTime d{0, 1, 24857, 0, 0, 0};  // (Day - 1) × 86400 wraps as well
    // (24857 − 1) × 86400 = 2147558400, also above INT32_MAX.
    EXPECT_EQ(lh::VanaToSeconds(d), int64_t(int32_t(uint32_t(24856) * 86400u)));
}

// The bias is in minutes, and local time is UTC minus the bias, so −540 is UTC+9.
struct EarthCase {
    int32_t bias;
    TVanaDateTime vana;  // Weekday and Moon unused
    DateTime local;
};

class VanaToEarthTimeTest : public testing::TestWithParam<EarthCase> {};

TEST_P(VanaToEarthTimeTest, GivesLocalTime) {
    FakeTimeSource clock;
    clock.Utc = EncodeDateTime(2024, 7, 1);  // not looked at
    clock.Bias = GetParam().bias;
    const TVanaDateTime& v = GetParam().vana;
    EXPECT_EQ(lh::VanaToEarthTime(v.Year, v.Month, v.Day, v.Hour, v.Minute, v.Second), GetParam().local);
    EXPECT_EQ(lh::VanaToEarthTime(v), GetParam().local);
    // The clock must not be read, so the set UTC value cannot leak into the result.
    EXPECT_EQ(clock.UtcReads, 0);
}

// A case 12 Vana'diel hours before the base is 43200 / 25 = 1728 Earth seconds, or 28 min 48 s,
// before 09:00:01, which gives 08:31:13. Under UTC−10 that becomes 22:31:13 on November 30.
INSTANTIATE_TEST_SUITE_P(Cases, VanaToEarthTimeTest, testing::Values(
    // UTC+9, no daylight saving.
    EarthCase{-540, {934, 8, 4, 18, 0, 0}, EncodeDateTime(2003, 12, 1, 18, 0, 1)},
    EarthCase{-540, {934, 8, 4, 18, 0, 24}, EncodeDateTime(2003, 12, 1, 18, 0, 1)},
    EarthCase{-540, {934, 8, 4, 18, 0, 25}, EncodeDateTime(2003, 12, 1, 18, 0, 2)},
    // Truncation toward zero: 17:59:36 to 18:00:24 share one earth second.
    EarthCase{-540, {934, 8, 4, 17, 59, 36}, EncodeDateTime(2003, 12, 1, 18, 0, 1)},
    EarthCase{-540, {934, 8, 4, 17, 59, 35}, EncodeDateTime(2003, 12, 1, 18, 0, 0)},
    EarthCase{0, {934, 8, 4, 18, 0, 0}, EncodeDateTime(2003, 12, 1, 9, 0, 1)},
    EarthCase{300, {934, 8, 4, 18, 0, 0}, EncodeDateTime(2003, 12, 1, 4, 0, 1)},  // UTC-5
    EarthCase{600, {934, 8, 4, 6, 0, 0}, EncodeDateTime(2003, 11, 30, 22, 31, 13)},  // UTC-10: the day before
    // A December moment under a daylight bias of UTC+2 is shifted by it too.
    EarthCase{-120, {934, 8, 4, 18, 0, 0}, EncodeDateTime(2003, 12, 1, 11, 0, 1)},
    EarthCase{0, {1444, 1, 5, 8, 59, 35}, EncodeDateTime(2024, 1, 1, 0, 0, 0)},
    EarthCase{-540, {1444, 1, 5, 23, 59, 59}, EncodeDateTime(2024, 1, 1, 9, 36, 0)}));

// Moving the bias by 60 minutes between calls must move the result by exactly one hour, with one
// bias read per call, so the bias is never cached.
TEST(VanaTimeTest, VanaToEarthTimeReadsTheBiasInForceAtEachCall) {
    FakeTimeSource clock;
    clock.Bias = -540;
    const DateTime winter = lh::VanaToEarthTime(934, 8, 4, 18, 0, 0);
    clock.Bias = -600;
    EXPECT_EQ(lh::MillisecondsBetween(lh::VanaToEarthTime(934, 8, 4, 18, 0, 0), winter), 3600 * 1000);
    EXPECT_EQ(clock.BiasReads, 2);
}

TEST(VanaTimeTest, RoundTripFromTheClockBackToLocalTime) {
    FakeTimeSource clock;
    clock.Bias = -540;
    // Steps of 997 seconds over three days cover the 29 February leap day. Only milliseconds may
    // be lost on the way to Vana'diel time and back.
    for (int s = 0; s < 3 * 86400; s += 997) {
        clock.Utc = lh::AddSeconds(EncodeDateTime(2024, 2, 28, 12, 0, 0, 640), s);
        TVanaDateTime t;
        lh::GetVanaDateTime(t);
        // Truncates to the whole second, since the Vana'diel fields carry no fraction.
        const DateTime wholeSecond{clock.Utc.Milliseconds - clock.Utc.Milliseconds % 1000};
        ASSERT_EQ(lh::VanaToEarthTime(t), lh::AddSeconds(wholeSecond, 9 * 3600)) << s;
    }
}

struct RotationCase {
    TVanaDateTime vana;
    // dayMod3 is the day count mod 3. The cases fit a week number of day count / 8 + 2, taken mod
    // 8 and mod 3. For 934-08-07, count 336456 gives 42057 + 2 = 42059, so 3 and 2.
    int32_t dayMod3, mod8, mod3;
};

class RotationTest : public testing::TestWithParam<RotationCase> {};

TEST_P(RotationTest, DayAndWeekRotations) {
    const RotationCase& c = GetParam();
    EXPECT_EQ(lh::GetVanaDayMod3(c.vana), c.dayMod3);
    int32_t mod8 = -1, mod3 = -1;
    lh::GetVanaWeekRotation(c.vana, mod8, mod3);
    EXPECT_EQ(mod8, c.mod8);
    EXPECT_EQ(mod3, c.mod3);
}

// Only the year, month and day matter: 00:00 and 23:59:59 of one day give the same rotations.
INSTANTIATE_TEST_SUITE_P(Cases, RotationTest, testing::Values(
    RotationCase{{934, 8, 4, 18, 0, 0, 5, 5}, 0, 2, 1},
    RotationCase{{934, 8, 4, 0, 0, 0, 99, 99}, 0, 2, 1},  // weekday and phase are not read
    RotationCase{{934, 8, 4, 23, 59, 59}, 0, 2, 1},
    RotationCase{{934, 8, 5, 0, 0, 0}, 1, 2, 1},
    RotationCase{{934, 8, 6, 0, 0, 0}, 2, 2, 1},
    // The week of V0 ends with weekday 7 on day 6 (+2 days); the next starts at 00:00 of day 7.
    RotationCase{{934, 8, 6, 23, 59, 59}, 2, 2, 1},
    RotationCase{{934, 8, 7, 0, 0, 0}, 0, 3, 2},
    RotationCase{{0, 1, 1, 0, 0, 0}, 0, 2, 2}));

// Only the daylight id adds the daylight bias; the standard, unknown and any other id add the
// standard bias.
TEST(TimeZoneBiasTest, StandardDaylightAndUnknownZones) {
    struct Case {
        uint32_t zoneId;
        int32_t expected;
    };
    // Central Europe: Bias -60, StandardBias 0, DaylightBias -60.
    for (const Case& c : {Case{lh::TimeZoneIdStandard, -60}, Case{lh::TimeZoneIdDaylight, -120},
                          Case{lh::TimeZoneIdUnknown, -60}, Case{0xFFFFFFFFu, -60}})
        EXPECT_EQ(lh::TimeZoneBiasInForce(c.zoneId, -60, 0, -60), c.expected) << c.zoneId;
    // The standard bias is added too: 300 + 10 gives 310.
    EXPECT_EQ(lh::TimeZoneBiasInForce(lh::TimeZoneIdStandard, 300, 10, -60), 310);
}

// A FakeTimeSource installs itself on construction and restores the source it replaced on
// destruction, so nested fakes unwind like a stack. SetTimeSource returns the previous source, and
// nullptr falls back to the system source.
TEST(TimeSourceTest, FakeIsInstalledAndTheRealOneRestored) {
    lh::TimeSource* before = &lh::CurrentTimeSource();
    EXPECT_EQ(before, &lh::SystemTimeSource());
    {
        FakeTimeSource clock;
        clock.Bias = 123;
        EXPECT_EQ(&lh::CurrentTimeSource(), &clock);
        EXPECT_EQ(lh::GetTimeZoneBias(), 123);
        {
            FakeTimeSource inner;
            EXPECT_EQ(&lh::CurrentTimeSource(), &inner);
        }
        EXPECT_EQ(&lh::CurrentTimeSource(), &clock);
    }
    EXPECT_EQ(&lh::CurrentTimeSource(), before);
    EXPECT_EQ(lh::SetTimeSource(nullptr), before);
    EXPECT_EQ(&lh::CurrentTimeSource(), &lh::SystemTimeSource());
}

TEST(TimeSourceTest, HostClockIsUtcWithMilliseconds) {
    const std::time_t before = std::time(nullptr);
    const DateTime now = lh::GetUtcNow();
    const std::time_t after = std::time(nullptr);
    // Converting time_t seconds through the 1970 date puts them on DateTime's millisecond scale.
    // The two time() reads bracket the call in case the clock ticks during it.
    const int64_t epoch = lh::EncodeDate(1970, 1, 1).Milliseconds;
    EXPECT_GE(now.Milliseconds, epoch + int64_t(before) * 1000);
    EXPECT_LT(now.Milliseconds, epoch + (int64_t(after) + 1) * 1000);
}

// Saves TZ before each test, then restores or unsets it afterwards and calls tzset so the C
// library drops the zone the test set.
class HostTimeZoneTest : public testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
    }
    void TearDown() override {
        if (saved_) setenv("TZ", saved_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    // tzset makes the new TZ take effect before the system source reads the bias.
    static int32_t BiasUnder(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
        return lh::SystemTimeSource().TimeZoneBias();
    }
    std::optional<std::string> saved_;
};

// POSIX TZ offsets count hours west of UTC, the same sign as the bias: "JST-9" gives −540 and
// "IST-5:30" gives −330.
TEST_F(HostTimeZoneTest, BiasIsMinutesFromLocalToUtc) {
    EXPECT_EQ(BiasUnder("UTC0"), 0);
    EXPECT_EQ(BiasUnder("JST-9"), -540);
    EXPECT_EQ(BiasUnder("EST5"), 300);
    EXPECT_EQ(BiasUnder("IST-5:30"), -330);
    // Daylight time all year round: the bias in force includes the shift.
    EXPECT_EQ(BiasUnder("XST0XDT-1,0/0,J365/25"), -60);
}

}  // namespace
