#pragma once
// The system's own proxy choice (Internet Options), read for the update module when the user
// asked it to follow the system. Read as a plain key, never created or written.
#include "clock/settings/RegistryKey.h"

#include <string>

namespace lh {

// HKEY_CURRENT_USER "Software\Microsoft\Windows\CurrentVersion\Internet Settings".
RegistryRoot DefaultInternetSettingsRoot();

struct InternetProxyValues {
    // "ProxyEnable" exists and is non-zero; false when the key or value is absent or unreadable.
    bool ProxyEnable = false;
    // "ProxyServer" as stored (host:port or per-protocol pairs); empty when absent or not a string.
    std::wstring ProxyServer;
};

InternetProxyValues ReadInternetProxyValues(const RegistryRoot& Root = DefaultInternetSettingsRoot());

}  // namespace lh
