#pragma once
// GET over HTTP/1.0, behind a seam so that tests use their own server or a fake.
//
// The Winsock client waits on the calling (GUI) thread without blocking it: every wait also
// wakes for window messages and hands them to the pump it was given, so windows repaint and
// their handlers run meanwhile; a handler may then call Cancel. Every wait has a limit.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/HttpMessage.h"

namespace lh::net {

struct HttpProxy {
    std::string Host;  // empty: straight to the server
    uint16_t Port = 0;
};

struct HttpRequest {
    std::string Url;  // an absolute http address
    HttpRequestHeaders Headers;
    HttpProxy Proxy;
};

enum class HttpError {
    None,
    BadUrl,            // not an absolute http address with a host
    NameNotFound,      // the server's (or proxy's) name did not resolve
    ConnectFailed,     // refused or unreachable
    ConnectTimedOut,   // no connection within the connect limit
    ReadTimedOut,      // nothing arrived (or could be sent) within the read time-out
    OverallTimedOut,   // the whole request took longer than its overall limit
    ConnectionReset,   // the peer reset the connection
    ClosedEarly,       // the connection closed before the head, or before the announced length
    BadResponse,       // not an HTTP response head
    ErrorStatus,       // a final status other than 2xx
    BadRedirect,       // a redirect without a usable http Location
    TooManyRedirects,
    Cancelled,         // Cancel was called
    Dropped,           // a body handler asked to stop
};

struct HttpResult {
    HttpError Error = HttpError::None;
    int Status = 0;            // of the last response, 0 when none was read
    std::string Url;           // the address that gave the last response
    int64_t Announced = 0;     // the final response's Content-Length, 0 when it gave none
    int64_t Received = 0;      // body bytes of the final response
    bool Ok() const { return Error == HttpError::None; }
};

struct HttpHandlers {
    // The final response's body begins, with the length it announces (0 when none). False
    // drops the connection; Get ends with Dropped.
    std::function<bool(int64_t Announced)> OnWorkBegin;
    // Body bytes arrived; Count is the body's bytes so far. False drops the connection.
    std::function<bool(std::string_view Data, int64_t Count)> OnWork;
    // The traffic as it goes: what is sent, the heads that arrive, and how the request ends.
    std::function<void(std::string_view Text)> OnLog;
    // Whether the body's own bytes go to OnLog too, asked for each piece: escaping them costs
    // more than the transfer itself. Empty: never.
    std::function<bool()> LogBody;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Follows redirects (http only, at most MaxRedirects); the bodies of redirects are not read.
    virtual HttpResult Get(const HttpRequest& Request, const HttpHandlers& Handlers) = 0;
    // Called while Get waits (from a handler the pump ran, or a body handler): Get ends with
    // Cancelled at its next wake.
    virtual void Cancel() = 0;
};

inline constexpr int MaxRedirects = 5;

struct HttpTimeouts {
    unsigned ConnectMs = 120000;  // name resolution and connection set-up
    // Each wait for data, and for room to send: time without data on the socket. Time the pump
    // spends in a nested message loop (a box, a menu) ends no wait whose data has arrived.
    unsigned ReadMs = 30000;
    unsigned TotalMs = 0;         // the whole Get, redirects included, however data trickles; 0: none
};

// A GET that collects the final body into Body, at most Limit bytes: more (announced or
// arriving) drops the connection, and the result is Dropped with Body holding what came.
HttpResult GetString(HttpClient& Client, const HttpRequest& Request, std::string& Body, std::size_t Limit,
                     std::function<void(std::string_view)> Log = {}, std::function<bool()> LogBody = {});

// Non-blocking Winsock, IPv4. Pump handles the waiting window messages; it is called whenever
// one arrives during a wait.
std::unique_ptr<HttpClient> MakeWinsockHttpClient(std::function<void()> Pump, HttpTimeouts Timeouts = {});

// The traffic log for a debugger's view (OutputDebugString), and whether one is attached: the
// OnLog and LogBody of the programs' requests.
void LogToDebugger(std::string_view Text);
bool DebuggerAttached();

}  // namespace lh::net
