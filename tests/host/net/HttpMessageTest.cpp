/*
 * Tests the HTTP/1.0 message helpers: the text of a GET request sent directly or through a proxy,
 * the search for the blank line that ends a response head, the parse of the status line and
 * fields, and which statuses redirect. FindHeadEnd runs both on whole texts and on text growing a
 * piece at a time with its carried search position. ParseResponseHead is fed every cut and many
 * one-byte changes of a head, so that the sanitizers see any read out of bounds.
 */
#include "platform/net/HttpMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace lh::net {
namespace {

TEST(BuildGetRequest, SendsThePathDirectlyAndTheAbsoluteAddressToAProxy) {
    const HttpUrl url{"127.0.0.1", 8080, "/archive/lh/new.dat"};
    const HttpRequestHeaders headers{.UserAgent = "Lumen Hour /1.0.0.0", .Accept = "text/html, */*",
                                     .ContentType = "text/html"};
    // Sent directly, the request line carries only the path; Host carries the port, and the
    // optional headers follow in the order Accept, Content-Type, User-Agent.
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

// The result is the offset of the first body byte: 17 bytes of status line and 6 of the field line
// put the blank line at 23 and the body at 25, while a lone trailing CR is not yet an end.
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

// Data growing a piece at a time: each search starts where the last one left off, so a long head
// in small pieces is read through once, and still found wherever its pieces are cut.
TEST(FindHeadEnd, SearchesOnFromWhereTheLastSearchEnded) {
    const std::string heads[] = {
        "HTTP/1.0 200 OK\r\nA: b\r\n\r\nbody",
        "HTTP/1.0 200 OK\nA: b\n\nbody",
        "HTTP/1.0 200 OK\r\nA: b\n\r\nbody",
        "HTTP/1.0 200 OK\r\nA: b\r\n\nbody",
    };
    for (const std::string& head : heads) {
        const size_t expected = FindHeadEnd(head);
        ASSERT_NE(expected, std::string::npos) << head;
        for (size_t piece = 1; piece <= 4; ++piece) {
            SCOPED_TRACE(head + " in pieces of " + std::to_string(piece));
            // searched persists between calls, as it would across reads from a socket, and found
            // stays npos until the data holds the blank line.
            size_t searched = 0, found = std::string::npos, size = 0;
            while (found == std::string::npos && size < head.size()) {
                size = std::min(head.size(), size + piece);
                found = FindHeadEnd(std::string_view(head).substr(0, size), searched);
                if (found == std::string::npos) {
                    // After a miss, at most the last two bytes are searched again, which is enough
                    // for a terminator split across pieces.
                    EXPECT_GE(searched + 2, size);
                }
            }
            EXPECT_EQ(found, expected);
        }
    }
    // What lies before the place it starts from is not looked at again.
    size_t searched = 20;
    // The blank line lies at offsets 15 to 18 and the body starts at 19, so a search from 20
    // misses it.
    EXPECT_EQ(FindHeadEnd("HTTP/1.0 200 OK\r\n\r\nbody and more", searched), std::string::npos);
}

TEST(ParseResponseHead, ReadsStatusFieldsAndLength) {
    // Covers blanks trimmed around a value, a continuation line joined with one space, and a
    // lower-case content-length read as the length.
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

    // A status line with no reason and bare line feeds still parse; with no Content-Length field
    // the length is empty, not zero.
    head = ParseResponseHead("HTTP/1.0 200\n\n");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->Status, 200);
    EXPECT_EQ(head->ContentLength, std::nullopt);
}

// A folded field is one value, trimmed after unfolding: lines of blanks add nothing to it.
TEST(ParseResponseHead, UnfoldsAFieldAndTrimsWhatItJoins) {
    // A value may be empty on its own line and come wholly from a continuation, and Content-Length
    // is read from the unfolded, trimmed value.
    const struct {
        const char* Head;
        const char* Field;
        const char* Value;
        std::optional<int64_t> Length;
    } cases[] = {
        {"HTTP/1.0 302 Found\r\nLocation: /soft/lh/update.exe\r\n \r\n\r\n", "Location", "/soft/lh/update.exe",
         std::nullopt},
        {"HTTP/1.0 200 OK\r\nContent-Length: 5\r\n \r\n\r\n", "Content-Length", "5", 5},
        {"HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\t \t\r\n  \r\n\r\n", "Content-Length", "5", 5},
        {"HTTP/1.0 200 OK\r\nContent-Length:\r\n 5\r\n\r\n", "Content-Length", "5", 5},
        {"HTTP/1.0 302 Found\r\nLocation:\r\n \r\n /a\r\n\r\n", "Location", "/a", std::nullopt},
        {"HTTP/1.0 200 OK\r\nX-Long: first \r\n  second  \r\n\tthird\r\n\r\n", "X-Long", "first second third",
         std::nullopt},
        {"HTTP/1.0 200 OK\r\nX-Empty: \r\n \r\n\r\n", "X-Empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        auto head = ParseResponseHead(c.Head);
        ASSERT_TRUE(head) << c.Head;
        EXPECT_EQ(head->Field(c.Field), c.Value) << c.Head;
        EXPECT_EQ(head->ContentLength, c.Length) << c.Head;
    }
}

// The head ends at its first blank line, whatever follows it: a body, another blank line, or
// something that would be no field at all.
TEST(ParseResponseHead, StopsAtTheFirstBlankLine) {
    // The lines after the blank line would be refused as fields (a continuation with nothing
    // before it, a line with no colon, a non-numeric length), yet they leave the parse untouched.
    const struct {
        const char* Text;
        size_t Fields;
    } cases[] = {
        {"HTTP/1.0 200\n\nb", 0},
        {"HTTP/1.0 200\r\n\r\n\r\n", 0},
        {"HTTP/1.0 200 OK\r\nA: 1\r\n\r\n continued?\r\nno colon\r\n", 1},
        {"HTTP/1.0 200 OK\nA: 1\n\nContent-Length: x\n\n", 1},
    };
    for (const auto& c : cases) {
        auto head = ParseResponseHead(c.Text);
        ASSERT_TRUE(head) << c.Text;
        EXPECT_EQ(head->Status, 200);
        EXPECT_EQ(head->Fields.size(), c.Fields) << c.Text;
        EXPECT_EQ(head->ContentLength, std::nullopt);
    }
    // With the blank line first, the head before it holds no status line, so the parse is refused.
    EXPECT_FALSE(ParseResponseHead("\r\nHTTP/1.0 200 OK\r\n\r\n"));
}

// Any text is safe to give it: every cut and every changed byte of a head (the sanitizers of
// this build watch each read).
TEST(ParseResponseHead, TakesAnyText) {
    const std::string head = "HTTP/1.1 302 Found\r\nLocation: /a\r\n folded\r\nContent-Length: 12\n\r\n\nbody";
    const char bytes[] = {'\0', '\r', '\n', ' ', '\t', ':', 'H', '9', '\x80'};
    for (size_t cut = 0; cut <= head.size(); ++cut) {
        // Each cut in a buffer of exactly its size, so that a read past it is seen.
        std::vector<char> exact(head.begin(), head.begin() + cut);
        // The results are ignored: this passes as long as no call reads outside the buffer or
        // stops the process.
        ParseResponseHead(std::string_view(exact.data(), exact.size()));
        for (size_t at = 0; at < cut; ++at)
            for (char b : bytes) {
                std::vector<char> changed = exact;
                changed[at] = b;
                ParseResponseHead(std::string_view(changed.data(), changed.size()));
                size_t searched = 0;
                FindHeadEnd(std::string_view(changed.data(), changed.size()), searched);
            }
    }
}

TEST(ParseResponseHead, RefusesWhatIsNoResponseHead) {
    // Refused cases: a status that is not three digits, a non-numeric version, another protocol, a
    // field with no colon, an empty or spaced name, a continuation before any field, and a
    // Content-Length that is negative, has trailing letters, is empty, is too large for 64 bits,
    // or is given twice with different values.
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
    // Only 301, 302, 303, 307 and 308 count; 300, 304, 305 and 306 do not, though they lie in the
    // same range.
    for (int status : {301, 302, 303, 307, 308}) EXPECT_TRUE(IsRedirectStatus(status)) << status;
    for (int status : {200, 300, 304, 305, 306, 309, 404}) EXPECT_FALSE(IsRedirectStatus(status)) << status;
}

}  // namespace
}  // namespace lh::net
