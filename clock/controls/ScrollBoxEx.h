#pragma once
// TScrollBoxEx: a scrolling container that takes the keyboard focus (on a click too) and
// scrolls itself with the cursor and page keys.
#include "clock/controls/ControlGeometry.h"
#include "platform/ui/Controls.h"

namespace lh {

class TScrollBoxEx : public ui::ScrollingWinControl {
public:
    TScrollBoxEx();

    ui::TNotifyEvent OnFocusEnter;
    ui::TNotifyEvent OnFocusLeave;

    void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;

protected:
    void KeyDown(WORD& key, ui::TShiftState shift) override;
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace lh
