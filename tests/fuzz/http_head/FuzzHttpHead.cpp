// The head of an HTTP response as a server may send it, found in data that arrives in pieces
// and parsed.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/net/HttpMessage.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

using namespace lh;

bool Trimmed(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return s.empty() || (!blank(s.front()) && !blank(s.back()));
}

// The head written out again as a server would send it: it must read back the same.
std::string Written(const net::HttpResponseHead& Head) {
    std::string text = "HTTP/1.0 ";
    text += char('0' + Head.Status / 100);
    text += char('0' + Head.Status / 10 % 10);
    text += char('0' + Head.Status % 10);
    if (!Head.Reason.empty()) text += " " + Head.Reason;
    text += "\r\n";
    for (const auto& [name, value] : Head.Fields) text += name + ": " + value + "\r\n";
    return text + "\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string_view data = fuzz::AsText(Data, Size);

    // Fed in pieces, the search finds the end exactly when the whole data would show it.
    const size_t end = net::FindHeadEnd(data);
    LH_FUZZ_CHECK(end == data.npos || (end >= 2 && end <= data.size() && data[end - 1] == '\n'));
    const size_t step = Size == 0 ? 1 : Data[0] % 7 + 1;
    size_t searched = 0, found = data.npos, at = 0;
    do {
        at = std::min(data.size(), at + step);
        found = net::FindHeadEnd(data.substr(0, at), searched);
        LH_FUZZ_CHECK(searched <= at);
        LH_FUZZ_CHECK(found == data.npos ? end == data.npos || end > at : found == end);
    } while (found == data.npos && at < data.size());
    LH_FUZZ_CHECK(found == end);

    const auto head = net::ParseResponseHead(data);
    // What follows the blank line is not read.
    if (end != data.npos) {
        const auto cut = net::ParseResponseHead(data.substr(0, end));
        LH_FUZZ_CHECK(head.has_value() == cut.has_value());
        if (head) LH_FUZZ_CHECK(Written(*head) == Written(*cut) && head->ContentLength == cut->ContentLength);
    }
    if (!head) return 0;

    LH_FUZZ_CHECK(head->Status >= 0 && head->Status <= 999);
    LH_FUZZ_CHECK(Trimmed(head->Reason) && head->Reason.find('\n') == std::string::npos);
    for (const auto& field : head->Fields) {
        const std::string &name = field.first, &value = field.second;
        LH_FUZZ_CHECK(!name.empty() && name.find_first_of(": \t\r\n") == std::string::npos);
        LH_FUZZ_CHECK(Trimmed(value) && value.find('\n') == std::string::npos);
        // The first field of a name answers for it.
        const auto first = std::find_if(head->Fields.begin(), head->Fields.end(),
                                        [&](const auto& f) { return net::EqualsIgnoringAsciiCase(f.first, name); });
        LH_FUZZ_CHECK(head->Field(name) == first->second);
    }
    if (head->ContentLength) {
        LH_FUZZ_CHECK(*head->ContentLength >= 0);
        // Decimal digits only (no sign, no blank inside), as the first such field gives them.
        const std::string digits = *head->Field("content-length");
        LH_FUZZ_CHECK(!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos);
        LH_FUZZ_CHECK(std::strtoll(digits.c_str(), nullptr, 10) == *head->ContentLength);
    } else {
        LH_FUZZ_CHECK(!head->Field("Content-Length"));
    }

    const std::string again = Written(*head);
    LH_FUZZ_CHECK(net::FindHeadEnd(again) == again.size());
    const auto reread = net::ParseResponseHead(again);
    LH_FUZZ_CHECK(reread && reread->Status == head->Status && reread->Reason == head->Reason &&
                  reread->Fields == head->Fields && reread->ContentLength == head->ContentLength);
    return 0;
}
