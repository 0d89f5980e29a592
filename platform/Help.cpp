#include "platform/Help.h"

#include <utility>

#include "platform/Shell.h"
#include "platform/ui/HeldInputWait.h"

namespace lh {
namespace {

// Long enough for a launcher to find no browser, short enough not to hold the user up when
// the browser itself keeps running.
DWORD handlerWaitMs = 3000;

// Whether the shell opened Page (through ClassName's program, or its own when empty). The shell
// is content once it has started a program; a launcher that finds no browser only says so in
// its exit code (Wine's for web addresses exits with 1).
bool Opened(Shell& shell, const std::wstring& Page, const std::wstring& ClassName, HWND Owner) {
    KernelHandle handler;
    if (!shell.OpenDocument(Page, ClassName, Owner, handler)) return false;
    if (!handler) return true;
    ui::HeldInputWait{}.Wait(handler.Get(), handlerWaitMs);
    DWORD code = 0;
    return WaitForSingleObject(handler.Get(), 0) != WAIT_OBJECT_0 || !GetExitCodeProcess(handler.Get(), &code) ||
           code == 0;
}

}  // namespace

std::wstring HelpTopicPage(const std::wstring& HelpFile, int Context) {
    std::wstring page = HelpFile;
    auto dot = page.find_last_of(L".\\/:");
    if (dot != std::wstring::npos && page[dot] == L'.') page.resize(dot);
    if (Context != 0) page += L"-" + std::to_wstring(Context);
    return page + L".html";
}

bool ShowHelpContext(const std::wstring& HelpFile, int Context, HWND Owner, const std::wstring& Title) {
    const std::wstring page = HelpTopicPage(HelpFile, Context);
    Shell& shell = CurrentShell();
    if (Opened(shell, page, {}, Owner)) return true;
    const bool exists = GetFileAttributesW(page.c_str()) != INVALID_FILE_ATTRIBUTES;
    // No program for .html pages (a Wine prefix without its HTML engine has none): the browser
    // of web addresses opens a local page as well.
    if (exists && Opened(shell, page, L"http", Owner)) return true;
    const std::wstring text = exists ? L"ヘルプを開けませんでした。\r\nこのファイルをブラウザーで開いてください。\r\n\r\n" + page
                                     : L"ヘルプのファイルが見つかりません。\r\n\r\n" + page;
    MessageBeep(MB_ICONWARNING);
    MessageBoxW(Owner, text.c_str(), Title.c_str(), MB_OK | MB_ICONWARNING);
    return false;
}

DWORD SetHelpHandlerWait(DWORD Milliseconds) { return std::exchange(handlerWaitMs, Milliseconds); }

}  // namespace lh
