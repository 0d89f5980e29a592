#pragma once
// How many timer or alarm sets the settings hold, from the stored "Count" and the set keys that
// are there. Portable.
#include <cstdint>

namespace lh {

// The stored "Count" as read.
struct StoredCount {
    enum class Kind {
        Absent,
        NotANumber,  // a string that is no decimal number, or a type no integer is read from
        Number,
    };
    Kind State = Kind::Absent;
    int32_t Number = 0;  // when State is Number

    static constexpr StoredCount Absent() { return {}; }
    static constexpr StoredCount NotANumber() { return {Kind::NotANumber, 0}; }
    static constexpr StoredCount Of(int32_t N) { return {Kind::Number, N}; }
};

// The number of sets to read, write back and append after. ConsecutiveSets is how many set keys
// are there from number 00 on without a gap; Limit what the lists hold.
//
// A count from 0 to the sets present keeps its meaning: an import of fewer sets leaves the older
// keys beyond it, which are no longer listed. A count that cannot be right (missing or no number
// while sets are stored, below 0, beyond the keys there or beyond the limit) would make the
// options dialog's Apply erase the sets it did not load or write empty ones, and would put the
// chain sets over stored ones: the sets actually there are taken instead, within the limit.
constexpr int32_t SetCountOf(StoredCount Stored, int32_t ConsecutiveSets, int32_t Limit) {
    const int32_t present = ConsecutiveSets < 0 ? 0 : ConsecutiveSets > Limit ? Limit : ConsecutiveSets;
    if (Stored.State == StoredCount::Kind::Number && Stored.Number >= 0 && Stored.Number <= present)
        return Stored.Number;
    return present;
}

}  // namespace lh
