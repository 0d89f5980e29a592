/*
 * Helpers the settings dialogs call while they build and run their pages. None of them holds
 * state; each acts only on the controls it is given.
 */
#include "clock/settings/DialogParts.h"

#include <algorithm>
#include <optional>

#include "clock/settings/RegistryKey.h"
#include "platform/ui/MessageBox.h"

namespace lh {

void UseDialogFont(ui::Control& Dialog) {
    Dialog.Font().SetName(L"MS UI Gothic");
    Dialog.Font().SetHeight(-12);
    Dialog.Font().SetCharset(SHIFTJIS_CHARSET);
}

namespace {

// What a caption shows: its accelerator marks left out.
std::wstring ShownText(const std::wstring& Caption) {
    // Each '&' drops out and takes the next character literally: "&Start" shows as "Start" and
    // "A&&B" as "A&B"; a final '&' stays.
    std::wstring shown;
    for (size_t i = 0; i < Caption.size(); ++i) {
        if (Caption[i] == L'&' && i + 1 < Caption.size()) ++i;
        shown += Caption[i];
    }
    return shown;
}

}  // namespace

// The 24 pixels cover the box and the gap before the text.
int CheckBoxWidth(const ui::CheckBox& Box) { return ui::MeasureText(Box.Font(), ShownText(Box.Caption())).cx + 24; }

void PlaceHeading(ui::WinControl& Page, int Top, ui::Image& Picture, ui::Label& Caption, ui::Bevel& Line,
                  const std::wstring& Text, const ui::Picture& Icon) {
    Picture.Create({.parent = &Page, .left = 8, .top = Top, .width = 16, .height = 16});
    Picture.SetTransparent(true);
    Picture.SetPicture(Icon);
    Caption.Create({.parent = &Page, .left = 28, .top = Top + 2, .caption = Text});
    // The caption may measure wider than designed: the line starts where it ends.
    const int left = Caption.Left() + Caption.Width() + 6;
    Line.SetShape(ui::bsTopLine);
    // The line sits at the caption's vertical middle and stops 8 pixels short of the right edge,
    // mirroring the picture's margin.
    Line.Create({.parent = &Page, .left = left, .top = Caption.Top() + Caption.Height() / 2,
                 .width = Page.ClientWidth() - 8 - left, .height = 2});
}

int32_t KeepNumberField(ui::Edit& Field, const ui::UpDown& Range, int32_t Default) {
    // No blanks are accepted, so " 5" also falls back to Default.
    const std::optional<int32_t> typed = ParseDecimalInt32(Field.Text());
    const int32_t value = typed.value_or(Default);
    // Writing the text raises the field's change handler once more, which then finds nothing to change.
    if (Field.Text() != std::to_wstring(value)) Field.SetText(std::to_wstring(value));
    if (!typed) Field.SelectAll();
    // With Range 1 to 60, "75" is rewritten as "60"; a Default outside the range is shown first
    // and then rewritten to the nearest limit.
    const int32_t kept = std::clamp(value, Range.Min(), Range.Max());
    if (kept != value) Field.SetText(std::to_wstring(kept));
    return kept;
}

int ShowIconBox(HWND Owner, const wchar_t* Text, const wchar_t* Caption, UINT Buttons, const wchar_t* Icon) {
    MSGBOXPARAMSW box{};
    box.cbSize = sizeof(box);
    box.hwndOwner = Owner;
    box.lpszText = Text;
    box.lpszCaption = Caption;
    // hInstance stays zero from the brace initialisation, so Icon names one of the system's icons.
    box.dwStyle = Buttons | MB_USERICON;
    box.lpszIcon = Icon;
    return ui::ShowMessageBox(box);
}

}  // namespace lh
