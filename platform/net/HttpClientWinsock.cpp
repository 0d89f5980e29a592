// The HTTP client on non-blocking Winsock. WinINet and WinHTTP are no use here: under Wine they
// ignore receive time-outs and do not abort a blocked read when cancelled.
#include "platform/net/Winsock.h"

#include <ws2tcpip.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "platform/Text.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NameLookup.h"

namespace lh::net {
namespace {

// The traffic as readable text: printable ASCII, CR and LF as they are, other bytes as <hex>.
std::string Printable(std::string_view data) {
    // Each byte outside printable ASCII, CR, LF and tab becomes four characters, so the reserve
    // fits only text that is all printable; a zero byte is written as <00>.
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(data.size());
    for (unsigned char c : data) {
        if ((c >= 0x20 && c < 0x7F) || c == '\r' || c == '\n' || c == '\t') {
            text += char(c);
        } else {
            text += '<';
            text += digits[c >> 4];
            text += digits[c & 15];
            text += '>';
        }
    }
    return text;
}

// How a wait ended: Ready when the handle was signalled, TimedOut at the wait's own limit, Expired
// at the overall limit, Cancelled after Cancel, and Failed when the wait call itself failed.
enum class Wake { Ready, TimedOut, Expired, Cancelled, Failed };

// The one buffer size for every recv, head and body alike; Exchange allocates it once for each
// Get.
constexpr size_t ReceivePieceBytes = 1024 * 1024;

// Names for the End line that Get logs, with "?" for a value outside the enum.
const char* ErrorName(HttpError error) {
    switch (error) {
    case HttpError::None: return "None";
    case HttpError::BadUrl: return "BadUrl";
    case HttpError::NameNotFound: return "NameNotFound";
    case HttpError::ConnectFailed: return "ConnectFailed";
    case HttpError::ConnectTimedOut: return "ConnectTimedOut";
    case HttpError::ReadTimedOut: return "ReadTimedOut";
    case HttpError::OverallTimedOut: return "OverallTimedOut";
    case HttpError::ConnectionReset: return "ConnectionReset";
    case HttpError::ClosedEarly: return "ClosedEarly";
    case HttpError::BadResponse: return "BadResponse";
    case HttpError::ErrorStatus: return "ErrorStatus";
    case HttpError::BadRedirect: return "BadRedirect";
    case HttpError::TooManyRedirects: return "TooManyRedirects";
    case HttpError::Cancelled: return "Cancelled";
    case HttpError::Dropped: return "Dropped";
    }
    return "?";
}

class WinsockHttpClient final : public HttpClient {
public:
    WinsockHttpClient(std::function<void()> Pump, HttpTimeouts Timeouts)
        : pump_(std::move(Pump)), timeouts_(Timeouts) {}

    HttpResult Get(const HttpRequest& Request, const HttpHandlers& Handlers) override;
    // Only sets the flag; the running Get sees it at its next check in WaitFor, Receive or the
    // body loop of Exchange.
    void Cancel() override { cancelled_ = true; }

private:
    // The request and its redirects, into result; Get logs how it ended.
    void Exchange(const HttpRequest& Request, const HttpHandlers& Handlers, HttpResult& result);
    // What is left of the overall limit; INFINITE without one.
    DWORD OverallLeft() const;
    // Waits for handle until limit ms have passed since start or the overall limit runs out, and
    // runs the pump for each window message in the meantime.
    Wake WaitFor(HANDLE handle, DWORD start, DWORD limit);
    HttpError Resolve(const std::string& host, in_addr& address, DWORD start);
    HttpError Connect(Socket& socket, const std::string& host, uint16_t port);
    // After a call that found the socket not ready: waits until it is, within the read time-out.
    HttpError AwaitReady(Socket& socket, DWORD start);
    HttpError Send(Socket& socket, std::string_view data);
    // Up to size bytes into buffer; received 0 when the peer closed.
    HttpError Receive(Socket& socket, char* buffer, int size, int& received);
    void Log(const char* direction, std::string_view data) const {
        if (log_) log_(std::string(direction) + ": " + Printable(data));
    }

