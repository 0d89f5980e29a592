#pragma once
// Data files in the program's folder, named from the running program's path.
#include <string>

namespace lh {

// Everything up to and including the last backslash or colon.
std::wstring ExtractFilePath(const std::wstring& FileName);

void GetHelpFileName(const std::wstring& ExeName, std::wstring& FileName);
void GetSkillFileName(const std::wstring& ExeName, std::wstring& FileName);
void GetTimerFileName(const std::wstring& ExeName, std::wstring& FileName);
void GetBallistaFileName(const std::wstring& ExeName, std::wstring& FileName);

}  // namespace lh
