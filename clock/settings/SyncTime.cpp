/*
 * Synchronises the system clock with an SNTP server and reports the result. SyncTime builds a
 * request stamped with the current UTC time. It runs the exchange through the current SntpExchange
 * while window messages are pumped, stamps the arrival of an accepted reply and sets the clock to
 * the corrected time. The clock setter and the message reporter sit behind Replaceable objects, so
 * both can be swapped out. SyncTimeReported wraps SyncTime with a wait cursor, a beep and a
 * message box.
 */
#include "clock/settings/SyncTime.h"

#include <vector>

#include "clock/core/TimeSource.h"
#include "platform/Handles.h"
#include "platform/Replaceable.h"
#include "platform/net/SntpExchange.h"
#include "platform/ui/HeldInputWait.h"

namespace lh {
namespace {

// The default setter and its seam are function-local statics, so both exist before the first use,
// whatever the initialisation order.
Replaceable<ClockSetter>& ClockSetters() {
    static SystemClockSetter system;
    static Replaceable<ClockSetter> seam(system);
    return seam;
}

Replaceable<SyncReporter>& SyncReporters() {
    static MessageBoxReporter boxes;
    static Replaceable<SyncReporter> seam(boxes);
    return seam;
}

// The NTP epoch on the DateTime millisecond scale; subtracting it counts from 1900-01-01.
constexpr int64_t NtpEpochMilliseconds = EncodeDate(1900, 1, 1).Milliseconds;

int64_t NtpMicroseconds(DateTime Utc) { return (Utc.Milliseconds - NtpEpochMilliseconds) * 1000; }

DateTime FromNtpMicroseconds(int64_t Microseconds) {
    // Rounds to the nearest millisecond: 1,500 microseconds gives (1500 + 500) / 1000 = 2 ms after
    // the epoch.
    return {(Microseconds + 500) / 1000 + NtpEpochMilliseconds};
}

// It stays while the exchange holds the input back: no window asks for its own cursor meanwhile.
class HourglassCursor {
public:
    HourglassCursor() : previous_(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
    ~HourglassCursor() { SetCursor(previous_); }
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;

private:
    HCURSOR previous_;
};

}  // namespace

void SyncResultText(int Code, std::wstring& S) {
    // Any code other than SyncUnreachable and SyncFailed gets the success text.
    switch (Code) {
    case SyncUnreachable:
        S = L"インターネット時刻サーバーに接続できませんでした。\r\n\r\n時刻サーバーのアドレスが間違っているか、\r\n"
            L"このサーバーは時刻サーバーではない可能性があります。";
        break;
    case SyncFailed:
        S = L"PC内部時計の設定に失敗しました。\r\n\r\nエラーの原因は特定できません。\r\n"
            L"時間をおいて、再度時刻サーバーとの同期を試みてください。";
        break;
    default:
        S = L"時刻の同期に成功しました。\r\n\r\nインターネット時刻サーバーから正常に時刻を取得し、\r\n"
            L"PC内部時計の設定が正常に行われました。";
    }
}

bool WithSystemTimePrivilege(HANDLE Token, const std::function<bool()>& Set) {
    TOKEN_PRIVILEGES enable{1, {{{}, SE_PRIVILEGE_ENABLED}}};
    // Fills in the LUID that the enable request needs for the system-time privilege.
    if (!LookupPrivilegeValueW(nullptr, SE_SYSTEMTIME_NAME, &enable.Privileges[0].Luid)) return false;
    TOKEN_PRIVILEGES previous{};
    DWORD previousSize = sizeof(previous);
    if (!AdjustTokenPrivileges(Token, FALSE, &enable, sizeof(previous), &previous, &previousSize)) return false;
    // Also a success when the token lacks the privilege: only the last error tells.
    const bool enabled = GetLastError() != ERROR_NOT_ALL_ASSIGNED;
    const bool set = enabled && Set();
    // The previous state lists only what the call changed: a privilege that was already on stays on.
    AdjustTokenPrivileges(Token, FALSE, &previous, 0, nullptr, nullptr);
    return set;
}

bool SystemClockSetter::SetUtc(const DateTime& Utc) {
    const DateTimeFields f = DecodeDateTime(Utc);
    // SetSystemTime ignores the day-of-week field, so 0 is passed.
    const SYSTEMTIME time{WORD(f.Year),   WORD(f.Month),  0, WORD(f.Day), WORD(f.Hour), WORD(f.Minute),
                          WORD(f.Second), WORD(f.Millisecond)};
    KernelHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, token.Put())) return false;
    // The privilege is enabled only around SetSystemTime and returned to its earlier state
    // afterwards.
    return WithSystemTimePrivilege(token.Get(), [&] { return SetSystemTime(&time) != FALSE; });
}

