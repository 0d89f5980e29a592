// The data files' reader on Windows: the system's Shift-JIS converter behind the cutting on
// bytes, and files that cannot be read or are not text.
#include "clock/core/DataFiles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class DataFilesTest : public testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH];
        ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
        path = std::wstring(temp) + L"lh-data-" + std::to_wstring(GetCurrentProcessId()) + L".ini";
    }
    void TearDown() override { DeleteFileW(path.c_str()); }
    void Write(const std::string& Bytes) {
        HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(file, Bytes.data(), DWORD(Bytes.size()), &written, nullptr);
        CloseHandle(file);
        ASSERT_EQ(written, Bytes.size());
    }
    std::wstring path;
};

// Shift-JIS as it is meant; UTF-8 lines ending in "秒" (its last byte 0x92 leads in Shift-JIS)
// keep their breaks and the lines after them under the system's converter, as no mark does.
TEST_F(DataFilesTest, EachLineIsDecodedFromShiftJisOnItsOwn) {
    EXPECT_EQ(lh::Utf8FromShiftJis("15\x95\x62 \x83\x5C\x83\x8D\x95\x5C"), "15秒 ソロ表");
    Write("\xEF\xBB\xBF[Skin]\r\nName=15秒\r\n[Color]\nVana=1\rEart=2");
    const std::optional<std::string> text = lh::ReadDataFileText(path);
    ASSERT_TRUE(text);
    const std::string garbled = lh::Utf8FromShiftJis("15秒");
    EXPECT_EQ(*text, "[Skin]\nName=" + garbled + "\n[Color]\nVana=1\nEart=2\n");
}

// Missing, a folder, or opened by another without sharing: nothing to read, and no hang. NULs
// and a file of 60 MB are read whole.
TEST_F(DataFilesTest, WhatCannotBeReadGivesNothingAndAnyBytesAreRead) {
    EXPECT_FALSE(lh::ReadDataFile(path));
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    EXPECT_FALSE(lh::ReadDataFile(temp));

    Write("a=1\r\n");
    HANDLE lock = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(lh::ReadDataFile(path));
    EXPECT_FALSE(lh::ReadDataFileText(path));
    CloseHandle(lock);
    EXPECT_EQ(lh::ReadDataFile(path), "a=1\r\n");

    Write(std::string(4096, '\0'));
    EXPECT_EQ(lh::ReadDataFileText(path), std::string(4096, '\0') + "\n");

    std::string big(60u << 20, 'x');
    for (size_t i = 79; i < big.size(); i += 80) big[i] = '\n';
    Write(big);
    const std::optional<std::string> text = lh::ReadDataFileText(path);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), big.size());
}

}  // namespace
