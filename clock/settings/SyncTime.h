#pragma once
// Setting the PC clock from an Internet time server: one SNTP exchange, the clock set to the
// server's time, and the result reported after its beep. The exchange runs on the calling (GUI)
// thread under the hourglass until the server answers or the wait ends; meanwhile the thread's
// windows paint and their timers fire, but keyboard and mouse input is held back and dropped.
#include <windows.h>

#include <functional>
#include <string>

#include "clock/core/DateTime.h"

namespace lh {

// Results, as SyncResultText reads them.
inline constexpr int SyncUnreachable = 1;  // the name did not resolve in time, or the request could not go out
inline constexpr int SyncFailed = 2;       // no usable time came back, or the clock could not be set
inline constexpr int SyncSucceeded = 9;
inline constexpr int SyncBusy = -1;        // an exchange was already under way: nothing done, nothing told

// The message for a result; any code other than 1 and 2 is success.
void SyncResultText(int Code, std::wstring& S);

// Setting the PC clock, behind a seam: tests never set the real one.
class ClockSetter {
public:
    virtual ~ClockSetter() = default;
    // False when the clock was not set.
    virtual bool SetUtc(const DateTime& Utc) = 0;
};

// SetSystemTime, with the system-time privilege enabled for the call only. The clock is set in
// UTC, so the time-zone bias (and a change of daylight saving time) plays no part.
class SystemClockSetter final : public ClockSetter {
public:
    bool SetUtc(const DateTime& Utc) override;
};

// The setter the program uses: the system one unless a test installed another (nullptr: the
// system one again). Returns the one it replaces.
ClockSetter& CurrentClockSetter();
ClockSetter* SetClockSetter(ClockSetter* Replacement);

// Runs Set with the system-time privilege enabled in Token (opened with TOKEN_ADJUST_PRIVILEGES
// and TOKEN_QUERY), then puts the privilege back as it was. False, without running Set, when the
// token does not hold the privilege or cannot be adjusted; else what Set returns.
bool WithSystemTimePrivilege(HANDLE Token, const std::function<bool()>& Set);

// One exchange with Host on the SNTP port and, on a usable reply, the clock set to the server's
// time: the result code. Datagrams that fail the checks are dropped, and the wait goes on for a
// usable one.
int SyncTime(const std::wstring& Host);

enum class MessageKind { Warning, Information };

// The beep and the message box of a result, behind a seam so that tests see them.
class SyncReporter {
public:
    virtual ~SyncReporter() = default;
    // MessageBeep's sound type.
    virtual void Beep(UINT Sound) = 0;
    // A box with one OK button: caption "警告" and the warning icon, or "情報" and the information
    // icon. Returns when it is closed.
    virtual void ShowMessage(HWND Owner, MessageKind Kind, const std::wstring& Text) = 0;
};

class MessageBoxReporter final : public SyncReporter {
public:
    void Beep(UINT Sound) override;
    void ShowMessage(HWND Owner, MessageKind Kind, const std::wstring& Text) override;
};

SyncReporter& CurrentSyncReporter();
SyncReporter* SetSyncReporter(SyncReporter* Replacement);

// SyncTime under the hourglass. A failure is reported by a warning beep and box; a success by an
// information beep and box when ReportSuccess is set, else not at all; SyncBusy not at all. The hourglass stays until
// the box is closed. Returns the result code.
int SyncTimeReported(HWND Owner, const std::wstring& Host, bool ReportSuccess);

// The options dialog's "今すぐ同期(&U)": the server as typed in its box, no question asked, nothing
// saved, every result reported in a box.
inline int SynchroniseNow(HWND Owner, const std::wstring& Server) { return SyncTimeReported(Owner, Server, true); }

}  // namespace lh
