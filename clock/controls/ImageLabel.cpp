/*
 * Keeps a label's own picture beside it. The label creates the image, asks to be told when it is
 * freed, and re-places it through BoundImageOrigin after every resize, spacing change or
 * realignment. The label also passes on its parent, visibility and enabled state.
 */
#include "clock/controls/ImageLabel.h"

namespace lh {

TImageLabel::TImageLabel() { CreateLabelImage(); }

TImageLabel::~TImageLabel() {
    // image_ is cleared before the delete, so a Notification reached during the delete finds
    // nothing left to clear.
    if (TBoundImage* image = image_) {
        image_ = nullptr;
        image->RemoveFreeNotification(this);
        delete image;
    }
}

void TImageLabel::CreateLabelImage() {
    if (image_) return;
    image_ = new TBoundImage;
    // With this request, Notification clears image_ when other code frees the image first.
    image_->FreeNotification(this);
}

void TImageLabel::Notification(ui::Component* removed) {
    ui::Label::Notification(removed);
    if (removed == image_) image_ = nullptr;
}

void TImageLabel::SetImagePosition(TImagePosition position) {
    if (!image_) return;
    position_ = position;
    CornerPoint at = BoundImageOrigin(position, Left(), Top(), Width(), Height(), image_->Width(), image_->Height(),
                                      spacing_);
    // The image keeps its own size; only its corner moves.
    image_->SetBounds(at.x, at.y, image_->Width(), image_->Height());
}

void TImageLabel::SetImageSpacing(int spacing) {
    spacing_ = spacing;
    // The image is re-placed at once with the stored position.
    SetImagePosition(position_);
}

void TImageLabel::SetBounds(int left, int top, int width, int height) {
    ui::Label::SetBounds(left, top, width, height);
    SetImagePosition(position_);
}

// Also the parent's alignment and anchoring move the label: the image follows.
void TImageLabel::ApplyBounds(int left, int top, int width, int height) {
    ui::Label::ApplyBounds(left, top, width, height);
    SetImagePosition(position_);
}

void TImageLabel::SetParent(ui::WinControl* parent) {
    ui::Label::SetParent(parent);
    if (!image_) return;
    image_->SetParent(parent);
    image_->SetVisible(true);
}

void TImageLabel::VisibleChanged() {
    ui::Label::VisibleChanged();
    if (image_) image_->SetVisible(Visible());
}

void TImageLabel::EnabledChanged() {
    ui::Label::EnabledChanged();
    if (image_) image_->SetEnabled(Enabled());
}

}  // namespace lh
