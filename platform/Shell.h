#pragma once
// Starting programs and opening documents or addresses, behind a seam so tests record instead.
#include <windows.h>

#include <string>

namespace lh {

class Shell {
public:
    virtual ~Shell() = default;
    // ShellExecute's "open" verb: a program is started, a document or address opens in its
    // program. False when the shell refused.
    virtual bool Open(const std::wstring& Target, const std::wstring& Parameters = {},
                      const std::wstring& Directory = {}, HWND Owner = nullptr) = 0;
    // Opens a document with the program of another file type or protocol (ClassName "http":
    // the user's browser). False when the shell refused; a shell without classes refuses.
    virtual bool OpenWithClass(const std::wstring& Target, const std::wstring& ClassName, HWND Owner) {
        return false;
    }
};

class SystemShell final : public Shell {
public:
    bool Open(const std::wstring& Target, const std::wstring& Parameters, const std::wstring& Directory,
              HWND Owner) override;
    bool OpenWithClass(const std::wstring& Target, const std::wstring& ClassName, HWND Owner) override;
};

// The shell the program uses: the system one unless a test installed another (nullptr: back
// to the system one). Returns the one it replaces.
Shell& CurrentShell();
Shell* SetShell(Shell* Replacement);

}  // namespace lh
