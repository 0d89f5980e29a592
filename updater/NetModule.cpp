#include "updater/NetModule.h"

#include <shellapi.h>

#include "clock/system/General.h"
#include "platform/Help.h"
#include "platform/ui/Forms.h"
#include "updater/ApplicationWindow.h"
#include "updater/frmNote.h"

namespace lh {

std::vector<std::wstring> CommandLineArguments() {
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> arguments;
    for (int i = 1; args && i < count; ++i) arguments.emplace_back(args[i]);
    LocalFree(args);
    return arguments;
}

int RunNetModule(const std::vector<std::wstring>& Arguments, const std::wstring& ProgramPath, HINSTANCE Resources,
                 const std::wstring& UpdateInfoURL) {
    // The newer start replaces the older one, whose notice closes when it handles this.
    if (IsAlreadyRunning(NetMutexName))
        PostToWindows(NoteWindowClass, NetApplicationTitle, RegisterWindowMessageW(NetworkExitMessageName));

    if (Arguments.empty() || !Arguments[0].starts_with(L"/u:")) {
        MessageBeep(MB_ICONINFORMATION);
        MessageBoxW(nullptr, RefusalText, NetApplicationTitle, MB_OK | MB_ICONINFORMATION);
        return 0;
    }

    {
        ApplicationWindow application(NetApplicationTitle);
        auto& app = ui::App();
        app.SetTitle(NetApplicationTitle);
        TfrmNote note({.Arguments = Arguments,
                       .ProgramPath = ProgramPath,
                       .Resources = Resources,
                       .UpdateInfoURL = UpdateInfoURL,
                       .Owner = application.Handle(),
                       .Download = {.SignerSha256 = GetUpdateSignerSha256()}});
        // The notice shows itself when it slides in, not when the loop starts.
        app.SetMainForm(&note);
        while (!app.Terminated()) app.HandleMessage();
    }
    // The Help of a failure box, pressed just before its OK ended the module, still gets its
    // answer, with the windows gone.
    FinishHelpWatches();
    return 0;
}

}  // namespace lh
