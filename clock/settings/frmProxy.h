#pragma once
// The proxy dialog: whether the update module uses a proxy, the system's Internet settings or its
// own server and port. Filled, shown and written back by EditProxySettings.
#include <functional>
#include <string>

#include "clock/settings/SettingsTree.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace lh {

class TfrmProxy : public ui::Form {
public:
    // FontName, when given, takes the place of the designed face: what the designed one resolves
    // to on another machine, where it measures otherwise.
    explicit TfrmProxy(const std::wstring& FontName = {});

    // The proxy box sits on the group's top edge; the rest are inside the group.
    ui::GroupBox gbxProxy;
    ui::CheckBox chkUseProxy, chkUseItSetting;
    ui::Label lblProxyServer, lblProxyPort;
    ui::Edit edtProxyServer, edtProxyPort;
    ui::Button btnOk, btnCancel;

    // The Internet-settings box is open exactly while the proxy box is ticked; the server and
    // port are open exactly while the proxy box is ticked and the other is not. A disabled box
    // keeps its tick.
    void chkUseProxyClick();
    void chkUseItSettingClick();
    // Blanks a little narrower than CheckBox, measured in the dialog's font.
    void MakeCaptionGap(const ui::CheckBox& CheckBox, std::wstring& S) const;

private:
    void FormCreate();
    void FitCheckBoxes();
    void EnableServerAndPort(bool Enabled);
};

// The options dialog's proxy button: the dialog filled from "Option\Proxy", placed by Place (when
// given), shown modally, and the four values written as soon as it closes with OK, whatever the
// options dialog does afterwards. The port is written only when its text is a number. Returns the
// dialog's modal result.
int EditProxySettings(const RegistryRoot& Settings, const std::function<void(ui::Form&)>& Place = {});

}  // namespace lh
