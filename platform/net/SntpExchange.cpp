#include "platform/net/SntpExchange.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include "platform/Replaceable.h"

namespace lh::net {
namespace {

Replaceable<SntpExchange>& Exchanges() {
    static WinsockSntpExchange winsock;
    static Replaceable<SntpExchange> seam(winsock);
    return seam;
}

class WinsockSession {
public:
    WinsockSession() {
        WSADATA data;
        started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }
    ~WinsockSession() {
        if (started_) WSACleanup();
    }
    WinsockSession(const WinsockSession&) = delete;
    WinsockSession& operator=(const WinsockSession&) = delete;
    bool Started() const { return started_; }

private:
    bool started_ = false;
};

class Socket {
public:
    explicit Socket(SOCKET s) : s_(s) {}
    ~Socket() {
        if (s_ != INVALID_SOCKET) closesocket(s_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    SOCKET get() const { return s_; }

private:
    SOCKET s_;
};

bool ResolveIPv4(const std::wstring& Host, uint16_t Port, sockaddr_in& Address) {
    if (Host.empty()) return false;
    ADDRINFOW hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    ADDRINFOW* found = nullptr;
    if (GetAddrInfoW(Host.c_str(), nullptr, &hints, &found) != 0 || !found) return false;
    Address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    Address.sin_port = htons(Port);
    FreeAddrInfoW(found);
    return true;
}

}  // namespace

SntpExchangeStatus WinsockSntpExchange::Exchange(const std::wstring& Host, uint16_t Port, const SntpPacket& Request,
                                                 std::vector<uint8_t>& Reply) {
    Reply.clear();
    WinsockSession session;
    if (!session.Started()) return SntpExchangeStatus::Failed;
    sockaddr_in server{};
    if (!ResolveIPv4(Host, Port, server)) return SntpExchangeStatus::Failed;
    Socket s(socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP));
    if (s.get() == INVALID_SOCKET) return SntpExchangeStatus::Failed;
    if (connect(s.get(), reinterpret_cast<const sockaddr*>(&server), sizeof(server)) != 0)
        return SntpExchangeStatus::Failed;
    const auto* bytes = reinterpret_cast<const char*>(Request.data());
    if (send(s.get(), bytes, int(Request.size()), 0) != int(Request.size())) return SntpExchangeStatus::Failed;

    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(s.get(), &readable);
    timeval wait{long(receiveTimeoutMs_ / 1000), long(receiveTimeoutMs_ % 1000 * 1000)};
    const int ready = select(0, &readable, nullptr, nullptr, &wait);
    if (ready < 0) return SntpExchangeStatus::Failed;
    if (ready == 0) {
        // A refusal of the server's host (ICMP port unreachable) may be kept as the socket's
        // error without waking the wait.
        int error = 0;
        int size = sizeof(error);
        getsockopt(s.get(), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size);
        return error ? SntpExchangeStatus::Failed : SntpExchangeStatus::TimedOut;
    }

    // Room for a reply with extension fields and a digest; the checks read the first 48 bytes.
    char buffer[512];
    const int received = recv(s.get(), buffer, sizeof(buffer), 0);
    // A datagram longer than the buffer still brings its first bytes.
    if (received < 0 && WSAGetLastError() != WSAEMSGSIZE) return SntpExchangeStatus::Failed;
    Reply.assign(buffer, buffer + (received < 0 ? int(sizeof(buffer)) : received));
    return SntpExchangeStatus::Replied;
}

SntpExchange& CurrentSntpExchange() { return Exchanges().Current(); }
SntpExchange* SetSntpExchange(SntpExchange* Replacement) { return Exchanges().Install(Replacement); }

}  // namespace lh::net
