#pragma once
// The one hint manager: the tooltip that shows a control's hint after a pause, and the
// application's hint text (the forms' hint line) that follows the control under the pointer.
#include <windows.h>

#include <memory>
#include <string>

#include "platform/ui/Controls.h"

namespace lh::ui {

class Timer;

class HintManager {
public:
    static HintManager& Instance();
    ~HintManager();

    // The control under the pointer changed (nullptr: none).
    void HoverChanged(Control* control);
    // Hides the tooltip until the pointer moves onto another control (a mouse press).
    void CancelHint();
    void Forget(Control* control);

    void SetHintPause(unsigned ms) { hintPause_ = ms; }

    HWND Tooltip() const { return tooltip_; }
    bool TooltipShown() const { return shown_; }
    const std::wstring& TooltipText() const { return text_; }

private:
    HintManager();
    void ShowTooltip();
    void HideTooltip();
    void EnsureTooltip();

    Control* control_ = nullptr;
    HWND tooltip_ = nullptr;
    bool shown_ = false;
    std::wstring text_;
    unsigned hintPause_ = 500;
    static constexpr unsigned HintHidePauseMs = 2500;
    std::unique_ptr<Timer> pauseTimer_;
    std::unique_ptr<Timer> hideTimer_;
};

}  // namespace lh::ui
