// The download window in this process, against the tests' own server (or a fake client), with
// setup programs signed at test time, a recording shell, recorded boxes and a stand-in clock.
#include "updater/frmDown.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clock/system/General.h"
#include "platform/Help.h"
#include "platform/Shell.h"
#include "platform/Text.h"
#include "tests/win/net/HttpTestServers.h"
#include "tests/win/platform/UiTestSupport.h"
#include "tests/win/settings/ScratchRoot.h"
#include "tests/win/ui/PngFile.h"
#include "tests/win/updater/StandInClock.h"
#include "updater/ApplicationWindow.h"
#include "updater/DownloadText.h"
#include "updater/frmNote.h"

namespace {

using lh::test::Pump;
using lh::net::HttpError;

std::string SignedSetup(const char* name) {
    return lhtest::ReadWholeFile(lhtest::DosPath(std::string(LH_SIGNED_SETUPS_DIR) + "/" + name));
}

std::string Pin() {
    std::string pin = SignedSetup("publisher.sha256");
    while (!pin.empty() && (pin.back() == '\n' || pin.back() == '\r')) pin.pop_back();
    return pin;
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Answers new.dat for the notice with the address and size the test gives.
class NoteHttp final : public lh::net::HttpClient {
public:
    lh::net::HttpResult Get(const lh::net::HttpRequest&, const lh::net::HttpHandlers& Handlers) override {
        if (Handlers.OnWorkBegin) Handlers.OnWorkBegin(int64_t(body.size()));
        if (Handlers.OnWork) Handlers.OnWork(body, int64_t(body.size()));
        return {};
    }
    void Cancel() override {}
    std::string body;
};

// A download that ends as the test says, after handing the body over in the chunks it gives.
class FakeDownload final : public lh::net::HttpClient {
public:
    lh::net::HttpResult Get(const lh::net::HttpRequest&, const lh::net::HttpHandlers& Handlers) override {
        lh::net::HttpResult result;
        if (error == HttpError::NameNotFound) {
            result.Error = error;
            return result;
        }
        if (!Handlers.OnWorkBegin(announced)) {
            result.Error = HttpError::Dropped;
            return result;
        }
        int64_t count = 0;
        for (const std::string& chunk : chunks) {
            count += int64_t(chunk.size());
            if (!Handlers.OnWork(chunk, count)) {
                result.Error = HttpError::Dropped;
                return result;
            }
            if (AfterChunk) AfterChunk();
        }
        result.Error = error;
        return result;
    }
    void Cancel() override {}
    HttpError error = HttpError::None;
    int64_t announced = 0;
    std::vector<std::string> chunks;
    std::function<void()> AfterChunk;
};

class RecordingShell final : public lh::Shell {
public:
    RecordingShell() : previous_(lh::SetShell(this)) {}
    ~RecordingShell() override { lh::SetShell(previous_); }
    bool Open(const std::wstring& Target, const std::wstring&, const std::wstring&, HWND) override {
        opened.push_back(Target);
        // What is started must still be the checked file: nobody else may write it now.
        HANDLE h = CreateFileW(Target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, 0, nullptr);
        writableAtStart = h != INVALID_HANDLE_VALUE;
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
        return true;
    }
    std::vector<std::wstring> opened;
    bool writableAtStart = false;

private:
    lh::Shell* previous_;
};

struct Box {
    std::wstring Text;
    UINT Flags;
    int Help;
};

const wchar_t* const CompleteBox =
    L"\r\n最新バージョンのダウンロードが完了しました。\r\nるーめんあわーを終了してセットアップを開始します。";
const wchar_t* const InvalidBox =
    L"\r\n最新バーションの情報とサーバー上のファイルが一致しません。\r\n最新バージョンのダウンロードを中止します。";
const wchar_t* const FailedBox =
    L"\r\nインターネット接続に失敗しました。\r\n最新バージョンのダウンロードを中止します。";
const wchar_t* const StopQuestion = L"\r\n最新バージョンのダウンロード処理を中止します。\r\nよろしいですか？";
const wchar_t* const StartCaption = L"ダウンロード - るーめんあわー";

class DownloadTest : public lhtest::WithTestHttpServer<lhtest::ScratchRootTest> {
protected:
    void SetUp() override {
        WithTestHttpServer::SetUp();
        ASSERT_EQ(Pin().size(), 64u) << "the signed test setups were not made";
        lh::ui::App().OnException = [this](const std::exception& e) { errors.push_back(e.what()); };
        mainExit = RegisterWindowMessageW(lh::MainExitMessageName);
    }
    void TearDown() override {
        down.reset();
        note.reset();
        lh::ui::App().OnException = nullptr;
        WithTestHttpServer::TearDown();
    }

    lh::TfrmDown& Open(const std::string& Url, int64_t FileSize, lh::net::HttpClient* Client = nullptr) {
        down.reset();
        note.reset();
        noteHttp.body = "[Lumen Hour New Version]\r\n2.0.0.0\r\n" + Url + "\r\n" + std::to_string(FileSize) + "\r\n";
        note = std::make_unique<lh::TfrmNote>(lh::NoteOptions{
            .Arguments = {L"/u:10", L"/v:1.0.0.0"},
            .ProgramPath = module.File(L"lumennet.exe"),
            .Resources = GetModuleHandleW(nullptr),
            .UpdateInfoURL = L"http://127.0.0.1:9/archive/lh/new.dat",
            .SettingsRoot = root,
            .InternetSettingsRoot = {HKEY_CURRENT_USER, FullPath(L"Internet Settings")},
            .Http = &noteHttp,
            .Owner = application.Handle()});
        down = std::make_unique<lh::TfrmDown>(
            *note, lh::DownOptions{.Http = Client,
                                   .Timeouts = {.ConnectMs = 10000, .ReadMs = readMs},
                                   .SignerSha256 = pin.empty() ? Pin() : pin,
                                   .Box = systemBoxes ? lh::DownBox{}
                                                      : [this](HWND, const std::wstring& text, UINT flags, int help) {
                                                            boxes.push_back({text, flags, help});
                                                            if (text == StopQuestion) Sleep(questionTime);
                                                            return text == StopQuestion ? questionAnswer : IDOK;
                                                        },
                                   .TickCount = tickCount});
        down->Show();
        return *down;
    }
    void Start() {
        down->btnStart.Click();
        Pump();
    }
    bool ClockToldToExit() const {
        for (UINT m : clock.received)
            if (m == mainExit) return true;
        return false;
    }
    // A file that cannot be made: only the error box naming it, no outcome, nothing started;
    // then the window can only be closed.
    void ExpectTheErrorBoxAlone(lh::TfrmDown& d, const std::string& Named) {
        EXPECT_EQ(errors.size(), 1u);
        if (!errors.empty()) {
            EXPECT_NE(errors[0].find(Named), std::string::npos) << errors[0];
        }
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(d.lblMsg.Caption(), L"");
        EXPECT_EQ(d.Caption(), StartCaption);
        EXPECT_TRUE(shell.opened.empty());
        EXPECT_FALSE(ClockToldToExit());
        EXPECT_FALSE(IsWindowVisible(d.aniDown()));
        EXPECT_FALSE(d.CopyStripShown());
        EXPECT_TRUE(d.Visible());
        EXPECT_FALSE(d.btnStart.Enabled());
        d.btnClose.Click();
        EXPECT_TRUE(boxes.empty());
        EXPECT_FALSE(d.Visible());
    }
    std::wstring Setup() const { return module.File(L"update.exe"); }
    std::wstring Part() const { return module.File(L"update.exe.part"); }

    lhtest::ServerFolder module{L"module"};
    lh::ApplicationWindow application{lh::NetApplicationTitle};
    NoteHttp noteHttp;
    lhtest::StandInClock clock;
    RecordingShell shell;
    std::vector<Box> boxes;
    int questionAnswer = IDYES;
    DWORD questionTime = 0;  // how long the user takes to answer the stop question
    std::string pin;         // empty: the test publisher's
    unsigned readMs = 5000;
    bool systemBoxes = false;  // the system's message boxes, not recorded ones
    std::function<uint32_t()> tickCount;  // empty: the system's
    std::vector<std::string> errors;
    UINT mainExit = 0;
    std::unique_ptr<lh::TfrmNote> note;
    std::unique_ptr<lh::TfrmDown> down;
};

TEST_F(DownloadTest, ASignedSetupOfThePublisherIsCheckedNamedAndStartedAfterTheClockIsTold) {
    const std::string setup = SignedSetup("signed.exe");
    server->SetBody(setup);
    lh::TfrmDown& d = Open(server->Url("/case/body"), int64_t(setup.size()));
    Start();
    EXPECT_EQ(d.Result(), lh::DownComplete);
    EXPECT_EQ(d.lblMsg.Caption(), L"ダウンロードが完了しました。");
    EXPECT_EQ(d.lblTime.Caption(), L"ダウンロード完了");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, CompleteBox);
    EXPECT_EQ(boxes[0].Flags, UINT(MB_OK | MB_ICONINFORMATION));
    EXPECT_TRUE(ClockToldToExit());
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0], Setup());
    EXPECT_FALSE(shell.writableAtStart);
    EXPECT_EQ(lhtest::ReadWholeFile(Setup()), setup);
    EXPECT_FALSE(Exists(Part()));
    EXPECT_FALSE(d.Visible());
    // The last percentage stays; the form's caption does not come back.
    EXPECT_EQ(d.Caption(), L"100% / 完了しました");
    EXPECT_FALSE(d.btnStart.Enabled());
    EXPECT_TRUE(errors.empty());
}

