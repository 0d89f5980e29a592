#include "platform/net/SntpExchange.h"

#include "platform/net/Winsock.h"

#include <ws2tcpip.h>

#include <algorithm>

#include "platform/Replaceable.h"
#include "platform/net/NameLookup.h"

// The system's value; the SDKs name it in different headers (mswsock.h, mstcpip.h).
#ifndef SIO_UDP_CONNRESET
#define SIO_UDP_CONNRESET _WSAIOW(IOC_VENDOR, 12)
#endif

namespace lh::net {
namespace {

Replaceable<SntpExchange>& Exchanges() {
    static WinsockSntpExchange winsock;
    static Replaceable<SntpExchange> seam(winsock);
    return seam;
}

// A refusal that the system reports on a UDP socket: an ICMP message, which anyone can forge.
bool IsRefusal(int Error) { return Error == WSAECONNRESET || Error == WSAECONNREFUSED; }

// A system may stop signalling a UDP socket's event once a refusal came in for it, while
// datagrams still arrive: the socket is looked at this often all the same.
constexpr unsigned LookEveryMs = 100;

}  // namespace

SntpExchangeStatus WinsockSntpExchange::Exchange(const std::wstring& Host, uint16_t Port,
                                                 const SntpMakeRequest& Request,
                                                 const SntpAccept& Accept, const SntpWait& Wait,
                                                 std::vector<uint8_t>& Reply) {
    Reply.clear();
    if (!WinsockStarted()) return SntpExchangeStatus::Failed;
    const auto wait = [&Wait](HANDLE event, unsigned ms) {
        if (Wait) Wait(event, ms);
        else WaitForSingleObject(event, ms);
    };

    // The name is looked up on a thread of its own, under the caller's wait.
    const NameLookup lookup(Host);
    const ULONGLONG lookupDeadline = GetTickCount64() + resolveTimeoutMs_;
    while (!lookup.Ended()) {
        const ULONGLONG now = GetTickCount64();
        if (now >= lookupDeadline) return SntpExchangeStatus::Failed;
        wait(lookup.Done(), unsigned(lookupDeadline - now));
    }
    const std::optional<in_addr> address = lookup.Address();
    if (!address) return SntpExchangeStatus::Failed;
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_addr = *address;
    server.sin_port = htons(Port);

    Socket s(SOCK_DGRAM, IPPROTO_UDP, FD_READ);
    if (!s.Valid()) return SntpExchangeStatus::Failed;
    // The server's host refusing the request (ICMP port unreachable) is no reason to stop
    // listening: where the system can, it keeps such reports to itself.
    BOOL reportRefusals = FALSE;
    DWORD returned = 0;
    WSAIoctl(s.Get(), SIO_UDP_CONNRESET, &reportRefusals, sizeof(reportRefusals), nullptr, 0, &returned, nullptr,
             nullptr);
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
                // A refusal reported all the same is one more datagram dropped.
                if (IsRefusal(error)) continue;
                // A datagram longer than the buffer still brings its first bytes.
                if (error != WSAEMSGSIZE) return SntpExchangeStatus::Failed;
                received = int(sizeof(buffer));
            }
            const std::span<const uint8_t> datagram(reinterpret_cast<const uint8_t*>(buffer), size_t(received));
            if (Accept(datagram)) {
                Reply.assign(datagram.begin(), datagram.end());
                return SntpExchangeStatus::Replied;
            }
        }
        wait(s.Event(), drained ? unsigned(std::min<ULONGLONG>(deadline - now, LookEveryMs)) : 0);
    }
    return SntpExchangeStatus::TimedOut;
}

SntpExchange& CurrentSntpExchange() { return Exchanges().Current(); }
SntpExchange* SetSntpExchange(SntpExchange* Replacement) { return Exchanges().Install(Replacement); }

}  // namespace lh::net
