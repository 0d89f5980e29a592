// The number of timer or alarm sets taken from a stored count and the set keys that are there.
#include "clock/settings/StoredSetCount.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using lh::StoredCount;

TEST(StoredSetCount, ACountThatCannotBeRightGivesTheSetsThere) {
    constexpr int32_t Timers = 100, Alarms = 20;
    struct Case {
        const char* What;
        StoredCount Stored;
        int32_t Consecutive, Limit, Expected;
    };
    const Case cases[] = {
        // A count up to the sets there keeps its meaning: keys beyond it are left from an import.
        {"the sets counted", StoredCount::Of(30), 30, Timers, 30},
        {"fewer counted than there", StoredCount::Of(3), 30, Timers, 3},
        {"none counted", StoredCount::Of(0), 30, Timers, 0},
        {"a full list", StoredCount::Of(100), 100, Timers, 100},
        {"a full alarm list", StoredCount::Of(20), 20, Alarms, 20},
        {"empty tree", StoredCount::Absent(), 0, Timers, 0},
        {"empty tree, a count", StoredCount::Of(5), 0, Timers, 0},
        // Damaged: the sets there, no more and no fewer.
        {"no count", StoredCount::Absent(), 30, Timers, 30},
        {"a count that is no number", StoredCount::NotANumber(), 30, Timers, 30},
        {"below 0", StoredCount::Of(-10), 30, Timers, 30},
        {"-1", StoredCount::Of(-1), 7, Alarms, 7},
        {"the lowest number", StoredCount::Of(INT32_MIN), 30, Timers, 30},
        {"one more than there", StoredCount::Of(31), 30, Timers, 30},
        {"far beyond", StoredCount::Of(100000), 30, Timers, 30},
        {"far beyond the alarms", StoredCount::Of(100000), 1, Alarms, 1},
        {"the highest number", StoredCount::Of(INT32_MAX), 3, Alarms, 3},
        // Never more than the list holds, whatever is stored.
        {"keys beyond the list", StoredCount::Of(100000), 120, Timers, 100},
        {"a count beyond the list", StoredCount::Of(101), 120, Timers, 100},
        {"keys beyond the alarm list", StoredCount::Of(25), 25, Alarms, 20},
        {"no count, keys beyond the list", StoredCount::NotANumber(), 25, Alarms, 20},
        {"a count within the list, keys beyond", StoredCount::Of(12), 25, Alarms, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lh::SetCountOf(c.Stored, c.Consecutive, c.Limit), c.Expected) << c.What;
}

}  // namespace