// The system's box of a complete download has only OK: however the user ends it, the setup it
// announces starts.
TEST_F(DownloadTest, TheCompleteBoxEndedByEscapeOrItsCloseBoxStillStartsTheSetup) {
    systemBoxes = true;
    const std::string setup = SignedSetup("signed.exe");
    server->SetBody(setup);
    const struct {
        const char* Name;
        void (*End)(HWND Box);
    } cases[] = {
        {"Escape",
         [](HWND box) {
             const HWND focus = GetFocus() && IsChild(box, GetFocus()) ? GetFocus() : GetDlgItem(box, IDOK);
             PostMessageW(focus, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
             PostMessageW(focus, WM_KEYUP, VK_ESCAPE, 0xC0010001);
         }},
        {"close box", [](HWND box) { PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"WM_CLOSE", [](HWND box) { PostMessageW(box, WM_CLOSE, 0, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        shell.opened.clear();
        clock.received.clear();
        lh::TfrmDown& d = Open(server->Url("/case/body"), int64_t(setup.size()));
        std::wstring text;
        int ticksSinceEnd = -1;  // a box that outlives its end is taken down with OK, and told
        const auto end = [&] {
            const HWND box = lh::test::ThreadDialogBox();
            if (!box) return;
            if (ticksSinceEnd < 0) {
                text = lh::test::MessageBoxText(box);
                c.End(box);
            } else if (ticksSinceEnd == 5) {
                ADD_FAILURE() << "the box did not end";
                PostMessageW(box, WM_COMMAND, IDOK, 0);
            }
            ++ticksSinceEnd;
        };
        lh::test::TimedSteps steps(std::vector<std::function<void()>>(40, end), 200);
        Start();
        EXPECT_EQ(text, CompleteBox);
        EXPECT_EQ(d.Result(), lh::DownComplete);
        EXPECT_EQ(d.lblMsg.Caption(), L"ダウンロードが完了しました。");
        EXPECT_TRUE(ClockToldToExit());
        ASSERT_EQ(shell.opened.size(), 1u);
        EXPECT_EQ(shell.opened[0], Setup());
        EXPECT_EQ(lhtest::ReadWholeFile(Setup()), setup);
        EXPECT_FALSE(d.Visible());
    }
}

// Every end but a complete download of the publisher's setup leaves no setup behind and starts
// nothing; the box and its help say which.
TEST_F(DownloadTest, FailuresDeleteTheFileStartNothingAndShowTheirBox) {
    const std::string signedSetup = SignedSetup("signed.exe");
    const struct {
        const char* Name;
        const char* Path;
        std::string Body;
        int64_t Delta;  // FileSize - body size
        int64_t FileSize;  // when not 0: FileSize
        int32_t Outcome;
    } cases[] = {
        {"another publisher", "/case/body", SignedSetup("other-signed.exe"), 0, 0, lh::DownInvalidFile},
        {"unsigned", "/case/body", SignedSetup("unsigned.exe"), 0, 0, lh::DownInvalidFile},
        {"tampered", "/case/body", SignedSetup("tampered.exe"), 0, 0, lh::DownInvalidFile},
        {"padded after signing", "/case/body", SignedSetup("padded.exe"), 0, 0, lh::DownInvalidFile},
        {"one byte more announced", "/case/body", signedSetup, -1, 0, lh::DownInvalidFile},
        {"one byte less announced", "/case/body", signedSetup, 1, 0, lh::DownInvalidFile},
        {"no length", "/case/nolength", signedSetup, 0, 0, lh::DownInvalidFile},
        {"closed early", "/case/early", "", 0, 1000, lh::DownFailed},
        {"stalled", "/case/stall", "", 0, 100, lh::DownFailed},
        {"not found", "/case/notfound", "", 0, 34, lh::DownFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        boxes.clear();
        shell.opened.clear();
        clock.received.clear();
        server->SetBody(c.Body);
        // A setup from an earlier attempt does not survive a failed one either.
        {
            HANDLE stale = CreateFileW(Setup().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            CloseHandle(stale);
        }
        lh::TfrmDown& d = Open(server->Url(c.Path), c.FileSize ? c.FileSize : int64_t(c.Body.size()) + c.Delta);
        Start();
        EXPECT_EQ(d.Result(), c.Outcome);
        const bool invalid = c.Outcome == lh::DownInvalidFile;
        EXPECT_EQ(d.lblMsg.Caption(), invalid ? L"サーバー上のファイルが不正です。" : L"最新バージョンのダウンロードに失敗しました。");
        EXPECT_EQ(d.lblTime.Caption(), invalid ? L"ダウンロード中止" : L"ダウンロード失敗");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Text, invalid ? InvalidBox : FailedBox);
        EXPECT_EQ(boxes[0].Flags, UINT(MB_OK | MB_ICONINFORMATION | MB_HELP));
        EXPECT_EQ(boxes[0].Help, invalid ? 42 : 43);
        // Nothing was done: no "100% / 完了しました" of a transfer that came whole.
        EXPECT_EQ(d.Caption(), StartCaption);
        EXPECT_TRUE(shell.opened.empty());
        EXPECT_FALSE(ClockToldToExit());
        EXPECT_FALSE(Exists(Setup()));
        EXPECT_FALSE(Exists(Part()));
        EXPECT_FALSE(d.Visible());
    }
}

// The system's boxes: their Help button opens the help at the failure's own topic.
TEST_F(DownloadTest, TheHelpButtonOfAFailureBoxOpensItsTopic) {
    systemBoxes = true;
    const std::string setup = SignedSetup("signed.exe");
    server->SetBody(setup);
    const struct {
        const char* Path;
        int64_t Delta;  // FileSize - body size
        int Context;
    } cases[] = {{"/case/body", 1, 42}, {"/case/notfound", 0, 43}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        shell.opened.clear();
        lh::TfrmDown& d = Open(server->Url(c.Path), int64_t(setup.size()) + c.Delta);
        bool helpButton = false;
        lh::test::TimedSteps steps({[&] {
                                        const HWND box = FindWindowW(L"#32770", nullptr);
                                        const HWND help = GetDlgItem(box, IDHELP);
                                        helpButton = help != nullptr;
                                        PostMessageW(help, BM_CLICK, 0, 0);
                                    },
                                    [] { PostMessageW(FindWindowW(L"#32770", nullptr), WM_COMMAND, IDOK, 0); }},
                                   300);
        Start();
        EXPECT_TRUE(steps.Done());
        EXPECT_TRUE(helpButton);
        EXPECT_FALSE(d.Visible());
        ASSERT_EQ(shell.opened.size(), 1u);
        EXPECT_EQ(shell.opened[0], lh::HelpTopicPage(note->HelpFile(), c.Context));
    }
}

TEST_F(DownloadTest, ARefusedConnectionFailsWithTheConnectionHelp) {
    lh::TfrmDown& d = Open("http://127.0.0.1:" + std::to_string(lhtest::FreeLoopbackPort()) + "/setup.exe", 1000);
    Start();
    EXPECT_EQ(d.Result(), lh::DownFailed);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Help, 43);
    EXPECT_FALSE(Exists(Part()));
    EXPECT_TRUE(shell.opened.empty());
}

TEST_F(DownloadTest, AnUnresolvedNameStopsWithoutABoxAndLeavesTheWindowOpen) {
    FakeDownload fake;
    fake.error = HttpError::NameNotFound;
    lh::TfrmDown& d = Open("http://update.example/setup.exe", 1000, &fake);
    Start();
    EXPECT_EQ(d.Result(), lh::DownStopped);
    EXPECT_EQ(d.lblMsg.Caption(), L"ダウンロードを中止しました。");
    EXPECT_EQ(d.lblTime.Caption(), L"ダウンロード中止");
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(d.Visible());
    EXPECT_FALSE(d.btnStart.Enabled());
    EXPECT_FALSE(Exists(Part()));
    EXPECT_FALSE(Exists(Setup()));
}

TEST_F(DownloadTest, ATransferThatEndsShortWithoutAnErrorIsAFailure) {
    FakeDownload fake;
    fake.announced = 2048;
    fake.chunks = {std::string(1024, 'x')};
    lh::TfrmDown& d = Open("http://127.0.0.1/setup.exe", 2048, &fake);
    Start();
    EXPECT_EQ(d.Result(), lh::DownFailed);
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_FALSE(Exists(Part()));
}

// The partial file cannot be made: the error box names it, no outcome follows, nothing starts,
// no setup of an earlier attempt is left, and the window can then only be closed.
TEST_F(DownloadTest, APartialFileThatCannotBeMadeReportsTheErrorAndLeavesNoSetup) {
    const std::string setup = SignedSetup("signed.exe");
    server->SetBody(setup);
    for (bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "a folder of its name" : "held open without sharing");
        errors.clear();
        boxes.clear();
        {
            HANDLE stale = CreateFileW(Setup().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            CloseHandle(stale);
        }
        HANDLE held = INVALID_HANDLE_VALUE;
        if (folder)
            ASSERT_TRUE(CreateDirectoryW(Part().c_str(), nullptr));
        else
            ASSERT_NE(held = CreateFileW(Part().c_str(), GENERIC_READ, 0, nullptr, CREATE_ALWAYS, 0, nullptr),
                      INVALID_HANDLE_VALUE);
        lh::TfrmDown& d = Open(server->Url("/case/body"), int64_t(setup.size()));
        Start();
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
        ExpectTheErrorBoxAlone(d, "update.exe.part\"");
        EXPECT_FALSE(Exists(Setup()));
        if (folder) RemoveDirectoryW(Part().c_str());
        else DeleteFileW(Part().c_str());
    }
}

// update.exe that cannot be replaced is found before anything is fetched: the error box names
// it, no outcome follows, nothing starts, and the window can then only be closed.
TEST_F(DownloadTest, ASetupNameThatCannotBeFreedReportsTheErrorBeforeTheTransfer) {
    const std::string setup = SignedSetup("signed.exe");
    server->SetBody(setup);
    const struct {
        const char* Name;
        std::function<std::function<void()>()> Hold;  // returns what lets go again
    } cases[] = {
        {"a folder of its name",
         [&] {
             EXPECT_TRUE(CreateDirectoryW(Setup().c_str(), nullptr));
             return [&] { RemoveDirectoryW(Setup().c_str()); };
         }},
        {"held open without sharing",
         [&] {
             const HANDLE held = CreateFileW(Setup().c_str(), GENERIC_READ, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
             EXPECT_NE(held, INVALID_HANDLE_VALUE);
             return [&, held] {
                 CloseHandle(held);
                 DeleteFileW(Setup().c_str());
             };
         }},
        {"the previous setup still running",
         [&] {
             module.Write(L"update.exe", SignedSetup("unsigned.exe"));
             std::wstring line = L"\"" + Setup() + L"\" /hold";
             STARTUPINFOW si{sizeof si};
             PROCESS_INFORMATION running{};
             EXPECT_TRUE(CreateProcessW(Setup().c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                        &si, &running));
             WaitForInputIdle(running.hProcess, 2000);
             return [&, running] {
                 TerminateProcess(running.hProcess, 0);
                 WaitForSingleObject(running.hProcess, 5000);
                 CloseHandle(running.hThread);
                 CloseHandle(running.hProcess);
                 DeleteFileW(Setup().c_str());
             };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        errors.clear();
        boxes.clear();
        const std::function<void()> release = c.Hold();
        lh::TfrmDown& d = Open(server->Url("/case/body"), int64_t(setup.size()));
        const size_t requests = server->Requests().size();
        Start();
        EXPECT_EQ(server->Requests().size(), requests);
        ExpectTheErrorBoxAlone(d, "update.exe\"");
        EXPECT_FALSE(Exists(Part()));
        release();
    }
}

// While the copy runs, the system's animation plays or, where it cannot, the strip in its
// place fills with the transfer; either goes when the download ends.
TEST_F(DownloadTest, TheCopyAnimationOrItsStripShowsOnlyWhileTheDownloadRuns) {
    FakeDownload fake;
    fake.announced = 4096;
    fake.chunks = {std::string(1024, 'x'), std::string(2048, 'y'), std::string(1024, 'z')};
    const RECT strip = lh::TfrmDown::CopyStripBounds;
    const int y = (strip.top + strip.bottom) / 2;
    const auto along = [&](int percent) { return strip.left + 1 + (strip.right - strip.left - 2) * percent / 100; };
    struct Moment {
        bool Animation, Drawn, Strip;
        COLORREF At10, At50, At90, Beside;
    };
    std::vector<Moment> moments;
    const auto look = [&] {
        const HWND animation = down->aniDown();
        RECT box{};
        GetClientRect(animation, &box);
        lh::test::DibSurface frame(std::max<int>(box.right, 1), std::max<int>(box.bottom, 1));
        SendMessageW(animation, WM_PRINTCLIENT, WPARAM(frame.dc()), PRF_CLIENT);
        bool drawn = false;
        for (int py = 0; py < box.bottom && !drawn; ++py)
            for (int px = 0; px < box.right && !drawn; ++px) drawn = frame.Pixel(px, py) != RGB(255, 0, 255);
        lh::test::DibSurface dib(down->ClientWidth(), down->ClientHeight());
        down->PaintTo(dib.dc());
        // Between the strip and the buttons: the window's own background.
        const int beside = (strip.right + down->btnStart.Left()) / 2;
        moments.push_back({IsWindowVisible(animation) != FALSE, drawn, down->CopyStripShown(), dib.Pixel(along(10), y),
                           dib.Pixel(along(50), y), dib.Pixel(along(90), y), dib.Pixel(beside, y)});
    };
    // Each piece a while after the last, so that the window shows each.
    uint32_t tick = 0;
    tickCount = [&] { return tick; };
    fake.AfterChunk = [&] {
        look();
        tick += lh::DownShowIntervalMs;
    };
    Open("http://127.0.0.1/setup.exe", 4096, &fake);
    Start();
    look();
    ASSERT_EQ(moments.size(), 4u);
    // The system's animation counts only when it draws its frames.
    const bool system = moments[0].Drawn;
    RecordProperty("CopyAnimation", system ? "system" : "strip");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(moments[i].Animation, system);
        EXPECT_EQ(moments[i].Drawn, system);
        EXPECT_NE(moments[i].Strip, system);
    }
    const Moment& after = moments[3];
    EXPECT_FALSE(after.Animation);
    EXPECT_FALSE(after.Strip);
    EXPECT_EQ(after.At10, after.Beside);
    EXPECT_EQ(after.At50, after.Beside);
    EXPECT_EQ(after.At90, after.Beside);
    if (system) return;
    // A quarter, then three quarters, then all of it.
    const COLORREF done = moments[0].At10;
    EXPECT_NE(done, moments[0].Beside);
    EXPECT_NE(moments[0].At50, done);
    EXPECT_NE(moments[0].At50, moments[0].Beside);
    EXPECT_EQ(moments[0].At90, moments[0].At50);
    EXPECT_EQ(moments[1].At50, done);
    EXPECT_NE(moments[1].At90, done);
    EXPECT_EQ(moments[2].At90, done);
}

// Before the first second has given a rate, the remaining time says what was copied, no seconds.
TEST_F(DownloadTest, TheLinesFollowTheTransferAndTheRemainingTimeWaitsForARate) {
    FakeDownload fake;
    fake.announced = 2048;
    fake.chunks = {std::string(1, 'x'), std::string(1023, 'x'), std::string(1024, 'y')};
    uint32_t tick = 5000;  // a piece each 100 ms: each is shown, all within one second
    tickCount = [&] { return tick; };
    std::vector<std::wstring> times, captions;
    bool setupDuringTransfer = false;
    fake.AfterChunk = [&] {
        tick += lh::DownShowIntervalMs;
        times.push_back(down->lblTime.Caption());
        captions.push_back(down->Caption());
        // A cut download must not leave a program where the setup is expected.
        setupDuringTransfer = setupDuringTransfer || Exists(Setup());
    };
    Open("http://127.0.0.1/setup.exe", 2048, &fake);
    Start();
    ASSERT_EQ(times.size(), 3u);
    EXPECT_EQ(times[0], L"2 KB 中の 1 bytes をコピーしました");
    EXPECT_EQ(times[1], L"2 KB 中の 1 KB をコピーしました");
    EXPECT_EQ(captions[0], L"0% / 完了しました");
    EXPECT_EQ(captions[1], L"50% / 完了しました");
    EXPECT_EQ(captions[2], L"100% / 完了しました");
    EXPECT_EQ(SendMessageW(down->prgDown(), PBM_GETRANGE, FALSE, 0), 2048);
    EXPECT_FALSE(setupDuringTransfer);
}

// Drawing the window for every piece would cost more than the transfer: it follows the transfer
// about ten times a second, at each new second (the rate, of the bytes up to the piece before)
// and at the end.
TEST_F(DownloadTest, TheWindowShowsTheTransferAboutTenTimesASecondAndAtTheEnd) {
    FakeDownload fake;
    const int pieces = 1500;
    fake.announced = int64_t(pieces) * 1024;
    fake.chunks.assign(pieces, std::string(1024, 'x'));
    uint32_t tick = 0;  // a piece a millisecond: 1.5 s
    tickCount = [&] { return tick; };
    int changes = 0, positions = 0;
    std::wstring last, caption;
    std::vector<std::wstring> rates;
    fake.AfterChunk = [&] {
        ++tick;
        if (down->lblTime.Caption() != last) ++changes;
        last = down->lblTime.Caption();
        caption = down->Caption();
        if (rates.empty() || rates.back() != down->lblTrans.Caption()) rates.push_back(down->lblTrans.Caption());
    };
    lh::TfrmDown& d = Open("http://127.0.0.1/setup.exe", fake.announced, &fake);
    // The bar's own record of how often it was set.
    const auto counter = [](HWND bar, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) -> LRESULT {
        if (msg == PBM_SETPOS) ++*reinterpret_cast<int*>(data);
        return DefSubclassProc(bar, msg, wParam, lParam);
    };
    SetWindowSubclass(d.prgDown(), counter, 1, reinterpret_cast<DWORD_PTR>(&positions));
    Start();
    RemoveWindowSubclass(d.prgDown(), counter, 1);
    // The first piece, every 100 ms of the 1.5 s, and the last.
    EXPECT_GE(changes, 14);
    EXPECT_LE(changes, 18);
    EXPECT_LE(positions, 18);
    EXPECT_EQ(SendMessageW(d.prgDown(), PBM_GETPOS, 0, 0), pieces * 1024);
    EXPECT_EQ(caption, L"100% / 完了しました");
    // At 1.000 s the rate of the 1000 pieces before: 1,024,000 bytes.
    EXPECT_EQ(rates, (std::vector<std::wstring>{L"", L"0.98 MB/秒"}));
}

// Bytes that came after the last update are still shown when the transfer ends; the caption
// says no share of it was done once it has failed.
TEST_F(DownloadTest, TheBarKeepsHowFarATransferGotBetweenTwoUpdates) {
    FakeDownload fake;
    fake.announced = 4096;
    fake.chunks = {std::string(1024, 'x'), std::string(1024, 'y')};
    fake.error = HttpError::ClosedEarly;
    tickCount = [] { return 5000u; };
    lh::TfrmDown& d = Open("http://127.0.0.1/setup.exe", 4096, &fake);
    Start();
    EXPECT_EQ(d.Result(), lh::DownFailed);
    EXPECT_EQ(d.Caption(), StartCaption);
    EXPECT_EQ(SendMessageW(d.prgDown(), PBM_GETPOS, 0, 0), 2048);
}

// A transfer cut off by the network is stopped: the window stays with its own caption again
// and says so, its bar where the transfer ended.
TEST_F(DownloadTest, ACutTransferLeavesTheWindowOpenWithItsOwnCaption) {
    FakeDownload fake;
    fake.announced = 4096;
    fake.chunks = {std::string(1024, 'x'), std::string(1024, 'y')};
    fake.error = HttpError::ConnectionReset;
    uint32_t tick = 5000;
    tickCount = [&] { return tick; };
    std::wstring running;
    fake.AfterChunk = [&] {
        tick += lh::DownShowIntervalMs;
        running = down->Caption();
    };
    lh::TfrmDown& d = Open("http://127.0.0.1/setup.exe", 4096, &fake);
    Start();
    EXPECT_EQ(running, L"50% / 完了しました");
    EXPECT_EQ(d.Result(), lh::DownStopped);
    EXPECT_TRUE(d.Visible());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(d.Caption(), StartCaption);
    EXPECT_EQ(d.lblMsg.Caption(), L"ダウンロードを中止しました。");
    EXPECT_EQ(d.lblTime.Caption(), L"ダウンロード中止");
    EXPECT_EQ(SendMessageW(d.prgDown(), PBM_GETPOS, 0, 0), 2048);
    Pump();
    lh::test::LookAt(d.Handle(), L"download-stopped.png");
}

// The module's folder on a small disk of its own for the scope: a tmpfs of the Linux side
// mounted over it. Mounted() is false where this system may not mount one.
class SmallDisk {
public:
    SmallDisk(const lhtest::ServerFolder& Folder, const char* Size) : folder_(Folder) {
        mounted_ = lhtest::StartHostProgram("/bin/mount", std::string("-t tmpfs -o size=") + Size +
                                                               " lh-small-disk \"" + folder_.Unix() + "\"") &&
                   Await([&](ULONGLONG total) { return total <= 4 * 1024 * 1024; });
    }
    ~SmallDisk() {
        if (!mounted_) return;
        lhtest::StartHostProgram("/bin/umount", "--lazy \"" + folder_.Unix() + "\"");
        Await([&](ULONGLONG total) { return total > 4 * 1024 * 1024; });
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool Mounted() const { return mounted_; }

private:
    // Until the folder's disk is as wanted, at most 5 s.
    template <class Pred>
    bool Await(Pred wanted) const {
        for (DWORD start = GetTickCount(); GetTickCount() - start < 5000; Sleep(20)) {
            ULARGE_INTEGER available, total, free;
            if (GetDiskFreeSpaceExW(folder_.File(L"").c_str(), &available, &total, &free) && wanted(total.QuadPart))
                return true;
        }
        return false;
    }
    const lhtest::ServerFolder& folder_;
    bool mounted_ = false;
};

// A disk that fills up during the transfer is no failed connection: the error box names the
// file and the system's reason, the partial file goes, no outcome follows, and the window can
// then only be closed.
TEST_F(DownloadTest, AFullDiskIsReportedAsSuchAndLeavesNoPartialFile) {
    SmallDisk disk(module, "1m");
    if (!disk.Mounted()) GTEST_SKIP() << "no small disk can be mounted here";
    const int64_t size = 3 * 1000 * 1000;
    server->SetFile(L"bulksize", std::to_string(size));
    lh::TfrmDown& d = Open(server->Url("/case/bulk"), size);
    Start();
    ASSERT_EQ(errors.size(), 1u);
    wchar_t* reason = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   ERROR_DISK_FULL, 0, reinterpret_cast<wchar_t*>(&reason), 0, nullptr);
    std::wstring expected = reason ? reason : L"";
    if (reason) LocalFree(reason);
    while (!expected.empty() && (expected.back() == L'\n' || expected.back() == L'\r')) expected.pop_back();
    ASSERT_FALSE(expected.empty());
    EXPECT_NE(errors[0].find(lh::Utf8FromWide(expected)), std::string::npos) << errors[0];
    EXPECT_FALSE(Exists(Part()));
    EXPECT_FALSE(Exists(Setup()));
    ExpectTheErrorBoxAlone(d, "update.exe.part\"");
}

// The close button during a download asks; Yes stops it and closes, No lets it finish.
TEST_F(DownloadTest, CloseDuringADownloadAsksFirst) {
    const std::string setup = SignedSetup("signed.exe");
    server->SetBody(setup);
    for (int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
        boxes.clear();
        shell.opened.clear();
        clock.received.clear();
        questionAnswer = answer;
        lh::TfrmDown& d = Open(server->Url("/case/slow"), int64_t(setup.size()));
        // Served by the download's own message pumping.
        PostMessageW(d.btnClose.Handle(), BM_CLICK, 0, 0);
        d.btnStart.Click();
        ASSERT_GE(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Text, StopQuestion);
        EXPECT_EQ(boxes[0].Flags, UINT(MB_YESNO | MB_ICONINFORMATION));
        EXPECT_FALSE(d.Visible());
        if (answer == IDYES) {
            EXPECT_EQ(d.Result(), lh::DownStopped);
            EXPECT_EQ(d.Caption(), StartCaption);
            EXPECT_EQ(boxes.size(), 1u);
            EXPECT_TRUE(shell.opened.empty());
            EXPECT_FALSE(ClockToldToExit());
            EXPECT_FALSE(Exists(Setup()));
        } else {
            EXPECT_EQ(d.Result(), lh::DownComplete);
            ASSERT_EQ(shell.opened.size(), 1u);
            Pump();
            EXPECT_TRUE(ClockToldToExit());
            EXPECT_EQ(lhtest::ReadWholeFile(Setup()), setup);
        }
        EXPECT_FALSE(Exists(Part()));
    }
}

// The user takes longer over the stop question than the read time-out while the rest of the
// setup arrives: after No the download completes and the setup starts.
TEST_F(DownloadTest, AnsweringNoAfterTheReadTimeOutStillCompletesTheDownload) {
    const std::string setup = SignedSetup("signed.exe");
    server->SetBody(setup);
    readMs = 400;
    questionAnswer = IDNO;
    questionTime = 1500;
    lh::TfrmDown& d = Open(server->Url("/case/slow"), int64_t(setup.size()));
    // Once the body runs, so that the question comes up while the transfer waits for data.
    lh::test::TimedSteps steps({[&] { PostMessageW(d.btnClose.Handle(), BM_CLICK, 0, 0); }}, 300);
    d.btnStart.Click();
    EXPECT_TRUE(steps.Done());
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, StopQuestion);
    EXPECT_EQ(d.Result(), lh::DownComplete);
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(lhtest::ReadWholeFile(Setup()), setup);
    EXPECT_FALSE(d.Visible());
}

// The same with the window's system menu left open longer than the read time-out.
TEST_F(DownloadTest, ASystemMenuLeftOpenEndsNoDownloadWhoseDataArrives) {
    const std::string setup = SignedSetup("signed.exe");
    server->SetBody(setup);
    readMs = 400;
    lh::TfrmDown& d = Open(server->Url("/case/slow"), int64_t(setup.size()));
    bool menuShown = false;
    const auto look = [&] { menuShown = menuShown || IsWindowVisible(FindWindowW(L"#32768", nullptr)); };
    // Opened once the body runs, then closed by the steps' end about 1.5 s later.
    lh::test::TimedSteps steps({[&] { PostMessageW(d.Handle(), WM_SYSCOMMAND, SC_KEYMENU, ' '); }, look, look, look,
                                look, look},
                               300);
    d.btnStart.Click();
    EXPECT_TRUE(steps.Done());
    EXPECT_TRUE(menuShown);
    EXPECT_EQ(d.Result(), lh::DownComplete);
    EXPECT_EQ(shell.opened.size(), 1u);
}

// The pinned certificate outside its validity period (which the system's check may let pass):
// the file is refused as any foreign one is, and nothing is started or left behind.
TEST_F(DownloadTest, ASetupSignedOutsideTheCertificatesValidityIsRefused) {
    for (const char* certificate : {"expired", "future"}) {
        SCOPED_TRACE(certificate);
        boxes.clear();
        shell.opened.clear();
        clock.received.clear();
        const std::string setup = SignedSetup((std::string(certificate) + ".exe").c_str());
        pin = SignedSetup((std::string(certificate) + ".sha256").c_str());
        while (!pin.empty() && (pin.back() == '\n' || pin.back() == '\r')) pin.pop_back();
        server->SetBody(setup);
        lh::TfrmDown& d = Open(server->Url("/case/body"), int64_t(setup.size()));
        Start();
        EXPECT_EQ(d.Result(), lh::DownInvalidFile);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Text, InvalidBox);
        EXPECT_EQ(boxes[0].Help, 42);
        EXPECT_TRUE(shell.opened.empty());
        EXPECT_FALSE(ClockToldToExit());
        EXPECT_FALSE(Exists(Setup()));
        EXPECT_FALSE(Exists(Part()));
    }
}

// The title bar's close during a download asks nothing: the download goes on, and the window
// closes when it has ended.
TEST_F(DownloadTest, TheTitleBarsCloseDuringADownloadLetsItFinish) {
    const std::string setup = SignedSetup("signed.exe");
    server->SetBody(setup);
    lh::TfrmDown& d = Open(server->Url("/case/slow"), int64_t(setup.size()));
    PostMessageW(d.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    d.btnStart.Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, CompleteBox);
    EXPECT_EQ(d.Result(), lh::DownComplete);
    EXPECT_EQ(shell.opened.size(), 1u);
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(lhtest::ReadWholeFile(Setup()), setup);
}

// The module told to end while the download runs: it stops, leaves nothing behind and goes.
TEST_F(DownloadTest, TheModuleEndingStopsTheDownloadAndDeletesThePartialFile) {
    const std::string setup = SignedSetup("signed.exe");
    server->SetBody(setup);
    lh::TfrmDown& d = Open(server->Url("/case/slow"), int64_t(setup.size()));
    lh::ui::App().SetMainForm(note.get());
    PostMessageW(note->Handle(), RegisterWindowMessageW(lh::NetworkExitMessageName), 0, 0);
    d.btnStart.Click();
    EXPECT_EQ(d.Result(), lh::DownStopped);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_FALSE(Exists(Part()));
    EXPECT_FALSE(Exists(Setup()));
    lh::ui::App().SetMainForm(nullptr);
}

// Where the start text needs more room than the designed 272 x 60 (under fonts wider than the
// designed one), the label gets it and the lines below it and the window move down as much;
// the transfer's lines then show in the grown window as designed.
TEST_F(DownloadTest, TheStartTextGetsTheRoomItNeedsAndTheWindowGrowsWithIt) {
    FakeDownload fake;
    fake.announced = 2048;
    fake.chunks = {std::string(1024, 'x'), std::string(1024, 'y')};
    lh::TfrmDown& d = Open("http://127.0.0.1/setup.exe", 2048, &fake);
    const int needed = d.lblStartMsg.MeasureCaption().bottom;
    const int growth = std::max(0, needed - 60);
    RecordProperty("StartTextHeight", needed);
    EXPECT_EQ(d.lblStartMsg.Left(), 8);
    EXPECT_EQ(d.lblStartMsg.Top(), 8);
    EXPECT_EQ(d.lblStartMsg.Width(), 272);
    EXPECT_EQ(d.lblStartMsg.Height(), 60 + growth);
    EXPECT_EQ(d.ClientHeight(), 136 + growth);
    RECT bar{};
    GetWindowRect(d.prgDown(), &bar);
    MapWindowPoints(nullptr, d.Handle(), reinterpret_cast<POINT*>(&bar), 2);
    EXPECT_EQ(bar.left, 8);
    EXPECT_EQ(bar.top, 78 + growth);
    EXPECT_EQ(bar.right - bar.left, 396 + d.ClientWidth() - 412);  // as wide as the time line made the window
    EXPECT_EQ(bar.bottom - bar.top, 16);
    EXPECT_GE(bar.top, d.lblStartMsg.Top() + d.lblStartMsg.Height());
    const struct {
        lh::ui::Label& Line;
        int Top;
    } lines[] = {{d.lblMsg, 60}, {d.lblTimeTitle, 102}, {d.lblTime, 102}, {d.lblTransTitle, 118}, {d.lblTrans, 118}};
    for (const auto& l : lines) EXPECT_EQ(l.Line.Top(), l.Top + growth);
    // The form is centred on the work area as it finally is.
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_LE(std::abs(d.Top() + d.Height() / 2 - (work.top + work.bottom) / 2), 1);
    Pump();
    lh::test::LookAt(d.Handle(), L"download-start.png");
    fake.AfterChunk = [&] {
        Pump();
        lh::test::LookAt(d.Handle(), L"download-running.png");
    };
    Start();
}

TEST_F(DownloadTest, TheWindowHasItsTaskbarButtonAndTheStartText) {
    lh::TfrmDown& d = Open("http://127.0.0.1/setup.exe", 1000);
    const LONG_PTR ex = GetWindowLongPtrW(d.Handle(), GWL_EXSTYLE);
    EXPECT_TRUE(ex & WS_EX_APPWINDOW);
    EXPECT_FALSE(ex & WS_EX_TOOLWINDOW);
    EXPECT_EQ(GetWindow(d.Handle(), GW_OWNER), nullptr);
    EXPECT_GE(d.ClientWidth(), 412);  // wider only for the remaining time's longest line
    EXPECT_EQ(d.ClientHeight(), 136 + d.lblStartMsg.Height() - 60);
    EXPECT_EQ(d.lblStartMsg.Caption(),
              L"開始ボタンを押すとインターネットへ接続し、るーめんあわーの最新バージョンをダウンロードします。\r\n\r\n"
              L"ダウンロード中に閉じるボタンを押すと、ダウンロード処理を中止します。");
    EXPECT_TRUE(d.btnStart.Enabled());
    EXPECT_FALSE(IsWindowVisible(d.aniDown()));
    // Idle, the close button asks nothing.
    d.btnClose.Click();
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(d.Visible());
}

// Under fonts wider than the designed one the remaining-time line at its longest needs more room
// than the designed 412 pixels give it: the window grows to the right by what the line is
// missing (not more, nor at all where it fits), the buttons keep their right margin and the
// bar grows as much. Every line shows whole, beside its title, below the bar.
TEST_F(DownloadTest, TheRemainingTimeShowsWholeAtItsLongestFigures) {
    lh::TfrmDown& d = Open("http://127.0.0.1/setup.exe", 1000);
    const int width = d.ClientWidth();
    std::vector<std::wstring> lines = {L"119 秒 (236.63 KB 中の 4.88 KB をコピーしました)"};
    const struct {
        int32_t Max, Count;
    } figures[] = {{2147483647, 0}, {2147483647, 2100000000}, {964000000, 963000000}, {942000, 941000}, {921, 0}};
    for (const auto& f : figures) {
        std::wstring line;
        lh::GetRemainText(f.Max, f.Count, 1, line);
        lines.push_back(line);
    }
    for (wchar_t digit = L'0'; digit <= L'9'; ++digit)
        for (const std::wstring& line : lh::LongestRemainTexts(digit)) lines.push_back(line);
    int needed = 0;
    for (const std::wstring& line : lines) {
        SCOPED_TRACE(lh::Utf8FromWide(line));
        d.lblTime.SetCaption(line);
        const int measured = d.lblTime.MeasureCaption().right;
        needed = std::max(needed, d.lblTime.Left() + measured + 8);
        EXPECT_EQ(d.lblTime.Width(), measured);
        EXPECT_LE(d.lblTime.Left() + d.lblTime.Width() + 8, d.ClientWidth());
        EXPECT_EQ(d.ClientWidth(), width);
    }
    RecordProperty("TimeLineNeeds", needed);
    EXPECT_EQ(d.ClientWidth(), std::max(412, needed));
    const int growth = d.ClientWidth() - 412;
    EXPECT_EQ(d.btnStart.Left(), 316 + growth);
    EXPECT_EQ(d.btnClose.Left(), 316 + growth);
    EXPECT_EQ(d.btnStart.Width(), 88);
    RECT bar{};
    GetWindowRect(d.prgDown(), &bar);
    MapWindowPoints(nullptr, d.Handle(), reinterpret_cast<POINT*>(&bar), 2);
    EXPECT_EQ(bar.left, 8);
    EXPECT_EQ(bar.right, d.ClientWidth() - 8);
    EXPECT_EQ(bar.bottom - bar.top, 16);
    // Beside their titles, below the bar, within the window.
    const struct {
        lh::ui::Label& Title;
        lh::ui::Label& Line;
    } rows[] = {{d.lblTimeTitle, d.lblTime}, {d.lblTransTitle, d.lblTrans}};
    d.lblTrans.SetCaption(L"921.59 MB/秒");
    for (const auto& r : rows) {
        EXPECT_LE(r.Title.Left() + r.Title.Width(), r.Line.Left());
        EXPECT_GE(r.Line.Top(), bar.bottom);
        EXPECT_LE(r.Line.Top() + r.Line.Height(), d.ClientHeight());
    }
    EXPECT_LE(d.btnStart.Left() + d.btnStart.Width(), d.ClientWidth() - 8);
    EXPECT_GE(d.btnStart.Left(), d.lblStartMsg.Left() + d.lblStartMsg.Width());
    d.lblStartMsg.Hide();
    d.lblTime.SetCaption(lines[0]);
    Pump();
    lh::test::LookAt(d.Handle(), L"download-time-line.png");
    d.lblTime.SetCaption(lines[1]);
    Pump();
    lh::test::LookAt(d.Handle(), L"download-time-line-longest.png");
}

}  // namespace
