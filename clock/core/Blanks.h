#pragma once
// The blanks a user types or pastes around a name or a number. Portable.
#include <string>
#include <string_view>

namespace lh {

// Unicode's white space, and the invisible format characters that a copy from a web page or a
// document brings along (the zero-width space, the word joiner, the byte-order mark).
constexpr bool IsBlank(wchar_t C) {
    switch (C) {
        case L'\t': case L'\n': case L'\v': case L'\f': case L'\r': case L' ':
        case L'\u0085': case L'\u00A0': case L'\u1680':
        case L'\u2028': case L'\u2029': case L'\u202F': case L'\u205F': case L'\u3000':
        case L'\u200B': case L'\u2060': case L'\uFEFF':
            return true;
        default:
            return C >= L'\u2000' && C <= L'\u200A';
    }
}

// Text without the blanks before and after it; those inside stay.
inline std::wstring TrimBlanks(std::wstring_view Text) {
    size_t first = 0, end = Text.size();
    while (first < end && IsBlank(Text[first])) ++first;
    while (end > first && IsBlank(Text[end - 1])) --end;
    return std::wstring(Text.substr(first, end - first));
}

}  // namespace lh
