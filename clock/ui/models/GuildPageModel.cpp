/*
 * Computes, on each tick, whether every guild shop is open, before opening, after closing or on
 * its holiday, and the earth time left until that state next changes. The constructor fills the
 * holiday icons and hours texts once. Refresh then rebuilds each row from the same Vana'diel
 * moment and earth snapshot. CalcGuildState sets the state, and every text, colour and hint helper
 * below reads only that state (and the time left).
 */
#include "clock/ui/models/GuildPageModel.h"

#include <string>

namespace lh {

const std::string_view GuildRowNames[GuildCount] = {
    "漁師ギルド", "漁師ギルド(船)", "木工ギルド", "鍛冶ギルド",     "彫金ギルド", "裁縫ギルド", "革工ギルド",
    "骨工ギルド", "錬金術ギルド",   "調理ギルド", "バストゥーク店", "ジュノ店",   "ノーグ店",
};

int64_t CalcGuildState(const TGuildHours& G, const TVanaDateTime& T, const EarthClockSnapshot& Now,
                       TGuildState& State) {
    // The holiday test comes first, so on that weekday the hours are never compared.
    if (T.Weekday == G.Holiday) {
        State = TGuildState::gsHoliday;
    } else {
        State = TGuildState::gsOpen;
        // With OpenHour 3 and CloseHour 18: hours 0-2 give before-opening, 3-17 open and 18-23
        // after closing.
        if (G.OpenHour > T.Hour) State = TGuildState::gsBeforeOpening;
        if (T.Hour >= G.CloseHour) State = TGuildState::gsAfterClosing;
    }
    switch (State) {
    case TGuildState::gsOpen: return TimeLeftUntilVana(Now, T.Year, T.Month, T.Day, G.CloseHour, G.CloseMinute, 0);
    case TGuildState::gsBeforeOpening:
        return TimeLeftUntilVana(Now, T.Year, T.Month, T.Day, G.OpenHour, G.OpenMinute, 0);
    // Covers both after-closing and the holiday, so either one counts down to the next day's
    // opening time.
    default:
        // Tomorrow's opening, whether or not tomorrow is the holiday; the day is passed
        // unnormalised and the conversion rolls month and year over.
        return TimeLeftUntilVana(Now, T.Year, T.Month, T.Day + 1, G.OpenHour, G.OpenMinute, 0);
    }
}

std::string_view GuildStateText(TGuildState State) {
    switch (State) {
    case TGuildState::gsOpen: return "( 営業中 )";
    case TGuildState::gsHoliday: return "( 定休日 )";
    // Before-opening and after-closing share one text.
    default: return "( 閉店中 )";
    }
}

ColorValue GuildStateColor(TGuildState State) {
    return State == TGuildState::gsOpen ? GuildOpenColor : GuildClosedColor;
}

ColorValue GuildTimeLeftColor(TGuildState State, int64_t LeftMs) {
    // The warning colours apply only to a count-down towards closing.
    return State == TGuildState::gsOpen ? TimeLeftColor(LeftMs) : TimeLeftColorNormal;
}

std::string_view GuildTimeLeftHint(TGuildState State) {
    return State == TGuildState::gsOpen ? "営業終了までの残り時間です。" : "営業開始までの時間です。";
}

GuildPageModel::GuildPageModel() {
    // One scratch string is reused for every guild; GetGuildHoursText rewrites it before each
    // assignment to hours_[g].
    std::string hours;
    for (int g = 0; g < GuildCount; ++g) {
        holidays_[g] = GetGuildHoliday(g);
        GetGuildHoursText(g, hours);
        hours_[g] = hours;
    }
}

void GuildPageModel::Refresh(const TVanaDateTime& T, const EarthClockSnapshot& Now) {
    for (int g = 0; g < GuildCount; ++g) {
        GuildRow& row = rows_[g];
        // CalcGuildState writes row.State through its out-parameter, so it must run before the
        // lines below read the state.
        row.LeftMs = CalcGuildState(GuildHoursTable[g], T, Now, row.State);
        row.StateText = GuildStateText(row.State);
        row.StateColor = GuildStateColor(row.State);
        // Hours fold into the minutes, so a wait of over an hour reads as "79:12" and not as a
        // wrapped value.
        FormatMinSec(row.TimeLeft, row.LeftMs);
        row.TimeLeftColor = GuildTimeLeftColor(row.State, row.LeftMs);
        row.TimeLeftHint = GuildTimeLeftHint(row.State);
    }
}

}  // namespace lh
