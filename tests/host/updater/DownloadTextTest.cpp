#include "updater/DownloadText.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatSize, ChangesUnitAtNineTenthsAndKeepsUpToTwoDecimals) {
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

}  // namespace
