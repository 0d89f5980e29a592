#pragma once
// Which proxy the module's HTTP clients use: its own values of "Option\Proxy", or the system's
// Internet settings. Portable: the callers read the values, these rules choose.
#include <cstdint>
#include <string>
#include <string_view>

namespace lh {

struct ProxyAddress {
    std::string Host;  // empty: no proxy
    uint16_t Port = 0;
    friend bool operator==(const ProxyAddress&, const ProxyAddress&) = default;
};

// The module's own Server and Port as stored. A port no connection can use (outside 1 to
// 65535) is kept as 0, so the request fails as one through an unusable proxy does.
ProxyAddress OwnProxyAddress(std::string_view Server, int32_t Port);

// The system's ProxyServer (UTF-8): "host:port", or one entry per protocol
// ("http=host:port;https=host:port"), of which the http one counts. Split at the first ":";
// the port part is converted as an integer and raises ConversionError when it is none. No ":",
// no http entry, an empty host or a port outside 1 to 65535: no proxy.
ProxyAddress SystemProxyAddress(std::string_view ProxyServer);

}  // namespace lh
