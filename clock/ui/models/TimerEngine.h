#pragma once
// The twelve user timers: countdowns, pausable stopwatches and chain timers, run as a state
// machine over the system's wrapping 32-bit millisecond tick count. Nothing here reads a clock,
// touches a window or plays a sound: the caller passes the tick count (and the local time of a
// start) in, and gets back what changed on screen, whether the 100 ms timer must stop or restart,
// and which alarm points are due.
//
// A thin view creates its controls once, copies every Cell() into them, and after each call
// copies only the fields that TimerUpdate marks as changed.
#include "clock/core/DateTime.h"
#include "clock/ui/models/CellText.h"
#include "clock/ui/models/TimerSets.h"
#include "clock/ui/models/WarningColors.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lh {

// Colours as 0xBBGGRR.
inline constexpr uint32_t TimerColorNormal = 0x000000;
inline constexpr uint32_t TimerColorMark0 = WarningColorUnder300;  // at or below the first mark
inline constexpr uint32_t TimerColorMark1 = WarningColorUnder180;
inline constexpr uint32_t TimerColorMark2 = WarningColorUnder60;  // at or below the last mark; also ended
inline constexpr uint32_t TimerColorPaused = 0x00C0C0;
inline constexpr uint32_t TimerNumberColorLoaded = 0x808080;  // slot number once the lists are filled

inline constexpr uint32_t TimerTickInterval = 100;  // milliseconds of the update timer

// A slot whose list shows this name can be neither started nor reset.
inline constexpr std::string_view InvalidTimerItemName = "不正なアイテム";
inline constexpr std::string_view TimerResetCaption = "リセット";

// Fixed texts of slot 1 to 12.
std::string TimerNumberText(int Slot);     // "1."
CellText TimerStartCaption(int Slot);      // "スタート [F1]": initial and after a reset
std::string TimerStartHint(int Slot);      // "タイマー1. をスタートします。(F1)"
std::string TimerResetHint(int Slot);      // "タイマー1. をリセットします。(Ctrl+F1)"

// "%.2d:%.2d" of whole minutes and seconds, both truncated toward zero, minutes unlimited.
CellText FormatTimerSeconds(int64_t Seconds);

// What slot N shows: its labels, the start action's caption, and which controls are enabled.
struct TimerCell {
    uint32_t NumberColor = TimerColorNormal;  // lblTimerN: the slot number
    CellText TimeText;                        // lblTimer: time left or elapsed
    uint32_t TimeColor = TimerColorNormal;
    CellText StartTimeText;                   // lblTimerC: local time of the last start
    CellText StartCaption;                    // actTimeS
    bool ActionsEnabled = true;               // actTimeS and actTimeR
    bool ListEnabled = true;                  // cmbTimer

    friend bool operator==(const TimerCell&, const TimerCell&) = default;
};

// Bits of TimerUpdate::Changed, one per field of TimerCell.
enum TimerCellField : uint8_t {
    CellNumberColor = 1 << 0,
    CellTimeText = 1 << 1,
    CellTimeColor = 1 << 2,
    CellStartTime = 1 << 3,
    CellStartCaption = 1 << 4,
    CellActions = 1 << 5,
    CellList = 1 << 6,
};

enum class TickTimerSwitch : uint8_t {
    Unchanged,
    Off,      // stop the 100 ms timer
    Restart,  // (re)start it with a fresh interval
};

// An alarm point that is due: play Alarm(Slot).Sections[Point].Filename when the file exists.
// The point counts as sounded either way.
struct TimerSound {
    uint8_t Slot;
    uint8_t Point;
};

// Filled by the engine's calls; several calls may add to one update before it is shown. One tick
// sounds each point at most once, so Sounds holds every point of one tick.
struct TimerUpdate {
    std::array<uint8_t, TimerSlotCount> Changed{};  // TimerCellField bits, slot N at N - 1
    TickTimerSwitch TickTimer = TickTimerSwitch::Unchanged;
    std::array<TimerSound, TimerSlotCount * AlarmSetPoints> Sounds{};
    int SoundCount = 0;

    uint8_t ChangedFields(int Slot) const { return Changed[size_t(Slot - 1)]; }
};

class TimerEngine {
public:
    TimerEngine();

    // Slot 1 to 12; any other number reads an empty slot.
    const TTimerItem& Item(int Slot) const;
    const TAlarmSet& Alarm(int Slot) const;
    const TimerCell& Cell(int Slot) const;

    bool AnyRunning() const;
    // Whether the 100 ms timer is on. It follows the slots one tick late: the tick that finds no
    // slot running switches it off.
    bool TickTimerEnabled() const { return tickTimerOn_; }

    // The slot's list changed: load Set (nullptr when the list has no selection) into the slot,
    // stopping it, and show its full period. A slot without a usable set gets its actions
    // disabled. ListText is the list's shown text. The chain count and stopwatch seconds survive
    // a set of the same kind; any other choice starts them from 0.
    void ChangeSet(int Slot, const TTimerSet* Set, std::string_view ListText, TimerUpdate& Update);
    // The same after the slot lists were refilled: also greys the slot number and enables the list.
    void ReloadSet(int Slot, const TTimerSet* Set, std::string_view ListText, TimerUpdate& Update);

    // Replaces every slot's alarm set (slot N at N - 1), armed afresh.
    void SetSlotAlarms(const std::array<TAlarmSet, TimerSlotCount>& Alarms);

    // The start action (F-key): starts or restarts a countdown, starts, pauses or resumes a
    // stopwatch, begins the next chain. LocalNow gives the start time shown.
    void Start(int Slot, uint32_t Now, const DateTimeFields& LocalNow, TimerUpdate& Update);
    // The reset action (Ctrl+F-key).
    void Reset(int Slot, TimerUpdate& Update);
    // One beat of the 100 ms timer.
    void Tick(uint32_t Now, TimerUpdate& Update);

private:
    struct SlotState {
        TTimerItem Item;
        TAlarmSet Alarm;
        TimerCell Cell;
    };

    SlotState* Find(int Slot);
    void ShowTime(int Slot, const CellText& Text, uint32_t Color, TimerUpdate& Update);
    void SetTimeColor(int Slot, uint32_t Color, TimerUpdate& Update);
    void SetStartTime(int Slot, const CellText& Text, TimerUpdate& Update);
    void SetCaption(int Slot, const CellText& Text, TimerUpdate& Update);
    void SetActions(int Slot, bool Enabled, TimerUpdate& Update);
    void SetList(int Slot, bool Enabled, TimerUpdate& Update);
    void SwitchTickTimer(bool On, TimerUpdate& Update);

    std::array<SlotState, TimerSlotCount> slots_;
    bool tickTimerOn_ = false;
};

}  // namespace lh
