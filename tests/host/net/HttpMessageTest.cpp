#include "platform/net/HttpMessage.h"

#include <gtest/gtest.h>

#include <string>

namespace lh::net {
namespace {

TEST(BuildGetRequest, SendsThePathDirectlyAndTheAbsoluteAddressToAProxy) {
    const HttpUrl url{"127.0.0.1", 8080, "/archive/lh/new.dat"};
    const HttpRequestHeaders headers{.UserAgent = "Lumen Hour /1.0.0.0", .Accept = "text/html, */*",
                                     .ContentType = "text/html"};
    EXPECT_EQ(BuildGetRequest(url, false, headers),
              "GET /archive/lh/new.dat HTTP/1.0\r\n"
              "Host: 127.0.0.1:8080\r\n"
              "Accept: text/html, */*\r\n"
              "Content-Type: text/html\r\n"
              "User-Agent: Lumen Hour /1.0.0.0\r\n"
              "\r\n");
    EXPECT_EQ(BuildGetRequest(url, true, {}),
              "GET http://127.0.0.1:8080/archive/lh/new.dat HTTP/1.0\r\n"
              "Host: 127.0.0.1:8080\r\n"
              "\r\n");
}

TEST(FindHeadEnd, FindsTheBlankLineWithCrLfOrBareLineFeeds) {
    const struct {
        std::string Data;
        size_t Expected;
    } cases[] = {
        {"HTTP/1.0 200 OK\r\nA: b\r\n\r\nbody", 25},
        {"HTTP/1.0 200 OK\n\nbody", 17},
        {"HTTP/1.0 200 OK\r\n\nbody", 18},
        {"HTTP/1.0 200 OK\r\nA: b\r\n", std::string::npos},
        {"HTTP/1.0 200 OK\r\nA: b\r\n\r", std::string::npos},
        {"", std::string::npos},
    };
    for (const auto& c : cases) EXPECT_EQ(FindHeadEnd(c.Data), c.Expected) << c.Data;
}

TEST(ParseResponseHead, ReadsStatusFieldsAndLength) {
    auto head = ParseResponseHead(
        "HTTP/1.1 302 Found\r\n"
        "Location:  /case/body \r\n"
        "X-Long: first\r\n"
        "  second\r\n"
        "content-length: 0\r\n"
        "\r\n");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->Status, 302);
    EXPECT_EQ(head->Reason, "Found");
    EXPECT_EQ(head->Field("LOCATION"), "/case/body");
    EXPECT_EQ(head->Field("x-long"), "first second");
    EXPECT_EQ(head->ContentLength, 0);
    EXPECT_EQ(head->Field("Missing"), std::nullopt);

    head = ParseResponseHead("HTTP/1.0 200\n\n");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->Status, 200);
    EXPECT_EQ(head->ContentLength, std::nullopt);
}

TEST(ParseResponseHead, RefusesWhatIsNoResponseHead) {
    const char* cases[] = {
        "",
        "HTTP/1.0 20 OK\r\n\r\n",
        "HTTP/1.0 2000 OK\r\n\r\n",
        "HTTP/1.0 abc OK\r\n\r\n",
        "HTTP/x.0 200 OK\r\n\r\n",
        "ICY 200 OK\r\n\r\n",
        "<html>hello</html>\r\n\r\n",
        "HTTP/1.0 200 OK\r\nno colon here\r\n\r\n",
        "HTTP/1.0 200 OK\r\n: no name\r\n\r\n",
        "HTTP/1.0 200 OK\r\nBad Name: x\r\n\r\n",
        "HTTP/1.0 200 OK\r\n continued first\r\n\r\n",
        "HTTP/1.0 200 OK\r\nContent-Length: -1\r\n\r\n",
        "HTTP/1.0 200 OK\r\nContent-Length: 12a\r\n\r\n",
        "HTTP/1.0 200 OK\r\nContent-Length:\r\n\r\n",
        "HTTP/1.0 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n",
        "HTTP/1.0 200 OK\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\n",
    };
    for (const char* c : cases) EXPECT_FALSE(ParseResponseHead(c)) << c;
    // Agreeing repeats are one length.
    auto head = ParseResponseHead("HTTP/1.0 200 OK\r\nContent-Length: 5\r\nContent-Length: 5\r\n\r\n");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->ContentLength, 5);
}

TEST(IsRedirectStatus, OnlyTheStatusesThatNameAnotherPlace) {
    for (int status : {301, 302, 303, 307, 308}) EXPECT_TRUE(IsRedirectStatus(status)) << status;
    for (int status : {200, 300, 304, 305, 306, 309, 404}) EXPECT_FALSE(IsRedirectStatus(status)) << status;
}

}  // namespace
}  // namespace lh::net
