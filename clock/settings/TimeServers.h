#pragma once
// The time servers offered when the history is empty, and the rules for a server name as the
// user gives it. Portable.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lh {

inline constexpr std::array<const wchar_t*, 3> TimeServerHosts = {
    L"ntp.nict.jp",      // Japan's national time service
    L"jp.pool.ntp.org",  // the public NTP pool's servers in Japan
    L"pool.ntp.org",     // the public NTP pool worldwide
};

// A server name without the blanks typed or pasted around it (the ideographic one too): no host
// name holds one, and the name lookup would take them as part of the name.
inline std::wstring TrimServerName(std::wstring_view Name) {
    constexpr std::wstring_view blanks = L" \t\r\n\v\f\u3000";
    const size_t first = Name.find_first_not_of(blanks);
    if (first == std::wstring_view::npos) return {};
    return std::wstring(Name.substr(first, Name.find_last_not_of(blanks) - first + 1));
}

// Host names do not depend on the case of their (ASCII) letters; blanks around them are no part
// of them.
inline bool SameServer(std::wstring_view A, std::wstring_view B) {
    const std::wstring a = TrimServerName(A), b = TrimServerName(B);
    if (a.size() != b.size()) return false;
    const auto lower = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? wchar_t(c - L'A' + L'a') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// The history, most recent first, once Server is used: Server on top in the spelling given, no
// other spelling of it left, at most MaxCount servers. An empty server names none to remember.
inline std::vector<std::wstring> ServerHistoryAfter(std::vector<std::wstring> History, const std::wstring& Server,
                                                    size_t MaxCount) {
    if (Server.empty()) return History;
    std::erase_if(History, [&](const std::wstring& item) { return SameServer(item, Server); });
    History.insert(History.begin(), Server);
    if (History.size() > MaxCount) History.resize(MaxCount);
    return History;
}

}  // namespace lh
