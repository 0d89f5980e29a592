// The Winsock exchange against the in-process responder and the local chronyd, all on 127.0.0.1.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "host/net/SntpReplies.h"
#include "platform/net/SntpExchange.h"
#include "win/net/FakeResolver.h"
#include "win/net/SntpTestServers.h"

namespace {

using lh::net::SntpExchangeStatus;
using lh::net::SntpPacket;
using lhtest::SntpResponder;

// The PC clock as the codec counts time.
int64_t NtpNow() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const int64_t ticks = int64_t(ULARGE_INTEGER{{now.dwLowDateTime, now.dwHighDateTime}}.QuadPart);
    constexpr int64_t from1601To1900 = -9435484800LL;  // seconds
    return ticks / 10 + from1601To1900 * 1'000'000;
}

std::vector<uint8_t> Filled(std::size_t size, uint8_t value) { return std::vector<uint8_t>(size, value); }

// One exchange with Host at Port, waiting at most TimeoutMs.
SntpExchangeStatus ExchangeWith(uint16_t Port, unsigned TimeoutMs, std::vector<uint8_t>& Reply,
                                const lh::net::SntpAccept& Accept = lhtest::AnyDatagram,
                                const lh::net::SntpWait& Wait = {}, const std::wstring& Host = L"127.0.0.1") {
    return lh::net::WinsockSntpExchange(TimeoutMs).Exchange(Host, Port, lhtest::Fixed(lh::net::SntpRequest(0)),
                                                            Accept, Wait, Reply);
}

TEST(WinsockSntpExchange, TheRequestGoesOutAsOneDatagramAndTheDatagramThatComesBackIsTheReply) {
    SntpPacket seen{};
    SntpResponder responder([&](const SntpPacket& request) {
        seen = request;
        return Filled(48, 0x5A);
    });
    const SntpPacket request = lh::net::SntpRequest(lhtest::NtpTime(2024, 3, 4, 5, 6, 7));
    std::vector<uint8_t> reply;
    lh::net::WinsockSntpExchange exchange(2000);
    EXPECT_EQ(exchange.Exchange(L"127.0.0.1", responder.Port(), lhtest::Fixed(request), lhtest::AnyDatagram, {},
                                reply),
              SntpExchangeStatus::Replied);
    EXPECT_EQ(reply, Filled(48, 0x5A));
    EXPECT_EQ(seen, request);
    EXPECT_EQ(responder.Requests(), 1);
}

TEST(WinsockSntpExchange, AReplyOfAnyLengthIsPassedOnAtMostToItsFirstBytes) {
    struct Case {
        std::size_t sent, kept;
    } cases[] = {{20, 20}, {68, 68}, {1000, 512}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        SntpResponder responder([&](const SntpPacket&) { return Filled(c.sent, 7); });
        std::vector<uint8_t> reply;
        EXPECT_EQ(ExchangeWith(responder.Port(), 2000, reply), SntpExchangeStatus::Replied);
        EXPECT_EQ(reply, Filled(c.kept, 7));
    }
}

