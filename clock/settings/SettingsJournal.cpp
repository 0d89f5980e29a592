/*
 * Keeps a list of undo entries for a run of settings writes and can replay it backwards.
 * SettingsTree calls BeforeWrite or BeforeErase before each change; these record the value's old
 * contents, the highest key the write will create, or a full recursive copy of a key about to be
 * deleted. Undo walks the entries newest first. It resets a value or deletes it, deletes a created
 * key tree, or rebuilds an erased key from its copy. It then empties the list, whether or not
 * every step succeeded.
 */
#include "clock/settings/SettingsJournal.h"

namespace lh {

namespace {

// A key that refuses to open for any other reason than its absence is there all the same: the
// journal never takes it for one the run made.
bool KeyMissing(HKEY Hive, const std::wstring& Path) {
    // Only read access is asked for, so a key that exists but refuses this access gives a status
    // other than ERROR_FILE_NOT_FOUND and counts as present.
    HKEY key = nullptr;
    const LSTATUS status = RegOpenKeyExW(Hive, Path.c_str(), 0, KEY_QUERY_VALUE, &key);
    if (status == ERROR_SUCCESS) RegCloseKey(key);
    return status == ERROR_FILE_NOT_FOUND;
}

std::wstring ParentPath(const std::wstring& Path) {
    // For "A\\B\\C" this gives "A\\B"; for "A", with no backslash, it gives an empty string, which
    // ends the walk in BeforeWrite.
    const size_t cut = Path.find_last_of(L'\\');
    return cut == std::wstring::npos ? std::wstring() : Path.substr(0, cut);
}

bool SetStoredValue(HKEY Key, const std::wstring& Ident, const StoredValue& Value) {
    // An empty StoredValue is passed as a null pointer with size 0, as the registry API accepts.
    return RegSetValueExW(Key, Ident.c_str(), 0, Value.Type, Value.Data.empty() ? nullptr : Value.Data.data(),
                          static_cast<DWORD>(Value.Data.size())) == ERROR_SUCCESS;
}

// Either the delete worked or there was nothing left to delete; both leave the state Undo wants.
bool Gone(LSTATUS Status) { return Status == ERROR_SUCCESS || Status == ERROR_FILE_NOT_FOUND; }

}  // namespace

void SettingsJournal::BeforeWrite(HKEY Hive, const std::wstring& KeyPath, const std::wstring& Ident) {
    if (!KeyMissing(Hive, KeyPath)) {
        // A key that cannot be read cannot be put back either; a write to it is refused anyway.
        if (RegistryKey key = RegistryKey::OpenForRead(Hive, KeyPath))
            entries_.push_back({Change::Value, Hive, KeyPath, Ident, QueryStoredValue(key.get(), Ident), {}});
        return;
    }
    // The write makes every missing key down from the highest one.
    std::wstring made = KeyPath;
    // Walks upward while each parent is missing. If Root\\Timer exists and KeyPath is
    // Root\\Timer\\Timer-Set03\\Section0, made stops at Root\\Timer\\Timer-Set03, the highest key
    // the write will create.
    for (std::wstring parent = ParentPath(made); !parent.empty() && KeyMissing(Hive, parent);
         parent = ParentPath(made))
        made = parent;
    // A single entry covers the whole new branch: deleting its tree in Undo also removes the value
    // that gets written into it.
    entries_.push_back({Change::MadeKey, Hive, made, {}, std::nullopt, {}});
}

void SettingsJournal::BeforeErase(HKEY Hive, const std::wstring& KeyPath) {
    // A key that cannot be opened is not recorded; the erase that follows then treats it as absent
    // or fails on its own.
    if (RegistryKey key = RegistryKey::OpenForRead(Hive, KeyPath))
        entries_.push_back({Change::ErasedKey, Hive, KeyPath, {}, std::nullopt, Save(key.get(), KeyPath)});
}

// Values whose query fails are left out, and so are sub-keys that will not open. The copy holds
// only what could be read.
SettingsJournal::SavedKey SettingsJournal::Save(HKEY Key, const std::wstring& Name) {
    SavedKey saved{Name, {}, {}};
    for (const std::wstring& ident : ValueNames(Key))
        if (auto value = QueryStoredValue(Key, ident)) saved.Values.emplace_back(ident, std::move(*value));
    for (const std::wstring& child : SubKeyNames(Key))
        if (RegistryKey key = RegistryKey::OpenForRead(Key, child)) saved.Keys.push_back(Save(key.get(), child));
    return saved;
}

// At the top level Saved.Name is the full path below the hive, because BeforeErase passes KeyPath.
// Below that, each name is relative to its parent.
bool SettingsJournal::Restore(HKEY Parent, const SavedKey& Saved) {
    HKEY made = nullptr;
    if (RegCreateKeyExW(Parent, Saved.Name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE | KEY_CREATE_SUB_KEY, nullptr, &made, nullptr) != ERROR_SUCCESS)
        return false;
    const RegistryKey key(made);
    bool restored = true;
    // The set call comes before "&& restored" so that every value is still written after an
    // earlier failure.
    for (const auto& [ident, value] : Saved.Values) restored = SetStoredValue(key.get(), ident, value) && restored;
    for (const SavedKey& child : Saved.Keys) restored = Restore(key.get(), child) && restored;
    return restored;
}

bool SettingsJournal::Undo() {
    bool undone = true;
    // Newest first, so a value written into a key the run created is handled before that key's
    // MadeKey entry deletes the branch.
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        switch (entry->Kind) {
        case Change::Value:
            if (entry->Before) {
                const RegistryKey key = RegistryKey::CreateForWrite(entry->Hive, entry->KeyPath);
                undone = key && SetStoredValue(key.get(), entry->Ident, *entry->Before) && undone;
            } else if (KeyMissing(entry->Hive, entry->KeyPath)) {
                // Gone with its key.
            } else {
                HKEY key = nullptr;
                LSTATUS status = RegOpenKeyExW(entry->Hive, entry->KeyPath.c_str(), 0, KEY_SET_VALUE, &key);
                if (status == ERROR_SUCCESS) {
                    status = RegDeleteValueW(key, entry->Ident.c_str());
                    RegCloseKey(key);
                }
                undone = Gone(status) && undone;
            }
            break;
        case Change::MadeKey:
            undone = Gone(RegDeleteTreeW(entry->Hive, entry->KeyPath.c_str())) && undone;
            break;
        case Change::ErasedKey:
            undone = Restore(entry->Hive, entry->Saved) && undone;
            break;
        }
    }
    // The entries are dropped even when a step failed, so a second Undo does not replay them.
    entries_.clear();
    return undone;
}

}  // namespace lh
