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
        // What a copy from a web page or a document brings: Unicode's other blanks and the
        // invisible format characters.
        {L"\u00A0ntp.nict.jp\u00A0", L"ntp.nict.jp"}, {L"\u200Bpool.ntp.org\u200B", L"pool.ntp.org"},
        {L"\uFEFFntp.nict.jp", L"ntp.nict.jp"},       {L"\u2060a\u2060", L"a"},
        {L"\u2000\u2003\u200Aa\u202F\u205F", L"a"},   {L"\u2028a\u2029\u0085", L"a"},
        {L"\u1680a \u00A0\u3000", L"a"},            {L"\u00A0\u200B\uFEFF", L""},
        {L"a\u00A0b", L"a\u00A0b"},                  // inside a name it stays
        // Neighbours of the blanks that are none: a joiner and a hyphen.
        {L"\u200Ca\u2010", L"\u200Ca\u2010"},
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
        // Doubles stored by an earlier version fold whichever server is applied.
        {"the doubles of another server fold into its newest spelling",
         {L" A.example", L"a.EXAMPLE ", L"a.example", L"c"}, L"b", {L"b", L"A.example", L"c"}},
        {"the applied server's doubles go too", {L"x", L" B ", L"b\u00A0"}, L"b", {L"b", L"x"}},
        {"doubles take no place of the ten", {L"s0", L"S0", L"s1", L"s2", L"s3", L"s4", L"s5", L"s6", L"s7", L"s8"},
         L"n", {L"n", L"s0", L"s1", L"s2", L"s3", L"s4", L"s5", L"s6", L"s7", L"s8"}},
        {"nor do empty names", {L"s0", L"", L"s1", L"s2", L"s3", L"s4", L"s5", L"s6", L"s7", L"\u3000"}, L"n",
         {L"n", L"s0", L"s1", L"s2", L"s3", L"s4", L"s5", L"s6", L"s7"}},
        {"an empty server adds none but folds the rest", {L"a", L"", L" A ", L"b"}, L"", {L"a", L"b"}},
        {"blanks alone are no server", {L"a"}, L" \u00A0", {L"a"}},
    };
    for (const Case& c : cases) EXPECT_EQ(lh::ServerHistoryAfter(c.history, c.server, 10), c.after) << c.name;
}

}  // namespace
