#pragma once
// Text on the system clipboard.
#include <windows.h>

#include <string>

namespace lh {

// Replaces the clipboard's contents with Text (CF_UNICODETEXT); false when the clipboard could
// not be opened or filled.
bool SetClipboardText(HWND Owner, const std::wstring& Text);
// The clipboard's text; empty when it holds none.
std::wstring ClipboardText(HWND Owner);

}  // namespace lh
