/*
 * Converts between earth moments, earth second counts and Vana'diel second counts, and splits a
 * Vana'diel count into calendar fields. The clock enters only through GetUtcNow and
 * GetTimeZoneBias, which read the installed time source. Every conversion passes through the two
 * reference counts, and the static asserts pin their values at compile time.
 */
#include "clock/core/VanaTime.h"

#include "clock/core/TimeSource.h"

namespace lh {
namespace {

// A 32-bit product, wrapping as the 32-bit arithmetic of the calendar does, without the
// undefined behaviour of a signed overflow.
constexpr int32_t Mul32(int32_t a, int32_t b) { return int32_t(uint32_t(a) * uint32_t(b)); }
constexpr int32_t Sub32(int32_t a, int32_t b) { return int32_t(uint32_t(a) - uint32_t(b)); }
constexpr int64_t Add64(int64_t a, int64_t b) { return int64_t(uint64_t(a) + uint64_t(b)); }

// Year × 8640 is formed in 32 bits and only then widened and multiplied by 3600, giving 31104000
// seconds a year; the other terms are 32-bit products.
constexpr int64_t VanaSecondsOf(int32_t Year, int32_t Month, int32_t Day, int32_t Hour, int32_t Minute, int32_t Second) {
    return int64_t(Mul32(Year, 8640)) * 3600 + Mul32(Sub32(Month, 1), 2592000) + Mul32(Sub32(Day, 1), 86400) +
           Mul32(Hour, 3600) + Mul32(Minute, 60) + Second;
}

static_assert(GetEarthBaseSeconds() == 63205866001);
static_assert(GetVanaBaseSeconds() == 29069604000);
// V0 must equal the count VanaSecondsOf gives for its stated date.
static_assert(VanaSecondsOf(934, 8, 4, 18, 0, 0) == GetVanaBaseSeconds());

}  // namespace

DateTime GetUtcNow() { return CurrentTimeSource().UtcNow(); }

int32_t GetTimeZoneBias() { return CurrentTimeSource().TimeZoneBias(); }

int64_t VanaToSeconds(const TVanaDateTime& T) {
    return VanaSecondsOf(T.Year, T.Month, T.Day, T.Hour, T.Minute, T.Second);
}

// Division truncates toward zero, so a negative count gives negative fields. V0 = 29069604000
// splits into year 934 with remainder 18468000, then month 7+1 = 8 with remainder 324000, then day
// 3+1 = 4 with remainder 64800, which is hour 18.
void SecondsToVana(TVanaDateTime& T, int64_t Seconds) {
    const int64_t S = Seconds;
    T.Weekday = int32_t(S / VanaSecondsPerDay % 8);
    // Phases change at 00:00 of every day whose day count plus 2 is a multiple of 7.
    T.Moon = int32_t(Add64(S, 2 * VanaSecondsPerDay) / VanaSecondsPerMoonPhase % 12);
    T.Year = int32_t(S / VanaSecondsPerYear);
    int64_t R = S % VanaSecondsPerYear;
    T.Month = int32_t(R / VanaSecondsPerMonth + 1);
    R %= VanaSecondsPerMonth;
    T.Day = int32_t(R / VanaSecondsPerDay + 1);
    R %= VanaSecondsPerDay;
    T.Hour = int32_t(R / 3600);
    R %= 3600;
    T.Minute = int32_t(R / 60);
    T.Second = int32_t(R % 60);
}

int64_t EarthSecondsOf(DateTime Utc) {
    // Whole days times 24 as a 32-bit product, then hours to seconds in 64 bits.
    const int32_t days = int32_t(DaysBetween(Utc, GetYearOneDate()));
    const int64_t secondOfDay = datetime_detail::FloorMod(Utc.Milliseconds, MillisecondsPerDay) / MillisecondsPerSecond;
    return int64_t(Mul32(days, 24)) * 3600 + secondOfDay;
}

// One earth second is 25 Vana'diel seconds: E0 maps to V0, and E0 + 1 maps to V0 + 25.
int64_t EarthToVanaSeconds(int64_t EarthSeconds) {
    return (EarthSeconds - GetEarthBaseSeconds()) * VanaSecondsPerEarthSecond + GetVanaBaseSeconds();
}

void UtcToVanaDateTime(DateTime Utc, TVanaDateTime& T) { SecondsToVana(T, EarthToVanaSeconds(EarthSecondsOf(Utc))); }

void GetVanaDateTime(TVanaDateTime& T) { UtcToVanaDateTime(GetUtcNow(), T); }

// The clock is read once through the struct overload, so all eight fields describe one moment.
void GetVanaDateTime(int32_t& Year, int32_t& Month, int32_t& Day, int32_t& Hour, int32_t& Minute, int32_t& Second,
                     int32_t& Weekday, int32_t& Moon) {
    TVanaDateTime T;
    GetVanaDateTime(T);
    Year = T.Year;
    Month = T.Month;
    Day = T.Day;
    Hour = T.Hour;
    Minute = T.Minute;
    Second = T.Second;
    Weekday = T.Weekday;
    Moon = T.Moon;
}

DateTime VanaToLocalEarthTime(int32_t Year, int32_t Month, int32_t Day, int32_t Hour, int32_t Minute, int32_t Second,
                              int32_t Bias) {
    const int64_t V = VanaSecondsOf(Year, Month, Day, Hour, Minute, Second);
    // Truncating division undoes the ×25 by rounding toward V0.
    int64_t A = (V - GetVanaBaseSeconds()) / VanaSecondsPerEarthSecond + GetEarthBaseSeconds();
    // Local time is UTC minus the bias: with Bias −540, V0 becomes E0 + 32400, which is 18:00:01
    // local.
    A -= MinutesToSeconds(Bias);
    const int32_t days = int32_t(A / 86400);
    const int64_t R = A % 86400;
    const int64_t hour = R / 3600, minute = R % 3600 / 60, second = R % 60;
    return AddSeconds(AddDays(GetYearOneDate(), days), hour * 3600 + minute * 60 + second);
}

DateTime VanaToEarthTime(int32_t Year, int32_t Month, int32_t Day, int32_t Hour, int32_t Minute, int32_t Second) {
    return VanaToLocalEarthTime(Year, Month, Day, Hour, Minute, Second, GetTimeZoneBias());
}

DateTime VanaToEarthTime(const TVanaDateTime& T) {
    return VanaToEarthTime(T.Year, T.Month, T.Day, T.Hour, T.Minute, T.Second);
}

int32_t GetVanaDayMod3(const TVanaDateTime& T) { return int32_t(VanaToSeconds(T) / VanaSecondsPerDay % 3); }

// Whole 8-day periods are counted, plus 2: a count of 0 gives Mod8 2 and Mod3 2.
void GetVanaWeekRotation(const TVanaDateTime& T, int32_t& Mod8, int32_t& Mod3) {
    const int64_t W = VanaToSeconds(T) / VanaSecondsPerWeekCycle + 2;
    Mod8 = int32_t(W % 8);
    Mod3 = int32_t(W % 3);
}

}  // namespace lh
