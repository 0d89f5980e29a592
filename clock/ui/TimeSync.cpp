// The main window's time synchronisation: from the menus, the tool bar and at start-up, with the
// server saved in the settings, after the question before going on the Internet.
#include "clock/settings/SettingsLayout.h"
#include "clock/settings/SyncTime.h"
#include "clock/settings/TimeServers.h"
#include "clock/ui/frmMain.h"

namespace lh {

void TfrmMain::actSyncExecute() {
    if (ConfirmInternetAccess(TimeServerAccessTitle, TimeServerAccessText, layout::Option::Section,
                              layout::Option::TimeServerAccess) != ui::mrYes)
        return;
    // A server saved with blanks around it by an earlier version would never be reached.
    const std::wstring server = TrimServerName(
        SettingsTree(options_.SettingsRoot).ReadString(layout::Time::Section, layout::Time::Server, TimeServerHosts[0]));
    // Success shows no box here: the status line tells.
    if (SyncTimeReported(Handle(), server, false) == SyncSucceeded) {
        lblTimeHelp.SetCaption(L"時刻同期済み");
        FitHint();
    }
}

}  // namespace lh
