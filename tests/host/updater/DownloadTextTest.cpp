/*
 * Pins the Japanese progress texts. lh::FormatSize chooses a unit and rounds, the percentage and
 * remaining-time lines are built around it, and LongestRemainTexts must leave room for the widest
 * line any size can produce.
 */
#include "updater/DownloadText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>

namespace {

TEST(FormatSize, ChangesUnitAtNineTenthsAndKeepsUpToTwoDecimals) {
    // The unit changes once a value reaches 0.9 of the next one. 0.9 × 1024 = 921.6, so 921 stays
    // in bytes and 922 shows 0.9 KB. Decimals round to two, with trailing zeros dropped: 1234 /
    // 1024 = 1.205 shows 1.21, and 1048552 / 1048576 ≈ 0.99998 shows 1 MB.
    const struct {
        int32_t Size;
        const wchar_t* Text;
    } cases[] = {
        {0, L"0 bytes"},
        {921, L"921 bytes"},
        {922, L"0.9 KB"},
        {1024, L"1 KB"},
        {1536, L"1.5 KB"},
        {1234, L"1.21 KB"},
        {943718, L"921.6 KB"},
        {943719, L"0.9 MB"},
        {1048576, L"1 MB"},
        {966367641, L"921.6 MB"},
        {966367642, L"0.9 GB"},
        {2147483647, L"2 GB"},
        {1023 * 1024 + 1000, L"1 MB"},
        {-5, L"-5 bytes"},
    };
    for (const auto& c : cases) {
        std::wstring s;
        lh::FormatSize(c.Size, s);
        EXPECT_EQ(s, c.Text) << c.Size;
    }
}

TEST(GetPercentText, RoundsToAWholeNumberFromZeroOn) {
    // Half a percent rounds up: 5 of 1000 is 0.5% and shows 1, 995 shows 100, 4 shows 0.
    const struct {
        int32_t Max, Count;
        const wchar_t* Text;
    } cases[] = {
        {1000, 0, L"0% / 完了しました"},
        {1000, 4, L"0% / 完了しました"},
        {1000, 5, L"1% / 完了しました"},
        {1000, 574, L"57% / 完了しました"},
        {1000, 995, L"100% / 完了しました"},
        {1000, 1000, L"100% / 完了しました"},
    };
    for (const auto& c : cases) {
        std::wstring s;
        lh::GetPercentText(c.Max, c.Count, s);
        EXPECT_EQ(s, c.Text) << c.Count;
    }
}

TEST(GetRemainText, GivesTheSecondsOnlyOnceARateIsKnown) {
    const struct {
        // With Rate 0 only the copied amount is shown. Otherwise the seconds fit integer division
        // of the bytes left by Rate, plus one: (2048 − 1024) / 100 = 10 shows 11, and 0 bytes left
        // still shows 1.
        int32_t Max, Count, Rate;
        const wchar_t* Text;
    } cases[] = {
        {2048, 0, 0, L"2 KB 中の 0 bytes をコピーしました"},
        {2048, 1024, 0, L"2 KB 中の 1 KB をコピーしました"},
        {2048, 1024, 1024, L"2 秒 (2 KB 中の 1 KB をコピーしました)"},
        {2048, 1024, 1000, L"2 秒 (2 KB 中の 1 KB をコピーしました)"},
        {2048, 1024, 100, L"11 秒 (2 KB 中の 1 KB をコピーしました)"},
        {2048, 2048, 100, L"1 秒 (2 KB 中の 2 KB をコピーしました)"},
    };
    for (const auto& c : cases) {
        std::wstring s;
        lh::GetRemainText(c.Max, c.Count, c.Rate, s);
        EXPECT_EQ(s, c.Text) << c.Count << " at " << c.Rate;
    }
}

// The room the line is given is that of these texts: ten digits of seconds, the most the line
// can show, and each unit's longest size twice; every size is, digits alike, one of them or
// shorter than the one of its unit.
TEST(LongestRemainTexts, HoldTheMostSecondsAndEachUnitsLongestSize) {
    // One line per unit, every digit replaced by the given one; index 1 is the KB line.
    const std::vector<std::wstring> longest = lh::LongestRemainTexts(L'0');
    ASSERT_EQ(longest.size(), 4u);
    EXPECT_EQ(longest[1], L"0000000000 秒 (000.00 KB 中の 000.00 KB をコピーしました)");
    const auto digitsAlike = [](std::wstring text) {
        std::replace_if(text.begin(), text.end(), [](wchar_t c) { return std::iswdigit(c); }, L'0');
        return text;
    };
    std::wstring slowest;
    // 2147483647 bytes left at rate 1 is the most the line can show; with digits mapped to 0 its
    // seconds must take exactly ten characters.
    lh::GetRemainText(2147483647, 0, 1, slowest);
    EXPECT_EQ(digitsAlike(slowest).find(L" 秒"), 10u);
    std::vector<std::wstring> sizes;  // the first size of each line
    for (const std::wstring& line : longest) {
        // The first size sits between "(" and " 中の".
        const size_t from = line.find(L"(") + 1;
        sizes.push_back(line.substr(from, line.find(L" 中の") - from));
    }
    // The unit is the text from the last blank on, as in " KB".
    const auto unit = [](const std::wstring& size) { return size.substr(size.rfind(L' ')); };
    std::vector<int32_t> shown = {0, 9, 99, 921, 922, 1023, 1024, 943718, 943719, 966367641, 966367642, 2147483647};
    // Grows by about a sixteenth each step, about 350 sizes across the int32 range; int64 keeps
    // the last step past 2147483647 from overflowing.
    for (int64_t size = 1; size < 2147483647; size = size * 17 / 16 + 1) shown.push_back(int32_t(size));
    for (const int32_t size : shown) {
        std::wstring text;
        lh::FormatSize(size, text);
        text = digitsAlike(text);
        const auto same =
            std::find_if(sizes.begin(), sizes.end(), [&](const std::wstring& s) { return unit(s) == unit(text); });
        ASSERT_NE(same, sizes.end()) << size;
        // The formatted size, digits alike, must be no longer than the longest size of its unit.
        EXPECT_LE(text.size(), same->size()) << size;
    }
}

}  // namespace
