#pragma once
#include <windows.h>

#include <string>

namespace lh {

// A file and not a folder: the test for optional data files and alarm sounds.
inline bool FileExists(const std::wstring& Path) {
    const DWORD attributes = GetFileAttributesW(Path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace lh
