// The main window's ways into the options dialog, and what the dialog's Apply has it pick up.
#include "clock/settings/frmOpt.h"
#include "clock/ui/frmMain.h"

namespace lh {

void TfrmMain::actOptionExecute() { ShowOptions(false); }

void TfrmMain::actAlmOptionExecute() { ShowOptions(true); }

void TfrmMain::ShowOptions(bool AlarmPage) {
    TfrmOpt dialog(*this, {.SettingsRoot = options_.SettingsRoot, .Resources = options_.Resources});
    frmOpt = &dialog;
    dialog.Font().SetName(Font().Name());
    if (AlarmPage) dialog.pclOpt.SetActivePage(&dialog.tstAlarm);
    dialog.ShowModal();
}

void TfrmMain::LoadTimerSets(std::span<const int32_t> Origins) {
    timerPage.LoadTimerSets(SettingsTree(options_.SettingsRoot), Origins);
}

void TfrmMain::BuildAlarmMenu() { timerPage.BuildAlarmMenu(SettingsTree(options_.SettingsRoot)); }

}  // namespace lh
