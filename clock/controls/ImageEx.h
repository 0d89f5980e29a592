#pragma once
// TImageEx: an image that tells its owner when the pointer enters (OnMouseEnter) and leaves
// (OnMouseExit) it.
#include "platform/ui/StdCtrls.h"

namespace lh {

class TImageEx : public ui::Image {
public:
    ui::TNotifyEvent OnMouseExit;

    void MouseLeave() override;
};

}  // namespace lh
