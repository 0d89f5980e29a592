// The main window's two modes: normal, with the frame, the menu bar, the tool bar and the pages,
// and simple, the clock panel alone with its three keys. Each mode keeps its bounds in the
// settings and takes them up again when the window returns to it.
#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "clock/core/GameData.h"
#include "clock/settings/SettingsLayout.h"
#include "clock/ui/frmMain.h"
#include "platform/Text.h"

namespace lh {
namespace {

namespace L = layout;

constexpr int SimpleClientWidth = 426;
constexpr int SimpleClientHeight = 56;
constexpr int NormalMinWidth = 490;
constexpr int NormalMinHeight = 178;
// The three simple-mode keys: the first one's place on the clock panel, and the panel's width
// from there to its right edge as designed.
constexpr int SimpleKeysLeft = 361;
constexpr int SimpleKeysToPanelEdge = 414 - SimpleKeysLeft;

}  // namespace

WindowBounds TfrmMain::FitToWorkArea(int Left, int Top, int Width, int Height, int MinWidth, int MinHeight) {
    const RECT work = WorkArea();
    return ClampToWorkArea({Left, Top, Width, Height}, {work.left, work.top, work.right, work.bottom}, MinWidth,
                           MinHeight);
}

// Hides a window for a relayout and shows it again, with its region renewed, however the
// relayout ends. A window not yet shown stays hidden: its first show is the program's start.
class TfrmMain::RelayoutHidden {
public:
    explicit RelayoutHidden(TfrmMain& Form) : form_(Form), wasVisible_(Form.Visible()) {
        if (wasVisible_) form_.SetVisible(false);
    }
    ~RelayoutHidden() {
        if (wasVisible_) form_.SetVisible(true);
        form_.UpdateFrameRegion();
    }
    RelayoutHidden(const RelayoutHidden&) = delete;
    RelayoutHidden& operator=(const RelayoutHidden&) = delete;

private:
    TfrmMain& form_;
    bool wasVisible_;
};

// The designed width, or more where the header's fonts measure wider than designed: the keys
// then sit right of the longest moon name instead of over it.
int TfrmMain::SimpleClientWidthNeeded() const {
    int widest = 0;
    for (std::string_view name : MoonNames)
        widest = std::max<int>(widest, ui::MeasureText(lblVanaMoon.Font(), WideFromUtf8(name)).cx);
    const int keysLeft = std::max(SimpleKeysLeft, lblVanaMoon.Left() + widest + 4);
    return std::max(SimpleClientWidth, keysLeft + SimpleKeysToPanelEdge + (SimpleClientWidth - 414));
}

void TfrmMain::actSimpleExecute() {
    FWasMaximized = WindowState() == ui::wsMaximized;
    if (FWasMaximized) SetWindowState(ui::wsNormal);
    SettingsTree tree(options_.SettingsRoot);
    // After the restore, so that a maximised window leaves its normal bounds.
    WriteBounds(tree, false, BoundsRect());
    const int top = tree.ReadInteger(L::WindowSimple::Section, L::WindowSimple::Top, L::WindowSimple::TopDefault);
    const int left = tree.ReadInteger(L::WindowSimple::Section, L::WindowSimple::Left, L::WindowSimple::LeftDefault);
    const int clientWidth = SimpleClientWidthNeeded();
    const WindowBounds at = FitToWorkArea(left, top, clientWidth, SimpleClientHeight, clientWidth, SimpleClientHeight);
    {
        RelayoutHidden hidden(*this);
        tbsMain.SetVisible(false);
        mnuPage->SetVisible(false);
        mbrMenu.SetVisible(false);
        tbrMenu.SetVisible(false);
        actSimple.SetVisible(false);
        actNormal.SetVisible(true);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&pclMain, &imgLogo, &lblHelp, &lblTimeHelp})
            c->SetVisible(false);
        pnlTime.SetEdgeRound({rkTopLeft, rkTopRight, rkBottomLeft, rkBottomRight});
        for (TImageEx* key : {&imgExit, &imgMenu, &imgReturn}) key->SetVisible(true);
        SetConstraints({.minWidth = clientWidth, .minHeight = SimpleClientHeight});
        SetLeft(at.Left);
        SetTop(at.Top);
        SetClientSize(clientWidth, SimpleClientHeight);
        pnlMenu.SetBounds(3, 3, ClientWidth() - 6, pnlTime.Height() + 6);
        pnlTime.SetBounds(3, 3, pnlMenu.ClientWidth() - 6, pnlTime.Height());
        // The keys keep to the right edge, however wide the header's texts made the window.
        const int keysLeft = pnlTime.Width() - SimpleKeysToPanelEdge;
        for (auto [key, offset] : {std::pair{&imgMenu, 0}, std::pair{&imgReturn, 16}, std::pair{&imgExit, 32}}) {
            key->SetLeft(keysLeft + offset);
            key->SetTop(6);
        }
    }
    ApplyAlwaysOnTop(AlwaysOnTop());
}

