/*
 * Checks how alarm sets kept in the settings tree become per-slot alarms. SaveAlarmBinding writes
 * a slot's chosen set under Timer\Alarm at once, ReadAlarmBinding and ReadAlarmSets read the
 * binding and the sets back, and LoadAlarmSets gives each slot a copy of its bound set. A binding
 * counts from 1 into the sets that are read, at most twenty; 0 or anything outside them means no
 * alarm. The last test feeds those slots to a TimerEngine and checks which due points
 * PlayAlarmSounds hands to a recording player.
 */
#include "RecordingSoundPlayer.h"
#include "TimerStoreFixture.h"

#include "clock/ui/AlarmSounds.h"
#include "clock/ui/TimerStore.h"
#include "win/settings/DamagedCounts.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using lh::TAlarmSet;
using lhtest::RawValue;

class AlarmStoreTest : public lhtest::TimerStoreTest {
protected:
    // Writes one set the way the store keeps it. Numbers below 10 get a leading zero, so 3 gives
    // Alarm-Set03 and 12 gives Alarm-Set12. Each point gets its own SectionN subkey counted from
    // 0, and an empty file name leaves Filename unwritten, so that point loads as disabled.
    void PlantAlarmSet(int32_t Number, const std::wstring& Name,
                       std::initializer_list<std::pair<std::wstring, int32_t>> Points) {
        const std::wstring section = L"Alarm\\Alarm-Set" + std::wstring(Number < 10 ? L"0" : L"") + std::to_wstring(Number);
        tree.WriteString(section, L"Name", Name);
        int p = 0;
        for (const auto& [file, second] : Points) {
            const std::wstring sub = section + L"\\Section" + std::to_wstring(p++);
            if (!file.empty()) tree.WriteString(sub, L"Filename", file);
            tree.WriteInteger(sub, L"Second", second);
        }
    }
};

TEST_F(AlarmStoreTest, BindingIsStoredAtOnceAndGivesTheSlotACopyOfTheSet) {
    tree.WriteInteger(L"Alarm", L"Count", 2);
    PlantAlarmSet(0, L"A", {{L"C:\\a.wav", 10}});
    PlantAlarmSet(1, L"ボス", {{L"D:\\音\\アラーム.wav", 5}, {L"", 3}, {L"x.wav", 0}});

    ASSERT_TRUE(lh::SaveAlarmBinding(tree, 2, 2));  // slot 3, second set
    EXPECT_EQ(Stored(L"Timer\\Alarm", L"Item2"), RawValue::Dword(2));

    const auto slots = lh::LoadAlarmSets(tree);
    const TAlarmSet& a = slots[2];
    EXPECT_TRUE(a.Enabled);
    EXPECT_EQ(a.Name, "ボス");
    EXPECT_EQ(a.Sections[0].Filename, "D:\\音\\アラーム.wav");
    EXPECT_EQ(a.Sections[0].Second, 5);
    EXPECT_TRUE(a.Sections[0].Enabled);
    EXPECT_FALSE(a.Sections[1].Enabled);  // no file
    EXPECT_EQ(a.Sections[1].Second, 3);
    EXPECT_TRUE(a.Sections[2].Enabled);
    // Every point is armed on load, the one without a file included.
    for (const auto& point : a.Sections) EXPECT_TRUE(point.Armed);
    // The slots left unbound stay equal to a default-constructed set.
    for (size_t j = 0; j < slots.size(); ++j) {
        if (j == 2) continue;
        EXPECT_EQ(slots[j], TAlarmSet{}) << j;
    }

    // Binding 0 clears the slot: the value stays stored, as 0, rather than being deleted.
    ASSERT_TRUE(lh::SaveAlarmBinding(tree, 2, 0));
    EXPECT_EQ(Stored(L"Timer\\Alarm", L"Item2"), RawValue::Dword(0));
    EXPECT_EQ(lh::LoadAlarmSets(tree)[2], TAlarmSet{});

    // Slot indices run from 0 to 11; outside that range nothing is written and the call returns
    // false.
    EXPECT_FALSE(lh::SaveAlarmBinding(tree, 12, 1));
    EXPECT_FALSE(lh::SaveAlarmBinding(tree, -1, 1));
    EXPECT_FALSE(tree.ValueExists(L"Timer\\Alarm", L"Item12"));
}

TEST_F(AlarmStoreTest, BindingOutsideTheStoredSetsMeansNone) {
    tree.WriteInteger(L"Alarm", L"Count", 2);
    PlantAlarmSet(0, L"A", {{L"a.wav", 1}});
    PlantAlarmSet(1, L"B", {{L"b.wav", 2}});
    PlantAlarmSet(2, L"beyond the count", {{L"c.wav", 3}});
    // With Count 2 only sets 1 and 2 can be bound, so 3 names the planted third set but still
    // means none, as do 0xFFFFFFFF and 21. A string holding a number is read as that number; other
    // text is read as none.
    const struct {
        int32_t Slot;
        RawValue Stored;
        int32_t Binding;
    } cases[] = {
        {0, RawValue::Dword(1), 1},          {1, RawValue::Dword(2), 2},  {2, RawValue::Dword(3), 0},
        {3, RawValue::Dword(0xFFFFFFFF), 0}, {4, RawValue::Dword(21), 0}, {5, RawValue::String(L"2"), 2},
        {6, RawValue::String(L"two"), 0},
    };
    for (const auto& c : cases) Plant(L"Timer\\Alarm", L"Item" + std::to_wstring(c.Slot), c.Stored);
    const auto slots = lh::LoadAlarmSets(tree);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Slot);
        EXPECT_EQ(lh::ReadAlarmBinding(tree, c.Slot), c.Binding);
        EXPECT_EQ(slots[size_t(c.Slot)].Name, c.Binding == 0 ? "" : c.Binding == 1 ? "A" : "B");
        EXPECT_EQ(slots[size_t(c.Slot)].Enabled, c.Binding != 0);
    }
}

