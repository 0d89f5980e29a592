// The data files' bytes cut into lines and comma fields before anything is decoded.
#include "clock/core/DataFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/core/CodePageDecoder.h"

namespace {

using lhtest::DecodeDoubleBytes;
using Strings = std::vector<std::string>;

Strings LinesOf(std::string_view Bytes) {
    Strings lines;
    lh::DataFileLines cut(Bytes);
    for (std::string_view line; cut.Next(line);) lines.emplace_back(line);
    return lines;
}

TEST(DataFileLinesTest, EachBreakEndsOneLineAndALeadingUtf8MarkIsDropped) {
    const struct {
        std::string Bytes;
        Strings Lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"a\n\r\nb\r\r", {"a", "", "b", ""}},  // LF CR LF is two breaks, CR CR two
        {"\n", {""}},
        {"\xEF\xBB\xBF[Skin]\r\nName=x", {"[Skin]", "Name=x"}},
        {"\xEF\xBB\xBF", {}},
        {"\xEF\xBB\xBF\r\na", {"", "a"}},
        {"a\n\xEF\xBB\xBF" "b", {"a", "\xEF\xBB\xBF" "b"}},  // only the file's start
        {"\xEF\xBB" "a", {"\xEF\xBB" "a"}},                  // no whole mark
        {std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}},
    };
    for (const auto& c : cases) EXPECT_EQ(LinesOf(c.Bytes), c.Lines) << c.Bytes;
}

// A line whose last byte reads as a lead byte keeps its break and the line after it.
TEST(DataFileTextTest, EachLineIsDecodedOnItsOwn) {
    const struct {
        std::string Bytes, Text;
    } cases[] = {
        {"", ""},
        {"a=1", "a=1\n"},
        {"; \x82\nEdge=2\n", "; ?\nEdge=2\n"},
        {"; \x82\r\nEdge=2\r\n", "; ?\nEdge=2\n"},
        {"; \x82\rEdge=2", "; ?\nEdge=2\n"},
        {"[\x82]\n", "[?\n"},  // a pair inside its line stays one character, "]" or not
        {"\n\r\n\r", "\n\n\n"},  // LF, CR LF, CR: three empty lines
        {"\xEF\xBB\xBF[Skin]", "[Skin]\n"},
        {"x\x82", "x?\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(lh::DecodeDataFileText(c.Bytes, DecodeDoubleBytes), c.Text) << c.Bytes;
    // Decoded whole, the break goes: the fault the cutting keeps away.
    EXPECT_EQ(DecodeDoubleBytes("; \x82\nEdge=2\n"), "; ?Edge=2\n");
}

// A field whose last byte reads as a lead byte keeps the comma or the closing quote after it.
TEST(DataFileFieldsTest, FieldsAreCutBeforeTheyAreDecoded) {
    const struct {
        std::string Line;
        Strings Fields;
    } cases[] = {
        {"a\x92,b,1", {"a?", "b", "1"}},
        {"\"a \x92\",b", {"a ?", "b"}},
        {"\"\x92\"\"\x92\",b", {"??", "b"}},  // a doubled quote after a lead byte ends nothing
        {"\x92 \x92,", {"?", "?", ""}},
        {"\x83\x5C,\x83\x40", {"?", "?"}},  // Shift-JIS trail bytes that are ASCII
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(lh::DecodeCommaFields(c.Line, DecodeDoubleBytes), c.Fields) << c.Line;
    EXPECT_EQ(DecodeDoubleBytes("a\x92,b,1"), "a?b,1");
}

}  // namespace
