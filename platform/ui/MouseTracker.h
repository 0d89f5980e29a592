#pragma once
// The one mouse tracker: which control is under the pointer, which holds the capture, and the
// enter and leave events (always the leave of the old control before the enter of the new).
// While a control holds the capture only that control gets enter and leave.
#include "platform/ui/Controls.h"

namespace lh::ui {

class MouseTracker {
public:
    static MouseTracker& Instance();

    // The control that got the last enter and no leave since.
    Control* Hovered() const { return announced_; }
    Control* Capture() const { return capture_; }

    // The control now under the pointer (nullptr: none of ours).
    void PointerOver(Control* control);
    // The pointer left window's client area (leaving the whole window included).
    void PointerLeft(WinControl* window);
    void SetCapture(Control* control);
    void CaptureEnded(Control* control);
    // A control that goes away or leaves its parent: forgotten without events.
    void Forget(Control* control);

private:
    void Announce();

    Control* under_ = nullptr;
    Control* announced_ = nullptr;
    Control* capture_ = nullptr;
};

}  // namespace lh::ui
