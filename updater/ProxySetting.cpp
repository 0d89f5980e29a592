/*
 * Turns either the module's own proxy values or the system's ProxyServer text into a host and
 * port, where an empty host means no proxy; SystemProxyAddress takes the http entry of a
 * per-protocol list through HttpEntry.
 */
#include "updater/ProxySetting.h"

#include "platform/net/HttpMessage.h"
#include "updater/UpdateInfo.h"

namespace lh {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The http entry of a per-protocol list; empty when it has none.
std::string_view HttpEntry(std::string_view list) {
    while (!list.empty()) {
        const size_t end = list.find(';');
        std::string_view entry = Trim(list.substr(0, end));
        const size_t equals = entry.find('=');
        // Entries without "=" are skipped, and the name is trimmed and compared ignoring case, so
        // " HTTP = h:80" matches.
        if (equals != std::string_view::npos && net::EqualsIgnoringAsciiCase(Trim(entry.substr(0, equals)), "http"))
            return Trim(entry.substr(equals + 1));
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    return {};
}

}  // namespace

ProxyAddress OwnProxyAddress(std::string_view Server, int32_t Port) {
    // Example: port 70000 or 0 is stored as 0.
    return {std::string(Server), Port >= 1 && Port <= 65535 ? uint16_t(Port) : uint16_t(0)};
}

ProxyAddress SystemProxyAddress(std::string_view ProxyServer) {
    // Example: "http=h:8080;https=s:443" yields "h:8080", while a plain "h:8080" is taken whole.
    std::string_view value = ProxyServer.find('=') == std::string_view::npos ? ProxyServer : HttpEntry(ProxyServer);
    const size_t colon = value.find(':');
    if (colon == std::string_view::npos) return {};
    // A non-integer port such as "h:abc" throws ConversionError instead of returning no proxy.
    const int32_t port = ConvertInteger(value.substr(colon + 1));
    if (colon == 0 || port < 1 || port > 65535) return {};
    return {std::string(value.substr(0, colon)), uint16_t(port)};
}

}  // namespace lh