ClockSetter& CurrentClockSetter() { return ClockSetters().Current(); }
ClockSetter* SetClockSetter(ClockSetter* Replacement) { return ClockSetters().Install(Replacement); }

int SyncTime(const std::wstring& Host) {
    // The wait below handles window messages: none of them may start a second exchange.
    static bool running = false;
    if (running) return SyncBusy;
    running = true;
    struct Done {
        // The destructor clears the flag on every return path, including the early returns after
        // the exchange.
        ~Done() { running = false; }
    } done;

    TimeSource& clock = CurrentTimeSource();
    int64_t sent = 0, arrived = 0;
    net::SntpPacket request{};
    const net::SntpMakeRequest makeRequest = [&] {
        // The sent stamp is taken when the request is built, so the stamp, the request contents
        // and the later offset calculation use the same moment.
        sent = NtpMicroseconds(clock.UtcNow());
        request = net::SntpRequest(sent);
        return request;
    };
    net::SntpServerTimes times;
    const net::SntpAccept accept = [&](std::span<const uint8_t> datagram) {
        // Replies that do not match the last request are rejected here, before any arrival time is
        // taken.
        if (net::CheckSntpReply(datagram, request, times) != net::SntpReplyStatus::Usable) return false;
        arrived = NtpMicroseconds(clock.UtcNow());
        return true;
    };
    ui::HeldInputWait windowsGoOn;
    // The exchange waits through HeldInputWait, so windows keep processing messages during the
    // network wait.
    const net::SntpWait wait = [&](void* event, unsigned ms) { windowsGoOn.Wait(event, ms); };
    std::vector<uint8_t> reply;
    switch (net::CurrentSntpExchange().Exchange(Host, net::SntpPort, makeRequest, accept, wait, reply)) {
    case net::SntpExchangeStatus::Failed: return SyncUnreachable;
    case net::SntpExchangeStatus::TimedOut: return SyncFailed;
    case net::SntpExchangeStatus::Replied: break;
    }
    // Combines the send stamp, the server's times and the arrival stamp into one UTC time, back on
    // the DateTime scale.
    const DateTime corrected = FromNtpMicroseconds(net::SntpCorrectedTime(sent, times, arrived));
    return CurrentClockSetter().SetUtc(corrected) ? SyncSucceeded : SyncFailed;
}

void MessageBoxReporter::Beep(UINT Sound) { MessageBeep(Sound); }

void MessageBoxReporter::ShowMessage(HWND Owner, MessageKind Kind, const std::wstring& Text) {
    const bool warning = Kind == MessageKind::Warning;
    // The system's icon as a user icon: the box then makes no sound of its own after the beep.
    MSGBOXPARAMSW box{};
    box.cbSize = sizeof(box);
    box.hwndOwner = Owner;
    box.lpszText = Text.c_str();
    // Both the caption and the icon follow the message kind.
    box.lpszCaption = warning ? L"警告" : L"情報";
    box.dwStyle = MB_OK | MB_USERICON;
    box.lpszIcon = warning ? IDI_WARNING : IDI_INFORMATION;
    MessageBoxIndirectW(&box);
}

SyncReporter& CurrentSyncReporter() { return SyncReporters().Current(); }
SyncReporter* SetSyncReporter(SyncReporter* Replacement) { return SyncReporters().Install(Replacement); }

int SyncTimeReported(HWND Owner, const std::wstring& Host, bool ReportSuccess) {
    HourglassCursor hourglass;
    const int code = SyncTime(Host);
    // A busy call returns silently, a success is shown only on request, and a failure is always
    // shown.
    if (code == SyncBusy || (code == SyncSucceeded && !ReportSuccess)) return code;
    std::wstring text;
    SyncResultText(code, text);
    const bool succeeded = code == SyncSucceeded;
    SyncReporter& reporter = CurrentSyncReporter();
    // The beep comes before the box, whose user icon makes no sound of its own.
    reporter.Beep(succeeded ? MB_ICONASTERISK : MB_ICONEXCLAMATION);
    reporter.ShowMessage(Owner, succeeded ? MessageKind::Information : MessageKind::Warning, text);
    return code;
}

}  // namespace lh
