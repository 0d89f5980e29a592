#pragma once
#include <windows.h>

#include "platform/Handles.h"

#include <string>

namespace lh {

// A file and not a folder: the test for optional data files and alarm sounds.
inline bool FileExists(const std::wstring& Path) {
    const DWORD attributes = GetFileAttributesW(Path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The whole content of a file; false when it cannot be opened or read.
inline bool ReadFileBytes(const std::wstring& Path, std::string& Bytes) {
    const KernelHandle file(CreateFileW(Path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    Bytes.clear();
    char buffer[8192];
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr)) return false;
        if (read == 0) return true;
        Bytes.append(buffer, read);
    }
}

}  // namespace lh
