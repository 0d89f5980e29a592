#pragma once
// Addresses of the HTTP client: absolute "http://" URLs and the Location of a redirect.
// No sockets and no platform header here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lh::net {

struct HttpUrl {
    std::string Host;      // as written, without brackets or port
    uint16_t Port = 80;
    std::string Path;      // the path with its query, at least "/"; the fragment is dropped
    friend bool operator==(const HttpUrl&, const HttpUrl&) = default;
};

// An absolute http address with a host: printable ASCII only, the scheme in any letter case, an
// optional port from 1 to 65535, no user name or password. Anything else gives nothing.
std::optional<HttpUrl> ParseHttpUrl(std::string_view Text);

// Where a redirect's Location points from the address that answered it, resolved as RFC 3986
// (section 5.2) resolves a reference: an absolute http address, one without its scheme
// ("//host/x"), a path on the same server ("/x"), a path relative to the answering one ("x",
// "../x"), or a query or fragment of it; dot segments are taken out and the fragment dropped.
// Any other scheme, and an empty Location, give nothing.
std::optional<HttpUrl> ResolveLocation(const HttpUrl& Base, std::string_view Location);

// The Host header: the host, with ":port" unless it is 80.
std::string HostHeader(const HttpUrl& Url);
// "http://" + HostHeader + Path, the request target sent to a proxy.
std::string AbsoluteForm(const HttpUrl& Url);

}  // namespace lh::net
