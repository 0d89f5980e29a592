#pragma once
// One SNTP exchange over UDP: the request goes out as one datagram and the first datagram that
// comes back from the same address and port is the reply. Behind a seam, so that tests choose
// the server and the port.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/SntpPacket.h"

namespace lh::net {

enum class SntpExchangeStatus {
    Replied,   // Reply holds the datagram, at most its first 512 bytes
    TimedOut,  // nothing came back within the receive time-out
    Failed,    // the host name did not resolve, or the network refused the exchange
};

class SntpExchange {
public:
    virtual ~SntpExchange() = default;
    virtual SntpExchangeStatus Exchange(const std::wstring& Host, uint16_t Port, const SntpPacket& Request,
                                        std::vector<uint8_t>& Reply) = 0;
};

// Winsock: the host resolved to its first IPv4 address, a connected UDP socket (the system then
// drops datagrams from any other address or port), and a wait of at most ReceiveTimeoutMs.
class WinsockSntpExchange final : public SntpExchange {
public:
    static constexpr unsigned DefaultReceiveTimeoutMs = 5000;
    explicit WinsockSntpExchange(unsigned ReceiveTimeoutMs = DefaultReceiveTimeoutMs)
        : receiveTimeoutMs_(ReceiveTimeoutMs) {}

    SntpExchangeStatus Exchange(const std::wstring& Host, uint16_t Port, const SntpPacket& Request,
                                std::vector<uint8_t>& Reply) override;

private:
    unsigned receiveTimeoutMs_;
};

// The exchange the program uses: Winsock unless a test installed another (nullptr: Winsock
// again). Returns the one it replaces.
SntpExchange& CurrentSntpExchange();
SntpExchange* SetSntpExchange(SntpExchange* Replacement);

}  // namespace lh::net
