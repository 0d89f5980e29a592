/*
 * Checks how the system proxy choice is read from a scratch copy of the Internet Settings key.
 * Each case wipes the scratch tree and plants an unrelated value. It then plants either, both or
 * neither of ProxyEnable and ProxyServer and compares what ReadInternetProxyValues returns. A
 * value of a type the reader does not take counts as absent: ProxyEnable then reads false and
 * ProxyServer empty. Further tests check that a missing key reads as no proxy without being
 * created, and that the default root is the current user's system key.
 */
#include "ScratchRoot.h"

#include "clock/settings/InternetSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using lhtest::RawValue;

class InternetSettingsTest : public lhtest::ScratchRootTest {
protected:
    const std::wstring section = L"Internet Settings";
    // Points the reader at the section below the scratch root, so no case reads or writes the
    // user's real Internet Settings.
    lh::RegistryRoot internetRoot{HKEY_CURRENT_USER, FullPath(section)};
};

TEST_F(InternetSettingsTest, ReadsTheSystemProxyChoiceAndTakesAnythingUnreadableAsNone) {
    struct Case {
        const char* Label;
        std::optional<RawValue> Enable, Server;
        bool ExpectEnable;
        std::wstring ExpectServer;
    };
    const Case cases[] = {
        {"both set", RawValue::Dword(1), RawValue::String(L"127.0.0.1:8080"), true, L"127.0.0.1:8080"},
        {"switched off", RawValue::Dword(0), RawValue::String(L"127.0.0.1:8080"), false, L"127.0.0.1:8080"},
        {"any non-zero", RawValue::Dword(0x10), RawValue::String(L"proxy:3128"), true, L"proxy:3128"},
        {"no ProxyEnable", std::nullopt, RawValue::String(L"proxy:3128"), false, L"proxy:3128"},
        {"no ProxyServer", RawValue::Dword(1), std::nullopt, true, L""},
        {"binary ProxyEnable", RawValue::Bytes(REG_BINARY, {1, 0, 0, 0}), std::nullopt, false, L""},
        {"DWORD ProxyServer", RawValue::Dword(1), RawValue::Dword(8080), true, L""},
        {"per protocol", RawValue::Dword(1), RawValue::String(L"http=a:1;https=b:2"), true, L"http=a:1;https=b:2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        // The whole scratch tree goes first, so no value planted by an earlier case is seen by the
        // next one.
        RegDeleteTreeW(HKEY_CURRENT_USER, root.Path.c_str());
        // This unrelated value makes the key exist even when neither proxy value is planted, so
        // those cases test missing values and not a missing key.
        Plant(section, L"Other", RawValue::Dword(0));
        if (c.Enable) Plant(section, L"ProxyEnable", *c.Enable);
        if (c.Server) Plant(section, L"ProxyServer", *c.Server);
        lh::InternetProxyValues values = lh::ReadInternetProxyValues(internetRoot);
        EXPECT_EQ(values.ProxyEnable, c.ExpectEnable);
        EXPECT_EQ(values.ProxyServer, c.ExpectServer);
    }
}

TEST_F(InternetSettingsTest, AMissingKeyMeansNoProxyAndIsNotCreated) {
    lh::InternetProxyValues values = lh::ReadInternetProxyValues(internetRoot);
    EXPECT_FALSE(values.ProxyEnable);
    EXPECT_TRUE(values.ProxyServer.empty());
    // An empty path names the scratch root itself: the read created neither it nor the section
    // below it.
    EXPECT_FALSE(KeyExists(L""));
}

TEST(InternetSettingsRoot, IsTheSystemsKeyUnderTheCurrentUser) {
    lh::RegistryRoot root = lh::DefaultInternetSettingsRoot();
    EXPECT_EQ(root.Hive, HKEY_CURRENT_USER);
    EXPECT_EQ(root.Path, L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings");
}

}  // namespace
