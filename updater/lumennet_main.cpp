// Entry of the update and notice module. It only runs when the clock starts it; until the
// notice window exists it ends at once.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return 0; }
