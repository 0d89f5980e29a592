/*
 * Makes a scrolling container work from the keyboard. A click focuses it, and its dialog code asks
 * for the arrow keys and all other keys. KeyDown maps the cursor and page keys to the same scroll
 * messages a scroll bar sends, which the base scrolling control then handles. The focus enter and
 * leave events fire after the base has handled the focus message.
 */
#include "clock/controls/ScrollBoxEx.h"

namespace lh {

// The portable key table keeps its own copies of these Windows constants, and these checks stop
// the build if the copies drift.
static_assert(scroll_key::VkPrior == VK_PRIOR && scroll_key::VkNext == VK_NEXT && scroll_key::VkLeft == VK_LEFT &&
              scroll_key::VkUp == VK_UP && scroll_key::VkRight == VK_RIGHT && scroll_key::VkDown == VK_DOWN);
static_assert(scroll_key::WmHScroll == WM_HSCROLL && scroll_key::WmVScroll == WM_VSCROLL);
static_assert(scroll_key::SbLineUp == SB_LINEUP && scroll_key::SbLineDown == SB_LINEDOWN &&
              scroll_key::SbPageUp == SB_PAGEUP && scroll_key::SbPageDown == SB_PAGEDOWN);

TScrollBoxEx::TScrollBoxEx() {
    SetTabStop(true);
    SetBounds(0, 0, 185, 41);
}

void TScrollBoxEx::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) {
    ScrollingWinControl::MouseDown(button, shift, x, y);
    // A disabled box is not focused by a click.
    if (Enabled()) SetFocus();
}

void TScrollBoxEx::KeyDown(WORD& key, ui::TShiftState shift) {
    ScrollingWinControl::KeyDown(key, shift);  // OnKeyDown may clear the key
    // Without a window handle there is nothing to send the scroll message to.
    if (key == 0 || !HandleAllocated()) return;
    // A mapped key becomes a scroll message sent to this control itself with the scroll code in
    // the low word of wParam; keys without an action pass untouched.
    if (auto action = ScrollKeyActionFor(key))
        SendMessageW(Handle(), action->message, MAKEWPARAM(action->code, 0), 0);
}

LRESULT TScrollBoxEx::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_GETDLGCODE:
        // Without this the dialog manager would keep arrows and Tab for navigation, and they would
        // never reach KeyDown.
        return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
    case WM_NCHITTEST:
        // Hit testing skips the base handling and goes straight to the default window procedure.
        return DefaultProc(msg, wParam, lParam);
    case WM_SETFOCUS: {
        LRESULT result = ScrollingWinControl::WndProc(msg, wParam, lParam);
        // Fired after the base, so the control already has the focus when the handler runs.
        if (OnFocusEnter) OnFocusEnter(this);
        return result;
    }
    case WM_KILLFOCUS: {
        LRESULT result = ScrollingWinControl::WndProc(msg, wParam, lParam);
        if (OnFocusLeave) OnFocusLeave(this);
        return result;
    }
    }
    return ScrollingWinControl::WndProc(msg, wParam, lParam);
}

}  // namespace lh
