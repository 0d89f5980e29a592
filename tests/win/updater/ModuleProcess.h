#pragma once
// The module's test build started for real (it asks the tests' own server on 127.0.0.1, at the
// port LH_TEST_UPDATE_PORT names), and what a test looks at in its windows.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "clock/system/General.h"
#include "tests/win/platform/UiTestSupport.h"

namespace lhtest {

// A file beside the test programs, where the programs they start are built.
inline std::wstring Beside(const std::wstring& Name) {
    return lh::ExtractFilePath(lh::GetModuleFileNameString()) + Name;
}

// Pumps this thread's messages while it waits, for the windows the test itself holds.
template <class Pred>
bool WaitFor(Pred pred, DWORD timeoutMs = 15000) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < timeoutMs; Sleep(20)) {
        lh::test::Pump();
        if (pred()) return true;
    }
    return pred();
}

// The longest text of a message box's static controls.
inline std::wstring BoxText(HWND box) {
    std::wstring text;
    EnumChildWindows(
        box,
        [](HWND w, LPARAM p) -> BOOL {
            wchar_t name[32] = {};
            GetClassNameW(w, name, 32);
            if (_wcsicmp(name, L"Static") != 0) return TRUE;
            wchar_t buffer[512] = {};
            GetWindowTextW(w, buffer, 512);
            auto* best = reinterpret_cast<std::wstring*>(p);
            if (wcslen(buffer) > best->size()) *best = buffer;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&text));
    return text;
}

// A click on the notice's text.
inline void ClickText(HWND notice) {
    PostMessageW(notice, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 60));
    PostMessageW(notice, WM_LBUTTONUP, 0, MAKELPARAM(60, 60));
}

class Module {
public:
    explicit Module(const std::wstring& args) {
        const std::wstring exe = Beside(L"lumennet_test.exe");
        std::wstring line = L"\"" + exe + L"\"" + (args.empty() ? L"" : L" " + args);
        STARTUPINFOW si{sizeof(si)};
        started_ = CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &info_);
    }
    ~Module() {
        if (!started_) return;
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info_.hProcess, 1);
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    bool Started() const { return started_; }
    bool Running() const { return started_ && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT; }
    DWORD Id() const { return info_.dwProcessId; }
    // The exit code, or STILL_ACTIVE when it did not end in time.
    DWORD WaitExit(DWORD timeoutMs = 15000) {
        if (!WaitFor([&] { return WaitForSingleObject(info_.hProcess, 0) == WAIT_OBJECT_0; }, timeoutMs))
            return STILL_ACTIVE;
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(info_.hProcess, &code);
        return code;
    }
    // Its visible top-level window of the class (or with Hidden, any), or nullptr.
    HWND Window(const wchar_t* className, bool Hidden = false) const {
        struct Search {
            DWORD process;
            const wchar_t* className;
            bool hidden;
            HWND found;
        } search{info_.dwProcessId, className, Hidden, nullptr};
        EnumWindows(
            [](HWND w, LPARAM p) -> BOOL {
                auto* s = reinterpret_cast<Search*>(p);
                DWORD process = 0;
                GetWindowThreadProcessId(w, &process);
                wchar_t name[64] = {};
                GetClassNameW(w, name, 64);
                if (process != s->process || std::wstring(name) != s->className || (!s->hidden && !IsWindowVisible(w)))
                    return TRUE;
                s->found = w;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    // The notice once it has slid all the way in: to a client height of 110 as designed, more
    // where its text needs it; it no longer grows.
    HWND OpenedNotice(DWORD timeoutMs = 15000) const {
        HWND notice = nullptr;
        int last = -1;
        WaitFor(
            [&] {
                notice = Window(L"TfrmNote");
                RECT client{};
                if (!notice || !GetClientRect(notice, &client)) return false;
                const bool settled = client.bottom >= 110 && client.bottom == last;
                last = client.bottom;
                return settled;
            },
            timeoutMs);
        return notice;
    }

    // From the notice that has slid in, the download window started: the box that ends the
    // download, or nullptr.
    HWND DownloadBox() const {
        const HWND notice = OpenedNotice();
        if (!notice) return nullptr;
        ClickText(notice);
        HWND down = nullptr;
        if (!WaitFor([&] { return (down = Window(L"LhForm")) != nullptr; })) return nullptr;
        EXPECT_EQ(lh::test::WindowText(down), L"ダウンロード - るーめんあわー");
        const HWND start = FindWindowExW(down, nullptr, L"Button", L"開始(&B)");
        if (!start) return nullptr;
        PostMessageW(start, BM_CLICK, 0, 0);
        HWND box = nullptr;
        WaitFor([&] { return (box = Window(L"#32770")) != nullptr; }, 30000);
        return box;
    }

private:
    PROCESS_INFORMATION info_{};
    bool started_ = false;
};

}  // namespace lhtest
