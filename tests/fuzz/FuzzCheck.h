#pragma once
// What the fuzz targets share: a broken rule stops the run where libFuzzer sees it (and keeps the
// input), with the rule named on standard error.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <string>
#include <vector>

#include "clock/core/DataFiles.h"
#include "tests/host/core/CodePageDecoder.h"

#define LH_FUZZ_CHECK(rule)                                                                    \
    do {                                                                                       \
        if (!(rule)) {                                                                         \
            std::fprintf(stderr, "rule broken: %s (%s:%d)\n", #rule, __FILE__, __LINE__);      \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)

namespace lh::fuzz {

inline std::string_view AsText(const uint8_t* Data, std::size_t Size) {
    return {reinterpret_cast<const char*>(Data), Size};
}

// The lines of a text as the data files and new.dat end them: CR, LF or CR LF, a line end after
// the last line adding no line. Kept apart from the product's own splitters, which it checks.
inline std::vector<std::string_view> Lines(std::string_view Text) {
    std::vector<std::string_view> lines;
    while (!Text.empty()) {
        const std::size_t end = Text.find_first_of("\r\n");
        lines.push_back(Text.substr(0, end));
        if (end == Text.npos) break;
        Text.remove_prefix(end + (Text.compare(end, 2, "\r\n") == 0 ? 2 : 1));
    }
    return lines;
}

// A data file's bytes as the clock reads them: cut into lines, each decoded, here by the portable
// stand-in for code page 932 (a lead byte takes the next byte, whatever it is, into one character).
inline std::string ReadAsDataFile(std::string_view Bytes) { return DecodeDataFileText(Bytes, lhtest::DecodeDoubleBytes); }

inline bool HasLineBreak(std::string_view Text) { return Text.find_first_of("\r\n") != Text.npos; }

// Whether Part lies inside Whole's bytes (an empty view anywhere counts).
inline bool Inside(std::string_view Part, std::string_view Whole) {
    if (Part.empty()) return true;
    return Part.data() >= Whole.data() && Part.data() + Part.size() <= Whole.data() + Whole.size();
}

// Well-formed UTF-8 (shortest forms, no surrogates, at most U+10FFFF).
inline bool IsUtf8(std::string_view Text) {
    std::size_t i = 0;
    while (i < Text.size()) {
        const unsigned char c = static_cast<unsigned char>(Text[i]);
        std::size_t n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 4;
        if (n == 4 || Text.size() - i <= n) return false;
        uint32_t code = n == 0 ? c : c & (0x3F >> n);
        for (std::size_t k = 1; k <= n; ++k) {
            const unsigned char t = static_cast<unsigned char>(Text[i + k]);
            if ((t & 0xC0) != 0x80) return false;
            code = code << 6 | (t & 0x3F);
        }
        const uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (code < least[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

inline std::size_t Utf8Characters(std::string_view Text) {
    std::size_t n = 0;
    for (char c : Text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace lh::fuzz
