// Entry of the clock program: one clock at a time; a second start wakes the first and ends.
#include <windows.h>
#include <shellapi.h>

#include "clock/core/General.h"
#include "clock/ui/frmMain.h"

namespace {

// Returns the argument after the program name, or an empty string when there is none or the
// command line cannot be split; the array is freed before returning.
std::wstring FirstArgument() {
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
    std::wstring first = args && count > 1 ? args[1] : L"";
    LocalFree(args);
    return first;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    // A second start posts the registered wake-up message to the running clock's windows and ends
    // before it creates any window of its own.
    if (lh::IsAlreadyRunning(lh::MainMutexName)) {
        UINT msgMainActive = RegisterWindowMessageW(lh::MainActiveMessageName);
        lh::PostToWindows(lh::MainWindowClass, lh::ApplicationTitle, msgMainActive);
        return 0;
    }

    auto& app = lh::ui::App();
    app.SetTitle(lh::ApplicationTitle);
    app.SetStartupShowCommand(showCommand);
    lh::TfrmMain frmMain({.FirstArgument = FirstArgument(),
                          .ProgramPath = lh::GetModuleFileNameString(),
                          .Resources = instance});
    app.Run(frmMain);
    return 0;
}
