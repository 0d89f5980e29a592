#include "platform/Help.h"

#include "platform/Shell.h"
#include "platform/Text.h"

namespace lh {

std::wstring HelpTopicAddress(const std::wstring& HelpFile, int Context) {
    std::wstring page = HelpFile;
    auto dot = page.find_last_of(L".\\/:");
    if (dot != std::wstring::npos && page[dot] == L'.') page.resize(dot);
    page += L".html";

    // A file address: forward slashes, and the bytes of UTF-8 that are not plain characters
    // percent-encoded, so blanks and Japanese folder names survive the browser.
    std::wstring address = L"file:///";
    static const wchar_t hex[] = L"0123456789ABCDEF";
    for (unsigned char c : Utf8FromWide(page)) {
        if (c == '\\') {
            address += L'/';
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                   std::wstring_view(L"/:-._~").find(wchar_t(c)) != std::wstring_view::npos) {
            address += wchar_t(c);
        } else {
            address += L'%';
            address += hex[c >> 4];
            address += hex[c & 15];
        }
    }
    return address + L"#context-" + std::to_wstring(Context);
}

bool ShowHelpContext(const std::wstring& HelpFile, int Context, HWND Owner) {
    return CurrentShell().Open(HelpTopicAddress(HelpFile, Context), {}, {}, Owner);
}

}  // namespace lh
