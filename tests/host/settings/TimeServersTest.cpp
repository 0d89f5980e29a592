// A time server's name as the user gives it: the blanks around it, its letter case, and the
// history it goes into.
#include "clock/settings/TimeServers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TimeServerName, BlanksAroundItAreNoPartOfIt) {
    struct Case {
        const wchar_t* given;
        const wchar_t* name;
    };
    const Case cases[] = {
        {L"ntp.nict.jp", L"ntp.nict.jp"},       {L"ntp.nict.jp ", L"ntp.nict.jp"},
        {L"  127.0.0.1\t", L"127.0.0.1"},       {L"\u3000pool.ntp.org\r\n", L"pool.ntp.org"},
        {L"a b", L"a b"},                       {L"   ", L""},
        {L"", L""},                             {L"x", L"x"},
    };
    for (const Case& c : cases) EXPECT_EQ(lh::TrimServerName(c.given), c.name) << testing::PrintToString(c.given);
}

TEST(TimeServerName, LetterCaseAndBlanksDoNotMakeAnotherServer) {
    EXPECT_TRUE(lh::SameServer(L"H5.EXAMPLE", L"h5.example"));
    EXPECT_TRUE(lh::SameServer(L"ntp.nict.jp ", L"NTP.nict.JP"));
    EXPECT_FALSE(lh::SameServer(L"h5.example", L"h6.example"));
    EXPECT_FALSE(lh::SameServer(L"h5.example", L"h5.example.jp"));
    EXPECT_FALSE(lh::SameServer(L"", L"a"));
    // Only the ASCII letters fold, as in the name system.
    EXPECT_FALSE(lh::SameServer(L"ｎｔｐ.jp", L"ＮＴＰ.jp"));
    EXPECT_FALSE(lh::SameServer(L"[", L"{"));
}

TEST(TimeServerHistory, TheUsedServerGoesOnTopOnceInItsNewestSpelling) {
    using List = std::vector<std::wstring>;
    struct Case {
        const char* name;
        List history;
        std::wstring server;
        List after;
    };
    const List ten{L"s0", L"s1", L"s2", L"s3", L"s4", L"s5", L"s6", L"s7", L"s8", L"s9"};
    const Case cases[] = {
        {"a new one on top", {L"a", L"b"}, L"n", {L"n", L"a", L"b"}},
        {"a known one moves up", {L"a", L"b", L"c"}, L"c", {L"c", L"a", L"b"}},
        {"another spelling replaces it", {L"a", L"H5.EXAMPLE"}, L"h5.example", {L"h5.example", L"a"}},
        {"every spelling of it goes", {L"A", L"b", L"a ", L"a"}, L"a", {L"a", L"b"}},
        {"an eleventh drops the oldest", ten, L"n", {L"n", L"s0", L"s1", L"s2", L"s3", L"s4", L"s5", L"s6", L"s7", L"s8"}},
        {"a known one on a full list drops none", ten, L"S9",
         {L"S9", L"s0", L"s1", L"s2", L"s3", L"s4", L"s5", L"s6", L"s7", L"s8"}},
        {"an empty server changes nothing", {L"a", L""}, L"", {L"a", L""}},
        {"empty items stay", {L"a", L"", L"b"}, L"b", {L"b", L"a", L""}},
    };
    for (const Case& c : cases) EXPECT_EQ(lh::ServerHistoryAfter(c.history, c.server, 10), c.after) << c.name;
}

}  // namespace
