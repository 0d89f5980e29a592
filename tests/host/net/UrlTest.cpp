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

TEST(ResolveLocation, FollowsAbsolutePathAndRelativeLocationsOverHttpOnly) {
    const HttpUrl base{"example.org", 8080, "/archive/lh/new.dat?v=1"};
    const struct {
        const char* Location;
        std::optional<HttpUrl> Expected;
    } cases[] = {
        {"http://mirror.example/lh/new.dat", Url("mirror.example", 80, "/lh/new.dat")},
        {"/moved/new.dat", Url("example.org", 8080, "/moved/new.dat")},
        {"new2.dat", Url("example.org", 8080, "/archive/lh/new2.dat")},
        {"old/new.dat#top", Url("example.org", 8080, "/archive/lh/old/new.dat")},
        {"?v=2", Url("example.org", 8080, "/archive/lh/?v=2")},
        {"https://example.org/new.dat", std::nullopt},
        {"mailto:someone@example.org", std::nullopt},
        {"//other.example/new.dat", std::nullopt},
        {"", std::nullopt},
        {"/a b", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ResolveLocation(base, c.Location), c.Expected) << c.Location;
}

TEST(HttpUrlForms, HostHeaderAndProxyTargetNameThePortOnlyWhenNotEighty) {
    EXPECT_EQ(HostHeader({"example.org", 80, "/x"}), "example.org");
    EXPECT_EQ(HostHeader({"127.0.0.1", 8080, "/x"}), "127.0.0.1:8080");
    EXPECT_EQ(AbsoluteForm({"example.org", 80, "/a?b"}), "http://example.org/a?b");
    EXPECT_EQ(AbsoluteForm({"127.0.0.1", 8080, "/"}), "http://127.0.0.1:8080/");
}

}  // namespace
}  // namespace lh::net
