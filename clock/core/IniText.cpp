/*
 * Looks up one key in INI text held in memory, without first building a table. FindIniValue scans
 * line by line, tracks whether the current section matches, and returns a view into Text for the
 * first matching key.
 */
#include "clock/core/IniText.h"

namespace lh {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Case folding covers ASCII only, so the bytes of multi-byte text compare exactly.
char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    return true;
}

std::string_view Unquote(std::string_view v) {
    // Only a matching pair of the same quote kind is stripped, and only once: '"x"' gives x, while
    // a value opening with a double quote and closing with a single one stays as it is.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

std::optional<std::string_view> FindIniValue(std::string_view Text, std::string_view Section, std::string_view Key) {
    Section = Trim(Section);
    Key = Trim(Key);
    bool inSection = false;
    while (!Text.empty()) {
        const size_t end = Text.find_first_of("\r\n");
        std::string_view line = Trim(Text.substr(0, end));
        // Only one break character is stepped past, so a CR LF pair leaves an empty line next time
        // round, which matches nothing.
        Text.remove_prefix(end == Text.npos ? Text.size() : end + 1);

        if (!line.empty() && line.front() == '[') {
            const size_t close = line.find(']');
            // A header without its bracket is no header; its section goes on.
            if (close != line.npos) inSection = SameName(Trim(line.substr(1, close - 1)), Section);
            continue;
        }
        // Keys before the first header belong to no section and are never found.
        if (!inSection) continue;
        const size_t equals = line.find('=');
        if (equals == line.npos || !SameName(Trim(line.substr(0, equals)), Key)) continue;
        // The first matching key wins. A repeated section is searched again, because a later
        // header of the same name turns inSection back on.
        return Unquote(Trim(line.substr(equals + 1)));
    }
    return std::nullopt;
}

std::string ReadIniString(std::string_view Text, std::string_view Section, std::string_view Key,
                          std::string_view Default) {
    return std::string(FindIniValue(Text, Section, Key).value_or(Default));
}

}  // namespace lh
