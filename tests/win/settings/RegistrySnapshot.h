#pragma once
// Every key and value below a registry key, read raw, so that a test can tell whether anything
// under the settings root changed.
#include <windows.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace lhtest {

// Key path below the root, then "|" and the value name; for each its type and bytes. A key
// without values is kept under its path alone, so that a key that appears or goes counts too.
using RegistrySnapshot = std::map<std::wstring, std::pair<DWORD, std::vector<BYTE>>>;

inline void SnapshotKey(HKEY Key, const std::wstring& Path, RegistrySnapshot& Into) {
    Into[Path] = {REG_NONE, {}};
    for (DWORD i = 0;; ++i) {
        wchar_t name[512];
        DWORD nameLength = 512, type = 0, size = 0;
        if (RegEnumValueW(Key, i, name, &nameLength, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
        std::vector<BYTE> data(size);
        nameLength = 512;
        RegEnumValueW(Key, i, name, &nameLength, nullptr, &type, data.empty() ? nullptr : data.data(), &size);
        data.resize(size);
        Into[Path + L"|" + name] = {type, data};
    }
    for (DWORD i = 0;; ++i) {
        wchar_t name[512];
        DWORD nameLength = 512;
        if (RegEnumKeyExW(Key, i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        HKEY child = nullptr;
        if (RegOpenKeyExW(Key, name, 0, KEY_READ, &child) != ERROR_SUCCESS) continue;
        SnapshotKey(child, Path + L"\\" + name, Into);
        RegCloseKey(child);
    }
}

// Empty when the key does not exist.
inline RegistrySnapshot Snapshot(HKEY Root, const std::wstring& Path) {
    RegistrySnapshot snapshot;
    HKEY key = nullptr;
    if (RegOpenKeyExW(Root, Path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return snapshot;
    SnapshotKey(key, L"", snapshot);
    RegCloseKey(key);
    return snapshot;
}

}  // namespace lhtest
