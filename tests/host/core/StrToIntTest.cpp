#include "clock/core/StrToInt.h"

#include <gtest/gtest.h>

namespace lh {
namespace {

TEST(StrToIntDef, ReadsWhatTheClassLibraryReads) {
    const struct {
        const char* Text;
        int32_t Value;  // -7 where the text is no number
    } cases[] = {
        {"0", 0},
        {"50", 50},
        {"+12", 12},
        {"-12", -12},
        {"  30", 30},  // leading blanks only
        {"30 ", -7},
        {"3 0", -7},
        {"", -7},
        {" ", -7},
        {"-", -7},
        {"1e3", -7},
        {"12a", -7},
        {"$1E", 30},
        {"0x1e", 30},
        {"0X1E", 30},
        {"$", -7},
        {"0x", -7},
        {"1E", -7},  // hexadecimal digits need the prefix
        {"2147483647", 2147483647},
        {"2147483648", -7},
        {"-2147483648", INT32_MIN},
        {"-2147483649", -7},
        {"$FFFFFFFF", -1},
        {"$100000000", -7},
        {"99999999999999999999", -7},
        {"００", -7},  // full-width digits are no digits
    };
    for (const auto& c : cases) EXPECT_EQ(StrToIntDef(c.Text, -7), c.Value) << '"' << c.Text << '"';
    static_assert(StrToIntDef("42", 0) == 42);
}

}  // namespace
}  // namespace lh
