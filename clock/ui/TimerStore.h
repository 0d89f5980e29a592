#pragma once
// The timer sets and alarm sets of the settings tree as the main window uses them: the slot
// lists and their stored choices, loading a set into a slot, the first run's import, and the
// alarm set bound to each slot. Slots are numbered 1 to 12 (slot indexes 0 to 11 where the
// stored alarm binding uses them); alarm-set numbers are 0 for none and k for the k-th set.
#include "clock/settings/SettingsTree.h"
#include "clock/ui/models/TimerEngine.h"
#include "clock/ui/models/TimerSets.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lh {

// Timer set Number as stored; missing values read as empty or 0.
TTimerSet ReadTimerSet(const SettingsTree& Tree, int32_t Number);
bool WriteTimerSet(SettingsTree& Tree, int32_t Number, const TTimerSet& Set);

// The slot list's change: loads set SetIndex (-1 none) into Slot, which stops, and resets its
// display. ListText is the list's shown text.
void LoadTimerItem(const SettingsTree& Tree, TimerEngine& Engine, int Slot, int32_t SetIndex,
                   std::wstring_view ListText, TimerUpdate& Update);

// What the twelve slot lists show: the name of every set, in set order, and each slot's item.
struct TimerSetLists {
    std::vector<std::wstring> Names;
    std::array<int32_t, TimerSlotCount> Choices{};  // slot N at N - 1; -1 none
};

// Refills the lists from the settings and reloads every slot with its stored choice; running
// slots stop. A stored choice at or beyond the number of sets, or below -1, selects nothing.
TimerSetLists LoadTimerSets(const SettingsTree& Tree, TimerEngine& Engine, TimerUpdate& Update);
// The same with each slot's item given (slot N at N - 1), by the same rule.
TimerSetLists LoadTimerSets(const SettingsTree& Tree, TimerEngine& Engine, TimerUpdate& Update,
                            const std::array<int32_t, TimerSlotCount>& Choices);

// Each slot's item once the sets were reordered: the new number of the set it showed, Origins[k]
// being the old number of set k (-1 for a new set), of Count sets in all. A slot whose set went
// takes the first set; a slot that showed nothing still shows nothing.
std::array<int32_t, TimerSlotCount> FollowTimerSets(const std::array<int32_t, TimerSlotCount>& Shown,
                                                    std::span<const int32_t> Origins, int32_t Count);

// Stores each slot's chosen item (-1 none), for the next start.
bool SaveTimerItems(SettingsTree& Tree, const std::array<int32_t, TimerSlotCount>& Choices);

enum class TimerImportResult {
    Done,
    FileError,      // "timer.ini" exists but could not be read
    SettingsError,  // the registry refused a write
};

// Imports the sets of "timer.ini" in ProgramFolder (FromIni) or the built-in sets, from number 00
// on, and sets "Timer" "Count" to the number imported. The built-in sets pass through a temporary
// "timer.dat" there; when that file cannot be written or read back they come from memory.
TimerImportResult ImportTimerSets(SettingsTree& Tree, const std::wstring& ProgramFolder, bool FromIni);

// Appends the chain-timer sets after the stored ones, as far as the list has room.
bool AddChainTimerSets(SettingsTree& Tree);

// The first run's part of the start-up: the import unless "Timer" "Flag" exists (in any form) or
// sets are stored, then the chain sets unless "Flag2" says they were added, each flag written
// once its step succeeded. A failed import leaves both steps for the next start, so the chain
// sets are never overwritten by a later import.
TimerImportResult ImportTimerSetsOnFirstRun(SettingsTree& Tree, const std::wstring& ProgramFolder);

// The first "Alarm" "Count" alarm sets (at most 20), in list order, armed.
std::vector<TAlarmSet> ReadAlarmSets(const SettingsTree& Tree);
// Alarm set Number as stored: its name and each point's file and second (whether a point sounds
// follows from its file, and its arming is the slot's).
bool WriteAlarmSet(SettingsTree& Tree, int32_t Number, const TAlarmSet& Set);

// Slot SlotIndex's stored alarm-set number; a number outside 0 to the number of alarm sets is 0.
int32_t ReadAlarmBinding(const SettingsTree& Tree, int32_t SlotIndex);

// A copy of the alarm set bound to each slot (slot N at N - 1); the empty set for none.
std::array<TAlarmSet, TimerSlotCount> LoadAlarmSets(const SettingsTree& Tree);

// Binds slot SlotIndex (0 to 11) to alarm set Number (0 none), stored at once.
bool SaveAlarmBinding(SettingsTree& Tree, int32_t SlotIndex, int32_t Number);

}  // namespace lh
