// Prints "line 1" to "line 200" on its standard output and ends with 0; given "hold", it then
// stays until it is killed (at most ten minutes), as a test that CTest's time-out ends.
#include <stdio.h>
#include <string.h>
#include <windows.h>

int main(int argc, char** argv) {
    for (int i = 1; i <= 200; ++i) printf("line %d\n", i);
    fflush(stdout);
    if (argc > 1 && strcmp(argv[1], "hold") == 0) Sleep(600000);
    return 0;
}
