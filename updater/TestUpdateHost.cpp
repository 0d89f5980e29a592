// The test build of the module, never shipped: it asks 127.0.0.1 only, at the port of the tests'
// own server, and starts only setups signed by their own certificate: both passed in the environment.
// LH_TEST_HELP_HANDLER_WAIT_MS sets how long its help watches the browser it starts, for tests
// that hold their stand-in browser for as long as they need.
#include <windows.h>

#include <cwchar>

#include "platform/Help.h"
#include "updater/NetModule.h"

namespace lh {
namespace {

[[maybe_unused]] const bool helpWaitSet = [] {
    wchar_t wait[16] = L"";
    const DWORD length = GetEnvironmentVariableW(L"LH_TEST_HELP_HANDLER_WAIT_MS", wait, 16);
    if (length == 0 || length >= 16 || wcsspn(wait, L"0123456789") != length) return false;
    SetHelpHandlerWait(DWORD(wcstoul(wait, nullptr, 10)));
    return true;
}();

}  // namespace

std::wstring GetUpdateInfoURL() {
    wchar_t port[16] = L"";
    const DWORD length = GetEnvironmentVariableW(L"LH_TEST_UPDATE_PORT", port, 16);
    std::wstring digits = length > 0 && length < 16 ? port : L"";
    if (digits.empty() || digits.find_first_not_of(L"0123456789") != std::wstring::npos) digits = L"0";
    return L"http://127.0.0.1:" + digits + UpdateInfoPath;
}

std::string GetUpdateSignerSha256() {
    char pin[80] = "";
    const DWORD length = GetEnvironmentVariableA("LH_TEST_UPDATE_SIGNER_SHA256", pin, sizeof pin);
    return length > 0 && length < sizeof pin ? std::string(pin, length) : std::string();
}

}  // namespace lh
