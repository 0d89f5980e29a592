#pragma once
// The settings tree: an INI-style view of a registry key. A section is a sub-key path below the
// root ("Option\Scroll"), an ident a value name in it. Integers are stored as REG_DWORD,
// Booleans as the strings "0" and "1", strings as REG_SZ.
//
// Every call opens the key it needs and closes it before returning, so the object holds nothing
// but the root: values written by the other program or by hand are seen at the next read.
// Readers open read-only and never create a key; writers create the keys they miss.
// A value of an unexpected type or text reads as the caller's default.
#include "clock/settings/RegistryKey.h"
#include "clock/settings/SettingsJournal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lh {

// HKEY_CURRENT_USER "Software\Nadrel\Lumen Hour".
RegistryRoot DefaultSettingsRoot();

class SettingsTree {
public:
    explicit SettingsTree(RegistryRoot Root = DefaultSettingsRoot());
    // Every write and erase first notes in Journal what it replaces.
    SettingsTree(RegistryRoot Root, SettingsJournal& Journal);

    const RegistryRoot& Root() const { return root_; }

    // A string value; the default when absent or not a string.
    std::wstring ReadString(const std::wstring& Section, const std::wstring& Ident,
                            const std::wstring& Default) const;
    // A DWORD (taken as signed) or a string holding a decimal integer; else the default.
    int32_t ReadInteger(const std::wstring& Section, const std::wstring& Ident, int32_t Default) const;
    // The same integer, or nothing when the value is absent or holds none.
    std::optional<int32_t> ReadIntegerValue(const std::wstring& Section, const std::wstring& Ident) const;
    // ReadInteger with the default 0 or 1; any non-zero number is true.
    bool ReadBool(const std::wstring& Section, const std::wstring& Ident, bool Default) const;

    bool SectionExists(const std::wstring& Section) const;
    bool ValueExists(const std::wstring& Section, const std::wstring& Ident) const;
    // The value names of a section (empty when it is absent), in the registry's order.
    std::vector<std::wstring> ReadSection(const std::wstring& Section) const;

    // Writers return false when the registry refused the write.
    bool WriteString(const std::wstring& Section, const std::wstring& Ident, const std::wstring& Value);
    // A REG_DWORD, or its decimal text when the value already exists as a string, so a hand-made
    // string value keeps its type.
    bool WriteInteger(const std::wstring& Section, const std::wstring& Ident, int32_t Value);
    bool WriteBool(const std::wstring& Section, const std::wstring& Ident, bool Value);

    // Deletes the section's key with every key below it; an absent section is already erased.
    // The root itself (an empty section) is never erased.
    bool EraseSection(const std::wstring& Section);

private:
    std::wstring KeyPath(const std::wstring& Section) const;
    RegistryKey OpenSectionForRead(const std::wstring& Section) const;

    RegistryRoot root_;
    SettingsJournal* journal_ = nullptr;
};

}  // namespace lh
