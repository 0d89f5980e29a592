/*
 * Checks the comma-text splitter against its quoting and blank rules, then the pair helpers built
 * on it. GetCommaPair reads the first two items of one stored string, and MakeCommaPair writes two
 * values in a form GetCommaPair reads back unchanged. Narrow and wide strings follow the same
 * rules.
 */
#include "clock/core/CommaText.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char* text;
    std::vector<std::string> items;
};

class SplitCommaTextTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommaTextTest, Splits) {
    EXPECT_EQ(lh::SplitCommaText(std::string_view(GetParam().text)), GetParam().items);
}

// Outside quotes a blank or control character ends the item and a comma starts the next, so a
// trailing comma adds one empty item while blank-only text gives none. Inside quotes a doubled
// quote is one quote, and a closing quote ends the item even with text right after it, as the
// "ab"cd case shows.
INSTANTIATE_TEST_SUITE_P(Cases, SplitCommaTextTest, testing::Values(
    SplitCase{"", {}},
    SplitCase{"   ", {}},
    SplitCase{"a", {"a"}},
    SplitCase{"a,b,c", {"a", "b", "c"}},
    SplitCase{"  a , b ,c  ", {"a", "b", "c"}},
    SplitCase{"a b", {"a", "b"}},                       // a blank ends an unquoted item
    SplitCase{"a\tb", {"a", "b"}},                      // so does a control character
    SplitCase{"a,,b", {"a", "", "b"}},
    SplitCase{",a", {"", "a"}},
    SplitCase{"a,", {"a", ""}},                         // trailing comma: one empty item
    SplitCase{"\"x y\",z", {"x y", "z"}},               // quoted blank stays
    SplitCase{"\"a,b\",c", {"a,b", "c"}},
    SplitCase{"\"say \"\"hi\"\"\",2", {"say \"hi\"", "2"}},
    SplitCase{"\"\",x", {"", "x"}},
    SplitCase{"\"open", {"open"}},                      // unterminated quote runs to the end
    SplitCase{"\"ab\"cd,e", {"ab", "cd", "e"}},
    SplitCase{"\xe6\x99\x82\xe9\x96\x93,60", {"\xe6\x99\x82\xe9\x96\x93", "60"}}));  // UTF-8 stays whole

TEST(SplitCommaTextTest, StopsAtNul) {
    // The view is built with length 7 so the NUL lies inside it; splitting stops there, and "c,d"
    // is dropped.
    EXPECT_EQ(lh::SplitCommaText(std::string_view("a,b\0c,d", 7)), (std::vector<std::string>{"a", "b"}));
}

TEST(SplitCommaTextTest, WideTextSplitsTheSameWay) {
    EXPECT_EQ(lh::SplitCommaText(std::wstring_view(L"\"青 色\",  0x00FF00,x")),
              (std::vector<std::wstring>{L"青 色", L"0x00FF00", L"x"}));
}

// A string with fewer than two items clears both outputs, so even the one item of "single" is not
// kept; the "stale" start values show that each output is always overwritten.
TEST(GetCommaPairTest, TakesTheFirstTwoItems) {
    const std::vector<std::wstring> items{L"single", L"a,b,c", L"\"first one\",second", L""};
    struct { int index; const wchar_t* first; const wchar_t* second; } cases[] = {
        {0, L"", L""}, {1, L"a", L"b"}, {2, L"first one", L"second"}, {3, L"", L""}};
    for (const auto& c : cases) {
        std::wstring first = L"stale", second = L"stale";
        lh::GetCommaPair(c.index, items, first, second);
        EXPECT_EQ(first, c.first) << c.index;
        EXPECT_EQ(second, c.second) << c.index;
    }
}

// Each value is quoted and its inner quotes doubled, so commas, blanks and quotes survive the
// round trip through GetCommaPair.
TEST(MakeCommaPairTest, ReadsBackWhateverTheItemsHold) {
    struct { const wchar_t* first; const wchar_t* second; const wchar_t* text; } cases[] = {
        {L"blue.skn", L"ブルー", L"\"blue.skn\",\"ブルー\""},
        {L"my colours.skn", L"a, b", L"\"my colours.skn\",\"a, b\""},
        {L"q.skn", L"say \"hi\"", L"\"q.skn\",\"say \"\"hi\"\"\""},
        {L"", L"", L"\"\",\"\""},
    };
    for (const auto& c : cases) {
        const std::vector<std::wstring> items{lh::MakeCommaPair(c.first, c.second)};
        EXPECT_EQ(items[0], c.text);
        std::wstring first, second;
        lh::GetCommaPair(0, items, first, second);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

}  // namespace
