#include "platform/Shell.h"

#include <shellapi.h>

namespace lh {
namespace {

Shell* installed = nullptr;

}  // namespace

bool SystemShell::Open(const std::wstring& Target, const std::wstring& Parameters, const std::wstring& Directory,
                       HWND Owner) {
    auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(Owner, L"open", Target.c_str(), Parameters.empty() ? nullptr : Parameters.c_str(),
                      Directory.empty() ? nullptr : Directory.c_str(), SW_SHOW));
    return result > 32;
}

bool SystemShell::OpenWithClass(const std::wstring& Target, const std::wstring& ClassName, HWND Owner) {
    SHELLEXECUTEINFOW info{sizeof info};
    info.fMask = SEE_MASK_CLASSNAME | SEE_MASK_FLAG_NO_UI;  // the caller says what failed
    info.hwnd = Owner;
    info.lpVerb = L"open";
    info.lpFile = Target.c_str();
    info.lpClass = ClassName.c_str();
    info.nShow = SW_SHOW;
    return ShellExecuteExW(&info) != FALSE;
}

Shell& CurrentShell() {
    static SystemShell system;
    return installed ? *installed : system;
}

Shell* SetShell(Shell* Replacement) {
    Shell* previous = installed;
    installed = Replacement;
    return previous;
}

}  // namespace lh
