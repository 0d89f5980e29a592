/*
 * Builds the contents of the weekday and moon pop-ups: the marked weekday cells, the phase text,
 * and two count-downs. The count-downs take the Vana'diel moment and earth snapshot of one tick
 * and hand them to the ScheduleModel time-left and format helpers. PopupPosition places either
 * pop-up under the header icon, inside the work area.
 */
#include "clock/ui/models/PopupModels.h"

#include "clock/core/GameData.h"

namespace lh {

std::array<WeekdayCell, WeekdayCount> WeekdayCells(int32_t Today) {
    std::array<WeekdayCell, WeekdayCount> cells{};
    // Returns eight default cells: grey, with no caption.
    if (Today < 0 || Today >= WeekdayCount) return cells;
    cells[size_t(Today)] = {true, WeekTodayCaption};
    // The tomorrow mark keeps its grey icon; on day 6 the weakened element is day 7 as well.
    cells[size_t(NextWeekday(Today))] = {false, WeekTomorrowCaption};
    // Today 7 marks 7 today, 0 tomorrow and 6 weakened: three distinct cells.
    cells[size_t(WeakElementOf(Today))] = {true, WeekWeakCaption};
    return cells;
}

int64_t WeekdayTimeLeft(const TVanaDateTime& T, const EarthClockSnapshot& Now) {
    return TimeLeftUntilVanaDayEnd(Now, T.Year, T.Month, T.Day);
}

void FormatWeekdayCountDown(const TVanaDateTime& T, const EarthClockSnapshot& Now, CellText& Text) {
    FormatMinSec(Text, WeekdayTimeLeft(T, Now));
}

void FormatMoonState(int32_t Phase, CellText& Text) {
    Text = "現在： ";
    if (MoonMarkerOf(Phase) >= 0) Text.Append(MoonNames[Phase]);
}

TVanaDateTime NextMoonPhaseDay(const TVanaDateTime& T, int32_t Phase) {
    // The phase that the search waits to leave.
    const int32_t from = MoonMarkerOf(Phase) >= 0 ? Phase : T.Moon;
    TVanaDateTime day = T;
    // Zeroing the time makes each candidate the start of its day.
    day.Hour = day.Minute = day.Second = 0;
    for (int step = 0; step < 7; ++step) {
        ++day.Day;
        // The round trip normalises an overflowing day into the next month and recomputes Moon;
        // without it day.Moon would stay T's and the loop would never break early.
        SecondsToVana(day, VanaToSeconds(day));
        if (day.Moon != from) break;
    }
    return day;
}

int64_t MoonTimeLeft(const TVanaDateTime& T, const EarthClockSnapshot& Now, int32_t Phase) {
    const TVanaDateTime next = NextMoonPhaseDay(T, Phase);
    // Day 0 of a month is the last day of the month before: the conversion counts days linearly.
    return TimeLeftUntilVanaDayEnd(Now, next.Year, next.Month, next.Day - 1);
}

void FormatMoonCountDown(const TVanaDateTime& T, const EarthClockSnapshot& Now, int32_t Phase, CellText& Text) {
    FormatHourMinSec(Text, MoonTimeLeft(T, Now, Phase));
}

ScreenPoint PopupPosition(const PopupAnchor& A, int32_t PopupWidth, int32_t PopupHeight, const ScreenRect& Work) {
    // Outer width 816 and client width 800 give a frame of 8; outer height 639 and client height
    // 600 then leave 31 above the client area.
    const int32_t frame = (A.MainWidth - A.MainClientWidth) / 2;
    ScreenPoint p{A.MainLeft + frame + A.IconLeft,
                  A.MainTop + (A.MainHeight - A.MainClientHeight - frame) + A.IconTop + A.IconHeight};
    // Each axis is clamped to the near edge first and the far edge second, so the far edge wins
    // when the pop-up is too large.
    if (p.X < Work.Left) p.X = Work.Left;
    if (p.X + PopupWidth > Work.Right) p.X = Work.Right - PopupWidth;
    if (p.Y < Work.Top) p.Y = Work.Top;
    if (p.Y + PopupHeight > Work.Bottom) p.Y = Work.Bottom - PopupHeight;
    return p;
}

}  // namespace lh
