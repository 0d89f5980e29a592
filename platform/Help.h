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

// Opens that topic's page through the current shell, once: through the program of .html pages,
// or where the shell has none, of web addresses. When the shell refuses it, says so in a box
// (captioned Title, over Owner) that names the page, and gives false. Otherwise the program the
// shell started for it is watched without holding anything up: one that ends with 1 while watched
// (a browser launcher that finds no browser) has not opened it, and the box comes then; any other
// end, and one still running when the watch is over, has.
bool ShowHelpContext(const std::wstring& HelpFile, int Context, HWND Owner, const std::wstring& Title);

// Lets each watch of a help this thread asked for run to its end (its program's end, or the watch
// over: never longer), handling messages meanwhile, with the box of one whose program has not
// opened the page. A program calls it as it ends, once its windows are gone, so that a help asked
// for just before is not left unanswered; with no watch pending it returns at once.
void FinishHelpWatches();

// How long a help request watches the program that opens its page (3 s), in milliseconds;
// returns the time it replaces.
DWORD SetHelpHandlerWait(DWORD Milliseconds);

}  // namespace lh
