/*
 * Runs twelve timer slots, each holding a timer item, an alarm set and the cell it shows. Every
 * public call first changes the item's state, then routes each visible change through the private
 * setters. Each setter compares the new value with the cell and, only when it differs, stores it
 * and ORs a bit into the caller's TimerUpdate, so several calls can build up one update.
 * SwitchTickTimer records in the same update whether the 100 ms timer should stop or restart.
 * Start and Reset switch the timer off first and request a restart last, so the final request
 * wins. Tick derives seconds from the wrapping tick difference and raises alarm sounds.
 */
#include "clock/ui/models/TimerEngine.h"

#include "clock/core/SkillCap.h"

#include <algorithm>
#include <cstdio>

namespace lh {
namespace {

// snprintf returns a negative number on error and the full untruncated length on overflow. The
// clamp keeps the copy within what was written: empty on error, at most 95 characters when cut.
template <class... Args>
std::string Format(const char* Pattern, Args... Values) {
    char text[96];
    int n = std::snprintf(text, sizeof text, Pattern, Values...);
    return std::string(text, size_t(std::clamp(n, 0, int(sizeof text) - 1)));
}

// The start captions end in the slot's key, " [F<slot>]"; they are rebuilt in place, without
// allocating.
void AppendKey(CellText& Caption, int Slot) {
    Caption.Append(" [F");
    Caption.AppendNumber(Slot);
    Caption.Append("]");
}

CellText KeyCaption(std::string_view Text, int Slot) {
    CellText c;
    c = Text;
    AppendKey(c, Slot);
    return c;
}

CellText RestartCaption(int Slot) { return KeyCaption("リスタート", Slot); }
CellText PauseCaption(int Slot) { return KeyCaption("ポーズ", Slot); }

// Chain 3 on slot 2 gives "3チェーン [F2]".
CellText ChainCaption(int Chain, int Slot) {
    CellText c;
    c.AppendNumber(Chain);
    c.Append("チェーン");
    AppendKey(c, Slot);
    return c;
}

CellText ClockText(const DateTimeFields& T) {
    CellText c;
    c.AppendNumber(T.Hour, 2);
    c.Append(":");
    c.AppendNumber(T.Minute, 2);
    c.Append(":");
    c.AppendNumber(T.Second, 2);
    return c;
}

CellText Fixed(std::string_view S) {
    CellText c;
    c = S;
    return c;
}

constexpr std::string_view ZeroClock = "00:00:00";

// Slots are numbered from 1, and slot N is stored at index N - 1.
bool IsValidSlot(int Slot) { return Slot >= 1 && Slot <= TimerSlotCount; }

// Milliseconds since Start, modulo 2^32: a wrap of the tick count in between costs nothing.
// Widened so that the seconds arithmetic below runs in 64 bits, where long periods fit.
int64_t ElapsedMilliseconds(uint32_t Now, uint32_t Start) { return int64_t(uint32_t(Now - Start)); }

}  // namespace

std::string TimerNumberText(int Slot) { return Format("%d.", Slot); }
CellText TimerStartCaption(int Slot) { return KeyCaption("スタート", Slot); }
std::string TimerStartHint(int Slot) { return Format("タイマー%d. をスタートします。(F%d)", Slot, Slot); }
std::string TimerResetHint(int Slot) { return Format("タイマー%d. をリセットします。(Ctrl+F%d)", Slot, Slot); }

// C++ division truncates toward zero, so 3725 seconds gives 62 and 5, shown as "62:05".
CellText FormatTimerSeconds(int64_t Seconds) {
    CellText c;
    c.AppendNumber(Seconds / 60, 2);
    c.Append(":");
    c.AppendNumber(Seconds % 60, 2);
    return c;
}

TimerEngine::TimerEngine() {
    for (int n = 1; n <= TimerSlotCount; ++n) {
        TimerCell& cell = slots_[size_t(n - 1)].Cell;
        cell.TimeText = "00:00";
        cell.StartTimeText = ZeroClock;
        cell.StartCaption = TimerStartCaption(n);
    }
}

// Public entry points use this null result to ignore bad slot numbers. The private setters index
// without a check, so they must only get slots that already passed here.
TimerEngine::SlotState* TimerEngine::Find(int Slot) { return IsValidSlot(Slot) ? &slots_[size_t(Slot - 1)] : nullptr; }

const TTimerItem& TimerEngine::Item(int Slot) const {
    // For a bad slot number the accessors return a reference to a static default object, so the
    // reference stays valid.
    static const TTimerItem none;
    return IsValidSlot(Slot) ? slots_[size_t(Slot - 1)].Item : none;
}

const TAlarmSet& TimerEngine::Alarm(int Slot) const {
    static const TAlarmSet none;
    return IsValidSlot(Slot) ? slots_[size_t(Slot - 1)].Alarm : none;
}

const TimerCell& TimerEngine::Cell(int Slot) const {
    static const TimerCell none;
    return IsValidSlot(Slot) ? slots_[size_t(Slot - 1)].Cell : none;
}

bool TimerEngine::AnyRunning() const {
    return std::any_of(slots_.begin(), slots_.end(), [](const SlotState& s) { return s.Item.Running; });
}

// The text is compared separately from the colour. SetTimeColor then does its own comparison, so
// only what actually changed gets marked.
void TimerEngine::ShowTime(int Slot, const CellText& Text, uint32_t Color, TimerUpdate& Update) {
    TimerCell& cell = slots_[size_t(Slot - 1)].Cell;
    if (!(cell.TimeText == Text)) {
        cell.TimeText = Text;
        Update.Changed[size_t(Slot - 1)] |= CellTimeText;
    }
    SetTimeColor(Slot, Color, Update);
}

void TimerEngine::SetTimeColor(int Slot, uint32_t Color, TimerUpdate& Update) {
    TimerCell& cell = slots_[size_t(Slot - 1)].Cell;
    if (cell.TimeColor == Color) return;
    cell.TimeColor = Color;
    Update.Changed[size_t(Slot - 1)] |= CellTimeColor;
}

void TimerEngine::SetStartTime(int Slot, const CellText& Text, TimerUpdate& Update) {
    TimerCell& cell = slots_[size_t(Slot - 1)].Cell;
    if (cell.StartTimeText == Text) return;
    cell.StartTimeText = Text;
    Update.Changed[size_t(Slot - 1)] |= CellStartTime;
}

void TimerEngine::SetCaption(int Slot, const CellText& Text, TimerUpdate& Update) {
    TimerCell& cell = slots_[size_t(Slot - 1)].Cell;
    if (cell.StartCaption == Text) return;
    cell.StartCaption = Text;
    Update.Changed[size_t(Slot - 1)] |= CellStartCaption;
}

void TimerEngine::SetActions(int Slot, bool Enabled, TimerUpdate& Update) {
    TimerCell& cell = slots_[size_t(Slot - 1)].Cell;
    if (cell.ActionsEnabled == Enabled) return;
    cell.ActionsEnabled = Enabled;
    Update.Changed[size_t(Slot - 1)] |= CellActions;
}

void TimerEngine::SetList(int Slot, bool Enabled, TimerUpdate& Update) {
    TimerCell& cell = slots_[size_t(Slot - 1)].Cell;
    if (cell.ListEnabled == Enabled) return;
    cell.ListEnabled = Enabled;
    Update.Changed[size_t(Slot - 1)] |= CellList;
}

// Turning on always requests Restart, even when the timer is already on, which gives a fresh
// interval. Turning off is only reported when the timer was on. A later call in the same update
// overwrites an earlier request.
void TimerEngine::SwitchTickTimer(bool On, TimerUpdate& Update) {
    if (On) {
        Update.TickTimer = TickTimerSwitch::Restart;
    } else if (tickTimerOn_) {
        Update.TickTimer = TickTimerSwitch::Off;
    }
    tickTimerOn_ = On;
}

void TimerEngine::ChangeSet(int Slot, const TTimerSet* Set, std::string_view ListText, TimerUpdate& Update) {
    SlotState* s = Find(Slot);
    if (!s) return;
    TTimerItem& t = s->Item;
    // The count is chains begun for one kind and elapsed seconds for another: only a set of the
    // kind that made it carries it on.
    if (!Set || Set->Kind != t.Kind) t.Value = 0;
    t.Running = false;
    t.Name.clear();
    t.Kind.clear();
    // Everything is cleared before refilling, so a null Set leaves an empty, stopped slot.
    t.Timer = t.Base = t.Warn2 = t.Warn1 = t.Warn0 = 0;
    t.StartTick = 0;
    if (Set) {
        t.Name = Set->Name;
        t.Kind = Set->Kind;
        t.Timer = t.Base = Set->Timer;
        t.Warn0 = Set->Sections[0];
        t.Warn1 = Set->Sections[1];
        t.Warn2 = Set->Sections[2];
    }

    // A set whose list text is InvalidTimerItemName is still loaded, but its actions are disabled
    // and it shows zeros.
    if (!Set || ListText == InvalidTimerItemName) {
        SetActions(Slot, false, Update);
        ShowTime(Slot, Fixed("00:00"), TimerColorNormal, Update);
        SetStartTime(Slot, Fixed(ZeroClock), Update);
        return;
    }
    SetActions(Slot, true, Update);
    // A slot shows what its next start runs from: a chain slot the period of the chain it would
    // begin next, a stopwatch the seconds it carries on from.
    if (t.Kind == KindChainTime) t.Timer = CalcChainTime(t.Timer, t.Value);
    // A stopwatch carrying 125 seconds shows "02:05".
    ShowTime(Slot, FormatTimerSeconds(t.Kind == KindStopwatch ? t.Value : t.Timer), TimerColorNormal, Update);
    SetStartTime(Slot, Fixed(ZeroClock), Update);
}

void TimerEngine::ReloadSet(int Slot, const TTimerSet* Set, std::string_view ListText, TimerUpdate& Update) {
    SlotState* s = Find(Slot);
    if (!s) return;
    if (s->Cell.NumberColor != TimerNumberColorLoaded) {
        s->Cell.NumberColor = TimerNumberColorLoaded;
        Update.Changed[size_t(Slot - 1)] |= CellNumberColor;
    }
    ChangeSet(Slot, Set, ListText, Update);
    SetList(Slot, true, Update);
    // The reload stopped the slot, running or not: its caption and colour are those of the state
    // it is in now, a stopwatch holding seconds counts as paused.
    const TTimerItem& t = s->Item;
    // Testing ActionsEnabled keeps an empty or invalid slot from ever counting as paused.
    const bool paused = s->Cell.ActionsEnabled && t.Kind == KindStopwatch && t.Value > 0;
    SetCaption(Slot, paused ? RestartCaption(Slot) : TimerStartCaption(Slot), Update);
    if (paused) SetTimeColor(Slot, TimerColorPaused, Update);
}

void TimerEngine::SetSlotAlarms(const std::array<TAlarmSet, TimerSlotCount>& Alarms) {
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].Alarm = Alarms[i];
        // Every point is re-armed, including those of disabled alarms. Tick checks Enabled
        // separately.
        for (TSectionSet& point : slots_[i].Alarm.Sections) point.Armed = true;
    }
}

