#include "platform/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// A double-byte decoder as a code page's converter behaves: a byte from 0x80 up leads, and takes
// whatever byte follows into one character ("?"), a line break too.
std::string DecodeDoubleBytes(std::string_view Bytes) {
    std::string text;
    for (size_t i = 0; i < Bytes.size(); ++i) {
        if (static_cast<unsigned char>(Bytes[i]) < 0x80) {
            text += Bytes[i];
            continue;
        }
        text += '?';
        ++i;  // a lead byte at the end takes nothing
    }
    return text;
}

TEST(TextLinesTest, ALineEndingInALeadByteKeepsItsBreakAndTheNextLine) {
    struct Case {
        std::string Bytes, Text;
    } cases[] = {
        {"", ""},
        {"a=1", "a=1"},
        {"; \x82\nEdge=2\n", "; ?\nEdge=2\n"},
        {"; \x82\r\nEdge=2\r\n", "; ?\r\nEdge=2\r\n"},
        {"; \x82\rEdge=2", "; ?\rEdge=2"},
        {"[\x82]\n", "[?\n"},  // a pair inside its line stays one character, "]" or not
        {"\n\r\n\r", "\n\r\n\r"},
        {"x\x82", "x?"},
    };
    for (const Case& c : cases) EXPECT_EQ(lh::DecodeLineByLine(c.Bytes, DecodeDoubleBytes), c.Text) << c.Bytes;
    // Without the split the break goes: the fault these lines keep away.
    EXPECT_EQ(DecodeDoubleBytes("; \x82\nEdge=2\n"), "; ?Edge=2\n");
}

}  // namespace
