/*
 * Builds the HTTP/1.0 GET text and reads response heads from raw bytes. The client feeds growing
 * data to FindHeadEnd until it returns an offset, then hands the bytes before that offset to
 * ParseResponseHead, and looks fields up with Field, which compares names through
 * EqualsIgnoringAsciiCase. HeadLines stops at the first blank line, so the parser never sees body
 * bytes.
 */
#include "platform/net/HttpMessage.h"

#include <algorithm>

namespace lh::net {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<int64_t> ParseLength(std::string_view s) {
    // At most 18 digits, so the value stays below 10^18 and the int64_t cannot overflow; an empty
    // value, a sign or a blank is refused.
    if (s.empty() || s.size() > 18) return std::nullopt;
    int64_t value = 0;
    for (char c : s) {
        if (!IsDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool IsTokenChar(char c) {
    // HTTP token characters: visible ASCII without the separators, so a blank inside a name makes
    // the head invalid.
    return c > 0x20 && c < 0x7F && c != ':' && c != '(' && c != ')' && c != '<' && c != '>' && c != '@' &&
           c != ',' && c != ';' && c != '\\' && c != '"' && c != '/' && c != '[' && c != ']' && c != '?' &&
           c != '=' && c != '{' && c != '}';
}

// The head's lines without their CR LF or LF, up to the blank line that ends the head: none of
// them is empty.
std::vector<std::string_view> HeadLines(std::string_view head) {
    std::vector<std::string_view> lines;
    while (!head.empty()) {
        size_t lf = head.find('\n');
        std::string_view line = head.substr(0, lf);
        // Both CR LF and a bare LF end a line.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The blank line ends the head; nothing after it is split.
        if (line.empty()) break;
        lines.push_back(line);
        if (lf == std::string_view::npos) break;
        head.remove_prefix(lf + 1);
    }
    return lines;
}

}  // namespace

std::string BuildGetRequest(const HttpUrl& Url, bool ThroughProxy, const HttpRequestHeaders& Headers) {
    // The request line uses the absolute form through a proxy and the path otherwise; the Host
    // line follows in both cases.
    std::string request = "GET " + (ThroughProxy ? AbsoluteForm(Url) : Url.Path) + " HTTP/1.0\r\n";
    request += "Host: " + HostHeader(Url) + "\r\n";
    // Sent in this fixed order, and an empty value leaves its line out.
    const std::pair<const char*, const std::string*> fields[] = {
        {"Accept", &Headers.Accept}, {"Content-Type", &Headers.ContentType}, {"User-Agent", &Headers.UserAgent}};
    for (const auto& [name, value] : fields)
        if (!value->empty()) request += std::string(name) + ": " + *value + "\r\n";
    return request + "\r\n";
}

std::optional<std::string> HttpResponseHead::Field(std::string_view Name) const {
    for (const auto& [name, value] : Fields)
        if (EqualsIgnoringAsciiCase(name, Name)) return value;
    return std::nullopt;
}

std::size_t FindHeadEnd(std::string_view Data, std::size_t& Searched) {
    for (size_t lf = Data.find('\n', Searched); lf != std::string_view::npos; lf = Data.find('\n', lf + 1)) {
        // LF LF: the head ended with bare line feeds.
        if (lf + 1 < Data.size() && Data[lf + 1] == '\n') return lf + 2;
        // LF CR LF: a CR LF line followed by an empty CR LF line.
        if (lf + 2 < Data.size() && Data[lf + 1] == '\r' && Data[lf + 2] == '\n') return lf + 3;
    }
    // A line feed among the last two bytes may still begin the blank line once more arrives.
    Searched = std::max(Searched, Data.size() < 2 ? size_t(0) : Data.size() - 2);
    return std::string_view::npos;
}

std::size_t FindHeadEnd(std::string_view Data) {
    size_t searched = 0;
    return FindHeadEnd(Data, searched);
}

std::optional<HttpResponseHead> ParseResponseHead(std::string_view Head) {
    std::vector<std::string_view> lines = HeadLines(Head);
    if (lines.empty()) return std::nullopt;

    // "HTTP/1.0 200 OK"
    std::string_view status = lines[0];
    // At least 12 characters, so that indexes 9 to 11 hold the status digits.
    if (!status.starts_with("HTTP/") || status.size() < 12) return std::nullopt;
    if (!IsDigit(status[5]) || status[6] != '.' || !IsDigit(status[7]) || status[8] != ' ') return std::nullopt;
    if (!IsDigit(status[9]) || !IsDigit(status[10]) || !IsDigit(status[11])) return std::nullopt;
    // A reason must be separated from the code by a blank, so "HTTP/1.0 2000" is refused.
    if (status.size() > 12 && status[12] != ' ') return std::nullopt;
    HttpResponseHead head;
    head.Status = (status[9] - '0') * 100 + (status[10] - '0') * 10 + (status[11] - '0');
    head.Reason = std::string(Trim(status.substr(12)));

    for (size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (line.front() == ' ' || line.front() == '\t') {
            // A folded line with no field before it makes the head invalid.
            if (head.Fields.empty()) return std::nullopt;
            // A folded line joins its field with one blank; a line of blanks adds nothing.
            std::string& value = head.Fields.back().second;
            value = std::string(Trim(value + " " + std::string(Trim(line))));
            continue;
        }
        const size_t colon = line.find(':');
        // An empty name or a line without a colon makes the whole head invalid.
        if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
        std::string_view name = line.substr(0, colon);
        for (char c : name)
            if (!IsTokenChar(c)) return std::nullopt;
        head.Fields.emplace_back(std::string(name), std::string(Trim(line.substr(colon + 1))));
    }

    for (const auto& [name, value] : head.Fields) {
        if (!EqualsIgnoringAsciiCase(name, "Content-Length")) continue;
        auto length = ParseLength(value);
        // Any Content-Length that is not plain digits, or two that disagree, rejects the whole
        // head; equal repeats are accepted.
        if (!length || (head.ContentLength && *head.ContentLength != *length)) return std::nullopt;
        head.ContentLength = length;
    }
    return head;
}

bool EqualsIgnoringAsciiCase(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < A.size(); ++i)
        if (lower(A[i]) != lower(B[i])) return false;
    return true;
}

bool IsRedirectStatus(int Status) {
    return Status == 301 || Status == 302 || Status == 303 || Status == 307 || Status == 308;
}

}  // namespace lh::net
