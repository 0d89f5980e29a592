/* Stands in for a browser registered for the help's pages: appends "<tag> <page>" to a record
 * file, then ends with the code it is told; with "wait<code>" it first keeps running until the
 * event LhHelpStandInEnd is set (a minute at most), and "run" is "wait0".
 *   StandInPageHandler.exe <tag> <exit code|wait<exit code>|run> <record file> <page> */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void Append(FILE* file, const wchar_t* text) {
    char utf8[4096];
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, NULL, NULL);
    if (n > 1) fwrite(utf8, 1, (size_t)(n - 1), file);
}

int wmain(int argc, wchar_t** argv) {
    if (argc < 5) return 3;
    FILE* record = _wfopen(argv[3], L"ab");
    if (!record) return 3;
    Append(record, argv[1]);
    Append(record, L" ");
    Append(record, argv[4]);
    Append(record, L"\n");
    fclose(record);
    const wchar_t* code = argv[2];
    if (wcscmp(code, L"run") == 0) code = L"wait0";
    if (wcsncmp(code, L"wait", 4) == 0) {
        HANDLE end = CreateEventW(NULL, TRUE, FALSE, L"LhHelpStandInEnd");
        WaitForSingleObject(end, 60000);
        code += 4;
    }
    return _wtoi(code);
}
