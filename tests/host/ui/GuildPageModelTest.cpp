/*
 * Checks the guild page model. Refresh takes a Vana'diel moment and its earth snapshot and sets,
 * for each guild row, a state with its text and colour, plus a countdown in earth milliseconds
 * with its text, colour and hint. The hours text and holiday icon are fixed per row. The state
 * follows the Vana'diel hour and weekday. The countdown runs to closing while a guild is open, and
 * otherwise to the next opening that is not on the holiday.
 */
#include "clock/ui/models/GuildPageModel.h"

#include <gtest/gtest.h>

#include "tests/host/core/GameTables.h"
#include "tests/host/ui/PageMoments.h"

namespace lh::test {
namespace {

// The exact strings the model must set for each state and hint.
constexpr const char* Closed = "( 閉店中 )";
constexpr const char* Open = "( 営業中 )";
constexpr const char* Holiday = "( 定休日 )";
constexpr const char* UntilOpening = "営業開始までの時間です。";
constexpr const char* UntilClosing = "営業終了までの残り時間です。";

struct GuildCase {
    const char* Name;
    int Row;
    int32_t Weekday, Hour, Minute, Ms;
    TGuildState State;
    const char* StateText;
    ColorValue StateColor;
    int64_t LeftMs;
    const char* TimeLeft;
    const char* Hint;
};

// Rows 0 (holiday 5, 03:00-18:00) and 12 (holiday 7, 09:00-23:00); on day 1 + w of 1444-01 the
// weekday is w. A Vana'diel hour is 144 earth seconds; the time left is black unless open.
const GuildCase GuildCases[] = {
    {"row 0 before opening: 02:59:00 lies in the earth second 429 of the day, 03:00 in 432", 0, 0, 2, 59, 0,
     TGuildState::gsBeforeOpening, Closed, 0x0040FF, 4000, "00:04", UntilOpening},
    {"row 0 at opening, until 18:00 today", 0, 0, 3, 0, 0, TGuildState::gsOpen, Open, 0xC00000, (15 * 144 + 1) * 1000,
     "36:01", UntilClosing},
    {"row 0 at closing, until 03:00 tomorrow", 0, 0, 18, 0, 0, TGuildState::gsAfterClosing, Closed, 0x0040FF,
     (9 * 144 + 1) * 1000, "21:37", UntilOpening},
    {"row 0 on the day before the holiday, until 03:00 of the holiday", 0, 4, 20, 0, 0, TGuildState::gsAfterClosing,
     Closed, 0x0040FF, (7 * 144 + 1) * 1000, "16:49", UntilOpening},
    {"row 0 at the start of the holiday, until 03:00 of the day after", 0, 5, 0, 0, 0, TGuildState::gsHoliday, Holiday,
     0x0040FF, (27 * 144 + 1) * 1000, "64:49", UntilOpening},
    {"row 0 in the opening hours of the holiday", 0, 5, 5, 0, 0, TGuildState::gsHoliday, Holiday, 0x0040FF,
     (22 * 144 + 1) * 1000, "52:49", UntilOpening},
    {"row 0 on the day after the holiday, before opening", 0, 6, 0, 0, 0, TGuildState::gsBeforeOpening, Closed,
     0x0040FF, (3 * 144 + 1) * 1000, "07:13", UntilOpening},
    {"row 12 on its holiday at 00:00: 33 Vana'diel hours", 12, 7, 0, 0, 0, TGuildState::gsHoliday, Holiday, 0x0040FF,
     (33 * 144 + 1) * 1000, "79:13", UntilOpening},
    {"row 12 the same, half an earth second later", 12, 7, 0, 0, 500, TGuildState::gsHoliday, Holiday, 0x0040FF,
     (33 * 144 + 1) * 1000 - 500, "79:12", UntilOpening},
};

using GuildPageModelTest = PageModelTest;

TEST_F(GuildPageModelTest, StatesTextsAndTimeLeftsOfTheTableMoments) {
    GuildPageModel model;
    for (const GuildCase& c : GuildCases) {
        SCOPED_TRACE(c.Name);
        // DayOfWeekday(w) is day 1 + w of 1444-01, and the ASSERT confirms that this day falls on
        // weekday w before the row is checked.
        const Moment m = AtVana(1444, 1, DayOfWeekday(c.Weekday), c.Hour, c.Minute, 0, c.Ms);
        ASSERT_EQ(m.T.Weekday, c.Weekday);
        model.Refresh(m.T, m.Now);
        const GuildRow& row = model.Row(c.Row);
        EXPECT_EQ(row.State, c.State);
        EXPECT_EQ(row.StateText, c.StateText);
        EXPECT_EQ(row.StateColor, c.StateColor);
        EXPECT_EQ(row.LeftMs, c.LeftMs);
        // The text is minutes and seconds, with minutes running past 59: 27 * 144 + 1 = 3889 s
        // shows as 64:49.
        EXPECT_EQ(row.TimeLeft.View(), c.TimeLeft);
        // No case here is open with less than 300 s left, so the colour stays black throughout.
        EXPECT_EQ(row.TimeLeftColor, 0x000000u);
        EXPECT_EQ(row.TimeLeftHint, c.Hint);
    }
}

// The last 300 earth seconds before closing step through the warning colours; the same time
// left before an opening stays black.
TEST_F(GuildPageModelTest, WarningColoursWhileOpenOnly) {
    // Thresholds: 300 s and more is black, 299 to 180 is 0x0080FF, 179 to 60 is 0x0060FF, and 59
    // and below is 0x0010FF.
    struct Case {
        int64_t LeftSeconds;
        ColorValue Color;
    } cases[] = {{301, 0x000000}, {300, 0x000000}, {299, 0x0080FF}, {180, 0x0080FF}, {179, 0x0060FF},
                 {60, 0x0060FF},  {59, 0x0010FF},  {2, 0x0010FF}};
    GuildPageModel model;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.LeftSeconds);
        // Closing of row 0 on weekday 0 at 18:00; now is LeftSeconds - 1 earth seconds before it.
        const DateTime closing = UtcOfVana(1444, 1, DayOfWeekday(0), 18, 0, 0);
        // The clock sits LeftSeconds - 1 seconds before the earth second of closing; the model's
        // added second then makes the time left exactly LeftSeconds.
        const Moment beforeClosing = AtUtc(AddSeconds(closing, 1 - c.LeftSeconds));
        model.Refresh(beforeClosing.T, beforeClosing.Now);
        EXPECT_EQ(model.Row(0).State, TGuildState::gsOpen);
        EXPECT_EQ(model.Row(0).LeftMs, c.LeftSeconds * 1000);
        EXPECT_EQ(model.Row(0).TimeLeftColor, c.Color);

