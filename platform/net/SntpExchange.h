#pragma once
// One SNTP exchange over UDP: the request goes out as one datagram, and the first datagram from
// the same address and port that passes the caller's checks is the reply; the others are
// dropped, so a stray or forged datagram, or a forged refusal, cannot end the exchange. Behind a
// seam, so that tests choose the server and the port.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/net/SntpPacket.h"

namespace lh::net {

enum class SntpExchangeStatus {
    Replied,   // Reply holds the accepted datagram, at most its first 512 bytes
    TimedOut,  // no datagram was accepted within the receive time-out
    Failed,    // the host name did not resolve in time, or the request could not be sent
};

// Makes the request just before it goes out: the client's clock read then is the send time T1,
// after the name resolution and the socket's set-up, which would otherwise count as delay.
using SntpMakeRequest = std::function<SntpPacket()>;
// Sees each datagram (at most its first 512 bytes) as it comes in; true takes it as the reply.
using SntpAccept = std::function<bool(std::span<const uint8_t> Datagram)>;
// Waits for the event handle Event, at most TimeoutMs; it may return earlier, and the exchange
// then looks again. Empty: a plain wait. A window's thread gives one that keeps the windows going.
using SntpWait = std::function<void(void* Event, unsigned TimeoutMs)>;

class SntpExchange {
public:
    virtual ~SntpExchange() = default;
    virtual SntpExchangeStatus Exchange(const std::wstring& Host, uint16_t Port, const SntpMakeRequest& Request,
                                        const SntpAccept& Accept, const SntpWait& Wait,
                                        std::vector<uint8_t>& Reply) = 0;
};

// Winsock: the host looked up (NameLookup) to its first IPv4 address within ResolveTimeoutMs,
// the caller's wait waiting for it; a connected UDP socket (the system then drops datagrams from
// any other address or port); and datagrams taken until one is accepted or ReceiveTimeoutMs have
// passed since the request went out. A refusal from the server's host (ICMP port unreachable)
// is dropped as a datagram would be: anyone can forge one.
class WinsockSntpExchange final : public SntpExchange {
public:
    static constexpr unsigned DefaultReceiveTimeoutMs = 5000;
    static constexpr unsigned DefaultResolveTimeoutMs = 5000;
    explicit WinsockSntpExchange(unsigned ReceiveTimeoutMs = DefaultReceiveTimeoutMs,
                                 unsigned ResolveTimeoutMs = DefaultResolveTimeoutMs)
        : receiveTimeoutMs_(ReceiveTimeoutMs), resolveTimeoutMs_(ResolveTimeoutMs) {}

    SntpExchangeStatus Exchange(const std::wstring& Host, uint16_t Port, const SntpMakeRequest& Request,
                                const SntpAccept& Accept, const SntpWait& Wait,
                                std::vector<uint8_t>& Reply) override;

private:
    unsigned receiveTimeoutMs_;
    unsigned resolveTimeoutMs_;
};

// The exchange the program uses: Winsock unless a test installed another (nullptr: Winsock
// again). Returns the one it replaces.
SntpExchange& CurrentSntpExchange();
SntpExchange* SetSntpExchange(SntpExchange* Replacement);

}  // namespace lh::net
