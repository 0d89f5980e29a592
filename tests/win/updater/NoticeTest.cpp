// The notice window in this process, with a fake HTTP client (or the real one against the tests'
// own server), a scratch settings root and a stand-in clock window that records its messages.
#include "updater/frmNote.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clock/core/DataFiles.h"
#include "clock/system/General.h"
#include "platform/Text.h"
#include "tests/win/net/HttpTestServers.h"
#include "tests/win/platform/UiTestSupport.h"
#include "tests/win/settings/ScratchRoot.h"
#include "tests/win/ui/PngFile.h"
#include "tests/win/updater/StandInClock.h"
#include "updater/ApplicationWindow.h"
#include "updater/UpdateInfo.h"

namespace {

using lh::test::Pump;
using lh::test::PumpFor;
using lh::test::PumpUntil;
using lhtest::RawValue;
using lhtest::StandInClock;

const std::string NewDat = "[Lumen Hour New Version]\r\n2.0.0.0\r\nhttp://127.0.0.1/archive/lh/setup.exe\r\n4321\r\n";
// The three fixed captions of lblMsg. The tests compare them with Caption() character for
// character, so any change to the notice's resources must be made here as well.
const wchar_t* const UpToDateText = L"現在のるーめんあわーは最新版です。アップデートの必要はありません。";
const wchar_t* const NoAnswerText = L"サーバーに接続できませんでした。ここをクリックしてヘルプを確認してください。";
const wchar_t* const InvalidText = L"サーバーから取得した情報が不正です。ここをクリックしてヘルプを確認してください。";

// Joins the name to the folder of this test executable. lumennet.exe and the version fixtures are
// therefore looked up next to the test binary and not in the working directory.
std::wstring Beside(const wchar_t* name) { return lh::ExtractFilePath(lh::GetModuleFileNameString()) + name; }

// Answers each request with a result and a body, through the handlers as the real client does.
class FakeHttp final : public lh::net::HttpClient {
public:
    // Works synchronously, in the order the notice relies on: it records the request, notes
    // whether a log handler was passed, and runs the DuringRequest hook. Then it either returns
    // the preset error without calling any handler, or announces the body's size through
    // OnWorkBegin and hands the whole body to OnWork in one piece. An empty body still reaches
    // OnWorkBegin(0) and ends with no error, which is how the "empty" case reaches the invalid
    // state.
    lh::net::HttpResult Get(const lh::net::HttpRequest& Request, const lh::net::HttpHandlers& Handlers) override {
        requests.push_back(Request);
        logged = static_cast<bool>(Handlers.OnLog);
        // Get is called from inside TfrmNote's constructor. A hook that posts and pumps messages
        // here therefore reaches a notice that is still being built.
        if (DuringRequest) DuringRequest();
        lh::net::HttpResult result;
        result.Error = error;
        if (error != lh::net::HttpError::None) return result;
        // A false from OnWorkBegin is reported as Dropped, the same error a handler refusing the
        // data would cause.
        if (Handlers.OnWorkBegin && !Handlers.OnWorkBegin(int64_t(body.size()))) {
            result.Error = lh::net::HttpError::Dropped;
            return result;
        }
        if (Handlers.OnWork && !body.empty() && !Handlers.OnWork(body, int64_t(body.size())))
            result.Error = lh::net::HttpError::Dropped;
        return result;
    }
    // Nothing to cancel: Get has already returned by the time anyone could call this.
    void Cancel() override {}

    lh::net::HttpError error = lh::net::HttpError::None;
    std::string body = NewDat;
    // Set by a test to act in the middle of the check, for example posting the exit message; left
    // empty, nothing extra happens.
    std::function<void()> DuringRequest;
    std::vector<lh::net::HttpRequest> requests;
    // Stays true after the first request that carried an OnLog handler. It is reset on each Get,
    // so it describes the latest request only.
    bool logged = false;
};

// ScratchRootTest supplies the settings root, its tree, Plant and FullPath. Every notice here
// reads its proxy settings and "Internet Settings" from that scratch place, never from the user's
// own keys.
class NoticeTest : public lhtest::ScratchRootTest {
protected:
    void SetUp() override {
        ScratchRootTest::SetUp();
        // Exceptions the UI layer would show in a box are collected instead. Tests can then
        // compare conversion errors by text, or require that none happened.
        lh::ui::App().OnException = [this](const std::exception& e) { errors.push_back(e.what()); };
    }
    void TearDown() override {
        // The notice is destroyed while OnException still points at errors and before the scratch
        // root goes. Its slide threads and timers therefore end against a fixture that still
        // exists.
        note.reset();
        lh::ui::App().OnException = nullptr;
        ScratchRootTest::TearDown();
    }

    // Destroying the previous notice first keeps at most one notice alive, which FindWindowW and
    // PostToWindows below depend on. The constructor runs the whole check before returning, so
    // State() and the caption can be read right after Open.
    lh::TfrmNote& Open(std::vector<std::wstring> args, lh::net::HttpClient* client = nullptr) {
        note.reset();
        note = std::make_unique<lh::TfrmNote>(lh::NoteOptions{
            .Arguments = std::move(args),
            .ProgramPath = Beside(L"lumennet.exe"),
            .Resources = GetModuleHandleW(nullptr),
            .UpdateInfoURL = L"http://127.0.0.1:9/archive/lh/new.dat",
            .SettingsRoot = root,
            .InternetSettingsRoot = {HKEY_CURRENT_USER, FullPath(L"Internet Settings")},
            .Http = client ? client : &http,
            .Owner = application.Handle()});
        return *note;
    }
    // Until the opening slide has ended (it enables tmrCount).
    bool Opened() { return PumpUntil([&] { return note->tmrCount.Enabled(); }); }
    // SendMessageW returns only after the notice has handled the event, so its effect can be
    // checked on the next line. Only the press carries MK_LBUTTON; coordinates are client
    // coordinates.
    void SendMouse(UINT msg, int x, int y) { SendMessageW(note->Handle(), msg, msg == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(x, y)); }
    // The point 60,60 lies inside lblMsg at its designed place: left 2 and top 40, 134 by 48,
    // which covers x 2 to 135 and y 40 to 87.
    void ClickMessage() {
        SendMouse(WM_LBUTTONDOWN, 60, 60);
        SendMouse(WM_LBUTTONUP, 60, 60);
    }

