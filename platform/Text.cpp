/*
 * Converts between UTF-16 and UTF-8 or a given code page, using the Windows calls twice: first to
 * ask for the length, then to fill a buffer of exactly that size. Empty input, input longer than
 * INT_MAX, or a failed length query all give an empty result.
 */
#include "platform/Text.h"

#include <climits>

namespace lh {
namespace {

std::wstring ToWide(UINT CodePage, std::string_view Bytes) {
    // The Windows calls take int lengths, so larger input is refused.
    if (Bytes.empty() || Bytes.size() > size_t(INT_MAX)) return {};
    // Flags 0 leaves out MB_ERR_INVALID_CHARS, so invalid bytes are replaced rather than failing.
    // Because an explicit length is passed, no terminator is counted.
    const int n = MultiByteToWideChar(CodePage, 0, Bytes.data(), int(Bytes.size()), nullptr, 0);
    if (n <= 0) return {};
    std::wstring text(size_t(n), L'\0');
    MultiByteToWideChar(CodePage, 0, Bytes.data(), int(Bytes.size()), text.data(), n);
    return text;
}

std::string FromWide(UINT CodePage, std::wstring_view Text) {
    if (Text.empty() || Text.size() > size_t(INT_MAX)) return {};
    const int n = WideCharToMultiByte(CodePage, 0, Text.data(), int(Text.size()), nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string bytes(size_t(n), '\0');
    WideCharToMultiByte(CodePage, 0, Text.data(), int(Text.size()), bytes.data(), n, nullptr, nullptr);
    return bytes;
}

}  // namespace

std::wstring WideFromUtf8(std::string_view Text) { return ToWide(CP_UTF8, Text); }
std::string Utf8FromWide(std::wstring_view Text) { return FromWide(CP_UTF8, Text); }
std::wstring WideFromCodePage(UINT CodePage, std::string_view Bytes) { return ToWide(CodePage, Bytes); }
std::string CodePageFromWide(UINT CodePage, std::wstring_view Text) { return FromWide(CodePage, Text); }

}  // namespace lh
