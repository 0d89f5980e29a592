/*
 * Thin wrappers over the registry calls: RegistryKey owns an opened handle, QueryStoredValue
 * copies a value's type and bytes, two functions list names, and the Stored helpers turn bytes
 * into text or numbers. Every failure comes back as an empty key, an empty list or nullopt rather
 * than as an error code.
 */
#include "clock/settings/RegistryKey.h"

#include <cstring>
#include <limits>

namespace lh {

RegistryKey RegistryKey::OpenForRead(HKEY Parent, const std::wstring& Path) {
    HKEY key = nullptr;
    // On failure the result is an empty key, which callers test before they use it.
    if (RegOpenKeyExW(Parent, Path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
    return RegistryKey(key);
}

// Opens the key, creating it as non-volatile when it is missing.
RegistryKey RegistryKey::CreateForWrite(HKEY Parent, const std::wstring& Path) {
    HKEY key = nullptr;
    // Query access too: an integer writer looks at the type already stored.
    if (RegCreateKeyExW(Parent, Path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_QUERY_VALUE | KEY_SET_VALUE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
        return {};
    return RegistryKey(key);
}

std::optional<StoredValue> QueryStoredValue(HKEY Key, const std::wstring& Name) {
    StoredValue value;
    DWORD size = 0;
    LSTATUS status = RegQueryValueExW(Key, Name.c_str(), nullptr, &value.Type, nullptr, &size);
    // The value may grow between the size query and the read (the other program writes too).
    for (int attempt = 0; attempt < 4 && status == ERROR_SUCCESS; ++attempt) {
        // Each pass sizes the buffer from the last reported size. ERROR_MORE_DATA retries, while
        // any other failure, or a value still growing after four reads, gives nullopt.
        value.Data.resize(size);
        // An empty value passes no buffer and yields empty Data.
        status = RegQueryValueExW(Key, Name.c_str(), nullptr, &value.Type, value.Data.empty() ? nullptr : value.Data.data(),
                                  &size);
        if (status == ERROR_SUCCESS) {
            value.Data.resize(size);
            return value;
        }
        if (status == ERROR_MORE_DATA) status = ERROR_SUCCESS;
    }
    return std::nullopt;
}

namespace {

// Values or sub-keys, by the enumeration routine of that kind.
template <class Enumerate>
std::vector<std::wstring> Names(HKEY Key, bool OfValues, Enumerate Next) {
    std::vector<std::wstring> names;
    DWORD keys = 0, longestKey = 0, values = 0, longestValue = 0;
    if (RegQueryInfoKeyW(Key, nullptr, nullptr, nullptr, &keys, &longestKey, nullptr, &values, &longestValue, nullptr,
                         nullptr, nullptr) != ERROR_SUCCESS)
        return names;
    // Count and longest name come from one info query, so entries added after it are not listed.
    const DWORD count = OfValues ? values : keys;
    const DWORD longest = OfValues ? longestValue : longestKey;
    std::wstring name;
    for (DWORD i = 0; i < count; ++i) {
        // The reported longest length leaves out the terminating NUL, hence the extra one.
        name.assign(longest + 1, L'\0');
        DWORD length = longest + 1;
        const LSTATUS status = Next(Key, i, name.data(), &length);
        if (status == ERROR_NO_MORE_ITEMS) break;  // removed meanwhile
        // Any other failure skips that index and carries on.
        if (status != ERROR_SUCCESS) continue;
        name.resize(length);
        names.push_back(name);
    }
    return names;
}

}  // namespace

std::vector<std::wstring> ValueNames(HKEY Key) {
    return Names(Key, true, [](HKEY key, DWORD i, wchar_t* name, DWORD* length) {
        return RegEnumValueW(key, i, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

std::vector<std::wstring> SubKeyNames(HKEY Key) {
    return Names(Key, false, [](HKEY key, DWORD i, wchar_t* name, DWORD* length) {
        return RegEnumKeyExW(key, i, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

bool IsStringType(DWORD Type) { return Type == REG_SZ || Type == REG_EXPAND_SZ; }

std::optional<std::wstring> StoredString(const StoredValue& Value) {
    if (!IsStringType(Value.Type)) return std::nullopt;
    // Stored strings need not end in a NUL; an odd trailing byte is not a character.
    std::wstring text(Value.Data.size() / sizeof(wchar_t), L'\0');
    if (!text.empty()) std::memcpy(text.data(), Value.Data.data(), text.size() * sizeof(wchar_t));
    size_t end = text.find(L'\0');
    if (end != std::wstring::npos) text.resize(end);
    return text;
}

std::optional<int32_t> StoredInteger(const StoredValue& Value) {
    if (Value.Type == REG_DWORD) {
        // A DWORD of any other size is rejected; the 32 bits are reinterpreted, so 0xFFFFFFFF
        // reads as −1.
        if (Value.Data.size() != sizeof(DWORD)) return std::nullopt;
        DWORD number = 0;
        std::memcpy(&number, Value.Data.data(), sizeof(number));
        return static_cast<int32_t>(number);
    }
    if (auto text = StoredString(Value)) return ParseDecimalInt32(*text);
    return std::nullopt;
}

// Accepts digits only, after at most one sign and with no blanks; an empty text or a bare sign
// fails.
std::optional<int32_t> ParseDecimalInt32(std::wstring_view Text) {
    bool negative = false;
    if (!Text.empty() && (Text.front() == L'-' || Text.front() == L'+')) {
        negative = Text.front() == L'-';
        Text.remove_prefix(1);
    }
    if (Text.empty()) return std::nullopt;
    // A limit of 2^31 lets "-2147483648" through; the positive side is cut back to 2^31 − 1
    // further down.
    constexpr int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    int64_t magnitude = 0;
    for (wchar_t c : Text) {
        if (c < L'0' || c > L'9') return std::nullopt;
        magnitude = magnitude * 10 + (c - L'0');
        // Checking after each digit keeps magnitude well inside 64 bits however long the text is.
        if (magnitude > limit) return std::nullopt;
    }
    if (!negative && magnitude == limit) return std::nullopt;
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace lh
