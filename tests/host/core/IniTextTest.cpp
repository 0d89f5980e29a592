/*
 * Checks the INI lookup against a table of texts, each paired with the value expected for key
 * "war" in section "Skill", or with no value. It then checks that the string reader falls back to
 * its default only when the key is absent. Every case goes through FindIniValue, and the case's
 * name labels any failure.
 */
#include "clock/core/IniText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct IniCase {
    const char* Name;
    const char* Text;
    std::optional<std::string> Value;  // of key "war" in section "Skill"
};

// Taken together, the cases fix the matching rules. Section and key names compare without letter
// case and with surrounding blanks trimmed. One matching pair of quotes is stripped from the
// value, and the first '=' splits the line. The first matching key wins, while later sections of
// the same name are still searched. CR, LF and CRLF each end a line.
const IniCase IniCases[] = {
    {"plain", "[Skill]\r\nwar=a+,b_\r\n", "a+,b_"},
    {"names in any letter case", "[SKILL]\nWar=x\n", "x"},
    {"blanks around names and value", "  [ Skill ]  \n\t war \t=  a b  \n", "a b"},
    {"empty value", "[Skill]\nwar=\n", ""},
    {"double quotes around the value go", "[Skill]\nwar=\" a_ \"\n", " a_ "},
    {"so do single quotes", "[Skill]\nwar='x'\n", "x"},
    {"unmatched quotes stay", "[Skill]\nwar=\"x'\n", "\"x'"},
    {"a lone quote stays", "[Skill]\nwar=\"\n", "\""},
    {"the first '=' splits", "[Skill]\nwar=a=b\n", "a=b"},
    {"the first of two keys counts", "[Skill]\nwar=1\nwar=2\n", "1"},
    {"a repeated section is searched on", "[Skill]\nmnk=1\n[Other]\nwar=0\n[skill]\nwar=2\n", "2"},
    {"text after the header's bracket is ignored", "[Skill] ; grades\nwar=1\n", "1"},
    {"a bracketless header leaves the section as it was", "[Skill]\n[Other\nwar=1\n", "1"},
    {"last line without a line end", "[Skill]\nwar=1", "1"},
    {"old Mac line ends", "[Skill]\rwar=1\r", "1"},
    {"missing key", "[Skill]\nmnk=1\n", std::nullopt},
    {"a key before any section", "war=1\n[Skill]\n", std::nullopt},
    {"a key of another section", "[Other]\nwar=1\n[Skill]\n", std::nullopt},
    {"a comment is not the key", "[Skill]\n;war=1\n", std::nullopt},
    {"a line without '='", "[Skill]\nwar\n", std::nullopt},
    {"a longer key", "[Skill]\nwarx=1\n", std::nullopt},
    {"a longer section", "[Skills]\nwar=1\n", std::nullopt},
    {"empty text", "", std::nullopt},
    // UTF-8 never puts an ASCII byte inside a character: Japanese names and comments are inert.
    {"Japanese around", "[表示]\n戦士=x\n; スキル表\n[Skill]\n;戦士\nwar=a_ ; 戦士\n", "a_ ; 戦士"},
};

TEST(IniTextTest, FindsValuesAsTheProfileFunctionsDo) {
    for (const IniCase& c : IniCases) {
        // The found view is copied into an optional string, with nullopt staying nullopt, so both
        // sides of EXPECT_EQ have one type.
        const std::optional<std::string_view> found = lh::FindIniValue(c.Text, "Skill", "war");
        EXPECT_EQ(found ? std::optional<std::string>(std::string(*found)) : std::nullopt, c.Value) << c.Name;
    }
}

// An absent key gives the default "n_", but a key that is present with an empty value gives ""
// instead of the default.
TEST(IniTextTest, ReadStringFallsBackToTheDefault) {
    EXPECT_EQ(lh::ReadIniString("[Skill]\nwar=1\n", "Skill", "mnk", "n_"), "n_");
    EXPECT_EQ(lh::ReadIniString("[Skill]\nmnk=\n", "Skill", "mnk", "n_"), "");  // present but empty
    EXPECT_EQ(lh::ReadIniString("[Skill]\nmnk=2\n", "Skill", "mnk", "n_"), "2");
}

}  // namespace
