// The Windows tests count on a Japanese system: ANSI code page 932, Japanese arguments intact.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EnvironmentTest, AnsiCodePageIsJapanese) { EXPECT_EQ(GetACP(), 932u); }

TEST(EnvironmentTest, JapaneseArgumentArrivesIntact) {
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
    ASSERT_NE(args, nullptr);
    ASSERT_GE(count, 2);
    EXPECT_EQ(std::wstring(args[count - 1]), L"るーめんあわー /s");
    LocalFree(args);
}

}  // namespace
