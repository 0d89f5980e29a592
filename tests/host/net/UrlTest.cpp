#include "platform/net/Url.h"

#include <gtest/gtest.h>

#include <optional>

namespace lh::net {
namespace {

std::optional<HttpUrl> Url(const char* host, uint16_t port, const char* path) { return HttpUrl{host, port, path}; }

TEST(ParseHttpUrl, TakesOnlyAbsoluteHttpAddressesWithAHost) {
    const struct {
        const char* Text;
        std::optional<HttpUrl> Expected;
    } cases[] = {
        {"http://example.org/archive/lh/new.dat", Url("example.org", 80, "/archive/lh/new.dat")},
        {"http://example.org", Url("example.org", 80, "/")},
        {"http://example.org?x=1", Url("example.org", 80, "/?x=1")},
        {"http://127.0.0.1:8080/a?b=c#frag", Url("127.0.0.1", 8080, "/a?b=c")},
        {"HTTP://Example.org/Setup.EXE", Url("Example.org", 80, "/Setup.EXE")},
        {"http://my-host_1.example:65535/", Url("my-host_1.example", 65535, "/")},
        {"https://example.org/setup.exe", std::nullopt},
        {"ftp://example.org/setup.exe", std::nullopt},
        {"example.org/setup.exe", std::nullopt},
        {"/archive/lh/new.dat", std::nullopt},
        {"http://", std::nullopt},
        {"http:///setup.exe", std::nullopt},
        {"http://:80/setup.exe", std::nullopt},
        {"http://example.org:0/", std::nullopt},
        {"http://example.org:65536/", std::nullopt},
        {"http://example.org:80x/", std::nullopt},
        {"http://example.org:/", std::nullopt},
        {"http://user:secret@example.org/", std::nullopt},
        {"http://[::1]/", std::nullopt},
        {"http://example.org/set up.exe", std::nullopt},
        {" http://example.org/", std::nullopt},
        {"http://example.org/\r\nX-Injected: 1", std::nullopt},
        {"http://exa\xE3\x81\x82mple.org/", std::nullopt},
        {"http://example.org/\x7F", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseHttpUrl(c.Text), c.Expected) << c.Text;
}

TEST(ResolveLocation, ResolvesAsTheStandardDoesOverHttpOnly) {
    const HttpUrl base{"example.org", 8080, "/soft/lh/update.exe?v=2"};
    const struct {
        const char* Location;
        std::optional<HttpUrl> Expected;
    } cases[] = {
        {"http://mirror.example/lh/new.dat", Url("mirror.example", 80, "/lh/new.dat")},
        {"HTTP://mirror.example:81", Url("mirror.example", 81, "/")},
        {"http://mirror.example/a/../b/./c", Url("mirror.example", 80, "/b/c")},
        {"//cdn.example/lh/update.exe", Url("cdn.example", 80, "/lh/update.exe")},
        {"//cdn.example:8081?x", Url("cdn.example", 8081, "/?x")},
        {"/moved/update.exe", Url("example.org", 8080, "/moved/update.exe")},
        {"/a/./b/../c", Url("example.org", 8080, "/a/c")},
        {"update2.exe", Url("example.org", 8080, "/soft/lh/update2.exe")},
        {"old/update.exe#top", Url("example.org", 8080, "/soft/lh/old/update.exe")},
        // The query alone keeps the path; the fragment alone keeps the query too.
        {"?v=3", Url("example.org", 8080, "/soft/lh/update.exe?v=3")},
        {"#top", Url("example.org", 8080, "/soft/lh/update.exe?v=2")},
        {"?", Url("example.org", 8080, "/soft/lh/update.exe?")},
        {"x?v=3#top", Url("example.org", 8080, "/soft/lh/x?v=3")},
        {"./update.exe", Url("example.org", 8080, "/soft/lh/update.exe")},
        {"../update.exe", Url("example.org", 8080, "/soft/update.exe")},
        {"../../../../update.exe", Url("example.org", 8080, "/update.exe")},
        {".", Url("example.org", 8080, "/soft/lh/")},
        {"./", Url("example.org", 8080, "/soft/lh/")},
        {"..", Url("example.org", 8080, "/soft/")},
        {"../", Url("example.org", 8080, "/soft/")},
        {"a/./b/../c/.", Url("example.org", 8080, "/soft/lh/a/c/")},
        {"..x/y", Url("example.org", 8080, "/soft/lh/..x/y")},
        {"https://example.org/update.exe", std::nullopt},
        {"mailto:someone@example.org", std::nullopt},
        {"http:update.exe", std::nullopt},
        {"http:/soft/update.exe", std::nullopt},
        {"//", std::nullopt},
        {"//user@cdn.example/", std::nullopt},
        {"", std::nullopt},
        {"/a b", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ResolveLocation(base, c.Location), c.Expected) << c.Location;
}

// The standard's own examples (RFC 3986, section 5.4) over an http base.
TEST(ResolveLocation, TheStandardsExamples) {
    const HttpUrl base{"a", 80, "/b/c/d;p?q"};
    const struct {
        const char* Location;
        const char* Path;
    } cases[] = {
        {"g", "/b/c/g"},       {"./g", "/b/c/g"},    {"g/", "/b/c/g/"},      {"/g", "/g"},
        {"?y", "/b/c/d;p?y"},  {"g?y", "/b/c/g?y"},  {"#s", "/b/c/d;p?q"},   {"g#s", "/b/c/g"},
        {"g?y#s", "/b/c/g?y"}, {";x", "/b/c/;x"},    {"g;x", "/b/c/g;x"},    {"g;x?y#s", "/b/c/g;x?y"},
        {".", "/b/c/"},        {"./", "/b/c/"},      {"..", "/b/"},          {"../", "/b/"},
        {"../g", "/b/g"},      {"../..", "/"},       {"../../", "/"},        {"../../g", "/g"},
        {"../../../g", "/g"},  {"../../../../g", "/g"}, {"/./g", "/g"},      {"/../g", "/g"},
        {"g.", "/b/c/g."},     {".g", "/b/c/.g"},    {"g..", "/b/c/g.."},    {"..g", "/b/c/..g"},
        {"./../g", "/b/g"},    {"./g/.", "/b/c/g/"}, {"g/./h", "/b/c/g/h"},  {"g/../h", "/b/c/h"},
        {"g;x=1/./y", "/b/c/g;x=1/y"}, {"g;x=1/../y", "/b/c/y"}, {"g?y/./x", "/b/c/g?y/./x"},
        {"g?y/../x", "/b/c/g?y/../x"}, {"g#s/./x", "/b/c/g"}, {"g#s/../x", "/b/c/g"},
    };
    for (const auto& c : cases) EXPECT_EQ(ResolveLocation(base, c.Location), Url("a", 80, c.Path)) << c.Location;
    EXPECT_EQ(ResolveLocation(base, "//g"), Url("g", 80, "/"));
    EXPECT_EQ(ResolveLocation(base, "http:g"), std::nullopt);  // no server: the strict reading
}

TEST(HttpUrlForms, HostHeaderAndProxyTargetNameThePortOnlyWhenNotEighty) {
    EXPECT_EQ(HostHeader({"example.org", 80, "/x"}), "example.org");
    EXPECT_EQ(HostHeader({"127.0.0.1", 8080, "/x"}), "127.0.0.1:8080");
    EXPECT_EQ(AbsoluteForm({"example.org", 80, "/a?b"}), "http://example.org/a?b");
    EXPECT_EQ(AbsoluteForm({"127.0.0.1", 8080, "/"}), "http://127.0.0.1:8080/");
}

}  // namespace
}  // namespace lh::net
