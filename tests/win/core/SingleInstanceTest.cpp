// Two real clock processes: the second start wakes the first and ends without a window.
#include "clock/core/DataFiles.h"
#include "clock/settings/SettingsLayout.h"
#include "clock/system/General.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cwctype>
#include <string>
#include <vector>

namespace {

// ClockWindows compares these exactly, unlike the case-insensitive substring match of
// PostToWindows.
const wchar_t* const kClass = L"TfrmMain";
const wchar_t* const kTitle = L"るーめんあわー";

std::vector<HWND> ClockWindows() {
    std::vector<HWND> found;
    EnumWindows(
        [](HWND w, LPARAM p) -> BOOL {
            // Anything longer than 63 characters is cut to fit these buffers, and the cut text can
            // no longer equal kTitle.
            wchar_t cls[64], text[64];
            if (GetClassNameW(w, cls, 64) && GetWindowTextW(w, text, 64) && std::wstring(cls) == kClass &&
                std::wstring(text) == kTitle)
                reinterpret_cast<std::vector<HWND>*>(p)->push_back(w);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Polls every 50 ms. The unsigned difference of tick counts stays right across a wrap, and one
// last check after the time limit catches a change that arrived during the final sleep.
template <class Pred>
bool WaitFor(Pred pred, DWORD timeoutMs = 15000) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < timeoutMs; Sleep(50))
        if (pred()) return true;
    return pred();
}

// The handles are closed only when CreateProcessW succeeded, because otherwise info holds no
// handles.
struct Process {
    PROCESS_INFORMATION info{};
    bool started = false;
    ~Process() {
        if (!started) return;
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
    }
    DWORD WaitExit(DWORD timeoutMs = 15000) {
        // A timeout returns STILL_ACTIVE, which callers read as "has not ended".
        if (WaitForSingleObject(info.hProcess, timeoutMs) != WAIT_OBJECT_0) return STILL_ACTIVE;
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(info.hProcess, &code);
        return code;
    }
};

bool StartClock(Process& p, const std::wstring& args, WORD show) {
    // The clock's executable is expected in the same folder as this test program.
    std::wstring exe = lh::ExtractFilePath(lh::GetModuleFileNameString()) + L"lumenhour.exe";
    // The path is quoted so that a folder with spaces stays one argument. Arguments are added
    // after a single space only when there are any.
    std::wstring line = L"\"" + exe + L"\"" + (args.empty() ? L"" : L" " + args);
    STARTUPINFOW si{sizeof(si)};
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = show;
    // The command line is passed through line.data(), a writable buffer, because CreateProcessW
    // may change the text it is given.
    p.started = CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &p.info);
    return p.started;
}

// Closes the clock windows as a user would; a clock that does not end is ended.
void CloseClocks(Process& p) {
    if (!p.started) return;
    // Every clock window gets WM_CLOSE, not only this process's, since ClockWindows matches by
    // class and caption alone.
    for (HWND w : ClockWindows()) PostMessageW(w, WM_CLOSE, 0, 0);
    if (p.WaitExit(10000) == STILL_ACTIVE) TerminateProcess(p.info.hProcess, 1);
}

class SingleInstanceTest : public testing::Test {
protected:
    // SetUp starts the first clock minimised and inactive, then waits for exactly one clock window
    // and for it to be iconic. A clock left over from earlier would make every count wrong.
    void SetUp() override {
        ASSERT_TRUE(ClockWindows().empty()) << "a clock is already running";
        ASSERT_TRUE(StartClock(first, L"", SW_SHOWMINNOACTIVE));
        ASSERT_TRUE(WaitFor([] { return ClockWindows().size() == 1; })) << "first clock shows no window";
        window = ClockWindows().front();
        ASSERT_TRUE(WaitFor([&] { return IsIconic(window) != FALSE; })) << "first clock did not start minimised";
    }
    void TearDown() override { CloseClocks(first); }

