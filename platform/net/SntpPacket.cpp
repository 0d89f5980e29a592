/*
 * Builds the SNTP request, checks a reply's header fields and timestamps, and turns the four times
 * T1 to T4 into a clock offset and a round-trip delay. Times move between microseconds since 1900
 * and the wire's 32.32 fixed-point form; the era is chosen from the top bit of the seconds.
 * CheckSntpReply must return Usable before its server times are given to SntpOffset or
 * SntpCorrectedTime.
 */
#include "platform/net/SntpPacket.h"

namespace lh::net {
namespace {

constexpr int64_t MicrosecondsPerSecond = 1'000'000;
// One wire era, 2^32 seconds; NtpMicroseconds adds it to seconds whose top bit is clear.
constexpr int64_t EraSeconds = int64_t(1) << 32;

constexpr std::size_t OriginateAt = 24, ReceiveAt = 32, TransmitAt = 40;

uint64_t ReadTimestamp(std::span<const uint8_t> Packet, std::size_t At) {
    uint64_t value = 0;
    // Big-endian: byte At is the most significant. The caller makes sure eight bytes exist;
    // CheckSntpReply has checked for 48 bytes before any read.
    for (std::size_t i = 0; i < 8; ++i) value = value << 8 | Packet[At + i];
    return value;
}

}  // namespace

uint64_t NtpTimestamp(int64_t Microseconds) {
    int64_t seconds = Microseconds / MicrosecondsPerSecond;
    int64_t rest = Microseconds % MicrosecondsPerSecond;
    // Floor division, so that the fraction stays non-negative: -1 µs gives seconds -1 and rest
    // 999999.
    if (rest < 0) {
        rest += MicrosecondsPerSecond;
        --seconds;
    }
    // The fraction is rest × 2^32 / 10^6, rounded to the nearest: 500000 µs gives 2^31.
    const uint64_t fraction = ((uint64_t(rest) << 32) + MicrosecondsPerSecond / 2) / MicrosecondsPerSecond;
    // The cast to 32 bits drops the era, so a time after 2036 wraps into the low seconds.
    return uint64_t(uint32_t(seconds)) << 32 | fraction;
}

int64_t NtpMicroseconds(uint64_t Timestamp) {
    const uint32_t wireSeconds = uint32_t(Timestamp >> 32);
    const uint64_t fraction = Timestamp & 0xFFFFFFFFu;
    // Top bit set means the era from 1968 to 2036; clear means the era after 2036, so 2^32 seconds
    // are added.
    const int64_t seconds = (wireSeconds & 0x80000000u) ? int64_t(wireSeconds) : int64_t(wireSeconds) + EraSeconds;
    // The fraction is scaled back to microseconds and rounded by adding half of 2^32 before the
    // shift: 2^31 gives 500000.
    return seconds * MicrosecondsPerSecond + int64_t((fraction * MicrosecondsPerSecond + (uint64_t(1) << 31)) >> 32);
}

SntpPacket SntpRequest(int64_t TransmitMicroseconds) {
    SntpPacket packet{};
    packet[0] = 0 << 6 | 3 << 3 | 3;
    const uint64_t transmit = NtpTimestamp(TransmitMicroseconds);
    for (std::size_t i = 0; i < 8; ++i) packet[TransmitAt + i] = uint8_t(transmit >> (56 - 8 * i));
    return packet;
}

SntpReplyStatus CheckSntpReply(std::span<const uint8_t> Reply, const SntpPacket& Request, SntpServerTimes& Times) {
    if (Reply.size() < SntpPacketSize) return SntpReplyStatus::TooShort;
    const unsigned leap = Reply[0] >> 6, version = Reply[0] >> 3 & 7, mode = Reply[0] & 7, stratum = Reply[1];
    if (mode != 4) return SntpReplyStatus::NotServer;
    if (version < 1 || version > 4) return SntpReplyStatus::BadVersion;
    const uint64_t originate = ReadTimestamp(Reply, OriginateAt);
    // Raw wire values are compared, so the era lost on the wire does not matter here.
    if (originate != ReadTimestamp(Request, TransmitAt)) return SntpReplyStatus::NotOurRequest;
    if (leap == 3) return SntpReplyStatus::Unsynchronised;
    if (stratum == 0 || stratum > 15) return SntpReplyStatus::BadStratum;
    // A zero timestamp is no time: it would read as 2036-02-07.
    const uint64_t receive = ReadTimestamp(Reply, ReceiveAt);
    if (receive == 0) return SntpReplyStatus::NoReceiveTime;
    const uint64_t transmit = ReadTimestamp(Reply, TransmitAt);
    if (transmit == 0) return SntpReplyStatus::NoTransmitTime;
    Times = {NtpMicroseconds(receive), NtpMicroseconds(transmit)};
    return SntpReplyStatus::Usable;
}

SntpClockOffset SntpOffset(int64_t SentMicroseconds, const SntpServerTimes& Times, int64_t ArrivalMicroseconds) {
    const int64_t t1 = SentMicroseconds, t2 = Times.Receive, t3 = Times.Transmit, t4 = ArrivalMicroseconds;
    // Example: t1 = 0, t2 = 100, t3 = 110, t4 = 30 give offset (100 + 80) / 2 = 90 and delay 30 −
    // 10 = 20.
    return {((t2 - t1) + (t3 - t4)) / 2, (t4 - t1) - (t3 - t2)};
}

int64_t SntpCorrectedTime(int64_t SentMicroseconds, const SntpServerTimes& Times, int64_t ArrivalMicroseconds) {
    return ArrivalMicroseconds + SntpOffset(SentMicroseconds, Times, ArrivalMicroseconds).Offset;
}

}  // namespace lh::net
