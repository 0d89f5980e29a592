/*
 * Builds the race-gear page. Refresh reads the current race and dungeon from GetVanaWeekRotation
 * and counts down to the end of the week. ShowSchedule takes a fresh Vana'diel moment from Now and
 * starts at the first week of the chosen race. It then steps RacialCycleDays at a time, and each
 * row gets its dungeon and its local earth range as formatted by FormatScheduleRange.
 */
#include "clock/ui/models/RacialPageModel.h"

#include "clock/core/GameData.h"
#include "clock/ui/models/HeaderModel.h"

namespace lh {

void FormatScheduleRange(DateTime StartLocal, DateTime EndLocal, DateTimeSeparators Separators, std::wstring& Text) {
    // FormatEarthTime fills fixed 32-character buffers, which are joined into Text afterwards.
    wchar_t start[32], end[32];
    FormatEarthTime(StartLocal, Separators.Date, Separators.Time, start);
    FormatEarthTime(EndLocal, Separators.Date, Separators.Time, end);
    Text.assign(start);
    Text.append(L" ~ ");
    Text.append(end);
}

TVanaDateTime FirstWeekOfRace(const TVanaDateTime& T, int Race) {
    int32_t current = 0, mine = 0;
    GetVanaWeekRotation(T, current, mine);
    // A race later in the cycle comes later in this cycle, an earlier one in the next.
    int64_t weeks = 0;
    if (current != Race) {
        // Current 6 and Race 2 give 4 weeks; current 2 and Race 6 give 12, and after the wrap also
        // 4.
        weeks = 8 - current + Race;
        if (weeks > 8) weeks -= 8;
    }
    TVanaDateTime start;
    // Integer division rounds T down to a multiple of VanaSecondsPerWeekCycle, then adds weeks of
    // that length.
    SecondsToVana(start, (VanaToSeconds(T) / VanaSecondsPerWeekCycle + weeks) * VanaSecondsPerWeekCycle);
    start.Hour = start.Minute = start.Second = 0;
    return start;
}

void RacialPageModel::Refresh(const TVanaDateTime& T, const EarthClockSnapshot& Now) {
    int32_t race = 0, mine = 0;
    GetVanaWeekRotation(T, race, mine);
    race_ = NameAt(RaceNames, race);
    mine_ = NameAt(MineNames, mine);
    // The week ends at 23:59:59 of its eighth day; the day is passed unnormalised.
    leftMs_ = TimeLeftUntilVanaDayEnd(Now, T.Year, T.Month, T.Day + 7 - T.Weekday);
    FormatHourMinSec(timeLeft_, leftMs_);
}

void RacialPageModel::ShowSchedule(int Race, const EarthClockSnapshot& Now, DateTimeSeparators Separators) {
    TVanaDateTime T;
    // The schedule is measured from Now's own moment, not from the T last passed to Refresh.
    VanaDateTimeOf(Now, T);
    TVanaDateTime start = FirstWeekOfRace(T, Race);
    TVanaDateTime end = start;
    // Start day + 7 at 23:59:59 is the last second of the week's eighth day.
    end.Day += 7;
    end.Hour = 23;
    end.Minute = 59;
    end.Second = 59;
    for (int i = 0; i < RacialScheduleRows; ++i) {
        // The days run on unnormalised across months and years; the conversions are linear.
        if (i > 0) {
            // Each row is the same race's week one full cycle later.
            start.Day += RacialCycleDays;
            end.Day += RacialCycleDays;
        }
        int32_t race = 0, mine = 0;
        // The dungeon is read at the row's first day, which lies inside that week.
        GetVanaWeekRotation(start, race, mine);
        ScheduleRow& row = rows_[i];
        row.Name = NameAt(MineNames, mine);
        // Both ends are converted with Now.Bias, the bias in force at the snapshot.
        row.StartLocal = VanaToLocalEarthTime(start.Year, start.Month, start.Day, 0, 0, 0, Now.Bias);
        row.EndLocal = VanaToLocalEarthTime(end.Year, end.Month, end.Day, end.Hour, end.Minute, end.Second, Now.Bias);
        FormatScheduleRange(row.StartLocal, row.EndLocal, Separators, row.Range);
    }
}

}  // namespace lh
