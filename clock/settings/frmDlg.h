#pragma once
// The Yes/No question asked before the clock goes on the Internet, with its box for not asking
// again. The asking routine fills it, shows it and reads it back.
#include <windows.h>

#include <string>

#include "clock/settings/SettingsTree.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace lh {

class TfrmDlg : public ui::Form {
public:
    TfrmDlg();
    ~TfrmDlg() override;

    ui::Image imgIcon;
    ui::Label lblMsg;
    ui::Button btnYes, btnNo, btnOk;
    ui::CheckBox chkInfo;

    // Gives the question the room it needs in the dialog's font: the designed 314 x 36 where it
    // fits; else wide enough for its longest line (within the work area) and tall enough for all of
    // them, the dialog growing by as much.
    void FitMessage();

protected:
    void VisibleChanged() override;

private:
    void FormShow();
};

// The dialog while it shows; nullptr otherwise.
extern TfrmDlg* frmDlg;

// Asks Title / Text unless Section\Ident (default true) says not to; mrYes (6) to go on, mrNo (7)
// to stop. Yes with the box ticked writes Section\Ident false; any other answer leaves it.
int ConfirmInternetAccess(const RegistryRoot& Settings, const std::wstring& Title, const std::wstring& Text,
                          const std::wstring& Section, const std::wstring& Ident);

}  // namespace lh
