// Where a redirect leads: the first line is the address that answered (a fixed one when it is
// no http address), the rest the Location it sent.
#include <cstdint>
#include <string>

#include "platform/net/HttpMessage.h"
#include "platform/net/Url.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

using namespace lh;
using net::HttpUrl;

void CheckAddress(const HttpUrl& Url) {
    LH_FUZZ_CHECK(!Url.Host.empty() && Url.Port >= 1);
    LH_FUZZ_CHECK(!Url.Path.empty() && Url.Path.front() == '/' && Url.Path.find('#') == std::string::npos);
    // What is sent: one request line and the Host line, nothing a value could add lines to.
    for (bool proxy : {false, true}) {
        const std::string request = net::BuildGetRequest(Url, proxy, {});
        LH_FUZZ_CHECK(request.find_first_of("\r\n") == request.find("\r\n"));
        const auto lines = fuzz::Lines(request);
        LH_FUZZ_CHECK(lines.size() == 3 && lines[2].empty() && request.ends_with("\r\n\r\n"));
        for (char c : lines[0]) LH_FUZZ_CHECK(c >= 0x20 && c < 0x7F);
    }
    // Written out, the address reads back as itself.
    const auto again = net::ParseHttpUrl(net::AbsoluteForm(Url));
    LH_FUZZ_CHECK(again && *again == Url);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string_view data = fuzz::AsText(Data, Size);
    const size_t lf = data.find('\n');
    const std::string_view location = lf == data.npos ? data : data.substr(lf + 1);
    auto base = net::ParseHttpUrl(data.substr(0, lf));
    if (!base) base = net::ParseHttpUrl("http://lumenhour.example/archive/lh/new.dat");
    CheckAddress(*base);

    const auto resolved = net::ResolveLocation(*base, location);
    if (resolved) CheckAddress(*resolved);

    // From an address that came out of a resolution (its dot segments taken out) every resolved
    // address, written out and resolved again, from there or from itself, is itself.
    const auto from = net::ResolveLocation(*base, net::AbsoluteForm(*base));
    LH_FUZZ_CHECK(from.has_value());
    LH_FUZZ_CHECK(net::ResolveLocation(*from, net::AbsoluteForm(*from)) == from);
    const auto next = net::ResolveLocation(*from, location);
    LH_FUZZ_CHECK(next.has_value() == resolved.has_value());
    if (!next) return 0;
    CheckAddress(*next);
    const std::string absolute = net::AbsoluteForm(*next);
    LH_FUZZ_CHECK(net::ResolveLocation(*from, absolute) == next);
    LH_FUZZ_CHECK(net::ResolveLocation(*next, absolute) == next);
    LH_FUZZ_CHECK(net::ResolveLocation(*base, absolute) == next);
    return 0;
}
