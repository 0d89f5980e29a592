/*
 * Tests how timer sets reach the settings tree and how they come back to the timer slots. On the
 * first run, the import reads timer.ini from the program folder, or takes the built-in sets if
 * there is no such file. It then appends the chain sets and records its steps in Flag and Flag2,
 * so later starts leave the user's sets alone. LoadTimerSets lists the stored sets up to the count
 * and loads each slot's stored choice into the engine. SaveTimerItems writes the choices back, and
 * FollowTimerSets remaps the choices after sets are moved or deleted.
 */
#include "TimerStoreFixture.h"
#include "host/timers/TimerSetBuilder.h"

#include "clock/core/DataFiles.h"
#include "clock/settings/SettingsLayout.h"
#include "clock/ui/TimerStore.h"
#include "win/settings/DamagedCounts.h"
#include "win/settings/RegistrySnapshot.h"

#include <gtest/gtest.h>

#include "platform/Text.h"

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using lh::TimerImportResult;
using lh::TTimerSet;
using lhtest::RawValue;

namespace L = lh::layout;

// Argument order is name, kind, seconds, then the three warning fields in reverse of their order
// in a timer.ini line. For example, "15,5,0,0" in the file becomes Set(..., 15, 0, 0, 5).
constexpr auto Set = lh::test::MakeTimerSet;

// timer.ini in Shift-JIS: "15秒", a quoted name with a blank, a chain line and a five-field line
// (both skipped), and "ソロ表" whose trail bytes are backslashes, without a final line end.
const std::string ShiftJisTimerIni =
    "15\x95" "b,countdown,15,5,0,0\r\n"
    "\"\x83{\x83X \x95\xA6\x82\xAB\",countdown,600,15,30,60\n"
    "\x83`\x83" "F\x81[\x83\x93,chaintime,10,15,30,60\r\n"
    "5\x8C\xC2,countdown,1,2,3\r\n"
    "\x83\x5C\x83\x8D\x95\x5C,stopwatch,0,0,0,0";

class TimerImportTest : public lhtest::TimerStoreTest {
protected:
    // Returns -1 when no count is stored, so a missing count never matches an expected size.
    int32_t Count() const { return tree.ReadInteger(L::Timer::Section, L::Timer::Count, -1); }
    void ExpectSet(int32_t Number, const TTimerSet& Expected) const {
        SCOPED_TRACE(Number);
        EXPECT_EQ(lh::ReadTimerSet(tree, Number), Expected);
    }
    // The eight chain sets are expected in consecutive slots from First on: level 10·k with 10·k
    // seconds for k = 1..8.
    void ExpectChainSets(int32_t First) const {
        for (int k = 1; k <= 8; ++k) {
            const std::string name = "チェーン 敵Lv" + std::to_string(10 * k);
            ExpectSet(First + k - 1, Set(name.c_str(), "chaintime", 10 * k, 60, 30, 15));
        }
    }
};

