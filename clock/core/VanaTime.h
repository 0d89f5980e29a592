#pragma once
// Vana'diel calendar arithmetic. Vana'diel time runs 25 times as fast as earth time and has no
// leap rules: 60-second minutes, 24-hour days, 30-day months, 12-month years, counted in seconds
// from year 0, month 1, day 1, 00:00:00. Earth moments are counted in seconds from 0001-01-01
// 00:00:00; one pair of reference counts ties the two. All of it is signed 64-bit integer
// arithmetic with division truncating toward zero; where a product is formed in 32 bits it wraps
// as a 32-bit product would. Nothing here allocates.
#include <cstdint>

#include "clock/core/DateTime.h"

namespace lh {

struct TVanaDateTime {
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;
    int32_t Hour = 0;
    int32_t Minute = 0;
    int32_t Second = 0;
    int32_t Weekday = 0;  // day count mod 8, index of WeekdayNames
    int32_t Moon = 0;     // moon phase 0-11, index of MoonNames

    friend constexpr bool operator==(const TVanaDateTime&, const TVanaDateTime&) = default;
};

// Vana'diel seconds in the units of the calendar.
inline constexpr int64_t VanaSecondsPerDay = 86400;
inline constexpr int64_t VanaSecondsPerWeekCycle = 691200;  // 8 days, one race-gear week
inline constexpr int64_t VanaSecondsPerMoonPhase = 604800;  // 7 days
inline constexpr int64_t VanaSecondsPerMonth = 2592000;
inline constexpr int64_t VanaSecondsPerYear = 31104000;
inline constexpr int64_t VanaSecondsPerEarthSecond = 25;

// The system clock through the installed time source (TimeSource.h).
DateTime GetUtcNow();
int32_t GetTimeZoneBias();

constexpr DateTime GetYearOneDate() { return {}; }

// Minutes × 60 as a 32-bit product, sign-extended.
constexpr int64_t MinutesToSeconds(int32_t Minutes) { return int32_t(uint32_t(Minutes) * 60u); }

// E0: the earth second count of 2003-12-01 09:00:01 UTC, that is 18:00:01 at UTC+9.
constexpr int64_t GetEarthBaseSeconds() {
    return DaysBetween(EncodeDate(2003, 12, 1), GetYearOneDate()) * 86400 + 64800 + 1 - MinutesToSeconds(540);
}

// V0: the Vana'diel second count of 0934-08-04 18:00:00, the same instant as E0.
constexpr int64_t GetVanaBaseSeconds() { return int64_t(8069760) * 3600 + 7 * 2592000 + 3 * 86400 + 64800; }

// Weekday and Moon are ignored; the other fields extend linearly beyond their normal ranges
// (Day 31 is day 1 of the next month, Hour 24 is 00 of the next day).
int64_t VanaToSeconds(const TVanaDateTime& T);
void SecondsToVana(TVanaDateTime& T, int64_t Seconds);

// Earth second count of a UTC date and time; milliseconds never enter.
int64_t EarthSecondsOf(DateTime Utc);
// Vana'diel second count of an earth second count.
int64_t EarthToVanaSeconds(int64_t EarthSeconds);

// The Vana'diel moment of the current system clock.
void GetVanaDateTime(int32_t& Year, int32_t& Month, int32_t& Day, int32_t& Hour, int32_t& Minute, int32_t& Second,
                     int32_t& Weekday, int32_t& Moon);
void GetVanaDateTime(TVanaDateTime& T);
// The same for a given UTC moment, for callers that read the clock once and pass it on.
void UtcToVanaDateTime(DateTime Utc, TVanaDateTime& T);

// Local earth date and time (milliseconds 0) of a Vana'diel moment; the fields extend linearly.
// The bias in force now applies, whatever the date converted.
DateTime VanaToEarthTime(int32_t Year, int32_t Month, int32_t Day, int32_t Hour, int32_t Minute, int32_t Second);
DateTime VanaToEarthTime(const TVanaDateTime& T);
// The same with a given time-zone bias in minutes (local + bias = UTC).
DateTime VanaToLocalEarthTime(int32_t Year, int32_t Month, int32_t Day, int32_t Hour, int32_t Minute, int32_t Second,
                              int32_t Bias);

// (Vana'diel day count) mod 3: the chocobo destination of the day.
int32_t GetVanaDayMod3(const TVanaDateTime& T);
// Race (mod 8) and dungeon (mod 3) of the current 8-day period.
void GetVanaWeekRotation(const TVanaDateTime& T, int32_t& Mod8, int32_t& Mod3);

}  // namespace lh
