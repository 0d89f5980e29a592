#include "clock/core/GameData.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "clock/core/VanaTime.h"

namespace {

using lh::TShipTimes;

TEST(GameDataTest, NamesIndexedByTheCalendar) {
    // The indices come from the calendar: weekday 5 and phase 5 at the reference moment.
    EXPECT_EQ(lh::WeekdayNames[5], "雷");
    EXPECT_EQ(lh::MoonNames[5], "上弦の月");
    EXPECT_EQ(lh::MoonShortNames[5], "上弦");
    EXPECT_EQ(lh::MoonNames[8], "満月");
    EXPECT_EQ(lh::EarthWeekdayNames[lh::DayOfTheWeek(lh::EncodeDate(2024, 3, 31)) - 1], "日");
    EXPECT_EQ(lh::EarthWeekdayNames[lh::DayOfTheWeek(lh::EncodeDate(2024, 1, 1)) - 1], "月");
}

TEST(GameDataTest, NameTablesHaveDistinctNonEmptyEntries) {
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

TEST(ShipTimetableTest, RouteSizesAndRoutesAbove7) {
    for (int r = 0; r <= 7; ++r) {
        EXPECT_EQ(lh::GetShipTimetable(r).size(), 4u) << r;
        EXPECT_EQ(lh::GetShipTimetable(r).data(), lh::ShipTimetables[r].data()) << r;
    }
    EXPECT_EQ(lh::ShipTimetables[8].size(), 3u);
    for (int r : {8, 9, 100, -1}) EXPECT_EQ(lh::GetShipTimetable(r).data(), lh::ShipTimetables[8].data()) << r;
}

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

struct ShipEntryCase {
    int route, entry;
    TShipTimes times;
};

class ShipEntryTest : public testing::TestWithParam<ShipEntryCase> {};

TEST_P(ShipEntryTest, Entry) {
    const TShipTimes& e = lh::GetShipTimetable(GetParam().route)[GetParam().entry];
    const TShipTimes& x = GetParam().times;
    EXPECT_EQ((std::array{e.ArriveHour, e.ArriveMinute, e.DepartHour, e.DepartMinute, e.DestHour, e.DestMinute}),
              (std::array{x.ArriveHour, x.ArriveMinute, x.DepartHour, x.DepartMinute, x.DestHour, x.DestMinute}));
}

// Chosen entries: the first and last of the airship routes, the ship's entries, the ones that
// cross midnight, and a route number above 8.
INSTANTIATE_TEST_SUITE_P(Cases, ShipEntryTest, testing::Values(
    ShipEntryCase{0, 0, {0, 12, 1, 13, 3, 12}},    // the first of all
    ShipEntryCase{1, 3, {21, 12, 22, 13, 0, 14}},  // arrives at 00:14 of the next day
    ShipEntryCase{3, 2, {16, 51, 17, 38, 19, 49}},
    ShipEntryCase{5, 0, {0, 14, 1, 12, 3, 12}},
    ShipEntryCase{6, 3, {22, 48, 23, 45, 1, 42}},
    ShipEntryCase{7, 3, {19, 49, 20, 42, 22, 51}},  // the last airship entry
    ShipEntryCase{8, 0, {6, 40, 8, 0, 14, 40}},
    ShipEntryCase{8, 2, {22, 40, 0, 0, 6, 40}},    // departs after midnight
    ShipEntryCase{12, 1, {14, 40, 16, 0, 22, 40}}));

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

struct GuildCase {
    int guild;
    const char* hours;
    int holiday;
};

class GuildHoursTest : public testing::TestWithParam<GuildCase> {};

TEST_P(GuildHoursTest, HoursTextAndHoliday) {
    std::string s = "stale";
    lh::GetGuildHoursText(GetParam().guild, s);
    EXPECT_EQ(s, GetParam().hours);
    EXPECT_EQ(lh::GetGuildHoliday(GetParam().guild), GetParam().holiday);
}

// Chosen rows: the first, the ship's hours, each kind of opening hour, the last.
INSTANTIATE_TEST_SUITE_P(Rows, GuildHoursTest, testing::Values(
    GuildCase{0, "03:00~18:00", 5}, GuildCase{1, "01:00~23:00", 5}, GuildCase{2, "06:00~21:00", 0},
    GuildCase{7, "08:00~23:00", 3}, GuildCase{9, "05:00~20:00", 7}, GuildCase{11, "01:00~23:00", 1},
    GuildCase{12, "09:00~23:00", 7}));

// Any number outside the table reads its last entry.
INSTANTIATE_TEST_SUITE_P(OutOfRange, GuildHoursTest, testing::Values(
    GuildCase{13, "09:00~23:00", 7}, GuildCase{-1, "09:00~23:00", 7}, GuildCase{1000, "09:00~23:00", 7}));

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
