/*
 * Checks the popup helpers: weekday tables and cells, countdowns to the end of the Vana'diel day
 * and to the next moon-phase change, the moon phase text, and the popup's place under the main
 * window's icon. The countdowns take both the Vana'diel moment and the earth snapshot, so their
 * tests use the fixture that fails on any system clock read. The table and position tests need no
 * clock and use plain TEST.
 */
#include "clock/ui/models/PopupModels.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/host/ui/PageMoments.h"

namespace lh::test {
namespace {

using PopupModelsTest = PageModelTest;

TEST(WeekdayTables, NextDayAndWeakenedElement) {
    // next wraps 7 round to 0; weak gives the element each day weakens.
    const int32_t next[8] = {1, 2, 3, 4, 5, 6, 7, 0};
    const int32_t weak[8] = {4, 5, 0, 1, 3, 2, 7, 6};
    std::set<int32_t> weakened;
    for (int32_t d = 0; d < 8; ++d) {
        EXPECT_EQ(NextWeekday(d), next[d]) << d;
        EXPECT_EQ(WeakElementOf(d), weak[d]) << d;
        EXPECT_NE(WeakElementOf(d), d) << "day " << d << " weakens its own element";
        weakened.insert(WeakElementOf(d));
    }
    // Eight distinct values show that the weak table is a permutation of 0 to 7, and the check
    // above shows no day maps to itself.
    EXPECT_EQ(weakened.size(), 8u) << "every element is weakened on exactly one day";
    // Any weekday outside 0 to 7 gives element 0.
    for (int32_t other : {-1, 8, 999}) EXPECT_EQ(WeakElementOf(other), 0) << other;
}

// Per day: T today (colour), N tomorrow (grey), W weakened (colour), . nothing (grey).
TEST(WeekdayCells, TodayTomorrowAndTheWeakenedElement) {
    const struct {
        int32_t Today;
        const char* Marks;
    } cases[] = {
        {0, "TN..W..."}, {1, ".TN..W.."}, {2, "W.TN...."}, {3, ".W.TN..."},
        {4, "...WTN.."}, {5, "..W..TN."},
        {6, "......TW"},  // tomorrow is also the weakened element: "弱体" wins, in colour
        {7, "N.....WT"},  // tomorrow wraps round to 火
        {999, "........"},  // before the header's first tick
        {-1, "........"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Today);
        const auto cells = WeekdayCells(c.Today);
        std::string marks;
        for (const WeekdayCell& cell : cells) {
            // Each cell becomes one mark by its caption; '?' flags a caption that matches none of
            // the expected ones.
            const char mark = cell.Caption == WeekTodayCaption      ? 'T'
                              : cell.Caption == WeekTomorrowCaption ? 'N'
                              : cell.Caption == WeekWeakCaption     ? 'W'
                              : cell.Caption.empty()                ? '.'
                                                                    : '?';
            marks += mark;
            // Only today's cell and the weakened cell are coloured; tomorrow and blank cells are
            // grey.
            EXPECT_EQ(cell.Colored, mark == 'T' || mark == 'W') << marks;
        }
        EXPECT_EQ(marks, c.Marks);
    }
    // A whole-cell comparison: for today 6, the cell of day 7 is both tomorrow and weakened, and
    // it is coloured with the weakened caption.
    EXPECT_EQ(WeekdayCells(6)[7], (WeekdayCell{true, "弱体"}));
}

TEST_F(PopupModelsTest, WeekdayCountDownIsTheRestOfTheVanaDay) {
    const struct {
        const char* Name;
        Moment At;
        const char* Text;
    } cases[] = {
        {"the first second: a whole day, 57 min 36 s, never more", AtVana(1444, 1, 3, 0, 0, 0), "57:36"},
        {"noon", AtVana(1444, 1, 3, 12, 0, 0), "28:48"},
        {"the last second counts itself", AtVana(1444, 1, 3, 23, 59, 59), "00:01"},
        {"its last millisecond", AtVana(1444, 1, 3, 23, 59, 59, 999), "00:00"},
        {"the last day of a month", AtVana(1444, 1, 30, 18, 0, 0), "14:24"},
        {"another time zone", AtVana(1444, 1, 3, 12, 0, 0, 0, 300), "28:48"},
    };
    CellText text;
    for (const auto& c : cases) {
        FormatWeekdayCountDown(c.At.T, c.At.Now, text);
        EXPECT_EQ(text.View(), c.Text) << c.Name;
    }
    // 14399 Vana'diel seconds to 23:59:59 are 575 whole earth seconds; 250 ms of the first have
    // gone, and one second is added.
    const Moment m = AtVana(1444, 1, 3, 20, 0, 0, 250);
    // 14399 / 25 gives 575 whole seconds, and 575000 - 250 + 1000 = 575750 ms.
    EXPECT_EQ(WeekdayTimeLeft(m.T, m.Now), 575750);
}

TEST_F(PopupModelsTest, MoonStateNamesThePhase) {
    CellText text;
    FormatMoonState(8, text);
    EXPECT_EQ(text.View(), "現在： 満月");
    FormatMoonState(1, text);
    EXPECT_EQ(text.View(), "現在： 二十六夜");
    // An out-of-range phase still writes the prefix with no name. MoonMarkerOf keeps 11 and gives
    // -1 for 12 and 999.
    FormatMoonState(999, text);
    EXPECT_EQ(text.View(), "現在： ");
    EXPECT_EQ(MoonMarkerOf(11), 11);
    EXPECT_EQ(MoonMarkerOf(12), -1);
    EXPECT_EQ(MoonMarkerOf(999), -1);
}

// Phases change at 00:00 of every day whose day count plus 2 is a multiple of 7: in 1444 on
// 01-07 (to 8, 満月), 01-14 and 04-01 among others.
TEST_F(PopupModelsTest, MoonCountDownUntilThePhaseChanges) {
    // Phase is the header's phase. It is the moment's own phase, or one ahead of it once the
    // header has drawn the change, or 999 when nothing is drawn yet, which falls back to the
    // moment's phase.
    const struct {
        const char* Name;
        Moment At;
        int32_t Phase;  // as the header shows it
        int32_t NextMonth, NextDay;
        const char* Text;
    } cases[] = {
        {"the last day of a phase", AtVana(1444, 1, 6, 12, 0, 0), 7, 1, 7, "00:28:48"},
        {"its last second", AtVana(1444, 1, 6, 23, 59, 59), 7, 1, 7, "00:00:01"},
        {"the first day of a phase: seven days", AtVana(1444, 1, 7, 0, 0, 0), 8, 1, 14, "06:43:12"},
        {"across a month end: the new phase begins on day 1", AtVana(1444, 3, 28, 12, 0, 0), 7, 4, 1, "02:24:00"},
        {"a header phase ahead of the clock: seven days without a change", AtVana(1444, 1, 6, 12, 0, 0), 8, 1, 13,
         "06:14:24"},
        {"no phase drawn yet: the phase of the moment", AtVana(1444, 1, 6, 12, 0, 0), 999, 1, 7, "00:28:48"},
    };
    CellText text;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(c.Phase == 999 || c.Phase == c.At.T.Moon || c.Phase == c.At.T.Moon + 1);
        // On the first day of a phase, 01-07 00:00, the next change is 01-14. To 01-13 23:59:59
        // are 604799 Vana'diel seconds, which is 24191 whole earth seconds, plus one gives 24192
        // s, shown as 06:43:12. A header one phase ahead on 01-06 moves the next change to 01-13.
        const TVanaDateTime next = NextMoonPhaseDay(c.At.T, c.Phase);
        EXPECT_EQ(next.Year, 1444);
        EXPECT_EQ(next.Month, c.NextMonth);
        EXPECT_EQ(next.Day, c.NextDay);
        EXPECT_EQ(next.Hour + next.Minute + next.Second, 0);
        FormatMoonCountDown(c.At.T, c.At.Now, c.Phase, text);
        EXPECT_EQ(text.View(), c.Text);
    }
}

TEST_F(PopupModelsTest, AcrossAMonthEndTheEndIsDayZeroOfTheNewMonth) {
    const Moment m = AtVana(1444, 3, 28, 12, 0, 0, 400);
    const TVanaDateTime next = NextMoonPhaseDay(m.T, m.T.Moon);
    // The day returned carries the next phase, wrapping at 12.
    EXPECT_EQ(next.Moon, (m.T.Moon + 1) % 12);
    // Day 0 of a month converts to the same earth time as day 30 of the month before, so an end
    // given as day 0 of April is the end of 03-30.
    EXPECT_EQ(VanaToLocalEarthTime(1444, 4, 0, 23, 59, 59, m.Now.Bias),
              VanaToLocalEarthTime(1444, 3, 30, 23, 59, 59, m.Now.Bias));
    // To 23:59:59 of 03-30: 215999 Vana'diel seconds, 8639 whole earth seconds, less the 400 ms
    // gone, plus one second.
    EXPECT_EQ(MoonTimeLeft(m.T, m.Now, m.T.Moon), 8639600);
}

TEST(PopupPosition, UnderTheIconAndKeptOnTheWorkArea) {
    // A window of 514 x 324 with a client area of 506 x 316; the icon 283, 66 in the client area.
    const auto at = [](int32_t Left, int32_t Top) {
        // The frames come from the size difference: the side is (514 - 506) / 2 = 4 and the top is
        // 324 - 316 - 4 = 4. The popup sits at left + 4 + 283 and top + 4 + 66 + 32, so a window
        // at 100, 50 gives 387, 152.
        return PopupAnchor{.MainLeft = Left, .MainTop = Top, .MainWidth = 514, .MainHeight = 324,
                           .MainClientWidth = 506, .MainClientHeight = 316,
                           .IconLeft = 283, .IconTop = 66, .IconHeight = 32};
    };
    const ScreenRect screen{0, 0, 1024, 768};
    const struct {
        const char* Name;
        PopupAnchor Anchor;
        ScreenRect Work;
        int32_t Width, Height;
        ScreenPoint Expected;
    } cases[] = {
        {"left edges flush, right under the icon", at(100, 50), screen, 298, 74, {387, 152}},
        {"off the left edge", at(-400, 50), screen, 298, 74, {0, 152}},
        {"off the right edge: pushed left", at(900, 50), screen, 298, 74, {1024 - 298, 152}},
        {"exactly at the right edge stays", at(1024 - 298 - 287, 50), screen, 298, 74, {1024 - 298, 152}},
        {"off the top edge", at(100, -200), screen, 298, 74, {387, 0}},
        {"off the bottom edge: pushed up", at(100, 700), screen, 222, 167, {387, 768 - 167}},
        {"a work area beside a task bar", at(-300, -100), {60, 30, 1024, 740}, 222, 167, {60, 30}},
        {"larger than the work area: the right and bottom edges win", at(100, 50), {0, 0, 200, 50}, 298, 74,
         {200 - 298, 50 - 74}},
        {"larger, and off the left and top", at(-400, -200), {0, 0, 200, 50}, 298, 74, {200 - 298, 50 - 74}},
    };
    // The right and bottom edges win over the left and top. A popup larger than the work area
    // therefore ends on those edges and starts outside the work area, for example at x = 200 -
    // 298.
    for (const auto& c : cases) EXPECT_EQ(PopupPosition(c.Anchor, c.Width, c.Height, c.Work), c.Expected) << c.Name;

    // An odd frame difference: the side frame is truncated, the top frame takes the rest.
    PopupAnchor odd = at(100, 50);
    odd.MainClientWidth = 507;
    odd.MainClientHeight = 317;
    // An odd difference of 7 splits into a side frame of 3 and a top frame of 4.
    EXPECT_EQ(PopupPosition(odd, 298, 74, screen), (ScreenPoint{100 + 3 + 283, 50 + 4 + 66 + 32}));
}

}  // namespace
}  // namespace lh::test
