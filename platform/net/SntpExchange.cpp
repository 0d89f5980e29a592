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

class SocketEvent {
public:
    SocketEvent() : event_(WSACreateEvent()) {}
    ~SocketEvent() {
        if (event_ != WSA_INVALID_EVENT) WSACloseEvent(event_);
    }
    SocketEvent(const SocketEvent&) = delete;
    SocketEvent& operator=(const SocketEvent&) = delete;
    WSAEVENT get() const { return event_ == WSA_INVALID_EVENT ? nullptr : event_; }

private:
    WSAEVENT event_;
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

SntpExchangeStatus WinsockSntpExchange::Exchange(const std::wstring& Host, uint16_t Port,
                                                 const SntpMakeRequest& Request,
                                                 const SntpAccept& Accept, const SntpWait& Wait,
                                                 std::vector<uint8_t>& Reply) {
    Reply.clear();
    WinsockSession session;
    if (!session.Started()) return SntpExchangeStatus::Failed;
    sockaddr_in server{};
    if (!ResolveIPv4(Host, Port, server)) return SntpExchangeStatus::Failed;
    Socket s(socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP));
    SocketEvent readable;
    if (s.get() == INVALID_SOCKET || !readable.get()) return SntpExchangeStatus::Failed;
    // Also makes the socket non-blocking: the wait is the caller's.
    if (WSAEventSelect(s.get(), readable.get(), FD_READ) != 0) return SntpExchangeStatus::Failed;
    if (connect(s.get(), reinterpret_cast<const sockaddr*>(&server), sizeof(server)) != 0)
        return SntpExchangeStatus::Failed;
    const SntpPacket request = Request();
    const auto* bytes = reinterpret_cast<const char*>(request.data());
    if (send(s.get(), bytes, int(request.size()), 0) != int(request.size())) return SntpExchangeStatus::Failed;

    const ULONGLONG deadline = GetTickCount64() + receiveTimeoutMs_;
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) break;
        WSANETWORKEVENTS events{};
        WSAEnumNetworkEvents(s.get(), readable.get(), &events);  // resets the event before the look
        // A flood is taken in batches, with a wait between them: the caller's windows go on.
        bool drained = false;
        for (int taken = 0; taken < 64 && !drained; ++taken) {
            // Room for a reply with extension fields and a digest; the checks read the first 48 bytes.
            char buffer[512];
            int received = recv(s.get(), buffer, sizeof(buffer), 0);
            if (received < 0) {
                const int error = WSAGetLastError();
                drained = error == WSAEWOULDBLOCK;
                if (drained) break;
                // A datagram longer than the buffer still brings its first bytes; any other error
                // is the server's host refusing (ICMP port unreachable).
                if (error != WSAEMSGSIZE) return SntpExchangeStatus::Failed;
                received = int(sizeof(buffer));
            }
            const std::span<const uint8_t> datagram(reinterpret_cast<const uint8_t*>(buffer), size_t(received));
            if (Accept(datagram)) {
                Reply.assign(datagram.begin(), datagram.end());
                return SntpExchangeStatus::Replied;
            }
        }
        const unsigned waitMs = drained ? unsigned(deadline - now) : 0;
        if (Wait) Wait(readable.get(), waitMs);
        else WaitForSingleObject(readable.get(), waitMs);
    }
    // A refusal of the server's host may be kept as the socket's error without waking the wait.
    int error = 0;
    int size = sizeof(error);
    getsockopt(s.get(), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size);
    return error ? SntpExchangeStatus::Failed : SntpExchangeStatus::TimedOut;
}

SntpExchange& CurrentSntpExchange() { return Exchanges().Current(); }
SntpExchange* SetSntpExchange(SntpExchange* Replacement) { return Exchanges().Install(Replacement); }

}  // namespace lh::net