    std::function<void()> pump_;
    HttpTimeouts timeouts_;
    // Written by Cancel and cleared by Get; it is read at every wake and before each recv.
    std::atomic<bool> cancelled_{false};
    // Copied from OnLog by each Get, so that Log and the End line reach the log without the
    // handlers.
    std::function<void(std::string_view)> log_;
    // The GetTickCount at the start of Get; OverallLeft measures the whole Get from here,
    // redirects included.
    DWORD started_ = 0;
};

DWORD WinsockHttpClient::OverallLeft() const {
    if (timeouts_.TotalMs == 0) return INFINITE;
    const DWORD elapsed = GetTickCount() - started_;
    // The unsigned subtraction stays right across the tick counter's wrap; for example, TotalMs
    // 10000 with 12000 elapsed gives 0, so the next wait returns Expired.
    return elapsed >= timeouts_.TotalMs ? 0 : timeouts_.TotalMs - elapsed;
}

Wake WinsockHttpClient::WaitFor(HANDLE handle, DWORD start, DWORD limit) {
    // Each pass checks cancel and both limits again, so a pumped message that calls Cancel or uses
    // up the time ends the wait at once.
    for (;;) {
        if (cancelled_) return Wake::Cancelled;
        const DWORD overall = OverallLeft();
        if (overall == 0) return Wake::Expired;
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= limit) {
            // The time may have gone in a nested loop the pump ran (a question box, a menu):
            // what arrived meanwhile is no time without data.
            if (WaitForSingleObject(handle, 0) == WAIT_OBJECT_0) return cancelled_ ? Wake::Cancelled : Wake::Ready;
            return Wake::TimedOut;
        }
        // The wait ends at whichever limit comes first: a limit of 30000 with 25000 elapsed and
        // 2000 overall left gives 2000.
        const DWORD left = std::min(limit - elapsed, overall);
        // Without a pump, only the handle is waited on; MWMO_INPUTAVAILABLE also wakes for input
        // that was already queued before the call.
        DWORD wait = pump_ ? MsgWaitForMultipleObjectsEx(1, &handle, left, QS_ALLINPUT, MWMO_INPUTAVAILABLE)
                           : WaitForSingleObject(handle, left);
        if (wait == WAIT_OBJECT_0) return cancelled_ ? Wake::Cancelled : Wake::Ready;
        // One past the handle's index means a window message; after the pump the loop starts over
        // with fresh times.
        if (wait == WAIT_OBJECT_0 + 1) {
            pump_();
            continue;
        }
        // A wait that used up its slice loops back to the checks above, which then report TimedOut
        // or Expired.
        if (wait != WAIT_TIMEOUT) return Wake::Failed;
    }
}

// Gets start from Connect, so resolving and connecting share one ConnectMs; on a time-out or
// cancel the lookup goes out of scope while its thread may still be running.
HttpError WinsockHttpClient::Resolve(const std::string& host, in_addr& address, DWORD start) {
    const NameLookup lookup(WideFromUtf8(host));
    switch (WaitFor(lookup.Done(), start, timeouts_.ConnectMs)) {
    case Wake::Ready: break;
    case Wake::Cancelled: return HttpError::Cancelled;
    case Wake::TimedOut: return HttpError::ConnectTimedOut;
    case Wake::Expired: return HttpError::OverallTimedOut;
    // A failed wait is reported as a name that did not resolve.
    case Wake::Failed: return HttpError::NameNotFound;
    }
    const std::optional<in_addr> found = lookup.Address();
    if (!found) return HttpError::NameNotFound;
    address = *found;
    return HttpError::None;
}

HttpError WinsockHttpClient::Connect(Socket& socket, const std::string& host, uint16_t port) {
    // One start for both the lookup and the connection, so ConnectMs bounds the two together.
    const DWORD start = GetTickCount();
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    if (HttpError error = Resolve(host, target.sin_addr, start); error != HttpError::None) return error;
    // Checked after resolving, so a bad name still reports NameNotFound; port 0 ends as
    // ConnectFailed.
    if (!socket.Valid() || port == 0) return HttpError::ConnectFailed;
    // A non-blocking connect may finish at once; otherwise it reports WSAEWOULDBLOCK and completes
    // later.
    if (connect(socket.Get(), reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0) return HttpError::None;
    if (WSAGetLastError() != WSAEWOULDBLOCK) return HttpError::ConnectFailed;
    for (;;) {
        // Other selected events may signal first; the loop waits again, within the same limit,
        // until FD_CONNECT brings the outcome.
        switch (WaitFor(socket.Event(), start, timeouts_.ConnectMs)) {
        case Wake::Ready: break;
        case Wake::Cancelled: return HttpError::Cancelled;
        case Wake::TimedOut: return HttpError::ConnectTimedOut;
        case Wake::Expired: return HttpError::OverallTimedOut;
        case Wake::Failed: return HttpError::ConnectFailed;
        }
        WSANETWORKEVENTS events = socket.TakeEvents();
        if (events.lNetworkEvents & FD_CONNECT)
            return events.iErrorCode[FD_CONNECT_BIT] == 0 ? HttpError::None : HttpError::ConnectFailed;
    }
}

HttpError WinsockHttpClient::AwaitReady(Socket& socket, DWORD start) {
    // Reads the last error left by the send or recv that just failed, so no Winsock call may come
    // between the two; any error but WSAEWOULDBLOCK counts as a reset.
    if (WSAGetLastError() != WSAEWOULDBLOCK) return HttpError::ConnectionReset;
    switch (WaitFor(socket.Event(), start, timeouts_.ReadMs)) {
    case Wake::Ready: socket.TakeEvents(); return HttpError::None;
    case Wake::Cancelled: return HttpError::Cancelled;
    case Wake::TimedOut: return HttpError::ReadTimedOut;
    case Wake::Expired: return HttpError::OverallTimedOut;
    case Wake::Failed: break;
    }
    return HttpError::ConnectionReset;
}

HttpError WinsockHttpClient::Send(Socket& socket, std::string_view data) {
    // start moves with every send that makes progress, so ReadMs limits the time without progress,
    // not the length of the whole send.
    DWORD start = GetTickCount();
    while (!data.empty()) {
        // send may take only part of the data; the rest is tried again on the next pass.
        const int sent = send(socket.Get(), data.data(), static_cast<int>(data.size()), 0);
        if (sent > 0) {
            data.remove_prefix(static_cast<size_t>(sent));
            start = GetTickCount();
            continue;
        }
        if (const HttpError error = AwaitReady(socket, start); error != HttpError::None) return error;
    }
    return HttpError::None;
}

HttpError WinsockHttpClient::Receive(Socket& socket, char* buffer, int size, int& received) {
    // start stays fixed across retries, so ReadMs bounds the wait for this one piece; the overall
    // limit is checked on each pass as well.
    const DWORD start = GetTickCount();
    for (;;) {
        if (cancelled_) return HttpError::Cancelled;
        // A server that keeps sending a little never has the client wait long.
        if (OverallLeft() == 0) return HttpError::OverallTimedOut;
        received = recv(socket.Get(), buffer, size, 0);
        // 0 means the peer closed; the callers decide whether that ends the body or comes too
        // early.
        if (received >= 0) return HttpError::None;
        if (const HttpError error = AwaitReady(socket, start); error != HttpError::None) return error;
    }
}

HttpResult WinsockHttpClient::Get(const HttpRequest& Request, const HttpHandlers& Handlers) {
    // Cleared on entry, so a Cancel made before Get has no effect on it.
    cancelled_ = false;
    started_ = GetTickCount();
    log_ = Handlers.OnLog;
    HttpResult result;
    Exchange(Request, Handlers, result);
    if (log_)
        log_("End: " + std::string(ErrorName(result.Error)) + ", status " + std::to_string(result.Status) + ", " +
             std::to_string(result.Received) + " of " + std::to_string(result.Announced) + " body bytes");
    return result;
}

void WinsockHttpClient::Exchange(const HttpRequest& Request, const HttpHandlers& Handlers, HttpResult& result) {
    // Returns void, so each failure path can be written as return fail(...).
    auto fail = [&result](HttpError error) { result.Error = error; };
    std::optional<HttpUrl> url = ParseHttpUrl(Request.Url);
    if (!url) return fail(HttpError::BadUrl);
    if (!WinsockStarted()) return fail(HttpError::ConnectFailed);
    // Through a proxy, the connection goes to the proxy and the request line carries the absolute
    // address.
    const bool throughProxy = !Request.Proxy.Host.empty();

    // Large pieces: each costs a call of the body handler (a file write, say) besides the read.
    std::vector<char> piece(ReceivePieceBytes);
    char* const buffer = piece.data();
    // An int because recv takes an int length; ReceivePieceBytes fits in it.
    const int size = int(piece.size());
    for (int redirects = 0;; ++redirects) {
        // Set before connecting, so a hop that fails still reports the address it was trying.
        result.Url = AbsoluteForm(*url);
        // Reset on each hop, so Status stays 0 when this hop fails before its head is parsed.
        result.Status = 0;
        // A fresh socket for each hop, since an HTTP/1.0 connection carries one response; a
        // redirect's socket goes out of scope with its body unread.
        Socket socket(SOCK_STREAM, IPPROTO_TCP, FD_CONNECT | FD_READ | FD_WRITE | FD_CLOSE);
        HttpError error = throughProxy ? Connect(socket, Request.Proxy.Host, Request.Proxy.Port)
                                       : Connect(socket, url->Host, url->Port);
        if (error != HttpError::None) return fail(error);
        const std::string request = BuildGetRequest(*url, throughProxy, Request.Headers);
        Log("Sent", request);
        if ((error = Send(socket, request)) != HttpError::None) return fail(error);

        std::string data;
        // Where FindHeadEnd resumes, so each byte of a head that arrives in pieces is scanned
        // about once.
        size_t searched = 0;
        size_t headEnd = std::string::npos;
        while (headEnd == std::string::npos) {
            // Checked before each receive, so data can reach at most MaxResponseHeadBytes plus one
            // piece before the head is refused.
            if (data.size() > MaxResponseHeadBytes) return fail(HttpError::BadResponse);
            int received = 0;
            if ((error = Receive(socket, buffer, size, received)) != HttpError::None) return fail(error);
            if (received == 0) return fail(HttpError::ClosedEarly);
            const size_t before = data.size();
            data.append(buffer, size_t(received));
            headEnd = FindHeadEnd(data, searched);
            // Logs only the new bytes up to the end of the head; body bytes that came with the
            // head are logged, if at all, by deliver.
            Log("Recv", std::string_view(data).substr(before, headEnd == std::string::npos ? size_t(received)
                                                                                            : headEnd - before));
        }
        // A head that arrives whole in one large piece passes the loop's check, so its length is
        // checked here as well.
        if (headEnd > MaxResponseHeadBytes) return fail(HttpError::BadResponse);
        std::optional<HttpResponseHead> head = ParseResponseHead(std::string_view(data).substr(0, headEnd));
        if (!head) return fail(HttpError::BadResponse);
        result.Status = head->Status;

        if (IsRedirectStatus(head->Status)) {
            std::optional<std::string> location = head->Field("Location");
            // Location is checked before the count, so a redirect without one gives BadRedirect
            // even at the limit.
            if (!location) return fail(HttpError::BadRedirect);
            // redirects counts the hops already followed: with MaxRedirects at 5, the sixth
            // redirect response fails, so five are followed.
            if (redirects == MaxRedirects) return fail(HttpError::TooManyRedirects);
            std::optional<HttpUrl> next = ResolveLocation(*url, *location);
            if (!next) return fail(HttpError::BadRedirect);
            url = std::move(next);
            continue;
        }
        // Informational statuses and 3xx codes other than the five redirects end here too, as do
        // 4xx and 5xx.
        if (head->Status < 200 || head->Status > 299) return fail(HttpError::ErrorStatus);

        result.Announced = head->ContentLength.value_or(0);
        if (Handlers.OnWorkBegin && !Handlers.OnWorkBegin(result.Announced)) return fail(HttpError::Dropped);
        // Without Content-Length this never holds, so the body runs until the peer closes.
        auto complete = [&] { return head->ContentLength && result.Received >= *head->ContentLength; };
        // Bytes past the announced length are not the body's.
        auto deliver = [&](std::string_view chunk) {
            // With Content-Length 100, 90 bytes received and a 30-byte chunk, 10 bytes are
            // delivered and the other 20 are dropped.
            if (head->ContentLength) chunk = chunk.substr(0, size_t(*head->ContentLength - result.Received));
            // LogBody is asked for each chunk, and only when a log exists.
            if (log_ && Handlers.LogBody && Handlers.LogBody()) Log("Recv", chunk);
            result.Received += int64_t(chunk.size());
            return !Handlers.OnWork || Handlers.OnWork(chunk, result.Received);
        };
        // Body bytes that arrived in the same pieces as the head are delivered first.
        if (headEnd < data.size() && !deliver(std::string_view(data).substr(headEnd))) return fail(HttpError::Dropped);
        while (!complete()) {
            if (cancelled_) return fail(HttpError::Cancelled);
            int received = 0;
            if ((error = Receive(socket, buffer, size, received)) != HttpError::None) return fail(error);
            // A close ends a body of unknown length normally; when a length was announced, the
            // check below judges it.
            if (received == 0) break;
            if (!deliver(std::string_view(buffer, size_t(received)))) return fail(HttpError::Dropped);
        }
        // Catches a Cancel made from OnWork on the last chunk, which the loop would not check
        // again.
        if (cancelled_) return fail(HttpError::Cancelled);
        if (head->ContentLength && !complete()) return fail(HttpError::ClosedEarly);
        return;
    }
}

}  // namespace

std::unique_ptr<HttpClient> MakeWinsockHttpClient(std::function<void()> Pump, HttpTimeouts Timeouts) {
    return std::make_unique<WinsockHttpClient>(std::move(Pump), Timeouts);
}

// Converts the UTF-8 text to UTF-16 for the wide debugger call.
void LogToDebugger(std::string_view Text) { OutputDebugStringW(WideFromUtf8(Text).c_str()); }

bool DebuggerAttached() { return IsDebuggerPresent() != FALSE; }

}  // namespace lh::net
