// The module's program started for real (its test build, which asks the tests' own server on
// 127.0.0.1): the refusal of a start of its own, the hand-over between two instances, and the
// clock's update command starting it, with its help messages reaching the clock's window.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "clock/core/DataFiles.h"
#include "clock/settings/SettingsTree.h"
#include "clock/system/General.h"
#include "win/ui/MainWindowProbe.h"
#include "host/core/FakeTimeSource.h"
#include "platform/Shell.h"
#include "platform/Text.h"
#include "tests/win/net/HttpTestServers.h"
#include "tests/win/platform/UiTestSupport.h"
#include "tests/win/updater/ModuleProcess.h"
#include "updater/NetModule.h"
#include "updater/frmNote.h"

namespace {

using lhtest::Beside;
using lhtest::BoxText;
using lhtest::ClickText;
using lhtest::Module;
using lhtest::WaitFor;

const std::string NewDat = "[Lumen Hour New Version]\r\n2.0.0.0\r\nhttp://127.0.0.1/archive/lh/setup.exe\r\n4321\r\n";

// The same click, returning once the notice has handled it (or after ten seconds, when it opened
// something modal), so that what it did, or did not do, can be looked at at once.
void ClickTextAndWait(HWND notice) {
    for (const auto& [msg, keys] : {std::pair{WM_LBUTTONDOWN, MK_LBUTTON}, std::pair{WM_LBUTTONUP, 0}})
        SendMessageTimeoutW(notice, msg, WPARAM(keys), MAKELPARAM(60, 60), SMTO_NORMAL, 10000, nullptr);
}

class NetModuleProcessTest : public lhtest::WithTestHttpServer<> {
protected:
    void SetUp() override {
        WithTestHttpServer::SetUp();
        if (HasFatalFailure()) return;
        server->SetBody(NewDat);
        server->SetMode("body");
        SetEnvironmentVariableW(L"LH_TEST_UPDATE_PORT", std::to_wstring(server->Port()).c_str());
        ASSERT_TRUE(lh::FindTopWindows(lh::NoteWindowClass, lh::NetApplicationTitle).empty())
            << "a notice is already on screen";
    }
};

TEST_F(NetModuleProcessTest, AStartThatDoesNotComeFromTheClockIsRefused) {
    for (const wchar_t* args : {L"", L"/U:100 /v:1.0.0.0", L"/x", L"u:100"}) {
        SCOPED_TRACE(args);
        const size_t before = server->Requests().size();
        Module module(args);
        ASSERT_TRUE(module.Started());
        HWND box = nullptr;
        ASSERT_TRUE(WaitFor([&] { return (box = module.Window(L"#32770")) != nullptr; }));
        EXPECT_EQ(BoxText(box), lh::RefusalText);
        EXPECT_EQ(lh::test::WindowText(box), lh::NetApplicationTitle);
        EXPECT_EQ(module.Window(L"TfrmNote"), nullptr);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(module.WaitExit(), 0u);
        EXPECT_EQ(server->Requests().size(), before);
    }
}

TEST_F(NetModuleProcessTest, ASecondStartClosesTheFirstNoticeAlsoWhenItIsRefused) {
    Module first(L"/u:10 /v:1.0.0.0");
    HWND firstNotice = first.OpenedNotice();
    ASSERT_NE(firstNotice, nullptr);

    Module second(L"/u:10 /v:1.0.0.0");
    EXPECT_EQ(first.WaitExit(), 0u);
    HWND secondNotice = second.OpenedNotice();
    ASSERT_NE(secondNotice, nullptr);
    EXPECT_NE(secondNotice, firstNotice);

    Module third(L"");  // refused, yet it closes the notice on screen first
    EXPECT_EQ(second.WaitExit(), 0u);
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = third.Window(L"#32770")) != nullptr; }));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(third.WaitExit(), 0u);
}

