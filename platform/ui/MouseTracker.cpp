#include "platform/ui/MouseTracker.h"

#include "platform/ui/Hints.h"

namespace lh::ui {

MouseTracker& MouseTracker::Instance() {
    static MouseTracker* tracker = new MouseTracker;  // lives to the end of the process
    return *tracker;
}

void MouseTracker::PointerOver(Control* control) {
    if (under_ == control) return;
    under_ = control;
    Announce();
}

void MouseTracker::PointerLeft(WinControl* window) {
    if (!under_) return;
    bool inWindow = under_ == window || (!under_->IsWindowed() && under_->Parent() == window);
    if (!inWindow) return;  // already over another of our windows
    under_ = nullptr;
    Announce();
}

void MouseTracker::SetCapture(Control* control) {
    capture_ = control;
    Announce();
}

void MouseTracker::CaptureEnded(Control* control) {
    if (capture_ != control) return;
    capture_ = nullptr;
    Announce();
}

void MouseTracker::Forget(Control* control) {
    if (under_ == control) under_ = nullptr;
    if (announced_ == control) announced_ = nullptr;
    if (capture_ == control) capture_ = nullptr;
}

void MouseTracker::Announce() {
    // While a control holds the capture, only that control enters and leaves.
    Control* wanted = capture_ ? (under_ == capture_ ? capture_ : nullptr) : under_;
    if (wanted == announced_) return;
    Control* old = announced_;
    announced_ = wanted;
    if (old) old->MouseLeave();
    if (wanted && announced_ == wanted) wanted->MouseEnter();
    HintManager::Instance().HoverChanged(announced_);
}

}  // namespace lh::ui