void TimerEngine::Start(int Slot, uint32_t Now, const DateTimeFields& LocalNow, TimerUpdate& Update) {
    SlotState* s = Find(Slot);
    // Slots whose actions are disabled ignore the F-key.
    if (!s || !s->Cell.ActionsEnabled) return;
    TTimerItem& t = s->Item;
    SwitchTickTimer(false, Update);
    if (s->Alarm.Enabled)
        for (TSectionSet& point : s->Alarm.Sections) point.Armed = true;

    if (t.Kind == KindCountdown) {
        // A running countdown starts again from its full length.
        t.StartTick = Now;
        SetStartTime(Slot, ClockText(LocalNow), Update);
        SetCaption(Slot, RestartCaption(Slot), Update);
        SetList(Slot, false, Update);
        t.Running = true;
    } else if (t.Kind == KindStopwatch) {
        if (!t.Running) {
            t.StartTick = Now;
            SetTimeColor(Slot, TimerColorNormal, Update);
            SetStartTime(Slot, ClockText(LocalNow), Update);
            SetCaption(Slot, PauseCaption(Slot), Update);
            // Value holds whole seconds, so any fraction since the last whole second is dropped: a
            // pause at 12.7 s resumes from 12.
            t.Timer = t.Value;  // resume from the whole seconds shown at the pause
            SetList(Slot, false, Update);
            t.Running = true;
        } else {
            // On a pause the list stays disabled and Value keeps the seconds from the last tick.
            SetCaption(Slot, RestartCaption(Slot), Update);
            SetTimeColor(Slot, TimerColorPaused, Update);
            t.Running = false;
        }
    } else if (t.Kind == KindChainTime) {
        // After the tenth chain the count starts over.
        if (t.Value > 9) t.Value = 0;
        t.StartTick = Now;
        SetStartTime(Slot, ClockText(LocalNow), Update);
        SetCaption(Slot, ChainCaption(t.Value + 1, Slot), Update);
        // Base keeps the set's period, and Timer is always derived from Base and the count.
        t.Timer = CalcChainTime(t.Base, t.Value);
        t.Value += 1;
        SetList(Slot, false, Update);
        t.Running = true;
    }
    SwitchTickTimer(true, Update);
}

