// Two real clock processes: the second start wakes the first and ends without a window.
#include "clock/core/DataFiles.h"
#include "clock/system/General.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cwctype>
#include <string>
#include <vector>

namespace {

const wchar_t* const kClass = L"TfrmMain";
const wchar_t* const kTitle = L"るーめんあわー";

std::vector<HWND> ClockWindows() {
    std::vector<HWND> found;
    EnumWindows(
        [](HWND w, LPARAM p) -> BOOL {
            wchar_t cls[64], text[64];
            if (GetClassNameW(w, cls, 64) && GetWindowTextW(w, text, 64) && std::wstring(cls) == kClass &&
                std::wstring(text) == kTitle)
                reinterpret_cast<std::vector<HWND>*>(p)->push_back(w);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

template <class Pred>
bool WaitFor(Pred pred, DWORD timeoutMs = 15000) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < timeoutMs; Sleep(50))
        if (pred()) return true;
    return pred();
}

struct Process {
    PROCESS_INFORMATION info{};
    bool started = false;
    ~Process() {
        if (!started) return;
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
    }
    DWORD WaitExit(DWORD timeoutMs = 15000) {
        if (WaitForSingleObject(info.hProcess, timeoutMs) != WAIT_OBJECT_0) return STILL_ACTIVE;
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(info.hProcess, &code);
        return code;
    }
};

bool StartClock(Process& p, const std::wstring& args, WORD show) {
    std::wstring exe = lh::ExtractFilePath(lh::GetModuleFileNameString()) + L"lumenhour.exe";
    std::wstring line = L"\"" + exe + L"\"" + (args.empty() ? L"" : L" " + args);
    STARTUPINFOW si{sizeof(si)};
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = show;
    p.started = CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &p.info);
    return p.started;
}

class SingleInstanceTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ClockWindows().empty()) << "a clock is already running";
        ASSERT_TRUE(StartClock(first, L"", SW_SHOWMINNOACTIVE));
        ASSERT_TRUE(WaitFor([] { return ClockWindows().size() == 1; })) << "first clock shows no window";
        window = ClockWindows().front();
        ASSERT_TRUE(WaitFor([&] { return IsIconic(window) != FALSE; })) << "first clock did not start minimised";
    }
    void TearDown() override {
        if (!first.started) return;
        for (HWND w : ClockWindows()) PostMessageW(w, WM_CLOSE, 0, 0);
        if (first.WaitExit(10000) == STILL_ACTIVE) TerminateProcess(first.info.hProcess, 1);
    }

    void ExpectSecondStartOnlyWakesTheFirst(const std::wstring& args) {
        Process second;
        ASSERT_TRUE(StartClock(second, args, SW_SHOWNORMAL));
        EXPECT_EQ(second.WaitExit(), 0u);
        EXPECT_TRUE(WaitFor([&] { return !IsIconic(window) && IsWindowVisible(window); }))
            << "the first clock was not restored";
        EXPECT_EQ(ClockWindows(), std::vector<HWND>{window});
    }

    Process first;
    HWND window = nullptr;
};

TEST_F(SingleInstanceTest, SecondStartRestoresTheMinimisedClockAndEnds) {
    ExpectSecondStartOnlyWakesTheFirst(L"");
}

TEST_F(SingleInstanceTest, SecondStartWithSimpleSwitchOnlyWakesTheFirst) {
    ExpectSecondStartOnlyWakesTheFirst(L"/s");
}

TEST_F(SingleInstanceTest, WakeMessageIsAnsweredWithOne) {
    UINT msg = RegisterWindowMessageW(lh::MainActiveMessageName);
    DWORD_PTR result = 0;
    ASSERT_TRUE(SendMessageTimeoutW(window, msg, 0, 0, SMTO_ABORTIFHUNG, 5000, &result));
    EXPECT_EQ(result, 1u);
    EXPECT_TRUE(WaitFor([&] { return !IsIconic(window); }));
}

std::vector<std::wstring> LoadedModules(DWORD process) {
    std::vector<std::wstring> names;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process);
    if (snapshot == INVALID_HANDLE_VALUE) return names;
    MODULEENTRY32W module{sizeof(module)};
    for (BOOL more = Module32FirstW(snapshot, &module); more; more = Module32NextW(snapshot, &module)) {
        std::wstring name = module.szModule;
        for (wchar_t& c : name) c = wchar_t(std::towlower(c));
        names.push_back(name);
    }
    CloseHandle(snapshot);
    return names;
}

// The file dialog's library brings the printing libraries with it: the clock loads it when a
// file is picked, not at start.
TEST_F(SingleInstanceTest, TheClockStartsWithoutTheFileDialogsLibrary) {
    const std::vector<std::wstring> modules = LoadedModules(first.info.dwProcessId);
    ASSERT_NE(std::find(modules.begin(), modules.end(), L"user32.dll"), modules.end()) << "no module list";
    for (const wchar_t* late : {L"comdlg32.dll", L"winspool.drv"})
        EXPECT_EQ(std::find(modules.begin(), modules.end(), late), modules.end()) << late;
}

}  // namespace
