#pragma once
// The time servers offered when the history is empty, and the rules for a server name as the
// user gives it. Portable.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "clock/core/Blanks.h"

namespace lh {

inline constexpr std::array<const wchar_t*, 3> TimeServerHosts = {
    L"ntp.nict.jp",      // Japan's national time service
    L"jp.pool.ntp.org",  // the public NTP pool's servers in Japan
    L"pool.ntp.org",     // the public NTP pool worldwide
};

// A server name without the blanks typed or pasted around it: no host name holds one, and the
// name lookup would take them as part of the name.
inline std::wstring TrimServerName(std::wstring_view Name) { return TrimBlanks(Name); }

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

// The history, most recent first, once Server is applied: Server on top, then the others in their
// order, each name once in its spelling nearest the top, without its blanks, no empty name, at
// most MaxCount names. An empty Server adds none, but the history is folded all the same.
inline std::vector<std::wstring> ServerHistoryAfter(const std::vector<std::wstring>& History, std::wstring_view Server,
                                                    size_t MaxCount) {
    std::vector<std::wstring> after;
    const auto keep = [&](std::wstring_view Item) {
        std::wstring name = TrimServerName(Item);
        if (name.empty() || after.size() >= MaxCount) return;
        for (const std::wstring& kept : after)
            if (SameServer(kept, name)) return;
        after.push_back(std::move(name));
    };
    keep(Server);
    for (const std::wstring& item : History) keep(item);
    return after;
}

}  // namespace lh
