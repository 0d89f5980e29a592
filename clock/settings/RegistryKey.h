#pragma once
// An owned registry key handle and the few raw value accesses the settings tree is built on.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lh {

// A registry location: a hive (HKEY_CURRENT_USER for every real use) and a key path below it.
struct RegistryRoot {
    HKEY Hive = HKEY_CURRENT_USER;
    std::wstring Path;
};

class RegistryKey {
public:
    RegistryKey() = default;
    explicit RegistryKey(HKEY Key) : key_(Key) {}
    RegistryKey(RegistryKey&& Other) noexcept : key_(Other.release()) {}
    RegistryKey& operator=(RegistryKey&& Other) noexcept {
        if (this != &Other) reset(Other.release());
        return *this;
    }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    ~RegistryKey() { reset(); }

    HKEY get() const { return key_; }
    explicit operator bool() const { return key_ != nullptr; }
    HKEY release() {
        HKEY key = key_;
        key_ = nullptr;
        return key;
    }
    void reset(HKEY Key = nullptr) {
        if (key_) RegCloseKey(key_);
        key_ = Key;
    }

    // Read-only; an absent key stays absent (the result is empty).
    static RegistryKey OpenForRead(HKEY Parent, const std::wstring& Path);
    // Creates the key and every missing key above it.
    static RegistryKey CreateForWrite(HKEY Parent, const std::wstring& Path);

private:
    HKEY key_ = nullptr;
};

// A value as stored: its registry type and raw bytes.
struct StoredValue {
    DWORD Type = REG_NONE;
    std::vector<BYTE> Data;
};

std::optional<StoredValue> QueryStoredValue(HKEY Key, const std::wstring& Name);

// The names of a key's values, or of its sub-keys; empty when the key cannot be read.
std::vector<std::wstring> ValueNames(HKEY Key);
std::vector<std::wstring> SubKeyNames(HKEY Key);

// REG_SZ or REG_EXPAND_SZ (unexpanded), up to the first NUL; nothing for any other type.
std::optional<std::wstring> StoredString(const StoredValue& Value);
// A 4-byte REG_DWORD taken as signed, or a string holding a decimal integer in the signed
// 32-bit range; nothing for anything else.
std::optional<int32_t> StoredInteger(const StoredValue& Value);

bool IsStringType(DWORD Type);

// An optional sign followed by decimal digits, nothing else, within the signed 32-bit range.
std::optional<int32_t> ParseDecimalInt32(std::wstring_view Text);

}  // namespace lh
