#pragma once
// Winsock for the HTTP client and SNTP: started once for the process, and one IPv4 socket whose
// network events set an event, which also makes it non-blocking: the waiting is the caller's.
#include <winsock2.h>
#include <windows.h>

#include "platform/Handles.h"

namespace lh::net {

// Started on the first call and never cleaned up: a resolver thread may outlive any exchange.
inline bool WinsockStarted() {
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return started;
}

struct SocketTraits {
    using Handle = SOCKET;
    static Handle Invalid() { return INVALID_SOCKET; }
    static bool Valid(Handle s) { return s != INVALID_SOCKET; }
    static void Close(Handle s) { closesocket(s); }
};

// WSA_INVALID_EVENT is the null handle.
struct SocketEventTraits : NullIsNone<WSAEVENT> {
    static void Close(WSAEVENT e) { WSACloseEvent(e); }
};

class Socket {
public:
    Socket(int Type, int Protocol, long Events) : event_(WSACreateEvent()), socket_(::socket(AF_INET, Type, Protocol)) {
        selected_ = socket_ && event_ && WSAEventSelect(socket_.Get(), event_.Get(), Events) == 0;
    }

    bool Valid() const { return selected_; }
    SOCKET Get() const { return socket_.Get(); }
    HANDLE Event() const { return event_.Get(); }
    // Which events fired since the last look; resets the event.
    WSANETWORKEVENTS TakeEvents() {
        WSANETWORKEVENTS events{};
        WSAEnumNetworkEvents(socket_.Get(), event_.Get(), &events);
        return events;
    }

private:
    // In this order: the socket closes before its event.
    UniqueHandle<SocketEventTraits> event_;
    UniqueHandle<SocketTraits> socket_;
    bool selected_ = false;
};

}  // namespace lh::net
