/*
 * Builds data-file names next to the program, and cuts a file's bytes into lines and comma fields
 * before each piece goes to the decoder, so the decoder never sees a line break or a separator.
 */
#include "clock/core/DataFiles.h"

#include <algorithm>

#include "clock/core/CommaText.h"

namespace lh {

std::wstring ExtractFilePath(const std::wstring& FileName) {
    // A name with no backslash or colon gives an empty folder, so 'lumenhour.exe' leads to just
    // 'timer.ini'.
    auto last = FileName.find_last_of(L"\\:");
    return last == std::wstring::npos ? std::wstring() : FileName.substr(0, last + 1);
}

void GetHelpFileName(const std::wstring& ExeName, std::wstring& FileName) {
    FileName = ExtractFilePath(ExeName) + L"lumenhour.hlp";
}

void GetSkillFileName(const std::wstring& ExeName, std::wstring& FileName) {
    FileName = ExtractFilePath(ExeName) + L"skill.ini";
}

void GetTimerFileName(const std::wstring& ExeName, std::wstring& FileName) {
    FileName = ExtractFilePath(ExeName) + L"timer.ini";
}

void GetBallistaFileName(const std::wstring& ExeName, std::wstring& FileName) {
    FileName = ExtractFilePath(ExeName) + L"ballista.ini";
}

DataFileLines::DataFileLines(std::string_view Bytes) : rest_(Bytes) {
    // The mark Notepad puts before UTF-8 text: no part of the first section, key or name.
    constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
    if (rest_.starts_with(Utf8Bom)) rest_.remove_prefix(Utf8Bom.size());
}

bool DataFileLines::Next(std::string_view& Line) {
    if (rest_.empty()) return false;
    // find_first_of gives npos when no break is left; the min turns that into the whole rest, read
    // as the last line.
    const size_t end = std::min(rest_.find_first_of("\r\n"), rest_.size());
    Line = rest_.substr(0, end);
    size_t next = end;
    // A CR followed by LF counts as one break, and a lone CR or LF also counts as one. For
    // 'a\r\n\nb' the lines are 'a', '' and 'b'.
    if (next < rest_.size()) next += rest_.compare(next, 2, "\r\n") == 0 ? 2 : 1;
    rest_.remove_prefix(next);
    return true;
}

std::string DecodeDataFileText(std::string_view Bytes, DecodePiece Decode) {
    std::string text;
    text.reserve(Bytes.size());
    DataFileLines lines(Bytes);
    for (std::string_view line; lines.Next(line);) {
        // An empty line skips the decoder but still gets its LF, so the output has as many lines
        // as the file.
        if (!line.empty()) text += Decode(line);
        text += '\n';
    }
    return text;
}

std::vector<std::string> DecodeCommaFields(std::string_view Line, DecodePiece Decode) {
    std::vector<std::string> fields = SplitCommaText(Line);
    for (std::string& field : fields)
        if (!field.empty()) field = Decode(field);
    return fields;
}

}  // namespace lh
