#pragma once
// The SNTP client's side of the packet (version 3, as in RFC 4330): the request, the checks a
// reply must pass, and the clock offset it gives. No sockets and no platform header here.
//
// Times are counted in microseconds since 1900-01-01 00:00:00 UTC. On the wire a timestamp
// keeps 32 bits of seconds, which wrap on 2036-02-07 06:28:16 UTC: a timestamp whose top bit is
// clear belongs to the era after that moment, so the client keeps working until 2104.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace lh::net {

inline constexpr uint16_t SntpPort = 123;
inline constexpr std::size_t SntpPacketSize = 48;
using SntpPacket = std::array<uint8_t, SntpPacketSize>;

// The wire form (seconds in the high 32 bits, fraction in the low) of a time from 1968-01-20
// 03:14:08 UTC to 2104-02-26 09:42:23 UTC, and back.
uint64_t NtpTimestamp(int64_t Microseconds);
int64_t NtpMicroseconds(uint64_t Timestamp);

// A client request: leap indicator 0, version 3, mode 3, the transmit timestamp at bytes 40 to
// 47, everything else zero.
SntpPacket SntpRequest(int64_t TransmitMicroseconds);

enum class SntpReplyStatus {
    Usable,
    TooShort,        // fewer than 48 bytes
    NotServer,       // mode other than 4
    BadVersion,      // a version other than 1 to 4
    NotOurRequest,   // the originate timestamp is not the transmit timestamp we sent
    Unsynchronised,  // leap indicator 3: the server's clock is not set
    BadStratum,      // 0 (kiss-o'-death) or above 15
    NoReceiveTime,   // receive timestamp zero
    NoTransmitTime,  // transmit timestamp zero
};

// The server's timestamps of a reply: T2 (receive) and T3 (transmit).
struct SntpServerTimes {
    int64_t Receive = 0;
    int64_t Transmit = 0;
};

// Times is filled only for a usable reply.
SntpReplyStatus CheckSntpReply(std::span<const uint8_t> Reply, const SntpPacket& Request, SntpServerTimes& Times);

struct SntpClockOffset {
    int64_t Offset = 0;  // what to add to the client's clock
    int64_t Delay = 0;   // the round trip, less the time the server held the request
};

// T1 is the client's send time as it kept it, not as the reply echoes it: on the wire it lost the
// era, and a client clock outside the two halves read back above would come back moved by 136
// years. T4 is the client's time when the reply arrived.
SntpClockOffset SntpOffset(int64_t SentMicroseconds, const SntpServerTimes& Times, int64_t ArrivalMicroseconds);

// The client's clock corrected at the reply's arrival: T4 + offset.
int64_t SntpCorrectedTime(int64_t SentMicroseconds, const SntpServerTimes& Times, int64_t ArrivalMicroseconds);

}  // namespace lh::net