// The wait is finite; a datagram from another port than the request went to is no reply, and
// nobody on the server's port is no reply either.
TEST(WinsockSntpExchange, WithoutAReplyFromTheServersPortTheWaitEndsAtTheTimeOut) {
    struct Case {
        const char* name;
        bool listens, answers, fromAnotherPort;
    } cases[] = {{"silent", true, false, false},
                 {"answering from another port", true, true, true},
                 {"nobody listening", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SntpResponder responder(
            [&](const SntpPacket&) -> std::optional<std::vector<uint8_t>> {
                if (!c.answers) return std::nullopt;
                return Filled(48, 1);
            },
            c.fromAnotherPort);
        const uint16_t port = c.listens ? responder.Port() : lhtest::ClosedUdpPort();
        std::vector<uint8_t> reply{1, 2, 3};
        const ULONGLONG start = GetTickCount64();
        EXPECT_EQ(ExchangeWith(port, 400, reply), SntpExchangeStatus::TimedOut);
        const ULONGLONG waited = GetTickCount64() - start;
        EXPECT_GE(waited, 350u);
        EXPECT_LT(waited, 2000u);
        EXPECT_TRUE(reply.empty());
        EXPECT_EQ(responder.Requests(), c.listens ? 1 : 0);
    }
}

// Datagrams the caller refuses are dropped and the wait goes on: a burst of junk from the
// server's own port does not end the exchange before the reply that follows it.
TEST(WinsockSntpExchange, DatagramsTheCallerRefusesAreDroppedUntilOneIsTaken) {
    SntpResponder responder(SntpResponder::Burst([](const SntpPacket&) {
        std::vector<SntpResponder::Datagram> datagrams;
        for (uint8_t junk = 1; junk <= 20; ++junk) datagrams.push_back({Filled(48, junk)});
        datagrams.push_back({Filled(48, 0xAA)});
        return datagrams;
    }));
    std::vector<uint8_t> seen;
    std::vector<uint8_t> reply;
    const lh::net::SntpAccept onlyAA = [&](std::span<const uint8_t> datagram) {
        seen.push_back(datagram[0]);
        return datagram[0] == 0xAA;
    };
    EXPECT_EQ(ExchangeWith(responder.Port(), 2000, reply, onlyAA), SntpExchangeStatus::Replied);
    EXPECT_EQ(reply, Filled(48, 0xAA));
    ASSERT_EQ(seen.size(), 21u);
    EXPECT_EQ(seen.front(), 1);
}

// A flood is taken in batches with the caller's wait between them, so that its windows get their
// turn, and the reply after it still counts. The flood may overrun the socket's buffer: the reply
// comes once it has drained.
TEST(WinsockSntpExchange, AFloodOfJunkLeavesTheCallerItsTurnsAndTheReplyAfterItCounts) {
    SntpResponder responder(SntpResponder::Burst([](const SntpPacket&) {
        std::vector<SntpResponder::Datagram> datagrams(1000, {Filled(48, 1)});
        datagrams.push_back({Filled(48, 0xAA), 1000});
        return datagrams;
    }));
    int junk = 0, turns = 0;
    std::vector<uint8_t> reply;
    EXPECT_EQ(ExchangeWith(
                  responder.Port(), 4000, reply,
                  [&](std::span<const uint8_t> datagram) {
                      if (datagram[0] == 0xAA) return true;
                      ++junk;
                      return false;
                  },
                  [&](void* event, unsigned ms) {
                      ++turns;
                      WaitForSingleObject(event, ms);
                  }),
              SntpExchangeStatus::Replied);
    EXPECT_EQ(reply, Filled(48, 0xAA));
    EXPECT_GE(junk, 64);
    EXPECT_GE(turns, junk / 64);
}

// The time-out counts from the request: datagrams that keep coming (for two seconds, far past
// it) do not stretch it, and the caller's wait is what waits, never past the time-out.
TEST(WinsockSntpExchange, JunkThatKeepsComingEndsAtTheTimeOutCountedFromTheRequest) {
    SntpResponder responder(SntpResponder::Burst(
        [](const SntpPacket&) { return std::vector<SntpResponder::Datagram>(80, {Filled(48, 1), 25}); }));
    int seen = 0;
    std::vector<unsigned> waits;
    HANDLE waitedOn = nullptr;
    std::vector<uint8_t> reply{1, 2, 3};
    const ULONGLONG start = GetTickCount64();
    EXPECT_EQ(ExchangeWith(
                  responder.Port(), 400, reply,
                  [&](std::span<const uint8_t>) {
                      ++seen;
                      return false;
                  },
                  [&](void* event, unsigned ms) {
                      waitedOn = event;
                      waits.push_back(ms);
                      WaitForSingleObject(event, ms);
                  }),
              SntpExchangeStatus::TimedOut);
    const ULONGLONG waited = GetTickCount64() - start;
    EXPECT_GE(waited, 350u);
    EXPECT_LT(waited, 2000u);
    EXPECT_GE(seen, 5);
    EXPECT_TRUE(reply.empty());
    EXPECT_NE(waitedOn, nullptr);
    ASSERT_FALSE(waits.empty());
    EXPECT_LE(*std::max_element(waits.begin(), waits.end()), 400u);
}

// The name is looked up on a thread of its own while the caller's wait waits (a window's thread
// goes on serving its windows), and the receive time-out counts from the request, after it.
TEST(WinsockSntpExchange, TheNameIsLookedUpUnderTheCallersWaitAndTheTimeOutCountsFromTheRequest) {
    lhtest::SlowResolver resolver(800);
    SntpResponder responder(SntpResponder::Burst(
        [](const SntpPacket&) { return std::vector<SntpResponder::Datagram>{{Filled(48, 0xAA), 300}}; }));
    bool sent = false;
    int waitsBeforeTheRequest = 0;
    std::vector<uint8_t> reply;
    EXPECT_EQ(lh::net::WinsockSntpExchange(500, 3000).Exchange(
                  L"time.example", responder.Port(),
                  [&] {
                      sent = true;
                      return lh::net::SntpRequest(0);
                  },
                  lhtest::AnyDatagram,
                  [&](void* event, unsigned ms) {
                      if (!sent) ++waitsBeforeTheRequest;
                      WaitForSingleObject(event, ms);
                  },
                  reply),
              SntpExchangeStatus::Replied);
    EXPECT_EQ(reply, Filled(48, 0xAA));
    const std::vector<lhtest::SlowResolver::Lookup> lookups = resolver.Lookups();
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_EQ(lookups[0].Host, L"time.example");
    EXPECT_GE(waitsBeforeTheRequest, 1);
}

// No name, a name that does not resolve, or one that does not resolve within the lookup's limit:
// the exchange fails without a request. The limits leave seconds between the right wait and a
// wrong one, for a busy machine.
TEST(WinsockSntpExchange, ANameThatDoesNotResolveInTimeFailsWithoutARequest) {
    struct Case {
        const char* name;
        const wchar_t* host;
        unsigned lookupMs;
        bool found;
        unsigned limitMs, atLeastMs, belowMs;
    } cases[] = {{"no name", L"", 0, true, 5000, 0, 4000},
                 {"not found", L"nowhere.example", 0, false, 5000, 0, 4000},
                 {"too slow", L"slow.example", 5000, true, 300, 280, 4000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lhtest::SlowResolver resolver(c.lookupMs, c.found ? std::optional(lhtest::LoopbackAddress()) : std::nullopt);
        SntpResponder responder([](const SntpPacket&) { return Filled(48, 1); });
        std::vector<uint8_t> reply{1, 2, 3};
        const ULONGLONG start = GetTickCount64();
        EXPECT_EQ(lh::net::WinsockSntpExchange(1000, c.limitMs).Exchange(
                      c.host, responder.Port(), lhtest::Fixed(lh::net::SntpRequest(0)), lhtest::AnyDatagram, {}, reply),
                  SntpExchangeStatus::Failed);
        const ULONGLONG waited = GetTickCount64() - start;
        EXPECT_GE(waited, c.atLeastMs);
        EXPECT_LT(waited, c.belowMs);
        EXPECT_TRUE(reply.empty());
        EXPECT_EQ(responder.Requests(), 0);
    }
}

// The loopback host refuses a datagram to a port nobody holds (ICMP port unreachable), and the
// system reports that to the sender's socket at its next receive. A refusal is one more dropped
// datagram: the reply that comes after it from a server that started late still counts.
TEST(WinsockSntpExchange, ARefusalFromTheServersHostEndsNothingAndTheReplyAfterItCounts) {
    const uint16_t port = lhtest::ClosedUdpPort();
    ASSERT_TRUE(lhtest::LoopbackRefuses(port));
    const std::set<uint16_t> before = lhtest::LoopbackUdpPortsOfThisProcess();
    std::optional<lhtest::UdpPeer> server;
    int waits = 0;
    std::vector<uint8_t> reply;
    const ULONGLONG start = GetTickCount64();
    EXPECT_EQ(ExchangeWith(
                  port, 3000, reply, lhtest::AnyDatagram,
                  [&](void* event, unsigned ms) {
                      if (waits++ == 0) {
                          // The request has gone and the refusal has come back: the server starts
                          // now and answers the client's port.
                          Sleep(200);
                          std::set<uint16_t> client;
                          for (uint16_t p : lhtest::LoopbackUdpPortsOfThisProcess())
                              if (!before.count(p)) client.insert(p);
                          ASSERT_EQ(client.size(), 1u);
                          server.emplace(port);
                          ASSERT_TRUE(server->Bound());
                          ASSERT_TRUE(server->SendTo(*client.begin(), Filled(48, 0xAA)));
                      }
                      WaitForSingleObject(event, ms);
                  }),
              SntpExchangeStatus::Replied);
    EXPECT_EQ(reply, Filled(48, 0xAA));
    EXPECT_LT(GetTickCount64() - start, 2000u);
}

// chronyd runs on this machine's clock: its time is ours, give or take the exchange.
TEST(WinsockSntpExchange, TheLocalNtpServerGivesAnOffsetOfNearlyNothing) {
    const uint16_t port = lhtest::LocalNtpServerPort();
    LH_REQUIRE_LOCAL_NTP_SERVER(port);
    int64_t sent = 0;
    SntpPacket request{};
    std::vector<uint8_t> reply;
    ASSERT_EQ(lh::net::WinsockSntpExchange().Exchange(
                  L"127.0.0.1", port,
                  [&] {
                      sent = NtpNow();
                      request = lh::net::SntpRequest(sent);
                      return request;
                  },
                  lhtest::AnyDatagram, {}, reply),
              SntpExchangeStatus::Replied);
    const int64_t arrived = NtpNow();
    lh::net::SntpServerTimes times;
    ASSERT_EQ(lh::net::CheckSntpReply(reply, request, times), lh::net::SntpReplyStatus::Usable);
    EXPECT_EQ(reply[1], 10);  // the local stratum it was given
    const lh::net::SntpClockOffset result = lh::net::SntpOffset(sent, times, arrived);
    // The estimate can be off by half the round trip, which a busy machine stretches.
    EXPECT_LT(std::llabs(result.Offset), result.Delay / 2 + 5'000) << result.Offset << " us, " << result.Delay << " us";
    EXPECT_GE(result.Delay, 0);
    EXPECT_LE(result.Delay, arrived - sent);  // the round trip less the server's holding, however long
}

}  // namespace
