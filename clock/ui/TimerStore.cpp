/*
 * Keeps the timer sets, the twelve slots' chosen sets and the alarm sets bound to slots in the
 * settings tree, and fills slots of the TimerEngine from them. Each set lives in a numbered
 * section with one subsection per mark or point, and the "Timer" and "Alarm" counts say how many
 * numbered sets are valid. Writers call every write even after one fails and report failure only
 * at the end. The first-run import writes sets from 0 upward and then the count; the chain sets
 * are appended after whatever count is stored, and each step is marked done by its own flag only
 * after it succeeds.
 */
#include "clock/ui/TimerStore.h"

#include "clock/core/DataFiles.h"
#include "clock/settings/SettingsLayout.h"
#include "platform/Files.h"
#include "platform/Handles.h"
#include "platform/Text.h"

#include <windows.h>

#include <algorithm>
#include <utility>

namespace lh {
namespace {

namespace L = layout;

// Joins Folder and Name with one backslash unless Folder is empty or already ends in a separator:
// "C:\app" and "x" give "C:\app\x", while "C:\app\" gives "C:\app\x" with no doubled separator.
std::wstring InFolder(const std::wstring& Folder, const wchar_t* Name) {
    if (Folder.empty() || Folder.back() == L'\\' || Folder.back() == L'/') return Folder + Name;
    return Folder + L'\\' + Name;
}

// The import file, named as the other data files beside the program are.
std::wstring TimerFilePath(const std::wstring& ProgramFolder) {
    std::wstring path;
    // An empty Name yields the folder with a trailing separator, or an empty string for an empty
    // folder, which GetTimerFileName fills into path.
    GetTimerFileName(InFolder(ProgramFolder, L""), path);
    return path;
}

bool WriteWholeFile(const std::wstring& Path, const std::string& Bytes) {
    // CREATE_ALWAYS truncates an existing file, and share mode 0 keeps other openers out while it
    // is written.
    KernelHandle file(CreateFileW(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    // A short write counts as failure, so the caller only trusts a file written in full.
    return WriteFile(file.Get(), Bytes.data(), DWORD(Bytes.size()), &written, nullptr) && written == Bytes.size();
}

std::string BuiltInTimerText() {
    std::string text;
    // Each built-in line is ended with CR LF, so the text has the line layout of a file on disk.
    for (std::string_view line : BuiltInTimerLines()) text.append(line).append("\r\n");
    return text;
}

// The built-in sets as they come back through "timer.dat", or straight from memory when the
// program folder does not take the file. The file is removed again in either case.
std::vector<TTimerSet> BuiltInTimerSets(const std::wstring& ProgramFolder) {
    const std::wstring path = InFolder(ProgramFolder, L"timer.dat");
    const std::string utf8 = BuiltInTimerText();
    std::vector<TTimerSet> sets;
    // The text goes UTF-8 to wide to the Shift-JIS code page, and is read back through the same
    // Shift-JIS path that an imported "timer.ini" takes.
    if (WriteWholeFile(path, CodePageFromWide(ShiftJisCodePage, WideFromUtf8(utf8)))) {
        if (const auto bytes = ReadDataFile(path)) sets = ParseTimerFile(*bytes, Utf8FromShiftJis);
        DeleteFileW(path.c_str());
    }
    // If the write failed, or the read-back parsed to nothing, the UTF-8 text is parsed straight
    // from memory instead.
    if (sets.empty()) sets = ParseTimerFile(utf8);
    return sets;
}

// The count is what LoadTimerSets and AddChainTimerSets read as the number of valid sets, so it is
// written after the sets.
bool WriteCount(SettingsTree& Tree, int32_t Count) { return Tree.WriteInteger(L::Timer::Section, L::Timer::Count, Count); }

TAlarmSet ReadAlarmSet(const SettingsTree& Tree, int32_t Number) {
    TAlarmSet set;
    // An alarm set read back is always enabled and every point armed; a point is enabled only when
    // it has a file name.
    set.Enabled = true;
    set.Name = Utf8FromWide(Tree.ReadString(L::AlarmSet::Section(Number), L::AlarmSet::Name, L""));
    for (int p = 0; p < AlarmSetPoints; ++p) {
        const std::wstring section = L::AlarmSet::SubSection(Number, p);
        TSectionSet& point = set.Sections[p];
        point.Filename = Utf8FromWide(Tree.ReadString(section, L::AlarmSet::Filename, L""));
        point.Second = Tree.ReadInteger(section, L::AlarmSet::Second, 0);
        point.Enabled = !point.Filename.empty();
        point.Armed = true;
    }
    return set;
}

// Reads slot SlotIndex's bound alarm-set number and keeps it only within 0 to SetCount: with 3
// sets, a stored 5 or -2 becomes 0 (none).
int32_t BindingWithin(const SettingsTree& Tree, int32_t SlotIndex, int32_t SetCount) {
    const int32_t d = Tree.ReadInteger(L::TimerAlarm::Section, L::TimerAlarm::ItemIdent(SlotIndex), L::TimerAlarm::ItemDefault);
    return d >= 0 && d <= SetCount ? d : 0;
}

// The import overwrites the sets from 00 on, so it runs only on a tree that shows no sign of it:
// a flag of any type or text (a hand-edited one reads as false), or sets already stored.
bool TimerSetsImported(const SettingsTree& Tree) {
    return Tree.ValueExists(L::Timer::Section, L::Timer::Flag) || L::ReadTimerSetCount(Tree) > 0 ||
           Tree.SectionExists(L::TimerSet::Section(0));
}

}  // namespace

TTimerSet ReadTimerSet(const SettingsTree& Tree, int32_t Number) {
    TTimerSet set;
    const std::wstring section = L::TimerSet::Section(Number);
    set.Name = Utf8FromWide(Tree.ReadString(section, L::TimerSet::Name, L""));
    set.Kind = Utf8FromWide(Tree.ReadString(section, L::TimerSet::Option, L""));
    set.Timer = Tree.ReadInteger(section, L::TimerSet::Timer, 0);
    for (int m = 0; m < TimerSetMarks; ++m)
        set.Sections[m] = Tree.ReadInteger(L::TimerSet::SubSection(Number, m), L::TimerSet::Second, 0);
    return set;
}

bool WriteTimerSet(SettingsTree& Tree, int32_t Number, const TTimerSet& Set) {
    const std::wstring section = L::TimerSet::Section(Number);
    // Each write runs before the "&& ok", so one failed write does not skip the rest; ok ends
    // false if any failed.
    bool ok = Tree.WriteString(section, L::TimerSet::Name, WideFromUtf8(Set.Name));
    ok = Tree.WriteString(section, L::TimerSet::Option, WideFromUtf8(Set.Kind)) && ok;
    ok = Tree.WriteInteger(section, L::TimerSet::Timer, Set.Timer) && ok;
    for (int m = 0; m < TimerSetMarks; ++m)
        ok = Tree.WriteInteger(L::TimerSet::SubSection(Number, m), L::TimerSet::Second, Set.Sections[m]) && ok;
    return ok;
}

void LoadTimerItem(const SettingsTree& Tree, TimerEngine& Engine, int Slot, int32_t SetIndex,
                   std::wstring_view ListText, TimerUpdate& Update) {
    // A negative index clears the slot: the engine gets no set, only the list's text.
    if (SetIndex < 0) {
        Engine.ChangeSet(Slot, nullptr, Utf8FromWide(ListText), Update);
        return;
    }
    // The set is a local copy, so the engine sees it only for the length of the ChangeSet call.
    const TTimerSet set = ReadTimerSet(Tree, SetIndex);
    Engine.ChangeSet(Slot, &set, Utf8FromWide(ListText), Update);
}

TimerSetLists LoadTimerSets(const SettingsTree& Tree, TimerEngine& Engine, TimerUpdate& Update) {
    std::array<int32_t, TimerSlotCount> stored{};
    // Slot N's stored choice goes to index N - 1; a missing value takes SlotDefault.
    for (int slot = 1; slot <= TimerSlotCount; ++slot)
        stored[size_t(slot - 1)] = Tree.ReadInteger(L::Timer::Section, L::Timer::SlotIdent(slot), L::Timer::SlotDefault);
    return LoadTimerSets(Tree, Engine, Update, stored);
}

TimerSetLists LoadTimerSets(const SettingsTree& Tree, TimerEngine& Engine, TimerUpdate& Update,
                            const std::array<int32_t, TimerSlotCount>& Choices) {
    TimerSetLists lists;
    const int32_t count = L::ReadTimerSetCount(Tree);
    lists.Names.reserve(size_t(count));
    // One name for each of the count sets, in set order, so a choice v names the set at
    // lists.Names[v], empty names included.
    for (int32_t i = 0; i < count; ++i) lists.Names.push_back(Tree.ReadString(L::TimerSet::Section(i), L::TimerSet::Name, L""));

    for (int slot = 1; slot <= TimerSlotCount; ++slot) {
        int32_t v = Choices[size_t(slot - 1)];
        // With 4 sets, a stored 4 or -5 becomes -1, and that -1 is also what the lists show.
        if (v >= count || v < -1) v = -1;
        lists.Choices[size_t(slot - 1)] = v;
        if (v < 0) {
            Engine.ReloadSet(slot, nullptr, "", Update);
        } else {
            const TTimerSet set = ReadTimerSet(Tree, v);
            Engine.ReloadSet(slot, &set, Utf8FromWide(lists.Names[size_t(v)]), Update);
        }
    }
    return lists;
}

std::array<int32_t, TimerSlotCount> FollowTimerSets(const std::array<int32_t, TimerSlotCount>& Shown,
                                                    std::span<const int32_t> Origins, int32_t Count) {
    // Only the first Count origins are searched, and none when Count is 0 or negative.
    const auto sets = Origins.first(std::min(Origins.size(), size_t(std::max(Count, 0))));
    std::array<int32_t, TimerSlotCount> choices{};
    for (size_t n = 0; n < choices.size(); ++n) {
        if (Shown[n] < 0) {
            choices[n] = -1;
            continue;
        }
        const auto found = std::find(sets.begin(), sets.end(), Shown[n]);
        // Example: Origins {-1, 2, 0}, Count 3: a slot that showed set 2 now shows 1, one that
        // showed set 0 shows 2, and one that showed set 1 shows 0, the first set.
        choices[n] = found != sets.end() ? int32_t(found - sets.begin()) : Count > 0 ? 0 : -1;
    }
    return choices;
}

bool SaveTimerItems(SettingsTree& Tree, const std::array<int32_t, TimerSlotCount>& Choices) {
    bool ok = true;
    for (int slot = 1; slot <= TimerSlotCount; ++slot)
        ok = Tree.WriteInteger(L::Timer::Section, L::Timer::SlotIdent(slot), Choices[size_t(slot - 1)]) && ok;
    return ok;
}

TimerImportResult ImportTimerSets(SettingsTree& Tree, const std::wstring& ProgramFolder, bool FromIni) {
    std::vector<TTimerSet> sets;
    if (FromIni) {
        const auto bytes = ReadDataFile(TimerFilePath(ProgramFolder));
        if (!bytes) return TimerImportResult::FileError;
        sets = ParseTimerFile(*bytes, Utf8FromShiftJis);
    } else {
        sets = BuiltInTimerSets(ProgramFolder);
    }
    bool ok = true;
    // Sets are written from number 0; any stored sets beyond the imported count stay in the tree
    // but fall outside the count.
    for (size_t k = 0; k < sets.size(); ++k) ok = WriteTimerSet(Tree, int32_t(k), sets[k]) && ok;
    // A failed FromIni read returns before anything is written, so the tree keeps its old sets and
    // count.
    ok = WriteCount(Tree, int32_t(sets.size())) && ok;
    return ok ? TimerImportResult::Done : TimerImportResult::SettingsError;
}

bool AddChainTimerSets(SettingsTree& Tree) {
    const int32_t count = L::ReadTimerSetCount(Tree);
    // The new sets are numbered from the current count, so the count passed is the first free
    // number.
    const std::vector<TTimerSet> sets = ChainTimerSets(count);
    bool ok = true;
    for (size_t k = 0; k < sets.size(); ++k) ok = WriteTimerSet(Tree, count + int32_t(k), sets[k]) && ok;
    return WriteCount(Tree, count + int32_t(sets.size())) && ok;
}

TimerImportResult ImportTimerSetsOnFirstRun(SettingsTree& Tree, const std::wstring& ProgramFolder) {
    // The import runs only when the tree shows no sign of one, and the flag is written only after
    // it reports Done.
    if (!TimerSetsImported(Tree)) {
        const bool fromIni = FileExists(TimerFilePath(ProgramFolder));
        const TimerImportResult result = ImportTimerSets(Tree, ProgramFolder, fromIni);
        if (result != TimerImportResult::Done) return result;
        // A failed flag write reports SettingsError though the sets were written, and the chain
        // step is not reached.
        if (!Tree.WriteBool(L::Timer::Section, L::Timer::Flag, true)) return TimerImportResult::SettingsError;
    }
    // The chain sets are added once, after the import, and Flag2 is set only when both the sets
    // and the count were stored.
    if (!Tree.ReadBool(L::Timer::Section, L::Timer::Flag2, L::Timer::FlagDefault)) {
        if (!AddChainTimerSets(Tree) || !Tree.WriteBool(L::Timer::Section, L::Timer::Flag2, true))
            return TimerImportResult::SettingsError;
    }
    return TimerImportResult::Done;
}

std::vector<TAlarmSet> ReadAlarmSets(const SettingsTree& Tree) {
    std::vector<TAlarmSet> sets;
    const int32_t count = L::ReadAlarmSetCount(Tree);
    // Sets are numbered from 0 in list order; a binding number k refers to sets[k - 1].
    for (int32_t i = 0; i < count; ++i) sets.push_back(ReadAlarmSet(Tree, i));
    return sets;
}

bool WriteAlarmSet(SettingsTree& Tree, int32_t Number, const TAlarmSet& Set) {
    bool ok = Tree.WriteString(L::AlarmSet::Section(Number), L::AlarmSet::Name, WideFromUtf8(Set.Name));
    for (int p = 0; p < AlarmSetPoints; ++p) {
        const std::wstring section = L::AlarmSet::SubSection(Number, p);
        ok = Tree.WriteString(section, L::AlarmSet::Filename, WideFromUtf8(Set.Sections[p].Filename)) && ok;
        ok = Tree.WriteInteger(section, L::AlarmSet::Second, Set.Sections[p].Second) && ok;
    }
    return ok;
}

int32_t ReadAlarmBinding(const SettingsTree& Tree, int32_t SlotIndex) {
    return BindingWithin(Tree, SlotIndex, L::ReadAlarmSetCount(Tree));
}

std::array<TAlarmSet, TimerSlotCount> LoadAlarmSets(const SettingsTree& Tree) {
    const std::vector<TAlarmSet> sets = ReadAlarmSets(Tree);
    std::array<TAlarmSet, TimerSlotCount> slots{};
    for (int32_t j = 0; j < TimerSlotCount; ++j) {
        // Binding 1 picks sets[0]; binding 0 leaves the slot as a default-constructed set.
        const int32_t d = BindingWithin(Tree, j, int32_t(sets.size()));
        if (d > 0) slots[size_t(j)] = sets[size_t(d - 1)];
    }
    return slots;
}

bool SaveAlarmBinding(SettingsTree& Tree, int32_t SlotIndex, int32_t Number) {
    // Only the slot index is checked; Number is stored as given and is brought back to 0 on
    // reading if it falls outside the alarm sets.
    if (SlotIndex < 0 || SlotIndex >= TimerSlotCount) return false;
    return Tree.WriteInteger(L::TimerAlarm::Section, L::TimerAlarm::ItemIdent(SlotIndex), Number);
}

}  // namespace lh
