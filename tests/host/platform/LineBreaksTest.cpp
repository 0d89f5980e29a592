#include "platform/ui/LineBreaks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::wstring>;

// Characters beyond the basic plane as the surrogate pairs Windows holds them in, whatever the
// width of wchar_t here.
const std::wstring Yoshi{wchar_t(0xD842), wchar_t(0xDFB7)};     // 𠮷, an ideograph
const std::wstring Smile{wchar_t(0xD83D), wchar_t(0xDE00)};     // 😀
const std::wstring ThumbsUp{wchar_t(0xD83D), wchar_t(0xDC4D)};  // 👍
const std::wstring SkinTone{wchar_t(0xD83C), wchar_t(0xDFFD)};  // its medium skin tone
const std::wstring BoldA{wchar_t(0xD835), wchar_t(0xDC00)};     // 𝐀, a letter

// Half-width characters 6 pixels wide, the others 12, as a 12-pixel Japanese font draws them; a
// character beyond the basic plane is one of the others, half of it draws nothing.
int Measure(std::wstring_view text) {
    int width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            width += 12;
            ++i;
        } else if (c < 0xD800 || c > 0xDFFF) {
            width += c < 0x2E80 ? 6 : 12;
        }
    }
    return width;
}

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\x3000'; }

// What holds for any wrapping of a paragraph: no line is empty or blank alone, none begins or
// ends inside a surrogate pair, and the lines, joined, are the text less the blanks at the breaks.
void ExpectWholeLines(std::wstring_view text, const Lines& lines, int width) {
    SCOPED_TRACE(testing::Message() << "width " << width);
    if (std::all_of(text.begin(), text.end(), IsBlank)) {  // nothing to show
        EXPECT_EQ(lines, Lines{L""});
        return;
    }
    size_t at = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::wstring& line = lines[i];
        ASSERT_FALSE(line.empty()) << "line " << i;
        EXPECT_FALSE(std::all_of(line.begin(), line.end(), IsBlank)) << "line " << i;
        EXPECT_FALSE(line.front() >= 0xDC00 && line.front() <= 0xDFFF) << "line " << i;
        EXPECT_FALSE(line.back() >= 0xD800 && line.back() <= 0xDBFF) << "line " << i;
        if (i > 0)
            while (at < text.size() && IsBlank(text[at])) ++at;
        ASSERT_EQ(text.substr(at, line.size()), line) << "line " << i;
        at += line.size();
        // Wider than the line only where it holds one character (after an indent).
        size_t lead = 0;
        while (IsBlank(line[lead])) ++lead;
        if (Measure(line) > width) {
            EXPECT_EQ(lh::ui::line_breaks::NextChar(line, lead), line.size()) << "line " << i;
        }
    }
    while (at < text.size() && IsBlank(text[at])) ++at;
    EXPECT_EQ(at, text.size());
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
        {"an ideographic-space indent stays on the first line", L"\u3000プロキシサーバー", 60,
         {L"\u3000プロキシ", L"サーバー"}},
        {"a blank indent stays on the first line", L"  Download", 40, {L"  Down", L"load"}},
        {"an indent wider than the line takes its first character along", L"\u3000\u3000あい", 12,
         {L"\u3000\u3000あ", L"い"}},
        {"ideographs beyond the basic plane break as the others", L"あ" + Yoshi + Yoshi + Yoshi + Yoshi, 44, {L"あ" + Yoshi + Yoshi, Yoshi + Yoshi}},
        {"a cut keeps a surrogate pair whole", L"a" + BoldA + L"b" + BoldA, 12, {L"a", BoldA, L"b", BoldA}},
        {"pictographs break as ideographs", Smile + Smile + Smile, 30, {Smile + Smile, Smile}},
        {"an emoji keeps its skin tone", L"あ" + ThumbsUp + SkinTone, 24, {L"あ", ThumbsUp + SkinTone}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Lines lines = Wrap(c.text, c.width);
        EXPECT_EQ(lines, c.lines);
        if (c.text.find(L'\n') == std::wstring::npos) ExpectWholeLines(c.text, lines, c.width);
    }
}

TEST(WrapLines, EveryWidthGivesWholeLines) {
    const std::wstring texts[] = {
        L"るーめんあわーのアップデート機能はHTTPで通信を行います。ネットワーク内にプロキシ サーバーがある場合は"
        L"設定をしてください。",
        L"\u3000プロキシサーバーの設定", L"  Download the new version  now", L"あ" + Yoshi + Yoshi + Yoshi + Yoshi, Yoshi + L"a" + Yoshi + L" b" + Smile + Smile + L"「" + Yoshi + L"」。",
        L"a" + BoldA + L"b" + BoldA + L" c" + BoldA, L"\u3000 \u3000", L"x", L"",
    };
    for (const std::wstring& text : texts)
        for (int width = 0; width <= 100; ++width) ExpectWholeLines(text, Wrap(text, width), width);
}

TEST(CutToWidth, AHintTooLongIsCutBetweenCharactersWithAnEllipsis) {
    struct Case {
        const char* name;
        std::wstring text;
        int width;
        std::wstring shown;
    };
    const Case cases[] = {
        {"a text that fits stays whole", L"あいう", 36, L"あいう"},
        {"a longer one keeps what fits with the mark", L"あいうえお", 36, L"あい…"},
        {"Latin text is cut inside its word", L"Download", 30, L"Down…"},
        {"no blank is left before the mark", L"ab  cdef", 30, L"ab…"},
        {"a surrogate pair stays whole or goes", L"あ" + Yoshi + Yoshi, 29, L"あ…"},
        {"the mark alone where nothing more fits", L"あいう", 12, L"…"},
        {"the mark alone where not even it fits", L"あいう", 4, L"…"},
        {"an empty text stays empty", L"", 0, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lh::ui::CutToWidth(c.text, c.width, Measure), c.shown);
    }
}

TEST(MayBreakBefore, JapaneseAndLatinRules) {
    struct Case {
        std::wstring text;
        size_t at;
        bool breaks;
    };
    const Case cases[] = {
        {L"かな", 1, true},   {L"漢字", 1, true},  {L"カナ", 1, false}, {L"かカ", 1, true},
        {L"ab", 1, false},    {L"a b", 2, true},   {L"a b", 1, false},  {L"あ。", 1, false},
        {L"（あ", 1, false},  {L"あa", 1, true},   {L"aあ", 1, true},   {L"ｶﾅ", 1, false},
        {L"あ", 0, false},    {L"あ", 1, false},   {Yoshi + Yoshi, 2, true}, {Yoshi + Yoshi, 1, false},
        {Yoshi + Yoshi, 3, false}, {L"a" + Yoshi, 1, true}, {Smile + Smile, 2, true}, {ThumbsUp + SkinTone, 2, false},
        {Smile + L"\u200D" + Smile, 2, false}, {Smile + L"\u200D" + Smile, 3, false}, {Yoshi + L"。", 2, false},
    };
    for (const Case& c : cases) EXPECT_EQ(lh::ui::MayBreakBefore(c.text, c.at), c.breaks) << testing::PrintToString(c.text) << " " << c.at;
}

}  // namespace
