/*
 * Builds and runs the Yes/No question asked before going on the Internet. The constructor lays the
 * controls out at their designed sizes. FitMessage then grows the label to fit its text and moves
 * the check box, the buttons and the dialog by the same amounts. ConfirmInternetAccess reads the
 * setting, fills the dialog and points frmDlg at it while it shows, so that FormShow can raise it
 * topmost. It writes the setting back only on Yes with the box ticked.
 */
#include "clock/settings/frmDlg.h"

#include <algorithm>

#include "clock/settings/DialogParts.h"

namespace lh {

// ConfirmInternetAccess sets it for the length of ShowModal and clears it afterwards. The
// destructor also clears it when it still names the dialog being destroyed.
TfrmDlg* frmDlg = nullptr;

namespace {

// The label's designed size. FitMessage treats it as the minimum and moves the other controls by
// however far the label grows beyond it.
constexpr int MessageWidth = 314, MessageHeight = 36;  // as designed
// The client size that goes with the designed label: 404 - 314 = 90 pixels of width lie beside the
// label, and FitMessage keeps that room.
constexpr int DialogWidth = 404, DialogHeight = 122;

}  // namespace

TfrmDlg::TfrmDlg() {
    SetBorderStyle(ui::bsDialog);
    UseDialogFont(*this);
    Create({});
    SetClientSize(DialogWidth, DialogHeight);
    CenterOnWorkArea();

    imgIcon.Create({.parent = this, .left = 24, .top = 12, .width = 32, .height = 32});
    imgIcon.SetTransparent(true);
    // Fixed in size: auto-sizing off before the bounds.
    lblMsg.SetAutoSize(false);
    lblMsg.SetWordWrap(true);
    lblMsg.Create({.parent = this, .left = 76, .top = 12, .width = MessageWidth, .height = MessageHeight});
    // Tab order: the hidden OK button first, so the focus starts on Yes, the first visible one.
    btnOk.Create({.parent = this, .left = 288, .top = 48, .width = 88, .height = 21, .caption = std::wstring(L"OK"),
                  .visible = false});
    btnOk.SetModalResult(ui::mrOk);
    btnYes.Create({.parent = this, .left = 192, .top = 92, .width = 88, .height = 21,
                   .caption = std::wstring(L"はい(&Y)")});
    btnYes.SetModalResult(ui::mrYes);
    // Enter answers Yes.
    btnYes.SetDefault(true);
    btnNo.Create({.parent = this, .left = 288, .top = 92, .width = 88, .height = 21,
                  .caption = std::wstring(L"いいえ(&N)")});
    btnNo.SetModalResult(ui::mrNo);
    // Esc answers No, which ConfirmInternetAccess treats like any other refusal.
    btnNo.SetCancel(true);
    chkInfo.Create({.parent = this, .left = 76, .top = 64, .width = 201, .height = 15,
                    .caption = std::wstring(L"今後、このメッセージを表示しない(&I)")});
    SetActiveControl(&btnYes);
}

void TfrmDlg::FitMessage() {
    const std::wstring& text = lblMsg.Caption();
    ui::Canvas canvas(ui::MeasureDC());
    canvas.font = lblMsg.Font();
    // First pass with a zero rectangle and no DT_WORDBREAK: DT_CALCRECT widens it to the longest
    // line, breaking only where the text has its own line ends.
    RECT lines{0, 0, 0, 0};
    canvas.DrawText(text, lines, DT_EXPANDTABS | DT_CALCRECT);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // The widest the label may grow: the work area less the 90 pixels beside the label and a
    // 32-pixel margin, never below the designed 314. Example: a 1024-wide work area gives 1024 -
    // 90 - 32 = 902.
    const int widest = std::max(MessageWidth, int(work.right - work.left) - (DialogWidth - MessageWidth) - 32);
    // Example on that work area: a longest line of 500 gives 500, one of 200 gives 314, and one of
    // 1200 gives 902.
    const int width = std::clamp(int(lines.right), MessageWidth, widest);
    RECT wrapped{0, 0, width, 0};
    // Second pass at that fixed width with word breaks, so lines past the limit wrap and bottom
    // becomes the height of all the lines.
    canvas.DrawText(text, wrapped, DT_EXPANDTABS | DT_WORDBREAK | DT_CALCRECT);
    const int height = std::max(MessageHeight, int(wrapped.bottom));
    // Growth beyond the design, added to the controls below or right of the label and to the
    // dialog, so the designed gaps stay as they are.
    const int dx = width - MessageWidth, dy = height - MessageHeight;
    lblMsg.SetBounds(lblMsg.Left(), lblMsg.Top(), width, height);
    // The check box sits under the label at the same left, so it only moves down.
    chkInfo.SetTop(chkInfo.Top() + dy);
    for (ui::Button* b : {&btnYes, &btnNo, &btnOk}) b->SetBounds(b->Left() + dx, b->Top() + dy, b->Width(), b->Height());
    SetClientSize(DialogWidth + dx, DialogHeight + dy);
    CenterOnWorkArea();
}

TfrmDlg::~TfrmDlg() {
    // Clears the global only when it names this dialog, so destroying another instance leaves it
    // alone.
    if (frmDlg == this) frmDlg = nullptr;
}

void TfrmDlg::VisibleChanged() {
    Form::VisibleChanged();
    if (Visible()) FormShow();
}

// Above every window, a main window kept on top included.
void TfrmDlg::FormShow() {
    // Works through the global rather than this, so nothing is raised when the dialog shows
    // outside ConfirmInternetAccess; SWP_NOACTIVATE leaves activation to the modal loop.
    if (frmDlg && frmDlg->HandleAllocated())
        SetWindowPos(frmDlg->Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

int ConfirmInternetAccess(const RegistryRoot& Settings, const std::wstring& Title, const std::wstring& Text,
                          const std::wstring& Section, const std::wstring& Ident) {
    // With the setting off, the answer is Yes and no dialog appears. A missing value reads as
    // true, so the question is asked.
    if (!SettingsTree(Settings).ReadBool(Section, Ident, true)) return ui::mrYes;
    TfrmDlg dialog;
    // Published before ShowModal so that FormShow finds it when the dialog appears.
    frmDlg = &dialog;
    // A copy of the shared system icon, so the picture holds an icon of its own.
    dialog.imgIcon.SetPicture(ui::Picture::FromIcon(CopyIcon(LoadIconW(nullptr, IDI_QUESTION))));
    dialog.SetCaption(Title);
    dialog.lblMsg.SetCaption(Text);
    // Must come after the label's caption is set, because it measures the label's current text.
    dialog.FitMessage();
    MessageBeep(MB_ICONQUESTION);
    int result = ui::mrNo;
    // An exception from the modal loop counts as No, so an error never lets the caller go on.
    try {
        result = dialog.ShowModal();
    } catch (...) {
        result = ui::mrNo;
    }
    frmDlg = nullptr;
    // Any answer but Yes stops, whether No, Esc, the close box or an error, and leaves the setting
    // untouched even when the box is ticked.
    if (result != ui::mrYes) return ui::mrNo;
    if (dialog.chkInfo.Checked()) SettingsTree(Settings).WriteBool(Section, Ident, false);
    return ui::mrYes;
}

}  // namespace lh
