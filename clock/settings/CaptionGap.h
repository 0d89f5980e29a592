#pragma once
// The blank caption of a group box whose top edge carries a check box: blanks a little narrower
// than the check box, so that the frame's line stops where the box sits on it.
#include <string>

#include "platform/ui/Graphics.h"

namespace lh {

// The smallest n >= 1 with n blanks at least Width wide, less one; 0 when a blank has no width.
constexpr int CaptionGapBlanks(int BlankWidth, int Width) {
    if (BlankWidth <= 0 || Width <= BlankWidth) return 0;
    return (Width + BlankWidth - 1) / BlankWidth - 1;
}

// The blanks for a check box Width pixels wide, a blank measured in Font.
inline void MakeCaptionGap(const ui::Font& Font, int Width, std::wstring& S) {
    S.assign(size_t(CaptionGapBlanks(ui::MeasureText(Font, L" ").cx, Width)), L' ');
}

}  // namespace lh
