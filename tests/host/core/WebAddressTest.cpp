#include "clock/core/WebAddress.h"

#include <gtest/gtest.h>

namespace {

// Only an address a browser opens may reach the shell; a path or a command line must not.
TEST(WebAddressTest, OnlyAbsoluteHttpAddressesPass) {
    struct { const wchar_t* text; bool web; } cases[] = {
        {L"http://lumenhour.example/soft/lh/", true},
        {L"HTTPS://lumenhour.example", true},
        {L"http://lumenhour.example:8080/soft/lh/?a=1#top", true},
        {L"http://るーめん.example/", true},
        {L"", false},
        {L"http://", false},
        {L"http:///soft/lh/", false},
        {L"http://:80/", false},
        {L"lumenhour.example/soft/lh/", false},
        {L"ftp://lumenhour.example/", false},
        {L"file:///C:/Windows/System32/calc.exe", false},
        {L"C:\\Windows\\System32\\cmd.exe", false},
        {L"\\\\server\\share\\setup.exe", false},
        {L"cmd.exe /c del", false},
        {L"http://lumenhour.example/ \"C:\\x.exe\"", false},
        {L"http://lumenhour.example/\tx", false},
        {L"http://lumenhour.example\\..\\x", false},
        {L" http://lumenhour.example/", false},
        {L"javascript:alert(1)", false},
        {L"httpx://lumenhour.example/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(lh::IsWebAddress(c.text), c.web) << testing::PrintToString(std::wstring(c.text));
}

}  // namespace
