#include "clock/core/DataFiles.h"

namespace lh {

std::wstring ExtractFilePath(const std::wstring& FileName) {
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

}  // namespace lh
