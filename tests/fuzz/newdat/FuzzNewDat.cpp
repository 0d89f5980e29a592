// new.dat as the server may send it, checked against the clock's version, and the integer
// conversion its size line (and the module's command line) goes through.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/net/Url.h"
#include "tests/fuzz/FuzzCheck.h"
#include "updater/UpdateInfo.h"

namespace {

using namespace lh;

// An accepted number read again by the C library: decimal within 32 bits, or up to eight
// hexadecimal digits' worth after "$", "x" or "0x", wrapping into the sign.
void CheckNumber(std::string_view Text) {
    int32_t value = 0;
    const bool ok = TryConvertInteger(Text, value);
    bool threw = false;
    try {
        LH_FUZZ_CHECK(ConvertInteger(Text) == value);
    } catch (const ConversionError& e) {
        threw = true;
        // The message quotes the start of the text, never all of a long one (the texts it
        // gets are UTF-16 made UTF-8, so whole characters).
        if (fuzz::IsUtf8(Text)) LH_FUZZ_CHECK(std::string_view(e.what()).size() <= 4 * MaxShownCharacters + 64);
    }
    LH_FUZZ_CHECK(threw == !ok);
    if (!ok) return;

    std::string_view rest = Text.substr(Text.find_first_not_of(' '));
    const bool negative = rest.front() == '-';
    if (rest.front() == '+' || rest.front() == '-') rest.remove_prefix(1);
    int base = 10;
    if (rest.starts_with("$") || rest.starts_with("x") || rest.starts_with("X")) {
        rest.remove_prefix(1);
        base = 16;
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        rest.remove_prefix(2);
        base = 16;
    }
    LH_FUZZ_CHECK(!rest.empty());  // leading zeros may make it long
    for (char c : rest) LH_FUZZ_CHECK(std::isxdigit(static_cast<unsigned char>(c)) && (base == 16 || std::isdigit(static_cast<unsigned char>(c))));
    const std::string digits(rest);
    char* end = nullptr;
    const unsigned long long magnitude = std::strtoull(digits.c_str(), &end, base);
    LH_FUZZ_CHECK(*end == '\0');
    LH_FUZZ_CHECK(magnitude <= (base == 16 ? 0xFFFFFFFFull : negative ? 0x80000000ull : 0x7FFFFFFFull));
    const uint32_t bits = static_cast<uint32_t>(negative ? 0 - magnitude : magnitude);
    LH_FUZZ_CHECK(value == static_cast<int32_t>(bits));
}

void CheckAgainst(std::string_view Body, std::string_view CurrentVersion) {
    TUpdateInfo info;
    const int32_t result = CheckUpdateInfo(Body, CurrentVersion, info);
    LH_FUZZ_CHECK(result == CheckUpToDate || result == CheckNewVersionFound || result == CheckInvalidData);
    if (result == CheckInvalidData) return;

    // What was accepted is a whole new.dat: at most 64 KiB, four lines up to a zero byte, the
    // header, a version, an http address that parses, a size of at least one byte.
    LH_FUZZ_CHECK(Body.size() <= MaxUpdateInfoBytes);
    const auto lines = fuzz::Lines(Body.substr(0, Body.find('\0')));
    LH_FUZZ_CHECK(lines.size() == 4);
    LH_FUZZ_CHECK(lines[0] == UpdateInfoHeader);
    LH_FUZZ_CHECK(info.NewVersion == lines[1]);
    LH_FUZZ_CHECK(info.DownloadURL == lines[2]);
    LH_FUZZ_CHECK(net::ParseHttpUrl(info.DownloadURL).has_value());
    int32_t size = 0;
    LH_FUZZ_CHECK(TryConvertInteger(lines[3], size) && size == info.FileSize);
    LH_FUZZ_CHECK(info.FileSize >= 1);
    // Up to date exactly when the versions are the same bytes; never a "new" version equal to
    // the running one.
    LH_FUZZ_CHECK((result == CheckUpToDate) == (info.NewVersion == CurrentVersion));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string_view body = fuzz::AsText(Data, Size);
    const auto lines = fuzz::Lines(body.substr(0, body.find('\0')));
    CheckAgainst(body, "");
    CheckAgainst(body, "1.0.0.0");
    // Against its own version line, a valid file is always up to date.
    if (lines.size() >= 2) CheckAgainst(body, lines[1]);
    for (std::string_view line : lines) CheckNumber(line);
    return 0;
}
