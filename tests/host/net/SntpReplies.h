#pragma once
// Server replies to a request, built field by field, and moments on the NTP time line from
// calendar dates, for the codec's tests and the test servers of the exchange.
#include <cstdint>
#include <vector>

#include "clock/core/DateTime.h"
#include "platform/net/SntpPacket.h"

namespace lhtest {

// Microseconds since 1900-01-01 00:00:00 UTC.
inline int64_t NtpTime(int32_t Year, int32_t Month, int32_t Day, int32_t Hour = 0, int32_t Minute = 0,
                       int32_t Second = 0, int32_t Millisecond = 0) {
    return (lh::EncodeDateTime(Year, Month, Day, Hour, Minute, Second, Millisecond).Milliseconds -
            lh::EncodeDate(1900, 1, 1).Milliseconds) *
           1000;
}

// Wire values; the timestamps in their 64-bit wire form.
struct ReplyFields {
    unsigned Leap = 0, Version = 3, Mode = 4, Stratum = 2;
    uint64_t Originate = 0, Receive = 0, Transmit = 0;
    std::size_t Size = lh::net::SntpPacketSize;  // bytes sent; zero-filled beyond 48
};

inline uint64_t TransmitOf(const lh::net::SntpPacket& Request) {
    uint64_t stamp = 0;
    for (int i = 40; i < 48; ++i) stamp = stamp << 8 | Request[i];
    return stamp;
}

// What a sound server answers: our transmit time echoed, its own times of receipt and sending.
inline ReplyFields GoodReply(const lh::net::SntpPacket& Request, int64_t Received, int64_t Sent) {
    return {.Originate = TransmitOf(Request),
            .Receive = lh::net::NtpTimestamp(Received),
            .Transmit = lh::net::NtpTimestamp(Sent)};
}

inline std::vector<uint8_t> Encode(const ReplyFields& F) {
    std::vector<uint8_t> bytes(F.Size < 48 ? 48 : F.Size);
    bytes[0] = uint8_t(F.Leap << 6 | F.Version << 3 | F.Mode);
    bytes[1] = uint8_t(F.Stratum);
    auto put = [&](std::size_t at, uint64_t stamp) {
        for (int i = 0; i < 8; ++i) bytes[at + i] = uint8_t(stamp >> (56 - 8 * i));
    };
    put(24, F.Originate);
    put(32, F.Receive);
    put(40, F.Transmit);
    bytes.resize(F.Size);
    return bytes;
}

}  // namespace lhtest
