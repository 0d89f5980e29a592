// A datagram on the SNTP client's socket, checked as the reply to a request. The first byte
// chooses the request: odd, one whose transmit timestamp the reply echoes (so that the other
// rules are reached); even, one sent at a time of its own, from the next eight bytes. The rest
// is the reply.
#include <cstdint>
#include <cstring>

#include "platform/net/SntpPacket.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

using namespace lh::net;

uint64_t Timestamp(std::span<const uint8_t> Packet, size_t At) {
    uint64_t value = 0;
    for (size_t i = 0; i < 8; ++i) value = value << 8 | Packet[At + i];
    return value;
}

// 1968-01-20 to 2104-02-26, the times a timestamp holds, in microseconds since 1900.
constexpr int64_t FirstTime = (int64_t(1) << 31) * 1'000'000, TimeSpan = (int64_t(1) << 32) * 1'000'000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 9) return 0;
    uint64_t bits = 0;
    std::memcpy(&bits, Data + 1, 8);
    const int64_t sent = FirstTime + int64_t(bits % uint64_t(TimeSpan));
    const std::span<const uint8_t> reply(Data + 9, Size - 9);

    SntpPacket request = SntpRequest(sent);
    LH_FUZZ_CHECK(NtpMicroseconds(Timestamp(request, 40)) == sent);  // the era comes back
    if (Data[0] & 1 && reply.size() >= SntpPacketSize) std::memcpy(request.data() + 40, reply.data() + 24, 8);

    const SntpServerTimes untouched{-1, -2};
    SntpServerTimes times = untouched;
    const SntpReplyStatus status = CheckSntpReply(reply, request, times);

    const bool meetsRules = reply.size() >= SntpPacketSize && (reply[0] & 7) == 4 && (reply[0] >> 3 & 7) >= 1 &&
                            (reply[0] >> 3 & 7) <= 4 && Timestamp(reply, 24) == Timestamp(request, 40) &&
                            reply[0] >> 6 != 3 && reply[1] >= 1 && reply[1] <= 15 && Timestamp(reply, 32) != 0 &&
                            Timestamp(reply, 40) != 0;
    // Usable exactly when every rule holds; only then are the server's times given.
    LH_FUZZ_CHECK((status == SntpReplyStatus::Usable) == meetsRules);
    if (status != SntpReplyStatus::Usable) {
        LH_FUZZ_CHECK(times.Receive == untouched.Receive && times.Transmit == untouched.Transmit);
        return 0;
    }
    for (const int64_t t : {times.Receive, times.Transmit}) {
        // The last fraction of the last second rounds up to the microsecond where the eras meet.
        LH_FUZZ_CHECK(t >= FirstTime && t <= FirstTime + TimeSpan);
        if (t < FirstTime + TimeSpan) LH_FUZZ_CHECK(NtpMicroseconds(NtpTimestamp(t)) == t);
    }
    LH_FUZZ_CHECK(NtpMicroseconds(Timestamp(reply, 40)) == times.Transmit);

    // The offset and the corrected time of any arrival within a day of sending.
    const int64_t arrival = sent + int64_t(bits >> 20 & 0xFFFFFFFFF) % 86'400'000'000;
    const SntpClockOffset offset = SntpOffset(sent, times, arrival);
    LH_FUZZ_CHECK(SntpCorrectedTime(sent, times, arrival) == arrival + offset.Offset);
    return 0;
}
