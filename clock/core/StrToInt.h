#pragma once
// Integers in the data files, read as the class library's StrToInt reads them: leading blanks,
// an optional sign, then decimal digits, or hexadecimal after "$" or "0x"; nothing may follow.
// Decimal must fit 32 bits; hexadecimal may use all 32 bits and wraps ("$FFFFFFFF" is -1).
#include <cstdint>
#include <string_view>

namespace lh {

constexpr bool TryStrToInt(std::string_view S, int32_t& Value) {
    std::size_t i = 0;
    while (i < S.size() && S[i] == ' ') ++i;
    bool negative = false;
    if (i < S.size() && (S[i] == '+' || S[i] == '-')) negative = S[i++] == '-';
    bool hex = false;
    if (i < S.size() && S[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < S.size() && S[i] == '0' && (S[i + 1] == 'x' || S[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i == S.size()) return false;
    const uint64_t limit = hex ? 0xFFFFFFFFu : negative ? 0x80000000u : 0x7FFFFFFFu;
    uint64_t magnitude = 0;
    for (; i < S.size(); ++i) {
        const char c = S[i];
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return false;
        magnitude = magnitude * (hex ? 16 : 10) + uint64_t(digit);
        if (magnitude > limit) return false;
    }
    const uint32_t bits = static_cast<uint32_t>(negative ? 0 - magnitude : magnitude);
    Value = static_cast<int32_t>(bits);
    return true;
}

// The number of S, or Default when S is not one.
constexpr int32_t StrToIntDef(std::string_view S, int32_t Default) {
    int32_t value = 0;
    return TryStrToInt(S, value) ? value : Default;
}

}  // namespace lh
