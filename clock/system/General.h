#pragma once
// Routines shared by the clock and the update module: registered message names, posting to the
// other program's windows, the single-instance guard, version strings.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace lh {

inline constexpr const wchar_t* MainActiveMessageName = L"LUMEN HOUR Main Active Message";
inline constexpr const wchar_t* MainExitMessageName = L"LUMEN HOUR Main Exit Message";
inline constexpr const wchar_t* NetworkExitMessageName = L"LUMEN HOUR Network Exit Message";
inline constexpr const wchar_t* NetworkError0MessageName = L"LUMEN HOUR Network Error 0 Message";
inline constexpr const wchar_t* NetworkError1MessageName = L"LUMEN HOUR Network Error 1 Message";
inline constexpr const wchar_t* NetworkError2MessageName = L"LUMEN HOUR Network Error 2 Message";

// The five names the clock registers, in this order.
inline constexpr const wchar_t* MessageNames[5] = {MainActiveMessageName, MainExitMessageName,
                                                   NetworkError0MessageName, NetworkError1MessageName,
                                                   NetworkError2MessageName};
// The five names the module registers, in this order.
inline constexpr const wchar_t* NetMessageNames[5] = {MainExitMessageName, NetworkExitMessageName,
                                                      NetworkError0MessageName, NetworkError1MessageName,
                                                      NetworkError2MessageName};

inline constexpr uint32_t MaxTopWindows = 500;

struct TopWindowList {
    uint32_t Count = 0;
    HWND Windows[MaxTopWindows];
};

// Collects at most the first 500 top-level windows in the system's order; returns the count.
uint32_t EnumTopWindows(TopWindowList& List);
BOOL CALLBACK EnumTopWindowsProc(HWND Window, LPARAM List);

// Posts Msg (0, 0) to every top-level window whose class name equals ClassName (ASCII case
// ignored) and whose caption contains Caption. An empty Caption matches nothing.
void PostToWindows(const std::wstring& ClassName, const std::wstring& Caption, UINT Msg);

// The windows PostToWindows posts to, in the system's order.
std::vector<HWND> FindTopWindows(const std::wstring& ClassName, const std::wstring& Caption);

// PostToWindows for a wake-up: each window's process may first take the foreground, which only
// the process the user is working in can grant. Returns the processes granted it.
std::vector<DWORD> WakeWindows(const std::wstring& ClassName, const std::wstring& Caption, UINT Msg);

// Creates the named mutex (owned, never closed) and tells whether it existed already.
bool IsAlreadyRunning(const std::wstring& Name);

// One string of FileName's version block, looked up under its first translation.
// Empty when the file or key has none; "UnKnown" when the block has no translation table.
void GetVersionInfo(const std::wstring& FileName, const std::wstring& Key, std::wstring& Value);

bool IsWinNT();
bool IsWinXPOrLater();

// Full path of the running program.
std::wstring GetModuleFileNameString(HMODULE module = nullptr);

}  // namespace lh
