#pragma once
// The time servers offered when the history is empty. The first is also the server the main
// window synchronises with while none is saved.
#include <array>

namespace lh {

inline constexpr std::array<const wchar_t*, 3> TimeServerHosts = {
    L"ntp.nict.jp",      // Japan's national time service
    L"jp.pool.ntp.org",  // the public NTP pool's servers in Japan
    L"pool.ntp.org",     // the public NTP pool worldwide
};

}  // namespace lh
