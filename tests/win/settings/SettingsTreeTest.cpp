/*
 * Exercises SettingsTree against a scratch registry key: how readers treat each raw value type,
 * and what writers store over existing values. It checks that writes create missing keys while
 * reads create nothing, and that EraseSection removes a section with its sub-keys. It also checks
 * that nothing is cached between calls, and that a SettingsJournal given to a tree takes its
 * writes back. Tests compare raw registry state through Plant, Stored, KeyExists and
 * RegistrySnapshot, not only through the tree, so a writer storing the wrong type shows even when
 * its own reader accepts it.
 */
#include "RegistrySnapshot.h"
#include "ScratchRoot.h"

#include "clock/settings/SettingsTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using lhtest::RawValue;

// Gives each test the scratch root, a tree over it and helpers that plant and inspect raw values
// directly.
class SettingsTreeTest : public lhtest::ScratchRootTest {};

// How each stored form reads through each reader: the default is taken whenever the value is
// missing, of another type or text that is not a decimal integer; nothing throws.
struct ReadCase {
    const char* Label;
    std::optional<RawValue> Stored;  // nothing = value absent
    int32_t Integer;                 // ReadInteger, default 7
    bool BoolDefaultFalse;           // ReadBool, default false
    bool BoolDefaultTrue;            // ReadBool, default true
    std::wstring String;             // ReadString, default "def"
};

// Only decimal int32 text counts as a number: 2147483648 overflows and falls back, -2147483648 is
// kept, and 12abc is rejected whole. ReadBool is true for any nonzero integer and takes its
// default wherever ReadInteger does. ReadString returns text from REG_SZ, even one stored without
// its NUL, and REG_EXPAND_SZ left unexpanded. It returns the default for DWORD, binary, QWORD and
// multi-string values.
const ReadCase ReadCases[] = {
    {"DWORD 1", RawValue::Dword(1), 1, true, true, L"def"},
    {"DWORD 0", RawValue::Dword(0), 0, false, false, L"def"},
    {"DWORD 0xFFFFFFFF", RawValue::Dword(0xFFFFFFFF), -1, true, true, L"def"},
    {"string 1", RawValue::String(L"1"), 1, true, true, L"1"},
    {"string 0", RawValue::String(L"0"), 0, false, false, L"0"},
    {"string 2", RawValue::String(L"2"), 2, true, true, L"2"},
    {"string 12", RawValue::String(L"12"), 12, true, true, L"12"},
    {"string -12", RawValue::String(L"-12"), -12, true, true, L"-12"},
    {"string -2147483648", RawValue::String(L"-2147483648"), INT32_MIN, true, true, L"-2147483648"},
    {"string 2147483648", RawValue::String(L"2147483648"), 7, false, true, L"2147483648"},
    {"string abc", RawValue::String(L"abc"), 7, false, true, L"abc"},
    {"string 12abc", RawValue::String(L"12abc"), 7, false, true, L"12abc"},
    {"string -", RawValue::String(L"-"), 7, false, true, L"-"},
    {"empty string", RawValue::String(L""), 7, false, true, L""},
    {"string without NUL", RawValue::String(L"12", REG_SZ, false), 12, true, true, L"12"},
    {"expandable string", RawValue::String(L"%TEMP%", REG_EXPAND_SZ), 7, false, true, L"%TEMP%"},
    {"Japanese string", RawValue::String(L"チェーン 敵Lv10"), 7, false, true, L"チェーン 敵Lv10"},
    {"binary", RawValue::Bytes(REG_BINARY, {1, 0, 0, 0}), 7, false, true, L"def"},
    {"empty binary", RawValue::Bytes(REG_BINARY, {}), 7, false, true, L"def"},
    {"QWORD 1", RawValue::Bytes(REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}), 7, false, true, L"def"},
    {"multi-string", RawValue::Bytes(REG_MULTI_SZ, {'1', 0, 0, 0, 0, 0}), 7, false, true, L"def"},
    {"missing", std::nullopt, 7, false, true, L"def"},
};

