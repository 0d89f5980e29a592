/*
 * Reads and writes values under one registry root, addressed by section path and value name. Each
 * call opens the key it needs and closes it on return. Readers fall back to defaults when a key or
 * value is missing or holds the wrong type. Writers first report to the optional journal, then
 * create the key if needed.
 */
#include "clock/settings/SettingsTree.h"

#include "clock/settings/SettingsLayout.h"

#include <utility>

namespace lh {

RegistryRoot DefaultSettingsRoot() { return {HKEY_CURRENT_USER, layout::RootKeyPath}; }

SettingsTree::SettingsTree(RegistryRoot Root) : root_(std::move(Root)) {}

SettingsTree::SettingsTree(RegistryRoot Root, SettingsJournal& Journal) : root_(std::move(Root)), journal_(&Journal) {}

std::wstring SettingsTree::KeyPath(const std::wstring& Section) const {
    // An empty section addresses the root key itself.
    if (Section.empty()) return root_.Path;
    return root_.Path + L'\\' + Section;
}

RegistryKey SettingsTree::OpenSectionForRead(const std::wstring& Section) const {
    return RegistryKey::OpenForRead(root_.Hive, KeyPath(Section));
}

std::wstring SettingsTree::ReadString(const std::wstring& Section, const std::wstring& Ident,
                                      const std::wstring& Default) const {
    RegistryKey key = OpenSectionForRead(Section);
    if (!key) return Default;
    auto value = QueryStoredValue(key.get(), Ident);
    if (!value) return Default;
    // An existing value of a non-string type, such as a REG_DWORD, also falls back to Default.
    return StoredString(*value).value_or(Default);
}

int32_t SettingsTree::ReadInteger(const std::wstring& Section, const std::wstring& Ident, int32_t Default) const {
    return ReadIntegerValue(Section, Ident).value_or(Default);
}

std::optional<int32_t> SettingsTree::ReadIntegerValue(const std::wstring& Section, const std::wstring& Ident) const {
    RegistryKey key = OpenSectionForRead(Section);
    if (!key) return std::nullopt;
    auto value = QueryStoredValue(key.get(), Ident);
    if (!value) return std::nullopt;
    // StoredInteger decides: a REG_DWORD of 0xFFFFFFFF reads as -1, the string "12" as 12, and
    // "12a" as nothing.
    return StoredInteger(*value);
}

bool SettingsTree::ReadBool(const std::wstring& Section, const std::wstring& Ident, bool Default) const {
    // Booleans stored as "0" or "1" strings are parsed as decimal integers. The string "2" reads
    // as true, and text such as "yes" falls back to Default.
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

bool SettingsTree::SectionExists(const std::wstring& Section) const {
    return static_cast<bool>(OpenSectionForRead(Section));
}

bool SettingsTree::ValueExists(const std::wstring& Section, const std::wstring& Ident) const {
    RegistryKey key = OpenSectionForRead(Section);
    // With null type and data buffers, the query only checks that the value exists.
    return key && RegQueryValueExW(key.get(), Ident.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

std::vector<std::wstring> SettingsTree::ReadSection(const std::wstring& Section) const {
    RegistryKey key = OpenSectionForRead(Section);
    return key ? ValueNames(key.get()) : std::vector<std::wstring>();
}

namespace {

bool SetString(HKEY Key, const std::wstring& Ident, const std::wstring& Value) {
    // The byte count includes the terminating NUL: "abc" is 4 wide characters, 8 bytes.
    auto bytes = static_cast<DWORD>((Value.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(Key, Ident.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(Value.c_str()), bytes) ==
           ERROR_SUCCESS;
}

}  // namespace

bool SettingsTree::WriteString(const std::wstring& Section, const std::wstring& Ident, const std::wstring& Value) {
    // The journal is told before the key is created, so BeforeWrite can still see which keys are
    // missing and record them as made by this write.
    if (journal_) journal_->BeforeWrite(root_.Hive, KeyPath(Section), Ident);
    RegistryKey key = RegistryKey::CreateForWrite(root_.Hive, KeyPath(Section));
    return key && SetString(key.get(), Ident, Value);
}

bool SettingsTree::WriteInteger(const std::wstring& Section, const std::wstring& Ident, int32_t Value) {
    if (journal_) journal_->BeforeWrite(root_.Hive, KeyPath(Section), Ident);
    RegistryKey key = RegistryKey::CreateForWrite(root_.Hive, KeyPath(Section));
    if (!key) return false;
    DWORD type = REG_NONE;
    // An existing value stored as REG_SZ or REG_EXPAND_SZ is rewritten as decimal text, so 7
    // becomes "7" rather than a DWORD.
    if (RegQueryValueExW(key.get(), Ident.c_str(), nullptr, &type, nullptr, nullptr) == ERROR_SUCCESS &&
        IsStringType(type))
        return SetString(key.get(), Ident, std::to_wstring(Value));
    // Negative values keep their bit pattern: -1 is stored as 0xFFFFFFFF and StoredInteger reads
    // it back as -1.
    auto number = static_cast<DWORD>(Value);
    return RegSetValueExW(key.get(), Ident.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                          sizeof(number)) == ERROR_SUCCESS;
}

bool SettingsTree::WriteBool(const std::wstring& Section, const std::wstring& Ident, bool Value) {
    return WriteString(Section, Ident, Value ? L"1" : L"0");
}

bool SettingsTree::EraseSection(const std::wstring& Section) {
    // Refusing the empty section keeps RegDeleteTreeW from being called on the root path itself.
    if (Section.empty()) return false;
    // The journal copies the whole subtree before it is deleted, so Undo can rebuild it.
    if (journal_) journal_->BeforeErase(root_.Hive, KeyPath(Section));
    LSTATUS status = RegDeleteTreeW(root_.Hive, KeyPath(Section).c_str());
    // A section that was already absent counts as erased.
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

}  // namespace lh
