// ballista.ini as the calendar page reads it, through the data files' reader: the match of each
// day of the month and the pairing of its area in each month, and the 84 rows filled from it.
#include <cstdint>
#include <string>

#include "clock/core/IniText.h"
#include "clock/core/VanaTime.h"
#include "clock/ui/models/CalendarPageModel.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

using namespace lh;

std::string TwoDigits(int n) { return {char('0' + n / 10), char('0' + n % 10)}; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string read = fuzz::ReadAsDataFile(fuzz::AsText(Data, Size));
    const std::string_view text = read;
    // The first byte chooses the month, and the page of 84 days (three Vana'diel months) filled.
    const int choice = Size == 0 ? 0 : Data[0];

    TVanaDateTime t;
    t.Year = 1000;
    t.Month = choice % 12 + 1;
    for (t.Day = 1; t.Day <= 30; ++t.Day) {
        const TBallistaDay untouched{7, 8, 9};
        TBallistaDay day = untouched;
        const bool match = ReadBallistaDay(text, t, day);
        // A day has a match exactly when its Card key holds a value; otherwise the day is left
        // as it was.
        const auto card = FindIniValue(text, "Card", TwoDigits(t.Day));
        LH_FUZZ_CHECK(match == (card && !card->empty()));
        if (!match) LH_FUZZ_CHECK(day == untouched);
    }

    static CalendarPageModel model;
    constexpr int64_t Start = 63'839'664'000'000, Months3 = 90 * 3'456'000;  // 2024-01-01; ms
    const EarthClockSnapshot now{{Start + choice % 4 * Months3}, -540};
    TVanaDateTime from;
    VanaDateTimeOf(now, from);
    model.Fill(from, now, {.Ballista = true, .Racial = false, .Jeuno = false}, text);
    for (int row = 0; row < CalendarRowCount; ++row) {
        const CalendarRow& r = model.Row(row);
        // Only the three areas and the three pairings show; anything else is no match.
        if (!r.Ballista) continue;
        LH_FUZZ_CHECK(r.Banner >= 0 && r.Banner < BallistaTableSize);
        LH_FUZZ_CHECK(!r.BallistaHint.empty() && !r.EventText.empty());
        LH_FUZZ_CHECK(!fuzz::HasLineBreak(r.BallistaHint) && !fuzz::HasLineBreak(r.EventText));
    }
    return 0;
}