        const DateTime opening = UtcOfVana(1444, 1, DayOfWeekday(0), 3, 0, 0);
        const Moment beforeOpening = AtUtc(AddSeconds(opening, 1 - c.LeftSeconds));
        model.Refresh(beforeOpening.T, beforeOpening.Now);
        EXPECT_EQ(model.Row(0).State, TGuildState::gsBeforeOpening);
        EXPECT_EQ(model.Row(0).LeftMs, c.LeftSeconds * 1000);
        // The same distance before an opening keeps the before-opening state and stays black.
        EXPECT_EQ(model.Row(0).TimeLeftColor, 0x000000u);
    }
}

// Only the hour decides: at 17:59:59 a shop that closes at 18:00 is still open.
TEST_F(GuildPageModelTest, HoursDecideTheStateAndTheMinuteCountsDown) {
    GuildPageModel model;
    const Moment m = AtVana(1444, 1, DayOfWeekday(0), 17, 59, 59);
    model.Refresh(m.T, m.Now);
    // 17:59:59 lies in earth second 2591 of the day (64799 / 25) and 18:00 in 2592. So one second
    // remains, plus the added one, giving 00:02, which is under 60 s.
    EXPECT_EQ(model.Row(0).State, TGuildState::gsOpen);
    EXPECT_EQ(model.Row(0).TimeLeft.View(), "00:02");
    EXPECT_EQ(model.Row(0).TimeLeftColor, WarningColorUnder60);
}

TEST_F(GuildPageModelTest, StaleMomentNeverGivesANegativeTimeLeft) {
    Moment m = AtVana(1444, 1, DayOfWeekday(0), 17, 59, 59);
    // The earth clock is 5 s past closing while T still reads 17:59:59. The state comes from T,
    // and the time left clamps at zero.
    m.Now.Utc = AddSeconds(UtcOfVana(1444, 1, DayOfWeekday(0), 18, 0, 0), 5);
    GuildPageModel model;
    model.Refresh(m.T, m.Now);
    EXPECT_EQ(model.Row(0).State, TGuildState::gsOpen);
    EXPECT_EQ(model.Row(0).LeftMs, 0);
    EXPECT_EQ(model.Row(0).TimeLeft.View(), "00:00");
}

TEST_F(GuildPageModelTest, FixedPartsOfEveryRow) {
    // A model that was never refreshed already holds the hours and holiday icon of each of the
    // GuildCount rows, matching the reference table.
    const GuildPageModel model;
    for (int g = 0; g < GuildCount; ++g) {
        const lhtest::GuildRow& row = lhtest::GuildRows[g];
        EXPECT_EQ(model.HolidayIcon(g), row.Holiday) << row.Name;
        EXPECT_EQ(model.HoursText(g).View(), std::string(row.Opens) + "~" + row.Closes) << row.Name;
    }
}

}  // namespace
}  // namespace lh::test
