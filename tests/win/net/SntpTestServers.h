#pragma once
// The servers the SNTP tests talk to, both on 127.0.0.1: an in-process responder that answers
// with whatever a test makes of the request (faulty replies included), and the local chronyd that
// the test run starts (tools/ntp-server.sh, as a CTest fixture). And an exchange that sends
// whatever the program asks for to one of them instead.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/SntpExchange.h"

namespace lhtest {

// Answers each request on a thread of its own. Answer returns the datagram to send back, or
// nothing to stay silent; with FromAnotherPort it is sent from a second socket. A Burst answers
// with several datagrams, each sent AfterMs after the one before it.
class SntpResponder {
public:
    using Answer = std::function<std::optional<std::vector<uint8_t>>(const lh::net::SntpPacket& Request)>;
    struct Datagram {
        std::vector<uint8_t> Bytes;
        unsigned AfterMs = 0;
    };
    using Burst = std::function<std::vector<Datagram>(const lh::net::SntpPacket& Request)>;

    explicit SntpResponder(Answer Respond, bool FromAnotherPort = false)
        : SntpResponder(Burst([Respond = std::move(Respond)](const lh::net::SntpPacket& request) {
                            std::vector<Datagram> datagrams;
                            if (std::optional<std::vector<uint8_t>> reply = Respond(request))
                                datagrams.push_back({std::move(*reply)});
                            return datagrams;
                        }),
                        FromAnotherPort) {}
    explicit SntpResponder(Burst Respond, bool FromAnotherPort = false)
        : burst_(std::move(Respond)), fromAnotherPort_(FromAnotherPort) {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        socket_ = Bound();
        other_ = Bound();
        sockaddr_in address{};
        int size = sizeof(address);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~SntpResponder() {
        stop_ = true;
        thread_.join();
        closesocket(socket_);
        closesocket(other_);
        WSACleanup();
    }
    SntpResponder(const SntpResponder&) = delete;
    SntpResponder& operator=(const SntpResponder&) = delete;

    uint16_t Port() const { return port_; }
    int Requests() const { return requests_; }

private:
    static SOCKET Bound() {
        SOCKET s = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        return s;
    }

    void Serve() {
        while (!stop_) {
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(socket_, &readable);
            timeval wait{0, 20'000};
            if (select(0, &readable, nullptr, nullptr, &wait) != 1) continue;
            char buffer[512];
            sockaddr_in from{};
            int fromSize = sizeof(from);
            const int received =
                recvfrom(socket_, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
            if (received < int(lh::net::SntpPacketSize)) continue;
            lh::net::SntpPacket request;
            std::copy(buffer, buffer + request.size(), request.begin());
            ++requests_;
            for (const Datagram& reply : burst_(request)) {
                if (reply.AfterMs) Sleep(reply.AfterMs);
                sendto(fromAnotherPort_ ? other_ : socket_, reinterpret_cast<const char*>(reply.Bytes.data()),
                       int(reply.Bytes.size()), 0, reinterpret_cast<const sockaddr*>(&from), fromSize);
            }
        }
    }

    Burst burst_;
    bool fromAnotherPort_;
    SOCKET socket_ = INVALID_SOCKET, other_ = INVALID_SOCKET;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

// A UDP port on 127.0.0.1 that nobody listens on: a datagram sent there brings back a refusal
// (ICMP port unreachable) from the loopback host.
inline uint16_t ClosedUdpPort() {
    SntpResponder gone([](const lh::net::SntpPacket&) { return std::nullopt; });
    return gone.Port();
}

// The UDP ports this process holds on 127.0.0.1, as the system's table lists them: the one that
// a socket of the code under test was given shows up in it.
inline std::set<uint16_t> LoopbackUdpPortsOfThisProcess() {
    std::vector<BYTE> buffer(4096);
    for (;;) {
        ULONG size = ULONG(buffer.size());
        const DWORD error = GetExtendedUdpTable(buffer.data(), &size, FALSE, AF_INET, UDP_TABLE_OWNER_PID, 0);
        if (error == ERROR_INSUFFICIENT_BUFFER) {
            buffer.resize(size);
            continue;
        }
        std::set<uint16_t> ports;
        if (error != NO_ERROR) return ports;
        const auto* table = reinterpret_cast<const MIB_UDPTABLE_OWNER_PID*>(buffer.data());
        for (DWORD i = 0; i < table->dwNumEntries; ++i) {
            const MIB_UDPROW_OWNER_PID& row = table->table[i];
            if (row.dwOwningPid == GetCurrentProcessId() && row.dwLocalAddr == htonl(INADDR_LOOPBACK))
                ports.insert(ntohs(u_short(row.dwLocalPort)));
        }
        return ports;
    }
}

// Whether a datagram sent to Port on 127.0.0.1 comes back refused to the sender: the system
// reports it at the socket's next receive or keeps it as the socket's error.
inline bool LoopbackRefuses(uint16_t Port) {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    SOCKET s = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(Port);
    u_long nonBlocking = 1;
    bool refused = false;
    if (ioctlsocket(s, FIONBIO, &nonBlocking) == 0 &&
        connect(s, reinterpret_cast<const sockaddr*>(&to), sizeof(to)) == 0 && send(s, "x", 1, 0) == 1) {
        Sleep(100);
        char buffer[8];
        const bool failed = recv(s, buffer, sizeof(buffer), 0) == SOCKET_ERROR;
        int error = failed ? WSAGetLastError() : 0;
        if (error == WSAEWOULDBLOCK) {
            int size = sizeof(error);
            getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size);
        }
        refused = error == WSAECONNRESET || error == WSAECONNREFUSED;
    }
    closesocket(s);
    WSACleanup();
    return refused;
}

// A socket of the test's own on 127.0.0.1 at Port, to send from.
class UdpPeer {
public:
    explicit UdpPeer(uint16_t Port) {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        socket_ = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
        sockaddr_in address = Loopback(Port);
        bound_ = bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~UdpPeer() {
        closesocket(socket_);
        WSACleanup();
    }
    UdpPeer(const UdpPeer&) = delete;
    UdpPeer& operator=(const UdpPeer&) = delete;

    bool Bound() const { return bound_; }
    bool SendTo(uint16_t Port, const std::vector<uint8_t>& Bytes) const {
        sockaddr_in to = Loopback(Port);
        return sendto(socket_, reinterpret_cast<const char*>(Bytes.data()), int(Bytes.size()), 0,
                      reinterpret_cast<const sockaddr*>(&to), sizeof(to)) == int(Bytes.size());
    }

private:
    static sockaddr_in Loopback(uint16_t Port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(Port);
        return address;
    }

    SOCKET socket_ = INVALID_SOCKET;
    bool bound_ = false;
};

// Takes the first datagram that comes, whatever it holds.
inline bool AnyDatagram(std::span<const uint8_t>) { return true; }

// The request a test chose, as the exchange asks for it.
inline lh::net::SntpMakeRequest Fixed(const lh::net::SntpPacket& Request) {
    return [Request] { return Request; };
}

// The local chronyd's port, from the file its start script wrote into the test's working folder;
// 0 when the test runs without it.
inline uint16_t LocalNtpServerPort() {
    std::ifstream file("port");
    unsigned port = 0;
    file >> port;
    return uint16_t(port);
}

// The tests of a run under CTest always have the server (its start failing fails them); a build
// without the fixture skips them.
#ifdef LH_NTP_SERVER_FIXTURE
#define LH_REQUIRE_LOCAL_NTP_SERVER(port) \
    ASSERT_NE(port, 0) << "no local NTP server: run the test through ctest, which starts it"
#else
#define LH_REQUIRE_LOCAL_NTP_SERVER(port) \
    if (port == 0) GTEST_SKIP() << "no local NTP server"
#endif

// Sends every exchange to 127.0.0.1 at Port, whatever host and port the program asked for, and
// keeps what it asked for. With KeepHost the host goes on as asked, to the resolver in force.
class RedirectedSntpExchange : public lh::net::SntpExchange {
public:
    RedirectedSntpExchange(uint16_t Port, unsigned ReceiveTimeoutMs = 1000,
                           unsigned ResolveTimeoutMs = lh::net::WinsockSntpExchange::DefaultResolveTimeoutMs)
        : port_(Port), winsock_(ReceiveTimeoutMs, ResolveTimeoutMs), previous_(lh::net::SetSntpExchange(this)) {}
    ~RedirectedSntpExchange() override { lh::net::SetSntpExchange(previous_); }
    RedirectedSntpExchange(const RedirectedSntpExchange&) = delete;
    RedirectedSntpExchange& operator=(const RedirectedSntpExchange&) = delete;

    lh::net::SntpExchangeStatus Exchange(const std::wstring& Host, uint16_t Port,
                                         const lh::net::SntpMakeRequest& Request, const lh::net::SntpAccept& Accept,
                                         const lh::net::SntpWait& Wait, std::vector<uint8_t>& Reply) override {
        asked.push_back(Host + L":" + std::to_wstring(Port));
        if (OnExchange) OnExchange();
        return winsock_.Exchange(KeepHost ? Host : L"127.0.0.1", port_, Request, Accept, Wait, Reply);
    }

    std::vector<std::wstring> asked;  // "host:port" of each exchange
    std::function<void()> OnExchange;  // runs while the exchange is under way
    bool KeepHost = false;

private:
    uint16_t port_;
    lh::net::WinsockSntpExchange winsock_;
    lh::net::SntpExchange* previous_;
};

}  // namespace lhtest
