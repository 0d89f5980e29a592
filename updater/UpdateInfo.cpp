#include "updater/UpdateInfo.h"

#include "clock/core/StrToInt.h"
#include "platform/net/Url.h"

namespace lh {

bool TryConvertInteger(std::string_view Text, int32_t& Value) {
    // The shared reader takes "$" and "0x"; a bare "x" after the blanks and the sign is the
    // same prefix to the class library.
    size_t i = Text.find_first_not_of(' ');
    if (i != std::string_view::npos && (Text[i] == '+' || Text[i] == '-')) ++i;
    if (i < Text.size() && (Text[i] == 'x' || Text[i] == 'X')) {
        std::string text(Text);
        text[i] = '$';
        return TryStrToInt(text, Value);
    }
    return TryStrToInt(Text, Value);
}

std::string ShownStart(std::string_view Text) {
    size_t end = 0;
    for (size_t n = 0; n < MaxShownCharacters && end < Text.size(); ++n)
        do ++end;
        while (end < Text.size() && (static_cast<unsigned char>(Text[end]) & 0xC0) == 0x80);
    return std::string(Text.substr(0, end)) + (end < Text.size() ? "\u2026" : "");
}

int32_t ConvertInteger(std::string_view Text) {
    int32_t value = 0;
    if (!TryConvertInteger(Text, value))
        throw ConversionError("'" + ShownStart(Text) + "' is not a valid integer value");
    return value;
}

std::vector<std::string_view> SplitLines(std::string_view Text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] != '\r' && Text[i] != '\n') continue;
        lines.push_back(Text.substr(start, i - start));
        if (Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < Text.size()) lines.push_back(Text.substr(start));
    return lines;
}

int32_t CheckUpdateInfo(std::string_view Body, std::string_view CurrentVersion, TUpdateInfo& Info) {
    if (Body.size() > MaxUpdateInfoBytes) return CheckInvalidData;
    Body = Body.substr(0, Body.find('\0'));
    if (Body.empty()) return CheckInvalidData;
    const std::vector<std::string_view> lines = SplitLines(Body);
    if (lines.size() != 4 || lines[0] != UpdateInfoHeader) return CheckInvalidData;
    int32_t size = 0;
    // A setup of no bytes, or of "fewer" ("-1", "$FFFFFFFF"), can never be downloaded.
    if (!TryConvertInteger(lines[3], size) || size < 1) return CheckInvalidData;
    // The download goes to this address: only a plain http address with a host is taken.
    if (!net::ParseHttpUrl(lines[2])) return CheckInvalidData;
    Info.NewVersion = std::string(lines[1]);
    Info.DownloadURL = std::string(lines[2]);
    Info.FileSize = size;
    return lines[1] == CurrentVersion ? CheckUpToDate : CheckNewVersionFound;
}

}  // namespace lh
