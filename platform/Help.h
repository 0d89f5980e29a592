#pragma once
// Help: the programs name their help file "lumenhour.hlp", as ever; the help itself ships as
// HTML pages beside it and opens in the user's browser. A shell that opens a local page drops
// any "#…" of its address, and Wine's takes one for part of the file name: so each topic the
// programs open is a page of its own, "lumenhour.html" for context 0, "lumenhour-<context>.html"
// for another, which leads to its topic in the guide.
#include <windows.h>

#include <string>

namespace lh {

// "C:\Lumen Hour\lumenhour.hlp", 42 -> "C:\Lumen Hour\lumenhour-42.html"
std::wstring HelpTopicPage(const std::wstring& HelpFile, int Context);

// Opens that topic's page through the current shell. When nothing opens it, says so in a box
// (captioned Title, over Owner) that names the page, and gives false. A program that the shell
// starts for the page and that ends with an error while the help watches it (a browser launcher
// that finds no browser) has not opened it; meanwhile the thread's windows paint and tick, and
// input to them is dropped.
bool ShowHelpContext(const std::wstring& HelpFile, int Context, HWND Owner, const std::wstring& Title);

// How long a help request watches the program that opens its page (3 s), in milliseconds;
// returns the time it replaces.
DWORD SetHelpHandlerWait(DWORD Milliseconds);

}  // namespace lh
