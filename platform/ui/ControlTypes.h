#pragma once
// Layout and input vocabulary of the controls, shared with portable geometry code.
#include <cstdint>

#include "platform/ui/EnumSet.h"

namespace lh::ui {

enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAnchorKind : std::uint8_t { akLeft, akTop, akRight, akBottom };
using TAnchors = EnumSet<TAnchorKind>;
enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };

enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };
enum TShiftKind : std::uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = EnumSet<TShiftKind>;

}  // namespace lh::ui