TEST_F(TimerImportTest, FirstRunWithoutTimerIniStoresTheBuiltInAndChainSets) {
    ASSERT_EQ(lh::ImportTimerSetsOnFirstRun(tree, folder), TimerImportResult::Done);

    // The count is 30: 22 built-in sets (0 to 21) plus the 8 chain sets (22 to 29), so slot 30
    // stays absent.
    EXPECT_EQ(Stored(L"Timer", L"Count"), RawValue::Dword(30));
    EXPECT_EQ(Stored(L"Timer", L"Flag"), RawValue::String(L"1"));
    EXPECT_EQ(Stored(L"Timer", L"Flag2"), RawValue::String(L"1"));
    ExpectSet(0, Set("ストップウォッチ", "stopwatch", 0, 0, 0, 0));
    ExpectSet(1, Set("15秒", "countdown", 15, 0, 0, 5));
    ExpectSet(4, Set("1分", "countdown", 60, 30, 15, 5));
    ExpectSet(21, Set("2時間", "countdown", 7200, 60, 30, 15));
    ExpectChainSets(22);
    EXPECT_FALSE(KeyExists(L"Timer\\Timer-Set30"));
    EXPECT_EQ(Stored(L"Timer\\Timer-Set01", L"Name"), RawValue::String(L"15秒"));
    EXPECT_EQ(Stored(L"Timer\\Timer-Set01", L"Timer"), RawValue::Dword(15));
    // Warning fields are stored under numbered subkeys of each set's key, not as flat values.
    EXPECT_EQ(Stored(L"Timer\\Timer-Set01\\Section2", L"Second"), RawValue::Dword(5));

    // Nothing is left in the program folder.
    EXPECT_FALSE(Exists(L"timer.dat"));
    // Counts every folder entry except "." and "..". The import must leave neither timer.dat nor
    // any other file behind.
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*.*").c_str(), &found);
    int entries = 0;
    if (search != INVALID_HANDLE_VALUE) {
        do entries += std::wstring(found.cFileName) != L"." && std::wstring(found.cFileName) != L"..";
        while (FindNextFileW(search, &found));
        FindClose(search);
    }
    EXPECT_EQ(entries, 0);

    // Later starts leave the sets alone.
    tree.WriteString(L"Timer\\Timer-Set00", L"Name", L"mine");
    ASSERT_EQ(lh::ImportTimerSetsOnFirstRun(tree, folder), TimerImportResult::Done);
    EXPECT_EQ(Count(), 30);
    EXPECT_EQ(tree.ReadString(L"Timer\\Timer-Set00", L"Name", L""), L"mine");
}

TEST_F(TimerImportTest, TimerIniIsReadAsShiftJisOnTheFirstRun) {
    WriteFileBytes(L"timer.ini", ShiftJisTimerIni);
    ASSERT_EQ(lh::ImportTimerSetsOnFirstRun(tree, folder), TimerImportResult::Done);
    // 11 is the three sets kept from the file plus the 8 chain sets. The chain line and the
    // five-field line are both dropped.
    EXPECT_EQ(Count(), 11);
    ExpectSet(0, Set("15秒", "countdown", 15, 0, 0, 5));
    ExpectSet(1, Set("ボス 沸き", "countdown", 600, 60, 30, 15));
    ExpectSet(2, Set("ソロ表", "stopwatch", 0, 0, 0, 0));
    ExpectChainSets(3);
    // The import reads timer.ini but does not delete it.
    EXPECT_TRUE(Exists(L"timer.ini"));
}

