/*
 * Checks the header's two lines: FormatVanaTime zero-pads a Vana'diel moment into a wide buffer,
 * and FormatEarthTime writes an earth time with the given date and time separators.
 */
#include "clock/ui/models/HeaderModel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HeaderModelTest, VanaLineIsZeroPadded) {
    struct { lh::TVanaDateTime t; const wchar_t* text; } cases[] = {
        {{934, 8, 4, 18, 0, 0, 5, 5}, L"0934/08/04 18:00:00"},
        {{1444, 1, 5, 8, 59, 35, 4, 7}, L"1444/01/05 08:59:35"},
        {{12345, 12, 30, 23, 59, 59, 0, 0}, L"12345/12/30 23:59:59"},  // wider years are not cut
    };
    for (const auto& c : cases) {
        // 32 wide characters hold the 20-character line of a five-digit year plus its terminator.
        wchar_t buffer[32];
        lh::FormatVanaTime(c.t, buffer);
        EXPECT_EQ(std::wstring(buffer), c.text);
    }
}

TEST(HeaderModelTest, EarthLineUsesTheRegionalSeparatorsAndDropsMilliseconds) {
    const lh::DateTime t = lh::EncodeDateTime(2024, 1, 1, 9, 5, 7, 999);
    wchar_t buffer[32];
    lh::FormatEarthTime(t, L'/', L':', buffer);
    EXPECT_EQ(std::wstring(buffer), L"2024/01/01 09:05:07");
    lh::FormatEarthTime(t, L'.', L'.', buffer);
    EXPECT_EQ(std::wstring(buffer), L"2024.01.01 09.05.07");
}

}  // namespace
