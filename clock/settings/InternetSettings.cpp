/*
 * Reads the two proxy values from an existing key; an unopenable key, or a missing or mistyped
 * value, leaves that field at its default.
 */
#include "clock/settings/InternetSettings.h"

#include "clock/settings/SettingsLayout.h"

namespace lh {

RegistryRoot DefaultInternetSettingsRoot() { return {HKEY_CURRENT_USER, layout::InternetSettings::KeyPath}; }

InternetProxyValues ReadInternetProxyValues(const RegistryRoot& Root) {
    InternetProxyValues values;
    RegistryKey key = RegistryKey::OpenForRead(Root.Hive, Root.Path);
    if (!key) return values;
    if (auto enable = QueryStoredValue(key.get(), layout::InternetSettings::ProxyEnable))
        values.ProxyEnable = StoredInteger(*enable).value_or(0) != 0;
    if (auto server = QueryStoredValue(key.get(), layout::InternetSettings::ProxyServer))
        values.ProxyServer = StoredString(*server).value_or(std::wstring());
    return values;
}

}  // namespace lh