void TimerEngine::Reset(int Slot, TimerUpdate& Update) {
    SlotState* s = Find(Slot);
    if (!s || !s->Cell.ActionsEnabled) return;
    TTimerItem& t = s->Item;
    SwitchTickTimer(false, Update);
    // A countdown keeps its Timer, which is never changed, so a reset shows its full length.
    if (t.Kind == KindStopwatch) {
        t.Timer = 0;
        t.Value = 0;
    } else if (t.Kind == KindChainTime) {
        t.Value = 0;
        t.Timer = CalcChainTime(t.Base, 0);
    }
    t.Running = false;
    t.StartTick = 0;
    SetCaption(Slot, TimerStartCaption(Slot), Update);
    ShowTime(Slot, FormatTimerSeconds(t.Timer), TimerColorNormal, Update);
    SetStartTime(Slot, Fixed(ZeroClock), Update);
    SetList(Slot, true, Update);
    // The tick timer comes back only if another slot is still running.
    if (AnyRunning()) SwitchTickTimer(true, Update);
}

void TimerEngine::Tick(uint32_t Now, TimerUpdate& Update) {
    bool anyRan = false;
    // Each running slot is updated on each tick.
    for (int n = 1; n <= TimerSlotCount; ++n) {
        SlotState& s = slots_[size_t(n - 1)];
        TTimerItem& t = s.Item;
        if (!t.Running) continue;
        anyRan = true;
        uint32_t color = TimerColorNormal;
        int64_t seconds = 0;
        const int64_t elapsed = ElapsedMilliseconds(Now, t.StartTick);

        if (t.Kind == KindCountdown || t.Kind == KindChainTime) {
            // Signed: a tick that comes late after the end still ends the period.
            seconds = (int64_t(t.Timer) * 1000 - elapsed) / 1000;
            // Later checks override earlier ones, so when several marks are reached, Mark2's
            // colour wins. A mark of 0 is off.
            if (t.Warn0 != 0 && seconds <= t.Warn0) color = TimerColorMark0;
            if (t.Warn1 != 0 && seconds <= t.Warn1) color = TimerColorMark1;
            if (t.Warn2 != 0 && seconds <= t.Warn2) color = TimerColorMark2;
            // An ended chain restarts from chain 1, and its caption offers a restart. The list is
            // enabled again, and the time shows the ended colour.
            if (seconds <= 0) {
                t.Running = false;
                if (t.Kind == KindChainTime) {
                    t.Value = 0;
                    SetCaption(n, RestartCaption(n), Update);
                }
                SetList(n, true, Update);
                color = TimerColorMark2;
            }
        } else if (t.Kind == KindStopwatch) {
            // Counts on from the seconds held at the last resume. Value is capped at INT32_MAX.
            seconds = (int64_t(t.Timer) * 1000 + elapsed) / 1000;
            t.Value = int32_t(std::min<int64_t>(seconds, INT32_MAX));
        }

        if (s.Alarm.Enabled) {
            for (int p = 0; p < AlarmSetPoints; ++p) {
                TSectionSet& point = s.Alarm.Sections[p];
                // A point sounds only on an exact whole-second match. Because about ten 100 ms
                // ticks fall within each second, disarming keeps the point from sounding again
                // until it is re-armed.
                if (!point.Enabled || !point.Armed || point.Second != seconds) continue;
                point.Armed = false;
                // Sounds beyond the array's capacity are dropped.
                if (Update.SoundCount < int(Update.Sounds.size()))
                    Update.Sounds[size_t(Update.SoundCount++)] = TimerSound{uint8_t(n), uint8_t(p)};
            }
        }
        ShowTime(n, FormatTimerSeconds(seconds), color, Update);
    }
    // A slot that ended during this tick still counts as having run, so the timer only switches
    // off on the next tick.
    if (!anyRan) SwitchTickTimer(false, Update);
}

}  // namespace lh
