// Entry of the clock program: one clock at a time; a second start wakes the first and ends.
#include <windows.h>

#include "clock/core/General.h"
#include "clock/ui/frmMain.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    if (lh::IsAlreadyRunning(lh::MainMutexName)) {
        UINT msgMainActive = RegisterWindowMessageW(lh::MainActiveMessageName);
        lh::PostToWindows(lh::MainWindowClass, lh::ApplicationTitle, msgMainActive);
        return 0;
    }

    lh::TfrmMain frmMain(instance);
    frmMain.Show(showCommand);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
