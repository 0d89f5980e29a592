#pragma once
// Where a wrapped line of Japanese and Latin text may end. Japanese text breaks between any two
// of its characters except inside a katakana word, before a mark that may not begin a line (the
// full stop, the long-vowel mark, a small kana, a closing bracket) and after one that may not
// end it (an opening bracket); Latin text breaks only after a blank. The system's word break
// knows the blanks alone and cuts a run without them wherever the line is full. Portable.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lh::ui {

namespace line_breaks {

constexpr bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\x3000'; }

constexpr bool IsKatakana(wchar_t c) {
    return (c >= L'\x30A1' && c <= L'\x30FA') || c == L'\x30FC' || (c >= L'\xFF66' && c <= L'\xFF9F');
}

// Kana, ideographs, their punctuation and the full-width forms.
constexpr bool IsJapanese(wchar_t c) {
    return (c >= L'\x2E80' && c <= L'\x9FFF') || (c >= L'\xF900' && c <= L'\xFAFF') || (c >= L'\xFF00' && c <= L'\xFFEF');
}

constexpr bool MayNotBeginLine(wchar_t c) {
    constexpr std::wstring_view marks =
        L"、。，．・：；？！゛゜ヽヾゝゞ々ーぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ）］｝」』】〕〉》〙〗”’"
        L"｡｣､･ｧｨｩｪｫｬｭｮｯｰ!),.:;?]}";
    return marks.find(c) != std::wstring_view::npos;
}

constexpr bool MayNotEndLine(wchar_t c) {
    constexpr std::wstring_view marks = L"（［｛「『【〔〈《〘〖“‘｢([{";
    return marks.find(c) != std::wstring_view::npos;
}

}  // namespace line_breaks

// Whether a line may end between Text[At - 1] and Text[At].
constexpr bool MayBreakBefore(std::wstring_view Text, size_t At) {
    using namespace line_breaks;
    if (At == 0 || At >= Text.size()) return false;
    const wchar_t before = Text[At - 1], after = Text[At];
    if (IsBlank(after)) return false;  // the line ends after its blanks
    if (IsBlank(before)) return true;
    if (MayNotBeginLine(after) || MayNotEndLine(before)) return false;
    if (IsKatakana(before) && IsKatakana(after)) return false;
    return IsJapanese(before) || IsJapanese(after);
}

// Text in lines no wider than Width as Measure(std::wstring_view) gives widths: each line ends at
// the text's own line break or at the last place above where the line still fits; a run that
// does not fit a line by itself is cut where the line is full. Blanks at the end of a line are
// left out of it, and at the start of the next one.
template <class MeasureFn>
std::vector<std::wstring> WrapLines(std::wstring_view Text, int Width, MeasureFn Measure) {
    const auto trimmed = [](std::wstring_view line) {
        while (!line.empty() && line_breaks::IsBlank(line.back())) line.remove_suffix(1);
        return line;
    };
    std::vector<std::wstring> lines;
    for (;;) {
        const size_t newline = Text.find(L'\n');
        std::wstring_view paragraph = Text.substr(0, newline);
        if (!paragraph.empty() && paragraph.back() == L'\r') paragraph.remove_suffix(1);
        size_t start = 0;
        do {
            size_t end = start + 1;
            while (end <= paragraph.size() && Measure(trimmed(paragraph.substr(start, end - start))) <= Width) ++end;
            size_t stop = paragraph.size();
            if (end <= paragraph.size()) {  // the character at end - 1 overflows the line
                stop = end - 1;
                while (stop > start && !MayBreakBefore(paragraph, stop)) --stop;
                if (stop == start) stop = end - 1 > start ? end - 1 : start + 1;
            }
            lines.emplace_back(trimmed(paragraph.substr(start, stop - start)));
            start = stop;
            while (start < paragraph.size() && line_breaks::IsBlank(paragraph[start])) ++start;
        } while (start < paragraph.size());
        if (newline == std::wstring_view::npos) break;
        Text.remove_prefix(newline + 1);
    }
    return lines;
}

}  // namespace lh::ui
