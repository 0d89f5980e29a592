/*
 * Builds the About dialog in code. The constructor sets up the window, CreateControls lays out and
 * wires every control, and FormCreate then fills the controls from the program's resources and
 * version block and loads the optional banner file. The address label and the banner image share
 * one click handler, which asks the host for permission before it opens the address. A right click
 * on the address opens a popup menu whose one active item copies the address. The popup is shown
 * through the virtual ShowPopupMenu, so a subclass can replace the menu step.
 */
#include "clock/ui/frmVer.h"

#include <stdexcept>

#include "clock/settings/DialogParts.h"
#include "clock/core/WebAddress.h"
#include "clock/system/General.h"
#include "platform/Clipboard.h"
#include "platform/Files.h"
#include "platform/Shell.h"
#include "platform/ui/Cursors.h"

namespace lh {

namespace {

constexpr ui::TColor HoverColor = 33023;   // orange: red 255, green 128, blue 0
constexpr ui::TColor AddressColor = 0xFF0000;  // blue

// Moves a pressed control 1 pixel right and down until the left button is released.
void GivePressFeedback(ui::Control& control) {
    control.OnMouseDown = [&control](ui::Component*, ui::TMouseButton button, ui::TShiftState, int, int) {
        if (button == ui::mbLeft) control.SetBounds(control.Left() + 1, control.Top() + 1, control.Width(), control.Height());
    };
    control.OnMouseUp = [&control](ui::Component*, ui::TMouseButton button, ui::TShiftState, int, int) {
        if (button == ui::mbLeft) control.SetBounds(control.Left() - 1, control.Top() - 1, control.Width(), control.Height());
    };
}

}  // namespace

// Order matters here: the window must exist (Create) before it is sized and centred, and the
// controls must exist before FormCreate sets their pictures and captions.
TfrmVer::TfrmVer(InternetAccessHost& Main, AboutWindowOptions Options) : main_(Main), options_(std::move(Options)) {
    SetBorderStyle(ui::bsDialog);
    SetCaption(L"バージョン情報");
    UseDialogFont(*this);
    Create({});
    SetClientSize(344, 223);
    CenterOnWorkArea();
    CreateControls();
    FormCreate();
}

void TfrmVer::CreateControls() {
    pnlBanner.Create({.parent = this, .left = 0, .top = 0, .width = 344, .height = 45});
    pnlBanner.SetColor(ui::clWhite);
    imgTitle.Create({.parent = &pnlBanner, .left = 8, .top = 6, .width = 180, .height = 24});
    imgTitle.SetTransparent(true);
    imgTitle.SetPicture(ui::Picture::LoadBitmapResource(options_.Resources, L"TITLE"));
    // One hint text serves both the banner image and the address label, because clicking either
    // one opens the same address.
    const std::wstring addressHint = L"クリックすると " + options_.WebHost + L" のウェブサイトへジャンプします。";
    imgBanner.Create({.parent = &pnlBanner, .left = 248, .top = 6, .width = 88, .height = 31, .hint = addressHint,
                      .showHint = true, .cursor = ui::HandCursorIndex});
    imgBanner.SetAutoSize(true);
    shpBanner.Create({.parent = &pnlBanner, .left = 0, .top = 43, .width = 344, .height = 2});
    shpBanner.SetPen({ui::clGray, 1, ui::psSolid});
    shpBanner.SetBrush({ui::clGray, ui::bsSolid});

    imgIcon.Create({.parent = this, .left = 16, .top = 57, .width = 32, .height = 32});
    imgIcon.SetAutoSize(true);
    lblTitle.Create({.parent = this, .left = 64, .top = 57});
    lblVersion.Create({.parent = this, .left = 64, .top = 75});
    lblCopy1.Create({.parent = this, .left = 64, .top = 93});
    // Fixed in size: auto-sizing off before the bounds and the text.
    lblCopy3.SetAutoSize(false);
    lblCopy3.SetWordWrap(true);
    lblCopy3.Create({.parent = this, .left = 64, .top = 114, .width = 256, .height = 36,
                     .caption = std::wstring(L"※記載されている会社名・製品名・システム名などは、各社の登録商標、もしくは商標です。")});
    // A bevel's top line: the shadow over the highlight.
    bvlVer.Create({.parent = this, .left = 64, .top = 155, .width = 256, .height = 2});
    bvlVer.SetPen({ui::clBtnShadow, 1, ui::psSolid});
    bvlVer.SetBrush({ui::clBtnHighlight, ui::bsSolid});
    lblWeb.Create({.parent = this, .left = 64, .top = 167, .caption = std::wstring(L"Website :")});
    lblHttp.Create({.parent = this, .left = 128, .top = 167, .hint = addressHint, .showHint = true,
                    .cursor = ui::HandCursorIndex});
    lblHttp.Font().SetColor(AddressColor);
    lblHttp.Font().SetStyle({ui::fsUnderline});
    lblHttp.SetShowAccelChar(false);  // an address may hold "&"

    cmdOK.Create({.parent = this, .left = 244, .top = 194, .width = 88, .height = 21, .caption = std::wstring(L"OK")});
    cmdOK.SetDefault(true);
    cmdOK.OnClick = [this](ui::Component*) { cmdOKClick(); };
    SetActiveControl(&cmdOK);

    // The menu owns its items, which are handed over as unique_ptr. mnuOpen and mnuCancel are
    // plain pointers into pupVer's items.
    ui::MenuItem& open = pupVer.Items().Add(std::make_unique<ui::MenuItem>());
    open.SetCaption(L"コピー(&C)");
    open.SetHint(L"アドレスをクリップボードにコピーします。");
    open.OnClick = [this](ui::Component*) { mnuOpenClick(); };
    mnuOpen = &open;
    pupVer.Items().Add(ui::MenuItem::Separator());
    mnuCancel = &pupVer.Items().Add(std::make_unique<ui::MenuItem>());
    mnuCancel->SetCaption(L"キャンセル(&A)");  // only closes the menu

    // Both the address and the banner get the press offset and the same click handler. Clicking
    // either one confirms and then opens the address held in lblHttp.
    for (ui::Control* link : std::initializer_list<ui::Control*>{&lblHttp, &imgBanner}) {
        GivePressFeedback(*link);
        link->OnClick = [this](ui::Component*) { lblHttpClick(); };
    }
    // The handler set by GivePressFeedback is copied before it is replaced, then called first, so
    // the label still moves on a left press. This needs GivePressFeedback to have run above. A
    // right press does not move the label; it opens the menu at the pressed point, converted from
    // label to screen coordinates.
    auto down = lblHttp.OnMouseDown;
    lblHttp.OnMouseDown = [this, down](ui::Component* sender, ui::TMouseButton button, ui::TShiftState shift, int x, int y) {
        down(sender, button, shift, x, y);
        if (button != ui::mbRight) return;
        POINT p{x, y};
        ShowPopupMenu(pupVer, lblHttp.ClientToScreen(p));
    };
    // Hovering turns the address orange, and leaving restores the blue it was given when it was
    // created.
    lblHttp.OnMouseEnter = [this](ui::Component*) { lblHttp.Font().SetColor(HoverColor); };
    lblHttp.OnMouseLeave = [this](ui::Component*) { lblHttp.Font().SetColor(AddressColor); };
}

void TfrmVer::FormCreate() {
    // When LoadIconW finds no icon it returns null, and the icon box stays empty. Otherwise the
    // picture is made from a copy of the loaded handle.
    CreateStep([&] {
        if (HICON icon = LoadIconW(options_.Resources, L"MAINICON"))
            imgIcon.SetPicture(ui::Picture::FromIcon(CopyIcon(icon)));
    });
    CreateStep([&] {
        // Without a font name, the title and the address keep the dialog font set in the
        // constructor.
        if (options_.FontName.empty()) return;
        lblTitle.Font().SetName(options_.FontName);
        lblHttp.Font().SetName(options_.FontName);
    });
    // Four strings from the program file's version block fill the labels. The address label shows
    // CompanyName, which is why lblHttpClick checks that the caption is a web address before
    // opening it.
    CreateStep([&] {
        std::wstring value;
        GetVersionInfo(options_.ProgramFile, L"FileDescription", value);
        lblTitle.SetCaption(value);
        GetVersionInfo(options_.ProgramFile, L"ProductVersion", value);
        lblVersion.SetCaption(L"Version " + value);
        GetVersionInfo(options_.ProgramFile, L"LegalCopyright", value);
        lblCopy1.SetCaption(value);
        GetVersionInfo(options_.ProgramFile, L"CompanyName", value);
        lblHttp.SetCaption(value);
    });
    // Last, as designed: a banner that can't be loaded shows the error box, and the window still opens.
    CreateStep([&] {
        std::wstring folder;
        main_.GetAppPath(folder);
        // The file name is appended straight to the folder text, with no separator added.
        const std::wstring banner = folder + L"nadrelb.bmp";
        // A missing banner file is not an error: imgBanner simply keeps no picture. Only a file
        // that exists but loads as an empty picture throws.
        if (!FileExists(banner)) return;
        ui::Picture picture = ui::Picture::LoadBitmapFile(banner);
        if (picture.Empty()) throw std::runtime_error("nadrelb.bmp は画像として読み込めませんでした。");
        imgBanner.SetPicture(picture);
    });
}

// Copies exactly the label's caption, the address as shown, with the form's window as the
// clipboard owner.
void TfrmVer::mnuOpenClick() { SetClipboardText(Handle(), lblHttp.Caption()); }

// Only a web address goes to the shell: the version block's text is never run as a command or
// opened as a file.
void TfrmVer::lblHttpClick() {
    // If the user declines the confirmation, the dialog stays open. After a yes, the dialog closes
    // whether or not the caption passed IsWebAddress.
    if (main_.ConfirmInternetAccess(WebAccessTitle, WebAccessText, L"Option", L"WebAccess") != ui::mrYes) return;
    if (IsWebAddress(lblHttp.Caption())) CurrentShell().Open(lblHttp.Caption(), {}, {}, Handle());
    Close();
}

void TfrmVer::ShowPopupMenu(ui::PopupMenu& Menu, POINT Screen) { Menu.Popup(Handle(), Screen); }

}  // namespace lh
