#pragma once
// What the schedule pages and pop-ups share: one reading of the earth clock, the earth time left
// until a Vana'diel moment, its warning colour and the two time-left formats. Portable and
// allocation-free; a tick reads the clock once and hands the same snapshot to every computation,
// so the Vana'diel moment and the "now" that a time left is measured from never disagree.
#include <cstdint>

#include "clock/core/DateTime.h"
#include "clock/core/VanaTime.h"
#include "clock/ui/models/CellText.h"
#include "clock/ui/models/WarningColors.h"

namespace lh {

struct EarthClockSnapshot {
    DateTime Utc;      // UTC now, with milliseconds
    int32_t Bias = 0;  // minutes to add to local time to get UTC, as in force now
};

// One reading of the installed time source (TimeSource.h).
EarthClockSnapshot ReadEarthClock();

// The local PC time of the snapshot, with its milliseconds.
DateTime LocalTimeOf(const EarthClockSnapshot& Now);

// The Vana'diel moment of the snapshot (its whole UTC second).
void VanaDateTimeOf(const EarthClockSnapshot& Now, TVanaDateTime& T);

// Earth milliseconds left until a local earth moment, plus one second, never below zero. The
// extra second makes a count-down show its event's second until the event has begun; the floor
// keeps a stale Vana'diel moment or a clock set forward from giving a negative count.
int64_t TimeLeftUntil(const EarthClockSnapshot& Now, DateTime EventLocal);

// The same for a Vana'diel moment; the fields extend linearly (Day + 1 may be day 31), and the
// snapshot's bias converts it, as it converts the snapshot itself.
int64_t TimeLeftUntilVana(const EarthClockSnapshot& Now, int32_t Year, int32_t Month, int32_t Day, int32_t Hour,
                          int32_t Minute, int32_t Second);

// Until the end of a Vana'diel day, taken at its last second, 23:59:59.
int64_t TimeLeftUntilVanaDayEnd(const EarthClockSnapshot& Now, int32_t Year, int32_t Month, int32_t Day);

inline constexpr ColorValue TimeLeftColorNormal = 0x000000;   // clBlack

constexpr ColorValue WarningColorOfSeconds(int64_t Seconds) {
    if (Seconds < 60) return WarningColorUnder60;
    if (Seconds < 180) return WarningColorUnder180;
    if (Seconds < 300) return WarningColorUnder300;
    return TimeLeftColorNormal;
}

// Fields of a time span as the pages read them: the day part and the milliseconds are dropped;
// a negative span reads as zero.
struct SpanFields {
    int32_t Hours;
    int32_t Minutes;
    int32_t Seconds;
};
SpanFields SpanFieldsOf(int64_t SpanMs);

// The font colour of a time left, from its minutes and seconds only (hours dropped): the pages
// that use it never count down an hour or more.
ColorValue TimeLeftColor(int64_t LeftMs);

// "%.2d:%.2d" of hours × 60 + minutes and the seconds: 1 h 19 min 12 s reads "79:12".
void FormatMinSec(CellText& S, int64_t SpanMs);
// "%.2d:%.2d:%.2d" of hours, minutes and seconds.
void FormatHourMinSec(CellText& S, int64_t SpanMs);

}  // namespace lh
