// Entry of the clock program: one clock at a time; a second start wakes the first and ends.
#include <windows.h>

#include <cstdlib>

#include "clock/system/General.h"
#include "clock/ui/frmMain.h"
#include "clock/ui/frmMoon.h"
#include "clock/ui/frmWeek.h"
#include "platform/Help.h"

namespace {

// From the runtime's own split of the command line, which a Unicode entry point has made: the
// shell's splitter would load shell32 at every start for this one look.
std::wstring FirstArgument() {
    return __argc > 1 && __wargv && __wargv[1] ? __wargv[1] : L"";
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    if (lh::IsAlreadyRunning(lh::MainMutexName)) {
        UINT msgMainActive = RegisterWindowMessageW(lh::MainActiveMessageName);
        lh::WakeWindows(lh::MainWindowClass, lh::ApplicationTitle, msgMainActive);
        return 0;
    }

    {
        auto& app = lh::ui::App();
        app.SetTitle(lh::ApplicationTitle);
        app.SetStartupShowCommand(showCommand);
        lh::TfrmMain frmMain({.FirstArgument = FirstArgument(),
                              .ProgramPath = lh::GetModuleFileNameString(),
                              .Resources = instance});
        // The pop-ups open only on a click on the header: they are made once the clock is on
        // screen and painted (showing paints it), and clicks made meanwhile wait in the queue
        // until they exist. After the main window also because the moon pop-up takes its phase
        // pictures from it.
        app.SetMainForm(&frmMain);
        frmMain.Show();
        lh::TfrmWeek frmWeek(frmMain.headerPopups, instance);
        lh::TfrmMoon frmMoon(frmMain.headerPopups, instance);
        frmMain.headerPopups.SetPopups(&frmWeek, &frmMoon);
        app.Run(frmMain);
    }
    // A help asked for just before the clock closed still gets its answer, with the windows gone.
    lh::FinishHelpWatches();
    return 0;
}