TEST_F(SettingsTreeTest, EachStoredFormReadsAsItsNumberTextOrTheDefault) {
    for (const ReadCase& c : ReadCases) {
        SCOPED_TRACE(c.Label);
        // Wiped for each row so a value planted by the previous row cannot answer in its place.
        RegDeleteTreeW(HKEY_CURRENT_USER, root.Path.c_str());
        if (c.Stored) Plant(L"Option\\Scroll", L"Count", *c.Stored);
        else Plant(L"Option\\Scroll", L"Other", RawValue::Dword(5));
        EXPECT_EQ(tree.ReadInteger(L"Option\\Scroll", L"Count", 7), c.Integer);
        EXPECT_EQ(tree.ReadBool(L"Option\\Scroll", L"Count", false), c.BoolDefaultFalse);
        EXPECT_EQ(tree.ReadBool(L"Option\\Scroll", L"Count", true), c.BoolDefaultTrue);
        EXPECT_EQ(tree.ReadString(L"Option\\Scroll", L"Count", L"def"), c.String);
    }
}

// What each writer stores over what was there: integers stay text where text was.
struct WriteCase {
    const char* Label;
    std::optional<RawValue> Before;
    // Picks which writer the row calls; Number feeds WriteInteger, or WriteBool as nonzero, and
    // Text feeds WriteString.
    enum { Integer, Bool, String } Writer;
    int32_t Number;
    std::wstring Text;
    RawValue After;
};

// An integer written over REG_SZ stays REG_SZ as decimal text, but over binary or nothing it
// becomes a DWORD, with -1 stored as 0xFFFFFFFF. Booleans go in as the strings 1 and 0, even where
// a DWORD was.
const WriteCase WriteCases[] = {
    {"integer into nothing", std::nullopt, WriteCase::Integer, 42, L"", RawValue::Dword(42)},
    {"negative integer", std::nullopt, WriteCase::Integer, -1, L"", RawValue::Dword(0xFFFFFFFF)},
    {"integer over a DWORD", RawValue::Dword(5), WriteCase::Integer, 42, L"", RawValue::Dword(42)},
    {"integer over a string", RawValue::String(L"5"), WriteCase::Integer, 42, L"", RawValue::String(L"42")},
    {"negative integer over a string", RawValue::String(L"abc"), WriteCase::Integer, -3, L"",
     RawValue::String(L"-3")},
    {"integer over binary", RawValue::Bytes(REG_BINARY, {9}), WriteCase::Integer, 42, L"", RawValue::Dword(42)},
    {"true into nothing", std::nullopt, WriteCase::Bool, 1, L"", RawValue::String(L"1")},
    {"false over a DWORD", RawValue::Dword(1), WriteCase::Bool, 0, L"", RawValue::String(L"0")},
    {"string over a DWORD", RawValue::Dword(1), WriteCase::String, 0, L"blue.skn", RawValue::String(L"blue.skn")},
    {"Japanese string", std::nullopt, WriteCase::String, 0, L"ストップウォッチ", RawValue::String(L"ストップウォッチ")},
    {"empty string", RawValue::String(L"x"), WriteCase::String, 0, L"", RawValue::String(L"")},
};

TEST_F(SettingsTreeTest, WritersStoreDwordsBooleanStringsAndKeepAStoredStringType) {
    for (const WriteCase& c : WriteCases) {
        SCOPED_TRACE(c.Label);
        RegDeleteTreeW(HKEY_CURRENT_USER, root.Path.c_str());
        if (c.Before) Plant(L"Option", L"Value", *c.Before);
        switch (c.Writer) {
            case WriteCase::Integer:
                EXPECT_TRUE(tree.WriteInteger(L"Option", L"Value", c.Number));
                // The default 7 matches no row's number, so a read that fell back would fail here.
                EXPECT_EQ(tree.ReadInteger(L"Option", L"Value", 7), c.Number);
                break;
            case WriteCase::Bool:
                EXPECT_TRUE(tree.WriteBool(L"Option", L"Value", c.Number != 0));
                // The default is the opposite of the value written, so only a stored value can
                // make this pass.
                EXPECT_EQ(tree.ReadBool(L"Option", L"Value", c.Number == 0), c.Number != 0);
                break;
            case WriteCase::String:
                EXPECT_TRUE(tree.WriteString(L"Option", L"Value", c.Text));
                EXPECT_EQ(tree.ReadString(L"Option", L"Value", L"def"), c.Text);
                break;
        }
        // The round trip alone would accept a wrong raw type that its reader tolerates; this
        // compares the type and bytes.
        EXPECT_EQ(Stored(L"Option", L"Value"), c.After);
    }
}

