// Setting the PC clock from a time server: the result of each kind of reply, the clock set (into a
// recorder, never the real one), the privilege, and the options dialog's reporting path, against
// the in-process responder and the local chronyd on 127.0.0.1.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "clock/settings/SyncTime.h"
#include "host/core/Printers.h"
#include "host/net/SntpReplies.h"
#include "win/net/FakeResolver.h"
#include "win/net/SntpTestServers.h"
#include "win/platform/UiTestSupport.h"
#include "win/settings/ScratchRoot.h"
#include "win/settings/SyncFakes.h"

namespace {

using lh::DateTime;
using lh::EncodeDateTime;
using lh::net::SntpPacket;
using lhtest::ResultText;
using lhtest::SntpResponder;

constexpr int64_t Ms = 1000;  // microseconds

// The responder's answers: the server's clock reads ServerReceived when the request comes in and
// ServerSent two seconds later when it answers.
const int64_t ServerReceived = lhtest::NtpTime(2024, 6, 1, 12, 0, 10);
const int64_t ServerSent = ServerReceived + 2000 * Ms;

std::vector<uint8_t> Answer(const SntpPacket& Request, void (*Change)(lhtest::ReplyFields&)) {
    lhtest::ReplyFields fields = lhtest::GoodReply(Request, ServerReceived, ServerSent);
    Change(fields);
    return lhtest::Encode(fields);
}

class SyncTimeTest : public testing::Test {
protected:
    // The PC clock reads 12:00:00.000 UTC when the request leaves and 40 ms later when the reply
    // is in.
    lhtest::SteppingClock clock{EncodeDateTime(2024, 6, 1, 12, 0, 0), 40};
    lhtest::RecordingClockSetter setter;
};

// T1 12:00:00.000, T2 12:00:10.000, T3 12:00:12.000, T4 12:00:00.040: the offset is 10.98 s and
// the clock becomes T4 + offset = 12:00:11.020 UTC; the server's two seconds of holding the
// request move nothing.
TEST_F(SyncTimeTest, ASoundReplySetsTheClockInUtcToTheArrivalTimePlusTheOffset) {
    SntpResponder responder([](const SntpPacket& r) { return Answer(r, [](lhtest::ReplyFields&) {}); });
    lhtest::RedirectedSntpExchange exchange(responder.Port());
    EXPECT_EQ(lh::SyncTime(L"time.example"), lh::SyncSucceeded);
    ASSERT_EQ(setter.set.size(), 1u);
    EXPECT_EQ(setter.set[0], EncodeDateTime(2024, 6, 1, 12, 0, 11, 20));
    EXPECT_EQ(exchange.asked, std::vector<std::wstring>{L"time.example:123"});
}

// T1 is read as the request leaves: a second spent resolving the name before it is no delay.
TEST_F(SyncTimeTest, TimeSpentBeforeTheRequestLeavesIsNoDelay) {
    SntpResponder responder([](const SntpPacket& r) { return Answer(r, [](lhtest::ReplyFields&) {}); });
    lhtest::RedirectedSntpExchange exchange(responder.Port());
    exchange.OnExchange = [&] {
        for (int i = 0; i < 25; ++i) clock.UtcNow();
    };
    EXPECT_EQ(lh::SyncTime(L"time.example"), lh::SyncSucceeded);
    EXPECT_EQ(setter.set, std::vector<DateTime>{EncodeDateTime(2024, 6, 1, 12, 0, 11, 20)});
}

// The PC clock's own send time is T1, not the reply's echo of it, which reads back in the other
// era when the PC clock is outside 1968-01-20 to 2104-02-26.
TEST(SyncTimeWithAPcClockOutOfRange, SetsTheClockToTheServersTimeAllTheSame) {
    const DateTime starts[] = {EncodeDateTime(1960, 1, 1, 12, 0, 0), EncodeDateTime(1968, 1, 20, 3, 14, 7),
                               EncodeDateTime(2104, 2, 26, 9, 42, 24), EncodeDateTime(2111, 1, 1, 12, 0, 0)};
    for (const DateTime& start : starts) {
        SCOPED_TRACE(testing::PrintToString(start));
        lhtest::SteppingClock clock{start, 40};
        lhtest::RecordingClockSetter setter;
        SntpResponder responder([](const SntpPacket& r) { return Answer(r, [](lhtest::ReplyFields&) {}); });
        lhtest::RedirectedSntpExchange exchange(responder.Port());
        EXPECT_EQ(lh::SyncTime(L"time.example"), lh::SyncSucceeded);
        EXPECT_EQ(setter.set, std::vector<DateTime>{EncodeDateTime(2024, 6, 1, 12, 0, 11, 20)});
    }
}

// Whatever comes from the server's port before a sound reply is dropped: each of the faulty
// replies ends nothing, and the sound one sets the clock.
TEST_F(SyncTimeTest, FaultyRepliesAreDroppedAndTheSoundOneAfterThemCounts) {
    SntpResponder responder(SntpResponder::Burst([](const SntpPacket& r) {
        using Fields = lhtest::ReplyFields;
        std::vector<SntpResponder::Datagram> datagrams;
        for (void (*change)(Fields&) : {
                 +[](Fields& f) { f.Size = 20; }, +[](Fields& f) { f.Mode = 3; }, +[](Fields& f) { f.Version = 0; },
                 +[](Fields& f) { f.Version = 7; }, +[](Fields& f) { f.Originate ^= 1; },
                 +[](Fields& f) { f.Leap = 3; }, +[](Fields& f) { f.Stratum = 0; }, +[](Fields& f) { f.Stratum = 16; },
                 +[](Fields& f) { f.Receive = 0; }, +[](Fields& f) { f.Transmit = 0; }})
            datagrams.push_back({Answer(r, change)});
        datagrams.push_back({Answer(r, [](Fields&) {})});
        return datagrams;
    }));
    lhtest::RedirectedSntpExchange exchange(responder.Port());
    EXPECT_EQ(lh::SyncTime(L"time.example"), lh::SyncSucceeded);
    EXPECT_EQ(setter.set, std::vector<DateTime>{EncodeDateTime(2024, 6, 1, 12, 0, 11, 20)});
}

TEST_F(SyncTimeTest, EveryOtherOutcomeLeavesTheClockAlone) {
    using Fields = lhtest::ReplyFields;
    struct Case {
        const char* name;
        SntpResponder::Answer answer;
        bool fromAnotherPort;
        int result;
    } cases[] = {
        {"server clock not set", [](const SntpPacket& r) { return Answer(r, [](Fields& f) { f.Leap = 3; }); }, false,
         lh::SyncFailed},
        {"stratum 0", [](const SntpPacket& r) { return Answer(r, [](Fields& f) { f.Stratum = 0; }); }, false,
         lh::SyncFailed},
        {"stratum 16", [](const SntpPacket& r) { return Answer(r, [](Fields& f) { f.Stratum = 16; }); }, false,
         lh::SyncFailed},
        {"no transmit time", [](const SntpPacket& r) { return Answer(r, [](Fields& f) { f.Transmit = 0; }); }, false,
         lh::SyncFailed},
        {"no receive time", [](const SntpPacket& r) { return Answer(r, [](Fields& f) { f.Receive = 0; }); }, false,
         lh::SyncFailed},
        {"version 0", [](const SntpPacket& r) { return Answer(r, [](Fields& f) { f.Version = 0; }); }, false,
         lh::SyncFailed},
        {"version 7", [](const SntpPacket& r) { return Answer(r, [](Fields& f) { f.Version = 7; }); }, false,
         lh::SyncFailed},
        {"not a server's reply", [](const SntpPacket& r) { return Answer(r, [](Fields& f) { f.Mode = 3; }); }, false,
         lh::SyncFailed},
        {"another request's reply", [](const SntpPacket& r) { return Answer(r, [](Fields& f) { f.Originate ^= 1; }); },
         false, lh::SyncFailed},
        {"47 bytes", [](const SntpPacket& r) { return Answer(r, [](Fields& f) { f.Size = 47; }); }, false,
         lh::SyncFailed},
        {"from another port", [](const SntpPacket& r) { return Answer(r, [](Fields&) {}); }, true, lh::SyncFailed},
        {"no reply", [](const SntpPacket&) -> std::optional<std::vector<uint8_t>> { return std::nullopt; }, false,
         lh::SyncFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SntpResponder responder(c.answer, c.fromAnotherPort);
        lhtest::RedirectedSntpExchange exchange(responder.Port(), 300);
        EXPECT_EQ(lh::SyncTime(L"time.example"), c.result);
        EXPECT_EQ(responder.Requests(), 1);
        EXPECT_TRUE(setter.set.empty());
    }
    // Nobody on the port: no reply came, as far as anyone can tell (a refusal can be forged).
    {
        lhtest::RedirectedSntpExchange exchange(lhtest::ClosedUdpPort(), 300);
        EXPECT_EQ(lh::SyncTime(L"time.example"), lh::SyncFailed);
    }
    // A name that does not resolve, or not in time: the server can't be reached.
    for (const auto& [lookupMs, found] : {std::pair{0u, false}, std::pair{3000u, true}}) {
        SCOPED_TRACE(lookupMs);
        lhtest::SlowResolver resolver(lookupMs, found ? std::optional(lhtest::LoopbackAddress()) : std::nullopt);
        SntpResponder responder([](const SntpPacket& r) { return Answer(r, [](Fields&) {}); });
        lhtest::RedirectedSntpExchange exchange(responder.Port(), 300, 300);
        exchange.KeepHost = true;
        EXPECT_EQ(lh::SyncTime(L"time.example"), lh::SyncUnreachable);
        EXPECT_EQ(responder.Requests(), 0);
    }
    EXPECT_TRUE(setter.set.empty());
}

TEST_F(SyncTimeTest, AClockTheSystemRefusesToSetFails) {
    SntpResponder responder([](const SntpPacket& r) { return Answer(r, [](lhtest::ReplyFields&) {}); });
    lhtest::RedirectedSntpExchange exchange(responder.Port());
    setter.succeeds = false;
    EXPECT_EQ(lh::SyncTime(L"time.example"), lh::SyncFailed);
    EXPECT_EQ(setter.set.size(), 1u);
}

// chronyd keeps this machine's time: the clock would be set to what it already reads. The time
// set is the reply's arrival plus an offset that is off by at most half the round trip (and the
// server's few milliseconds): between the readings taken around the exchange, however long a
// busy machine makes it, and far from a wrong offset of a second.
TEST(SyncTimeWithTheLocalServer, SetsTheClockToWhatItAlreadyReads) {
    const uint16_t port = lhtest::LocalNtpServerPort();
    LH_REQUIRE_LOCAL_NTP_SERVER(port);
    lhtest::RecordingClockSetter setter;
    lhtest::RedirectedSntpExchange exchange(port);
    const DateTime before = lh::CurrentTimeSource().UtcNow();
    EXPECT_EQ(lh::SyncTime(L"127.0.0.1"), lh::SyncSucceeded);
    const DateTime after = lh::CurrentTimeSource().UtcNow();
    ASSERT_EQ(setter.set.size(), 1u);
    constexpr int64_t ServerMs = 10;
    const int64_t exchangeMs = lh::MillisecondsBetween(after, before);
    SCOPED_TRACE(testing::PrintToString(setter.set[0]) + " set, exchange of " + std::to_string(exchangeMs) + " ms");
    EXPECT_GE(lh::MillisecondsBetween(setter.set[0], before), -ServerMs);
    EXPECT_LE(lh::MillisecondsBetween(setter.set[0], after), exchangeMs / 2 + ServerMs);
}

TEST(SyncResultText, ThreeTextsWithTheirLineBreaks) {
    const std::wstring unreachable =
        L"インターネット時刻サーバーに接続できませんでした。\r\n\r\n時刻サーバーのアドレスが間違っているか、\r\n"
        L"このサーバーは時刻サーバーではない可能性があります。";
    const std::wstring failed =
        L"PC内部時計の設定に失敗しました。\r\n\r\nエラーの原因は特定できません。\r\n"
        L"時間をおいて、再度時刻サーバーとの同期を試みてください。";
    const std::wstring succeeded =
        L"時刻の同期に成功しました。\r\n\r\nインターネット時刻サーバーから正常に時刻を取得し、\r\n"
        L"PC内部時計の設定が正常に行われました。";
    struct Case {
        int code;
        const std::wstring& text;
    } cases[] = {{1, unreachable}, {2, failed}, {9, succeeded}, {0, succeeded}, {3, succeeded}};
    for (const Case& c : cases) EXPECT_EQ(ResultText(c.code), c.text) << c.code;
}

// The options dialog's button: the server as typed, every result in a box after its beep, under
// the hourglass, and nothing written to the settings.
class SynchroniseNowTest : public lhtest::ScratchRootTest {
protected:
    lhtest::RecordingClockSetter setter;
    lhtest::RecordingReporter reporter;
    lh::test::TestForm owner;
};

TEST_F(SynchroniseNowTest, ReportsEachResultInItsBoxAfterItsBeep) {
    const uint16_t port = lhtest::LocalNtpServerPort();
    LH_REQUIRE_LOCAL_NTP_SERVER(port);
    SntpResponder unsynchronised(
        [](const SntpPacket& r) { return Answer(r, [](lhtest::ReplyFields& f) { f.Leap = 3; }); });
    lhtest::SlowResolver nameServer(0, std::nullopt);  // knows no name
    struct Case {
        const char* name;
        uint16_t port;
        bool lookedUp;
        int result;
        std::vector<std::wstring> events;
    } cases[] = {
        {"the local server", port, false, lh::SyncSucceeded, {L"beep i", L"information: " + ResultText(9)}},
        {"a server whose clock is not set", unsynchronised.Port(), false, lh::SyncFailed,
         {L"beep !", L"warning: " + ResultText(2)}},
        {"nobody there", lhtest::ClosedUdpPort(), false, lh::SyncFailed, {L"beep !", L"warning: " + ResultText(2)}},
        {"a name that does not resolve", port, true, lh::SyncUnreachable, {L"beep !", L"warning: " + ResultText(1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reporter.events.clear();
        setter.set.clear();
        lhtest::RedirectedSntpExchange exchange(c.port, 300);
        exchange.KeepHost = c.lookedUp;
        bool hourglass = false;
        exchange.OnExchange = [&] { hourglass = GetCursor() == LoadCursorW(nullptr, IDC_WAIT); };
        EXPECT_EQ(lh::SynchroniseNow(owner.Handle(), L"typed.example"), c.result);
        EXPECT_EQ(exchange.asked, std::vector<std::wstring>{L"typed.example:123"});
        EXPECT_EQ(reporter.events, c.events);
        EXPECT_EQ(reporter.owners, std::vector<HWND>{owner.Handle()});
        EXPECT_EQ(setter.set.size(), c.result == lh::SyncSucceeded ? 1u : 0u);
        EXPECT_TRUE(hourglass);
        EXPECT_TRUE(reporter.hourglassUnderBox);  // back to normal only once the box is closed
        EXPECT_NE(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));
        reporter.owners.clear();
    }
    EXPECT_FALSE(KeyExists(L""));  // not even the settings' key was made
}

// While the server takes its time the windows paint, their timers fire and the hourglass shows;
// input given to them meanwhile is dropped, a second synchronisation is refused without a word,
// and a request to quit is passed on once the exchange is over.
TEST_F(SynchroniseNowTest, WhileTheServerTakesItsTimeTheWindowsGoOnButTakeNoInput) {
    // The server answers once the test has seen all it looks for, however long that takes here.
    const lh::KernelHandle seen(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    SntpResponder slow([&](const SntpPacket& r) {
        WaitForSingleObject(seen.Get(), 10000);
        return Answer(r, [](lhtest::ReplyFields&) {});
    });
    lhtest::RedirectedSntpExchange exchange(slow.Port(), 15000);
    int paints = 0, ticks = 0, paintsDuring = -1, ticksDuring = -1, second = 0;
    bool secondAsked = false;
    std::vector<std::string> input;
    owner.OnPaint = [&](lh::ui::Component*, lh::ui::Canvas&) { ++paints; };
    owner.OnKeyDown = [&](lh::ui::Component*, WORD&, lh::ui::TShiftState) { input.push_back("key"); };
    owner.OnMouseDown = [&](lh::ui::Component*, lh::ui::TMouseButton, lh::ui::TShiftState, int, int) {
        input.push_back("mouse");
    };
    lh::ui::Timer timer;
    timer.SetInterval(50);
    timer.SetOnTimer([&](lh::ui::Component*) {
        ++ticks;
        if (!secondAsked || paints == 0 || paintsDuring >= 0) return;
        paintsDuring = paints;
        ticksDuring = ticks;
        SetEvent(seen.Get());
    });
    // A key typed as the keyboard gives it: outside an exchange it reaches the focused window.
    auto typeKey = [] {
        INPUT keys[2] = {};
        keys[0].type = keys[1].type = INPUT_KEYBOARD;
        keys[0].ki.wVk = keys[1].ki.wVk = 'A';
        keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, keys, sizeof(INPUT));
    };
    SetForegroundWindow(owner.Handle());
    SetFocus(owner.Handle());
    typeKey();
    lh::test::PumpUntil([&] { return !input.empty(); });
    ASSERT_EQ(input, std::vector<std::string>{"key"});
    input.clear();

    bool hourglassDuring = false;
    lh::test::TimedSteps steps({[&] {
                                    paints = ticks = 0;
                                    InvalidateRect(owner.Handle(), nullptr, FALSE);
                                    typeKey();
                                    PostMessageW(owner.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, lh::test::At(5, 5));
                                    PostMessageW(owner.Handle(), WM_LBUTTONUP, 0, lh::test::At(5, 5));
                                    PostMessageW(owner.Handle(), WM_KEYDOWN, VK_SPACE, 1);
                                    PostQuitMessage(3);
                                },
                                [&] {
                                    hourglassDuring = GetCursor() == LoadCursorW(nullptr, IDC_WAIT);
                                    second = lh::SynchroniseNow(owner.Handle(), L"again.example");
                                    secondAsked = true;
                                }},
                               150);
    EXPECT_EQ(lh::SynchroniseNow(owner.Handle(), L"typed.example"), lh::SyncSucceeded);
    EXPECT_TRUE(steps.Done());
    EXPECT_GE(paintsDuring, 1);
    EXPECT_GE(ticksDuring, 1);
    EXPECT_TRUE(hourglassDuring);
    EXPECT_EQ(second, lh::SyncBusy);
    EXPECT_EQ(exchange.asked, std::vector<std::wstring>{L"typed.example:123"});
    EXPECT_EQ(reporter.events, (std::vector<std::wstring>{L"beep i", L"information: " + ResultText(9)}));
    EXPECT_EQ(setter.set.size(), 1u);
    MSG quit{};
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 3u);
    lh::test::Pump();
    EXPECT_EQ(input, std::vector<std::string>{});
}

// The name of the server is looked up while the windows go on: their timers fire all through a
// slow lookup, and the reply's wait counts from the request after it.
TEST_F(SynchroniseNowTest, WhileTheNameIsLookedUpTheWindowsGoOn) {
    // The lookup outlasts the reply's wait, and goes on until the timer has fired a few times
    // during it, however long that takes here (at most the exchange's limit for lookups).
    constexpr unsigned ReplyWaitMs = 1000, LookupMs = 1200;
    constexpr int Ticks = 8;
    lhtest::SlowResolver nameServer(lh::net::WinsockSntpExchange::DefaultResolveTimeoutMs);
    SntpResponder server([](const SntpPacket& r) { return Answer(r, [](lhtest::ReplyFields&) {}); });
    lhtest::RedirectedSntpExchange exchange(server.Port(), ReplyWaitMs,
                                            2 * lh::net::WinsockSntpExchange::DefaultResolveTimeoutMs);
    exchange.KeepHost = true;
    int ticks = 0, during = 0;
    ULONGLONG firstDuring = 0;
    lh::ui::Timer timer;
    timer.SetInterval(50);
    timer.SetOnTimer([&](lh::ui::Component*) {
        ++ticks;
        if (!nameServer.Running()) return;
        if (during++ == 0) firstDuring = GetTickCount64();
        if (during >= Ticks && GetTickCount64() - firstDuring >= LookupMs) nameServer.EndLookups();
    });
    EXPECT_EQ(lh::SynchroniseNow(owner.Handle(), L"typed.example"), lh::SyncSucceeded);
    const std::vector<lhtest::SlowResolver::Lookup> lookups = nameServer.Lookups();
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_EQ(lookups[0].Host, L"typed.example");
    EXPECT_GE(during, Ticks) << "of " << ticks << " ticks";
    EXPECT_EQ(reporter.events, (std::vector<std::wstring>{L"beep i", L"information: " + ResultText(9)}));
    EXPECT_EQ(setter.set.size(), 1u);
}

// The system-time privilege, in tokens of this process: copies, so the process keeps its own.
class SystemTimePrivilegeTest : public testing::Test {
protected:
    void SetUp() override {
        HANDLE process = nullptr;
        ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_ALL_ACCESS, &process));
        ASSERT_TRUE(DuplicateTokenEx(process, TOKEN_ALL_ACCESS, nullptr, SecurityImpersonation, TokenPrimary, &holding));
        LUID luid;
        ASSERT_TRUE(LookupPrivilegeValueW(nullptr, SE_SYSTEMTIME_NAME, &luid));
        LUID_AND_ATTRIBUTES removed{luid, 0};
        ASSERT_TRUE(CreateRestrictedToken(process, 0, 0, nullptr, 1, &removed, 0, nullptr, &lacking));
        CloseHandle(process);
        ASSERT_EQ(Enabled(holding), std::optional<bool>(false)) << "this process's token should hold it, off";
        ASSERT_EQ(Enabled(lacking), std::nullopt);
    }
    void TearDown() override {
        if (holding) CloseHandle(holding);
        if (lacking) CloseHandle(lacking);
    }

    // Whether Token holds the privilege and has it on; nothing when it does not hold it.
    static std::optional<bool> Enabled(HANDLE Token) {
        LUID luid;
        LookupPrivilegeValueW(nullptr, SE_SYSTEMTIME_NAME, &luid);
        DWORD size = 0;
        GetTokenInformation(Token, TokenPrivileges, nullptr, 0, &size);
        std::vector<BYTE> buffer(size);
        if (!GetTokenInformation(Token, TokenPrivileges, buffer.data(), size, &size)) return std::nullopt;
        const auto* privileges = reinterpret_cast<const TOKEN_PRIVILEGES*>(buffer.data());
        for (DWORD i = 0; i < privileges->PrivilegeCount; ++i) {
            const LUID& p = privileges->Privileges[i].Luid;
            if (p.LowPart == luid.LowPart && p.HighPart == luid.HighPart)
                return (privileges->Privileges[i].Attributes & SE_PRIVILEGE_ENABLED) != 0;
        }
        return std::nullopt;
    }

    HANDLE holding = nullptr;
    HANDLE lacking = nullptr;
};

TEST_F(SystemTimePrivilegeTest, IsOnForTheCallOnlyAndGoesBackAsItWas) {
    std::optional<bool> during;
    EXPECT_TRUE(lh::WithSystemTimePrivilege(holding, [&] {
        during = Enabled(holding);
        return true;
    }));
    EXPECT_EQ(during, std::optional<bool>(true));
    EXPECT_EQ(Enabled(holding), std::optional<bool>(false));
    // What the call returns is what setting the clock gave.
    EXPECT_FALSE(lh::WithSystemTimePrivilege(holding, [] { return false; }));
    EXPECT_EQ(Enabled(holding), std::optional<bool>(false));
}

// The adjustment succeeds even for a privilege the token does not hold: the clock must not be
// touched then, and the result is a failure.
TEST_F(SystemTimePrivilegeTest, ATokenWithoutItNeverReachesTheClock) {
    for (HANDLE token : {lacking, HANDLE(nullptr)}) {
        bool reached = false;
        EXPECT_FALSE(lh::WithSystemTimePrivilege(token, [&] {
            reached = true;
            return true;
        }));
        EXPECT_FALSE(reached);
    }
}

// The real boxes: a warning with its caption and text, closed by its OK button.
TEST(MessageBoxReporter, ShowsTheBoxWithItsCaptionAndText) {
    lh::test::TestForm owner;
    struct Case {
        lh::MessageKind kind;
        const wchar_t* caption;
    } cases[] = {{lh::MessageKind::Warning, L"警告"}, {lh::MessageKind::Information, L"情報"}};
    for (const Case& c : cases) {
        std::wstring caption, text;
        bool iconShown = false;
        lh::test::TimedSteps close({[&] {
                                       const HWND box = FindWindowW(L"#32770", nullptr);
                                       caption = lh::test::WindowText(box);
                                       for (HWND child = GetWindow(box, GW_CHILD); child;
                                            child = GetWindow(child, GW_HWNDNEXT)) {
                                           wchar_t kind[16] = {};
                                           GetClassNameW(child, kind, 16);
                                           if (_wcsicmp(kind, L"Static") != 0) continue;
                                           if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                                               iconShown = SendMessageW(child, STM_GETICON, 0, 0) != 0;
                                           else if (text.empty())
                                               text = lh::test::WindowText(child);
                                       }
                                       PostMessageW(box, WM_COMMAND, IDOK, 0);
                                   }},
                                   200);
        lh::MessageBoxReporter().ShowMessage(owner.Handle(), c.kind, L"一行目\r\n二行目");
        EXPECT_TRUE(close.Done());
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(text, L"一行目\r\n二行目");
        EXPECT_TRUE(iconShown);
    }
}

}  // namespace
