#pragma once
// Whether a text is a web address the clock may hand to the shell: an absolute http:// or
// https:// address with a host, and nothing the shell could take as a file, a program or a
// second argument (no blank, quote or control character).
#include <string_view>

namespace lh {

template <class Char>
constexpr bool IsWebAddress(std::basic_string_view<Char> Text) {
    auto startsWith = [&](const char* prefix) {
        size_t i = 0;
        for (; prefix[i]; ++i) {
            if (i >= Text.size()) return false;
            Char c = Text[i];
            if (c >= 'A' && c <= 'Z') c = Char(c - 'A' + 'a');
            if (c != Char(prefix[i])) return false;
        }
        return true;
    };
    size_t hostStart = 0;
    if (startsWith("http://")) hostStart = 7;
    else if (startsWith("https://")) hostStart = 8;
    else return false;
    for (Char c : Text)
        if (c <= Char(' ') || c == Char('"') || c == Char('<') || c == Char('>') || c == Char('\\') || c == Char(0x7F))
            return false;
    // A host: at least one character before the path, port, query or fragment.
    return hostStart < Text.size() && Text[hostStart] != Char('/') && Text[hostStart] != Char(':') &&
           Text[hostStart] != Char('?') && Text[hostStart] != Char('#');
}

constexpr bool IsWebAddress(std::wstring_view Text) { return IsWebAddress<wchar_t>(Text); }

}  // namespace lh
