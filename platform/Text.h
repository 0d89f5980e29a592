#pragma once
// Conversions between the UTF-16 of the Windows API, the UTF-8 of the portable models and the
// code pages of data files. Invalid input is replaced, never rejected.
#include <windows.h>

#include <string>
#include <string_view>

namespace lh {

std::wstring WideFromUtf8(std::string_view Text);
std::string Utf8FromWide(std::wstring_view Text);

// Bytes of a text file in CodePage (932 for the Shift-JIS data files), whatever the system's
// ANSI code page is.
std::wstring WideFromCodePage(UINT CodePage, std::string_view Bytes);
std::string CodePageFromWide(UINT CodePage, std::wstring_view Text);

inline constexpr UINT ShiftJisCodePage = 932;

}  // namespace lh
