// timer.ini as the first run imports it: one timer set per accepted line, whatever the encoding.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "clock/core/CommaText.h"
#include "clock/core/DataFiles.h"
#include "clock/ui/models/TimerSets.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

using namespace lh;

// Items joined again as comma text, each quoted with its quotes doubled.
std::string Joined(const std::vector<std::string>& Items) {
    std::string text;
    for (size_t i = 0; i < Items.size(); ++i) {
        if (i > 0) text += ',';
        text += '"';
        for (char c : Items[i]) text += c == '"' ? std::string("\"\"") : std::string(1, c);
        text += '"';
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    std::string_view text = fuzz::AsText(Data, Size);
    const std::vector<TTimerSet> sets = ParseTimerFile(text);
    LH_FUZZ_CHECK(std::ssize(sets) <= MaxTimerSets);

    // Decoding comes after the cut: a double-byte reading of the same bytes loses no set and
    // changes no kind or number, only names.
    const std::vector<TTimerSet> decoded = ParseTimerFile(text, lhtest::DecodeDoubleBytes);
    LH_FUZZ_CHECK(decoded.size() == sets.size());
    for (size_t i = 0; i < sets.size(); ++i) {
        LH_FUZZ_CHECK(decoded[i].Kind == sets[i].Kind && decoded[i].Timer == sets[i].Timer);
        LH_FUZZ_CHECK(std::equal(std::begin(decoded[i].Sections), std::end(decoded[i].Sections),
                                 std::begin(sets[i].Sections)));
    }

    // The reader's lines are the file's, a byte-order mark before the first taken off.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    DataFileLines reader(fuzz::AsText(Data, Size));
    for (std::string_view expected : fuzz::Lines(text)) {
        std::string_view line;
        LH_FUZZ_CHECK(reader.Next(line) && line == expected);
    }
    std::string_view extra;
    LH_FUZZ_CHECK(!reader.Next(extra));

    // The sets are the accepted lines, in file order, each read as ParseTimerLine reads it.
    size_t next = 0;
    for (std::string_view line : fuzz::Lines(text)) {
        // Comma text read back from its items, quoted, gives the same items.
        const std::vector<std::string> items = SplitCommaText(line);
        LH_FUZZ_CHECK(items.size() <= line.size() + 1);
        LH_FUZZ_CHECK(SplitCommaText(Joined(items)) == items);

        std::string name, kind;
        int32_t seconds = 0, last = 0, middle = 0, first = 0;
        const bool accepted = ParseTimerLine(line, name, kind, seconds, last, middle, first);
        LH_FUZZ_CHECK(accepted == (items.size() == 6 && IsImportKind(items[1])));
        if (!accepted || next == sets.size()) continue;
        const TTimerSet& set = sets[next++];
        LH_FUZZ_CHECK(!set.Enabled && set.Name == name && set.Kind == kind && set.Timer == seconds);
        // The file lists the marks from the last to the first.
        LH_FUZZ_CHECK(set.Sections[0] == first && set.Sections[1] == middle && set.Sections[2] == last);
        LH_FUZZ_CHECK(!fuzz::HasLineBreak(set.Name));
    }
    LH_FUZZ_CHECK(next == sets.size());
    return 0;
}