    // The second start must end by itself with code 0 and restore the first window, and the first
    // window must stay the only clock window.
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
    // SMTO_ABORTIFHUNG makes the call fail instead of waiting when the clock is hung. The window
    // procedure's answer lands in result.
    ASSERT_TRUE(SendMessageTimeoutW(window, msg, 0, 0, SMTO_ABORTIFHUNG, 5000, &result));
    EXPECT_EQ(result, 1u);
    EXPECT_TRUE(WaitFor([&] { return !IsIconic(window); }));
}

// Module names are lowercased so the lowercase names in the test match whatever case the system
// reports.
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

// Libraries the clock needs only on a user's action load then, not at start: the file dialog's
// brings the printing libraries, and each costs start-up time.
TEST_F(SingleInstanceTest, TheClockStartsWithoutTheLibrariesOfLaterActions) {
    const std::vector<std::wstring> modules = LoadedModules(first.info.dwProcessId);
    // A list without user32.dll means the snapshot failed. The absence checks below would then
    // pass for the wrong reason.
    ASSERT_NE(std::find(modules.begin(), modules.end(), L"user32.dll"), modules.end()) << "no module list";
    for (const wchar_t* late : {L"comdlg32.dll", L"winspool.drv", L"winmm.dll", L"ws2_32.dll", L"shell32.dll"})
        EXPECT_EQ(std::find(modules.begin(), modules.end(), late), modules.end()) << late;
}

// The clock's first argument, as the shell passes it: "/s" opens the simple window. The run
// stores its mode and bounds at closing, so each start begins from no settings and the stored
// ones are put back after it.
struct CommandLineCase {
    const wchar_t* args;
    bool simple;
};

class ClockCommandLineTest : public testing::TestWithParam<CommandLineCase> {
protected:
    // The user's clock settings are copied to a backup key and then deleted, so each start reads
    // the defaults.
    void SetUp() override {
        ASSERT_TRUE(ClockWindows().empty()) << "a clock is already running";
        // A backup left by an earlier run that did not finish is removed before a new one is made.
        RegDeleteTreeW(HKEY_CURRENT_USER, kBackup);
        HKEY settings = nullptr;
        // 0 is ERROR_SUCCESS, so this records whether the settings key exists.
        hadSettings = RegOpenKeyExW(HKEY_CURRENT_USER, lh::layout::RootKeyPath, 0, KEY_READ, &settings) == 0;
        if (!hadSettings) return;
        HKEY backup = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kBackup, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &backup, nullptr), 0);
        EXPECT_EQ(RegCopyTreeW(settings, nullptr, backup), 0);
        RegCloseKey(backup);
        RegCloseKey(settings);
        RegDeleteTreeW(HKEY_CURRENT_USER, lh::layout::RootKeyPath);  // each start from the defaults
    }
    // The clock is closed first because it stores its settings when it closes. Only after that is
    // its key deleted and the backup copied back.
    void TearDown() override {
        CloseClocks(clock);
        RegDeleteTreeW(HKEY_CURRENT_USER, lh::layout::RootKeyPath);
        if (!hadSettings) return;
        HKEY backup = nullptr, settings = nullptr;
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kBackup, 0, KEY_READ, &backup), 0);
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, lh::layout::RootKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  &settings, nullptr), 0);
        EXPECT_EQ(RegCopyTreeW(backup, nullptr, settings), 0);
        RegCloseKey(settings);
        RegCloseKey(backup);
        RegDeleteTreeW(HKEY_CURRENT_USER, kBackup);
    }

    // Returns the client height of the one visible clock window, or -1 when the clock does not
    // start or shows no window in time.
    int ClientHeightStartedWith(const std::wstring& args) {
        if (!StartClock(clock, args, SW_SHOWNORMAL)) return -1;
        if (!WaitFor([] { return ClockWindows().size() == 1 && IsWindowVisible(ClockWindows().front()); })) return -1;
        RECT client{};
        GetClientRect(ClockWindows().front(), &client);
        return client.bottom;
    }

    static constexpr const wchar_t* kBackup = L"Software\\Nadrel\\Lumen Hour test backup";
    bool hadSettings = false;
    Process clock;
};

// A client area exactly this tall is taken to mean the simple window.
constexpr int kSimpleClientHeight = 56;

TEST_P(ClockCommandLineTest, FirstArgumentChoosesTheWindow) {
    const int height = ClientHeightStartedWith(GetParam().args);
    ASSERT_GT(height, 0) << "no clock window";
    EXPECT_EQ(height == kSimpleClientHeight, GetParam().simple) << height;
}

// Only the first argument counts. "/s" and the quoted "/simple" choose the simple window, while
// "/s" in second place does not.
INSTANTIATE_TEST_SUITE_P(Switches, ClockCommandLineTest,
                         testing::Values(CommandLineCase{L"/s", true}, CommandLineCase{L"\"/simple\" other", true},
                                         CommandLineCase{L"other /s", false}));

}  // namespace
