/*
 * Reads the installed time source once into a snapshot. Every time-left helper converts its target
 * into local earth time with that snapshot's bias and measures it from that snapshot. SpanFieldsOf
 * splits a span into the fields that the colour and both formats read.
 */
#include "clock/ui/models/ScheduleModel.h"

#include "clock/core/TimeSource.h"

namespace lh {

EarthClockSnapshot ReadEarthClock() {
    TimeSource& source = CurrentTimeSource();
    EarthClockSnapshot now;
    now.Utc = source.UtcNow();
    // UTC and bias come from the same source call site, so a snapshot carries one consistent pair.
    now.Bias = source.TimeZoneBias();
    return now;
}

// Bias is local-to-UTC in minutes, so local time subtracts it: a bias of -540 moves UTC forward
// nine hours.
DateTime LocalTimeOf(const EarthClockSnapshot& Now) { return AddSeconds(Now.Utc, -MinutesToSeconds(Now.Bias)); }

void VanaDateTimeOf(const EarthClockSnapshot& Now, TVanaDateTime& T) { UtcToVanaDateTime(Now.Utc, T); }

int64_t TimeLeftUntil(const EarthClockSnapshot& Now, DateTime EventLocal) {
    const int64_t left = MillisecondsBetween(EventLocal, LocalTimeOf(Now)) + MillisecondsPerSecond;
    return left > 0 ? left : 0;
}

int64_t TimeLeftUntilVana(const EarthClockSnapshot& Now, int32_t Year, int32_t Month, int32_t Day, int32_t Hour,
                          int32_t Minute, int32_t Second) {
    return TimeLeftUntil(Now, VanaToLocalEarthTime(Year, Month, Day, Hour, Minute, Second, Now.Bias));
}

int64_t TimeLeftUntilVanaDayEnd(const EarthClockSnapshot& Now, int32_t Year, int32_t Month, int32_t Day) {
    return TimeLeftUntilVana(Now, Year, Month, Day, 23, 59, 59);
}

SpanFields SpanFieldsOf(int64_t SpanMs) {
    // Whole days are dropped and a zero or negative span reads as 0: 90,061,500 ms leaves
    // 3,661,500 ms, which is 3661 s or 1:01:01.
    const int64_t ofDay = SpanMs > 0 ? SpanMs % MillisecondsPerDay : 0;
    const int64_t seconds = ofDay / MillisecondsPerSecond;
    return {int32_t(seconds / 3600), int32_t(seconds / 60 % 60), int32_t(seconds % 60)};
}

ColorValue TimeLeftColor(int64_t LeftMs) {
    const SpanFields f = SpanFieldsOf(LeftMs);
    // Hours are dropped: 1 h 0 min 30 s colours as 30 s, the under-60 colour.
    return WarningColorOfSeconds(int64_t(f.Minutes) * 60 + f.Seconds);
}

void FormatMinSec(CellText& S, int64_t SpanMs) {
    const SpanFields f = SpanFieldsOf(SpanMs);
    S.Clear();
    // Hours are folded into minutes, so the first field may run past two digits.
    S.AppendNumber(int64_t(f.Hours) * 60 + f.Minutes, 2);
    S.Append(":");
    S.AppendNumber(f.Seconds, 2);
}

void FormatHourMinSec(CellText& S, int64_t SpanMs) {
    const SpanFields f = SpanFieldsOf(SpanMs);
    S.Clear();
    S.AppendNumber(f.Hours, 2);
    S.Append(":");
    S.AppendNumber(f.Minutes, 2);
    S.Append(":");
    S.AppendNumber(f.Seconds, 2);
}

}  // namespace lh
