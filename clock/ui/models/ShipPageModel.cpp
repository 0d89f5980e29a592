/*
 * Builds the ship page. For each route, CalcNextShipTimes picks, per column, the time-table entry
 * of the next event, ranking entries by the minute of day. It uses FindShipEntryByRank and
 * converts the chosen Vana'diel time into earth milliseconds left. Refresh turns each result into
 * a clock time with its suffix, a minutes:seconds count-down and a warning colour.
 */
#include "clock/ui/models/ShipPageModel.h"

namespace lh {

const ShipRouteCaption ShipRouteCaptions[ShipRouteCount] = {
    {"ジュノから", "→ サンドリアへ"}, {"ジュノから", "→ バストゥークへ"}, {"ジュノから", "→ ウィンダスへ"},
    {"ジュノから", "→ カザムへ"},     {"サンドリアから", "→ ジュノへ"},   {"バストゥークから", "→ ジュノへ"},
    {"ウィンダスから", "→ ジュノへ"}, {"カザムから", "→ ジュノへ"},       {"セルビナ ─", "マウラ航路"},
};

namespace {

// The column's hour and minute of an entry, as fields 2c and 2c + 1 of the time table.
constexpr int HourOf(const TShipTimes& E, ShipColumn Column) {
    // Any column other than Arrival and Departure reads as Destination.
    switch (Column) {
    case ShipColumn::Arrival: return E.ArriveHour;
    case ShipColumn::Departure: return E.DepartHour;
    default: return E.DestHour;
    }
}

constexpr int MinuteOf(const TShipTimes& E, ShipColumn Column) {
    switch (Column) {
    case ShipColumn::Arrival: return E.ArriveMinute;
    case ShipColumn::Departure: return E.DepartMinute;
    default: return E.DestMinute;
    }
}

// Minute of the day: 07:13 gives 433.
constexpr int KeyOf(const TShipTimes& E, ShipColumn Column) { return HourOf(E, Column) * 60 + MinuteOf(E, Column); }

constexpr std::string_view TimeSuffix(ShipColumn Column) { return Column == ShipColumn::Departure ? "発" : "着"; }

}  // namespace

std::string_view ShipTimeHint(ShipColumn Column) {
    return Column == ShipColumn::Departure ? "ヴァナ時間の時：分に出発します。" : "ヴァナ時間の時：分に到着します。";
}

std::string_view ShipTimeLeftHint(ShipColumn Column) {
    return Column == ShipColumn::Departure ? "出発まで地球時間で＠分：秒です。" : "到着まで地球時間で＠分：秒です。";
}

std::string_view ShipColumnHead(ShipColumn Column) {
    switch (Column) {
    case ShipColumn::Arrival: return "出発地 着";
    case ShipColumn::Departure: return "出発地 発";
    default: return "目的地 着";
    }
}

int GetShipTimeField(int Route, int Entry, int Field) {
    const std::span<const TShipTimes> entries = GetShipTimetable(Route);
    // Field / 2 picks the column and its parity picks hour or minute: Field 3 is the departure
    // minute.
    if (Entry < 0 || Entry >= static_cast<int>(entries.size()) || Field < 0 || Field > 5) return 0;
    const TShipTimes& E = entries[Entry];
    const ShipColumn column = static_cast<ShipColumn>(Field / 2);
    return Field % 2 == 0 ? HourOf(E, column) : MinuteOf(E, column);
}

// For each entry, counts the entries strictly earlier than it. Keys {600, 300, 900} give rank 0 to
// index 1, rank 1 to index 0 and rank 2 to index 2. Equal keys share one rank.
int FindShipEntryByRank(std::span<const TShipTimes> Entries, int Rank, ShipColumn Column) {
    const int n = static_cast<int>(Entries.size());
    for (int i = 0; i < n; ++i) {
        const int key = KeyOf(Entries[i], Column);
        int earlier = 0;
        for (int j = 0; j < n; ++j) earlier += KeyOf(Entries[j], Column) < key;
        if (earlier == Rank) return i;
    }
    return 0;
}

void CalcNextShipTimes(std::span<const TShipTimes> Entries, const TVanaDateTime& T, const EarthClockSnapshot& Now,
                       ShipColumnResult (&Result)[ShipColumnCount]) {
    // The current second is not looked at: an event in the current minute has gone.
    const int nowKey = T.Hour * 60 + T.Minute;
    const int n = static_cast<int>(Entries.size());
    for (int c = 0; c < ShipColumnCount; ++c) {
        const ShipColumn column = static_cast<ShipColumn>(c);
        // The fallback is the earliest entry, on the next day; with no entries, entry 0 and a time
        // left of 0.
        int entry = n > 0 ? FindShipEntryByRank(Entries, 0, column) : 0;
        int day = T.Day + 1;  // unnormalised: the conversion rolls month and year over
        // Ranks are tried in ascending time order, so the first key after the current minute is
        // the next event of today.
        for (int rank = 0; rank < n; ++rank) {
            const int candidate = FindShipEntryByRank(Entries, rank, column);
            if (KeyOf(Entries[candidate], column) > nowKey) {
                entry = candidate;
                day = T.Day;
                break;
            }
        }
        Result[c].Entry = entry;
        // The n > 0 guard keeps an empty table from being indexed.
        Result[c].LeftMs = n > 0 ? TimeLeftUntilVana(Now, T.Year, T.Month, day, HourOf(Entries[entry], column),
                                                     MinuteOf(Entries[entry], column), 0)
                                 : 0;
    }
}

void FormatShipTimeLeft(CellText& S, int64_t LeftMs) {
    const SpanFields f = SpanFieldsOf(LeftMs);
    S.Clear();
    S.AppendNumber(f.Minutes, 2);
    S.Append(":");
    S.AppendNumber(f.Seconds, 2);
}

void ShipPageModel::Refresh(const TVanaDateTime& T, const EarthClockSnapshot& Now) {
    for (int route = 0; route < ShipRouteCount; ++route) {
        ShipColumnResult results[ShipColumnCount];
        CalcNextShipTimes(GetShipTimetable(route), T, Now, results);
        for (int c = 0; c < ShipColumnCount; ++c) {
            const ShipColumn column = static_cast<ShipColumn>(c);
            ShipCell& cell = cells_[route][c];
            cell.Entry = results[c].Entry;
            cell.LeftMs = results[c].LeftMs;
            // The clock time is rebuilt from the chosen entry, using fields 2c and 2c + 1 for
            // column c, after a leading space.
            cell.Time = " ";
            cell.Time.AppendNumber(GetShipTimeField(route, cell.Entry, 2 * c), 2);
            cell.Time.Append(":");
            cell.Time.AppendNumber(GetShipTimeField(route, cell.Entry, 2 * c + 1), 2);
            cell.Time.Append(TimeSuffix(column));
            // Hours are dropped, since only minutes and seconds are shown.
            FormatShipTimeLeft(cell.TimeLeft, cell.LeftMs);
            cell.TimeLeftColor = TimeLeftColor(cell.LeftMs);
        }
    }
}

}  // namespace lh