void TfrmMain::actNormalExecute() {
    SettingsTree tree(options_.SettingsRoot);
    WriteBounds(tree, true, BoundsRect());
    const WindowBounds b = ReadNormalBounds(tree, L::Window::WidthDefaultLeavingSimpleMode);
    {
        RelayoutHidden hidden(*this);
        tbsMain.SetVisible(true);
        mnuPage->SetVisible(true);
        mbrMenu.SetVisible(true);
        tbrMenu.SetVisible(true);
        actSimple.SetVisible(true);
        actNormal.SetVisible(false);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&pclMain, &imgLogo, &lblHelp, &lblTimeHelp})
            c->SetVisible(true);
        pnlTime.SetEdgeRound({rkTopLeft, rkTopRight});
        for (TImageEx* key : {&imgExit, &imgMenu, &imgReturn}) key->SetVisible(false);
        SetConstraints({.minWidth = NormalMinWidth, .minHeight = NormalMinHeight});
        SetBounds(b.Left, b.Top, b.Width, b.Height);
        pnlMenu.SetBounds(7, 27, ClientWidth() - 14, ClientHeight() - 54);
        pnlTime.SetBounds(10, ToolBarBottom + 4, pnlMenu.ClientWidth() - 20, pnlTime.Height());
        pclMain.SetHeight(pnlMenu.ClientHeight() - (pnlTime.Top() + pnlTime.Height() + 6 + 10));
        FitLogo();
        // The pages kept their layout while hidden.
        for (PageView* page : pages_)
            if (page->Built()) page->Resize();
    }
    if (FWasMaximized) SetWindowState(ui::wsMaximized);
    ApplyAlwaysOnTop(AlwaysOnTop());
}

void TfrmMain::imgMenuClick() {
    // The outer window position, hidden frame included.
    const POINT at{Left() + pnlMenu.Left() + pnlTime.Left() + imgMenu.Left(),
                   Top() + pnlMenu.Top() + pnlTime.Top() + imgMenu.Top() + imgMenu.Height()};
    ShowPopupMenu(mnuMain, at);
    imgMenu.SetPicture(imgMenuN.Picture());
}

void TfrmMain::ShowPopupMenu(ui::PopupMenu& Menu, POINT Screen) { Menu.Popup(Handle(), Screen); }

void TfrmMain::ReadGeometry(const SettingsTree& Tree) {
    const WindowBounds b = ReadNormalBounds(Tree, L::Window::WidthDefaultAtStartUp);
    SetBounds(b.Left, b.Top, b.Width, b.Height);
}

void TfrmMain::SaveGeometry(SettingsTree& Tree) {
    if (!NormalMode()) {
        WriteBounds(Tree, true, NormalBounds());
        return;
    }
    // The placement, not the current bounds: closing while minimised must keep the last normal
    // position, and a window minimised from maximised still counts as maximised.
    WINDOWPLACEMENT placement{sizeof(placement)};
    GetWindowPlacement(Handle(), &placement);
    const bool maximized = IsZoomed(Handle()) || (IsIconic(Handle()) && (placement.flags & WPF_RESTORETOMAXIMIZED));
    Tree.WriteBool(L::Window::Section, L::Window::Maximized, maximized);
    if (!maximized) WriteBounds(Tree, false, NormalBounds());
    Tree.WriteBool(L::Window::Section, L::Window::Allways, AlwaysOnTop());
}

WindowBounds TfrmMain::ReadNormalBounds(const SettingsTree& Tree, int32_t WidthDefault) {
    // The window never gets smaller than its minimum, so a stored size below it was not the
    // user's: it gets the default, as an unreadable one does, not the bare minimum.
    const auto size = [&](const wchar_t* Ident, int Minimum, int Default) {
        const int stored = Tree.ReadInteger(L::Window::Section, Ident, Default);
        return stored < Minimum ? Default : stored;
    };
    const int height = size(L::Window::Height, NormalMinHeight, L::Window::HeightDefault);
    const int width = size(L::Window::Width, NormalMinWidth, WidthDefault);
    const int top = Tree.ReadInteger(L::Window::Section, L::Window::Top, L::Window::TopDefault);
    const int left = Tree.ReadInteger(L::Window::Section, L::Window::Left, L::Window::LeftDefault);
    return FitToWorkArea(left, top, width, height, NormalMinWidth, NormalMinHeight);
}

void TfrmMain::WriteBounds(SettingsTree& Tree, bool Simple, const RECT& Bounds) {
    if (Simple) {
        Tree.WriteInteger(L::WindowSimple::Section, L::WindowSimple::Top, Bounds.top);
        Tree.WriteInteger(L::WindowSimple::Section, L::WindowSimple::Left, Bounds.left);
        return;
    }
    Tree.WriteInteger(L::Window::Section, L::Window::Top, Bounds.top);
    Tree.WriteInteger(L::Window::Section, L::Window::Left, Bounds.left);
    Tree.WriteInteger(L::Window::Section, L::Window::Height, Bounds.bottom - Bounds.top);
    Tree.WriteInteger(L::Window::Section, L::Window::Width, Bounds.right - Bounds.left);
}

void TfrmMain::LayoutPanels() {
    pnlMenu.SetBounds(7, 27, ClientWidth() - 14, ClientHeight() - 54);
    pnlTime.SetBounds(10, ToolBarBottom + 4, pnlMenu.ClientWidth() - 20, pnlTime.Height());
    pclMain.SetBounds(pclMain.Left(), pnlTime.Top() + pnlTime.Height() + 8, pnlMenu.ClientWidth() - 20,
                      pnlMenu.ClientHeight() - (pnlTime.Top() + pnlTime.Height() + 16));
    lblHelp.SetTop(pnlMenu.Top() + pnlMenu.Height() + 7);
    lblTimeHelp.SetBounds(ClientWidth() - FrameGripExtent - 2 - lblTimeHelp.Width(), lblHelp.Top(),
                          lblTimeHelp.Width(), lblTimeHelp.Height());
}

}  // namespace lh
