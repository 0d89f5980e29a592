/*
 * SystemShell passes open requests to ShellExecute. CurrentShell returns the installed replacement
 * if there is one, or else a single SystemShell that is built on the first call. SetShell swaps
 * that replacement and gives back the one it held.
 */
#include "platform/Shell.h"

#include <shellapi.h>

namespace lh {
namespace {

Shell* installed = nullptr;

}  // namespace

bool SystemShell::Open(const std::wstring& Target, const std::wstring& Parameters, const std::wstring& Directory,
                       HWND Owner) {
    // ShellExecuteW returns an error code in the form of an HINSTANCE; only values above 32 mean
    // success.
    auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(Owner, L"open", Target.c_str(), Parameters.empty() ? nullptr : Parameters.c_str(),
                      Directory.empty() ? nullptr : Directory.c_str(), SW_SHOW));
    return result > 32;
}

bool SystemShell::OpenDocument(const std::wstring& Target, const std::wstring& ClassName, HWND Owner,
                               KernelHandle& Handler) {
    SHELLEXECUTEINFOW info{sizeof info};
    // NOCLOSEPROCESS asks for the started process's handle.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;  // the caller says what failed
    if (!ClassName.empty()) info.fMask |= SEE_MASK_CLASSNAME;
    info.hwnd = Owner;
    info.lpVerb = L"open";
    info.lpFile = Target.c_str();
    info.lpClass = ClassName.empty() ? nullptr : ClassName.c_str();
    info.nShow = SW_SHOW;
    const bool opened = ShellExecuteExW(&info) != FALSE;
    // hProcess can be null even on success. Reset also closes any handle that Handler held before.
    Handler.Reset(opened ? info.hProcess : nullptr);
    return opened;
}

Shell& CurrentShell() {
    static SystemShell system;
    return installed ? *installed : system;
}

// Passing nullptr brings back the system shell.
Shell* SetShell(Shell* Replacement) {
    Shell* previous = installed;
    installed = Replacement;
    return previous;
}

}  // namespace lh
