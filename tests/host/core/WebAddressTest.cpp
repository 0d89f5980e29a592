/*
 * Checks that lh::IsWebAddress takes absolute http and https addresses with a host and refuses
 * everything else, then holds the build's web-site check to the same line. BuildTakes runs cmake
 * in script mode on cmake/WebSite.cmake with the address in LH_WEB_SITE and reads its exit status,
 * so the second test can compare the build's verdict with the clock's for each site.
 */
#include "clock/core/WebAddress.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <string>

namespace {

// Only an address a browser opens may reach the shell; a path or a command line must not.
TEST(WebAddressTest, OnlyAbsoluteHttpAddressesPass) {
    // Scheme letters may be upper case, and a port, query, fragment or non-ASCII host may follow;
    // a scheme with no host, an empty host before a port, a missing or other scheme, a leading
    // blank, and any blank, tab or backslash inside are all refused.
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

// Whether the build's check of its web site (cmake/WebSite.cmake) takes Address.
bool BuildTakes(const std::string& Address) {
    std::string script = std::string(LH_SOURCE_DIR) + "/cmake/WebSite.cmake";
    std::string variable = "LH_WEB_SITE=" + Address;
    // Script mode (-P) runs the file without a project; argv and envp must each end in a null
    // pointer, and the child gets no environment but LH_WEB_SITE.
    char* argv[] = {const_cast<char*>(LH_CMAKE_COMMAND), const_cast<char*>("-P"), script.data(), nullptr};
    char* envp[] = {variable.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", 1, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", 1, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, LH_CMAKE_COMMAND, &quiet, nullptr, argv, envp);
    posix_spawn_file_actions_destroy(&quiet);
    // posix_spawn returns its error rather than setting errno, and with no child there is no
    // status to wait for.
    if (spawned != 0) {
        ADD_FAILURE() << "cmake did not start";
        return false;
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Taken means cmake ended normally with exit code 0; a signal or any other code counts as a
    // refusal.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A site the clock would refuse to open must not build: the web action would do nothing.
TEST(WebAddressTest, TheBuildRefusesEverySiteTheClockRefuses) {
    const char* sites[] = {
        "http://lumenhour.example/soft/lh/", "https://lumenhour.example:8080/soft/lh/?a=1#top",
        "http://lumenhour.example\\soft\\lh\\", "http://lumenhour.example/<script>", "http://lumenhour.example/a>b",
        "http://lumenhour.example/\"x\"", "http://lumenhour.example/a b", "http://lumenhour.example/a\tb",
        "http://lumenhour.example/\x7F", "http://lumenhour.example/\x01", "http://lumenhour.example/ ",
        "http://", "http:///soft/lh/", "http://:80/", "http://?a", "http://#a", "ftp://lumenhour.example/",
        "lumenhour.example/soft/lh/", "file:///C:/x.exe",
    };
    for (const char* site : sites) {
        const bool clockTakes = lh::IsWebAddress(std::wstring(site, site + std::char_traits<char>::length(site)));
        // The check runs one way only: the build may refuse sites the clock takes, but must never
        // take one it refuses.
        if (!clockTakes) {
            EXPECT_FALSE(BuildTakes(site)) << testing::PrintToString(std::string(site));
        }
    }
    // Without these two, a check that refused every site would still pass the loop.
    EXPECT_TRUE(BuildTakes("http://lumenhour.example/soft/lh/"));
    EXPECT_TRUE(BuildTakes("https://lumenhour.example:8080/soft/lh/?a=1#top"));
}

}  // namespace
