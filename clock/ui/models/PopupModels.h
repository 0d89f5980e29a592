#pragma once
// The weekday and moon pop-ups under the clock header: which elemental days are marked, the
// phase marker, the two count-downs and where a pop-up opens. Portable and allocation-free; the
// count-downs take the Vana'diel moment and the earth clock reading of one tick.
#include <array>
#include <cstdint>
#include <string_view>

#include "clock/core/VanaTime.h"
#include "clock/ui/models/CellText.h"
#include "clock/ui/models/ScheduleModel.h"

namespace lh {

inline constexpr int WeekdayCount = 8;
inline constexpr int MoonPhaseCount = 12;

// ---- weekday pop-up

// The day after D: 7 (闇) gives 0 (火).
constexpr int32_t NextWeekday(int32_t D) { return D == 7 ? 0 : D + 1; }

// The element weakened on day D; 0 for a value outside the weekdays.
constexpr int32_t WeakElementOf(int32_t D) {
    constexpr int32_t weak[WeekdayCount] = {4, 5, 0, 1, 3, 2, 7, 6};
    return D >= 0 && D < WeekdayCount ? weak[D] : 0;
}

inline constexpr std::string_view WeekTitleCaption = "今日の残り時間：";
inline constexpr std::string_view WeekTodayCaption = "今日";
inline constexpr std::string_view WeekTomorrowCaption = "明日";
inline constexpr std::string_view WeekWeakCaption = "弱体";
inline constexpr std::string_view CountDownCaption = "00:00";  // lblCount of both pop-ups at first
inline constexpr ColorValue WeekCaptionColor = 0x808080;

// One of the eight days: its icon in colour or grey, and the word above it.
struct WeekdayCell {
    bool Colored = false;
    std::string_view Caption;

    friend constexpr bool operator==(const WeekdayCell&, const WeekdayCell&) = default;
};

// The eight days with Today marked "今日" (colour), the next day "明日" (grey) and the day of the
// weakened element "弱体" (colour); a later mark wins over an earlier one on the same day. A
// Today outside 0-7 (the header has not drawn a weekday yet) marks nothing.
std::array<WeekdayCell, WeekdayCount> WeekdayCells(int32_t Today);

// Earth milliseconds left until the Vana'diel day of T ends (its 23:59:59), plus one second.
int64_t WeekdayTimeLeft(const TVanaDateTime& T, const EarthClockSnapshot& Now);
// The same as "%.2d:%.2d" of minutes and seconds: a day lasts 57 min 36 s of earth time.
void FormatWeekdayCountDown(const TVanaDateTime& T, const EarthClockSnapshot& Now, CellText& Text);

// ---- moon pop-up

inline constexpr std::string_view MoonTitleCaption = "今の月齢の残り時間：";

// "現在： " and the name of the phase; the prefix alone for a phase outside 0-11.
void FormatMoonState(int32_t Phase, CellText& Text);

// The marker shown next to the phase's picture: Phase, or -1 (none) outside 0-11.
constexpr int MoonMarkerOf(int32_t Phase) { return Phase >= 0 && Phase < MoonPhaseCount ? Phase : -1; }

// The first day after T's whose phase differs from Phase, at 00:00:00, searched at most seven
// days ahead (the seventh day when none differs); normalised, with weekday and phase. A Phase
// outside 0-11 stands for the phase of T itself.
TVanaDateTime NextMoonPhaseDay(const TVanaDateTime& T, int32_t Phase);

// Earth milliseconds left until the last second of the day before that day, plus one second.
int64_t MoonTimeLeft(const TVanaDateTime& T, const EarthClockSnapshot& Now, int32_t Phase);
// The same as "%.2d:%.2d:%.2d".
void FormatMoonCountDown(const TVanaDateTime& T, const EarthClockSnapshot& Now, int32_t Phase, CellText& Text);

// ---- where a pop-up opens

struct ScreenRect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct ScreenPoint {
    int32_t X = 0, Y = 0;

    friend constexpr bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// The clock window and its header icon. The icon's place is the sum of its own and its panels'
// offsets in the window's client area.
struct PopupAnchor {
    int32_t MainLeft = 0, MainTop = 0, MainWidth = 0, MainHeight = 0;
    int32_t MainClientWidth = 0, MainClientHeight = 0;
    int32_t IconLeft = 0, IconTop = 0, IconHeight = 0;
};

// Right under the icon, its left edges flush: the frame width is half the difference of the
// window's outer and client widths (truncated), and the frame above the client area is the rest
// of the height difference. Then kept on the work area: first off the left (top) edge, then off
// the right (bottom) edge, so a pop-up larger than the work area lies flush with its right and
// bottom edges.
ScreenPoint PopupPosition(const PopupAnchor& Anchor, int32_t PopupWidth, int32_t PopupHeight,
                          const ScreenRect& WorkArea);

}  // namespace lh
