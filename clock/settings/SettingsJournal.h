#pragma once
// What a run of writes through a settings tree replaced, so that a run the registry refused in
// part can be taken back whole: each value as it was before its change, each key the run made,
// each section it erased with everything below it.
#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "clock/settings/RegistryKey.h"

namespace lh {

class SettingsJournal {
public:
    // Called by the tree before it changes anything. KeyPath is below Hive.
    void BeforeWrite(HKEY Hive, const std::wstring& KeyPath, const std::wstring& Ident);
    void BeforeErase(HKEY Hive, const std::wstring& KeyPath);

    // Puts back, the last change first, what the writes replaced; the journal is empty then.
    // False when the registry refused part of that too.
    bool Undo();

    bool Empty() const { return entries_.empty(); }

private:
    // A key as it was: its values and, recursively, its sub-keys.
    struct SavedKey {
        std::wstring Name;
        std::vector<std::pair<std::wstring, StoredValue>> Values;
        std::vector<SavedKey> Keys;
    };
    enum class Change { Value, MadeKey, ErasedKey };
    struct Entry {
        Change Kind;
        HKEY Hive;
        std::wstring KeyPath;
        std::wstring Ident;                 // Value
        std::optional<StoredValue> Before;  // Value: nothing when it did not exist
        SavedKey Saved;                     // ErasedKey
    };

    static SavedKey Save(HKEY Key, const std::wstring& Name);
    static bool Restore(HKEY Parent, const SavedKey& Saved);

    std::vector<Entry> entries_;
};

}  // namespace lh
