#include "clock/core/DataFiles.h"
#include "clock/system/General.h"

#include <gtest/gtest.h>

namespace {

std::wstring Beside(const wchar_t* name) {
    return lh::ExtractFilePath(lh::GetModuleFileNameString()) + name;
}

TEST(GetVersionInfoTest, ReadsTheFirstTranslationsStrings) {
    struct { const wchar_t* file; const wchar_t* key; const wchar_t* expected; } cases[] = {
        {L"lh_fixture_versioned.dll", L"ProductVersion", L"2.5.0.7"},  // not the second translation's
        {L"lh_fixture_versioned.dll", L"FileDescription", L"フィクスチャ"},
        {L"lh_fixture_versioned.dll", L"CompanyName", L""},            // key the block lacks
        {L"lh_fixture_unversioned.dll", L"ProductVersion", L""},       // no version block at all
        {L"lh_fixture_notranslation.dll", L"ProductVersion", L"UnKnown"},
        {L"no such file.dll", L"ProductVersion", L""},
    };
    for (const auto& c : cases) {
        std::wstring value = L"stale";
        lh::GetVersionInfo(Beside(c.file), c.key, value);
        EXPECT_EQ(value, c.expected) << testing::PrintToString(std::wstring(c.file)) << " "
                                     << testing::PrintToString(std::wstring(c.key));
    }
}

TEST(GetVersionInfoTest, EmptyFileNameGivesEmpty) {
    std::wstring value = L"stale";
    lh::GetVersionInfo(L"", L"ProductVersion", value);
    EXPECT_EQ(value, L"");
}

// The update check passes ProductVersion on a command line, so it must hold no blank.
TEST(GetVersionInfoTest, BothProgramsCarryTheirVersionBlock) {
    for (const wchar_t* program : {L"lumenhour.exe", L"lumennet.exe"}) {
        for (const wchar_t* key : {L"FileDescription", L"FileVersion", L"LegalCopyright", L"CompanyName"}) {
            std::wstring value;
            lh::GetVersionInfo(Beside(program), key, value);
            EXPECT_FALSE(value.empty()) << testing::PrintToString(std::wstring(program + std::wstring(L" ") + key));
        }
        std::wstring version;
        lh::GetVersionInfo(Beside(program), L"ProductVersion", version);
        EXPECT_FALSE(version.empty());
        EXPECT_EQ(version.find(L' '), std::wstring::npos);
    }
}

// Wine, like every Windows the programs run on, is of the NT family and later than XP: the
// window gets its rounded region and the options dialog its XP list height.
TEST(OsVersionTest, ThisSystemIsNTAndXPOrLater) {
    EXPECT_TRUE(lh::IsWinNT());
    EXPECT_TRUE(lh::IsWinXPOrLater());
}

}  // namespace
