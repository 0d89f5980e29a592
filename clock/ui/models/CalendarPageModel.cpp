/*
 * Builds the calendar rows from a starting Vana'diel moment, one day per row, and reads each day's
 * ballista entry from the ini text. Fill walks rows_ in order and carries over the previous row's
 * earth date, Vana'diel year and month, moon name and race/mine rotation. As a result, repeated
 * values are shown only on the row where they change. The helpers write text as UTF-8 with
 * zero-padded numbers.
 */
#include "clock/ui/models/CalendarPageModel.h"

#include <cstdio>

#include "clock/core/GameData.h"
#include "clock/core/IniText.h"
#include "clock/core/StrToInt.h"

namespace lh {
namespace {

// Encodes one code point as UTF-8 in one to four bytes. U'/' stays the single byte 0x2F, while a
// code point from 0x800 up to 0xFFFF takes three bytes.
void AppendUtf8(std::string& S, char32_t C) {
    if (C < 0x80) {
        S += char(C);
    } else if (C < 0x800) {
        S += char(0xC0 | (C >> 6));
        S += char(0x80 | (C & 0x3F));
    } else if (C < 0x10000) {
        S += char(0xE0 | (C >> 12));
        S += char(0x80 | ((C >> 6) & 0x3F));
        S += char(0x80 | (C & 0x3F));
    } else {
        S += char(0xF0 | (C >> 18));
        S += char(0x80 | ((C >> 12) & 0x3F));
        S += char(0x80 | ((C >> 6) & 0x3F));
        S += char(0x80 | (C & 0x3F));
    }
}

// printf's %.2d pads to at least two digits: 5 gives "05", 123 stays "123", and -3 gives "-03".
void AppendTwoDigits(std::string& S, int32_t Value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2d", Value);
    S += text;
}

// "hh:nn" with the regional time separator.
void AppendHourMinute(std::string& S, const DateTimeFields& F, const EarthSeparators& Separators) {
    AppendTwoDigits(S, F.Hour);
    AppendUtf8(S, Separators.Time);
    AppendTwoDigits(S, F.Minute);
}

// Keeps only the low eight bits, so 300 becomes 44 and -1 becomes 255.
uint8_t LowByte(int32_t Value) { return static_cast<uint8_t>(Value & 0xFF); }

// Format("%.2d") of a key number 1 to 30; the calendar never passes anything else.
std::string KeyOf(int32_t Value) {
    std::string key;
    AppendTwoDigits(key, Value);
    return key;
}

// Areas and pairings index tables of three entries; a file that names others has no match there.
bool Usable(const TBallistaDay& Day) { return Day.Area < BallistaTableSize && Day.Pairing < BallistaTableSize; }

// Every entry after the first is joined by a comma and two spaces.
void AppendEvent(std::string& Text, std::string_view Entry) {
    if (!Text.empty()) Text += ",  ";
    Text += Entry;
}

}  // namespace

// For "2,5", First is 2 and Second is 5. For "5", First is 0 and Second is 5. For "x,3", First is
// 0 and Second is 3.
void SplitBallistaPair(std::string_view S, uint8_t& First, uint8_t& Second) {
    const std::size_t comma = S.find(',');
    if (comma == S.npos) {
        First = 0;
        Second = LowByte(StrToIntDef(S, 0));
        return;
    }
    First = LowByte(StrToIntDef(S.substr(0, comma), 0));
    Second = LowByte(StrToIntDef(S.substr(comma + 1), 0));
}

bool ReadBallistaDay(std::string_view Ini, const TVanaDateTime& T, TBallistaDay& Day) {
    // Section Card is keyed by the zero-padded day of the month, so day 7 looks up "07". A missing
    // key counts as empty.
    const std::string_view card = FindIniValue(Ini, "Card", KeyOf(T.Day)).value_or("");
    if (card.empty()) return false;
    SplitBallistaPair(card, Day.Area, Day.Level);
    // The area's own section, for example Area2, holds one pairing per month keyed the same way,
    // so month 3 is "03".
    std::string section = "Area";
    section += std::to_string(Day.Area);
    Day.Pairing = LowByte(StrToIntDef(FindIniValue(Ini, section, KeyOf(T.Month)).value_or(""), 0));
    return true;
}

void GetTavernOfDay(const TVanaDateTime& T, std::string_view& S) {
    // The day count is the number of whole Vana'diel days in T's seconds. With the offset of 12, a
    // count of 13 gives index (13 + 12) mod 25 = 0.
    S = NameAt(TavernNames, (VanaToSeconds(T) / VanaSecondsPerDay + 12) % 25);
}

void CalendarPageModel::Fill(const TVanaDateTime& Now, const EarthClockSnapshot& Clock, const CalendarOptions& Options,
                             std::string_view BallistaIni, EarthSeparators Separators) {
    // Each row starts at 00:00:00 of its day; from here on, only the date fields advance.
    TVanaDateTime T = Now;
    T.Hour = 0;
    T.Minute = 0;
    T.Second = 0;

    // The last* values carry one row's results into the next. The first flag forces the full earth
    // and Vana'diel dates on row 0.
    bool first = true;
    DateTimeFields lastEarthDate;
    int32_t lastYear = 0, lastMonth = 0;
    std::string_view lastMoon;
    int32_t lastRace = -1, lastMine = -1;

    for (CalendarRow& row : rows_) {
        row.Day = T;
        const DateTime E = VanaToLocalEarthTime(T.Year, T.Month, T.Day, 0, 0, 0, Clock.Bias);
        row.EarthStart = E;
        const DateTimeFields f = DecodeDateTime(E);

        // The earth date where it changes and on the row that begins in the earth hour 12.
        row.EarthText.clear();
        const bool newDate = first || f.Year != lastEarthDate.Year || f.Month != lastEarthDate.Month ||
                             f.Day != lastEarthDate.Day;
        // The date prefix appears on row 0, on any row whose local date differs from the previous
        // row's, and on any row starting in hour 12. All other rows show only the time.
        if (newDate || f.Hour == 12) {
            AppendTwoDigits(row.EarthText, f.Month);
            AppendUtf8(row.EarthText, Separators.Date);
            AppendTwoDigits(row.EarthText, f.Day);
            row.EarthText += '(';
            // The -1 maps DayOfTheWeek's result, which counts from 1, onto EarthWeekdayNames'
            // zero-based index.
            row.EarthText += EarthWeekdayNames[DayOfTheWeek(E) - 1];
            row.EarthText += ") ";
        }
        AppendHourMinute(row.EarthText, f, Separators);
        lastEarthDate = f;

        // The year where the month changes.
        char date[48];
        // The short form needs the same year and month as the previous row. Row 0, or a change in
        // either field, gives the full date, with the year zero-padded to four digits.
        if (!first && T.Year == lastYear && T.Month == lastMonth)
            std::snprintf(date, sizeof date, "%.2d/%.2d", T.Month, T.Day);
        else
            std::snprintf(date, sizeof date, "%.4d/%.2d/%.2d", T.Year, T.Month, T.Day);
        row.VanaText = date;
        row.WeekdayHint = NameAt(WeekdayNames, T.Weekday);
        if (!row.WeekdayHint.empty()) row.WeekdayHint += "曜日";
        lastYear = T.Year;
        lastMonth = T.Month;

        row.MoonHint = NameAt(MoonNames, T.Moon);
        // Because lastMoon holds the previous row's long name, the short name shows only on the
        // first row of each phase.
        row.MoonText = row.MoonHint != lastMoon ? NameAt(MoonShortNames, T.Moon) : std::string_view();
        lastMoon = row.MoonHint;

        // The event fields are reset on every row, because each Fill reuses the same rows_.
        row.EventText.clear();
        row.Ballista = false;
        row.Banner = 0;
        row.BallistaHint.clear();
        TBallistaDay ballista;
        // A row shows the ballista only when the option is on, the ini has a Card for this day,
        // and both the area and the pairing are below 3. Otherwise its banner and hint stay
        // cleared.
        if (Options.Ballista && ReadBallistaDay(BallistaIni, T, ballista) && Usable(ballista)) {
            std::string level;
            GetLevelLimitText(ballista.Level, level);
            row.Ballista = true;
            row.Banner = ballista.Pairing;
            row.BallistaHint.append(ConquestPairings[ballista.Pairing]).append(" ").append(level).append(" ");
            row.BallistaHint.append(BallistaAreas[ballista.Area]);
            row.EventText.append(level).append(" ").append(BallistaAreasShort[ballista.Area]);
        }
        if (Options.Racial) {
            int32_t race = 0, mine = 0;
            GetVanaWeekRotation(T, race, mine);
            const std::string_view raceName = NameAt(RaceNames, race), mineName = NameAt(MineNames, mine);
            // The rotation is remembered even when its names are empty, so only an actual change
            // in race or mine adds an entry.
            if ((race != lastRace || mine != lastMine) && !raceName.empty() && !mineName.empty()) {
                std::string entry(raceName);
                entry.append("＠").append(mineName);
                AppendEvent(row.EventText, entry);
            }
            lastRace = race;
            lastMine = mine;
        }
        if (Options.Jeuno) {
            std::string_view tavern;
            GetTavernOfDay(T, tavern);
            if (!tavern.empty()) {
                std::string entry("酒場：");
                entry += tavern;
                AppendEvent(row.EventText, entry);
            }
        }

        first = false;
        // Raising the day number and converting through seconds carries a day past the month's end
        // into the next month. It also sets the weekday and moon for the next row.
        ++T.Day;
        SecondsToVana(T, VanaToSeconds(T));
    }
}

}  // namespace lh
