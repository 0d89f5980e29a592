#pragma once
// The module's entry: the hand-over from an older instance, the refusal of a start that does not
// come from the clock, and the notice's life as the main form.
#include <windows.h>

#include <string>
#include <vector>

namespace lh {

// The absolute address of new.dat on the update server: "http://", the host, "/archive/lh/new.dat".
// The programs define it: the shipped one from the build's update host.
std::wstring GetUpdateInfoURL();
// The SHA-256 thumbprint of the certificate whose setup programs the download window starts.
std::string GetUpdateSignerSha256();
inline constexpr const wchar_t* UpdateInfoPath = L"/archive/lh/new.dat";

inline constexpr const wchar_t* RefusalText =
    L"\n\r単体起動は認められていません。\r\n\r\nこのプログラムは るーめんあわー 内部から呼び出されます。";

// The arguments after the program name, split by the system's rules.
std::vector<std::wstring> CommandLineArguments();

// Runs the module; the exit code, 0 on every path.
int RunNetModule(const std::vector<std::wstring>& Arguments, const std::wstring& ProgramPath, HINSTANCE Resources,
                 const std::wstring& UpdateInfoURL);

}  // namespace lh
