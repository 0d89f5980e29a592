// The Winsock HTTP client against the tests' own server, straight and through tinyproxy.
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/win/net/FakeResolver.h"
#include "tests/win/net/HttpTestServers.h"
#include "tests/win/platform/UiTestSupport.h"

namespace {

using lh::net::HttpError;
using lh::net::HttpResult;

// Every test starts from this valid body, and the expected results compare against it.
const std::string NewDat = "[Lumen Hour New Version]\r\n2.0.0.0\r\nhttp://127.0.0.1/setup.exe\r\n1234\r\n";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class HttpClientFixture : public testing::Test {
protected:
    // The pump passed in runs while the client waits, so thread messages keep flowing. The connect
    // limit is 10 s and the read limit defaults to 30 s.
    std::unique_ptr<lh::net::HttpClient> Client(unsigned readMs = 30000) {
        return lh::net::MakeWinsockHttpClient([] { lh::test::Pump(); }, {.ConnectMs = 10000, .ReadMs = readMs});
    }
    lh::net::HttpRequest Request(const std::string& url) {
        return {.Url = url,
                .Headers = {.UserAgent = "Lumen Hour /1.2.3.4", .Accept = "text/html, */*", .ContentType = "text/html"}};
    }
};

// Each test starts with the server's body a valid new.dat.
template <class Suite>
class WithNewDat : public Suite {
protected:
    // The body is set only when the base SetUp succeeded, since otherwise there may be no server
    // to set it on.
    void SetUp() override {
        Suite::SetUp();
        if (!this->HasFatalFailure()) this->server->SetBody(NewDat);
    }
};

using HttpClientTest = WithNewDat<lhtest::WithTestHttpServer<HttpClientFixture>>;
using HttpProxyTest = WithNewDat<lhtest::WithTestHttpServerAndProxy<HttpClientFixture>>;

// Each case asks for one path on the test server and states the error, status, body and final
// address expected.
TEST_F(HttpClientTest, EachWayAServerAnswersEndsAsItShould) {
    const struct {
        const char* Case;
        HttpError Error;
        int Status;
        std::string Body;
        const char* FinalPath;
    } cases[] = {
        {"body", HttpError::None, 200, NewDat, "/case/body"},
        {"nolength", HttpError::None, 200, NewDat, "/case/nolength"},
        {"redirect", HttpError::None, 200, NewDat, "/case/body"},
        {"relative", HttpError::None, 200, NewDat, "/case/body"},
        {"notfound", HttpError::ErrorStatus, 404, "", "/case/notfound"},
        {"loop", HttpError::TooManyRedirects, 302, "", "/case/loop"},
        {"https", HttpError::BadRedirect, 302, "", "/case/https"},
        {"early", HttpError::ClosedEarly, 200, "0123456789", "/case/early"},
        // Wine reports a reset as an orderly close: before the announced length, all the same.
        {"reset", HttpError::ClosedEarly, 200, "0123456789", "/case/reset"},
        {"headonly", HttpError::ClosedEarly, 0, "", "/case/headonly"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        auto client = Client();
        std::string body;
        HttpResult result = lh::net::GetString(*client, Request(server->Url("/case/") + c.Case), body, 65536);
        // A reset may surface as ConnectionReset instead of ClosedEarly. That is accepted only for
        // the "reset" case, whose body is then left unchecked.
        if (c.Error == HttpError::ClosedEarly && result.Error == HttpError::ConnectionReset) {
            EXPECT_STREQ(c.Case, "reset");
        } else {
            EXPECT_EQ(result.Error, c.Error);
            EXPECT_EQ(body, c.Body);
        }
        EXPECT_EQ(result.Status, c.Status);
        // result.Url is the address of the last request made, so redirect cases end on /case/body.
        EXPECT_EQ(result.Url, server->Url(c.FinalPath));
    }
}

TEST_F(HttpClientTest, SendsAnHttp10GetWithItsHeaders) {
    auto client = Client();
    std::string body;
    ASSERT_TRUE(lh::net::GetString(*client, Request(server->Url("/case/body")), body, 65536).Ok());
    const std::string request = server->Requests().back();
    // The server records each request as text with the request line and headers as quoted fields,
    // which these substring checks rely on.
    EXPECT_TRUE(Contains(request, "\"line\": \"GET /case/body HTTP/1.0\"")) << request;
    EXPECT_TRUE(Contains(request, "\"User-Agent\": \"Lumen Hour /1.2.3.4\"")) << request;
    EXPECT_TRUE(Contains(request, "\"Accept\": \"text/html, */*\"")) << request;
    EXPECT_TRUE(Contains(request, "\"Content-Type\": \"text/html\"")) << request;
    EXPECT_TRUE(Contains(request, "\"Host\": \"127.0.0.1:" + std::to_string(server->Port()) + "\"")) << request;
}

// The loop case keeps redirecting, so the request count seen by the server is the first request
// plus one for each redirect followed.
TEST_F(HttpClientTest, FollowsAtMostFiveRedirects) {
    const size_t before = server->Requests().size();
    auto client = Client();
    std::string body;
    EXPECT_EQ(lh::net::GetString(*client, Request(server->Url("/case/loop")), body, 65536).Error,
              HttpError::TooManyRedirects);
    EXPECT_EQ(server->Requests().size() - before, size_t(1 + lh::net::MaxRedirects));
}

TEST_F(HttpClientTest, AServerThatStallsFailsAfterTheReadTimeOut) {
    // A 700 ms read limit. The check of at least 650 ms below allows for the coarse tick count.
    auto client = Client(700);
    std::string body;
    const DWORD start = GetTickCount();
    HttpResult result = lh::net::GetString(*client, Request(server->Url("/case/stall")), body, 65536);
    const DWORD elapsed = GetTickCount() - start;
    EXPECT_EQ(result.Error, HttpError::ReadTimedOut);
    EXPECT_GE(elapsed, 650u);
    EXPECT_LT(elapsed, 5000u);
}

TEST_F(HttpClientTest, AnEndlessBodyIsCutAtTheLimit) {
    auto client = Client();
    std::string body;
    HttpResult result = lh::net::GetString(*client, Request(server->Url("/case/endless")), body, 65536);
    EXPECT_EQ(result.Error, HttpError::Dropped);
    // The body stops at exactly the 65536-byte limit handed to GetString, and the result reports
    // Dropped.
    EXPECT_EQ(body.size(), 65536u);
}

TEST_F(HttpClientTest, NoServerAndNoAddress) {
    auto client = Client();
    std::string body;
    // A free port has nothing listening on it, so connecting to it fails.
    const uint16_t closed = lhtest::FreeLoopbackPort();
    EXPECT_EQ(lh::net::GetString(*client, Request("http://127.0.0.1:" + std::to_string(closed) + "/"), body, 100).Error,
              HttpError::ConnectFailed);
    // Both https and port 0 are refused as bad addresses before any connection is tried.
    EXPECT_EQ(lh::net::GetString(*client, Request("https://127.0.0.1/"), body, 100).Error, HttpError::BadUrl);
    EXPECT_EQ(lh::net::GetString(*client, Request("http://127.0.0.1:0/"), body, 100).Error, HttpError::BadUrl);
}

TEST_F(HttpClientTest, ResolvesAHostName) {
    auto client = Client();
    std::string body;
    HttpResult result = lh::net::GetString(
        *client, Request("http://localhost:" + std::to_string(server->Port()) + "/case/body"), body, 65536);
    EXPECT_EQ(result.Error, HttpError::None);
    EXPECT_EQ(body, NewDat);
}

// The server's name goes to the resolver that SNTP uses too, under the connect limit.
TEST_F(HttpClientTest, TheNameIsLookedUpByTheSharedResolverWithinTheConnectLimit) {
    // With a 1000 ms connect limit: a 300 ms lookup succeeds, an empty result gives NameNotFound,
    // and a 5000 ms lookup ends as a connect timeout well under 2.5 s.
    struct Case {
        const char* name;
        unsigned lookupMs;
        bool found;
        HttpError error;
    } cases[] = {{"found", 300, true, HttpError::None},
                 {"not found", 0, false, HttpError::NameNotFound},
                 {"too slow", 5000, true, HttpError::ConnectTimedOut}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The resolver installs itself for this iteration and removes itself at the end of the
        // loop body.
        lhtest::SlowResolver resolver(c.lookupMs, c.found ? std::optional(lhtest::LoopbackAddress()) : std::nullopt);
        auto client = lh::net::MakeWinsockHttpClient([] { lh::test::Pump(); }, {.ConnectMs = 1000});
        std::string body;
        const ULONGLONG start = GetTickCount64();
        HttpResult result = lh::net::GetString(
            *client, Request("http://update.example:" + std::to_string(server->Port()) + "/case/body"), body, 65536);
        EXPECT_EQ(result.Error, c.error);
        EXPECT_EQ(body, c.error == HttpError::None ? NewDat : "");
        EXPECT_LT(GetTickCount64() - start, 2500u);
        const std::vector<lhtest::SlowResolver::Lookup> lookups = resolver.Lookups();
        // Only lookups that finished within the limit are checked for having been recorded once
        // with the host name.
        if (c.lookupMs < 1000) {
            ASSERT_EQ(lookups.size(), 1u);
            EXPECT_EQ(lookups[0].Host, L"update.example");
        }
    }
}

TEST_F(HttpClientTest, ReportsTheAnnouncedLengthAndTheBytesAsTheyArrive) {
    std::string big(300000, 'a');
    // A digit every 7 bytes makes the body uneven, so a piece that arrived out of order or twice
    // would not compare equal.
    for (size_t i = 0; i < big.size(); i += 7) big[i] = char('0' + i % 10);
    server->SetBody(big);
    auto client = Client();
    std::vector<int64_t> begins, counts;
    std::string body;
    lh::net::HttpHandlers handlers{
        .OnWorkBegin = [&](int64_t announced) {
            begins.push_back(announced);
            return true;
        },
        .OnWork = [&](std::string_view data, int64_t count) {
            body += data;
            counts.push_back(count);
            return true;
        }};
    // The request goes through a redirect, yet OnWorkBegin must fire once, with the final body's
    // length.
    HttpResult result = client->Get(Request(server->Url("/case/redirect")), handlers);
    EXPECT_EQ(result.Error, HttpError::None);
    EXPECT_EQ(result.Announced, int64_t(big.size()));
    EXPECT_EQ(result.Received, int64_t(big.size()));
    EXPECT_EQ(begins, std::vector<int64_t>{int64_t(big.size())});  // the redirect's body is not the body
    ASSERT_GT(counts.size(), 1u);
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    EXPECT_EQ(counts.back(), int64_t(big.size()));
    EXPECT_EQ(body, big);

    // Without a length the body begins with 0 announced; a refusal drops it unread.
    begins.clear();
    counts.clear();
    // Returning false from OnWorkBegin refuses the body. The request then ends as Dropped and
    // OnWork is never called.
    handlers.OnWorkBegin = [&](int64_t announced) {
        begins.push_back(announced);
        return false;
    };
    result = client->Get(Request(server->Url("/case/nolength")), handlers);
    EXPECT_EQ(result.Error, HttpError::Dropped);
    EXPECT_EQ(begins, std::vector<int64_t>{0});
    EXPECT_TRUE(counts.empty());
}

// A body that arrives faster than it is read comes in pieces larger than 16 KiB: each piece
// costs the body handler a call.
TEST_F(HttpClientTest, AFastBodyComesInLargePieces) {
    // 8 MiB is enough for data to pile up between reads. The server takes its size from the
    // "bulksize" file.
    const int64_t size = 8 * 1024 * 1024;
    server->SetFile(L"bulksize", std::to_string(size));
    auto client = Client();
    size_t largest = 0;
    int pieces = 0;
    lh::net::HttpHandlers handlers{.OnWork = [&](std::string_view data, int64_t) {
        largest = std::max(largest, data.size());
        ++pieces;
        return true;
    }};
    const HttpResult result = client->Get(Request(server->Url("/case/bulk")), handlers);
    EXPECT_EQ(result.Error, HttpError::None);
    EXPECT_EQ(result.Received, size);
    // Recorded in the test output for inspection. Only the largest piece is asserted.
    RecordProperty("Pieces", pieces);
    RecordProperty("LargestPiece", int(largest));
    EXPECT_GT(largest, size_t(16384));
}

// The request, the heads and how it ended always; the body's own bytes only while asked for.
TEST_F(HttpClientTest, TheTrafficGoesToTheLogTheBodyOnlyWhenAsked) {
    for (bool withBody : {false, true}) {
        SCOPED_TRACE(withBody ? "with the body" : "without the body");
        auto client = Client();
        std::vector<std::string> log;
        int asked = 0;
        lh::net::HttpHandlers handlers{.OnLog = [&](std::string_view text) { log.emplace_back(text); },
                                       .LogBody = [&] {
                                           ++asked;
                                           return withBody;
                                       }};
        ASSERT_TRUE(client->Get(Request(server->Url("/case/body")), handlers).Ok());
        ASSERT_GE(log.size(), 3u);
        EXPECT_TRUE(log.front().starts_with("Sent: GET /case/body HTTP/1.0\r\n")) << log.front();
        std::string received;
        // The log is one "Sent:" entry, then "Recv:" entries, then one "End:" entry. The received
        // texts are joined with their 6-character prefix removed.
        for (size_t i = 1; i + 1 < log.size(); ++i) {
            ASSERT_TRUE(log[i].starts_with("Recv: ")) << log[i];
            received += log[i].substr(6);
        }
        EXPECT_TRUE(received.starts_with("HTTP/1.0 200 OK\r\n")) << received;
        EXPECT_TRUE(Contains(received, "Content-Length: " + std::to_string(NewDat.size()) + "\r\n\r\n")) << received;
        EXPECT_EQ(Contains(received, "[Lumen Hour New Version]"), withBody) << received;
        EXPECT_GE(asked, 1);
        const std::string size = std::to_string(NewDat.size());
        // The end line names the error, the status and the received and announced body bytes.
        EXPECT_EQ(log.back(), "End: None, status 200, " + size + " of " + size + " body bytes");
    }
    // How a failure ended is logged too.
    auto client = Client();
    std::vector<std::string> log;
    lh::net::HttpHandlers handlers{.OnLog = [&](std::string_view text) { log.emplace_back(text); }};
    EXPECT_EQ(client->Get(Request(server->Url("/case/early")), handlers).Error, HttpError::ClosedEarly);
    ASSERT_FALSE(log.empty());
    // The early case announces 1000 bytes and sends 10, and the end line reports that.
    EXPECT_EQ(log.back(), "End: ClosedEarly, status 200, 10 of 1000 body bytes");
}

// A nested message loop (a question box, a menu) that outlasts the read time-out while the rest
// of the body arrives ends no wait: the data is there when it returns.
TEST_F(HttpClientTest, TimeInANestedLoopIsNoTimeWithoutData) {
    std::string body(20 * 1024, 'b');
    server->SetBody(body);
    int nested = 0;
    auto client = lh::net::MakeWinsockHttpClient(
        [&] {
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                if (msg.message == WM_APP) {
                    ++nested;
                    Sleep(1200);  // the user reads the box; the server sends the rest meanwhile
                }
        },
        {.ConnectMs = 10000, .ReadMs = 300});
    std::string received;
    lh::net::HttpHandlers handlers{.OnWorkBegin = [](int64_t) {
                                       PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0);
                                       return true;
                                   },
                                   .OnWork = [&](std::string_view data, int64_t) {
                                       received += data;
                                       return true;
                                   }};
    HttpResult result = client->Get(Request(server->Url("/case/slow")), handlers);
    // One nested pause and still a full body: time spent in the callback does not count as a read
    // timeout while data is waiting.
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(result.Error, HttpError::None);
    EXPECT_EQ(received.size(), body.size());
    EXPECT_TRUE(received == body);
    // Without data, the time-out still ends it.
    result = client->Get(Request(server->Url("/case/stall")), handlers);
    // The stall case also reaches OnWorkBegin, so a second pause happens, and the read limit still
    // ends that request.
    EXPECT_EQ(nested, 2);
    EXPECT_EQ(result.Error, HttpError::ReadTimedOut);
}

// One byte a second restarts every wait; the overall limit ends the request all the same.
TEST_F(HttpClientTest, TheOverallLimitEndsARequestThatTrickles) {
    // The read limit of 5 s is never reached by a trickle of one byte a second, so only the 2.5 s
    // overall limit can end the request.
    auto client = lh::net::MakeWinsockHttpClient([] { lh::test::Pump(); },
                                                 {.ConnectMs = 10000, .ReadMs = 5000, .TotalMs = 2500});
    int64_t received = 0;
    lh::net::HttpHandlers handlers{.OnWork = [&](std::string_view, int64_t count) {
        received = count;
        return true;
    }};
    const DWORD start = GetTickCount();
    HttpResult result = client->Get(Request(server->Url("/case/trickle")), handlers);
    const DWORD elapsed = GetTickCount() - start;
    EXPECT_EQ(result.Error, HttpError::OverallTimedOut);
    EXPECT_GE(received, 1);  // it was sending
    EXPECT_GE(elapsed, 2400u);
    EXPECT_LT(elapsed, 6000u);
    // A quick request is not touched by it.
    std::string body;
    // Each request gets its own overall limit, so the same client still completes a quick request.
    EXPECT_TRUE(lh::net::GetString(*client, Request(server->Url("/case/redirect")), body, 65536).Ok());
    EXPECT_EQ(body, NewDat);
}

// The response head is kept whole, up to 64 KiB with its blank line, and refused beyond.
TEST_F(HttpClientTest, AHeadOfMoreThan64KiBIsRefused) {
    // The head limit is tried at one byte below, exactly at, one byte above and four times over.
    // Only the first two are accepted, with body "ok".
    const struct {
        size_t Size;
        HttpError Error;
    } cases[] = {
        {lh::net::MaxResponseHeadBytes - 1, HttpError::None},
        {lh::net::MaxResponseHeadBytes, HttpError::None},
        {lh::net::MaxResponseHeadBytes + 1, HttpError::BadResponse},
        {4 * lh::net::MaxResponseHeadBytes, HttpError::BadResponse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Size);
        server->SetFile(L"headsize", std::to_string(c.Size));
        auto client = Client();
        std::string body;
        HttpResult result = lh::net::GetString(*client, Request(server->Url("/case/longhead")), body, 65536);
        EXPECT_EQ(result.Error, c.Error);
        EXPECT_EQ(body, c.Error == HttpError::None ? "ok" : "");
    }
}

// While a request waits the thread's messages are handled, and a handler can cancel it.
TEST_F(HttpClientTest, WindowMessagesRunWhileItWaitsAndCanCancelIt) {
    // These are static because the timer callback is a lambda without captures, converted to a
    // plain TIMERPROC.
    static lh::net::HttpClient* waiting = nullptr;
    static int ticks = 0;
    auto client = Client();
    waiting = client.get();
    ticks = 0;
    // A thread timer with no window. Its WM_TIMER calls the callback only while the client's pump
    // dispatches messages, and the fifth tick, about 500 ms in, cancels the request.
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) {
        if (++ticks == 5) waiting->Cancel();
    });
    std::string body;
    const DWORD start = GetTickCount();
    HttpResult result = lh::net::GetString(*client, Request(server->Url("/case/stall")), body, 65536);
    const DWORD elapsed = GetTickCount() - start;
    KillTimer(nullptr, timer);
    EXPECT_EQ(result.Error, HttpError::Cancelled);
    EXPECT_GE(ticks, 5);
    EXPECT_LT(elapsed, 5000u);
}

