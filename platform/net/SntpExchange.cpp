#include "platform/net/SntpExchange.h"

#include "platform/net/Winsock.h"

#include <ws2tcpip.h>

#include "platform/Replaceable.h"

namespace lh::net {
namespace {

Replaceable<SntpExchange>& Exchanges() {
    static WinsockSntpExchange winsock;
    static Replaceable<SntpExchange> seam(winsock);
    return seam;
}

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
    if (!WinsockStarted()) return SntpExchangeStatus::Failed;
    sockaddr_in server{};
    if (!ResolveIPv4(Host, Port, server)) return SntpExchangeStatus::Failed;
    Socket s(SOCK_DGRAM, IPPROTO_UDP, FD_READ);
    if (!s.Valid()) return SntpExchangeStatus::Failed;
    if (connect(s.Get(), reinterpret_cast<const sockaddr*>(&server), sizeof(server)) != 0)
        return SntpExchangeStatus::Failed;
    const SntpPacket request = Request();
    const auto* bytes = reinterpret_cast<const char*>(request.data());
    if (send(s.Get(), bytes, int(request.size()), 0) != int(request.size())) return SntpExchangeStatus::Failed;

    const ULONGLONG deadline = GetTickCount64() + receiveTimeoutMs_;
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) break;
        s.TakeEvents();  // resets the event before the look
        // A flood is taken in batches, with a wait between them: the caller's windows go on.
        bool drained = false;
        for (int taken = 0; taken < 64 && !drained; ++taken) {
            // Room for a reply with extension fields and a digest; the checks read the first 48 bytes.
            char buffer[512];
            int received = recv(s.Get(), buffer, sizeof(buffer), 0);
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
        if (Wait) Wait(s.Event(), waitMs);
        else WaitForSingleObject(s.Event(), waitMs);
    }
    // A refusal of the server's host may be kept as the socket's error without waking the wait.
    int error = 0;
    int size = sizeof(error);
    getsockopt(s.Get(), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size);
    return error ? SntpExchangeStatus::Failed : SntpExchangeStatus::TimedOut;
}

SntpExchange& CurrentSntpExchange() { return Exchanges().Current(); }
SntpExchange* SetSntpExchange(SntpExchange* Replacement) { return Exchanges().Install(Replacement); }

}  // namespace lh::net
