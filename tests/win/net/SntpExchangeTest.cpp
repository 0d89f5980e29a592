// The Winsock exchange against the in-process responder and the local chronyd, all on 127.0.0.1.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "host/net/SntpReplies.h"
#include "platform/net/SntpExchange.h"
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

TEST(WinsockSntpExchange, TheRequestGoesOutAsOneDatagramAndTheDatagramThatComesBackIsTheReply) {
    SntpPacket seen{};
    SntpResponder responder([&](const SntpPacket& request) {
        seen = request;
        return Filled(48, 0x5A);
    });
    const SntpPacket request = lh::net::SntpRequest(lhtest::NtpTime(2024, 3, 4, 5, 6, 7));
    std::vector<uint8_t> reply;
    lh::net::WinsockSntpExchange exchange(2000);
    EXPECT_EQ(exchange.Exchange(L"127.0.0.1", responder.Port(), request, reply), SntpExchangeStatus::Replied);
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
        EXPECT_EQ(lh::net::WinsockSntpExchange(2000).Exchange(L"127.0.0.1", responder.Port(), lh::net::SntpRequest(0),
                                                              reply),
                  SntpExchangeStatus::Replied);
        EXPECT_EQ(reply, Filled(c.kept, 7));
    }
}

// The wait is finite, and a datagram from another port than the request went to is no reply.
TEST(WinsockSntpExchange, WithoutAReplyFromTheServersPortTheWaitEndsAtTheTimeOut) {
    struct Case {
        const char* name;
        bool answers, fromAnotherPort;
    } cases[] = {{"silent", false, false}, {"answering from another port", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SntpResponder responder(
            [&](const SntpPacket&) -> std::optional<std::vector<uint8_t>> {
                if (!c.answers) return std::nullopt;
                return Filled(48, 1);
            },
            c.fromAnotherPort);
        std::vector<uint8_t> reply{1, 2, 3};
        const ULONGLONG start = GetTickCount64();
        EXPECT_EQ(lh::net::WinsockSntpExchange(400).Exchange(L"127.0.0.1", responder.Port(), lh::net::SntpRequest(0),
                                                             reply),
                  SntpExchangeStatus::TimedOut);
        const ULONGLONG waited = GetTickCount64() - start;
        EXPECT_GE(waited, 350u);
        EXPECT_LT(waited, 2000u);
        EXPECT_TRUE(reply.empty());
        EXPECT_EQ(responder.Requests(), 1);
    }
}

TEST(WinsockSntpExchange, AHostThatDoesNotResolveOrAPortNobodyListensOnFails) {
    uint16_t closedPort;
    {
        SntpResponder gone([](const SntpPacket&) { return std::nullopt; });
        closedPort = gone.Port();
    }
    struct Case {
        const wchar_t* host;
        uint16_t port;
    } cases[] = {{L"", lh::net::SntpPort}, {L"127.0.0.1", closedPort}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.host)) + ":" + std::to_string(c.port));
        std::vector<uint8_t> reply;
        EXPECT_EQ(lh::net::WinsockSntpExchange(500).Exchange(c.host, c.port, lh::net::SntpRequest(0), reply),
                  SntpExchangeStatus::Failed);
    }
}

// chronyd runs on this machine's clock: its time is ours, give or take the exchange.
TEST(WinsockSntpExchange, TheLocalNtpServerGivesAnOffsetOfNearlyNothing) {
    const uint16_t port = lhtest::LocalNtpServerPort();
    LH_REQUIRE_LOCAL_NTP_SERVER(port);
    const SntpPacket request = lh::net::SntpRequest(NtpNow());
    std::vector<uint8_t> reply;
    ASSERT_EQ(lh::net::WinsockSntpExchange().Exchange(L"127.0.0.1", port, request, reply),
              SntpExchangeStatus::Replied);
    const int64_t arrived = NtpNow();
    lh::net::SntpServerTimes times;
    ASSERT_EQ(lh::net::CheckSntpReply(reply, request, times), lh::net::SntpReplyStatus::Usable);
    EXPECT_EQ(reply[1], 10);  // the local stratum it was given
    const lh::net::SntpClockOffset result = lh::net::SntpOffset(times, arrived);
    EXPECT_LT(std::llabs(result.Offset), 5'000) << result.Offset << " us";
    EXPECT_GE(result.Delay, 0);
    EXPECT_LT(result.Delay, 500'000);
}

}  // namespace
