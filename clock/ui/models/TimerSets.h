#pragma once
// Timer sets and alarm sets as both windows see them, the import line format of "timer.ini" and
// the sets that the first run adds. Texts are UTF-8.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "clock/core/DataFiles.h"

namespace lh {

inline constexpr int TimerSlotCount = 12;      // slots 1 to 12
inline constexpr int32_t MaxTimerSets = 100;   // what the options dialog's list holds
inline constexpr int32_t MaxAlarmSets = 20;
inline constexpr int TimerSetMarks = 3;        // warning marks of a timer set
inline constexpr int AlarmSetPoints = 3;       // sound points of an alarm set

inline constexpr std::string_view KindCountdown = "countdown";
inline constexpr std::string_view KindStopwatch = "stopwatch";
inline constexpr std::string_view KindChainTime = "chaintime";

// One timer set. Sections[0] is the first (largest) warning mark, Sections[2] the last.
struct TTimerSet {
    bool Enabled = false;  // the record holds a set (the options dialog's compact list)
    std::string Name;
    std::string Kind;    // exactly one of the three kinds above, case-sensitive
    int32_t Timer = 0;   // countdown seconds, enemy level of a chain set, 0 for a stopwatch
    int32_t Sections[TimerSetMarks] = {0, 0, 0};  // seconds, 0 = off

    friend bool operator==(const TTimerSet&, const TTimerSet&) = default;
};

// One sound point of an alarm set. A default record is the point of the empty alarm set.
struct TSectionSet {
    bool Enabled = false;  // Filename is not empty; worked out on every load, never stored
    bool Armed = true;     // not sounded yet in the slot's current run; run-time state only
    std::string Filename;  // full path of a WAVE file
    int32_t Second = 0;    // the displayed second at which it sounds

    friend bool operator==(const TSectionSet&, const TSectionSet&) = default;
};

// A default record is the empty alarm set that slots without a binding hold.
struct TAlarmSet {
    bool Enabled = false;
    std::string Name;
    TSectionSet Sections[AlarmSetPoints];

    friend bool operator==(const TAlarmSet&, const TAlarmSet&) = default;
};

// The state of one timer slot.
struct TTimerItem {
    bool Running = false;
    std::string Name;
    std::string Kind;       // empty when nothing is loaded
    int32_t Timer = 0;      // seconds of the current period; a stopwatch's seconds before its last start
    int32_t Base = 0;       // the set's Timer as loaded
    int32_t Warn2 = 0;      // the set's Sections[2], 0 = off
    int32_t Warn1 = 0;
    int32_t Warn0 = 0;
    uint32_t StartTick = 0;  // millisecond tick count (wrapping) at the last start or resume
    int32_t Value = 0;      // chains begun, or a stopwatch's elapsed seconds; kept by a set of the same kind
    bool Loading = false;

    friend bool operator==(const TTimerItem&, const TTimerItem&) = default;
};

// The kinds an import line may carry: countdown and stopwatch.
bool IsImportKind(std::string_view Kind);

// Splits one import line as comma text. True when it has exactly six fields and an import kind.
// The out-parameters are set whenever there are six fields, whatever the kind. Fields 3 to 6 are
// signed 32-bit numbers (decimal, or hexadecimal after "$" or "0x"); anything else counts as 0.
bool ParseTimerLine(std::string_view Line, std::string& Name, std::string& Kind, int32_t& Seconds,
                    int32_t& Field4, int32_t& Field5, int32_t& Field6);

// The sets of an import file's bytes: one per accepted line, numbered from 0 in file order, at
// most MaxTimerSets of them. The lines and fields are cut as the data files are (DataFileLines),
// on the bytes, and only then decoded by Decode.
std::vector<TTimerSet> ParseTimerFile(std::string_view Bytes, DecodePiece Decode);
// The same of a text already in UTF-8.
std::vector<TTimerSet> ParseTimerFile(std::string_view Text);

// The 22 lines imported when there is no "timer.ini".
std::span<const std::string_view> BuiltInTimerLines();

// The chain-timer sets appended once after Count stored sets: up to eight, fewer when the list
// would pass MaxTimerSets. They take the numbers Count, Count + 1, ...
std::vector<TTimerSet> ChainTimerSets(int32_t Count);

}  // namespace lh
