#pragma once
// What the weekday and moon pop-ups need of the clock window, so that they know nothing of the
// window itself and tests can stand in for it.
#include <cstdint>

#include "platform/ui/ImageList.h"

namespace lh {

enum class PopupKind : std::uint8_t { Week, Moon };

class PopupHost {
public:
    virtual ~PopupHost() = default;

    // The weekday (0-7) and moon phase (0-11) last drawn in the header; other values until its
    // first tick.
    virtual int32_t Weekday() const = 0;
    virtual int32_t MoonPhase() const = 0;
    // The header's colour weekday icons and phase pictures, 32 x 32, in weekday and phase order.
    virtual const ui::ImageList& WeekdayIcons() const = 0;
    virtual const ui::ImageList& MoonPictures() const = 0;
    // The clock window is kept above other windows (the check mark of its menu item).
    virtual bool AlwaysOnTop() const = 0;
    // Puts the clock window into the top-most band or takes it out, without moving or activating it.
    virtual void SetMainTopMost(bool TopMost) = 0;
    // The pop-up no longer counts as open.
    virtual void ClearShown(PopupKind Kind) = 0;
};

}  // namespace lh
