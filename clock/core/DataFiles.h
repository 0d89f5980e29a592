#pragma once
// Data files in the program's folder: their names, from the running program's path, and their
// reading. The colour files, skill.ini, ballista.ini and timer.ini are Shift-JIS text, which a
// player may well have saved as UTF-8 instead. Line breaks, commas, quotes and blanks are never
// the second byte of a Shift-JIS character (those are 0x40 to 0x7E and 0x80 to 0xFC), so a file
// is cut on its bytes first and only the pieces are decoded: a piece whose last byte reads as the
// first of two cannot take a break, a comma or a quote with it, whatever the encoding.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lh {

// Everything up to and including the last backslash or colon.
std::wstring ExtractFilePath(const std::wstring& FileName);

void GetHelpFileName(const std::wstring& ExeName, std::wstring& FileName);
void GetSkillFileName(const std::wstring& ExeName, std::wstring& FileName);
void GetTimerFileName(const std::wstring& ExeName, std::wstring& FileName);
void GetBallistaFileName(const std::wstring& ExeName, std::wstring& FileName);

// One piece of a data file decoded from code page 932 to UTF-8; what cannot be decoded is
// replaced, never rejected. The Windows build passes Utf8FromShiftJis.
using DecodePiece = std::string (*)(std::string_view Bytes);

// The lines of a data file's bytes, one at a time. A UTF-8 byte-order mark at the start is no
// part of the first line; CR LF, CR and LF each end one line; a last line without a break counts.
class DataFileLines {
public:
    explicit DataFileLines(std::string_view Bytes);
    // The next line without its break; false when there is none left.
    bool Next(std::string_view& Line);

private:
    std::string_view rest_;
};

// The file as UTF-8 text for the INI readers: each line decoded on its own, then LF.
std::string DecodeDataFileText(std::string_view Bytes, DecodePiece Decode);

// The comma-text fields of one line, split on its bytes, then each decoded.
std::vector<std::string> DecodeCommaFields(std::string_view Line, DecodePiece Decode);

// Windows only (clock/system/DataFilesWin.cpp).
std::string Utf8FromShiftJis(std::string_view Bytes);
// The whole file; nothing when it is missing or cannot be opened or read (locked, a folder).
std::optional<std::string> ReadDataFile(const std::wstring& Path);
// ReadDataFile's bytes as DecodeDataFileText gives them.
std::optional<std::string> ReadDataFileText(const std::wstring& Path);

}  // namespace lh
