/*
 * Parses timer-set import lines and files into TTimerSet records, and supplies the built-in import
 * lines and the chain-timer sets. ParseTimerLine and ParseTimerFile both go through
 * ParseTimerFields, which needs exactly six fields and turns the last four into numbers with
 * TimerNumber. ParseTimerFile cuts the bytes into lines with DataFileLines, decodes each line's
 * fields, skips rejected lines and turns the three marks around into Sections. ChainTimerSets
 * fills whatever room is left below MaxTimerSets.
 */
#include "clock/ui/models/TimerSets.h"

#include "clock/core/CommaText.h"

#include <algorithm>
#include <iterator>

namespace lh {
namespace {

// Gives -1 for any character that is not a hexadecimal digit, which TimerNumber takes as a reason
// to give 0.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A signed 32-bit number: optional sign, then decimal digits, or hexadecimal digits after "$" or
// "0x". Hexadecimal takes all 32 bits ("$FFFFFFFF" is -1); decimal must be in range. 0 otherwise.
int32_t TimerNumber(std::string_view s) {
    // A lone sign, or a "$" or "0x" with no digits after it, leaves s empty and gives 0.
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    uint64_t value = 0;
    if (!s.empty() && s[0] == '$') {
        s.remove_prefix(1);
    } else if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
    } else {
        if (s.empty()) return 0;
        for (char c : s) {
            if (c < '0' || c > '9') return 0;
            value = value * 10 + uint64_t(c - '0');
            // Checking inside the loop keeps a long digit string from overflowing value. One past
            // INT32_MAX is allowed here only so that "-2147483648" can reach INT32_MIN.
            if (value > uint64_t(INT32_MAX) + 1) return 0;
        }
        if (!negative && value > uint64_t(INT32_MAX)) return 0;
        // The negation runs in 64 bits, so 2147483648 with a minus sign becomes INT32_MIN without
        // overflowing.
        return negative ? int32_t(-int64_t(value)) : int32_t(value);
    }
    if (s.empty()) return 0;
    for (char c : s) {
        int d = HexDigit(c);
        if (d < 0) return 0;
        value = value * 16 + uint64_t(d);
        if (value > UINT32_MAX) return 0;
    }
    uint32_t bits = uint32_t(value);
    // The negation wraps in unsigned arithmetic: "-$1" gives 0xFFFFFFFF, which is -1, and
    // "-$80000000" gives INT32_MIN.
    return int32_t(negative ? 0u - bits : bits);
}

// Fields is taken by value so that the two texts can be moved out of it.
bool ParseTimerFields(std::vector<std::string> Fields, std::string& Name, std::string& Kind, int32_t& Seconds,
                      int32_t& Field4, int32_t& Field5, int32_t& Field6) {
    if (Fields.size() != 6) return false;
    Name = std::move(Fields[0]);
    Kind = std::move(Fields[1]);
    Seconds = TimerNumber(Fields[2]);
    Field4 = TimerNumber(Fields[3]);
    Field5 = TimerNumber(Fields[4]);
    Field6 = TimerNumber(Fields[5]);
    // The kind is tested only after every out-parameter is set, so a rejected kind still fills
    // them.
    return IsImportKind(Kind);
}

// Each line has the import format: name, kind, seconds, then the marks from the last to the first.
// The 60-second line with 5,15,30 gives Timer 60 and Sections {30, 15, 5}.
constexpr std::string_view BuiltInLines[] = {
    "ストップウォッチ,stopwatch,0,0,0,0",
    "15秒,countdown,15,5,0,0",
    "30秒,countdown,30,5,15,0",
    "45秒,countdown,45,5,15,0",
    "1分,countdown,60,5,15,30",
    "2分,countdown,120,15,30,60",
    "3分,countdown,180,15,30,60",
    "5分,countdown,300,15,30,60",
    "6分,countdown,360,15,30,60",
    "8分,countdown,480,15,30,60",
    "10分,countdown,600,15,30,60",
    "12分,countdown,720,15,30,60",
    "14分,countdown,840,15,30,60",
    "15分,countdown,900,15,30,60",
    "16分,countdown,960,15,30,60",
    "20分,countdown,1200,15,30,60",
    "25分,countdown,1500,15,30,60",
    "30分,countdown,1800,15,30,60",
    "45分,countdown,2700,15,30,60",
    "1時間,countdown,3600,15,30,60",
    "90分,countdown,5400,15,30,60",
    "2時間,countdown,7200,15,30,60",
};

// ChainTimerSets takes the name for level 10·k from index k − 1.
constexpr std::string_view ChainSetNames[] = {
    "チェーン 敵Lv10", "チェーン 敵Lv20", "チェーン 敵Lv30", "チェーン 敵Lv40",
    "チェーン 敵Lv50", "チェーン 敵Lv60", "チェーン 敵Lv70", "チェーン 敵Lv80",
};

}  // namespace

// The comparison is exact and case-sensitive. KindChainTime is not an import kind, so a chain line
// in a file is skipped.
bool IsImportKind(std::string_view Kind) { return Kind == KindCountdown || Kind == KindStopwatch; }

bool ParseTimerLine(std::string_view Line, std::string& Name, std::string& Kind, int32_t& Seconds,
                    int32_t& Field4, int32_t& Field5, int32_t& Field6) {
    // The line is split as it is, with no decoding, so it must already be UTF-8.
    return ParseTimerFields(SplitCommaText(Line), Name, Kind, Seconds, Field4, Field5, Field6);
}

std::vector<TTimerSet> ParseTimerFile(std::string_view Bytes, DecodePiece Decode) {
    std::vector<TTimerSet> sets;
    DataFileLines lines(Bytes);
    // Only accepted lines count towards MaxTimerSets. Once that many are taken, the remaining
    // lines are never read.
    for (std::string_view line; std::ssize(sets) < MaxTimerSets && lines.Next(line);) {
        TTimerSet set;
        int32_t last, middle, first;
        if (!ParseTimerFields(DecodeCommaFields(line, Decode), set.Name, set.Kind, set.Timer, last, middle, first))
            continue;
        // The file lists the marks from the last to the first.
        set.Sections[0] = first;
        set.Sections[1] = middle;
        set.Sections[2] = last;
        sets.push_back(std::move(set));
    }
    return sets;
}

std::vector<TTimerSet> ParseTimerFile(std::string_view Text) {
    // The identity decoder copies each field as it is.
    return ParseTimerFile(Text, [](std::string_view Utf8) { return std::string(Utf8); });
}

std::span<const std::string_view> BuiltInTimerLines() { return BuiltInLines; }

std::vector<TTimerSet> ChainTimerSets(int32_t Count) {
    // A negative Count counts as 0. With Count 95, 100 − 95 = 5 sets; with Count 0, the clamp
    // stops at 8; with Count 100 or more, there are none.
    const int32_t room = std::clamp(MaxTimerSets - std::max(Count, int32_t(0)), int32_t(0), int32_t(std::size(ChainSetNames)));
    std::vector<TTimerSet> sets;
    for (int32_t k = 1; k <= room; ++k) {
        TTimerSet set;
        set.Name = ChainSetNames[k - 1];
        set.Kind = KindChainTime;
        set.Timer = 10 * k;  // enemy level
        // The marks go largest first, matching the order of Sections.
        set.Sections[0] = 60;
        set.Sections[1] = 30;
        set.Sections[2] = 15;
        sets.push_back(std::move(set));
    }
    return sets;
}

}  // namespace lh
