#include "platform/ui/LineBreaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::wstring>;

// Half-width characters 6 pixels wide, the others 12, as a 12-pixel Japanese font draws them.
int Measure(std::wstring_view text) {
    int width = 0;
    for (wchar_t c : text) width += c < 0x2E80 ? 6 : 12;
    return width;
}

Lines Wrap(std::wstring_view text, int width) { return lh::ui::WrapLines(text, width, Measure); }

TEST(WrapLines, TheOptionsDialogsProxyNoteBreaksBeforeTheKatakanaWordNotInsideIt) {
    const std::wstring note = L"るーめんあわーのアップデート機能はHTTPで通信を行います。"
                              L"ネットワーク内にプロキシ サーバーがある場合は設定をしてください。";
    // Full, the first line would end in "プロ".
    ASSERT_LE(Measure(L"るーめんあわーのアップデート機能はHTTPで通信を行います。ネットワーク内にプロ"), 460);
    ASSERT_GT(Measure(L"るーめんあわーのアップデート機能はHTTPで通信を行います。ネットワーク内にプロキ"), 460);
    EXPECT_EQ(Wrap(note, 460), (Lines{L"るーめんあわーのアップデート機能はHTTPで通信を行います。ネットワーク内に",
                                      L"プロキシ サーバーがある場合は設定をしてください。"}));
}

TEST(WrapLines, EachLineEndsWhereTheTextMayBreak) {
    struct Case {
        const char* name;
        std::wstring text;
        int width;
        Lines lines;
    };
    const Case cases[] = {
        {"between kana", L"あいうえお", 36, {L"あいう", L"えお"}},
        {"a full stop stays with the character before it", L"あいう。", 36, {L"あい", L"う。"}},
        {"a long-vowel mark stays with its word", L"あいサーバ", 36, {L"あい", L"サーバ"}},
        {"small kana do not begin a line", L"あいきゃく", 36, {L"あい", L"きゃく"}},
        {"an opening bracket goes with what follows", L"あい「う」", 36, {L"あい", L"「う」"}},
        {"Latin words break at blanks, the blank left out", L"ab cd ef", 30, {L"ab cd", L"ef"}},
        {"a Latin word inside Japanese stays whole", L"あいHTTPで", 40, {L"あい", L"HTTPで"}},
        {"a run longer than a line is cut where it is full", L"アイウエオカ", 36, {L"アイウ", L"エオカ"}},
        {"a katakana word breaks at its blank", L"プロキシ サーバー", 72, {L"プロキシ", L"サーバー"}},
        {"the text's own line breaks stay, empty lines too", L"あ\r\n\r\nいう", 100, {L"あ", L"", L"いう"}},
        {"a text that fits is one line", L"あいう", 36, {L"あいう"}},
        {"an empty text is one empty line", L"", 36, {L""}},
        {"a character wider than the line still takes a line", L"あい", 6, {L"あ", L"い"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Lines lines = Wrap(c.text, c.width);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(MayBreakBefore, JapaneseAndLatinRules) {
    struct Case {
        const wchar_t* text;
        size_t at;
        bool breaks;
    };
    const Case cases[] = {
        {L"かな", 1, true},   {L"漢字", 1, true},  {L"カナ", 1, false}, {L"かカ", 1, true},
        {L"ab", 1, false},    {L"a b", 2, true},   {L"a b", 1, false},  {L"あ。", 1, false},
        {L"（あ", 1, false},  {L"あa", 1, true},   {L"aあ", 1, true},   {L"ｶﾅ", 1, false},
        {L"あ", 0, false},    {L"あ", 1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(lh::ui::MayBreakBefore(c.text, c.at), c.breaks) << c.text << " " << c.at;
}

}  // namespace
