/*
 * Fills the constant name, route and opening-hour tables declared in the header, and gives readers
 * for them that check their bounds. Readers that take a number either fall back to a fixed entry
 * or return an empty name, and never read outside an array.
 */
#include "clock/core/GameData.h"

#include <cstdio>

namespace lh {

const std::string_view WeekdayNames[8] = {"火", "土", "水", "風", "氷", "雷", "光", "闇"};

// Monday comes first, so DayOfTheWeek's ISO value of 1 to 7, less one, is the index.
const std::string_view EarthWeekdayNames[7] = {"月", "火", "水", "木", "金", "土", "日"};

const std::string_view MoonNames[12] = {"二十日月", "二十六夜", "新月", "三日月", "七日月", "上弦の月",
                                        "十日月",   "十三夜",   "満月", "十六夜", "居待月", "下弦の月"};

// Short forms in the same order as MoonNames, so one moon index reads either table.
const std::string_view MoonShortNames[12] = {"二十", "二六", "新月", "三日", "七日", "上弦",
                                             "十日", "十三", "満月", "十六", "居待", "下弦"};

const std::string_view RaceNames[8] = {"ヒューム♂",   "ヒューム♀", "エルヴァーン♂", "エルヴァーン♀",
                                       "タルタル♂", "タルタル♀", "ミスラ",         "ガルカ"};

const std::string_view NationNames[4] = {"サンドリア", "バストゥーク", "ウィンダス", "カザム"};

const std::string_view MineNames[3] = {"グスゲン鉱山", "シャクラミの迷宮", "オルデール鍾乳洞"};

const std::string_view JobNames[15] = {"戦士",     "モンク", "白魔道士", "黒魔道士", "赤魔道士",
                                       "シーフ",   "ナイト", "暗黒騎士", "獣使い",   "吟遊詩人",
                                       "狩人",     "侍",     "忍者",     "竜騎士",   "召喚士"};

// Same order as JobNames, so one index gives both a job's name and its skill.ini key.
const std::string_view JobKeys[15] = {"war", "mnk", "whm", "blm", "rdm", "thf", "pld", "drk",
                                      "bst", "brd", "rng", "sam", "nin", "drg", "smn"};

// The first 15 entries are JobNames in the same order, so a job index also indexes here.
const std::string_view TavernNames[25] = {
    "戦士",   "モンク",       "白魔道士", "黒魔道士", "赤魔道士", "シーフ",         "ナイト",
    "暗黒騎士", "獣使い",     "吟遊詩人", "狩人",     "侍",       "忍者",           "竜騎士",
    "召喚士", "ヒューム",     "エルヴァーン", "タルタル", "ミスラ", "ガルカ",       "男性",
    "女性",   "サンドリア国民", "バストゥーク国民", "ウィンダス国民"};

const std::string_view ConquestPairings[3] = {"サンドリア vs. バストゥーク", "サンドリア vs. ウィンダス",
                                              "バストゥーク vs. ウィンダス"};

const std::string_view BallistaAreas[3] = {"ジャグナー森林", "パシュハウ沼", "メリファト山地"};

const std::string_view BallistaAreasShort[3] = {"ジャグナー", "パシュハウ", "メリファト"};

// Each stable has three destinations, chosen by day count mod 3. The fourth stable has only one,
// so two of its three days give empty names.
const ChocoboStableDestinations ChocoboDestinations[4] = {
    {{"バス", "ウィン", "ジュノ"}, {"バストゥーク", "ウィンダス", "ジュノ"}},
    {{"ウィン", "ジュノ", "サンド"}, {"ウィンダス", "ジュノ", "サンドリア"}},
    {{"ジュノ", "サンド", "バス"}, {"ジュノ", "サンドリア", "バストゥーク"}},
    {{"ノーグ", "", ""}, {"ノーグ", "", ""}},
};

namespace {

// Declared in the pairs out and back (0, 4, 1, 5, 2, 6, 3, 7), then the ship.
constexpr TShipTimes JeunoToSandoria[4] = {
    {0, 12, 1, 13, 3, 12}, {6, 12, 7, 13, 9, 12}, {12, 12, 13, 13, 15, 12}, {18, 12, 19, 13, 21, 12}};
// Times wrap past midnight: the last departure leaves at 22:12 and reaches its destination at
// 00:12, with a DestHour below its DepartHour.
constexpr TShipTimes SandoriaToJeuno[4] = {
    {3, 12, 4, 12, 6, 12}, {9, 12, 10, 12, 12, 12}, {15, 12, 16, 12, 18, 12}, {21, 12, 22, 12, 0, 12}};
constexpr TShipTimes JeunoToBastok[4] = {
    {3, 12, 4, 13, 6, 14}, {9, 12, 10, 13, 12, 14}, {15, 12, 16, 13, 18, 14}, {21, 12, 22, 13, 0, 14}};
constexpr TShipTimes BastokToJeuno[4] = {
    {0, 14, 1, 12, 3, 12}, {6, 14, 7, 12, 9, 12}, {12, 14, 13, 12, 15, 12}, {18, 14, 19, 12, 21, 12}};
constexpr TShipTimes JeunoToWindurst[4] = {
    {1, 42, 2, 43, 4, 48}, {7, 42, 8, 43, 10, 48}, {13, 42, 14, 43, 16, 48}, {19, 42, 20, 43, 22, 48}};
constexpr TShipTimes WindurstToJeuno[4] = {
    {4, 48, 5, 45, 7, 42}, {10, 48, 11, 45, 13, 42}, {16, 48, 17, 45, 19, 42}, {22, 48, 23, 45, 1, 42}};
constexpr TShipTimes JeunoToKazham[4] = {
    {4, 51, 5, 38, 7, 49}, {10, 51, 11, 38, 13, 49}, {16, 51, 17, 38, 19, 49}, {22, 51, 23, 38, 1, 49}};
constexpr TShipTimes KazhamToJeuno[4] = {
    {1, 49, 2, 42, 4, 51}, {7, 49, 8, 42, 10, 51}, {13, 49, 14, 42, 16, 51}, {19, 49, 20, 42, 22, 51}};
// Three departures eight hours apart, so this span has three entries where each Jeuno route has
// four.
constexpr TShipTimes SelbinaToMhaura[3] = {{6, 40, 8, 0, 14, 40}, {14, 40, 16, 0, 22, 40}, {22, 40, 0, 0, 6, 40}};

}  // namespace

// Each span takes its length from its array and sits at its route number 0-8, which is not the
// order in which the arrays are declared.
const std::span<const TShipTimes> ShipTimetables[ShipRouteCount] = {
    JeunoToSandoria, JeunoToBastok,   JeunoToWindurst, JeunoToKazham,  SandoriaToJeuno,
    BastokToJeuno,   WindurstToJeuno, KazhamToJeuno,   SelbinaToMhaura};

std::span<const TShipTimes> GetShipTimetable(int Route) {
    // Negative numbers and numbers above 7 all fall to index 8, the route with three departures.
    return ShipTimetables[Route >= 0 && Route <= 7 ? Route : 8];
}

const TGuildHours GuildHoursTable[GuildCount] = {
    {5, 3, 0, 18, 0},  // 漁師ギルド
    {5, 1, 0, 23, 0},  // 漁師ギルド(船)
    {0, 6, 0, 21, 0},  // 木工ギルド
    {2, 8, 0, 23, 0},  // 鍛冶ギルド
    {4, 8, 0, 23, 0},  // 彫金ギルド
    {0, 6, 0, 21, 0},  // 裁縫ギルド
    {4, 3, 0, 18, 0},  // 革工ギルド
    {3, 8, 0, 23, 0},  // 骨工ギルド
    {6, 8, 0, 23, 0},  // 錬金術ギルド
    {7, 5, 0, 20, 0},  // 調理ギルド
    {4, 1, 0, 23, 0},  // バストゥーク店
    {1, 1, 0, 23, 0},  // ジュノ店
    {7, 9, 0, 23, 0},  // ノーグ店
};

namespace {
// Guild -1 or 13 reads row 12 instead of reading outside the table.
const TGuildHours& GuildEntry(int Guild) { return GuildHoursTable[Guild >= 0 && Guild < GuildCount ? Guild : 12]; }
}  // namespace

uint8_t GetGuildHoliday(int Guild) { return GuildEntry(Guild).Holiday; }

void GetGuildHoursText(int Guild, std::string& S) {
    const TGuildHours& G = GuildEntry(Guild);
    char text[32];
    // %.2d pads each field to two digits: row 0, {5, 3, 0, 18, 0}, gives '03:00~18:00'. The
    // uint8_t fields keep the text to at most 15 characters, well inside the buffer.
    const int n = std::snprintf(text, sizeof text, "%.2d:%.2d~%.2d:%.2d", G.OpenHour, G.OpenMinute, G.CloseHour,
                                G.CloseMinute);
    // If snprintf returns a negative count, S is left empty.
    S.assign(text, n > 0 ? size_t(n) : 0);
}

std::string_view NameAt(std::span<const std::string_view> Names, int64_t Index) {
    // Index is compared as int64_t, so a negative value is turned away before the size_t cast:
    // MoonNames with -1 gives an empty view.
    return Index >= 0 && Index < int64_t(Names.size()) ? Names[size_t(Index)] : std::string_view();
}

void GetLevelLimitText(uint8_t Code, std::string& S) {
    switch (Code) {
    case 30: S = "～Lv30"; break;
    case 40: S = "～Lv40"; break;
    case 50: S = "～Lv50"; break;
    case 60: S = "～Lv60"; break;
    case 99: S = "無制限"; break;
    default: S = "不明"; break;
    }
}

}  // namespace lh
