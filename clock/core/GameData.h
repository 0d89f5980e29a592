#pragma once
// Read-only game-calendar tables shown by the header and the schedule pages. Texts are UTF-8.
// All are constant-initialised, so they are ready before any window exists.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace lh {

extern const std::string_view WeekdayNames[8];       // by TVanaDateTime::Weekday
extern const std::string_view EarthWeekdayNames[7];  // Monday 0 to Sunday 6
extern const std::string_view MoonNames[12];         // by TVanaDateTime::Moon
extern const std::string_view MoonShortNames[12];
extern const std::string_view RaceNames[8];  // race of the race-gear rotation
extern const std::string_view NationNames[4];  // chocobo stables
extern const std::string_view MineNames[3];  // dungeon of the race-gear rotation
extern const std::string_view JobNames[15];
extern const std::string_view JobKeys[15];  // the job's key in skill.ini
extern const std::string_view TavernNames[25];
extern const std::string_view ConquestPairings[3];
extern const std::string_view BallistaAreas[3];       // long form, for hints
extern const std::string_view BallistaAreasShort[3];  // short form, for calendar cells

// Entry Index of a name table, or an empty name outside it: a Vana'diel count below zero (a PC
// clock before 1967) gives negative weekdays, moon phases and rotation remainders.
std::string_view NameAt(std::span<const std::string_view> Names, int64_t Index);

// Destinations of one stable by (Vana'diel day count) mod 3; an empty name means no transport.
struct ChocoboStableDestinations {
    std::string_view Short[3];  // head cells of the page
    std::string_view Long[3];   // the schedule
};
extern const ChocoboStableDestinations ChocoboDestinations[4];  // stables in the order of NationNames

// One departure of a route, in Vana'diel hours and minutes.
struct TShipTimes {
    uint8_t ArriveHour;  // arrival at the port of departure
    uint8_t ArriveMinute;
    uint8_t DepartHour;
    uint8_t DepartMinute;
    uint8_t DestHour;  // arrival at the destination
    uint8_t DestMinute;
};

// Routes 0-3 from Jeuno to San d'Oria, Bastok, Windurst, Kazham; 4-7 back to Jeuno; 8 the
// Selbina-Mhaura ship. Routes 0-7 have four departures, route 8 three.
inline constexpr int ShipRouteCount = 9;
extern const std::span<const TShipTimes> ShipTimetables[ShipRouteCount];
// The departures of Route; any number outside 0-7 reads route 8.
std::span<const TShipTimes> GetShipTimetable(int Route);

struct TGuildHours {
    uint8_t Holiday;  // Vana'diel weekday on which it is closed
    uint8_t OpenHour;
    uint8_t OpenMinute;
    uint8_t CloseHour;
    uint8_t CloseMinute;
};

inline constexpr int GuildCount = 13;
extern const TGuildHours GuildHoursTable[GuildCount];  // rows of the guild page

// Entry Guild of GuildHoursTable; any other number than 0-12 reads entry 12.
uint8_t GetGuildHoliday(int Guild);
// The opening hours of that entry, "hh:mm~hh:mm".
void GetGuildHoursText(int Guild, std::string& S);

// Level limit of a ballista day: "～Lv30" and so on, "無制限" for 99, "不明" otherwise.
void GetLevelLimitText(uint8_t Code, std::string& S);

}  // namespace lh
