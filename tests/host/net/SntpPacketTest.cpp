/*
 * Tests the SNTP codec and the clock arithmetic built on it. A request is encoded from the
 * client's clock, and a reply is built from wire fields by the lhtest helpers and checked against
 * that request. Only a usable reply fills in the server's receive and transmit times, which
 * SntpOffset and SntpCorrectedTime combine with the kept send time and the arrival time. The cases
 * dwell on the 32-bit seconds that wrap in 2036 and on client clocks outside the two eras the
 * timestamps can tell apart.
 */
#include "platform/net/SntpPacket.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/net/SntpReplies.h"

namespace {

using lh::net::SntpPacket;
using lh::net::SntpReplyStatus;
using lhtest::NtpTime;

// All times in these tests are microseconds since 1900-01-01, as NtpTime gives them.
constexpr int64_t Second = 1'000'000;

std::vector<uint8_t> Bytes(const SntpPacket& p, std::size_t from, std::size_t count) {
    return {p.begin() + from, p.begin() + from + count};
}

TEST(SntpRequest, AClientRequestOfVersionThreeCarryingOnlyItsSendTime) {
    struct Case {
        const char* name;
        int64_t time;
        std::vector<uint8_t> transmit;
    } cases[] = {
        {"whole second", NtpTime(2003, 12, 1, 9, 0, 1), {0xC3, 0x75, 0x81, 0x91, 0, 0, 0, 0}},
        {"half a second", NtpTime(2003, 12, 1, 9, 0, 1, 500), {0xC3, 0x75, 0x81, 0x91, 0x80, 0, 0, 0}},
        {"last second of the first era", NtpTime(2036, 2, 7, 6, 28, 15), {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
        {"first second of the next era", NtpTime(2036, 2, 7, 6, 28, 16), {0, 0, 0, 0, 0, 0, 0, 0}},
        {"2040", NtpTime(2040, 1, 1), {0x07, 0x54, 0xFD, 0x00, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SntpPacket request = lh::net::SntpRequest(c.time);
        // 0x1B packs leap 0, version 3 and client mode 3 in the layout Encode uses: leap in the
        // top two bits, version in the next three, mode in the low three.
        EXPECT_EQ(request[0], 0x1B);
        // Every field between the first byte and the transmit time is zero, the originate and
        // receive times included.
        EXPECT_EQ(Bytes(request, 1, 39), std::vector<uint8_t>(39, 0));
        // Bytes 40 to 47 hold 32 bits of seconds and then 32 of fraction, most significant first;
        // half a second sets the fraction's top bit, and the seconds run from 0xFFFFFFFF back to 0
        // at the wrap.
        EXPECT_EQ(Bytes(request, 40, 8), c.transmit);
    }
}

// The seconds wrap in 2036; a top bit that is clear means the era after, so times until 2104 read
// back as they were written, to the microsecond.
TEST(SntpTimestamps, ReadBackAsWrittenAcrossTheEraOf2036) {
    const int64_t moments[] = {
        NtpTime(1968, 1, 20, 3, 14, 8),           // the first moment with the top bit set
        NtpTime(2003, 12, 1, 9, 0, 1) + 1,        // one microsecond past a second
        NtpTime(2026, 7, 1, 12, 0, 0) + 999'999,  // the last microsecond of a second
        NtpTime(2036, 2, 7, 6, 28, 15, 999),
        NtpTime(2036, 2, 7, 6, 28, 16),
        NtpTime(2036, 2, 7, 6, 28, 16) + 123'456,
        NtpTime(2070, 6, 15, 18, 30, 0),
        NtpTime(2104, 2, 26, 9, 42, 23) + 999'999,  // the last moment of the next era's first half
    };
    for (int64_t t : moments) {
        SCOPED_TRACE(t);
        // Each moment must come back exactly, so the trip to a 32-bit fraction and back may not
        // lose a microsecond.
        EXPECT_EQ(lh::net::NtpMicroseconds(lh::net::NtpTimestamp(t)), t);
    }
    // The wire value of 2040 has its top bit clear and still means 2040, not 1904.
    EXPECT_EQ(lh::net::NtpMicroseconds(uint64_t(0x0754FD00) << 32), NtpTime(2040, 1, 1));
    // A set top bit reads as the first era: 0x80000000 seconds is the earliest moment listed
    // above.
    EXPECT_EQ(lh::net::NtpMicroseconds(uint64_t(0x80000000) << 32), NtpTime(1968, 1, 20, 3, 14, 8));
}

class SntpReplyCheck : public testing::Test {
protected:
    const SntpPacket request = lh::net::SntpRequest(NtpTime(2024, 5, 6, 7, 8, 9, 250));
    // The server receives the request 2.75 s after it was sent and answers 1 ms later; each case
    // below changes one field of this reply.
    const lhtest::ReplyFields good =
        lhtest::GoodReply(request, NtpTime(2024, 5, 6, 7, 8, 12), NtpTime(2024, 5, 6, 7, 8, 12, 1));
};

// A usable reply needs leap 0 to 2, stratum 1 to 15, mode 4, version 1 to 4, nonzero receive and
// transmit times, an originate time equal to our transmit time, and at least 48 bytes; a longer
// packet, such as one of 68 bytes, is still taken.
TEST_F(SntpReplyCheck, AReplyIsUsedOnlyWhenItAnswersOurRequestFromASetClock) {
    struct Case {
        const char* name;
        void (*change)(lhtest::ReplyFields&);
        SntpReplyStatus status;
    } cases[] = {
        {"sound", [](lhtest::ReplyFields&) {}, SntpReplyStatus::Usable},
        {"leap second ahead", [](lhtest::ReplyFields& r) { r.Leap = 1; }, SntpReplyStatus::Usable},
        {"leap second behind", [](lhtest::ReplyFields& r) { r.Leap = 2; }, SntpReplyStatus::Usable},
        {"clock not set", [](lhtest::ReplyFields& r) { r.Leap = 3; }, SntpReplyStatus::Unsynchronised},
        {"stratum 1", [](lhtest::ReplyFields& r) { r.Stratum = 1; }, SntpReplyStatus::Usable},
        {"stratum 15", [](lhtest::ReplyFields& r) { r.Stratum = 15; }, SntpReplyStatus::Usable},
        {"kiss-o'-death", [](lhtest::ReplyFields& r) { r.Stratum = 0; }, SntpReplyStatus::BadStratum},
        {"stratum 16", [](lhtest::ReplyFields& r) { r.Stratum = 16; }, SntpReplyStatus::BadStratum},
        {"stratum 255", [](lhtest::ReplyFields& r) { r.Stratum = 255; }, SntpReplyStatus::BadStratum},
        {"no transmit time", [](lhtest::ReplyFields& r) { r.Transmit = 0; }, SntpReplyStatus::NoTransmitTime},
        {"no receive time", [](lhtest::ReplyFields& r) { r.Receive = 0; }, SntpReplyStatus::NoReceiveTime},
        {"a client's packet", [](lhtest::ReplyFields& r) { r.Mode = 3; }, SntpReplyStatus::NotServer},
        {"a broadcast", [](lhtest::ReplyFields& r) { r.Mode = 5; }, SntpReplyStatus::NotServer},
        {"symmetric active", [](lhtest::ReplyFields& r) { r.Mode = 1; }, SntpReplyStatus::NotServer},
        {"another request's answer", [](lhtest::ReplyFields& r) { r.Originate += 1; },
         SntpReplyStatus::NotOurRequest},
        {"no originate time", [](lhtest::ReplyFields& r) { r.Originate = 0; }, SntpReplyStatus::NotOurRequest},
        {"47 bytes", [](lhtest::ReplyFields& r) { r.Size = 47; }, SntpReplyStatus::TooShort},
        {"nothing", [](lhtest::ReplyFields& r) { r.Size = 0; }, SntpReplyStatus::TooShort},
        {"with a key and digest", [](lhtest::ReplyFields& r) { r.Size = 68; }, SntpReplyStatus::Usable},
        {"version 1", [](lhtest::ReplyFields& r) { r.Version = 1; }, SntpReplyStatus::Usable},
        {"version 4", [](lhtest::ReplyFields& r) { r.Version = 4; }, SntpReplyStatus::Usable},
        {"version 0", [](lhtest::ReplyFields& r) { r.Version = 0; }, SntpReplyStatus::BadVersion},
        {"version 5", [](lhtest::ReplyFields& r) { r.Version = 5; }, SntpReplyStatus::BadVersion},
        {"version 7", [](lhtest::ReplyFields& r) { r.Version = 7; }, SntpReplyStatus::BadVersion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lhtest::ReplyFields fields = good;
        // Each case starts from a copy of the sound reply, so its status is tied to the one field
        // it changed.
        c.change(fields);
        // Preset to -1 so the test can see whether a refused reply wrote any time.
        lh::net::SntpServerTimes times{-1, -1};
        EXPECT_EQ(lh::net::CheckSntpReply(lhtest::Encode(fields), request, times), c.status);
        if (c.status != SntpReplyStatus::Usable) {
            EXPECT_EQ(times.Receive, -1);  // nothing to compute from
        } else {
            EXPECT_EQ(times.Receive, NtpTime(2024, 5, 6, 7, 8, 12));
            EXPECT_EQ(times.Transmit, NtpTime(2024, 5, 6, 7, 8, 12, 1));
        }
    }
}

// T1 sent, T2 received by the server, T3 sent back after the server held the request, T4 arrived.
TEST(SntpOffset, OffsetAndDelayLeaveTheServersHoldTimeOut) {
    const int64_t base = NtpTime(2024, 1, 1);
    struct Case {
        const char* name;
        // The expected values fit offset = ((T2 - T1) + (T3 - T4)) / 2 and delay = (T4 - T1) - (T3
        // - T2): behind by 10 s gives (10.1 + 9.9) / 2 = 10 s and 0.2 - 0 = 0.2 s.
        int64_t t1, t2, t3, t4;
        int64_t offset, delay;
    } cases[] = {
        {"in step, no delay", 0, 0, 0, 0, 0, 0},
        {"behind by 10 s, 100 ms each way", 0, 10'100'000, 10'100'000, 200'000, 10 * Second, 200'000},
        {"ahead by 2.5 s", 5 * Second, 2'550'000, 2'560'000, 5'110'000, -2'500'000, 100'000},
        {"a 3 s hold", 0, 10'050'000, 13'050'000, 3'100'000, 10 * Second, 100'000},
        {"uneven ways", 0, 1'000'000 + 300'000, 1'000'000 + 300'000, 400'000, 1'100'000, 400'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const lh::net::SntpServerTimes times{base + c.t2, base + c.t3};
        const lh::net::SntpClockOffset result = lh::net::SntpOffset(base + c.t1, times, base + c.t4);
        EXPECT_EQ(result.Offset, c.offset);
        EXPECT_EQ(result.Delay, c.delay);
        // The clock at the reply's arrival, corrected: not the send time plus delay and offset,
        // which falls short by the hold.
        EXPECT_EQ(lh::net::SntpCorrectedTime(base + c.t1, times, base + c.t4), base + c.t4 + c.offset);
    }
}

// A client whose clock is just before the wrap asks a server already past it: the reply's top-bit
// clear seconds must not read as 1900.
TEST(SntpOffset, AnExchangeAcrossTheWrapOf2036) {
    const int64_t sent = NtpTime(2036, 2, 7, 6, 28, 15, 900);
    const SntpPacket request = lh::net::SntpRequest(sent);
    const lhtest::ReplyFields fields =
        lhtest::GoodReply(request, NtpTime(2036, 2, 7, 6, 28, 17, 0), NtpTime(2036, 2, 7, 6, 28, 17, 10));
    EXPECT_EQ(fields.Transmit >> 32, 1u);  // 06:28:17 of the next era
    lh::net::SntpServerTimes times;
    ASSERT_EQ(lh::net::CheckSntpReply(lhtest::Encode(fields), request, times), SntpReplyStatus::Usable);
    const int64_t arrived = NtpTime(2036, 2, 7, 6, 28, 16, 0);
    const lh::net::SntpClockOffset result = lh::net::SntpOffset(sent, times, arrived);
    // The delay is the 100 ms from 15.900 to 16.000 less the server's 10 ms hold; the offset is
    // (1.1 + 1.01) / 2 = 1.055 s, and 16.000 plus that gives 17.055.
    EXPECT_EQ(result.Delay, 90'000);
    EXPECT_EQ(result.Offset, 1'055'000);
    EXPECT_EQ(lh::net::SntpCorrectedTime(sent, times, arrived), NtpTime(2036, 2, 7, 6, 28, 17, 55));
}

// A client clock outside 1968-01-20 to 2104-02-26 sends a timestamp that reads back in the other
// era: the server's times and the kept send time still give the server's clock.
TEST(SntpOffset, AClientClockOutsideTheTwoErasIsSetToTheServersTime) {
    // The server holds the request for 2 s, so the midpoint of its two times is 12:00:11.
    const int64_t serverReceived = NtpTime(2024, 6, 1, 12, 0, 10), serverSent = serverReceived + 2 * Second;
    struct Case {
        const char* name;
        int64_t sent;
    } cases[] = {
        {"1960", NtpTime(1960, 1, 1)},
        {"just before 1968-01-20 03:14:08", NtpTime(1968, 1, 20, 3, 14, 7)},
        {"2111", NtpTime(2111, 1, 1)},
        {"1899", NtpTime(1899, 12, 31)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SntpPacket request = lh::net::SntpRequest(c.sent);
        lh::net::SntpServerTimes times;
        ASSERT_EQ(lh::net::CheckSntpReply(lhtest::Encode(lhtest::GoodReply(request, serverReceived, serverSent)),
                                          request, times),
                  SntpReplyStatus::Usable);
        const int64_t arrived = c.sent + 40'000;
        // The corrected time is T4 + offset = (T2 + T3) / 2 + (T4 - T1) / 2: 12:00:11 plus half
        // the 40 ms round trip, whatever era the client's own clock is in.
        EXPECT_EQ(lh::net::SntpCorrectedTime(c.sent, times, arrived), serverReceived + Second + 20'000);
    }
}

}  // namespace
