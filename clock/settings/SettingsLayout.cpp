/*
 * Builds the registry names of numbered set and history entries, and reads the timer, alarm and
 * history counts from a SettingsTree. Set counts go through SetCountOf, which combines the stored
 * Count with how many set keys actually exist from 00 on. The history count is only clamped.
 */
#include "clock/settings/SettingsLayout.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

#include "clock/settings/StoredSetCount.h"
#include "clock/ui/models/TimerSets.h"

namespace lh::layout {
namespace {

// printf's "%.2d": at least two digits.
std::wstring TwoDigits(int32_t Number) {
    wchar_t text[16];
    // For 5 this gives "05"; for 123, "123"; for -3, "-03".
    std::swprintf(text, std::size(text), L"%.2d", static_cast<int>(Number));
    return text;
}

int32_t ReadCount(const SettingsTree& Tree, const wchar_t* Section, const wchar_t* Ident, int32_t MaxCount) {
    // A missing, unreadable or negative count gives 0, and a count of 40 with MaxCount 10 gives
    // 10.
    return std::clamp(Tree.ReadInteger(Section, Ident, 0), int32_t(0), MaxCount);
}

StoredCount ReadStoredCount(const SettingsTree& Tree, const wchar_t* Section, const wchar_t* Ident) {
    // Keeps three cases apart: a readable number, a value present but not a number, and no value
    // at all. SetCountOf treats these differently.
    if (const std::optional<int32_t> number = Tree.ReadIntegerValue(Section, Ident)) return StoredCount::Of(*number);
    return Tree.ValueExists(Section, Ident) ? StoredCount::NotANumber() : StoredCount::Absent();
}

// The set keys there from 00 on, up to the first one missing; counted no further than Limit.
int32_t ConsecutiveSets(const SettingsTree& Tree, std::wstring (*SetSection)(int32_t), int32_t Limit) {
    int32_t n = 0;
    while (n < Limit && Tree.SectionExists(SetSection(n))) ++n;
    return n;
}

int32_t ReadSetCount(const SettingsTree& Tree, const wchar_t* Section, const wchar_t* Ident,
                     std::wstring (*SetSection)(int32_t), int32_t Limit) {
    // Stored Count 5 with keys 00 to 02 present gives 3; stored Count 1 gives 1, and the keys
    // beyond it stay unlisted.
    return SetCountOf(ReadStoredCount(Tree, Section, Ident), ConsecutiveSets(Tree, SetSection, Limit), Limit);
}

}  // namespace

std::wstring TimeHistory::ItemIdent(int32_t Index) { return L"Item" + TwoDigits(Index); }

// No zero padding here, unlike the history items: slot 1 is "Item1".
std::wstring Timer::SlotIdent(int32_t Slot) { return L"Item" + std::to_wstring(Slot); }

std::wstring TimerSet::Section(int32_t Number) { return L"Timer\\Timer-Set" + TwoDigits(Number); }

std::wstring TimerSet::SubSection(int32_t Number, int32_t Mark) {
    return Section(Number) + L"\\Section" + std::to_wstring(Mark);
}

std::wstring TimerAlarm::ItemIdent(int32_t SlotIndex) { return L"Item" + std::to_wstring(SlotIndex); }

std::wstring AlarmSet::Section(int32_t Number) { return L"Alarm\\Alarm-Set" + TwoDigits(Number); }

std::wstring AlarmSet::SubSection(int32_t Number, int32_t Point) {
    return Section(Number) + L"\\Section" + std::to_wstring(Point);
}

int32_t ReadTimerSetCount(const SettingsTree& Tree) {
    return ReadSetCount(Tree, Timer::Section, Timer::Count, TimerSet::Section, MaxTimerSets);
}

int32_t ReadAlarmSetCount(const SettingsTree& Tree) {
    return ReadSetCount(Tree, Alarm::Section, Alarm::Count, AlarmSet::Section, MaxAlarmSets);
}

int32_t ReadTimeHistoryCount(const SettingsTree& Tree) {
    return ReadCount(Tree, TimeHistory::Section, TimeHistory::Count, TimeHistory::MaxCount);
}

}  // namespace lh::layout