TEST_F(NetModuleProcessTest, AnUpToDateNoticeSlidesInAndOutAndTheModuleEnds) {
    server->SetMode("nolength");
    Module module(L"/u:10 /v:2.0.0.0");
    HWND notice = module.OpenedNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(GetWindowLongPtrW(notice, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
    ASSERT_NE(GetWindow(notice, GW_OWNER), nullptr);
    EXPECT_TRUE(GetWindowLongPtrW(GetWindow(notice, GW_OWNER), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    ClickTextAndWait(notice);  // up to date: a click does nothing
    EXPECT_TRUE(IsWindowVisible(notice));
    // 8 seconds shown, about a second of sliding, then 500 ms.
    EXPECT_EQ(module.WaitExit(20000), 0u);
    const std::string request = server->Requests().back();
    EXPECT_NE(request.find("\"line\": \"GET /archive/lh/new.dat HTTP/1.0\""), std::string::npos) << request;
    std::wstring version;
    lh::GetVersionInfo(Beside(L"lumennet_test.exe"), L"ProductVersion", version);
    EXPECT_NE(request.find("\"User-Agent\": \"Lumen Hour /" + lh::Utf8FromWide(version) + "\""), std::string::npos)
        << request;
}

// The clock window in this process, the module started by its update command.
class UpdateCommandTest : public NetModuleProcessTest {
protected:
    // Starts the module's test build where the clock starts lumennet.exe, and keeps it.
    class ModuleShell : public lh::Shell {
    public:
        ModuleShell() : previous_(lh::SetShell(this)) {}
        ~ModuleShell() override { lh::SetShell(previous_); }
        bool Open(const std::wstring& Target, const std::wstring& Parameters, const std::wstring&, HWND) override {
            opened.push_back(Target + L" " + Parameters);
            if (lh::ExtractFilePath(Target) + L"lumennet.exe" == Target) module = std::make_unique<Module>(Parameters);
            return true;
        }
        std::vector<std::wstring> opened;
        std::unique_ptr<Module> module;

    private:
        lh::Shell* previous_;
    };

    void SetUp() override {
        NetModuleProcessTest::SetUp();
        RegDeleteTreeW(HKEY_CURRENT_USER, scratch.Path.c_str());
        lh::SettingsTree(scratch).WriteBool(L"Option", L"NewVersionAccess", false);
        // The module reads the proxy from the user's settings, as it ships.
        savedProxy = ReadProxy();
    }
    void TearDown() override {
        clock.reset();
        WriteProxy(savedProxy);
        RegDeleteTreeW(HKEY_CURRENT_USER, scratch.Path.c_str());
    }

    struct Proxy {
        bool enable = false, useSystem = false;
        std::wstring server;
        int32_t port = 0;
    };
    static Proxy ReadProxy() {
        lh::SettingsTree tree;
        return {tree.ReadBool(L"Option\\Proxy", L"Enable", false), tree.ReadBool(L"Option\\Proxy", L"UseInternetSetting", false),
                tree.ReadString(L"Option\\Proxy", L"Server", L""), tree.ReadInteger(L"Option\\Proxy", L"Port", 0)};
    }
    static void WriteProxy(const Proxy& p) {
        lh::SettingsTree tree;
        tree.WriteBool(L"Option\\Proxy", L"Enable", p.enable);
        tree.WriteBool(L"Option\\Proxy", L"UseInternetSetting", p.useSystem);
        tree.WriteString(L"Option\\Proxy", L"Server", p.server);
        tree.WriteInteger(L"Option\\Proxy", L"Port", p.port);
    }

    lhtest::MainWindowProbe& OpenClock() {
        clock = std::make_unique<lhtest::MainWindowProbe>(
            lh::MainWindowOptions{.SettingsRoot = scratch, .ProgramPath = Beside(L"lumenhour.exe")});
        clock->SetBounds(-40, 40, clock->Width(), clock->Height());
        return *clock;
    }

    lh::RegistryRoot scratch{HKEY_CURRENT_USER,
                             L"Software\\Nadrel\\Lumen Hour Test " + std::to_wstring(GetCurrentProcessId())};
    Proxy savedProxy;
    lh::test::FakeTimeSource time;
    ModuleShell shell;
    std::unique_ptr<lhtest::MainWindowProbe> clock;
};

TEST_F(UpdateCommandTest, TheClocksUpdateCommandChecksTheServerStraightAndThroughTinyproxy) {
    lhtest::TestProxy proxy;
    ASSERT_TRUE(proxy.Running()) << "tinyproxy did not start";
    const struct {
        const char* Name;
        Proxy Settings;
    } cases[] = {
        {"straight", {}},
        {"own proxy", {true, false, L"127.0.0.1", proxy.Port()}},
    };
    lhtest::MainWindowProbe& main = OpenClock();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteProxy(c.Settings);
        const size_t before = server->Requests().size();
        main.actUpdate.Execute();
        ASSERT_TRUE(shell.module && shell.module->Started());
        EXPECT_EQ(shell.opened.back(), Beside(L"lumennet.exe") + L" /u:-40 /v:1.0.0.0");
        HWND notice = shell.module->OpenedNotice();
        ASSERT_NE(notice, nullptr);
        RECT r{};
        GetWindowRect(notice, &r);
        EXPECT_GT(r.left, GetSystemMetrics(SM_CXSCREEN) / 2);  // away from the clock on the left
        const std::vector<std::string> requests = server->Requests();
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_EQ(requests.back().find("tinyproxy") != std::string::npos, c.Settings.enable) << requests.back();
        PostMessageW(notice, RegisterWindowMessageW(lh::NetworkExitMessageName), 0, 0);
        EXPECT_EQ(shell.module->WaitExit(), 0u);
    }
}

TEST_F(UpdateCommandTest, AClickOnAFailedCheckOpensTheClocksHelp) {
    WriteProxy({});
    server->SetMode("notfound");
    lhtest::MainWindowProbe& main = OpenClock();
    main.actUpdate.Execute();
    ASSERT_TRUE(shell.module && shell.module->Started());
    HWND notice = shell.module->OpenedNotice();
    ASSERT_NE(notice, nullptr);
    ClickText(notice);
    EXPECT_EQ(shell.module->WaitExit(), 0u);
    // The clock's window got the message and opened its help at the first topic.
    ASSERT_TRUE(WaitFor([&] { return shell.opened.size() == 2; }));
    std::wstring folder;
    main.GetAppPath(folder);
    EXPECT_EQ(shell.opened[1], folder + L"lumenhour.html ");  // no parameters
}

// The whole way: the clock's update command, the notice, the download of a signed setup, up to
// the completion box, with update.exe and the setup's marker beside the programs.
class UpdateDownloadTest : public UpdateCommandTest {
protected:
    void SetUp() override {
        UpdateCommandTest::SetUp();
        if (HasFatalFailure()) return;
        WriteProxy({});
        setup = lhtest::ReadWholeFile(lhtest::DosPath(std::string(LH_SIGNED_SETUPS_DIR) + "/signed.exe"));
        std::string pin =
            lhtest::ReadWholeFile(lhtest::DosPath(std::string(LH_SIGNED_SETUPS_DIR) + "/publisher.sha256"));
        pin = pin.substr(0, pin.find_first_of("\r\n"));
        ASSERT_FALSE(setup.empty());
        SetEnvironmentVariableA("LH_TEST_UPDATE_SIGNER_SHA256", pin.c_str());
        DeleteFileW(updateExe.c_str());
        DeleteFileW(marker.c_str());
        server->SetSetup(setup);
        server->SetBody("[Lumen Hour New Version]\r\n2.0.0.0\r\n" + server->Url("/case/setup") + "\r\n" +
                        std::to_string(setup.size()) + "\r\n");
    }
    void TearDown() override {
        SetEnvironmentVariableA("LH_TEST_UPDATE_SIGNER_SHA256", nullptr);
        WaitFor([] { return false; }, 500);  // a setup's own end
        DeleteFileW(updateExe.c_str());
        DeleteFileW(marker.c_str());
        UpdateCommandTest::TearDown();
    }

    // The completion box of the module's download window, or nullptr.
    HWND DownloadToTheCompletionBox() {
        lhtest::MainWindowProbe& main = OpenClock();
        main.Show();
        main.actUpdate.Execute();
        if (!shell.module || !shell.module->Started()) return nullptr;
        HWND box = shell.module->DownloadBox();
        if (!box) return nullptr;
        EXPECT_NE(BoxText(box).find(L"最新バージョンのダウンロードが完了しました。"), std::wstring::npos) << BoxText(box);
        return box;
    }
    bool SetupRan() const { return GetFileAttributesW(marker.c_str()) != INVALID_FILE_ATTRIBUTES; }

    std::string setup;
    const std::wstring updateExe = Beside(L"update.exe"), marker = Beside(L"setup-ran");
};

TEST_F(UpdateDownloadTest, ADownloadedSignedSetupClosesTheClockAndStarts) {
    HWND box = DownloadToTheCompletionBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(IsWindowVisible(clock->Handle()));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(clock->Handle()); }));
    EXPECT_EQ(shell.module->WaitExit(), 0u);
    EXPECT_TRUE(WaitFor([&] { return SetupRan(); }, 20000));
    EXPECT_EQ(lhtest::ReadWholeFile(updateExe), setup);
}

// Only the user's answer to the completion box hands over to the setup: a second start of the
// module while the box is up ends the first as a stop does.
TEST_F(UpdateDownloadTest, ASecondStartWhileTheCompletionBoxIsUpEndsTheModuleWithoutTheHandOver) {
    HWND box = DownloadToTheCompletionBox();
    ASSERT_NE(box, nullptr);
    Module second(L"");  // refused, yet it ends the first module
    EXPECT_EQ(shell.module->WaitExit(), 0u);
    HWND refusal = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (refusal = second.Window(L"#32770")) != nullptr; }));
    PostMessageW(refusal, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(second.WaitExit(), 0u);
    WaitFor([] { return false; }, 2000);  // time for a setup to have been started
    EXPECT_TRUE(IsWindowVisible(clock->Handle()));
    EXPECT_FALSE(SetupRan());
    EXPECT_EQ(GetFileAttributesW(updateExe.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesW((updateExe + L".part").c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
