#pragma once
// Moments for the page-model tests: a Vana'diel date and time and the earth clock reading that
// goes with it. The models must take the earth clock from the snapshot only, so every fixture
// installs a system clock that is far off and counts its reads.
#include <gtest/gtest.h>

#include "clock/core/VanaTime.h"
#include "clock/ui/models/ScheduleModel.h"
#include "tests/host/core/FakeTimeSource.h"
#include "tests/host/core/Printers.h"

namespace lh::test {

struct Moment {
    TVanaDateTime T;
    EarthClockSnapshot Now;
};

inline constexpr int32_t TokyoBias = -540;

// The clock read as a tick reads it: the UTC snapshot, and the Vana'diel moment derived from it.
inline Moment AtUtc(DateTime Utc, int32_t Bias = TokyoBias) {
    Moment m;
    m.Now = {Utc, Bias};
    VanaDateTimeOf(m.Now, m.T);
    return m;
}

// The UTC earth moment (whole second) into which a Vana'diel moment falls.
inline DateTime UtcOfVana(int32_t Year, int32_t Month, int32_t Day, int32_t Hour, int32_t Minute, int32_t Second) {
    return VanaToLocalEarthTime(Year, Month, Day, Hour, Minute, Second, 0);
}

// Exactly the given Vana'diel fields (weekday and moon filled in), with the earth clock at the
// second that holds them plus Ms milliseconds. For moments the 25-second steps of the clock
// skip, such as 06:11:59, T is still the given one.
inline Moment AtVana(int32_t Year, int32_t Month, int32_t Day, int32_t Hour, int32_t Minute, int32_t Second,
                     int32_t Ms = 0, int32_t Bias = TokyoBias) {
    Moment m;
    TVanaDateTime fields;
    fields.Year = Year;
    fields.Month = Month;
    fields.Day = Day;
    fields.Hour = Hour;
    fields.Minute = Minute;
    fields.Second = Second;
    SecondsToVana(m.T, VanaToSeconds(fields));
    m.Now = {{UtcOfVana(Year, Month, Day, Hour, Minute, Second).Milliseconds + Ms}, Bias};
    return m;
}

// 1444-01-01 is weekday 0, so day 1 + w of that month is weekday w.
inline constexpr int32_t DayOfWeekday(int32_t Weekday) { return 1 + Weekday; }

class PageModelTest : public ::testing::Test {
protected:
    PageModelTest() {
        system_.Utc = EncodeDateTime(2011, 3, 11, 5, 46, 23, 500);
        system_.Bias = 600;
    }
    void TearDown() override {
        EXPECT_EQ(system_.UtcReads, 0) << "a model read the system clock";
        EXPECT_EQ(system_.BiasReads, 0) << "a model read the system time-zone bias";
    }

    FakeTimeSource system_;
};

}  // namespace lh::test
