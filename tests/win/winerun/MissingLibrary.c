// Imports from a library that exists nowhere, so the loader refuses to start it.
__declspec(dllimport) int lh_absent_function(void);

int main(void) { return lh_absent_function(); }
