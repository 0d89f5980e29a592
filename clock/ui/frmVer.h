#pragma once
// The About window: the program's icon, description, version, legal notice and web address from
// its own version block, an optional banner, and the address to open or copy.
#include <windows.h>

#include <string>

#include "clock/ui/InternetAccess.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace lh {

struct AboutWindowOptions {
    std::wstring ProgramFile;  // whose version block is shown
    std::wstring FontName;     // the main window's
    std::wstring WebHost;      // named in the address's hint
    HINSTANCE Resources = GetModuleHandleW(nullptr);
};

class TfrmVer : public ui::Form {
public:
    TfrmVer(InternetAccessHost& Main, AboutWindowOptions Options);

    void cmdOKClick() { Close(); }
    void mnuOpenClick();
    void lblHttpClick();

    // The banner strip (pnlBanner) and what lies on it.
    ui::WinControl pnlBanner;
    ui::Image imgTitle, imgBanner;
    ui::Shape shpBanner;
    ui::Image imgIcon;
    ui::Label lblTitle, lblVersion, lblCopy1, lblCopy3;
    ui::Shape bvlVer;  // the etched line above the address
    ui::Label lblWeb, lblHttp;
    ui::Button cmdOK;
    ui::PopupMenu pupVer;
    ui::MenuItem* mnuOpen = nullptr;
    ui::MenuItem* mnuCancel = nullptr;

protected:
    // Shows the address's menu and carries out the choice; a seam for tests.
    virtual void ShowPopupMenu(ui::PopupMenu& Menu, POINT Screen);

private:
    void FormCreate();
    void CreateControls();

    InternetAccessHost& main_;
    AboutWindowOptions options_;
};

}  // namespace lh
