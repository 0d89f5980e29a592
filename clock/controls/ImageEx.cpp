/*
 * Passes the base image's pointer-leave on to the owner through OnMouseExit, when it is set.
 */
#include "clock/controls/ImageEx.h"

namespace lh {

void TImageEx::MouseLeave() {
    Image::MouseLeave();
    if (OnMouseExit) OnMouseExit(this);
}

}  // namespace lh
