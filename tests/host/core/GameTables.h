#pragma once
// The game's names, guild hours and ship timetables as the game publishes them, written out once
// for every test that checks the program's tables: a slip in any of their entries must fail a test.
namespace lhtest {

// The name tables, entry by entry in the program's order.
inline constexpr const char* WeekdayNames[8] = {"火", "土", "水", "風", "氷", "雷", "光", "闇"};
inline constexpr const char* EarthWeekdayNames[7] = {"月", "火", "水", "木", "金", "土", "日"};  // Monday first
inline constexpr const char* MoonNames[12] = {"二十日月", "二十六夜", "新月",   "三日月", "七日月", "上弦の月",
                                              "十日月",   "十三夜",   "満月",   "十六夜", "居待月", "下弦の月"};
inline constexpr const char* MoonShortNames[12] = {"二十", "二六", "新月", "三日", "七日", "上弦",
                                                   "十日", "十三", "満月", "十六", "居待", "下弦"};
inline constexpr const char* RaceNames[8] = {"ヒューム♂", "ヒューム♀", "エルヴァーン♂", "エルヴァーン♀",
                                             "タルタル♂", "タルタル♀", "ミスラ",         "ガルカ"};
inline constexpr const char* NationNames[4] = {"サンドリア", "バストゥーク", "ウィンダス", "カザム"};
inline constexpr const char* MineNames[3] = {"グスゲン鉱山", "シャクラミの迷宮", "オルデール鍾乳洞"};
inline constexpr const char* JobNames[15] = {"戦士",     "モンク",   "白魔道士", "黒魔道士", "赤魔道士",
                                             "シーフ",   "ナイト",   "暗黒騎士", "獣使い",   "吟遊詩人",
                                             "狩人",     "侍",       "忍者",     "竜騎士",   "召喚士"};
inline constexpr const char* JobKeys[15] = {"war", "mnk", "whm", "blm", "rdm", "thf", "pld", "drk",
                                            "bst", "brd", "rng", "sam", "nin", "drg", "smn"};
inline constexpr const char* TavernNames[25] = {
    "戦士",     "モンク",       "白魔道士",       "黒魔道士",         "赤魔道士",
    "シーフ",   "ナイト",       "暗黒騎士",       "獣使い",           "吟遊詩人",
    "狩人",     "侍",           "忍者",           "竜騎士",           "召喚士",
    "ヒューム", "エルヴァーン", "タルタル",       "ミスラ",           "ガルカ",
    "男性",     "女性",         "サンドリア国民", "バストゥーク国民", "ウィンダス国民"};
inline constexpr const char* ConquestPairings[3] = {"サンドリア vs. バストゥーク", "サンドリア vs. ウィンダス",
                                                    "バストゥーク vs. ウィンダス"};
inline constexpr const char* BallistaAreas[3] = {"ジャグナー森林", "パシュハウ沼", "メリファト山地"};
inline constexpr const char* BallistaAreasShort[3] = {"ジャグナー", "パシュハウ", "メリファト"};

// The chocobo stables in the order of NationNames, by Vana'diel day mod 3; "" is no transport.
struct ChocoboRow {
    const char* Short[3];  // the page's head cells
    const char* Long[3];   // the schedule
};
inline constexpr ChocoboRow ChocoboRows[4] = {
    {{"バス", "ウィン", "ジュノ"}, {"バストゥーク", "ウィンダス", "ジュノ"}},
    {{"ウィン", "ジュノ", "サンド"}, {"ウィンダス", "ジュノ", "サンドリア"}},
    {{"ジュノ", "サンド", "バス"}, {"ジュノ", "サンドリア", "バストゥーク"}},
    {{"ノーグ", "", ""}, {"ノーグ", "", ""}},
};

struct GuildRow {
    const char* Name;  // the guild page's row label
    int Holiday;       // Vana'diel weekday on which it is closed
    const char* Opens;
    const char* Closes;
};

inline constexpr GuildRow GuildRows[13] = {
    {"漁師ギルド", 5, "03:00", "18:00"},     {"漁師ギルド(船)", 5, "01:00", "23:00"},
    {"木工ギルド", 0, "06:00", "21:00"},     {"鍛冶ギルド", 2, "08:00", "23:00"},
    {"彫金ギルド", 4, "08:00", "23:00"},     {"裁縫ギルド", 0, "06:00", "21:00"},
    {"革工ギルド", 4, "03:00", "18:00"},     {"骨工ギルド", 3, "08:00", "23:00"},
    {"錬金術ギルド", 6, "08:00", "23:00"},   {"調理ギルド", 7, "05:00", "20:00"},
    {"バストゥーク店", 4, "01:00", "23:00"}, {"ジュノ店", 1, "01:00", "23:00"},
    {"ノーグ店", 7, "09:00", "23:00"},
};

// Per route, its departures in stored order, each "arrival / departure / destination arrival";
// the ship of route 8 has three.
inline constexpr const char* ShipRows[9][4] = {
    {"00:12 / 01:13 / 03:12", "06:12 / 07:13 / 09:12", "12:12 / 13:13 / 15:12", "18:12 / 19:13 / 21:12"},
    {"03:12 / 04:13 / 06:14", "09:12 / 10:13 / 12:14", "15:12 / 16:13 / 18:14", "21:12 / 22:13 / 00:14"},
    {"01:42 / 02:43 / 04:48", "07:42 / 08:43 / 10:48", "13:42 / 14:43 / 16:48", "19:42 / 20:43 / 22:48"},
    {"04:51 / 05:38 / 07:49", "10:51 / 11:38 / 13:49", "16:51 / 17:38 / 19:49", "22:51 / 23:38 / 01:49"},
    {"03:12 / 04:12 / 06:12", "09:12 / 10:12 / 12:12", "15:12 / 16:12 / 18:12", "21:12 / 22:12 / 00:12"},
    {"00:14 / 01:12 / 03:12", "06:14 / 07:12 / 09:12", "12:14 / 13:12 / 15:12", "18:14 / 19:12 / 21:12"},
    {"04:48 / 05:45 / 07:42", "10:48 / 11:45 / 13:42", "16:48 / 17:45 / 19:42", "22:48 / 23:45 / 01:42"},
    {"01:49 / 02:42 / 04:51", "07:49 / 08:42 / 10:51", "13:49 / 14:42 / 16:51", "19:49 / 20:42 / 22:51"},
    {"06:40 / 08:00 / 14:40", "14:40 / 16:00 / 22:40", "22:40 / 00:00 / 06:40", nullptr},
};

}  // namespace lhtest
