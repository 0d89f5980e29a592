#include "platform/Help.h"

#include <memory>
#include <optional>
#include <utility>

#include "platform/Shell.h"

namespace lh {
namespace {

// Long enough for a launcher to find no browser; the program goes on meanwhile.
DWORD handlerWaitMs = 3000;

// The watches this thread has started that have not come back to it yet.
thread_local int pendingWatches = 0;

// What a browser launcher that finds no browser ends with (Wine's for web addresses). A browser
// that hands the page to its running copy ends at once with a code of its own that means
// success (24 for Chromium's), so no other code is taken for a failure.
constexpr DWORD NoBrowserExitCode = 1;

void ShowCannotOpen(HWND Owner, const std::wstring& Text, const std::wstring& Title) {
    MessageBeep(MB_ICONWARNING);
    MessageBoxW(Owner && IsWindow(Owner) ? Owner : nullptr, Text.c_str(), Title.c_str(), MB_OK | MB_ICONWARNING);
}

std::wstring CannotOpenText(const std::wstring& Page) {
    return L"ヘルプを開けませんでした。\r\nこのファイルをブラウザーで開いてください。\r\n\r\n" + Page;
}

// The program the shell started for a page, watched from the thread pool until it ends or the
// watch is over; a message to a window of the asking thread brings the outcome back there, so
// the box comes over the windows it belongs to while nothing is held meanwhile.
class HandlerWatch {
public:
    static void Start(KernelHandle Handler, std::wstring Page, HWND Owner, std::wstring Title) {
        auto watch = std::unique_ptr<HandlerWatch>(new HandlerWatch{std::move(Handler), std::move(Page), Owner,
                                                                    std::move(Title)});
        static const ATOM registered = [] {
            WNDCLASSEXW wc{sizeof wc};
            wc.lpfnWndProc = WindowProc;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.lpszClassName = L"LhHelpHandlerWatch";
            return RegisterClassExW(&wc);
        }();
        watch->window_ = CreateWindowExW(0, MAKEINTATOM(registered), nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                         GetModuleHandleW(nullptr), nullptr);
        if (!watch->window_) return;  // unwatched: the shell's word stands
        SetWindowLongPtrW(watch->window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(watch.get()));
        if (!RegisterWaitForSingleObject(&watch->wait_, watch->handler_.Get(), Ended, watch->window_, handlerWaitMs,
                                         WT_EXECUTEONLYONCE)) {
            DestroyWindow(watch->window_);
            return;
        }
        ++pendingWatches;
        watch.release();  // the window's now
    }

private:
    static constexpr UINT EndedMessage = WM_APP;

    HandlerWatch(KernelHandle Handler, std::wstring Page, HWND Owner, std::wstring Title)
        : handler_(std::move(Handler)), page_(std::move(Page)), owner_(Owner), title_(std::move(Title)) {}

    static void CALLBACK Ended(void* Window, BOOLEAN TimedOut) {
        PostMessageW(static_cast<HWND>(Window), EndedMessage, TimedOut, 0);
    }

    static LRESULT CALLBACK WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg != EndedMessage) return DefWindowProcW(window, msg, wParam, lParam);
        std::unique_ptr<HandlerWatch> watch(reinterpret_cast<HandlerWatch*>(GetWindowLongPtrW(window, GWLP_USERDATA)));
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        if (!watch) return 0;
        --pendingWatches;
        UnregisterWaitEx(watch->wait_, INVALID_HANDLE_VALUE);  // its call is over or about to be
        DestroyWindow(window);
        DWORD code = 0;
        if (wParam || !GetExitCodeProcess(watch->handler_.Get(), &code) || code != NoBrowserExitCode) return 0;
        // A program that is ending has its quit pending, which would end the box at once: it
        // waits until the box is answered.
        MSG quit;
        const bool quitting = PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        ShowCannotOpen(watch->owner_, CannotOpenText(watch->page_), watch->title_);
        if (quitting) PostQuitMessage(static_cast<int>(quit.wParam));
        return 0;
    }

    KernelHandle handler_;
    std::wstring page_;
    HWND owner_;
    std::wstring title_;
    HWND window_ = nullptr;
    HANDLE wait_ = nullptr;
};

// Hands Page to the shell (through ClassName's program, or its own when empty); false when the
// shell refused. The program it starts is watched: the shell is content once one has started.
bool HandOver(Shell& shell, const std::wstring& Page, const std::wstring& ClassName, HWND Owner,
              const std::wstring& Title) {
    KernelHandle handler;
    if (!shell.OpenDocument(Page, ClassName, Owner, handler)) return false;
    if (handler) HandlerWatch::Start(std::move(handler), Page, Owner, Title);
    return true;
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
    if (HandOver(shell, page, {}, Owner, Title)) return true;
    const bool exists = GetFileAttributesW(page.c_str()) != INVALID_FILE_ATTRIBUTES;
    // No program for .html pages (a Wine prefix without its HTML engine has none): the browser
    // of web addresses opens a local page as well.
    if (exists && HandOver(shell, page, L"http", Owner, Title)) return true;
    ShowCannotOpen(Owner, exists ? CannotOpenText(page) : L"ヘルプのファイルが見つかりません。\r\n\r\n" + page, Title);
    return false;
}

void FinishHelpWatches() {
    // The program's own loop is over: a quit that comes meanwhile is kept for whoever asks next.
    std::optional<int> quit;
    MSG msg;
    while (pendingWatches > 0) {
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            WaitMessage();
            continue;
        }
        if (msg.message == WM_QUIT) {
            quit = static_cast<int>(msg.wParam);
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (quit) PostQuitMessage(*quit);
}

DWORD SetHelpHandlerWait(DWORD Milliseconds) { return std::exchange(handlerWaitMs, Milliseconds); }

}  // namespace lh