// timer.ini saved as UTF-8 (Notepad's default), as Shift-JIS, or as UTF-8 with its byte-order
// mark, under each line break. Every name ends in a byte that Shift-JIS reads as the first of
// two, before a comma or a closing quote: all seven sets arrive with all six fields, and only a
// UTF-8 name comes out garbled, as the system decodes its bytes.
TEST_F(TimerImportTest, TimerIniInAnyEncodingGivesEverySetWhole) {
    const struct {
        const char* Name;
        bool Quoted;
        const char* Kind;
        int32_t Seconds;
    } sets[] = {
        {"15秒", false, "countdown", 15},   {"1分", false, "countdown", 60},       {"2時間", false, "countdown", 7200},
        {"ボス 湧き", true, "countdown", 600}, {"釣り", true, "stopwatch", 0},        {"ラスト", false, "countdown", 30},
        {"夜明け", true, "countdown", 90},
    };
    // Turns a UTF-8 literal into Shift-JIS bytes by way of a wide string, to build the Shift-JIS
    // version of each file.
    const auto shiftJis = [](const char* Utf8) {
        return lh::CodePageFromWide(lh::ShiftJisCodePage, lh::WideFromUtf8(Utf8));
    };
    const struct {
        const char* Saved;
        bool Utf8;
        const char* Mark;
    } savings[] = {{"UTF-8", true, ""}, {"UTF-8 with its mark", true, "\xEF\xBB\xBF"}, {"Shift-JIS", false, ""}};
    for (const auto& saved : savings) {
        for (const char* end : {"\r\n", "\n", "\r"}) {
            // end[1] is nonzero only for the two-character CR LF, and end[0] tells LF from CR.
            SCOPED_TRACE(std::string(saved.Saved) + (end[1] ? ", CR LF" : end[0] == '\n' ? ", LF" : ", CR"));
            std::string ini = saved.Mark;
            for (int i = 0; i < 7; ++i) {
                const std::string name = saved.Utf8 ? sets[i].Name : shiftJis(sets[i].Name);
                ini += sets[i].Quoted ? '"' + name + '"' : name;
                // Set i gets warning fields 3i+1, 3i+2, 3i+3, so every one of the 21 numbers is
                // distinct. A field lost to a swallowed comma or a shifted column would therefore
                // be caught.
                ini += std::string(",") + sets[i].Kind + "," + std::to_string(sets[i].Seconds) + "," +
                       std::to_string(3 * i + 1) + "," + std::to_string(3 * i + 2) + "," + std::to_string(3 * i + 3) + end;
            }
            WriteFileBytes(L"timer.ini", ini);
            // Runs the non-first-run import directly. Each pass overwrites timer.ini and starts
            // over from set 0.
            ASSERT_EQ(lh::ImportTimerSets(tree, folder, true), TimerImportResult::Done);
            EXPECT_EQ(Count(), 7);
            for (int i = 0; i < 7; ++i) {
                // A UTF-8 file is expected to come out as its bytes decoded as Shift-JIS, which is
                // exactly what Utf8FromShiftJis on the UTF-8 literal produces.
                const std::string name = saved.Utf8 ? lh::Utf8FromShiftJis(sets[i].Name) : sets[i].Name;
                // Worked case i = 0: file fields 1,2,3 are expected back as 3,2,1.
                ExpectSet(i, Set(name.c_str(), sets[i].Kind, sets[i].Seconds, 3 * i + 3, 3 * i + 2, 3 * i + 1));
            }
        }
    }
}

TEST_F(TimerImportTest, AnImportReplacesTheSetsFromZero) {
    ASSERT_EQ(lh::ImportTimerSetsOnFirstRun(tree, folder), TimerImportResult::Done);
    WriteFileBytes(L"timer.ini", ShiftJisTimerIni);
    ASSERT_EQ(lh::ImportTimerSets(tree, folder, true), TimerImportResult::Done);
    // 3, not 11: no chain sets are appended after the first-run import has already run.
    EXPECT_EQ(Count(), 3);
    ExpectSet(0, Set("15秒", "countdown", 15, 0, 0, 5));
    ExpectSet(2, Set("ソロ表", "stopwatch", 0, 0, 0, 0));
    // Sets stored before beyond the new count stay, but are no longer listed.
    ExpectSet(11, Set("12分", "countdown", 720, 60, 30, 15));
    lh::TimerEngine engine;
    lh::TimerUpdate update;
    // Only sets below the stored count are listed, so the leftover sets 3 to 29 do not appear.
    EXPECT_EQ(lh::LoadTimerSets(tree, engine, update).Names.size(), 3u);
}

