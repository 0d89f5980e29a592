#pragma once
// The HTTP/1.0 messages of the client: the GET it sends and the head of the response it reads.
// No sockets and no platform header here.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/Url.h"

namespace lh::net {

// A response head longer than this is refused: the client keeps the head in memory whole.
inline constexpr std::size_t MaxResponseHeadBytes = 64 * 1024;

struct HttpRequestHeaders {
    std::string UserAgent;
    std::string Accept;
    std::string ContentType;
};

// "GET <target> HTTP/1.0" with Host and the non-empty headers, ended by a blank line. Through a
// proxy the target is the absolute address, otherwise its path.
std::string BuildGetRequest(const HttpUrl& Url, bool ThroughProxy, const HttpRequestHeaders& Headers);

struct HttpResponseHead {
    int Status = 0;
    std::string Reason;
    std::vector<std::pair<std::string, std::string>> Fields;  // names as sent, values trimmed
    std::optional<int64_t> ContentLength;
    // The first field of that name (letter case ignored), or nothing.
    std::optional<std::string> Field(std::string_view Name) const;
};

// Where the body starts: just past the blank line that ends the head (CR LF CR LF, or bare line
// feeds from a lax server), or npos while the head is incomplete.
std::size_t FindHeadEnd(std::string_view Data);
// The same for data that grows between calls: Searched (0 at first) is where the next call
// starts looking, so that a head arriving in small pieces is read through once.
std::size_t FindHeadEnd(std::string_view Data, std::size_t& Searched);

// A status line "HTTP/<major>.<minor> <3 digits> [reason]" and "name: value" fields; a field may
// continue on lines that begin with a blank. Content-Length must be decimal digits, and several
// of them must agree. Nothing for anything else. The head ends at its first blank line: what
// follows it is not read.
std::optional<HttpResponseHead> ParseResponseHead(std::string_view Head);

// Equal but for the letter case of ASCII letters, as HTTP compares names.
bool EqualsIgnoringAsciiCase(std::string_view A, std::string_view B);

// 301, 302, 303, 307 and 308: the answer is elsewhere, named by Location.
bool IsRedirectStatus(int Status);

}  // namespace lh::net
