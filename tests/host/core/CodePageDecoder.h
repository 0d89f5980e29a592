#pragma once
// A stand-in for the system's code page 932 converter in the portable tests: a byte 0x81 to 0x9F
// or 0xE0 to 0xFC leads and takes whatever byte follows into one character, shown "?", a comma,
// a quote or a line break too; a lead byte at the end is "?" alone. Every other byte is itself.
#include <string>
#include <string_view>

namespace lhtest {

inline bool IsLeadByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

inline std::string DecodeDoubleBytes(std::string_view Bytes) {
    std::string text;
    for (size_t i = 0; i < Bytes.size(); ++i) {
        if (!IsLeadByte(Bytes[i])) {
            text += Bytes[i];
            continue;
        }
        text += '?';
        ++i;
    }
    return text;
}

}  // namespace lhtest
