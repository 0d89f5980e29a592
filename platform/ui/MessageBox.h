#pragma once
// The system's message box, for every box the programs show.
#include <windows.h>

namespace lh::ui {

// MessageBoxIndirectW, except that a box with only OK ends as OK however it is closed (Escape,
// its close box), as on Windows: Wine gives something else then. 0 when no box could be shown.
int ShowMessageBox(const MSGBOXPARAMSW& Box);

}  // namespace lh::ui
