#include "clock/settings/frmProxy.h"

#include <algorithm>

#include "clock/core/Blanks.h"
#include "clock/core/StrToInt.h"
#include "clock/settings/CaptionGap.h"
#include "clock/settings/DialogParts.h"
#include "clock/settings/SettingsLayout.h"

namespace lh {
namespace {

namespace P = layout::OptionProxy;

// The port as the class library converts text to an integer; text with any character beyond
// ASCII is no number.
bool PortNumber(const std::wstring& Text, int32_t& Port) {
    std::string ascii;
    for (wchar_t c : Text) {
        if (c > 0x7F) return false;
        ascii += char(c);
    }
    return TryStrToInt(ascii, Port);
}

}  // namespace

TfrmProxy::TfrmProxy(const std::wstring& FontName) {
    SetBorderStyle(ui::bsDialog);
    SetCaption(L"プロキシの設定 - るーめんあわー");
    UseDialogFont(*this);
    if (!FontName.empty()) Font().SetName(FontName);
    Create({});
    SetClientSize(304, 134);

    gbxProxy.Create({.parent = this, .left = 9, .top = 6, .width = 286, .height = 92});
    chkUseProxy.Create({.parent = &gbxProxy, .left = 8, .top = 1, .width = 188, .height = 15,
                        .caption = std::wstring(L"プロキシ サーバーを使用する(&X)")});
    chkUseItSetting.Create({.parent = &gbxProxy, .left = 16, .top = 22, .width = 252, .height = 15,
                            .caption = std::wstring(L"インターネット オプションの設定を使用する(&U)")});
    lblProxyServer.Create({.parent = &gbxProxy, .left = 16, .top = 44, .caption = std::wstring(L"サーバー(&S) :")});
    edtProxyServer.Create({.parent = &gbxProxy, .left = 16, .top = 58, .width = 164, .height = 20});
    lblProxyPort.Create({.parent = &gbxProxy, .left = 192, .top = 44, .caption = std::wstring(L"ポート(&O) :")});
    edtProxyPort.Create({.parent = &gbxProxy, .left = 192, .top = 58, .width = 80, .height = 20});
    edtProxyPort.SetMaxLength(5);
    edtProxyPort.SetDigitsOnly(true);  // backspace and "0" to "9" only
    lblProxyServer.SetFocusControl(&edtProxyServer);
    lblProxyPort.SetFocusControl(&edtProxyPort);
    chkUseItSetting.SetEnabled(false);
    EnableServerAndPort(false);

    btnOk.Create({.parent = this, .left = 113, .top = 106, .width = 88, .height = 21, .caption = std::wstring(L"OK")});
    btnOk.SetDefault(true);
    btnOk.SetModalResult(ui::mrOk);
    btnCancel.Create({.parent = this, .left = 208, .top = 106, .width = 88, .height = 21,
                      .caption = std::wstring(L"キャンセル")});
    btnCancel.SetCancel(true);
    btnCancel.SetModalResult(ui::mrCancel);
    FitCheckBoxes();
    CenterOnWorkArea();

    chkUseProxy.OnClick = [this](ui::Component*) { chkUseProxyClick(); };
    chkUseItSetting.OnClick = [this](ui::Component*) { chkUseItSettingClick(); };
    SetActiveControl(&chkUseProxy);  // the first control, so the keys act from the start
    FormCreate();
}

// The designed sizes, unless a check box's caption measures wider (as under the IPA fonts): then
// the box, the group and the dialog grow by what it needs, the server box with them, the port and
// the buttons keeping their place at the right.
void TfrmProxy::FitCheckBoxes() {
    // The right end of a box's room is 8 pixels inside the group's frame, as the proxy box's left.
    int right = gbxProxy.Width() - 8;
    for (ui::CheckBox* box : {&chkUseProxy, &chkUseItSetting}) {
        box->SetWidth(std::max(box->Width(), CheckBoxWidth(*box)));
        right = std::max(right, box->Left() + box->Width());
    }
    const int grow = right + 8 - gbxProxy.Width();
    if (grow <= 0) return;
    gbxProxy.SetWidth(gbxProxy.Width() + grow);
    edtProxyServer.SetWidth(edtProxyServer.Width() + grow);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblProxyPort, &edtProxyPort, &btnOk, &btnCancel})
        c->SetLeft(c->Left() + grow);
    SetClientSize(ClientWidth() + grow, ClientHeight());
}

void TfrmProxy::FormCreate() {
    std::wstring gap;
    MakeCaptionGap(chkUseProxy, gap);
    gbxProxy.SetCaption(gap);
}

void TfrmProxy::MakeCaptionGap(const ui::CheckBox& CheckBox, std::wstring& S) const {
    lh::MakeCaptionGap(Font(), CheckBox.Width(), S);
}

void TfrmProxy::chkUseProxyClick() {
    const bool on = chkUseProxy.Checked();
    chkUseItSetting.SetEnabled(on);
    if (!chkUseItSetting.Checked()) EnableServerAndPort(on);
}

void TfrmProxy::chkUseItSettingClick() {
    if (!chkUseProxy.Checked()) return;
    EnableServerAndPort(!chkUseItSetting.Checked());
}

void TfrmProxy::EnableServerAndPort(bool Enabled) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblProxyServer, &edtProxyServer, &lblProxyPort,
                                                              &edtProxyPort})
        c->SetEnabled(Enabled);
}

int EditProxySettings(const RegistryRoot& Settings, const std::function<void(ui::Form&)>& Place) {
    TfrmProxy dialog;
    if (Place) Place(dialog);
    {
        const SettingsTree tree(Settings);
        dialog.chkUseProxy.SetChecked(tree.ReadBool(P::Section, P::Enable, P::EnableDefault));
        dialog.chkUseItSetting.SetChecked(
            tree.ReadBool(P::Section, P::UseInternetSetting, P::UseInternetSettingDefault));
        dialog.edtProxyServer.SetText(tree.ReadString(P::Section, P::Server, P::ServerDefault));
        dialog.edtProxyPort.SetText(std::to_wstring(tree.ReadInteger(P::Section, P::Port, P::PortDefault)));
    }
    dialog.chkUseProxyClick();
    dialog.chkUseItSettingClick();
    const int result = dialog.ShowModal();
    if (result != ui::mrOk) return result;
    SettingsTree tree(Settings);
    tree.WriteBool(P::Section, P::Enable, dialog.chkUseProxy.Checked());
    tree.WriteBool(P::Section, P::UseInternetSetting, dialog.chkUseItSetting.Checked());
    // Blanks pasted around the host or the port are no part of them: with them the module would
    // never reach the proxy, and the port would not convert.
    tree.WriteString(P::Section, P::Server, TrimBlanks(dialog.edtProxyServer.Text()));
    int32_t port;
    if (PortNumber(TrimBlanks(dialog.edtProxyPort.Text()), port)) tree.WriteInteger(P::Section, P::Port, port);
    return result;
}

}  // namespace lh
