// Fails with a word on its standard error and none on its standard output.
#include <stdio.h>

int main(void) {
    fputs("only on standard error\n", stderr);
    return 3;
}
