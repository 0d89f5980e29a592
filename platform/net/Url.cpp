#include "platform/net/Url.h"

#include "platform/net/HttpMessage.h"

namespace lh::net {
namespace {

bool IsPrintableAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F) return false;
    return true;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && EqualsIgnoringAsciiCase(s.substr(0, prefix.size()), prefix);
}

bool IsHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_';
}

std::optional<uint16_t> ParsePort(std::string_view s) {
    if (s.empty() || s.size() > 5) return std::nullopt;
    unsigned value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + unsigned(c - '0');
    }
    if (value == 0 || value > 65535) return std::nullopt;
    return static_cast<uint16_t>(value);
}

std::string WithoutFragment(std::string_view path) {
    const size_t hash = path.find('#');
    return std::string(hash == std::string_view::npos ? path : path.substr(0, hash));
}

}  // namespace

std::optional<HttpUrl> ParseHttpUrl(std::string_view Text) {
    constexpr std::string_view scheme = "http://";
    if (!IsPrintableAscii(Text) || !StartsWithNoCase(Text, scheme)) return std::nullopt;
    std::string_view rest = Text.substr(scheme.size());
    const size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    std::string_view path = end == std::string_view::npos ? std::string_view() : rest.substr(end);

    HttpUrl url;
    const size_t colon = authority.find(':');
    std::string_view host = authority.substr(0, colon);
    if (colon != std::string_view::npos) {
        auto port = ParsePort(authority.substr(colon + 1));
        if (!port) return std::nullopt;
        url.Port = *port;
    }
    if (host.empty()) return std::nullopt;
    for (char c : host)
        if (!IsHostChar(c)) return std::nullopt;  // user info ("@"), brackets, percent signs
    url.Host = std::string(host);
    url.Path = WithoutFragment(path);
    if (url.Path.empty() || url.Path[0] != '/') url.Path = "/" + url.Path;
    return url;
}

std::optional<HttpUrl> ResolveLocation(const HttpUrl& Base, std::string_view Location) {
    if (StartsWithNoCase(Location, "http://")) return ParseHttpUrl(Location);
    if (Location.empty() || !IsPrintableAscii(Location) || Location.starts_with("//")) return std::nullopt;
    // A scheme of its own ("https:", "ftp:") before any slash is not ours to follow.
    const size_t colon = Location.find(':');
    if (colon != std::string_view::npos && colon < Location.find_first_of("/?#")) return std::nullopt;
    HttpUrl url = Base;
    if (Location[0] == '/') {
        url.Path = WithoutFragment(Location);
    } else {
        std::string_view basePath = Base.Path;
        basePath = basePath.substr(0, basePath.find('?'));
        url.Path = std::string(basePath.substr(0, basePath.rfind('/') + 1)) + WithoutFragment(Location);
    }
    return url;
}

std::string HostHeader(const HttpUrl& Url) {
    return Url.Port == 80 ? Url.Host : Url.Host + ":" + std::to_string(Url.Port);
}

std::string AbsoluteForm(const HttpUrl& Url) { return "http://" + HostHeader(Url) + Url.Path; }

}  // namespace lh::net