TEST_F(SettingsTreeTest, WritersCreateTheRootAndEveryMissingSubKey) {
    // The scratch root itself is absent, so the write must create it along with both the set and
    // section keys beneath.
    ASSERT_FALSE(KeyExists(L""));
    EXPECT_TRUE(tree.WriteInteger(L"Timer\\Timer-Set07\\Section2", L"Second", 15));
    EXPECT_TRUE(KeyExists(L"Timer\\Timer-Set07"));
    EXPECT_EQ(Stored(L"Timer\\Timer-Set07\\Section2", L"Second"), RawValue::Dword(15));
}

TEST_F(SettingsTreeTest, AMissingRootOrSectionReadsAsDefaultsAndReadersCreateNothing) {
    auto readEverything = [&](const std::wstring& section) {
        SCOPED_TRACE(testing::Message() << L"section " << section);
        EXPECT_EQ(tree.ReadInteger(section, L"Height", 324), 324);
        EXPECT_EQ(tree.ReadInteger(section, L"Width", 490), 490);  // each reader brings its own default
        EXPECT_TRUE(tree.ReadBool(section, L"NewEnable", true));
        EXPECT_FALSE(tree.ReadBool(section, L"NewEnable", false));
        EXPECT_EQ(tree.ReadString(section, L"Skin", L"blue.skn"), L"blue.skn");
        // The existence checks and the value listing must also report nothing rather than fail.
        EXPECT_FALSE(tree.SectionExists(section));
        EXPECT_FALSE(tree.ValueExists(section, L"Height"));
        EXPECT_TRUE(tree.ReadSection(section).empty());
    };

    readEverything(L"Window");
    readEverything(L"Option\\Scroll");
    EXPECT_FALSE(KeyExists(L""));  // not even the root

    // Now the root exists with an Option key, but there is still no Option\Scroll or Window;
    // reading them must not create them either.
    Plant(L"Option", L"Page", RawValue::Dword(3));
    readEverything(L"Option\\Scroll");
    readEverything(L"Window\\Simple");
    EXPECT_FALSE(KeyExists(L"Option\\Scroll"));
    EXPECT_FALSE(KeyExists(L"Window"));
}

TEST_F(SettingsTreeTest, EraseSectionRemovesOneSetWithItsSubKeysAndLeavesItsNeighbour) {
    for (const wchar_t* set : {L"Timer\\Timer-Set07", L"Timer\\Timer-Set08"}) {
        std::wstring section = set;
        ASSERT_TRUE(tree.WriteString(section, L"Name", L"15秒"));
        // Each set gets three sub-keys, so erasing must reach deeper than one level.
        for (int mark = 0; mark < 3; ++mark)
            ASSERT_TRUE(tree.WriteInteger(section + L"\\Section" + std::to_wstring(mark), L"Second", 5 * mark));
    }
    // A value in the parent key, which erasing a child must leave in place.
    ASSERT_TRUE(tree.WriteInteger(L"Timer", L"Count", 9));

    EXPECT_TRUE(tree.EraseSection(L"Timer\\Timer-Set07"));

    EXPECT_FALSE(KeyExists(L"Timer\\Timer-Set07"));
    for (int mark = 0; mark < 3; ++mark)
        EXPECT_FALSE(KeyExists(L"Timer\\Timer-Set07\\Section" + std::to_wstring(mark)));
    EXPECT_EQ(tree.ReadString(L"Timer\\Timer-Set08", L"Name", L""), L"15秒");
    EXPECT_EQ(tree.ReadInteger(L"Timer\\Timer-Set08\\Section2", L"Second", -1), 10);
    EXPECT_EQ(tree.ReadInteger(L"Timer", L"Count", 0), 9);

    // Erasing what is not there is no failure and touches nothing.
    EXPECT_TRUE(tree.EraseSection(L"Timer\\Timer-Set07"));
    // Neither the section nor its parent Alarm exists; the call still succeeds and must not create
    // either.
    EXPECT_TRUE(tree.EraseSection(L"Alarm\\Alarm-Set00"));
    EXPECT_FALSE(KeyExists(L"Alarm"));
    EXPECT_TRUE(KeyExists(L"Timer\\Timer-Set08\\Section0"));
}

