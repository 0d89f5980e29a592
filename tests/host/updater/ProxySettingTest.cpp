/*
 * Checks how lh::SystemProxyAddress reads a system proxy value, either host:port or a semicolon
 * list of protocol=host:port entries, and how lh::OwnProxyAddress takes stored settings; an empty
 * ProxyAddress means no usable proxy.
 */
#include "updater/ProxySetting.h"

#include <gtest/gtest.h>

#include "updater/UpdateInfo.h"

namespace lh {
namespace {

TEST(SystemProxyAddress, TakesHostAndPortOrTheHttpEntryOfAPerProtocolList) {
    // The http entry is found in any position, regardless of case and of blanks around it. A
    // missing host or port, or a port outside 1 to 65535, gives no address rather than an error.
    const struct {
        const char* Value;
        ProxyAddress Expected;
    } cases[] = {
        {"proxy.example:8080", {"proxy.example", 8080}},
        {"127.0.0.1:3128", {"127.0.0.1", 3128}},
        {"proxy.example: 8080", {"proxy.example", 8080}},    // the conversion skips leading blanks
        {"proxy.example:$1F90", {"proxy.example", 8080}},    // and reads hexadecimal
        {"http=web.example:80;https=secure.example:443", {"web.example", 80}},
        {"https=secure.example:443;http=web.example:81", {"web.example", 81}},
        {"ftp=f.example:21; HTTP = web.example:82 ;https=s.example:443", {"web.example", 82}},
        {"https=secure.example:443;socks=s.example:1080", {}},  // no http entry
        {"proxy.example", {}},                                // no port
        {"", {}},
        {":8080", {}},                                        // no host
        {"proxy.example:0", {}},
        {"proxy.example:65536", {}},
        {"proxy.example:-1", {}},
        {"proxy.example:65535", {"proxy.example", 65535}},
        {"proxy.example:1", {"proxy.example", 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemProxyAddress(c.Value), c.Expected) << c.Value;
}

TEST(SystemProxyAddress, APortThatIsNoNumberIsAConversionError) {
    // A port text that is there but is no number throws. "proxy.example:8080:1" throws too, so the
    // port is taken from the first colon on. A bad http entry throws even with a usable https
    // entry beside it.
    for (const char* value : {"proxy.example:80a", "proxy.example:", "http=web.example:x80z;https=s:443",
                              "proxy.example:8080:1"})
        EXPECT_THROW(SystemProxyAddress(value), ConversionError) << value;
}

TEST(OwnProxyAddress, KeepsTheStoredValuesAndNoUnusablePort) {
    // Stored values are kept as they are, even an empty host; only a port outside 0 to 65535
    // becomes 0.
    EXPECT_EQ(OwnProxyAddress("proxy.example", 8080), (ProxyAddress{"proxy.example", 8080}));
    EXPECT_EQ(OwnProxyAddress("", 8080), (ProxyAddress{"", 8080}));
    EXPECT_EQ(OwnProxyAddress("proxy.example", 0), (ProxyAddress{"proxy.example", 0}));
    EXPECT_EQ(OwnProxyAddress("proxy.example", 70000), (ProxyAddress{"proxy.example", 0}));
    EXPECT_EQ(OwnProxyAddress("proxy.example", -1), (ProxyAddress{"proxy.example", 0}));
}

}  // namespace
}  // namespace lh
