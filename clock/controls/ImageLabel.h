#pragma once
// TImageLabel: a label with a small picture (its TBoundImage) beside it, kept in place whenever
// the label moves.
#include "clock/controls/ControlGeometry.h"
#include "platform/ui/StdCtrls.h"

namespace lh {

// The picture of an image label. Only the label places it; its size can be set.
class TBoundImage : public ui::Image {
public:
    void SetLeft(int) = delete;
    void SetTop(int) = delete;
};

class TImageLabel : public ui::Label {
public:
    TImageLabel();
    ~TImageLabel() override;

    // nullptr once the image has been freed.
    TBoundImage* LabelImage() const { return image_; }
    TImagePosition ImagePosition() const { return position_; }
    // Places the image; without an image nothing happens, not even storing the position.
    void SetImagePosition(TImagePosition position);
    int ImageSpacing() const { return spacing_; }
    void SetImageSpacing(int spacing);

    void SetBounds(int left, int top, int width, int height) override;
    void SetParent(ui::WinControl* parent) override;

protected:
    void ApplyBounds(int left, int top, int width, int height) override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void Notification(ui::Component* removed) override;

private:
    void CreateLabelImage();

    TBoundImage* image_ = nullptr;  // owned; freed with the label unless freed before
    TImagePosition position_ = ipLeft;
    int spacing_ = 2;
};

}  // namespace lh
