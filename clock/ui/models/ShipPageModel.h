#pragma once
// The ship page: for each of the nine routes the next arrival at the port of departure, the next
// departure and the next arrival at the destination, as a Vana'diel clock time and as the earth
// time left until it. The three columns of a row are searched independently and may show
// different departures of the time table.
#include <cstdint>
#include <span>
#include <string_view>

#include "clock/core/GameData.h"
#include "clock/core/VanaTime.h"
#include "clock/ui/models/CellText.h"
#include "clock/ui/models/ScheduleModel.h"

namespace lh {

enum class ShipColumn : int { Arrival = 0, Departure = 1, Destination = 2 };
inline constexpr int ShipColumnCount = 3;

// Row captions, lblShipLineA<n> and lblShipLineB<n>.
struct ShipRouteCaption {
    std::string_view LineA;
    std::string_view LineB;
};
extern const ShipRouteCaption ShipRouteCaptions[ShipRouteCount];

// Hints of a column's Vana'diel time label (lblShipLineC/E/G) and time-left label (D/F/H).
std::string_view ShipTimeHint(ShipColumn Column);
std::string_view ShipTimeLeftHint(ShipColumn Column);

// Column heads over the three blocks: lblShipHead0/2/3/4 (and lblShipMiddle0/2/3/4 alike) and
// lblShipBottom0/2/3/4.
inline constexpr std::string_view ShipHeadAirship = "飛空挺・航路";
inline constexpr std::string_view ShipHeadShip = "船・航路";
std::string_view ShipColumnHead(ShipColumn Column);

// One byte of the time table, fields 0-5 in the order ArriveHour, ArriveMinute, DepartHour,
// DepartMinute, DestHour, DestMinute; a route above 7 reads route 8. An entry or field outside
// the table reads 0.
int GetShipTimeField(int Route, int Entry, int Field);

// The entry whose column time has the given rank among the route's entries (0 the earliest of
// the day): the lowest index with that many entries strictly earlier; 0 when no entry has it.
int FindShipEntryByRank(std::span<const TShipTimes> Entries, int Rank, ShipColumn Column);

struct ShipColumnResult {
    int Entry = 0;       // chosen time-table entry
    int64_t LeftMs = 0;  // earth time left, never negative
};

// The next event of each column after the current Vana'diel minute (an event in the current
// minute counts as past); after the last one of the day, the earliest of the next day.
void CalcNextShipTimes(std::span<const TShipTimes> Entries, const TVanaDateTime& T, const EarthClockSnapshot& Now,
                       ShipColumnResult (&Result)[ShipColumnCount]);

// "nn:ss": minutes and seconds of a time left (it never reaches an hour).
void FormatShipTimeLeft(CellText& S, int64_t LeftMs);

struct ShipCell {
    int Entry = 0;
    int64_t LeftMs = 0;
    CellText Time;      // " 12:12着" or " 07:13発", for lblShipLineC/E/G
    CellText TimeLeft;  // "14:23", for lblShipLineD/F/H
    ColorValue TimeLeftColor = TimeLeftColorNormal;
};

class ShipPageModel {
public:
    // Recomputes all 27 cells for the Vana'diel moment T and the earth clock Now.
    void Refresh(const TVanaDateTime& T, const EarthClockSnapshot& Now);

    const ShipCell& Cell(int Route, ShipColumn Column) const { return cells_[Route][static_cast<int>(Column)]; }

private:
    ShipCell cells_[ShipRouteCount][ShipColumnCount];
};

}  // namespace lh
