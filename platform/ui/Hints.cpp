/*
 * Keeps one process-wide tooltip and two timers that follow the control under the pointer.
 * HoverChanged updates the application's hint text and starts the pause timer for a new control.
 * When the pause timer fires it shows the tooltip, and the hide timer removes it 2.5 s later. The
 * tooltip window is created on first show as a tracking tool placed at the pointer. CancelHint and
 * Forget stop both timers, so no callback acts on a control that went away.
 */
#include "platform/ui/Hints.h"

#include <commctrl.h>

#include "platform/ui/Forms.h"

namespace lh::ui {

HintManager& HintManager::Instance() {
    static HintManager* manager = new HintManager;  // lives to the end of the process
    return *manager;
}

HintManager::HintManager()
    : pauseTimer_(std::make_unique<Timer>()), hideTimer_(std::make_unique<Timer>()) {
    // Both timers start disabled. Nothing fires until a control with a hint is hovered.
    pauseTimer_->SetEnabled(false);
    hideTimer_->SetEnabled(false);
    pauseTimer_->SetOnTimer([this](Component*) {
        // The pause timer disables itself first, so it fires once per hover.
        pauseTimer_->SetEnabled(false);
        ShowTooltip();
    });
    hideTimer_->SetOnTimer([this](Component*) { HideTooltip(); });
}

HintManager::~HintManager() {
    if (tooltip_) DestroyWindow(tooltip_);
}

void HintManager::HoverChanged(Control* control) {
    // The application hint is refreshed even when the control is unchanged.
    App().SetHint(GetHint(control));
    // For the same control, a tooltip that is showing or pending stays as it is. After CancelHint
    // this also keeps the tip hidden until the pointer reaches another control.
    if (control == control_) return;
    HideTooltip();
    pauseTimer_->SetEnabled(false);
    control_ = control;
    // The pause restarts only for a control that asks for hints and has non-empty text.
    if (control_ && control_->ShowHint() && !GetHint(control_).empty()) {
        pauseTimer_->SetInterval(hintPause_);
        pauseTimer_->SetEnabled(true);
    }
}

void HintManager::CancelHint() {
    pauseTimer_->SetEnabled(false);
    HideTooltip();
}

void HintManager::Forget(Control* control) {
    // Only the current control matters. Clearing it keeps ShowTooltip from reading a control that
    // is gone.
    if (control_ != control) return;
    CancelHint();
    control_ = nullptr;
}

void HintManager::EnsureTooltip() {
    if (tooltip_) return;
    App();  // common controls are initialised with the application object
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    if (!tooltip_) return;
    TTTOOLINFOW ti{TTTOOLINFOW_V2_SIZE};  // accepted by every common-controls version
    // A tracking tool with absolute position appears only when activated, and exactly where
    // TTM_TRACKPOSITION places it.
    ti.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    ti.hwnd = App().UtilityWindow();
    ti.uId = 1;
    ti.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    // Setting a maximum width makes long hints wrap onto several lines.
    SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, 400);
}

void HintManager::ShowTooltip() {
    if (!control_) return;
    EnsureTooltip();
    if (!tooltip_) return;
    // The text lives in text_, which TooltipText also returns.
    text_ = GetHint(control_);
    TTTOOLINFOW ti{TTTOOLINFOW_V2_SIZE};  // accepted by every common-controls version
    ti.hwnd = App().UtilityWindow();
    ti.uId = 1;
    ti.lpszText = text_.data();
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
    POINT p;
    GetCursorPos(&p);
    // Below the pointer, clear of the cursor shape.
    SendMessageW(tooltip_, TTM_TRACKPOSITION, 0, MAKELPARAM(p.x, p.y + GetSystemMetrics(SM_CYCURSOR) * 2 / 3));
    SendMessageW(tooltip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&ti));
    shown_ = true;
    hideTimer_->SetInterval(HintHidePauseMs);
    hideTimer_->SetEnabled(true);
}

void HintManager::HideTooltip() {
    hideTimer_->SetEnabled(false);
    // shown_ is true only after ShowTooltip found a window, so tooltip_ is valid past this check.
    if (!shown_) return;
    shown_ = false;
    TTTOOLINFOW ti{TTTOOLINFOW_V2_SIZE};  // accepted by every common-controls version
    ti.hwnd = App().UtilityWindow();
    ti.uId = 1;
    SendMessageW(tooltip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&ti));
}

}  // namespace lh::ui
