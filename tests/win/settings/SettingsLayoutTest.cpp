/*
 * Checks how the layout helpers turn stored set and history counts into the counts the program
 * uses, and how they spell numbered section and value names. The count tests write Name values
 * into numbered set sections through the fixture's tree, plant one raw count beside them, and
 * compare the three Read*Count results. Each case first deletes the scratch root, so nothing
 * carries over between rows. The naming test needs no registry and only compares built strings.
 */
#include "ScratchRoot.h"

#include "clock/settings/SettingsLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using lhtest::RawValue;
namespace layout = lh::layout;

// Takes root, tree and Plant from ScratchRootTest; root.Path is the scratch key under
// HKEY_CURRENT_USER that the cases wipe.
class StoredCountTest : public lhtest::ScratchRootTest {};

// A count edited by hand must not make a reader walk past its list, nor drop or invent sets: with
// 30 timer sets and 7 alarm sets stored (a gap after them), a count that cannot be right reads as
// the sets there.
TEST_F(StoredCountTest, SetCountsFollowTheKeysThereWhereTheStoredOneCannotBeRight) {
    struct Case {
        std::optional<RawValue> Stored;
        int32_t TimerSets, AlarmSets, History;
    };
    // In these rows a stored 8 is kept for timers, where 30 sets exist, but reads as 7 for alarms,
    // where only 7 do. History has no item keys here, so a usable count is clamped to 10 (11 gives
    // 10). An unusable one gives 0: a negative DWORD, non-decimal text or binary.
    const Case cases[] = {
        {std::nullopt, 30, 7, 0},
        {RawValue::Dword(0), 0, 0, 0},
        {RawValue::Dword(5), 5, 5, 5},
        {RawValue::Dword(7), 7, 7, 7},
        {RawValue::Dword(8), 8, 7, 8},
        {RawValue::Dword(11), 11, 7, 10},
        {RawValue::Dword(30), 30, 7, 10},
        {RawValue::Dword(31), 30, 7, 10},
        {RawValue::Dword(100000), 30, 7, 10},
        {RawValue::Dword(0x7FFFFFFF), 30, 7, 10},
        {RawValue::Dword(0xFFFFFFFF), 30, 7, 0},  // -1
        {RawValue::Dword(0xFFFFFFF6), 30, 7, 0},  // -10
        {RawValue::String(L"3"), 3, 3, 3},
        {RawValue::String(L"3O"), 30, 7, 0},
        {RawValue::String(L"-5"), 30, 7, 0},
        {RawValue::String(L""), 30, 7, 0},
        {RawValue::Bytes(REG_BINARY, {3, 0, 0, 0}), 30, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << testing::PrintToString(c.Stored));
        RegDeleteTreeW(HKEY_CURRENT_USER, root.Path.c_str());
        for (int32_t i = 0; i < 30; ++i) tree.WriteString(layout::TimerSet::Section(i), L"Name", L"t");
        for (int32_t i = 0; i < 7; ++i) tree.WriteString(layout::AlarmSet::Section(i), L"Name", L"a");
        // Set 30 is missing, so this section lies past a gap; a stored 31 still reads as 30, so it
        // is never counted.
        tree.WriteString(layout::TimerSet::Section(31), L"Name", L"beyond a gap");
        // Alarm set 7 is missing, so set 8 is likewise never counted.
        tree.WriteString(layout::AlarmSet::Section(8), L"Name", L"beyond a gap");
        if (c.Stored) {
            // The same raw value goes under all three counts, so each row shows how every reader
            // treats it.
            Plant(layout::Timer::Section, layout::Timer::Count, *c.Stored);
            Plant(layout::Alarm::Section, layout::Alarm::Count, *c.Stored);
            Plant(layout::TimeHistory::Section, layout::TimeHistory::Count, *c.Stored);
        }
        EXPECT_EQ(layout::ReadTimerSetCount(tree), c.TimerSets);
        EXPECT_EQ(layout::ReadAlarmSetCount(tree), c.AlarmSets);
        EXPECT_EQ(layout::ReadTimeHistoryCount(tree), c.History);
    }
}

// Never more than the lists hold, however many keys there are.
TEST_F(StoredCountTest, SetCountsStayWithinTheLists) {
    for (int32_t i = 0; i < 101; ++i) tree.WriteString(layout::TimerSet::Section(i), L"Name", L"t");
    for (int32_t i = 0; i < 21; ++i) tree.WriteString(layout::AlarmSet::Section(i), L"Name", L"a");
    // The first pass stores no count and the second stores 101. Keys are not wiped between them,
    // so both passes read against 101 timer and 21 alarm sections and must still stop at 100 and
    // 20.
    for (const std::optional<RawValue>& stored : {std::optional<RawValue>(), std::optional(RawValue::Dword(101))}) {
        SCOPED_TRACE(testing::PrintToString(stored));
        if (stored) {
            Plant(layout::Timer::Section, layout::Timer::Count, *stored);
            Plant(layout::Alarm::Section, layout::Alarm::Count, *stored);
        }
        EXPECT_EQ(layout::ReadTimerSetCount(tree), 100);
        EXPECT_EQ(layout::ReadAlarmSetCount(tree), 20);
    }
}

TEST(SettingsLayout, NumberedNamesFollowTheStoredSpelling) {
    struct Case {
        std::wstring Built, Expected;
    };
    const Case cases[] = {
        {layout::TimerSet::Section(0), L"Timer\\Timer-Set00"},
        {layout::TimerSet::Section(7), L"Timer\\Timer-Set07"},
        {layout::TimerSet::Section(99), L"Timer\\Timer-Set99"},
        {layout::TimerSet::SubSection(7, 2), L"Timer\\Timer-Set07\\Section2"},
        {layout::AlarmSet::Section(0), L"Alarm\\Alarm-Set00"},
        {layout::AlarmSet::Section(19), L"Alarm\\Alarm-Set19"},
        {layout::AlarmSet::SubSection(3, 0), L"Alarm\\Alarm-Set03\\Section0"},
        {layout::TimeHistory::ItemIdent(0), L"Item00"},
        {layout::TimeHistory::ItemIdent(9), L"Item09"},
        {layout::Timer::SlotIdent(1), L"Item1"},
        {layout::Timer::SlotIdent(12), L"Item12"},
        {layout::TimerAlarm::ItemIdent(0), L"Item0"},
        {layout::TimerAlarm::ItemIdent(11), L"Item11"},
    };
    // Set and history item numbers are padded to two digits; slot and alarm item numbers are not.
    for (const Case& c : cases) EXPECT_EQ(c.Built, c.Expected);
}

}  // namespace
