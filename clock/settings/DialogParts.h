#pragma once
// What the settings dialogs share: the font they are designed in, their section headings and
// their message boxes.
#include <windows.h>

#include <cstdint>
#include <string>

#include "platform/ui/StdCtrls.h"

namespace lh {

// "MS UI Gothic", 12 pixels, Shift-JIS character set.
void UseDialogFont(ui::Control& Dialog);

// The width a check box needs for its caption in its own font: the box, the gap after it and the
// text as shown (accelerator marks left out).
int CheckBoxWidth(const ui::CheckBox& Box);

// A section heading: its picture at the page's left edge, its caption, and an etched line from
// the caption to the page's right edge.
void PlaceHeading(ui::WinControl& Page, int Top, ui::Image& Picture, ui::Label& Caption, ui::Bevel& Line,
                  const std::wstring& Text, const ui::Picture& Icon);

// The rule of the dialogs' number fields, run on each change of Field: a text that is not a
// decimal number becomes Default, selected so that typing replaces it; a number beyond Range's
// limits becomes the nearest limit. The field's number.
int32_t KeepNumberField(ui::Edit& Field, const ui::UpDown& Range, int32_t Default);

// A message box with the system's icon (IDI_INFORMATION, IDI_QUESTION...) as a user icon: the box
// then makes no sound of its own after the caller's beep. The button pressed.
int ShowIconBox(HWND Owner, const wchar_t* Text, const wchar_t* Caption, UINT Buttons, const wchar_t* Icon);

}  // namespace lh