// Through the proxy, the redirect is followed and the proxy is asked with the full absolute
// address.
TEST_F(HttpProxyTest, AskesTheProxyWithTheAbsoluteAddress) {
    auto client = Client();
    lh::net::HttpRequest request = Request(server->Url("/case/redirect"));
    request.Proxy = {"127.0.0.1", proxy->Port()};
    std::string body;
    HttpResult result = lh::net::GetString(*client, request, body, 65536);
    EXPECT_EQ(result.Error, HttpError::None);
    EXPECT_EQ(body, NewDat);
    EXPECT_EQ(result.Url, server->Url("/case/body"));
    // The proxy adds its name in a Via header, which shows that the request really went through
    // it.
    EXPECT_TRUE(Contains(server->Requests().back(), "tinyproxy")) << server->Requests().back();  // its Via
    EXPECT_TRUE(Contains(proxy->Log(), "GET " + server->Url("/case/body") + " HTTP/1.0")) << proxy->Log();

    request.Url = server->Url("/case/notfound");
    EXPECT_EQ(lh::net::GetString(*client, request, body, 65536).Status, 404);
    // A proxy port with nothing listening makes the request fail to connect, even though the
    // server itself is up.
    request.Proxy.Port = lhtest::FreeLoopbackPort();
    EXPECT_EQ(lh::net::GetString(*client, request, body, 65536).Error, HttpError::ConnectFailed);
}

}  // namespace
