/*
 * Wraps MessageBoxIndirectW, turning any nonzero result of an OK-only box into IDOK.
 */
#include "platform/ui/MessageBox.h"

namespace lh::ui {

int ShowMessageBox(const MSGBOXPARAMSW& Box) {
    const int chosen = MessageBoxIndirectW(&Box);
    // MB_TYPEMASK drops the icon and default-button bits; a failed box's 0 passes through
    // unchanged.
    return chosen != 0 && (Box.dwStyle & MB_TYPEMASK) == MB_OK ? IDOK : chosen;
}

}  // namespace lh::ui
