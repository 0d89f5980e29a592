// The main window's ways onto the Internet: the web site, the update module and the About
// window, each behind the question of the confirmation dialog.
#include <string>

#include "clock/core/WebAddress.h"
#include "clock/settings/frmDlg.h"
#include "clock/system/General.h"
#include "clock/ui/frmMain.h"
#include "clock/ui/frmVer.h"
#include "lh_version.h"
#include "platform/Shell.h"

namespace lh {

int TfrmMain::ConfirmInternetAccess(const std::wstring& Title, const std::wstring& Text, const std::wstring& Section,
                                    const std::wstring& Ident) {
    return lh::ConfirmInternetAccess(options_.SettingsRoot, Title, Text, Section, Ident);
}

void TfrmMain::actUpdateExecute() {
    if (ConfirmInternetAccess(NewVersionAccessTitle, NewVersionAccessText, L"Option", L"NewVersionAccess") != ui::mrYes)
        return;
    std::wstring version;
    GetVersionInfo(options_.ProgramPath, L"ProductVersion", version);
    // The module reads "/u:" and "/v:" by position; the build keeps blanks out of the version.
    const std::wstring parameters = L"/u:" + std::to_wstring(Left()) + L" /v:" + version;
    CurrentShell().Open(GetAppPath() + L"lumennet.exe", parameters, {}, Handle());
}

void TfrmMain::actWebExecute() {
    if (ConfirmInternetAccess(WebAccessTitle, WebAccessText, L"Option", L"WebAccess") != ui::mrYes) return;
    const std::wstring site = LH_WEB_SITE_W;
    if (IsWebAddress(site)) CurrentShell().Open(site, {}, {}, Handle());
}

void TfrmMain::actVersionExecute() {
    TfrmVer about(*this, {.ProgramFile = options_.ProgramPath,
                          .FontName = std::wstring(Font().Name()),
                          .WebHost = LH_WEB_HOST_W,
                          .Resources = options_.Resources});
    about.ShowModal();
}

}  // namespace lh
