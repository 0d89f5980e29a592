#include "clock/settings/frmDlg.h"

#include "clock/settings/DialogParts.h"

namespace lh {

TfrmDlg* frmDlg = nullptr;

TfrmDlg::TfrmDlg() {
    SetBorderStyle(ui::bsDialog);
    UseDialogFont(*this);
    Create({});
    SetClientSize(404, 122);
    CenterOnWorkArea();

    imgIcon.Create({.parent = this, .left = 24, .top = 12, .width = 32, .height = 32});
    imgIcon.SetTransparent(true);
    // Fixed in size: auto-sizing off before the bounds.
    lblMsg.SetAutoSize(false);
    lblMsg.SetWordWrap(true);
    lblMsg.Create({.parent = this, .left = 76, .top = 12, .width = 314, .height = 36});
    // Tab order: the hidden OK button first, so the focus starts on Yes, the first visible one.
    btnOk.Create({.parent = this, .left = 288, .top = 48, .width = 88, .height = 21, .caption = std::wstring(L"OK"),
                  .visible = false});
    btnOk.SetModalResult(ui::mrOk);
    btnYes.Create({.parent = this, .left = 192, .top = 92, .width = 88, .height = 21,
                   .caption = std::wstring(L"はい(&Y)")});
    btnYes.SetModalResult(ui::mrYes);
    btnYes.SetDefault(true);
    btnNo.Create({.parent = this, .left = 288, .top = 92, .width = 88, .height = 21,
                  .caption = std::wstring(L"いいえ(&N)")});
    btnNo.SetModalResult(ui::mrNo);
    btnNo.SetCancel(true);
    chkInfo.Create({.parent = this, .left = 76, .top = 64, .width = 201, .height = 15,
                    .caption = std::wstring(L"今後、このメッセージを表示しない(&I)")});
    SetActiveControl(&btnYes);
}

TfrmDlg::~TfrmDlg() {
    if (frmDlg == this) frmDlg = nullptr;
}

void TfrmDlg::VisibleChanged() {
    Form::VisibleChanged();
    if (Visible()) FormShow();
}

// Above every window, a main window kept on top included.
void TfrmDlg::FormShow() {
    if (frmDlg && frmDlg->HandleAllocated())
        SetWindowPos(frmDlg->Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

int ConfirmInternetAccess(const RegistryRoot& Settings, const std::wstring& Title, const std::wstring& Text,
                          const std::wstring& Section, const std::wstring& Ident) {
    if (!SettingsTree(Settings).ReadBool(Section, Ident, true)) return ui::mrYes;
    TfrmDlg dialog;
    frmDlg = &dialog;
    dialog.imgIcon.SetPicture(ui::Picture::FromIcon(CopyIcon(LoadIconW(nullptr, IDI_QUESTION))));
    dialog.SetCaption(Title);
    dialog.lblMsg.SetCaption(Text);
    MessageBeep(MB_ICONQUESTION);
    int result = ui::mrNo;
    try {
        result = dialog.ShowModal();
    } catch (...) {
        result = ui::mrNo;
    }
    frmDlg = nullptr;
    if (result != ui::mrYes) return ui::mrNo;
    if (dialog.chkInfo.Checked()) SettingsTree(Settings).WriteBool(Section, Ident, false);
    return ui::mrYes;
}

}  // namespace lh