    // The owner of every notice. Its title is NetApplicationTitle, which is also the title
    // PostToWindows searches for.
    lh::ApplicationWindow application{lh::NetApplicationTitle};
    FakeHttp http;
    std::vector<std::string> errors;
    std::unique_ptr<lh::TfrmNote> note;
};

// Each case reconfigures the fake client and reopens the notice, so no state carries over from the
// previous case. The "longer than a new.dat" body is a valid file followed by MaxUpdateInfoBytes
// zero bytes.
TEST_F(NoticeTest, TheCheckDecidesTheStateAndItsText) {
    using lh::net::HttpError;
    const struct {
        const char* Name;
        HttpError Error;
        std::string Body;
        std::vector<std::wstring> Args;
        int32_t State;
        std::wstring Text;
    } cases[] = {
        {"new version", HttpError::None, NewDat, {L"/u:10", L"/v:1.0.0.0"}, lh::NoteStateNewVersion,
         L"新バージョン ver.2.0.0.0 が公開されています。ここをクリックするとダウンロードします。"},
        {"same version", HttpError::None, NewDat, {L"/u:10", L"/v:2.0.0.0"}, lh::NoteStateUpToDate, UpToDateText},
        {"no /v:", HttpError::None, NewDat, {L"/u:10"}, lh::NoteStateNewVersion,
         L"新バージョン ver.2.0.0.0 が公開されています。ここをクリックするとダウンロードします。"},
        {"second argument not /v:", HttpError::None, NewDat, {L"/u:10", L"/V:2.0.0.0"}, lh::NoteStateNewVersion,
         L"新バージョン ver.2.0.0.0 が公開されています。ここをクリックするとダウンロードします。"},
        {"404", HttpError::ErrorStatus, "", {L"/u:10", L"/v:1.0.0.0"}, lh::NoteStateNoAnswer, NoAnswerText},
        {"refused", HttpError::ConnectFailed, "", {L"/u:10", L"/v:1.0.0.0"}, lh::NoteStateNoAnswer, NoAnswerText},
        {"read time-out", HttpError::ReadTimedOut, "", {L"/u:10", L"/v:1.0.0.0"}, lh::NoteStateNoAnswer,
         NoAnswerText},
        {"invalid", HttpError::None, "<html>404</html>", {L"/u:10", L"/v:1.0.0.0"}, lh::NoteStateInvalid, InvalidText},
        {"empty", HttpError::None, "", {L"/u:10", L"/v:1.0.0.0"}, lh::NoteStateInvalid, InvalidText},
        // A setup of fewer than one byte cannot be downloaded: no download is offered.
        {"size -1", HttpError::None,
         "[Lumen Hour New Version]\r\n2.0.0.0\r\nhttp://127.0.0.1/archive/lh/setup.exe\r\n-1\r\n",
         {L"/u:10", L"/v:1.0.0.0"}, lh::NoteStateInvalid, InvalidText},
        {"size $FFFFFFFF", HttpError::None,
         "[Lumen Hour New Version]\r\n2.0.0.0\r\nhttp://127.0.0.1/archive/lh/setup.exe\r\n$FFFFFFFF\r\n",
         {L"/u:10", L"/v:1.0.0.0"}, lh::NoteStateInvalid, InvalidText},
        // A valid file but for its length: what follows a zero byte is not read as text.
        {"longer than a new.dat", HttpError::None, NewDat + std::string(lh::MaxUpdateInfoBytes, '\0'),
         {L"/u:10", L"/v:1.0.0.0"}, lh::NoteStateInvalid, InvalidText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        http.error = c.Error;
        http.body = c.Body;
        lh::TfrmNote& n = Open(c.Args);
        EXPECT_EQ(n.State(), c.State);
        EXPECT_EQ(n.lblMsg.Caption(), c.Text);
        EXPECT_TRUE(n.OpeningStarted());
        // DownloadURL and FileSize are filled whenever new.dat parsed, including the up-to-date
        // case. The failure states leave them unchecked.
        if (c.State == lh::NoteStateNewVersion || c.State == lh::NoteStateUpToDate) {
            EXPECT_EQ(n.DownloadURL(), "http://127.0.0.1/archive/lh/setup.exe");
            EXPECT_EQ(n.FileSize(), 4321);
        }
    }
}

TEST_F(NoticeTest, ItAsksTheUpdateAddressWithItsUserAgentAndLogsTheTraffic) {
    Open({L"/u:10", L"/v:1.0.0.0"});
    // A check makes exactly one request; a retry or a second fetch would fail here.
    ASSERT_EQ(http.requests.size(), 1u);
    const lh::net::HttpRequest& r = http.requests[0];
    EXPECT_EQ(r.Url, "http://127.0.0.1:9/archive/lh/new.dat");
    std::wstring version;
    lh::GetVersionInfo(Beside(L"lumennet.exe"), L"ProductVersion", version);
    ASSERT_FALSE(version.empty());
    // The wide version string is narrowed one character at a time, which holds only for the ASCII
    // digits and dots of a version.
    EXPECT_EQ(r.Headers.UserAgent, "Lumen Hour /" + std::string(version.begin(), version.end()));
    EXPECT_EQ(r.Headers.Accept, "text/html, */*");
    EXPECT_EQ(r.Headers.ContentType, "text/html");
    // The scratch root stores no proxy values, so the request goes straight to the server.
    EXPECT_TRUE(r.Proxy.Host.empty());
    EXPECT_TRUE(http.logged);
}

// The agent starts as "old" to show that GetUserAgent replaces it rather than appending to it. The
// three fixtures cover a version resource, none at all, and one without a translation entry, which
// yields "UnKnown".
TEST(GetUserAgent, JoinsTheProductVersionToTheNameWithNothingBetween) {
    const struct {
        const wchar_t* File;
        const wchar_t* Agent;
    } cases[] = {
        {L"lh_fixture_versioned.dll", L"Lumen Hour /2.5.0.7"},
        {L"lh_fixture_unversioned.dll", L"Lumen Hour /"},
        {L"lh_fixture_notranslation.dll", L"Lumen Hour /UnKnown"},
    };
    for (const auto& c : cases) {
        std::wstring agent = L"old";
        lh::GetUserAgent(Beside(c.File), agent);
        EXPECT_EQ(agent, c.Agent) << c.File;
    }
}

TEST_F(NoticeTest, WithoutTheClocksArgumentThereIsNoCheckAndNothingShows) {
    // None of these argument lists is the clock's own: no arguments, an upper-case /U:, and a dash
    // instead of a slash. In each case no request is made and the state stays None.
    for (std::vector<std::wstring> args : {std::vector<std::wstring>{}, {L"/U:10", L"/v:1.0.0.0"}, {L"-u:10"}}) {
        lh::TfrmNote& n = Open(args);
        EXPECT_EQ(n.State(), lh::NoteStateNone);
        EXPECT_FALSE(n.OpeningStarted());
        // Without a check, only tmrFree ends the notice, 500 ms after it was created.
        EXPECT_TRUE(n.tmrFree.Enabled());
        EXPECT_EQ(n.tmrFree.Interval(), 500u);
        // Until tmrFree has closed it, however long its turn takes; never shown meanwhile.
        bool shown = false, closed = false;
        // Visibility is sampled both at the moment of closing and on every pump before it. This
        // catches a notice shown briefly in between.
        n.OnCloseQuery = [&](lh::ui::Component*, bool&) {
            shown = shown || IsWindowVisible(n.Handle());
            closed = true;
        };
        EXPECT_TRUE(PumpUntil([&] {
            shown = shown || IsWindowVisible(n.Handle());
            return closed;
        }));
        EXPECT_FALSE(shown);
        EXPECT_FALSE(IsWindowVisible(n.Handle()));
    }
    EXPECT_TRUE(http.requests.empty());
    EXPECT_TRUE(errors.empty());
}

// The conversion errors show the error box; then the notice closes as without "/u:", where it
// would otherwise stay without a window for ever.
TEST_F(NoticeTest, AConversionErrorShowsTheErrorBoxAndTheNoticeCloses) {
    // Plant runs before Open, and whatever it writes stays in the scratch root for the cases that
    // follow.
    struct Case {
        const char* Name;
        std::vector<std::wstring> Args;
        std::function<void()> Plant;
        const char* Error;
    };
    // "left edge" fails converting /u:12x. "system proxy port" fails converting the port after the
    // colon in the system's ProxyServer, and is reached only because Enable and UseInternetSetting
    // are both on.
    const std::vector<Case> cases = {
        {"left edge", {L"/u:12x", L"/v:1.0.0.0"}, [] {}, "'12x' is not a valid integer value"},
        {"system proxy port", {L"/u:10", L"/v:1.0.0.0"},
         [this] {
             tree.WriteBool(L"Option\\Proxy", L"Enable", true);
             tree.WriteBool(L"Option\\Proxy", L"UseInternetSetting", true);
             Plant(L"Internet Settings", L"ProxyEnable", RawValue::Dword(1));
             Plant(L"Internet Settings", L"ProxyServer", RawValue::String(L"proxy.example:80a"));
         },
         "'80a' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Plant();
        errors.clear();
        lh::TfrmNote& n = Open(c.Args);
        // Exactly one error per case, with the library's conversion message quoting the bad text.
        EXPECT_EQ(errors, std::vector<std::string>{c.Error});
        EXPECT_FALSE(n.OpeningStarted());
        EXPECT_TRUE(n.tmrFree.Enabled());
    }
    EXPECT_TRUE(http.requests.empty());
}

// A hand-made left edge of thousands of characters: the error box quotes its start and fits
// on the screen.
TEST_F(NoticeTest, TheErrorBoxOfAVeryLongLeftEdgeFitsOnTheScreen) {
    // With no handler set, the class library shows its own message box. That box blocks inside
    // Open, so the steps below must inspect and close it from a timer.
    lh::ui::App().OnException = nullptr;  // the class library's own box
    std::wstring text;
    RECT box{};
    // The single step runs 500 ms after start, while the box is modal. Control id 0xFFFF is the
    // message box's static text. The step saves a picture of the box and answers IDOK so that Open
    // can return.
    lh::test::TimedSteps steps({[&] {
                                    const HWND shown = FindWindowW(L"#32770", nullptr);
                                    GetWindowRect(shown, &box);
                                    text = lh::test::WindowText(GetDlgItem(shown, 0xFFFF));
                                    lh::test::LookAt(shown, L"notice-conversion-error.png");
                                    PostMessageW(shown, WM_COMMAND, IDOK, 0);
                                }},
                               500);
    lh::TfrmNote& n = Open({L"/u:" + std::wstring(5000, L'1'), L"/v:1.0.0.0"});
    EXPECT_TRUE(steps.Done());
    // The 5000-digit value is quoted as its first 64 characters followed by an ellipsis, which
    // keeps the box narrow enough to check its width.
    EXPECT_EQ(text, L"'" + std::wstring(64, L'1') + L"\u2026' is not a valid integer value");
    EXPECT_GT(box.right - box.left, 0);
    EXPECT_LE(box.right - box.left, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_TRUE(n.tmrFree.Enabled());
}

// One notice, opened without arguments so that no check runs, is asked for its proxy after each
// case. The cases build on one another: "system host and port" relies on Enable and
// UseInternetSetting written by the case before it. "own values again" relies on the server and
// port from "own values".
TEST_F(NoticeTest, TheProxyComesFromItsOwnValuesOrTheSystemsSettings) {
    lh::TfrmNote& n = Open({});
    struct Case {
        const char* Name;
        std::function<void()> Plant;
        std::string Host;
        uint16_t Port;
    };
    const std::wstring proxy = L"Option\\Proxy";
    const std::vector<Case> cases = {
        {"nothing stored", [] {}, "", 0},
        {"own values", [&] {
             tree.WriteBool(proxy, L"Enable", true);
             tree.WriteString(proxy, L"Server", L"127.0.0.1");
             tree.WriteInteger(proxy, L"Port", 3128);
         }, "127.0.0.1", 3128},
        {"switched off", [&] { tree.WriteBool(proxy, L"Enable", false); }, "", 0},
        {"system, but its key is missing", [&] {
             tree.WriteBool(proxy, L"Enable", true);
             tree.WriteBool(proxy, L"UseInternetSetting", true);
         }, "", 0},
        {"system host and port", [&] {
             Plant(L"Internet Settings", L"ProxyEnable", RawValue::Dword(1));
             Plant(L"Internet Settings", L"ProxyServer", RawValue::String(L"10.0.0.1:8080"));
         }, "10.0.0.1", 8080},
        {"system, per protocol", [&] {
             // Only the http entry of a per-protocol list is used; the https entry is ignored.
             Plant(L"Internet Settings", L"ProxyServer", RawValue::String(L"https=s.example:443;http=h.example:81"));
         }, "h.example", 81},
        {"system, port out of range", [&] {
             // Ports above 65535 do not fit the uint16_t field and yield no proxy at all, not a
             // truncated port.
             Plant(L"Internet Settings", L"ProxyServer", RawValue::String(L"h.example:70000"));
         }, "", 0},
        {"system, no port", [&] {
             Plant(L"Internet Settings", L"ProxyServer", RawValue::String(L"h.example"));
         }, "", 0},
        {"system switched off", [&] {
             Plant(L"Internet Settings", L"ProxyServer", RawValue::String(L"h.example:81"));
             Plant(L"Internet Settings", L"ProxyEnable", RawValue::Dword(0));
         }, "", 0},
        {"own values again", [&] { tree.WriteBool(proxy, L"UseInternetSetting", false); }, "127.0.0.1", 3128},
        {"own host saved with pasted blanks", [&] {
             // A byte-order mark, a no-break space and a zero-width space around the host are
             // trimmed, leaving the bare name.
             tree.WriteString(proxy, L"Server", L"\uFEFF proxy.example\u00A0\u200B");
         }, "proxy.example", 3128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Plant();
        // Starts from "stale", 1 to show that SetProxy overwrites both fields, even when it finds
        // no proxy.
        lh::net::HttpProxy chosen{"stale", 1};
        n.SetProxy(chosen);
        EXPECT_EQ(chosen.Host, c.Host);
        EXPECT_EQ(chosen.Port, c.Port);
    }
}

TEST_F(NoticeTest, ItIsAnOwnedTopmostPopUpWithoutTaskbarButton) {
    lh::TfrmNote& n = Open({L"/u:10", L"/v:2.0.0.0"});  // up to date: the text fits as designed
    ASSERT_TRUE(Opened());
    HWND w = n.Handle();
    wchar_t name[64] = {};
    GetClassNameW(w, name, 64);
    EXPECT_STREQ(name, L"TfrmNote");
    EXPECT_EQ(lh::test::WindowText(w), L"ネットワーク - るーめんあわー");
    const auto style = DWORD(GetWindowLongPtrW(w, GWL_STYLE));
    const auto exStyle = DWORD(GetWindowLongPtrW(w, GWL_EXSTYLE));
    // The system adds WS_CLIPSIBLINGS to every top-level window.
    EXPECT_EQ(style & ~(WS_VISIBLE | WS_CLIPSIBLINGS), DWORD(WS_POPUP | WS_CLIPCHILDREN | WS_DLGFRAME));
    EXPECT_EQ(exStyle & ~WS_EX_TOPMOST, DWORD(WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE));
    EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
    EXPECT_TRUE(IsWindowVisible(w));
    // An owned window without WS_EX_APPWINDOW gets no taskbar button; nor does a hidden tool window.
    HWND owner = GetWindow(w, GW_OWNER);
    EXPECT_EQ(owner, application.Handle());
    EXPECT_TRUE(GetWindowLongPtrW(owner, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(IsWindowVisible(owner));
    EXPECT_EQ(lh::test::WindowText(owner), L"ネットワーク - るーめんあわー");
    // The designed client size is 138 by 110, the background image fills it, and lblCap sits 2
    // pixels from the right edge.
    EXPECT_EQ(n.ClientWidth(), 138);
    EXPECT_EQ(n.imgBg.Width(), 138);
    EXPECT_EQ(n.imgBg.Height(), 110);
    EXPECT_EQ(n.ClientHeight(), 110);
    EXPECT_EQ(n.lblCap.Left(), n.ClientWidth() - n.lblCap.Width() - 2);
}

// The notice goes to the right when the clock's left edge is below half the screen width,
// otherwise to the left. With a width of 1920, x from -120 to 959 puts it on the right, and 960 or
// 1920 on the left. It keeps 16 pixels from that side of the work area and stands on its bottom.
TEST_F(NoticeTest, ItSitsAtTheBottomOnTheSideAwayFromTheClock) {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int half = GetSystemMetrics(SM_CXSCREEN) / 2;
    const struct {
        int X;
        bool Right;
    } cases[] = {{0, true}, {half - 1, true}, {half, false}, {-120, true}, {half * 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.X);
        lh::TfrmNote& n = Open({L"/u:" + std::to_wstring(c.X), L"/v:1.0.0.0"});
        // Only the frame is left. (Wine keeps the client edge out of the frame of a window too
        // low to hold it, so ClientHeight reads more than 0 here.)
        RECT frame{0, 0, 0, 0};
        // Frame size is computed from the notice's own styles. A height equal to the bare frame
        // means a client height of 0 before the opening slide.
        AdjustWindowRectEx(&frame, WS_POPUP | WS_CLIPCHILDREN | WS_DLGFRAME, FALSE, WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE);
        EXPECT_EQ(n.Height(), frame.bottom - frame.top);
        EXPECT_EQ(n.Width(), frame.right - frame.left + 138);
        EXPECT_EQ(n.Top() + n.Height(), work.bottom);
        EXPECT_EQ(n.Left(), c.Right ? work.right - n.Width() - 16 : work.left + 16);
        EXPECT_FALSE(IsWindowVisible(n.Handle()));  // until the opening shows it
    }
}

// Records the notice's bounds each time its window moved or changed size.
class BoundsRecorder {
public:
    // The hook is set on this thread only, and the static current_ is how the hook function finds
    // its recorder. Constructing a second recorder moves recording to it. The first is not
    // notified and stops receiving steps, which is what the slide test relies on when it starts
    // recording the closing.
    explicit BoundsRecorder(HWND Window) : window_(Window) {
        current_ = this;
        hook_ = SetWindowsHookExW(WH_CALLWNDPROCRET, Hook, nullptr, GetCurrentThreadId());
    }
    ~BoundsRecorder() {
        UnhookWindowsHookEx(hook_);
        current_ = nullptr;
    }
    struct Step {
        RECT window;
        int clientHeight;
    };
    std::vector<Step> steps;

private:
    // WM_WINDOWPOSCHANGED is seen after it was handled, so GetWindowRect already gives the new
    // bounds. Moves that keep the size are skipped.
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        auto* m = reinterpret_cast<CWPRETSTRUCT*>(lParam);
        if (code == HC_ACTION && current_ && m->hwnd == current_->window_ && m->message == WM_WINDOWPOSCHANGED) {
            auto* pos = reinterpret_cast<WINDOWPOS*>(m->lParam);
            if (!(pos->flags & SWP_NOSIZE)) {
                Step s{};
                GetWindowRect(m->hwnd, &s.window);
                RECT client{};
                GetClientRect(m->hwnd, &client);
                // A client rectangle starts at 0,0, so its bottom is the client height.
                s.clientHeight = client.bottom;
                // The form's own reaction to a resize may repeat the notice of the same bounds.
                auto& steps = current_->steps;
                if (steps.empty() || !EqualRect(&steps.back().window, &s.window)) steps.push_back(s);
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    inline static BoundsRecorder* current_ = nullptr;
    HWND window_;
    HHOOK hook_ = nullptr;
};

// The notice slides up to the background's height, 110 as designed, in steps of 2 pixels, and
// down again until nothing is left; its bottom edge stays put.
TEST_F(NoticeTest, ItSlidesUpToItsFullClientHeightAndDownUntilNothingIsLeft) {
    using lh::net::HttpError;
    // For each state the notice is reopened, its label's growth measured, and the opening and
    // closing slides recorded step by step.
    const struct {
        const char* Name;
        HttpError Error;
        const wchar_t* Version;
        int32_t State;
    } cases[] = {
        {"up to date", HttpError::None, L"/v:2.0.0.0", lh::NoteStateUpToDate},
        {"no answer", HttpError::ConnectFailed, L"/v:1.0.0.0", lh::NoteStateNoAnswer},
        // The longest text: under a font wider than the designed one it may need another line,
        // and the notice grows by what its label grew.
        {"new version", HttpError::None, L"/v:1.0.0.0", lh::NoteStateNewVersion},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        http.error = c.Error;
        lh::TfrmNote& n = Open({L"/u:10", c.Version});
        ASSERT_EQ(n.State(), c.State);
        // Growth is how far the label exceeds its designed height of 48. The background, the
        // version label and the slide's target all move by the same amount.
        const int growth = n.lblMsg.Height() - 48;
        if (c.State == lh::NoteStateNewVersion) {
            EXPECT_GE(growth, 0);
        } else {
            EXPECT_EQ(growth, 0);  // these texts fit the designed label
        }
        const int target = 110 + growth;
        EXPECT_EQ(n.imgBg.Height(), target);
        EXPECT_EQ(n.lblVerUp.Top(), 90 + growth);
        const int bottom = n.Top() + n.Height();
        const int frame = n.Height();
        BoundsRecorder opening(n.Handle());
        ASSERT_TRUE(Opened());
        EXPECT_EQ(n.tmrCount.Interval(), 8000u);
        if (growth == 0) {
            // With no growth, 55 steps of 2 pixels grow the client from 2 to 110 while the bottom
            // edge stays fixed.
            ASSERT_EQ(opening.steps.size(), 55u);
            for (size_t i = 0; i < 55; ++i) {
                EXPECT_EQ(opening.steps[i].clientHeight, 2 * int(i + 1)) << i;
                EXPECT_EQ(opening.steps[i].window.bottom, bottom) << i;
            }
            EXPECT_EQ(n.ClientHeight(), 110);
        } else {
            // Steps of 2, the last one only filling up to the grown height.
            ASSERT_EQ(opening.steps.size(), size_t((target + 1) / 2));
            for (size_t i = 0; i < opening.steps.size(); ++i) {
                EXPECT_EQ(opening.steps[i].clientHeight, std::min(target, 2 * int(i + 1))) << i;
                EXPECT_EQ(opening.steps[i].window.bottom, bottom) << i;
            }
            EXPECT_EQ(n.ClientHeight(), target);
        }

        BoundsRecorder closing(n.Handle());
        // The notice has opened by now, so the shortened interval applies from the next tick.
        n.tmrCount.SetInterval(20);  // the 8 seconds of showing, shortened
        ASSERT_TRUE(PumpUntil([&] { return n.tmrFree.Enabled(); }));
        EXPECT_FALSE(n.tmrCount.Enabled());
        // The closing shrinks the whole window, frame included, by 2 pixels a step down to 0. With
        // a 5-pixel frame, full is 115, giving 58 steps, the last clamped from -1 to 0.
        const int full = frame + target;
        ASSERT_EQ(closing.steps.size(), size_t((full + 1) / 2));
        for (size_t i = 0; i < closing.steps.size(); ++i) {
            const int height = closing.steps[i].window.bottom - closing.steps[i].window.top;
            EXPECT_EQ(height, std::max(0, full - 2 * int(i + 1))) << i;
            // The bottom edge is checked only while some height is left; an empty window's
            // rectangle is not checked.
            if (height > 0) {
                EXPECT_EQ(closing.steps[i].window.bottom, bottom) << i;
            }
        }
        EXPECT_TRUE(IsWindowVisible(n.Handle()));
        // After the closing slide the notice is still visible until tmrFree hides it.
        ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(n.Handle()); }, 2000));  // tmrFree closes it
    }
}

// Destroying the notice at once, and again 150 ms into its opening slide, must stop the slide
// thread promptly. The first round has no Opened() between the steps.
TEST_F(NoticeTest, GoingWhileItSlidesStopsTheThreadsAtOnce) {
    for (int ms : {0, 150}) {
        SCOPED_TRACE(ms);
        Open({L"/u:10", L"/v:1.0.0.0"});
        PumpFor(DWORD(ms));
        const DWORD start = GetTickCount();
        note.reset();
        EXPECT_LT(GetTickCount() - start, 4000u);  // Wine's own two seconds of destroying a window
    }
    Open({L"/u:10", L"/v:1.0.0.0"});
    ASSERT_TRUE(Opened());
    note->tmrCount.SetInterval(20);
    // Waits until the closing slide has started, then runs 100 ms more so that its thread is
    // mid-slide when the notice goes.
    ASSERT_TRUE(PumpUntil([&] { return note->ClosingStarted(); }));
    PumpFor(100);
    const HWND window = note->Handle();
    const DWORD start = GetTickCount();
    note.reset();
    EXPECT_LT(GetTickCount() - start, 4000u);  // the closing thread stopped too
    EXPECT_FALSE(IsWindow(window));
    // A step posted before the notice went is for the window that is gone: it reaches nobody.
    MSG m;
    // Only step messages already posted to the old handle may remain. Dispatching one to a
    // destroyed window returns 0, so no step reaches a later window.
    while (PeekMessageW(&m, nullptr, lh::SlideThread::StepMessage, lh::SlideThread::StepMessage, PM_REMOVE)) {
        EXPECT_EQ(m.hwnd, window);
        EXPECT_EQ(DispatchMessageW(&m), 0);
    }
    Pump();
    // No window of the notice's class is left after pumping the remaining messages.
    EXPECT_EQ(FindWindowW(lh::NoteWindowClass, nullptr), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(NoticeTest, TheExitMessageClosesItAndOneDuringTheCheckOnlyHidesIt) {
    lh::TfrmNote& n = Open({L"/u:10", L"/v:1.0.0.0"});
    ASSERT_TRUE(Opened());
    const UINT exit = RegisterWindowMessageW(lh::NetworkExitMessageName);
    // Sending the registered exit message returns 1. The notice hides and tmrCount stops, so the
    // eight-second wait ends too.
    EXPECT_EQ(SendMessageW(n.Handle(), exit, 0, 0), 1);
    EXPECT_FALSE(IsWindowVisible(n.Handle()));
    EXPECT_FALSE(n.tmrCount.Enabled());

    // Still being created, the notice is not yet the main form: closing only hides it, and the
    // opening shows it again.
    http.DuringRequest = [&] {
        // Posting by class and title during the request reaches the notice still under
        // construction, and Pump delivers it before the constructor returns. Open has already
        // destroyed the first notice, so only one window matches.
        lh::PostToWindows(lh::NoteWindowClass, lh::NetApplicationTitle, exit);
        Pump();
    };
    lh::TfrmNote& second = Open({L"/u:10", L"/v:1.0.0.0"});
    ASSERT_TRUE(Opened());
    EXPECT_TRUE(IsWindowVisible(second.Handle()));
}

TEST_F(NoticeTest, AClickOnAFailureSendsTheClockToItsHelpAndCloses) {
    using lh::net::HttpError;
    const struct {
        const char* Name;
        HttpError Error;
        std::string Body;
        const wchar_t* Message;
    } cases[] = {
        {"no answer", HttpError::ErrorStatus, "", lh::NetworkError0MessageName},
        {"invalid", HttpError::None, "nonsense", lh::NetworkError1MessageName},
    };
    // Each case gets its own StandInClock, destroyed at the end of the iteration, so received
    // holds only that case's messages.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        StandInClock clock;
        http.error = c.Error;
        http.body = c.Body;
        lh::TfrmNote& n = Open({L"/u:10", L"/v:1.0.0.0"});
        ASSERT_TRUE(Opened());
        ClickMessage();
        // Pump delivers what the click posted to the clock.
        Pump();
        // Exactly one message per click: NetworkError0 for no answer, NetworkError1 for invalid
        // data.
        EXPECT_EQ(clock.received, std::vector<UINT>{RegisterWindowMessageW(c.Message)});
        EXPECT_FALSE(IsWindowVisible(n.Handle()));
    }
    // No clock at all: the notice closes all the same.
    lh::TfrmNote& n = Open({L"/u:10", L"/v:1.0.0.0"});
    ASSERT_TRUE(Opened());
    ClickMessage();
    EXPECT_FALSE(IsWindowVisible(n.Handle()));
}

// Records the top-level windows of this thread as they are shown.
class ShownWindows {
public:
    // WH_CALLWNDPROC sees WM_SHOWWINDOW before it is handled. A nonzero wParam means the window is
    // being shown; child windows are left out.
    ShownWindows() {
        current_ = this;
        hook_ = SetWindowsHookExW(WH_CALLWNDPROC, Hook, nullptr, GetCurrentThreadId());
    }
    ~ShownWindows() {
        UnhookWindowsHookEx(hook_);
        current_ = nullptr;
    }
    std::vector<HWND> shown;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        auto* m = reinterpret_cast<CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && current_ && m->message == WM_SHOWWINDOW && m->wParam &&
            !(GetWindowLongW(m->hwnd, GWL_STYLE) & WS_CHILD))
            current_->shown.push_back(m->hwnd);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    inline static ShownWindows* current_ = nullptr;
    HHOOK hook_ = nullptr;
};

// The notice is already shown before the recorder starts, so the only window recorded must be the
// download window.
TEST_F(NoticeTest, AClickOnANewVersionOpensTheDownloadWindowAndAnUpToDateNoticeIgnoresIt) {
    StandInClock clock;
    lh::TfrmNote& n = Open({L"/u:10", L"/v:1.0.0.0"});
    ASSERT_TRUE(Opened());
    ShownWindows windows;
    // The download window waits for the user: its title bar's close, once it is up.
    const UINT_PTR closer = SetTimer(nullptr, 0, 300, [](HWND, UINT, UINT_PTR, DWORD) {
        if (HWND down = FindWindowW(nullptr, L"ダウンロード - るーめんあわー")) PostMessageW(down, WM_CLOSE, 0, 0);
    });
    ClickMessage();  // returns once the download window has closed again
    KillTimer(nullptr, closer);
    // Exactly one top-level window appeared, and it was not the notice.
    ASSERT_EQ(windows.shown.size(), 1u);
    EXPECT_NE(windows.shown[0], n.Handle());
    EXPECT_FALSE(IsWindow(windows.shown[0]));  // freed when it returned
    EXPECT_FALSE(IsWindowVisible(n.Handle()));
    EXPECT_FALSE(n.tmrCount.Enabled());
    EXPECT_TRUE(clock.received.empty());

    // Open destroys the first notice. The up-to-date one must show no window and stay on the
    // screen after a click.
    lh::TfrmNote& upToDate = Open({L"/u:10", L"/v:2.0.0.0"});
    ASSERT_TRUE(Opened());
    ShownWindows none;
    ClickMessage();
    Pump();
    EXPECT_TRUE(none.shown.empty());
    EXPECT_TRUE(IsWindowVisible(upToDate.Handle()));
    EXPECT_TRUE(clock.received.empty());
}

// A click that opens the download window stops the slide, in or out, and neither timer of the
// notice runs while that window is up: the notice's end would take the download with it.
TEST_F(NoticeTest, AClickWhileItSlidesStopsTheSlideAndKeepsItsTimersOffWhileTheDownloadWindowIsUp) {
    // The click comes either during the opening slide or during the closing one.
    for (bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "sliding out" : "sliding in");
        lh::TfrmNote& n = Open({L"/u:10", L"/v:1.0.0.0"});
        if (closing) {
            ASSERT_TRUE(Opened());
            n.tmrCount.SetInterval(20);
            ASSERT_TRUE(PumpUntil([&] { return n.ClosingStarted(); }));
        } else {
            // For the opening slide, waiting until the window is visible means the slide has
            // begun.
            ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(n.Handle()) != FALSE; }));
        }
        PumpFor(100);  // a few steps into the slide
        // During a slide both timers are off. A true timerOn later therefore means something
        // restarted one while the download window was up.
        ASSERT_FALSE(n.tmrCount.Enabled());
        ASSERT_FALSE(n.tmrFree.Enabled());
        RECT atClick{};
        bool timerOn = false, moved = false, downUp = false;
        // Longer than either slide takes; then the user closes the download window.
        std::vector<std::function<void()>> steps(20, [&] {
            RECT now{};
            GetWindowRect(n.Handle(), &now);
            moved = moved || !EqualRect(&now, &atClick);
            timerOn = timerOn || n.tmrCount.Enabled() || n.tmrFree.Enabled();
            downUp = downUp || FindWindowW(nullptr, L"ダウンロード - るーめんあわー") != nullptr;
        });
        steps.push_back([] {
            if (HWND down = FindWindowW(nullptr, L"ダウンロード - るーめんあわー")) PostMessageW(down, WM_CLOSE, 0, 0);
        });
        // The bounds at the click are the baseline: any change while the download window is up
        // counts as a move.
        GetWindowRect(n.Handle(), &atClick);
        lh::test::TimedSteps watch(steps, 100);
        ClickMessage();  // returns once the download window has closed again
        EXPECT_TRUE(watch.Done());
        EXPECT_TRUE(downUp);
        EXPECT_FALSE(timerOn);
        EXPECT_FALSE(moved);
        EXPECT_FALSE(IsWindowVisible(n.Handle()));
    }
}

// Where a text needs more room than the designed 134 x 48 (under fonts wider than the designed
// one), the label and the notice below it grow by what is missing; a text that fits keeps the
// designed sizes.
TEST_F(NoticeTest, ATextThatNeedsMoreRoomThanDesignedGetsItAndTheNoticeGrowsWithIt) {
    using lh::net::HttpError;
    // For each state, MeasureCaption gives the height the text needs. The label, the version
    // label, the background and the client all grow by the part above 48, and never shrink.
    const struct {
        const wchar_t* Name;
        HttpError Error;
        std::string Body;
        const wchar_t* Version;
    } cases[] = {
        {L"notice-new-version.png", HttpError::None, NewDat, L"/v:1.0.0.0"},
        {L"notice-invalid.png", HttpError::None, "nonsense", L"/v:1.0.0.0"},
        {L"notice-up-to-date.png", HttpError::None, NewDat, L"/v:2.0.0.0"},
        {L"notice-no-answer.png", HttpError::ConnectFailed, "", L"/v:1.0.0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(lh::Utf8FromWide(c.Name));
        http.error = c.Error;
        http.body = c.Body;
        lh::TfrmNote& n = Open({L"/u:10", c.Version});
        ASSERT_TRUE(Opened());
        const int needed = n.lblMsg.MeasureCaption().bottom;
        const int growth = std::max(0, needed - 48);
        // The measured height goes into the test report, so runs under different fonts can be
        // compared.
        RecordProperty(lh::Utf8FromWide(c.Name), needed);
        EXPECT_EQ(n.lblMsg.Left(), 2);
        EXPECT_EQ(n.lblMsg.Top(), 40);
        EXPECT_EQ(n.lblMsg.Width(), 134);
        EXPECT_EQ(n.lblMsg.Height(), 48 + growth);
        EXPECT_EQ(n.lblVerUp.Top(), 90 + growth);
        EXPECT_EQ(n.imgBg.Height(), 110 + growth);
        EXPECT_EQ(n.ClientHeight(), 110 + growth);
        EXPECT_EQ(n.ClientWidth(), 138);
        lh::test::LookAt(n.Handle(), c.Name);
    }
}

// Builds a new.dat with the given version and the same address and size as NewDat.
std::string NewDatOfVersion(const std::string& Version) {
    return "[Lumen Hour New Version]\r\n" + Version + "\r\nhttp://127.0.0.1/archive/lh/setup.exe\r\n4321\r\n";
}

std::wstring NewVersionText(const std::wstring& Shown) {
    return L"新バージョン ver." + Shown + L" が公開されています。ここをクリックするとダウンロードします。";
}

// new.dat comes over plain HTTP: a version of any length (up to what a new.dat may hold) shows
// its first 64 characters and "…", and the notice opens at its pace and stays on the screen.
TEST_F(NoticeTest, ALongVersionShowsItsStartAndTheNoticeStaysOnTheScreen) {
    // The version is written in the ANSI code page of new.dat, so each あ takes two bytes. The
    // expected text keeps 64 of them, which shows the cut counts characters, not bytes.
    const std::string kana = lh::CodePageFromWide(CP_ACP, L"あ");  // two bytes in the code page of new.dat
    std::wstring kanaShown;
    for (int i = 0; i < 64; ++i) kanaShown += L"あ";
    const struct {
        const char* Name;
        std::string Version;
        std::wstring Shown;
    } cases[] = {
        {"64 characters", std::string(64, 'v'), std::wstring(64, L'v')},
        {"65 characters", std::string(65, 'v'), std::wstring(64, L'v') + L"\u2026"},
        {"3,000 characters", std::string(3000, '9'), std::wstring(64, L'9') + L"\u2026"},
        {"65,000 characters", std::string(65000, 'W'), std::wstring(64, L'W') + L"\u2026"},
        {"double-byte characters", [&] {
             std::string v;
             for (int i = 0; i < 100; ++i) v += kana;
             return v;
         }(), kanaShown + L"\u2026"},
    };
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        http.body = NewDatOfVersion(c.Version);
        // The whole body stays within MaxUpdateInfoBytes. Only the version's length is under test,
        // not the size limit of new.dat.
        ASSERT_LE(http.body.size(), lh::MaxUpdateInfoBytes);
        lh::TfrmNote& n = Open({L"/u:10", L"/v:1.0.0.0"});
        EXPECT_EQ(n.State(), lh::NoteStateNewVersion);
        EXPECT_EQ(n.lblMsg.Caption(), NewVersionText(c.Shown));
        ASSERT_TRUE(Opened());  // at its pace: 55 steps of 10 ms, within seconds
        RECT r{};
        GetWindowRect(n.Handle(), &r);
        EXPECT_GE(r.top, work.top);
        EXPECT_LE(r.bottom, work.bottom);
        // However long the version, the text ends above the version label.
        EXPECT_LE(n.lblMsg.BoundsRect().bottom, n.lblVerUp.Top());
        lh::test::LookAt(n.Handle(), L"notice-long-version.png");  // the last case's stays
    }
}

// Set for the scope, the system's work area as it was afterwards.
class WorkAreaForTest {
public:
    // The system's work area is saved before it is replaced and restored in the destructor.
    // Copying is deleted so that the restore happens exactly once.
    explicit WorkAreaForTest(RECT area) {
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &saved_, 0);
        SystemParametersInfoW(SPI_SETWORKAREA, 0, &area, 0);
    }
    ~WorkAreaForTest() { SystemParametersInfoW(SPI_SETWORKAREA, 0, &saved_, 0); }
    WorkAreaForTest(const WorkAreaForTest&) = delete;
    WorkAreaForTest& operator=(const WorkAreaForTest&) = delete;

private:
    RECT saved_{};
};

// A text that needs more room than the work area has gets only what there is: the whole notice,
// its close label too, stays inside the work area, the text cut at its bottom.
TEST_F(NoticeTest, ATextTallerThanTheWorkAreaGrowsTheNoticeOnlyToTheWorkArea) {
    RECT screen{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
    // A work area 150 pixels tall, starting 100 pixels below the current top.
    const RECT small{screen.left, screen.top + 100, screen.right, screen.top + 250};
    WorkAreaForTest area(small);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // The system may refuse the new work area, so its height is checked before anything depends on
    // it.
    ASSERT_EQ(work.bottom - work.top, 150) << "the work area cannot be set here";
    // Wide characters that break anywhere: the longest text the notice can be given.
    std::string version;
    // Sixty-four full-width characters, each written in the code page of new.dat.
    for (int i = 0; i < 64; ++i) version += lh::CodePageFromWide(CP_ACP, L"Ｗ");
    http.body = NewDatOfVersion(version);
    lh::TfrmNote& n = Open({L"/u:10", L"/v:1.0.0.0"});
    ASSERT_TRUE(Opened());
    // The text's needed height, plus the 62 pixels of the designed client around the label, plus
    // the frame, must exceed 150. Otherwise the work area would never limit the notice.
    ASSERT_GT(n.lblMsg.MeasureCaption().bottom + (110 - 48) + (n.Height() - n.ClientHeight()), 150)
        << "the text fits this work area: nothing is tested";
    RECT r{};
    GetWindowRect(n.Handle(), &r);
    EXPECT_EQ(r.bottom, work.bottom);
    EXPECT_EQ(r.top, work.top);
    EXPECT_EQ(n.ClientHeight(), n.imgBg.Height());
    // The label's bottom at 40 + 48 = 88 and the version label at 90 keep their designed gap of 2
    // pixels even when the text is cut.
    EXPECT_EQ(n.lblVerUp.Top() - n.lblMsg.BoundsRect().bottom, 90 - 88);
    lh::test::LookAt(n.Handle(), L"notice-work-area.png");
}

// Pixels of the text in the notice's hover colour.
int OrangePixels(lh::TfrmNote& n) {
    // Paints the client into a bitmap and counts, inside lblMsg's bounds only, the pixels that
    // exactly match RGB(0xFF, 0x80, 0x00).
    lh::test::DibSurface surface(n.ClientWidth(), n.ClientHeight());
    n.PaintTo(surface.dc());
    int count = 0;
    const RECT r = n.lblMsg.BoundsRect();
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (surface.Pixel(x, y) == RGB(0xFF, 0x80, 0x00)) ++count;
    return count;
}

TEST_F(NoticeTest, TheTextAnswersHoverAndPressUnlessItIsUpToDate) {
    // A failed check makes the text and icon clickable, unlike the up-to-date state below.
    http.error = lh::net::HttpError::ConnectFailed;
    lh::TfrmNote& n = Open({L"/u:10", L"/v:1.0.0.0"});
    ASSERT_TRUE(Opened());
    EXPECT_EQ(n.lblMsg.Cursor(), lh::ui::HandCursorIndex);
    EXPECT_EQ(n.imgIcon.Cursor(), lh::ui::HandCursorIndex);
    EXPECT_EQ(OrangePixels(n), 0);
    // The point 12,12 lies on imgIcon, which sits at 4,2. Hovering the icon colours the text as
    // well.
    SendMouse(WM_MOUSEMOVE, 12, 12);  // onto the icon
    EXPECT_GT(OrangePixels(n), 0);
    EXPECT_TRUE(n.lblMsg.Font().Style().Contains(lh::ui::fsUnderline));
    SendMouse(WM_MOUSEMOVE, 130, 100);  // off both
    EXPECT_EQ(OrangePixels(n), 0);
    SendMouse(WM_MOUSEMOVE, 60, 60);  // onto the text
    EXPECT_GT(OrangePixels(n), 0);
    // Pressing shifts the label and the icon one pixel right and down, from 2,40 to 3,41 and from
    // 4,2 to 5,3.
    SendMouse(WM_LBUTTONDOWN, 60, 60);
    EXPECT_EQ(n.lblMsg.Left(), 3);
    EXPECT_EQ(n.lblMsg.Top(), 41);
    EXPECT_EQ(n.imgIcon.Left(), 5);
    EXPECT_EQ(n.imgIcon.Top(), 3);
    // Releasing away from both moves them back and counts as no click, so the notice stays.
    SendMouse(WM_LBUTTONUP, 130, 100);  // released elsewhere: no click
    EXPECT_EQ(n.lblMsg.Left(), 2);
    EXPECT_EQ(n.imgIcon.Top(), 2);
    EXPECT_TRUE(IsWindowVisible(n.Handle()));

    http.error = lh::net::HttpError::None;
    http.body = NewDat;
    lh::TfrmNote& upToDate = Open({L"/u:10", L"/v:2.0.0.0"});
    ASSERT_TRUE(Opened());
    // An up-to-date notice keeps the default cursor, never takes the hover colour, and does not
    // shift when pressed.
    EXPECT_EQ(upToDate.lblMsg.Cursor(), lh::ui::crDefault);
    EXPECT_EQ(upToDate.imgIcon.Cursor(), lh::ui::crDefault);
    SendMouse(WM_MOUSEMOVE, 60, 60);
    EXPECT_EQ(OrangePixels(upToDate), 0);
    SendMouse(WM_LBUTTONDOWN, 60, 60);
    EXPECT_EQ(upToDate.lblMsg.Left(), 2);
    EXPECT_EQ(upToDate.imgIcon.Left(), 4);
    SendMouse(WM_LBUTTONUP, 60, 60);
    EXPECT_EQ(upToDate.lblMsg.Left(), 2);
}

TEST_F(NoticeTest, TheCloseLabelAnswersInEveryStateAndCloses) {
    http.body = NewDat;
    lh::TfrmNote& n = Open({L"/u:10", L"/v:2.0.0.0"});  // up to date
    ASSERT_TRUE(Opened());
    const int left = n.lblCap.Left(), top = n.lblCap.Top();
    const int x = left + 3, y = top + 3;
    SendMouse(WM_MOUSEMOVE, x, y);
    // The COLORREF 0x0080FF is stored blue, green, red, so it is the same orange as RGB(0xFF,
    // 0x80, 0x00).
    EXPECT_EQ(n.lblCap.Font().Color(), 0x0080FFu);
    EXPECT_TRUE(n.lblCap.Font().Style().Contains(lh::ui::fsUnderline));
    SendMouse(WM_MOUSEMOVE, 60, 100);
    EXPECT_EQ(n.lblCap.Font().Color(), 0u);
    EXPECT_FALSE(n.lblCap.Font().Style().Contains(lh::ui::fsUnderline));
    SendMouse(WM_MOUSEMOVE, x, y);
    SendMouse(WM_LBUTTONDOWN, x, y);
    // The close label shifts one pixel on press, returns on release, and the release closes the
    // notice even in the up-to-date state.
    EXPECT_EQ(n.lblCap.Left(), left + 1);
    EXPECT_EQ(n.lblCap.Top(), top + 1);
    SendMouse(WM_LBUTTONUP, x, y);
    EXPECT_EQ(n.lblCap.Left(), left);
    EXPECT_FALSE(IsWindowVisible(n.Handle()));
}

// The real client against the tests' own server, with a proxy from the settings.
class NoticeOverHttpTest : public lhtest::WithTestHttpServerAndProxy<NoticeTest> {
protected:
    // No Http is given, so the notice uses its real client against the test server. Timeouts
    // default to CheckTimeouts.
    lh::TfrmNote& OpenOverHttp(std::vector<std::wstring> args, lh::net::HttpTimeouts timeouts = lh::CheckTimeouts) {
        note.reset();
        note = std::make_unique<lh::TfrmNote>(lh::NoteOptions{
            .Arguments = std::move(args),
            .ProgramPath = Beside(L"lumennet.exe"),
            .Resources = GetModuleHandleW(nullptr),
            .UpdateInfoURL = lh::WideFromUtf8(server->Url("/archive/lh/new.dat")),
            .SettingsRoot = root,
            .InternetSettingsRoot = {HKEY_CURRENT_USER, FullPath(L"Internet Settings")},
            .Timeouts = timeouts,
            .Owner = application.Handle()});
        return *note;
    }
};

// A server that answers one byte a second keeps every wait short; the whole check still ends at
// its overall limit (120 s, shortened here) with the notice of no answer.
TEST_F(NoticeOverHttpTest, TheWholeCheckEndsAtItsLimitHoweverTheServerTrickles) {
    EXPECT_EQ(lh::CheckTimeouts.TotalMs, 120000u);
    server->SetMode("trickle");
    tree.WriteBool(L"Option\\Proxy", L"Enable", false);
    lh::net::HttpTimeouts timeouts = lh::CheckTimeouts;
    // With the overall limit cut to 2.5 s, an elapsed time between 2.4 and 10 s shows that the
    // overall limit ended the check, not a shorter per-read wait.
    timeouts.TotalMs = 2500;
    const DWORD start = GetTickCount();
    lh::TfrmNote& n = OpenOverHttp({L"/u:10", L"/v:1.0.0.0"}, timeouts);
    const DWORD elapsed = GetTickCount() - start;
    EXPECT_EQ(n.State(), lh::NoteStateNoAnswer);
    EXPECT_EQ(n.lblMsg.Caption(), NoAnswerText);
    EXPECT_GE(elapsed, 2400u);
    EXPECT_LT(elapsed, 10000u);
}

// The server's mode and the proxy settings change per case. Through a proxy, the recorded request
// carries the word "tinyproxy", which is how each case tells the two routes apart.
TEST_F(NoticeOverHttpTest, ChecksTheServerStraightAndThroughTheProxy) {
    server->SetBody(NewDat);
    const struct {
        const char* Name;
        const char* Mode;
        bool ThroughProxy;
        bool SystemSettings;
        int32_t State;
    } cases[] = {
        {"straight", "body", false, false, lh::NoteStateNewVersion},
        {"redirected", "redirect", false, false, lh::NoteStateNewVersion},
        {"not found", "notfound", false, false, lh::NoteStateNoAnswer},
        {"own proxy", "body", true, false, lh::NoteStateNewVersion},
        {"system proxy", "nolength", true, true, lh::NoteStateNewVersion},
        {"not found through the proxy", "notfound", true, false, lh::NoteStateNoAnswer},
        {"endless", "endless", false, false, lh::NoteStateInvalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        server->SetMode(c.Mode);
        tree.WriteBool(L"Option\\Proxy", L"Enable", c.ThroughProxy);
        tree.WriteBool(L"Option\\Proxy", L"UseInternetSetting", c.SystemSettings);
        tree.WriteString(L"Option\\Proxy", L"Server", L"127.0.0.1");
        tree.WriteInteger(L"Option\\Proxy", L"Port", proxy->Port());
        Plant(L"Internet Settings", L"ProxyEnable", RawValue::Dword(1));
        // The system's list points https at port 1 and http at the proxy. The system-proxy case
        // therefore succeeds only if the http entry is the one chosen.
        Plant(L"Internet Settings", L"ProxyServer",
              RawValue::String(L"https=127.0.0.1:1;http=127.0.0.1:" + std::to_wstring(proxy->Port())));
        const size_t before = server->Requests().size();
        lh::TfrmNote& n = OpenOverHttp({L"/u:10", L"/v:1.0.0.0"});
        EXPECT_EQ(n.State(), c.State);
        const std::vector<std::string> requests = server->Requests();
        // At least one new request, since a redirect can add a second.
        ASSERT_GT(requests.size(), before);
        EXPECT_EQ(requests.back().find("tinyproxy") != std::string::npos, c.ThroughProxy) << requests.back();
    }
}

}  // namespace
