/*
 * Puts Unicode text on the Windows clipboard and reads it back. Both directions open the clipboard
 * through a short retry loop, because another process may be holding it. The text is copied into
 * movable global memory before the clipboard is opened, so the clipboard is held only briefly.
 */
#include "platform/Clipboard.h"

#include <cstring>

namespace lh {
namespace {

// Another program may hold the clipboard for a moment.
bool OpenClipboardRetrying(HWND owner) {
    // Ten tries, 10 ms apart: about 100 ms before giving up.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (OpenClipboard(owner)) return true;
        Sleep(10);
    }
    return false;
}

}  // namespace

bool SetClipboardText(HWND Owner, const std::wstring& Text) {
    // The +1 includes the terminating null that CF_UNICODETEXT needs: "Hello" takes 12 bytes.
    const size_t bytes = (Text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory) return false;
    if (void* data = GlobalLock(memory)) {
        std::memcpy(data, Text.c_str(), bytes);
        GlobalUnlock(memory);
    } else {
        GlobalFree(memory);
        return false;
    }
    if (!OpenClipboardRetrying(Owner)) {
        GlobalFree(memory);
        return false;
    }
    // EmptyClipboard also makes Owner the clipboard's owner.
    EmptyClipboard();
    const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!set) GlobalFree(memory);  // the clipboard owns it only once it took it
    return set;
}

std::wstring ClipboardText(HWND Owner) {
    std::wstring text;
    if (!OpenClipboardRetrying(Owner)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            // wcsnlen is bounded by the block's size, so a block without a terminator is never
            // read past its end.
            text.assign(chars, wcsnlen(chars, GlobalSize(data) / sizeof(wchar_t)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace lh
