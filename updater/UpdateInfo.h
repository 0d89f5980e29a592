#pragma once
// The update-information file new.dat and the checks its answer must pass, and the integer
// conversion the module uses for it and for its command line. Portable: no Windows header.
//
//   [Lumen Hour New Version]
//   <newest version>
//   <absolute http address of the setup program>
//   <size of the setup program in bytes>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lh {

// Results of TfrmNote.CheckNewVersion.
inline constexpr int32_t CheckNoAnswer = 0;
inline constexpr int32_t CheckUpToDate = 1;
inline constexpr int32_t CheckNewVersionFound = 2;
inline constexpr int32_t CheckInvalidData = 3;

inline constexpr const char* UpdateInfoHeader = "[Lumen Hour New Version]";
// A longer answer is no update-information file.
inline constexpr std::size_t MaxUpdateInfoBytes = 64 * 1024;

struct TUpdateInfo {
    std::string NewVersion;
    std::string DownloadURL;
    int32_t FileSize = 0;
};

// The class library's StrToInt: leading blanks, a sign, decimal digits, or hexadecimal after
// "$", "x" or "0x"; the whole text, within 32 bits.
bool TryConvertInteger(std::string_view Text, int32_t& Value);

// Of a value from outside that a text shows (UTF-8), only its first MaxShownCharacters
// characters, then "…" when there is more: such a value can be of any length.
inline constexpr std::size_t MaxShownCharacters = 64;
std::string ShownStart(std::string_view Text);

// What the class library raises for a text that is no integer: "'<text>' is not a valid integer
// value" (UTF-8), quoting ShownStart of the text.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// TryConvertInteger, raising ConversionError for a text that is no integer.
int32_t ConvertInteger(std::string_view Text);

// Lines as the class library splits a text: each ends at CR, LF or CR LF (LF CR is two ends);
// a line end after the last line adds no line.
std::vector<std::string_view> SplitLines(std::string_view Text);

// Checks the body of an answer (8-bit text, ended by a zero byte) against the clock's version:
// CheckUpToDate or CheckNewVersionFound with Info filled, else CheckInvalidData. Any difference
// of the versions is a new version; they are not ordered.
int32_t CheckUpdateInfo(std::string_view Body, std::string_view CurrentVersion, TUpdateInfo& Info);

}  // namespace lh
