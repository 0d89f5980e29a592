/*
 * Checks the game's constant tables: name lists by calendar index, chocobo destinations by stable
 * and day modulo 3, ship and airship timetables by route, guild hours, and level limit texts. Most
 * checks compare every entry with the expected rows in the lhtest tables; the others test rules of
 * shape such as distinct entries, six-hour airship spacing and how out-of-range indices fall back.
 */
#include "clock/core/GameData.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <string>

#include "clock/core/VanaTime.h"
#include "tests/host/core/GameTables.h"

namespace {

using lh::TShipTimes;

TEST(GameDataTest, NamesIndexedByTheCalendar) {
    // The indices come from the calendar: weekday 5 and phase 5 at the reference moment.
    EXPECT_EQ(lh::WeekdayNames[5], "雷");
    EXPECT_EQ(lh::MoonNames[5], "上弦の月");
    EXPECT_EQ(lh::MoonShortNames[5], "上弦");
    EXPECT_EQ(lh::MoonNames[8], "満月");
    // Earth weekday names start on Monday: DayOfTheWeek gives 1 for 2024-01-01 and 7 for
    // 2024-03-31, read at indices 0 and 6.
    EXPECT_EQ(lh::EarthWeekdayNames[lh::DayOfTheWeek(lh::EncodeDate(2024, 3, 31)) - 1], "日");
    EXPECT_EQ(lh::EarthWeekdayNames[lh::DayOfTheWeek(lh::EncodeDate(2024, 1, 1)) - 1], "月");
}

TEST(GameDataTest, NameTablesHaveDistinctNonEmptyEntries) {
    // Returns false on an empty entry or on any value already seen, so a single duplicate fails
    // the whole table.
    auto distinct = [](auto& table) {
        std::set<std::string_view> seen;
        for (std::string_view s : table)
            if (s.empty() || !seen.insert(s).second) return false;
        return true;
    };
    EXPECT_TRUE(distinct(lh::WeekdayNames));
    EXPECT_TRUE(distinct(lh::EarthWeekdayNames));
    EXPECT_TRUE(distinct(lh::MoonNames));
    EXPECT_TRUE(distinct(lh::MoonShortNames));
    EXPECT_TRUE(distinct(lh::RaceNames));
    EXPECT_TRUE(distinct(lh::NationNames));
    EXPECT_TRUE(distinct(lh::MineNames));
    EXPECT_TRUE(distinct(lh::JobNames));
    EXPECT_TRUE(distinct(lh::JobKeys));
    EXPECT_TRUE(distinct(lh::TavernNames));
    EXPECT_TRUE(distinct(lh::ConquestPairings));
    EXPECT_TRUE(distinct(lh::BallistaAreas));
    EXPECT_TRUE(distinct(lh::BallistaAreasShort));
    // The first fifteen taverns serve the jobs, in job order.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(lh::TavernNames[i], lh::JobNames[i]) << i;
}

// Each table against its entries as the game names them.
template <size_t N>
void ExpectEntries(const std::string_view (&Table)[N], const char* const (&Expected)[N], const char* Name) {
    // Both arrays share one N, so a table of another length fails to compile rather than being
    // compared unevenly.
    for (size_t i = 0; i < N; ++i) EXPECT_EQ(Table[i], Expected[i]) << Name << "[" << i << "]";
}

TEST(GameDataTest, EveryEntryOfEveryNameTable) {
    ExpectEntries(lh::WeekdayNames, lhtest::WeekdayNames, "WeekdayNames");
    ExpectEntries(lh::EarthWeekdayNames, lhtest::EarthWeekdayNames, "EarthWeekdayNames");
    ExpectEntries(lh::MoonNames, lhtest::MoonNames, "MoonNames");
    ExpectEntries(lh::MoonShortNames, lhtest::MoonShortNames, "MoonShortNames");
    ExpectEntries(lh::RaceNames, lhtest::RaceNames, "RaceNames");
    ExpectEntries(lh::NationNames, lhtest::NationNames, "NationNames");
    ExpectEntries(lh::MineNames, lhtest::MineNames, "MineNames");
    ExpectEntries(lh::JobNames, lhtest::JobNames, "JobNames");
    ExpectEntries(lh::JobKeys, lhtest::JobKeys, "JobKeys");
    ExpectEntries(lh::TavernNames, lhtest::TavernNames, "TavernNames");
    ExpectEntries(lh::ConquestPairings, lhtest::ConquestPairings, "ConquestPairings");
    ExpectEntries(lh::BallistaAreas, lhtest::BallistaAreas, "BallistaAreas");
    ExpectEntries(lh::BallistaAreasShort, lhtest::BallistaAreasShort, "BallistaAreasShort");
    // Each of the four stables has a Short and a Long row, both checked entry by entry.
    for (int stable = 0; stable < 4; ++stable) {
        ExpectEntries(lh::ChocoboDestinations[stable].Short, lhtest::ChocoboRows[stable].Short, "Short");
        ExpectEntries(lh::ChocoboDestinations[stable].Long, lhtest::ChocoboRows[stable].Long, "Long");
    }
}

// Destinations are indexed by GetVanaDayMod3; moving v0 one day on moves the index from 0 to 1,
// where stable 3 has no entry in either row.
TEST(GameDataTest, ChocoboDestinationsByDayMod3) {
    const lh::TVanaDateTime v0{934, 8, 4, 18, 0, 0};
    ASSERT_EQ(lh::GetVanaDayMod3(v0), 0);
    EXPECT_EQ(lh::ChocoboDestinations[3].Short[0], "ノーグ");
    EXPECT_EQ(lh::ChocoboDestinations[3].Long[0], "ノーグ");
    lh::TVanaDateTime next = v0;
    next.Day += 1;
    const int d = lh::GetVanaDayMod3(next);
    ASSERT_EQ(d, 1);
    EXPECT_TRUE(lh::ChocoboDestinations[3].Short[d].empty());  // Kazham: no transport
    EXPECT_TRUE(lh::ChocoboDestinations[3].Long[d].empty());
    EXPECT_TRUE(lh::ChocoboDestinations[3].Long[2].empty());
    EXPECT_EQ(lh::ChocoboDestinations[0].Long[1], "ウィンダス");
    EXPECT_EQ(lh::ChocoboDestinations[1].Short[2], "サンド");
    EXPECT_EQ(lh::ChocoboDestinations[2].Long[2], "バストゥーク");
    // No stable sends its chocobos to its own nation.
    for (int stable = 0; stable < 3; ++stable)
        for (std::string_view name : lh::ChocoboDestinations[stable].Long) EXPECT_NE(name, lh::NationNames[stable]);
}

// Routes 0 to 7 hold four entries each, and GetShipTimetable returns the table's own storage for
// them; any other number, negative or large, gets route 8, which has three.
TEST(ShipTimetableTest, RouteSizesAndRoutesAbove7) {
    for (int r = 0; r <= 7; ++r) {
        EXPECT_EQ(lh::GetShipTimetable(r).size(), 4u) << r;
        EXPECT_EQ(lh::GetShipTimetable(r).data(), lh::ShipTimetables[r].data()) << r;
    }
    EXPECT_EQ(lh::ShipTimetables[8].size(), 3u);
    for (int r : {8, 9, 100, -1}) EXPECT_EQ(lh::GetShipTimetable(r).data(), lh::ShipTimetables[8].data()) << r;
}

// Within one route no two entries share an arrival, departure or destination time, each counted as
// hour × 60 + minute.
TEST(ShipTimetableTest, TimesAreClockTimesAndKeysUniquePerColumn) {
    for (int r = 0; r < lh::ShipRouteCount; ++r) {
        std::set<int> arrive, depart, dest;
        for (const TShipTimes& e : lh::ShipTimetables[r]) {
            for (int h : {e.ArriveHour, e.DepartHour, e.DestHour}) EXPECT_LT(h, 24) << r;
            for (int m : {e.ArriveMinute, e.DepartMinute, e.DestMinute}) EXPECT_LT(m, 60) << r;
            EXPECT_TRUE(arrive.insert(e.ArriveHour * 60 + e.ArriveMinute).second) << r;
            EXPECT_TRUE(depart.insert(e.DepartHour * 60 + e.DepartMinute).second) << r;
            EXPECT_TRUE(dest.insert(e.DestHour * 60 + e.DestMinute).second) << r;
        }
    }
}

// %.2d pads to two digits with zeros; with uint8_t inputs the longest result, 255:255, is 7
// characters plus the terminator, so 8 bytes suffice.
std::string HourMinute(uint8_t Hour, uint8_t Minute) {
    char s[8];
    std::snprintf(s, sizeof s, "%.2d:%.2d", Hour, Minute);
    return s;
}

TEST(ShipTimetableTest, EveryEntryOfEveryRoute) {
    for (int r = 0; r < lh::ShipRouteCount; ++r) {
        const auto& expected = lhtest::ShipRows[r];
        // A null fourth expected row marks a route with three entries.
        const size_t count = expected[3] ? 4 : 3;
        ASSERT_EQ(lh::ShipTimetables[r].size(), count) << r;
        for (size_t i = 0; i < count; ++i) {
            const TShipTimes& e = lh::ShipTimetables[r][i];
            EXPECT_EQ(HourMinute(e.ArriveHour, e.ArriveMinute) + " / " + HourMinute(e.DepartHour, e.DepartMinute) +
                          " / " + HourMinute(e.DestHour, e.DestMinute),
                      expected[i])
                << "route " << r << " entry " << i;
        }
    }
}

// Entry i of each airship route is entry 0 moved on by 6 × i hours, wrapping past 24, with the
// same minutes: an arrival at hour 22 makes the next one hour 4.
TEST(ShipTimetableTest, AirshipsRunEverySixHours) {
    for (int r = 0; r <= 7; ++r) {
        const auto t = lh::ShipTimetables[r];
        for (size_t i = 1; i < t.size(); ++i) {
            auto shifted = [&](uint8_t h0, uint8_t h) { return (h0 + 6 * int(i)) % 24 == h; };
            EXPECT_TRUE(shifted(t[0].ArriveHour, t[i].ArriveHour) && shifted(t[0].DepartHour, t[i].DepartHour) &&
                        shifted(t[0].DestHour, t[i].DestHour) && t[0].ArriveMinute == t[i].ArriveMinute &&
                        t[0].DepartMinute == t[i].DepartMinute && t[0].DestMinute == t[i].DestMinute)
                << "route " << r << " entry " << i;
        }
    }
}

// Each guild's hours read back as opening~closing time, and the holiday matches its table row.
TEST(GuildHoursTest, EveryRow) {
    for (int g = 0; g < lh::GuildCount; ++g) {
        const lhtest::GuildRow& expected = lhtest::GuildRows[g];
        const lh::TGuildHours& row = lh::GuildHoursTable[g];
        EXPECT_EQ(row.Holiday, expected.Holiday) << expected.Name;
        EXPECT_EQ(HourMinute(row.OpenHour, row.OpenMinute), expected.Opens) << expected.Name;
        EXPECT_EQ(HourMinute(row.CloseHour, row.CloseMinute), expected.Closes) << expected.Name;
        std::string s = "stale";
        lh::GetGuildHoursText(g, s);
        EXPECT_EQ(s, std::string(expected.Opens) + "~" + expected.Closes) << expected.Name;
        EXPECT_EQ(lh::GetGuildHoliday(g), expected.Holiday) << expected.Name;
    }
}

struct GuildCase {
    int guild;
    const char* hours;
    int holiday;
};

class GuildHoursOutsideTest : public testing::TestWithParam<GuildCase> {};

// The "stale" start value shows the text is replaced even when the guild number lies outside the
// table.
TEST_P(GuildHoursOutsideTest, HoursTextAndHoliday) {
    std::string s = "stale";
    lh::GetGuildHoursText(GetParam().guild, s);
    EXPECT_EQ(s, GetParam().hours);
    EXPECT_EQ(lh::GetGuildHoliday(GetParam().guild), GetParam().holiday);
}

// Any number outside the table reads its last entry.
INSTANTIATE_TEST_SUITE_P(OutOfRange, GuildHoursOutsideTest, testing::Values(
    GuildCase{13, "09:00~23:00", 7}, GuildCase{-1, "09:00~23:00", 7}, GuildCase{1000, "09:00~23:00", 7}));

// Only the codes 30, 40, 50, 60 and 99 have their own text; every other code, including nearby
// ones like 31 and 75, gets the same fallback.
TEST(LevelLimitTextTest, Codes) {
    struct Case {
        uint8_t code;
        const char* text;
    };
    for (const Case& c : {Case{30, "～Lv30"}, Case{40, "～Lv40"}, Case{50, "～Lv50"}, Case{60, "～Lv60"},
                          Case{99, "無制限"}, Case{0, "不明"}, Case{75, "不明"}, Case{31, "不明"}, Case{255, "不明"}}) {
        std::string s = "stale";
        lh::GetLevelLimitText(c.code, s);
        EXPECT_EQ(s, c.text) << int(c.code);
    }
}

}  // namespace
