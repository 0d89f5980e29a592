// The data files beside the program, read and decoded from Shift-JIS whatever the system's code
// page is.
#include "clock/core/DataFiles.h"

#include "platform/Files.h"
#include "platform/Text.h"

namespace lh {

std::string Utf8FromShiftJis(std::string_view Bytes) { return Utf8FromWide(WideFromCodePage(ShiftJisCodePage, Bytes)); }

std::optional<std::string> ReadDataFile(const std::wstring& Path) {
    std::string bytes;
    if (!ReadFileBytes(Path, bytes)) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadDataFileText(const std::wstring& Path) {
    const std::optional<std::string> bytes = ReadDataFile(Path);
    if (!bytes) return std::nullopt;
    return DecodeDataFileText(*bytes, Utf8FromShiftJis);
}

}  // namespace lh
