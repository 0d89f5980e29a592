/*
 * Tests ShipPageModel and its helpers. Each test builds a moment that carries both the Vana'diel
 * time T and the earth clock Now, calls Refresh with both, and then reads one cell per route and
 * column. A cell holds the time text, the chosen timetable entry, the milliseconds left, the
 * count-down text and its colour. The tests check hand-worked cases, a full day walked one earth
 * second at a time, a stale clock, ties between equal times, the timetable lookup and the
 * count-down format.
 */
#include "clock/ui/models/ShipPageModel.h"

#include <gtest/gtest.h>

#include "tests/host/ui/PageMoments.h"

namespace lh::test {
namespace {

// Maps column index 0..2 to ShipColumn. The day sweep reads a column's hour and minute as fields
// 2*col and 2*col+1, so this order must match the field order of the timetable (arrival,
// departure, destination).
constexpr ShipColumn Columns[ShipColumnCount] = {ShipColumn::Arrival, ShipColumn::Departure, ShipColumn::Destination};

// Expected state of one cell: its time text, the timetable entry chosen, the raw milliseconds
// left, that time as text, and its colour.
struct ColumnExpectation {
    const char* Time;
    int Entry;
    int64_t LeftMs;
    const char* TimeLeft;
    ColorValue Color;
};

// One table row: a name for the failure trace, a route index, a Vana'diel moment down to earth
// milliseconds, and one expectation per entry of Columns, in that order.
struct ShipCase {
    const char* Name;
    int Route;
    int32_t Year, Month, Day, Hour, Minute, Second, Ms;
    ColumnExpectation Columns[ShipColumnCount];
};

// Time lefts by hand: a Vana'diel day starts on a whole earth second and lasts 3456 of them; an
// event at offset v Vana'diel seconds into it falls in earth second v / 25 (truncated).
const ShipCase ShipCases[] = {
    {"route 0 at 06:12:30: the arrival of the current minute has gone", 0, 1444, 1, 10, 6, 12, 30, 0,
     {{" 12:12着", 2, 863000, "14:23", 0x000000},
      {" 07:13発", 1, 146000, "02:26", 0x0060FF},
      {" 09:12着", 1, 431000, "07:11", 0x000000}}},
    {"route 0 at 06:12:30 with 400 ms of the earth second gone", 0, 1444, 1, 10, 6, 12, 30, 400,
     {{" 12:12着", 2, 862600, "14:22", 0x000000},
      {" 07:13発", 1, 145600, "02:25", 0x0060FF},
      {" 09:12着", 1, 430600, "07:10", 0x000000}}},
    {"route 0 at 06:11:59: the arrival one Vana'diel second ahead", 0, 1444, 1, 10, 6, 11, 59, 0,
     {{" 06:12着", 1, 1000, "00:01", 0x0010FF},
      {" 07:13発", 1, 148000, "02:28", 0x0060FF},
      {" 09:12着", 1, 433000, "07:13", 0x000000}}},
    {"route 0 at 06:12:00, one Vana'diel second later", 0, 1444, 1, 10, 6, 12, 0, 0,
     {{" 12:12着", 2, 865000, "14:25", 0x000000},
      {" 07:13発", 1, 148000, "02:28", 0x0060FF},
      {" 09:12着", 1, 433000, "07:13", 0x000000}}},
    {"route 0 at 23:00 on the last day of a year: first entries of the next year", 0, 1443, 12, 30, 23, 0, 0, 0,
     {{" 00:12着", 0, 173000, "02:53", 0x0060FF},
      {" 01:13発", 0, 320000, "05:20", 0x000000},
      {" 03:12着", 0, 605000, "10:05", 0x000000}}},
    {"route 0 at 23:00 in mid-year: the same", 0, 1443, 6, 15, 23, 0, 0, 0,
     {{" 00:12着", 0, 173000, "02:53", 0x0060FF},
      {" 01:13発", 0, 320000, "05:20", 0x000000},
      {" 03:12着", 0, 605000, "10:05", 0x000000}}},
    {"route 1 at 23:00: the 00:14 arrival of the 22:13 departure, next day", 1, 1444, 1, 10, 23, 0, 0, 0,
     {{" 03:12着", 0, 605000, "10:05", 0x000000},
      {" 04:13発", 0, 752000, "12:32", 0x000000},
      {" 00:14着", 3, 178000, "02:58", 0x0060FF}}},
    {"route 1 at 00:10: the 00:14 arrival today", 1, 1444, 1, 10, 0, 10, 0, 0,
     {{" 03:12着", 0, 437000, "07:17", 0x000000},
      {" 04:13発", 0, 584000, "09:44", 0x000000},
      {" 00:14着", 3, 10000, "00:10", 0x0010FF}}},
    {"route 8 at 23:00: three entries, departure at 00:00 next day", 8, 1444, 1, 10, 23, 0, 0, 0,
     {{" 06:40着", 0, 1105000, "18:25", 0x000000},
      {" 00:00発", 2, 145000, "02:25", 0x0060FF},
      {" 06:40着", 2, 1105000, "18:25", 0x000000}}},
    {"route 8 at 00:30: after midnight", 8, 1444, 1, 10, 0, 30, 0, 0,
     {{" 06:40着", 0, 889000, "14:49", 0x000000},
      {" 08:00発", 0, 1081000, "18:01", 0x000000},
      {" 06:40着", 2, 889000, "14:49", 0x000000}}},
};

using ShipPageModelTest = PageModelTest;

// The same model is used for every row and bias, so each Refresh must overwrite every cell it is
// later read from.
TEST_F(ShipPageModelTest, NextEventsOfTheTableMoments) {
    ShipPageModel model;
    for (const ShipCase& c : ShipCases) {
        // The bias moves the event and now alike; the count-down must not depend on it.
        for (const int32_t bias : {TokyoBias, 300}) {
            const Moment m = AtVana(c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second, c.Ms, bias);
            model.Refresh(m.T, m.Now);
            for (int col = 0; col < ShipColumnCount; ++col) {
                SCOPED_TRACE(::testing::Message() << c.Name << ", column " << col << ", bias " << bias);
                const ShipCell& cell = model.Cell(c.Route, Columns[col]);
                const ColumnExpectation& e = c.Columns[col];
                EXPECT_EQ(cell.Time.View(), e.Time);
                EXPECT_EQ(cell.Entry, e.Entry);
                // Worked case, route 0 at 06:12:30 and departure 07:13. Now is offset 22350
                // Vana'diel seconds into the day, which is earth second 894. The event is at
                // offset 25980, which is earth second 1039. The time left is (1039 - 894 + 1) s =
                // 146000 ms, and 400 ms into the earth second it is 145600 ms.
                EXPECT_EQ(cell.LeftMs, e.LeftMs);
                EXPECT_EQ(cell.TimeLeft.View(), e.TimeLeft);
                EXPECT_EQ(cell.TimeLeftColor, e.Color);
            }
        }
    }
}

// Over a whole Vana'diel day, tick by tick: every count-down runs down one second per earth
// second; it moves on to another event only in the earth second after its event began, when
// it read 1 to 2 seconds; each cell's text is the time of its chosen entry.
TEST_F(ShipPageModelTest, CountDownsRunDownAndMoveOnRightAfterTheirEvent) {
    // Walks one Vana'diel day in whole earth seconds from its start, refreshing at every tick and
    // checking each cell against the last tick's.
    ShipPageModel model;
    // Each cell's state at the previous tick, copied at the end of the column loop. It is read
    // only from tick 1 on, so it is never read before it is set.
    ShipCell previous[ShipRouteCount][ShipColumnCount];
    const DateTime start = UtcOfVana(1444, 1, 10, 0, 0, 0);
    int changes = 0;
    // 3456 ticks make the day. The extra tick checks the count-downs that roll over at the day's
    // end.
    for (int64_t tick = 0; tick <= 3456 + 1; ++tick) {
        const Moment m = AtUtc(AddSeconds(start, tick));
        model.Refresh(m.T, m.Now);
        for (int route = 0; route < ShipRouteCount; ++route) {
            for (int col = 0; col < ShipColumnCount; ++col) {
#define WHERE "tick " << tick << " route " << route << " column " << col
                const ShipCell& cell = model.Cell(route, Columns[col]);
                // The event chosen is never in the current earth second or earlier, and never more
                // than a day plus one second away.
                ASSERT_GE(cell.LeftMs, 1000) << WHERE;
                ASSERT_LE(cell.LeftMs, (3456 + 1) * 1000) << WHERE;
                CellText time;
                time = " ";
                // Rebuilds the expected time text from the timetable for the entry the cell chose.
                // This ties the displayed time to the entry index.
                time.AppendNumber(GetShipTimeField(route, cell.Entry, 2 * col), 2);
                time.Append(":");
                time.AppendNumber(GetShipTimeField(route, cell.Entry, 2 * col + 1), 2);
                time.Append(col == 1 ? "発" : "着");
                ASSERT_EQ(cell.Time, time) << WHERE;
                if (tick > 0) {
                    const ShipCell& before = previous[route][col];
                    // Same entry and still counting down: the value must have dropped by exactly
                    // one earth second.
                    if (cell.Entry == before.Entry && cell.LeftMs < before.LeftMs) {
                        ASSERT_EQ(cell.LeftMs, before.LeftMs - 1000) << WHERE;
                    } else {
                        // Any other step is a move to a new event. It may happen only from a
                        // reading of 1 to 2 s, and the new wait must be longer.
                        ++changes;
                        ASSERT_GE(before.LeftMs, 1000) << WHERE;
                        ASSERT_LE(before.LeftMs, 2000) << WHERE;
                        ASSERT_GT(cell.LeftMs, before.LeftMs) << WHERE;
                    }
                }
#undef WHERE
                previous[route][col] = cell;
            }
        }
    }
    // Every event of the day passed once: 8 routes × 4 entries × 3 columns plus 3 × 3 of the ship.
    EXPECT_EQ(changes, 8 * 4 * 3 + 3 * 3);
}

TEST_F(ShipPageModelTest, StaleMomentNeverGivesANegativeTimeLeft) {
    // The Vana'diel moment still says 06:11:59, but the earth clock is 3 s past the arrival.
    Moment m = AtVana(1444, 1, 10, 6, 11, 59);
    // Puts the earth clock 3 s after the 06:12 arrival while T still says 06:11:59. The model
    // still picks that arrival, and event - now + 1 s is -2000 ms, which must clamp to 0.
    m.Now.Utc = AddSeconds(UtcOfVana(1444, 1, 10, 6, 12, 0), 3);
    ShipPageModel model;
    model.Refresh(m.T, m.Now);
    const ShipCell& cell = model.Cell(0, ShipColumn::Arrival);
    EXPECT_EQ(cell.Time.View(), " 06:12着");
    EXPECT_EQ(cell.LeftMs, 0);
    EXPECT_EQ(cell.TimeLeft.View(), "00:00");
    EXPECT_EQ(cell.TimeLeftColor, WarningColorUnder60);
}

// FindShipEntryByRank returns the index of the entry whose arrival time holds the given rank in
// ascending order. Equal times take the lower index, and a rank no entry holds gives 0.
TEST_F(ShipPageModelTest, EqualTimesTakeTheLowestIndexAndMissingRanksEntryZero) {
    // 10:00, 08:00, 10:00 in one column: ranks 1, 0, 1; no entry has rank 2.
    const TShipTimes entries[] = {{10, 0, 11, 0, 12, 0}, {8, 0, 9, 0, 10, 0}, {10, 0, 11, 0, 12, 0}};
    EXPECT_EQ(FindShipEntryByRank(entries, 0, ShipColumn::Arrival), 1);
    EXPECT_EQ(FindShipEntryByRank(entries, 1, ShipColumn::Arrival), 0);
    EXPECT_EQ(FindShipEntryByRank(entries, 2, ShipColumn::Arrival), 0);

    ShipColumnResult results[ShipColumnCount];
    // At 09:00 the first 10:00 arrival (entry 0, not entry 2) is one Vana'diel hour ahead: 144
    // earth seconds plus the current second.
    const Moment nine = AtVana(1444, 1, 10, 9, 0, 0);
    CalcNextShipTimes(entries, nine.T, nine.Now, results);
    EXPECT_EQ(results[0].Entry, 0);  // 10:00 today
    EXPECT_EQ(results[0].LeftMs, (144 + 1) * 1000);
    // At 11:00 every arrival of today has passed, so the next is the earliest of tomorrow, 08:00
    // (entry 1): 21 hours × 144 s + 1 s.
    const Moment eleven = AtVana(1444, 1, 10, 11, 0, 0);
    CalcNextShipTimes(entries, eleven.T, eleven.Now, results);
    EXPECT_EQ(results[0].Entry, 1);  // 08:00 tomorrow: 21 Vana'diel hours
    EXPECT_EQ(results[0].LeftMs, (21 * 144 + 1) * 1000);
}

// GetShipTimeField(route, entry, field) reads fields 0-5 as hour and minute of arrival, departure
// and destination, so route 1 entry 3 is 21:12, 22:13 and 00:14. Field 6, entry 3 of route 8, and
// route 9 reading route 8's row are all boundary cases.
TEST(ShipTimeFieldTest, FieldsInTableOrderAndRoutesAboveSevenReadTheShip) {
    EXPECT_EQ(GetShipTimeField(1, 3, 0), 21);
    EXPECT_EQ(GetShipTimeField(1, 3, 1), 12);
    EXPECT_EQ(GetShipTimeField(1, 3, 2), 22);
    EXPECT_EQ(GetShipTimeField(1, 3, 3), 13);
    EXPECT_EQ(GetShipTimeField(1, 3, 4), 0);
    EXPECT_EQ(GetShipTimeField(1, 3, 5), 14);
    EXPECT_EQ(GetShipTimeField(9, 0, 1), 40);  // route 8: 06:40
    EXPECT_EQ(GetShipTimeField(8, 3, 0), 0);   // route 8 has three entries
    EXPECT_EQ(GetShipTimeField(0, 0, 6), 0);
}

// 3661999 ms is 1 h 1 min 1 s 999 ms. Hours and milliseconds are dropped, leaving "01:01".
TEST(ShipTimeLeftFormatTest, MinutesAndSecondsOnly) {
    CellText text;
    FormatShipTimeLeft(text, (3600 + 61) * 1000 + 999);
    EXPECT_EQ(text.View(), "01:01");
    FormatShipTimeLeft(text, 0);
    EXPECT_EQ(text.View(), "00:00");
}

}  // namespace
}  // namespace lh::test
