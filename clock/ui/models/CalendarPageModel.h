#pragma once
// The calendar page: 84 consecutive Vana'diel days from the current one, one row each, with the
// local earth time at which the day begins, its date and weekday, the moon phase and the day's
// events (ballista match from "ballista.ini", race-gear week, Jeuno tavern). Filled on demand,
// not by the clock tick.
#include <cstdint>
#include <string>
#include <string_view>

#include "clock/core/DateTime.h"
#include "clock/core/VanaTime.h"
#include "clock/ui/models/ScheduleModel.h"

namespace lh {

inline constexpr int CalendarRowCount = 84;
inline constexpr int CalendarStripeCount = CalendarRowCount / 2;  // behind every second row
// Entries of the ballista tables and banners: areas and pairings 0 to 2.
inline constexpr int BallistaTableSize = 3;

// Fixed texts of the page.
inline constexpr std::string_view CalendarRefreshCaption = "更新(&R)";  // btnCalenRef
inline constexpr std::string_view CalendarBallistaCaption = "バリスタ(&B)";         // chkCalenBallista
inline constexpr std::string_view CalendarRacialCaption = "種族装備(&R)";           // chkCalenRacial
inline constexpr std::string_view CalendarJeunoCaption = "ジュノ限定酒場(&J)";     // chkCalenJeuno
// lblCalenHead0 to lblCalenHead3.
inline constexpr std::string_view CalendarHeads[4] = {"地球時間", "ヴァナ時間", "月齢", "スケジュール"};

// One day of "ballista.ini".
struct TBallistaDay {
    uint8_t Area = 0;     // index of BallistaAreas and BallistaAreasShort, section "Area%d"
    uint8_t Pairing = 0;  // index of ConquestPairings and of the banners
    uint8_t Level = 0;    // level-limit code (GetLevelLimitText)

    friend constexpr bool operator==(const TBallistaDay&, const TBallistaDay&) = default;
};

// The two numbers of a Card value "area,level", each taken to its low byte; a part that is not a
// number is 0, and without a comma the whole text is the second number.
void SplitBallistaPair(std::string_view S, uint8_t& First, uint8_t& Second);

// True when the file text Ini (UTF-8) has a non-empty Card entry for T's day of the month; Day
// then holds it, with the pairing of its area in T's month (0 when the Area key is missing).
// Otherwise Day is left as it was.
bool ReadBallistaDay(std::string_view Ini, const TVanaDateTime& T, TBallistaDay& Day);

// The tavern of T's day: TavernNames[(day count + 12) mod 25]; empty where that is negative.
void GetTavernOfDay(const TVanaDateTime& T, std::string_view& S);

// Which kinds of event the events column shows (the page's three check boxes).
struct CalendarOptions {
    bool Ballista = true;
    bool Racial = true;
    bool Jeuno = true;
};

// The regional separators that the earth dates and times are written with.
struct EarthSeparators {
    char32_t Date = U'/';
    char32_t Time = U':';
};

struct CalendarRow {
    TVanaDateTime Day;    // 00:00:00 of the row's Vana'diel day, weekday and moon filled in
    DateTime EarthStart;  // the local earth time at which it begins

    std::string EarthText;    // lblCalenLineA: "mm/dd(曜) hh:nn" or "hh:nn"
    std::string VanaText;     // lblCalenLineB: "yyyy/mm/dd" or "mm/dd"
    std::string WeekdayHint;  // "火曜日"; the icon is Day.Weekday
    std::string_view MoonText;  // lblCalenLineC: the short name on a phase's first row, else empty
    std::string_view MoonHint;  // the long name; the icon is Day.Moon

    bool Ballista = false;  // the banner shows
    int Banner = 0;         // its index, the pairing
    std::string BallistaHint;
    std::string EventText;  // lblCalenLineD
};

class CalendarPageModel {
public:
    // All rows from the Vana'diel day of T, with the earth times in the time zone of Now (read
    // once by the caller with T). BallistaIni is the text of "ballista.ini", empty without one.
    void Fill(const TVanaDateTime& T, const EarthClockSnapshot& Now, const CalendarOptions& Options,
              std::string_view BallistaIni, EarthSeparators Separators = {});

    const CalendarRow& Row(int n) const { return rows_[n]; }

private:
    CalendarRow rows_[CalendarRowCount];
};

}  // namespace lh
