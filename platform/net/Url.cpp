/*
 * Parses absolute http addresses into host, port and path, resolves a redirect's Location against
 * the address that answered it, and formats the Host header and the target sent to a proxy.
 * ResolveLocation splits the reference into scheme, authority, path and query. It then either
 * rebuilds an absolute address and passes it through ParseHttpUrl, or merges the path with the
 * base path. Both routes take the dot segments out with RemoveDotSegments.
 */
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
    // More than five digits is refused before the loop, so value stays at most 99999 and cannot
    // overflow.
    if (s.empty() || s.size() > 5) return std::nullopt;
    unsigned value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + unsigned(c - '0');
    }
    // Port 0 is refused; "65536" passes the length check but fails here.
    if (value == 0 || value > 65535) return std::nullopt;
    return static_cast<uint16_t>(value);
}

std::string WithoutFragment(std::string_view path) {
    const size_t hash = path.find('#');
    return std::string(hash == std::string_view::npos ? path : path.substr(0, hash));
}

// RFC 3986, section 5.2.4: "." and ".." segments taken out of a path, as a resolved address has
// them; ".." above the root stays at the root.
std::string RemoveDotSegments(std::string_view in) {
    std::string out;
    while (!in.empty()) {
        // Example: "/a/b/../c/./d" appends "/a" and "/b", "/../" cuts out back to "/a", "/c" is
        // appended, "/./" becomes "/", and "/d" gives "/a/c/d".
        if (in.starts_with("../")) in.remove_prefix(3);
        else if (in.starts_with("./")) in.remove_prefix(2);
        else if (in.starts_with("/./")) in.remove_prefix(2);
        else if (in == "/.") in = "/";
        else if (in.starts_with("/../") || in == "/..") {
            in = in.size() == 3 ? std::string_view("/") : in.substr(3);
            const size_t slash = out.rfind('/');
            out.resize(slash == std::string::npos ? 0 : slash);
        } else if (in == "." || in == "..") in = {};
        else {
            // The search starts at 1 so that the segment keeps its leading slash.
            const size_t next = in.find('/', 1);
            out += in.substr(0, next);
            in = next == std::string_view::npos ? std::string_view() : in.substr(next);
        }
    }
    return out;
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
    // The first colon splits host from port. A second colon lands in the port text, and ParsePort
    // refuses it as a non-digit.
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
    // An empty path becomes "/"; a path that starts with '?' gets a leading slash.
    if (url.Path.empty() || url.Path[0] != '/') url.Path = "/" + url.Path;
    return url;
}

std::optional<HttpUrl> ResolveLocation(const HttpUrl& Base, std::string_view Location) {
    if (Location.empty() || !IsPrintableAscii(Location)) return std::nullopt;
    // The parts of a reference (RFC 3986, appendix B); the fragment is not sent.
    std::string_view rest = Location.substr(0, Location.find('#'));
    std::optional<std::string_view> scheme, authority, query;
    const size_t colon = rest.find(':');
    // A colon counts as the end of a scheme only before any '/' or '?', so "/a:b" and "x?y:z" are
    // paths.
    if (colon != std::string_view::npos && colon < rest.find_first_of("/?")) {
        scheme = rest.substr(0, colon);
        rest.remove_prefix(colon + 1);
    }
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const size_t end = rest.find_first_of("/?");
        authority = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    }
    const size_t mark = rest.find('?');
    const std::string_view path = rest.substr(0, mark);
    if (mark != std::string_view::npos) query = rest.substr(mark + 1);
    const auto withQuery = [](std::string p, std::optional<std::string_view> q) {
        return q ? p + "?" + std::string(*q) : p;
    };

    // Another scheme is not ours to follow; an address without a server is none.
    if (scheme && !EqualsIgnoringAsciiCase(*scheme, "http")) return std::nullopt;
    // A scheme with no "//" authority, such as "http:x", gives nothing.
    if (scheme || authority) {
        if (!authority) return std::nullopt;
        // The authority is rebuilt as text so that the new host and port go through ParseHttpUrl's
        // checks; an empty authority fails there.
        return ParseHttpUrl("http://" + std::string(*authority) + withQuery(RemoveDotSegments(path), query));
    }
    // The base's query is dropped before merging, because the reference's own query, if any,
    // replaces it.
    const std::string_view basePath = std::string_view(Base.Path).substr(0, Base.Path.find('?'));
    HttpUrl url = Base;
    if (path.empty()) {
        // An empty path with no query keeps the base path and its query; "?q" replaces only the
        // query.
        url.Path = query ? withQuery(std::string(basePath), query) : Base.Path;
    } else if (path.front() == '/') {
        url.Path = withQuery(RemoveDotSegments(path), query);
    } else {
        // Merge example: base "/a/b?x" and Location "c" give "/a/" + "c" = "/a/c".
        const std::string merged = std::string(basePath.substr(0, basePath.rfind('/') + 1)) + std::string(path);
        url.Path = withQuery(RemoveDotSegments(merged), query);
    }
    return url;
}

std::string HostHeader(const HttpUrl& Url) {
    // Example: port 8080 gives "h:8080"; port 80 gives plain "h".
    return Url.Port == 80 ? Url.Host : Url.Host + ":" + std::to_string(Url.Port);
}

std::string AbsoluteForm(const HttpUrl& Url) { return "http://" + HostHeader(Url) + Url.Path; }

}  // namespace lh::net