TEST_F(SettingsTreeTest, TheRootItselfIsNeverErased) {
    ASSERT_TRUE(tree.WriteInteger(L"", L"Loose", 1));
    ASSERT_TRUE(tree.WriteInteger(L"Option", L"Page", 2));
    // The empty section names the root; erasing it is refused with false, and both the root's own
    // values and its sub-keys survive.
    EXPECT_FALSE(tree.EraseSection(L""));
    EXPECT_EQ(tree.ReadInteger(L"", L"Loose", 0), 1);
    EXPECT_EQ(tree.ReadInteger(L"Option", L"Page", 0), 2);
}

TEST_F(SettingsTreeTest, NothingIsCachedBetweenCalls) {
    ASSERT_TRUE(tree.WriteInteger(L"Option\\Proxy", L"Port", 8080));
    EXPECT_EQ(tree.ReadInteger(L"Option\\Proxy", L"Port", 0), 8080);

    Plant(L"Option\\Proxy", L"Port", RawValue::Dword(3128));  // the other program, or a hand edit
    EXPECT_EQ(tree.ReadInteger(L"Option\\Proxy", L"Port", 0), 3128);

    // The tree holds no key open: the whole root can vanish and come back under it.
    ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, root.Path.c_str()), ERROR_SUCCESS);
    // With the root gone the read takes its default, and the next write recreates the whole path.
    EXPECT_EQ(tree.ReadInteger(L"Option\\Proxy", L"Port", 0), 0);
    EXPECT_TRUE(tree.WriteBool(L"Option\\Proxy", L"Enable", true));
    EXPECT_TRUE(tree.ReadBool(L"Option\\Proxy", L"Enable", false));
}

TEST_F(SettingsTreeTest, SectionAndValueQueriesSeeOnlyWhatIsStored) {
    Plant(L"Time\\History", L"Count", RawValue::Dword(2));
    Plant(L"Time\\History", L"Item00", RawValue::String(L"ntp.example.jp"));
    Plant(L"Time\\History", L"Item01", RawValue::Bytes(REG_BINARY, {1}));
    Plant(L"Time\\History\\Nested", L"Deep", RawValue::Dword(1));

    // Time holds only a sub-key and no values, yet it counts as a section.
    EXPECT_TRUE(tree.SectionExists(L"Time"));
    EXPECT_TRUE(tree.SectionExists(L"Time\\History"));
    EXPECT_TRUE(tree.ValueExists(L"Time\\History", L"Item01"));  // present, whatever its type
    EXPECT_FALSE(tree.ValueExists(L"Time\\History", L"Item02"));
    // Count lives in Time\History, so a value query does not look into sub-keys.
    EXPECT_FALSE(tree.ValueExists(L"Time", L"Count"));

    // ReadSection lists value names only, leaving out the Nested sub-key, and in no promised
    // order, hence the sort.
    std::vector<std::wstring> names = tree.ReadSection(L"Time\\History");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Count", L"Item00", L"Item01"}));
}

