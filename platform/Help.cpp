#include "platform/Help.h"

#include "platform/Shell.h"

namespace lh {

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
    if (shell.Open(page, {}, {}, Owner)) return true;
    const bool exists = GetFileAttributesW(page.c_str()) != INVALID_FILE_ATTRIBUTES;
    // No program for .html pages (a Wine prefix without its HTML engine has none): the browser
    // of web addresses opens a local page as well.
    if (exists && shell.OpenWithClass(page, L"http", Owner)) return true;
    const std::wstring text = exists ? L"ヘルプを開けませんでした。\r\nこのファイルをブラウザーで開いてください。\r\n\r\n" + page
                                     : L"ヘルプのファイルが見つかりません。\r\n\r\n" + page;
    MessageBeep(MB_ICONWARNING);
    MessageBoxW(Owner, text.c_str(), Title.c_str(), MB_OK | MB_ICONWARNING);
    return false;
}

}  // namespace lh
