/*
 * Gives each test process its own registry root under HKEY_CURRENT_USER, made distinct by the
 * process id, and a SettingsTree named tree over it. SetUp clears anything already at that path
 * and TearDown deletes the whole tree, then checks the root is gone. Plant and Stored go straight
 * to the registry through FullPath. Values are compared as RawValue, so a check covers both the
 * type and the exact bytes.
 */
#pragma once
// A settings root of its own for each test run, removed afterwards, and raw registry access to
// plant values of any type and to look at what was stored, bypassing the code under test.
#include "clock/settings/SettingsTree.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lhtest {

// Equality compares the type and every byte, so a REG_SZ stored with its terminating nul differs
// from the same text without it.
struct RawValue {
    DWORD Type = REG_NONE;
    std::vector<BYTE> Data;

    static RawValue Dword(DWORD Number) {
        RawValue v{REG_DWORD, std::vector<BYTE>(sizeof(Number))};
        std::memcpy(v.Data.data(), &Number, sizeof(Number));
        return v;
    }
    // WithNul false stores the characters only, as some tools do.
    static RawValue String(const std::wstring& Text, DWORD Type = REG_SZ, bool WithNul = true) {
        // For L"1" with WithNul true this is 2 wide characters, 4 bytes. The copy may include the
        // terminator because c_str always ends in one.
        size_t bytes = (Text.size() + (WithNul ? 1 : 0)) * sizeof(wchar_t);
        RawValue v{Type, std::vector<BYTE>(bytes)};
        std::memcpy(v.Data.data(), Text.c_str(), bytes);
        return v;
    }
    static RawValue Bytes(DWORD Type, std::vector<BYTE> Data) { return RawValue{Type, std::move(Data)}; }

    bool operator==(const RawValue&) const = default;
};

inline void PrintTo(const RawValue& v, std::ostream* os) {
    *os << "type " << v.Type << ", " << v.Data.size() << " bytes:";
    for (BYTE b : v.Data) *os << ' ' << int(b);
}

class ScratchRootTest : public testing::Test {
protected:
    void SetUp() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, root.Path.c_str());  // left over from a crashed run
    }
    void TearDown() override {
        LSTATUS status = RegDeleteTreeW(HKEY_CURRENT_USER, root.Path.c_str());
        EXPECT_TRUE(status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) << status;
        // An empty section makes FullPath return the root itself, so this checks that the root key
        // is gone.
        EXPECT_FALSE(KeyExists(L""));
    }

    std::wstring FullPath(const std::wstring& Section) const {
        return Section.empty() ? root.Path : root.Path + L"\\" + Section;
    }

    bool KeyExists(const std::wstring& Section) const {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, FullPath(Section).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }

    void Plant(const std::wstring& Section, const std::wstring& Ident, const RawValue& Value) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, FullPath(Section).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                                  &key, nullptr),
                  ERROR_SUCCESS);
        LSTATUS status = RegSetValueExW(key, Ident.c_str(), 0, Value.Type, Value.Data.data(),
                                        static_cast<DWORD>(Value.Data.size()));
        RegCloseKey(key);
        ASSERT_EQ(status, ERROR_SUCCESS);
    }

    // Asks for the size first, then reads. It resizes again afterwards because the second read
    // reports the bytes actually returned. Yields nullopt when the key or value is missing, or
    // when either read fails.
    std::optional<RawValue> Stored(const std::wstring& Section, const std::wstring& Ident) const {
        RawValue v;
        DWORD size = 0;
        // RRF_NOEXPAND returns REG_EXPAND_SZ text as stored, with its variables unexpanded.
        const DWORD flags = RRF_RT_ANY | RRF_NOEXPAND;
        if (RegGetValueW(HKEY_CURRENT_USER, FullPath(Section).c_str(), Ident.c_str(), flags, &v.Type, nullptr, &size) !=
            ERROR_SUCCESS)
            return std::nullopt;
        v.Data.resize(size);
        if (RegGetValueW(HKEY_CURRENT_USER, FullPath(Section).c_str(), Ident.c_str(), flags, &v.Type,
                         v.Data.empty() ? nullptr : v.Data.data(), &size) != ERROR_SUCCESS)
            return std::nullopt;
        v.Data.resize(size);
        return v;
    }

    lh::RegistryRoot root{HKEY_CURRENT_USER,
                          L"Software\\Nadrel\\Lumen Hour Test " + std::to_wstring(GetCurrentProcessId())};
    // Declared after root, so it is built once root's path exists.
    lh::SettingsTree tree{root};
};

}  // namespace lhtest
