/*
 * Ties a page to its scroll box: Attach asks the box for a free notification, so Notification
 * clears box_ when the box goes, and the destructor detaches and drops the box's OnResize only
 * while the box still exists.
 */
#include "clock/ui/PageView.h"

#include "clock/ui/models/ScheduleModel.h"

namespace lh {

PageView::~PageView() {
    if (!box_) return;
    box_->RemoveFreeNotification(this);
    box_->OnResize = nullptr;
}

void PageView::Notification(ui::Component* Removed) {
    if (Removed == box_) box_ = nullptr;
    ui::Component::Notification(Removed);
}

void PageView::Attach(TScrollBoxEx& Box, std::function<bool()> PageShown) {
    box_ = &Box;
    Box.FreeNotification(this);
    pageShown_ = std::move(PageShown);
}

void PageView::FollowResize() {
    box_->OnResize = [this](ui::Component*) { Resize(); };
}

void PageView::Resize() {
    // Without a PageShown check the layout always runs; with one, only while it answers true.
    if (!box_ || (pageShown_ && !pageShown_())) return;
    LayoutColumns();
}

void PageView::RefreshNow() {
    const EarthClockSnapshot now = ReadEarthClock();
    TVanaDateTime t;
    VanaDateTimeOf(now, t);
    Refresh(t, now);
}

}  // namespace lh
