#pragma once
// Earth date and time on the proleptic Gregorian calendar, counted from 0001-01-01 00:00:00.000.
// A plain millisecond count: differences and sums are exact integers, nothing allocates, and no
// platform date type is involved. Days are split off with floor division, so a negative count
// decodes to a date before year 1 with a time of day still in 00:00:00.000 to 23:59:59.999.
#include <compare>
#include <cstdint>

namespace lh {

inline constexpr int64_t MillisecondsPerSecond = 1000;
inline constexpr int64_t MillisecondsPerDay = 86400 * MillisecondsPerSecond;

struct DateTime {
    int64_t Milliseconds = 0;  // since 0001-01-01 00:00:00.000

    friend constexpr bool operator==(DateTime, DateTime) = default;
    friend constexpr auto operator<=>(DateTime, DateTime) = default;
};

struct DateTimeFields {
    int32_t Year = 1;
    int32_t Month = 1;
    int32_t Day = 1;
    int32_t Hour = 0;
    int32_t Minute = 0;
    int32_t Second = 0;
    int32_t Millisecond = 0;

    friend constexpr bool operator==(const DateTimeFields&, const DateTimeFields&) = default;
};

namespace datetime_detail {
constexpr int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
constexpr int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }
// Days from 0000-03-01 (the start of a 400-year era with the leap day at its end) to 0001-01-01.
inline constexpr int64_t MarchEpochOffset = 306;
}  // namespace datetime_detail

constexpr bool IsLeapYear(int32_t Year) { return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0); }

// 0 for a month outside 1-12.
constexpr int32_t DaysInMonth(int32_t Year, int32_t Month) {
    constexpr int32_t days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Month < 1 || Month > 12) return 0;
    return Month == 2 && IsLeapYear(Year) ? 29 : days[Month - 1];
}

// Years 1 to 9999, real months and days, a time of day from 00:00:00.000 to 23:59:59.999.
constexpr bool IsValidDateTime(const DateTimeFields& F) {
    return F.Year >= 1 && F.Year <= 9999 && F.Month >= 1 && F.Month <= 12 && F.Day >= 1 &&
           F.Day <= DaysInMonth(F.Year, F.Month) && F.Hour >= 0 && F.Hour <= 23 && F.Minute >= 0 &&
           F.Minute <= 59 && F.Second >= 0 && F.Second <= 59 && F.Millisecond >= 0 && F.Millisecond <= 999;
}

// Days from 0001-01-01 to the date. Month must be 1-12; the day extends linearly.
constexpr int64_t DayNumber(int32_t Year, int32_t Month, int32_t Day) {
    using namespace datetime_detail;
    const int64_t y = int64_t(Year) - (Month <= 2);
    const int64_t era = FloorDiv(y, 400);
    const int64_t yearOfEra = y - era * 400;
    const int64_t dayOfYear = (153 * (Month > 2 ? Month - 3 : Month + 9) + 2) / 5 + int64_t(Day) - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - MarchEpochOffset;
}

// No range check: for dates the calendar can hold (see IsValidDateTime); time fields extend linearly.
constexpr DateTime EncodeDateTime(int32_t Year, int32_t Month, int32_t Day, int32_t Hour = 0, int32_t Minute = 0,
                                  int32_t Second = 0, int32_t Millisecond = 0) {
    const int64_t seconds = int64_t(Hour) * 3600 + int64_t(Minute) * 60 + Second;
    return {DayNumber(Year, Month, Day) * MillisecondsPerDay + seconds * MillisecondsPerSecond + Millisecond};
}

constexpr DateTime EncodeDate(int32_t Year, int32_t Month, int32_t Day) { return EncodeDateTime(Year, Month, Day); }

// False, and Value untouched, when the fields are not a valid date and time.
constexpr bool TryEncodeDateTime(const DateTimeFields& F, DateTime& Value) {
    if (!IsValidDateTime(F)) return false;
    Value = EncodeDateTime(F.Year, F.Month, F.Day, F.Hour, F.Minute, F.Second, F.Millisecond);
    return true;
}

constexpr DateTimeFields DecodeDateTime(DateTime Value) {
    using namespace datetime_detail;
    const int64_t day = FloorDiv(Value.Milliseconds, MillisecondsPerDay);
    const int64_t msOfDay = Value.Milliseconds - day * MillisecondsPerDay;

    const int64_t z = day + MarchEpochOffset;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t dayOfEra = z - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int32_t month = int32_t(mp < 10 ? mp + 3 : mp - 9);

    DateTimeFields F;
    F.Year = int32_t(yearOfEra + era * 400 + (month <= 2));
    F.Month = month;
    F.Day = int32_t(dayOfYear - (153 * mp + 2) / 5 + 1);
    F.Hour = int32_t(msOfDay / 3600000);
    F.Minute = int32_t(msOfDay / 60000 % 60);
    F.Second = int32_t(msOfDay / 1000 % 60);
    F.Millisecond = int32_t(msOfDay % 1000);
    return F;
}

// Whole days of the distance between A and B, either way round, truncated.
constexpr int64_t DaysBetween(DateTime A, DateTime B) {
    const int64_t span = A.Milliseconds >= B.Milliseconds ? A.Milliseconds - B.Milliseconds : B.Milliseconds - A.Milliseconds;
    return span / MillisecondsPerDay;
}

constexpr DateTime AddDays(DateTime Value, int64_t Days) { return {Value.Milliseconds + Days * MillisecondsPerDay}; }
constexpr DateTime AddSeconds(DateTime Value, int64_t Seconds) {
    return {Value.Milliseconds + Seconds * MillisecondsPerSecond};
}

// Signed: positive when Later is after Earlier.
constexpr int64_t MillisecondsBetween(DateTime Later, DateTime Earlier) { return Later.Milliseconds - Earlier.Milliseconds; }

// ISO numbering, Monday 1 to Sunday 7 (0001-01-01 was a Monday).
constexpr int32_t DayOfTheWeek(DateTime Value) {
    using namespace datetime_detail;
    return int32_t(FloorMod(FloorDiv(Value.Milliseconds, MillisecondsPerDay), 7)) + 1;
}

}  // namespace lh