TEST_F(AlarmStoreTest, OnlyTheFirstTwentySetsAreRead) {
    tree.WriteInteger(L"Alarm", L"Count", 25);
    for (int i = 0; i < 25; ++i) PlantAlarmSet(i, L"set" + std::to_wstring(i), {{L"f.wav", i}});
    tree.WriteInteger(L"Timer\\Alarm", L"Item0", 20);
    tree.WriteInteger(L"Timer\\Alarm", L"Item1", 21);
    // Of the 25 sets counted and planted, 20 are read, so binding 20 reaches set19 while 21 falls
    // outside and leaves slot 1 disabled.
    const auto sets = lh::ReadAlarmSets(tree);
    ASSERT_EQ(sets.size(), 20u);
    EXPECT_EQ(sets.back().Name, "set19");
    const auto slots = lh::LoadAlarmSets(tree);
    EXPECT_EQ(slots[0].Name, "set19");
    EXPECT_FALSE(slots[1].Enabled);
}

// A count that cannot be right for the 3 sets stored: the alarm menu and the slots get the 3.
TEST_F(AlarmStoreTest, ADamagedCountGivesTheSetsThere) {
    for (int i = 0; i < 3; ++i) PlantAlarmSet(i, L"set" + std::to_wstring(i), {{L"f.wav", i}});
    tree.WriteInteger(L"Timer\\Alarm", L"Item0", 3);
    for (const lhtest::DamagedCount& c : lhtest::DamagedCounts) {
        SCOPED_TRACE(c.What);
        // Deleting first makes a case with no stored count start from an absent value rather than
        // from the previous case's count.
        RegDeleteKeyValueW(HKEY_CURRENT_USER, FullPath(L"Alarm").c_str(), L"Count");
        if (c.Stored) Plant(L"Alarm", L"Count", *c.Stored);
        const auto sets = lh::ReadAlarmSets(tree);
        ASSERT_EQ(sets.size(), 3u);
        EXPECT_EQ(sets[2].Name, "set2");
        EXPECT_EQ(lh::ReadAlarmBinding(tree, 0), 3);
        EXPECT_EQ(lh::LoadAlarmSets(tree)[0].Name, "set2");
    }
}

TEST_F(AlarmStoreTest, NoAlarmSetsLeaveEverySlotSilent) {
    for (const TAlarmSet& a : lh::LoadAlarmSets(tree)) EXPECT_EQ(a, TAlarmSet{});
    EXPECT_TRUE(lh::ReadAlarmSets(tree).empty());
}

TEST_F(AlarmStoreTest, DuePointsPlayTheirFilesAndMissingFilesAreSkipped) {
    const std::wstring sound = InFolder(L"アラーム.wav");
    WriteFileBytes(L"アラーム.wav", "RIFF");
    // A directory with a sound file's name exists on disk, yet the player must not be asked to
    // play it.
    ASSERT_TRUE(CreateDirectoryW(InFolder(L"folder.wav").c_str(), nullptr));
    tree.WriteInteger(L"Alarm", L"Count", 1);
    PlantAlarmSet(0, L"three", {{InFolder(L"missing.wav"), 10}, {sound, 10}, {InFolder(L"folder.wav"), 10}});
    // Binding index 0 feeds engine slot 1: engine slots count from 1, binding indices from 0.
    lh::SaveAlarmBinding(tree, 0, 1);

    lh::TimerEngine engine;
    lh::TimerUpdate loaded;
    lh::TTimerSet countdown;
    countdown.Name = "15秒";
    countdown.Kind = lh::KindCountdown;
    countdown.Timer = 15;
    engine.ReloadSet(1, &countdown, countdown.Name, loaded);
    engine.SetSlotAlarms(lh::LoadAlarmSets(tree));
    lh::TimerUpdate started;
    engine.Start(1, 0, lh::DateTimeFields{}, started);

    lhtest::RecordingSoundPlayer player;
    lh::TimerUpdate due;
    // Started at 0, the 15-second countdown has 10 seconds left at 5000, so all three points fall
    // due. SoundCount counts them whether or not their files exist.
    engine.Tick(5000, due);
    EXPECT_EQ(due.SoundCount, 3);
    // Only the file that exists reaches the player; the missing path and the directory are passed
    // over.
    lh::PlayAlarmSounds(due, engine, player);
    EXPECT_EQ(player.Played, std::vector<std::wstring>{sound});

    // Every point was consumed, the missing ones included.
    lh::TimerUpdate again;
    engine.Tick(5100, again);
    EXPECT_EQ(again.SoundCount, 0);
}

}  // namespace
