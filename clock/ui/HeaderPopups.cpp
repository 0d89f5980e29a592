/*
 * Carries out the header's side of the weekday and moon pop-ups. SetPopups records the two forms
 * and asks for a notice when either is destroyed, so Notification can forget it. BindHeaderEvents
 * routes the icons' and captions' mouse events through Bind to the handlers. A mouse-down runs
 * OpenOrClear, which places the pop-up under the icon and opens it. The per-icon shown flag is
 * shared by that toggle, FormActivate, appMainDeactivate, ClearWhenMainActive and the pop-ups'
 * ClearShown.
 */
#include "clock/ui/HeaderPopups.h"

#include <initializer_list>

#include "clock/ui/PageCells.h"
#include "clock/ui/models/PopupModels.h"

namespace lh {

// Rebinding with empty callbacks leaves the header controls with no handler whose lambda still
// captures this.
HeaderPopups::~HeaderPopups() {
    for (Icon* icon : {&week_, &moon_}) {
        if (icon->popup) icon->popup->RemoveFreeNotification(this);
        if (bound_) Bind(*icon, nullptr, nullptr, nullptr, nullptr);
    }
}

// Each slot drops the free notification of the form it held before taking the new one; a null form
// just empties the slot.
void HeaderPopups::SetPopups(TfrmWeek* Week, TfrmMoon* Moon) {
    PopupForm* forms[2] = {Week, Moon};
    Icon* icons[2] = {&week_, &moon_};
    for (int k = 0; k < 2; ++k) {
        if (icons[k]->popup) icons[k]->popup->RemoveFreeNotification(this);
        icons[k]->popup = forms[k];
        if (forms[k]) forms[k]->FreeNotification(this);
    }
}

// Clears whichever slot held the destroyed form, so later Close or Popup calls never reach it.
void HeaderPopups::Notification(ui::Component* Removed) {
    ui::Component::Notification(Removed);
    for (Icon* icon : {&week_, &moon_})
        if (icon->popup == Removed) icon->popup = nullptr;
}

void HeaderPopups::BindHeaderEvents() {
    bound_ = true;
    Bind(week_, [this] { imgVanaWeekMouseDown(); }, [this] { imgVanaWeekMouseMove(); },
         [this] { imgVanaWeekMouseEnter(); }, [this] { imgVanaWeekMouseExit(); });
    Bind(moon_, [this] { imgVanaMoonMouseDown(); }, [this] { imgVanaMoonMouseMove(); },
         [this] { imgVanaMoonMouseEnter(); }, [this] { imgVanaMoonMouseExit(); });
}

// Each non-empty callback is wrapped to fit the control's event signature, dropping its arguments;
// an empty one leaves the event empty, which is how the destructor unhooks.
void HeaderPopups::Bind(Icon& I, std::function<void()> Down, std::function<void()> Move,
                        std::function<void()> Enter, std::function<void()> Exit) {
    ui::TMouseEvent down;
    ui::TMouseMoveEvent move;
    ui::TNotifyEvent enter, exit;
    if (Down) down = [Down](ui::Component*, ui::TMouseButton, ui::TShiftState, int, int) { Down(); };
    if (Move) move = [Move](ui::Component*, ui::TShiftState, int, int) { Move(); };
    if (Enter) enter = [Enter](ui::Component*) { Enter(); };
    if (Exit) exit = [Exit](ui::Component*) { Exit(); };
    const HeaderIcon icon = host_.HeaderIconOf(I.kind);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&icon.Image, &icon.Caption1, &icon.Caption2}) {
        c->OnMouseDown = down;
        c->OnMouseMove = move;
        c->OnMouseEnter = enter;
    }
    // The image leaves through OnMouseExit and the two captions through OnMouseLeave, all
    // restoring the plain caption colour.
    icon.Image.OnMouseExit = exit;
    icon.Caption1.OnMouseLeave = exit;
    icon.Caption2.OnMouseLeave = exit;
}

void HeaderPopups::OpenOrClear(Icon& I) {
    if (I.shown) {
        I.shown = false;
        return;
    }
    // With no form yet the click does nothing and the flag stays false.
    if (!I.popup) return;
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    I.shown = true;

    const ui::Form& main = host_.MainForm();
    const ui::Control& image = host_.HeaderIconOf(I.kind).Image;
    const POINT header = host_.HeaderOrigin();
    // The icon's place in the window's client area is the header panel's origin plus the image's
    // offset inside it.
    const PopupAnchor anchor{
        .MainLeft = main.Left(),
        .MainTop = main.Top(),
        .MainWidth = main.Width(),
        .MainHeight = main.Height(),
        .MainClientWidth = main.ClientWidth(),
        .MainClientHeight = main.ClientHeight(),
        .IconLeft = header.x + image.Left(),
        .IconTop = header.y + image.Top(),
        .IconHeight = image.Height(),
    };
    PopupForm& popup = *I.popup;
    const ScreenPoint at = PopupPosition(anchor, popup.Width(), popup.Height(),
                                         {work.left, work.top, work.right, work.bottom});
    popup.SetBounds(at.X, at.Y, popup.Width(), popup.Height());
    // Out of the top-most band, or the pop-up could not lie above the window.
    if (AlwaysOnTop()) SetMainTopMost(false);
    popup.Popup(host_.FrameColor());
}

void HeaderPopups::ClearWhenMainActive(Icon& I) {
    const ui::Form& main = host_.MainForm();
    if (main.HandleAllocated() && GetActiveWindow() == main.Handle()) I.shown = false;
}

void HeaderPopups::SetCaptionColor(Icon& I, ui::TColor Color) {
    const HeaderIcon icon = host_.HeaderIconOf(I.kind);
    SetFontColorIfChanged(icon.Caption1, Color);
    SetFontColorIfChanged(icon.Caption2, Color);
}

// The flag stays set, so the next mouse-down on the icon only clears it instead of reopening the
// pop-up.
void HeaderPopups::FormActivate() {
    for (Icon* icon : {&week_, &moon_})
        if (icon->shown && icon->popup) icon->popup->Close();
}

void HeaderPopups::appMainDeactivate() {
    for (Icon* icon : {&week_, &moon_}) {
        if (!icon->shown) continue;
        icon->shown = false;
        if (icon->popup) icon->popup->Close();
    }
}

// Only the z-order band changes: position, size and activation are kept, and nothing happens
// before the window has a handle.
void HeaderPopups::SetMainTopMost(bool TopMost) {
    const ui::Form& main = host_.MainForm();
    if (!main.HandleAllocated()) return;
    SetWindowPos(main.Handle(), TopMost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

}  // namespace lh
