// Entry of the update and notice module. It runs when the clock starts it with "/u:<left edge>
// /v:<version>"; a start of its own is refused.
#include <windows.h>

#include "clock/system/General.h"
#include "updater/NetModule.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return lh::RunNetModule(lh::CommandLineArguments(), lh::GetModuleFileNameString(), instance,
                            lh::GetUpdateInfoURL());
}