// A journalled run of writes taken back leaves the tree as it was, raw types included: values
// overwritten, values and keys made, sections erased with their sub-keys, a run that wrote one
// value twice. A run that was not taken back stands.
TEST_F(SettingsTreeTest, AJournalTakesBackWhatTheWritesReplaced) {
    struct Case {
        const char* name;
        std::function<void(lh::SettingsTree&)> writes;
    };
    const Case cases[] = {
        {"values overwritten", [](lh::SettingsTree& t) {
             t.WriteString(L"Time", L"Server", L"new.example");
             t.WriteInteger(L"Option\\Scroll", L"Count", 9);  // over a string: stays one
             t.WriteInteger(L"Timer", L"Count", 4);
             t.WriteBool(L"Option", L"WebAccess", false);
         }},
        {"values made in kept keys", [](lh::SettingsTree& t) {
             t.WriteString(L"Time\\History", L"Item05", L"more.example");
             // The empty section writes into the root key itself.
             t.WriteInteger(L"", L"Loose", 1);
         }},
        {"keys made", [](lh::SettingsTree& t) {
             t.WriteString(L"Alarm\\Alarm-Set03\\Section1", L"Filename", L"C:\\x.wav");
             t.WriteString(L"Alarm\\Alarm-Set03", L"Name", L"x");
             t.WriteInteger(L"Timer\\Timer-Set01\\Section0", L"Second", 5);
         }},
        {"sections erased", [](lh::SettingsTree& t) {
             t.EraseSection(L"Timer\\Timer-Set00");
             t.EraseSection(L"Time");
             t.EraseSection(L"Alarm\\Alarm-Set09");  // not there
         }},
        {"one value twice, a section erased and written again", [](lh::SettingsTree& t) {
             t.WriteInteger(L"Timer", L"Count", 1);
             t.EraseSection(L"Timer\\Timer-Set00");
             t.WriteString(L"Timer\\Timer-Set00", L"Name", L"again");
             t.WriteInteger(L"Timer", L"Count", 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plant(L"Time", L"Server", RawValue::String(L"old.example"));
        Plant(L"Time\\History", L"Item00", RawValue::String(L"old.example"));
        Plant(L"Time\\History", L"Count", RawValue::Dword(1));
        Plant(L"Option\\Scroll", L"Count", RawValue::String(L"3"));
        Plant(L"Option", L"WebAccess", RawValue::String(L"1"));
        Plant(L"Option", L"Odd", RawValue::Bytes(REG_BINARY, {1, 2, 3}));
        Plant(L"Timer", L"Count", RawValue::Dword(1));
        Plant(L"Timer\\Timer-Set00", L"Name", RawValue::String(L"3分"));
        Plant(L"Timer\\Timer-Set00\\Section2", L"Second", RawValue::Dword(30));
        // Snapshot of the whole subtree with raw types, taken after planting the same baseline for
        // every case.
        const lhtest::RegistrySnapshot before = lhtest::Snapshot(HKEY_CURRENT_USER, root.Path);

        lh::SettingsJournal journal;
        // Writes made through this tree are recorded in journal; the baseline above was planted
        // raw, outside it.
        lh::SettingsTree journalled(root, journal);
        c.writes(journalled);
        const lhtest::RegistrySnapshot written = lhtest::Snapshot(HKEY_CURRENT_USER, root.Path);
        // Each case must change something, or the comparison after Undo would prove nothing.
        EXPECT_NE(written, before);
        EXPECT_TRUE(journal.Undo());
        EXPECT_EQ(lhtest::Snapshot(HKEY_CURRENT_USER, root.Path), before);
        // After Undo the journal holds nothing, so the writes below start a fresh record.
        EXPECT_TRUE(journal.Empty());

        // Replaying the same writes must reach exactly the state of the first run, so undoing left
        // nothing behind that alters them.
        c.writes(journalled);  // a run that went through is kept
        EXPECT_EQ(lhtest::Snapshot(HKEY_CURRENT_USER, root.Path), written);
        // Clears the scratch root so the next case plants its baseline on nothing.
        RegDeleteTreeW(HKEY_CURRENT_USER, root.Path.c_str());
    }
    // Keys made above the root go again too.
    lh::SettingsJournal journal;
    // This root sits two keys below the scratch root, none of which exist after the wipe above, so
    // the write creates the scratch root, Deeper and Root as well.
    lh::SettingsTree fresh({HKEY_CURRENT_USER, root.Path + L"\\Deeper\\Root"}, journal);
    fresh.WriteInteger(L"Option", L"Page", 2);
    ASSERT_TRUE(KeyExists(L"Deeper\\Root\\Option"));
    EXPECT_TRUE(journal.Undo());
    // Undo removed even the scratch root, which only that write had made.
    EXPECT_FALSE(KeyExists(L""));
}

TEST(SettingsTreeRoot, DefaultsToTheProgramsKeyUnderTheCurrentUser) {
    // Default constructed, with no root or journal given.
    lh::SettingsTree tree;
    EXPECT_EQ(tree.Root().Hive, HKEY_CURRENT_USER);
    EXPECT_EQ(tree.Root().Path, L"Software\\Nadrel\\Lumen Hour");
}

}  // namespace
