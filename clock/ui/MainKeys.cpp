// The main window's keys: the arrows and digits, the remote control's and the keyboard's
// application commands, and the wheel over the pages.
#include "clock/ui/frmMain.h"

namespace lh {
namespace {

// An application command as WM_APPCOMMAND's high word carries it, with its source.
constexpr unsigned FromKeyboard(unsigned Command) { return FAPPCOMMAND_KEY | Command; }
constexpr unsigned FromRemote(unsigned Command) { return FAPPCOMMAND_OEM | Command; }

}  // namespace

void TfrmMain::FormKeyDown(WORD& Key, ui::TShiftState) {
    if (MenuBarInMenuLoop()) return;
    if (Key == VK_LEFT || Key == VK_RIGHT) {
        SendMessageW(Handle(), WM_NEXTDLGCTL, Key == VK_LEFT ? 1 : 0, 0);
        Key = 0;
    }
}

// Digits on the timer page run the actions of F1 to F12 (of Ctrl+F1 to Ctrl+F12 after the remote's
// stop command). They are run rather than typed as keys: typed keys would land wherever the focus
// is by then, the game's window included. The character itself is left alone, and the action runs
// from a posted message, once the focused control has had it: a slot's list takes a digit as a
// choice and reloads its slot, which would stop a timer started before.
void TfrmMain::FormKeyPress(wchar_t Key) {
    if (Key == L'\r') calendarPage.ToggleCheckBox(ActiveControl());
    if (Key == L'\r' || Key < L'0' || Key > L'9' || pclMain.ActivePage() != int(MainPage::Timer)) {
        FDigitPrefix = false;
        FCtrlPrefix = false;
        return;
    }
    int slot;  // 1 to 12
    if (Key == L'0') {
        if (!FDigitPrefix) {
            FDigitPrefix = true;
            return;
        }
        slot = 10;
    } else if (Key == L'1' || Key == L'2') {
        slot = (FDigitPrefix ? 11 : 1) + (Key - L'1');
    } else {
        slot = Key - L'0';
    }
    const bool reset = FCtrlPrefix;
    FDigitPrefix = false;
    FCtrlPrefix = false;
    PostMessageW(Handle(), TimerKeyMessage, WPARAM(slot), reset ? 1 : 0);
}

void TfrmMain::TimerKeyAction(WPARAM Slot, bool Reset) {
    if (Slot >= 1 && Slot <= WPARAM(TimerSlotCount)) (Reset ? timerPage.actTimeR : timerPage.actTimeS)[Slot - 1].Execute();
}

// Opened from a posted message: the menu loop must not run inside the command's sender.
void TfrmMain::OpenMenuBarMenu() {
    if (mbrMenu.Visible()) mbrMenu.OpenMenu(0, true);
}

// The high word of lParam is the command with its source in the top four bits: the keyboard, or
// an OEM source such as a remote control. Swallowed commands are answered as handled.
LRESULT TfrmMain::WMAppCommand(WPARAM wParam, LPARAM lParam) {
    FDigitPrefix = false;
    FCtrlPrefix = false;
    const unsigned command = HIWORD(lParam);
    const int pages = pclMain.PageCount();
    switch (command) {
    case FromKeyboard(APPCOMMAND_BROWSER_BACKWARD):  // the menu bar's menu
        PostMessageW(Handle(), OpenMenuBarMessage, 0, 0);
        return 1;
    case FromKeyboard(APPCOMMAND_VOLUME_MUTE):  // the next control
        SendMessageW(Handle(), WM_NEXTDLGCTL, 0, 0);
        return 1;
    case FromKeyboard(APPCOMMAND_MEDIA_STOP):  // the next timer digit resets
        FCtrlPrefix = true;
        return 1;
    case FromRemote(APPCOMMAND_MEDIA_CHANNEL_UP):  // the next page
        pclMain.SetActivePage(pclMain.ActivePage() + 1 < pages ? pclMain.ActivePage() + 1 : 0);
        return 1;
    case FromRemote(APPCOMMAND_MEDIA_CHANNEL_DOWN):
        pclMain.SetActivePage(pclMain.ActivePage() > 0 ? pclMain.ActivePage() - 1 : pages - 1);
        return 1;
    }
    const auto within = [command](unsigned First, unsigned Last) { return command >= First && command <= Last; };
    if (within(FromKeyboard(APPCOMMAND_BROWSER_FORWARD), FromKeyboard(APPCOMMAND_BROWSER_HOME)) ||
        within(FromKeyboard(APPCOMMAND_VOLUME_DOWN), FromKeyboard(APPCOMMAND_MEDIA_PREVIOUSTRACK)) ||
        within(FromRemote(APPCOMMAND_MEDIA_PLAY), FromRemote(APPCOMMAND_MEDIA_REWIND)))
        return 1;
    return Form::WndProc(WM_APPCOMMAND, wParam, lParam);
}

// Over a page (its scroll box or a control right on it) the wheel scrolls the active page by
// FWheelLines lines a notch; elsewhere it keeps the standard handling. It comes here before the
// focused control, so that a drop-down list on the page scrolls it instead of changing its choice.
bool TfrmMain::CMMouseWheel(WPARAM wParam) {
    if (!FWheelScroll) return false;
    POINT p;
    GetCursorPos(&p);
    ui::Control* under = ui::FindControlAtScreenPoint(p);
    auto isBox = [](ui::Control* c) { return dynamic_cast<TScrollBoxEx*>(c) != nullptr; };
    if (!under || !(isBox(under) || isBox(under->Parent()))) return false;
    const int index = pclMain.ActivePage();
    if (!IsMainPage(index)) return true;
    TScrollBoxEx& box = scrPage[index];
    ui::ControlScrollBar& bar = box.VertScrollBar();
    const bool down = GET_WHEEL_DELTA_WPARAM(wParam) < 0;
    const int lines = (FWheelLines - 1) * bar.Increment();
    bar.SetPosition(down ? bar.Position() + lines : bar.Position() - lines);
    SendMessageW(box.Handle(), WM_VSCROLL, down ? SB_LINEDOWN : SB_LINEUP, 0);
    return true;
}

}  // namespace lh
