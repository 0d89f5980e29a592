/*
 * Checks two helpers that need no real system. One decides from a major.minor version pair whether
 * the OS counts as XP or later. The others build the names of the program's data files in the
 * folder of the program's own path.
 */
#include "clock/core/DataFiles.h"
#include "clock/core/OsVersion.h"

#include <gtest/gtest.h>

namespace {

// Only versions up to 5.0 are false, 4.90 included despite its large minor; 5.1 and every higher
// version is true.
TEST(OsVersionTest, XPOrLaterFromVersionNumbers) {
    struct { uint32_t major, minor; bool expected; } cases[] = {
        {4, 90, false}, {5, 0, false}, {5, 1, true}, {5, 2, true}, {6, 0, true}, {10, 0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(lh::IsXPOrLaterVersion(c.major, c.minor), c.expected) << c.major << "." << c.minor;
}


// Each builder keeps the path up to and including its last backslash or drive colon, then appends
// its own file name. Because one output string is reused, each call must replace its contents
// rather than append to them.
TEST(DataFilesTest, NamesFilesInTheProgramFolder) {
    struct { const wchar_t* exe; const wchar_t* folder; } cases[] = {
        {L"C:\\Program Files\\Lumen Hour\\lumenhour.exe", L"C:\\Program Files\\Lumen Hour\\"},
        {L"D:lumenhour.exe", L"D:"},          // a drive-relative name keeps its colon
        {L"lumenhour.exe", L""},              // no folder at all
        {L"\\\\server\\share\\ルーメン\\lh.exe", L"\\\\server\\share\\ルーメン\\"}};
    for (const auto& c : cases) {
        std::wstring name;
        lh::GetHelpFileName(c.exe, name);
        EXPECT_EQ(name, std::wstring(c.folder) + L"lumenhour.hlp");
        lh::GetSkillFileName(c.exe, name);
        EXPECT_EQ(name, std::wstring(c.folder) + L"skill.ini");
        lh::GetTimerFileName(c.exe, name);
        EXPECT_EQ(name, std::wstring(c.folder) + L"timer.ini");
        lh::GetBallistaFileName(c.exe, name);
        EXPECT_EQ(name, std::wstring(c.folder) + L"ballista.ini");
    }
}

}  // namespace
