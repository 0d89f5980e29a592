#pragma once
// Starting programs and opening documents or addresses, behind a seam so tests record instead.
#include <windows.h>

#include <string>

#include "platform/Handles.h"

namespace lh {

class Shell {
public:
    virtual ~Shell() = default;
    // ShellExecute's "open" verb: a program is started, a document or address opens in its
    // program. False when the shell refused.
    virtual bool Open(const std::wstring& Target, const std::wstring& Parameters = {},
                      const std::wstring& Directory = {}, HWND Owner = nullptr) = 0;
    // Opens a document in its program (ClassName empty, as Open does) or in the program of
    // another file type or protocol (ClassName "http": the user's browser). Handler receives the
    // process started for it, when the system names one: a program already running may take the
    // document over, and a system need not say. False when the shell refused; a shell without
    // classes refuses them.
    virtual bool OpenDocument(const std::wstring& Target, const std::wstring& ClassName, HWND Owner,
                              KernelHandle& Handler) {
        return ClassName.empty() && Open(Target, {}, {}, Owner);
    }
};

class SystemShell final : public Shell {
public:
    bool Open(const std::wstring& Target, const std::wstring& Parameters, const std::wstring& Directory,
              HWND Owner) override;
    bool OpenDocument(const std::wstring& Target, const std::wstring& ClassName, HWND Owner,
                      KernelHandle& Handler) override;
};

// The shell the program uses: the system one unless a test installed another (nullptr: back
// to the system one). Returns the one it replaces.
Shell& CurrentShell();
Shell* SetShell(Shell* Replacement);

}  // namespace lh
