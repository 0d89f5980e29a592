#pragma once
// Help: the programs name their help file "lumenhour.hlp", as ever; the help itself ships as
// the HTML page of the same name beside it, whose topics are anchors "context-<number>", and
// opens in the user's browser.
#include <windows.h>

#include <string>

namespace lh {

// "C:\Lumen Hour\lumenhour.hlp", 42 -> "file:///C:/Lumen%20Hour/lumenhour.html#context-42"
std::wstring HelpTopicAddress(const std::wstring& HelpFile, int Context);

// Opens that topic through the current shell; false when it could not be opened.
bool ShowHelpContext(const std::wstring& HelpFile, int Context, HWND Owner = nullptr);

}  // namespace lh
