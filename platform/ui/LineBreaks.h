#pragma once
// Where a wrapped line of Japanese and Latin text may end. Japanese text breaks between any two
// of its characters except inside a katakana word, before a mark that may not begin a line (the
// full stop, the long-vowel mark, a small kana, a closing bracket) and after one that may not
// end it (an opening bracket); Latin text breaks only after a blank. The system's word break
// knows the blanks alone and cuts a run without them wherever the line is full. Portable.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lh::ui {

namespace line_breaks {

constexpr bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\x3000'; }

constexpr bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Where the character after Text[At] begins: a surrogate pair is one character.
constexpr size_t NextChar(std::wstring_view Text, size_t At) {
    return At + 1 < Text.size() && IsHighSurrogate(Text[At]) && IsLowSurrogate(Text[At + 1]) ? At + 2 : At + 1;
}

// The character that begins at At, and the one that ends there.
constexpr char32_t CharAt(std::wstring_view Text, size_t At) {
    if (NextChar(Text, At) == At + 2) return 0x10000 + ((char32_t(Text[At]) - 0xD800) << 10) + (Text[At + 1] - 0xDC00);
    return Text[At];
}
constexpr char32_t CharBefore(std::wstring_view Text, size_t At) {
    if (At >= 2 && IsLowSurrogate(Text[At - 1]) && IsHighSurrogate(Text[At - 2])) return CharAt(Text, At - 2);
    return Text[At - 1];
}

constexpr bool IsKatakana(char32_t c) {
    return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC || (c >= 0xFF66 && c <= 0xFF9F);
}

// Kana, ideographs (those beyond the basic plane too), their punctuation, the full-width forms
// and the pictographs: a line may end on either side of them.
constexpr bool IsJapanese(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// What joins a character to the one before it: a variation selector, an emoji's skin tone, and
// both sides of a zero-width joiner.
constexpr bool JoinsPrevious(char32_t c) {
    return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0x200D;
}

constexpr bool MayNotBeginLine(char32_t c) {
    constexpr std::wstring_view marks =
        L"、。，．・：；？！゛゜ヽヾゝゞ々ーぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ）］｝」』】〕〉》〙〗”’"
        L"｡｣､･ｧｨｩｪｫｬｭｮｯｰ!),.:;?]}";
    return c <= 0xFFFF && marks.find(wchar_t(c)) != std::wstring_view::npos;
}

constexpr bool MayNotEndLine(char32_t c) {
    constexpr std::wstring_view marks = L"（［｛「『【〔〈《〘〖“‘｢([{";
    return c <= 0xFFFF && marks.find(wchar_t(c)) != std::wstring_view::npos;
}

}  // namespace line_breaks

// Whether a line may end between Text[At - 1] and Text[At]; never inside a surrogate pair.
constexpr bool MayBreakBefore(std::wstring_view Text, size_t At) {
    using namespace line_breaks;
    if (At == 0 || At >= Text.size()) return false;
    if (IsLowSurrogate(Text[At]) && IsHighSurrogate(Text[At - 1])) return false;
    const char32_t before = CharBefore(Text, At), after = CharAt(Text, At);
    if (IsBlank(after)) return false;  // the line ends after its blanks
    if (IsBlank(before)) return true;
    if (JoinsPrevious(after) || before == 0x200D) return false;
    if (MayNotBeginLine(after) || MayNotEndLine(before)) return false;
    if (IsKatakana(before) && IsKatakana(after)) return false;
    return IsJapanese(before) || IsJapanese(after);
}

// Text in lines no wider than Width as Measure(std::wstring_view) gives widths: each line ends at
// the text's own line break or at the last place above where the line still fits; a run that
// does not fit a line by itself is cut where the line is full, between two characters. Blanks at
// the end of a line are left out of it, and at the start of the next one; those that begin a
// paragraph (an indent) stay, and a line never holds them alone.
template <class MeasureFn>
std::vector<std::wstring> WrapLines(std::wstring_view Text, int Width, MeasureFn Measure) {
    using line_breaks::IsBlank;
    using line_breaks::NextChar;
    const auto trimmed = [](std::wstring_view line) {
        while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
        return line;
    };
    std::vector<std::wstring> lines;
    for (;;) {
        const size_t newline = Text.find(L'\n');
        std::wstring_view paragraph = Text.substr(0, newline);
        if (!paragraph.empty() && paragraph.back() == L'\r') paragraph.remove_suffix(1);
        const size_t size = paragraph.size();
        size_t start = 0;
        do {
            size_t ink = start;  // the line's first character that is not a blank
            while (ink < size && IsBlank(paragraph[ink])) ++ink;
            size_t fit = start;  // the line start ... fit fits
            while (fit < size) {
                const size_t next = NextChar(paragraph, fit);
                if (Measure(trimmed(paragraph.substr(start, next - start))) > Width) break;
                fit = next;
            }
            size_t stop = fit;
            if (fit < size) {  // the character at fit overflows the line
                while (stop > ink && !MayBreakBefore(paragraph, stop)) --stop;
                if (stop <= ink) stop = fit > ink ? fit : std::min(NextChar(paragraph, ink), size);
            }
            lines.emplace_back(trimmed(paragraph.substr(start, stop - start)));
            start = stop;
            while (start < size && IsBlank(paragraph[start])) ++start;
        } while (start < size);
        if (newline == std::wstring_view::npos) break;
        Text.remove_prefix(newline + 1);
    }
    return lines;
}

// Text as one line no wider than Width: whole when it fits, else cut between two characters and
// ended with "…", the blanks before it left out ("…" alone when nothing more fits).
template <class MeasureFn>
std::wstring CutToWidth(std::wstring_view Text, int Width, MeasureFn Measure) {
    if (Measure(Text) <= Width) return std::wstring(Text);
    constexpr std::wstring_view mark = L"\x2026";
    std::wstring line;
    size_t cut = 0;  // Text up to cut fits with the mark
    for (size_t next = 0; next < Text.size();) {
        next = line_breaks::NextChar(Text, next);
        line.assign(Text.substr(0, next)).append(mark);
        if (Measure(line) > Width) break;
        cut = next;
    }
    while (cut > 0 && line_breaks::IsBlank(Text[cut - 1])) --cut;
    return line.assign(Text.substr(0, cut)).append(mark);
}

}  // namespace lh::ui
