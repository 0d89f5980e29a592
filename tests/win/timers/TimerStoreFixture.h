/*
 * Gives each timer test an empty program folder under the temp directory, next to the scratch
 * settings root from ScratchRootTest, and removes it afterwards. SetUp runs the base setup, names
 * the folder after the process id and a running serial, clears any leftover tree of that name and
 * creates it. TearDown removes the folder and checks it is gone before the base teardown. The
 * helpers write files into the folder and check names there.
 */
#pragma once
// A scratch settings root and a scratch program folder under %TEMP%, both removed afterwards.
#include "tests/win/settings/ScratchRoot.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace lhtest {

// Works depth first: it recurses into subdirectories and deletes files, then removes the emptied
// directory. Failures are ignored, so TearDown checks the result itself.
inline void RemoveTree(const std::wstring& Path) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((Path + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            // Following "." or ".." would recurse into the same directory or its parent.
            if (name == L"." || name == L"..") continue;
            const std::wstring child = Path + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveTree(child);
            else DeleteFileW(child.c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(Path.c_str());
}

class TimerStoreTest : public ScratchRootTest {
protected:
    void SetUp() override {
        ScratchRootTest::SetUp();
        wchar_t temp[MAX_PATH];
        ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
        // Shared by every test in the process, so no two fixtures in one process get the same
        // folder name. The process id keeps parallel test processes apart.
        static int serial = 0;
        folder = std::wstring(temp) + L"lh-timers-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                 std::to_wstring(++serial);
        // Clears what an interrupted earlier run left behind, since CreateDirectoryW fails on a
        // directory that already exists.
        RemoveTree(folder);
        ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    }
    void TearDown() override {
        RemoveTree(folder);
        EXPECT_EQ(GetFileAttributesW(folder.c_str()), INVALID_FILE_ATTRIBUTES);
        ScratchRootTest::TearDown();
    }

    std::wstring InFolder(const std::wstring& Name) const { return folder + L"\\" + Name; }

    void WriteFileBytes(const std::wstring& Name, const std::string& Bytes) {
        HANDLE file = CreateFileW(InFolder(Name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(file, Bytes.data(), DWORD(Bytes.size()), &written, nullptr);
        CloseHandle(file);
        // The handle is closed before asserting, because a failed ASSERT returns from the function
        // at once.
        ASSERT_EQ(written, Bytes.size());
    }

    bool Exists(const std::wstring& Name) const {
        return GetFileAttributesW(InFolder(Name).c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    std::wstring folder;
};

}  // namespace lhtest
