/*
 * Fills the chocobo page. Refresh sets today's destination for every stable from the day's place
 * in the three-day cycle, along with the earth time left in the Vana'diel day. ShowSchedule fills
 * the ten schedule rows for one stable from a fresh clock reading. Every destination goes through
 * ChocoboDestinationText, so an empty table entry gives an empty cell.
 */
#include "clock/ui/models/ChocoboPageModel.h"

#include "clock/core/GameData.h"

namespace lh {
namespace {

// Day mod 3 of a Vana'diel count below zero (a PC clock before 1967) is negative: no destination.
std::string_view DestinationOf(int Stable, int32_t DayMod3, bool Long) {
    if (DayMod3 < 0 || DayMod3 > 2) return {};
    const ChocoboStableDestinations& d = ChocoboDestinations[Stable];
    return Long ? d.Long[DayMod3] : d.Short[DayMod3];
}

}  // namespace

void ChocoboDestinationText(std::string_view Name, CellText& Text) {
    Text.Clear();
    if (Name.empty()) return;
    Text.Append("→ ");
    Text.Append(Name);
}

void ChocoboPageModel::Refresh(const TVanaDateTime& T, const EarthClockSnapshot& Now) {
    const int32_t d = GetVanaDayMod3(T);
    // All four stables share the same cycle position and use the short destination names.
    for (int s = 0; s < ChocoboStableCount; ++s) ChocoboDestinationText(DestinationOf(s, d, false), destinations_[s]);
    // The raw milliseconds are kept next to the formatted "hh:nn:ss" text.
    leftMs_ = TimeLeftUntilVanaDayEnd(Now, T.Year, T.Month, T.Day);
    FormatHourMinSec(timeLeft_, leftMs_);
}

void ChocoboPageModel::ShowSchedule(int Stable, const EarthClockSnapshot& Now, DateTimeSeparators Separators) {
    TVanaDateTime day;
    VanaDateTimeOf(Now, day);
    day.Hour = day.Minute = day.Second = 0;
    for (int i = 0; i < ChocoboScheduleRows; ++i) {
        // Row 0 is tomorrow; the day runs on unnormalised across months and years.
        ++day.Day;
        ScheduleRow& row = rows_[i];
        // For a stable outside 0 to 3, row.Name keeps its previous text, but the range is still
        // renewed.
        if (Stable >= 0 && Stable < ChocoboStableCount)
            ChocoboDestinationText(DestinationOf(Stable, GetVanaDayMod3(day), true), row.Name);
        // Each row spans its day from 00:00:00 to 23:59:59 local earth time, converted with the
        // snapshot's bias.
        row.StartLocal = VanaToLocalEarthTime(day.Year, day.Month, day.Day, 0, 0, 0, Now.Bias);
        row.EndLocal = VanaToLocalEarthTime(day.Year, day.Month, day.Day, 23, 59, 59, Now.Bias);
        FormatScheduleRange(row.StartLocal, row.EndLocal, Separators, row.Range);
    }
}

}  // namespace lh
