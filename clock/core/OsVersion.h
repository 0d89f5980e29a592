#pragma once
// The decisions behind IsWinNT and IsWinXPOrLater, apart from the system call.
#include <cstdint>

namespace lh {

inline constexpr bool IsNTPlatform(bool callSucceeded, uint32_t platformId) {
    return callSucceeded && platformId == 2;  // VER_PLATFORM_WIN32_NT
}

inline constexpr bool IsXPOrLaterVersion(uint32_t major, uint32_t minor) {
    return major > 5 || (major == 5 && minor >= 1);
}

}  // namespace lh