// The flag was written by hand or by another tool, or is gone while the sets are there: the
// import must not run again over the user's sets and the slots' choices of them.
TEST_F(TimerImportTest, AFlagInAnyFormOrStoredSetsMeanTheImportRan) {
    // Packs the number's eight bytes in memory order into a raw REG_QWORD value, a type the
    // settings tree is not expected to write itself.
    auto qword = [](uint64_t n) {
        std::vector<BYTE> bytes(sizeof n);
        std::memcpy(bytes.data(), &n, sizeof n);
        return RawValue::Bytes(REG_QWORD, bytes);
    };
    const struct {
        const char* What;
        std::optional<RawValue> Flag;   // nothing: deleted
        std::optional<RawValue> Count;  // nothing: deleted
    } cases[] = {
        {"Flag as a text that is no number", RawValue::String(L"yes"), RawValue::Dword(30)},
        {"Flag as a QWORD", qword(1), RawValue::Dword(30)},
        {"Flag as a QWORD 0", qword(0), RawValue::Dword(30)},
        {"Flag as binary data", RawValue::Bytes(REG_BINARY, {1}), RawValue::Dword(30)},
        {"no Flag, the sets counted", std::nullopt, RawValue::Dword(30)},
        {"no Flag, the count damaged, the set keys there", std::nullopt, RawValue::String(L"many")},
        {"no Flag and no count, the set keys there", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Removing the whole scratch root makes each case start from a tree that has never been
        // imported.
        RegDeleteTreeW(HKEY_CURRENT_USER, root.Path.c_str());
        ASSERT_EQ(lh::ImportTimerSetsOnFirstRun(tree, folder), TimerImportResult::Done);
        ASSERT_TRUE(tree.WriteString(L"Timer\\Timer-Set00", L"Name", L"mine"));
        // Slot 5's choice is read back later as Choices[4], since the choices are zero-based.
        ASSERT_TRUE(tree.WriteInteger(L"Timer", L"Item5", 29));
        RegDeleteKeyValueW(HKEY_CURRENT_USER, FullPath(L"Timer").c_str(), L"Flag");
        RegDeleteKeyValueW(HKEY_CURRENT_USER, FullPath(L"Timer").c_str(), L"Count");
        if (c.Flag) Plant(L"Timer", L"Flag", *c.Flag);
        if (c.Count) Plant(L"Timer", L"Count", *c.Count);

        ASSERT_EQ(lh::ImportTimerSetsOnFirstRun(tree, folder), TimerImportResult::Done);
        EXPECT_EQ(tree.ReadString(L"Timer\\Timer-Set00", L"Name", L""), L"mine");
        // Flag and Count stay exactly as planted, even when absent. The second import writes
        // neither.
        EXPECT_EQ(Stored(L"Timer", L"Flag"), c.Flag);
        EXPECT_EQ(Stored(L"Timer", L"Count"), c.Count);
        EXPECT_FALSE(KeyExists(L"Timer\\Timer-Set30")) << "chain sets added again";
        // Only with a readable count of 30 can choice 29 be listed and checked.
        if (c.Count == RawValue::Dword(30)) {
            lh::TimerEngine engine;
            lh::TimerUpdate update;
            EXPECT_EQ(lh::LoadTimerSets(tree, engine, update).Choices[4], 29);
        }
    }
}

TEST_F(TimerImportTest, ProgramFolderThatTakesNoTimerDatImportsFromMemory) {
    // A folder in the way of the file, and a folder that does not exist.
    ASSERT_TRUE(CreateDirectoryW(InFolder(L"timer.dat").c_str(), nullptr));
    // Both folders keep the timer.dat file from being written: one holds a directory of that name,
    // the other does not exist.
    for (const std::wstring& programFolder : {folder, folder + L"\\missing"}) {
        SCOPED_TRACE(testing::PrintToString(programFolder));
        // Each folder gets an empty tree, so the import runs in full both times.
        RegDeleteTreeW(HKEY_CURRENT_USER, root.Path.c_str());
        ASSERT_EQ(lh::ImportTimerSetsOnFirstRun(tree, programFolder), TimerImportResult::Done);
        EXPECT_EQ(Count(), 30);
        ExpectSet(1, Set("15秒", "countdown", 15, 0, 0, 5));
        ExpectSet(19, Set("1時間", "countdown", 3600, 60, 30, 15));
        EXPECT_TRUE(tree.ReadBool(L"Timer", L"Flag", false));
    }
    // Not ours to remove.
    EXPECT_TRUE(GetFileAttributesW(InFolder(L"timer.dat").c_str()) & FILE_ATTRIBUTE_DIRECTORY);
}

TEST_F(TimerImportTest, UnreadableTimerIniLeavesBothStepsForTheNextStart) {
    WriteFileBytes(L"timer.ini", "a,countdown,60,0,0,0\r\n");
    // Share mode 0 makes the import's own open of timer.ini fail for as long as this handle is
    // held.
    HANDLE lock = CreateFileW(InFolder(L"timer.ini").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    EXPECT_EQ(lh::ImportTimerSetsOnFirstRun(tree, folder), TimerImportResult::FileError);
    CloseHandle(lock);
    // After a FileError, neither flag nor the count is written, so the next start runs both the
    // file import and the chain sets.
    EXPECT_FALSE(tree.ValueExists(L"Timer", L"Flag"));
    EXPECT_FALSE(tree.ValueExists(L"Timer", L"Flag2"));
    EXPECT_FALSE(tree.ValueExists(L"Timer", L"Count"));

    ASSERT_EQ(lh::ImportTimerSetsOnFirstRun(tree, folder), TimerImportResult::Done);
    // 9 is the single file set plus the 8 chain sets.
    EXPECT_EQ(Count(), 9);
    ExpectSet(0, Set("a", "countdown", 60, 0, 0, 0));
    ExpectChainSets(1);
}

TEST_F(TimerImportTest, CountNeverPassesTheListsHundred) {
    std::string ini;
    // Set i is named "s" plus i and lasts i + 1 seconds, so set 99 is "s99" with 100 seconds.
    for (int i = 0; i < 120; ++i)
        ini.append("s").append(std::to_string(i)).append(",countdown,").append(std::to_string(i + 1)).append(",0,0,0\r\n");
    WriteFileBytes(L"timer.ini", ini);
    ASSERT_EQ(lh::ImportTimerSetsOnFirstRun(tree, folder), TimerImportResult::Done);
    EXPECT_EQ(Count(), 100);
    ExpectSet(99, Set("s99", "countdown", 100, 0, 0, 0));
    EXPECT_FALSE(KeyExists(L"Timer\\Timer-Set100"));
    // Flag2 is set even though no chain set fit behind the hundred file sets.
    EXPECT_TRUE(tree.ReadBool(L"Timer", L"Flag2", false));

    // Only the chain sets that fit are added.
    RegDeleteTreeW(HKEY_CURRENT_USER, root.Path.c_str());
    // Flag without Flag2 and 95 stored sets: only the chain step is left to run.
    tree.WriteBool(L"Timer", L"Flag", true);
    for (int32_t i = 0; i < 95; ++i) lh::WriteTimerSet(tree, i, Set("s", "countdown", 1, 0, 0, 0));
    tree.WriteInteger(L"Timer", L"Count", 95);
    ASSERT_EQ(lh::ImportTimerSetsOnFirstRun(tree, folder), TimerImportResult::Done);
    EXPECT_EQ(Count(), 100);
    ExpectSet(95, Set("チェーン 敵Lv10", "chaintime", 10, 60, 30, 15));
    // Five slots remain (95 to 99), which take levels 10 to 50. The other three chain sets are
    // dropped.
    ExpectSet(99, Set("チェーン 敵Lv50", "chaintime", 50, 60, 30, 15));
    EXPECT_FALSE(KeyExists(L"Timer\\Timer-Set100"));
}

// A count that cannot be right for the 30 sets of a first run: the slot lists show the 30 sets,
// and a start that finds both flags gone appends the chain sets after them, over none of them.
TEST_F(TimerImportTest, ADamagedCountListsTheSetsThereAndTheChainSetsGoAfterThem) {
    // Each case rebuilds the first-run tree of 30 sets and then replaces the count with a damaged
    // one, or removes it.
    for (const lhtest::DamagedCount& c : lhtest::DamagedCounts) {
        SCOPED_TRACE(c.What);
        RegDeleteTreeW(HKEY_CURRENT_USER, root.Path.c_str());
        ASSERT_EQ(lh::ImportTimerSetsOnFirstRun(tree, folder), TimerImportResult::Done);
        tree.WriteInteger(L"Timer", L"Item3", 29);
        RegDeleteKeyValueW(HKEY_CURRENT_USER, FullPath(L"Timer").c_str(), L"Count");
        if (c.Stored) Plant(L"Timer", L"Count", *c.Stored);

        lh::TimerEngine engine;
        lh::TimerUpdate update;
        const lh::TimerSetLists lists = lh::LoadTimerSets(tree, engine, update);
        ASSERT_EQ(lists.Names.size(), 30u);
        // Position 29 is the eighth chain set, 22 + 7. The list still reaches the end of the 30
        // stored sets despite the damaged count.
        EXPECT_EQ(lists.Names[29], L"チェーン 敵Lv80");
        EXPECT_EQ(lists.Choices[2], 29);

        for (const wchar_t* flag : {L"Flag", L"Flag2"})
            RegDeleteKeyValueW(HKEY_CURRENT_USER, FullPath(L"Timer").c_str(), flag);
        lhtest::RegistrySnapshot before = lhtest::Snapshot(HKEY_CURRENT_USER, root.Path);
        ASSERT_EQ(lh::ImportTimerSetsOnFirstRun(tree, folder), TimerImportResult::Done);
        lhtest::RegistrySnapshot after = lhtest::Snapshot(HKEY_CURRENT_USER, root.Path);
        // Apart from the count, the flag and the appended sets, the tree is as it was.
        const auto appended = [](const std::wstring& Path) {
            for (int32_t n = 30; n < 38; ++n) {
                const std::wstring key = L"\\" + L::TimerSet::Section(n);
                if (Path == key || Path.starts_with(key + L"\\") || Path.starts_with(key + L"|")) return true;
            }
            return Path == L"\\Timer|Count" || Path == L"\\Timer|Flag2";
        };
        for (lhtest::RegistrySnapshot* snapshot : {&before, &after})
            std::erase_if(*snapshot, [&](const auto& entry) { return appended(entry.first); });
        // Flag is not in the allowed list, so it must stay absent. The stored sets alone count as
        // the earlier import.
        EXPECT_EQ(after, before);
        ExpectChainSets(30);
        // 38 is the 30 sets already there plus the 8 chain sets appended after them.
        EXPECT_EQ(L::ReadTimerSetCount(tree), 38);
        EXPECT_TRUE(tree.ReadBool(L"Timer", L"Flag2", false));
    }
}

class TimerListsTest : public TimerImportTest {
protected:
    void SetUp() override {
        TimerImportTest::SetUp();
        // Every test here starts from the 30 sets of a first run.
        ASSERT_EQ(lh::ImportTimerSetsOnFirstRun(tree, folder), TimerImportResult::Done);
    }
    std::string TimeText(int Slot) const { return std::string(engine.Cell(Slot).TimeText.View()); }

    lh::TimerEngine engine;
    lh::TimerUpdate update;
};

TEST_F(TimerListsTest, ListsShowEverySetAndSlotsLoadTheirStoredChoice) {
    tree.WriteString(L"Timer\\Timer-Set29", L"Name", L"不正なアイテム");
    tree.WriteInteger(L"Timer", L"Item1", 1);
    tree.WriteInteger(L"Timer", L"Item2", 22);
    // Item4 through Item6 test the range: 30, 40 and -5 all fall outside 0..29 and load as -1.
    tree.WriteInteger(L"Timer", L"Item4", 30);  // at the count: none
    tree.WriteInteger(L"Timer", L"Item5", 40);
    tree.WriteInteger(L"Timer", L"Item6", -5);
    // Stored as text, yet read as the number 3.
    Plant(L"Timer", L"Item7", RawValue::String(L"3"));
    tree.WriteInteger(L"Timer", L"Item8", 29);

    const lh::TimerSetLists lists = lh::LoadTimerSets(tree, engine, update);
    ASSERT_EQ(lists.Names.size(), 30u);
    EXPECT_EQ(lists.Names[0], L"ストップウォッチ");
    EXPECT_EQ(lists.Names[22], L"チェーン 敵Lv10");
    EXPECT_EQ(lists.Choices, (std::array<int32_t, 12>{1, 22, -1, -1, -1, -1, 3, 29, -1, -1, -1, -1}));

    EXPECT_EQ(TimeText(1), "00:15");
    EXPECT_EQ(TimeText(2), "01:40");  // level 10, first chain
    EXPECT_EQ(TimeText(7), "00:45");
    for (int slot : {1, 2, 7}) EXPECT_TRUE(engine.Cell(slot).ActionsEnabled) << slot;
    for (int slot : {3, 4, 5, 6, 8}) EXPECT_FALSE(engine.Cell(slot).ActionsEnabled) << slot;
    // Every slot gets the loaded number color and is marked as changed, whether or not it holds a
    // set.
    for (int slot = 1; slot <= 12; ++slot) {
        EXPECT_EQ(engine.Cell(slot).NumberColor, lh::TimerNumberColorLoaded);
        EXPECT_NE(update.ChangedFields(slot) & lh::CellNumberColor, 0) << slot;
    }
    EXPECT_EQ(engine.Item(2).Kind, "chaintime");
    EXPECT_EQ(engine.Item(2).Base, 10);
}

TEST_F(TimerListsTest, SlotChoicesAreStoredForTheNextStart) {
    const std::array<int32_t, 12> choices{0, 1, 2, -1, 29, 5, -1, -1, -1, -1, -1, 21};
    ASSERT_TRUE(lh::SaveTimerItems(tree, choices));
    EXPECT_EQ(Stored(L"Timer", L"Item1"), RawValue::Dword(0));
    // A choice of -1 is stored as the DWORD with all bits set and reads back as -1.
    EXPECT_EQ(Stored(L"Timer", L"Item4"), RawValue::Dword(0xFFFFFFFF));
    EXPECT_EQ(Stored(L"Timer", L"Item12"), RawValue::Dword(21));
    EXPECT_EQ(lh::LoadTimerSets(tree, engine, update).Choices, choices);
}

TEST_F(TimerListsTest, ChangingASlotsSetLoadsItFromTheSettings) {
    lh::LoadTimerItem(tree, engine, 4, 19, L"1時間", update);
    EXPECT_EQ(engine.Item(4).Name, "1時間");
    EXPECT_EQ(engine.Item(4).Timer, 3600);
    EXPECT_EQ(engine.Item(4).Warn0, 60);
    EXPECT_EQ(engine.Item(4).Warn2, 15);
    EXPECT_EQ(TimeText(4), "60:00");
    EXPECT_TRUE(engine.Cell(4).ActionsEnabled);

    // Choice -1 empties the slot: no kind, and actions disabled.
    lh::LoadTimerItem(tree, engine, 4, -1, L"", update);
    EXPECT_EQ(engine.Item(4).Kind, "");
    EXPECT_FALSE(engine.Cell(4).ActionsEnabled);
}

// Worked case one: shown 0 is old set 0, now at index 1; shown 1 was deleted, so it falls to 0;
// shown 2 is now at 0; shown 3 is now at 2; shown 5 is not found, so it falls to 0; -1 stays -1.
TEST(FollowTimerSets, EachSlotTakesTheNewNumberOfItsSetAndTheFirstSetWhenItsSetWent) {
    using Choices = std::array<int32_t, lh::TimerSlotCount>;
    struct Case {
        const char* name;
        std::vector<int32_t> origins;  // old number of each new set, -1 new
        int32_t count;
        Choices shown, expected;
    };
    // In the second case, count 2 hides origins[2], so shown 2 goes to the first set. In the
    // third, count 0 turns every choice into -1.
    const Case cases[] = {
        {"moved, deleted, none, new behind", {2, 0, 3, -1}, 4,
         {0, 1, 2, 3, -1, 5, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 2, -1, 0, 1, 1, 1, 1, 1, 1}},
        {"origins beyond the sets are not looked at", {1, 0, 2}, 2,
         {2, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, {0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"every set deleted", {-1, -1}, 0,
         {0, 1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lh::FollowTimerSets(c.shown, c.origins, c.count), c.expected);
    }
}

}  // namespace
