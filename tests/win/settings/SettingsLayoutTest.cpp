#include "ScratchRoot.h"

#include "clock/settings/SettingsLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using lhtest::RawValue;
namespace layout = lh::layout;

class StoredCountTest : public lhtest::ScratchRootTest {};

// A count edited by hand must not make a reader walk past its list.
TEST_F(StoredCountTest, CountsAreClampedToTheirListsWhenRead) {
    struct Case {
        std::optional<RawValue> Stored;
        int32_t TimerSets, AlarmSets, History;
    };
    const Case cases[] = {
        {std::nullopt, 0, 0, 0},
        {RawValue::Dword(0), 0, 0, 0},
        {RawValue::Dword(5), 5, 5, 5},
        {RawValue::Dword(10), 10, 10, 10},
        {RawValue::Dword(11), 11, 11, 10},
        {RawValue::Dword(20), 20, 20, 10},
        {RawValue::Dword(25), 25, 20, 10},
        {RawValue::Dword(100), 100, 20, 10},
        {RawValue::Dword(101), 100, 20, 10},
        {RawValue::Dword(0x7FFFFFFF), 100, 20, 10},
        {RawValue::Dword(0xFFFFFFFF), 0, 0, 0},  // -1
        {RawValue::String(L"30"), 30, 20, 10},
        {RawValue::String(L"-5"), 0, 0, 0},
        {RawValue::String(L"lots"), 0, 0, 0},
        {RawValue::Bytes(REG_BINARY, {30, 0, 0, 0}), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << testing::PrintToString(c.Stored));
        RegDeleteTreeW(HKEY_CURRENT_USER, root.Path.c_str());
        if (c.Stored) {
            Plant(layout::Timer::Section, layout::Timer::Count, *c.Stored);
            Plant(layout::Alarm::Section, layout::Alarm::Count, *c.Stored);
            Plant(layout::TimeHistory::Section, layout::TimeHistory::Count, *c.Stored);
        }
        EXPECT_EQ(layout::ReadTimerSetCount(tree), c.TimerSets);
        EXPECT_EQ(layout::ReadAlarmSetCount(tree), c.AlarmSets);
        EXPECT_EQ(layout::ReadTimeHistoryCount(tree), c.History);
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
    for (const Case& c : cases) EXPECT_EQ(c.Built, c.Expected);
}

}  // namespace
