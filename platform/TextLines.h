#pragma once
// Text files in a multi-byte code page, decoded one line at a time as the Windows profile
// functions read them. Decoding the whole file at once lets a line whose last byte reads as a
// lead byte (UTF-8 text in a Shift-JIS reader, a cut character) take the line break, and with it
// the next line, into one character. CR and LF are never part of a Shift-JIS character, so the
// bytes can be split first.
#include <algorithm>
#include <string>
#include <string_view>

namespace lh {

// DecodeLine's text of each line of Bytes, with the line breaks between them as they are (every
// CR and every LF byte is one).
template <class Decode>
std::string DecodeLineByLine(std::string_view Bytes, Decode&& DecodeLine) {
    std::string text;
    text.reserve(Bytes.size());
    while (!Bytes.empty()) {
        const size_t end = std::min(Bytes.find_first_of("\r\n"), Bytes.size());
        if (end > 0) text += DecodeLine(Bytes.substr(0, end));
        if (end == Bytes.size()) break;
        text += Bytes[end];
        Bytes.remove_prefix(end + 1);
    }
    return text;
}

}  // namespace lh
