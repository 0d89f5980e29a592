#pragma once
// The three warning colours (0xBBGGRR) of a running-out time: the schedule pages' time lefts and
// the user timers' marks use the same ones.
#include <cstdint>

namespace lh {

using ColorValue = uint32_t;

inline constexpr ColorValue WarningColorUnder60 = 0x0010FF;   // RGB(255, 16, 0)
inline constexpr ColorValue WarningColorUnder180 = 0x0060FF;  // RGB(255, 96, 0)
inline constexpr ColorValue WarningColorUnder300 = 0x0080FF;  // RGB(255, 128, 0)

}  // namespace lh
