#pragma once
// What the settings dialogs share: the font they are designed in, and their section headings.
#include <string>

#include "platform/ui/StdCtrls.h"

namespace lh {

// "MS UI Gothic", 12 pixels, Shift-JIS character set.
void UseDialogFont(ui::Control& Dialog);

// A section heading: its picture at the page's left edge, its caption, and an etched line from
// the caption to the page's right edge.
void PlaceHeading(ui::WinControl& Page, int Top, ui::Image& Picture, ui::Label& Caption, ui::Bevel& Line,
                  const std::wstring& Text, const ui::Picture& Icon);

}  // namespace lh
