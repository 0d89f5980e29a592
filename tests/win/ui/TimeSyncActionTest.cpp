// The main window's time synchronisation: its places in the menus and the tool bar, the question
// first, the saved server, the status line, the keys dropped while it waits, and the synchronisation
// at start-up. The exchanges go to the local chronyd or the in-process responder on 127.0.0.1;
// the clock is set into a recorder.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "clock/settings/TimeServers.h"
#include "win/ui/MainWindowProbe.h"
#include "host/core/FakeTimeSource.h"
#include "host/net/SntpReplies.h"
#include "win/net/FakeResolver.h"
#include "win/net/SntpTestServers.h"
#include "win/settings/SyncFakes.h"
#include "win/timers/TimerStoreFixture.h"
#include "win/ui/ConfirmationAnswer.h"

namespace {

using lhtest::Answer;

void Click(lh::ui::WinControl& control) { SendMessageW(control.Handle(), BM_CLICK, 0, 0); }

const std::wstring FirstBuiltInServer = std::wstring(lh::TimeServerHosts[0]) + L":123";

class SyncActionTest : public lhtest::TimerStoreTest {
protected:
    void TearDown() override {
        form.reset();
        lhtest::TimerStoreTest::TearDown();
    }
    lhtest::MainWindowProbe& Open() {
        form = std::make_unique<lhtest::MainWindowProbe>(lh::MainWindowOptions{.SettingsRoot = root, .ProgramPath = folder + L"\\lumenhour.exe"});
        return *form;
    }

    lh::test::FakeTimeSource clock;
    lhtest::RecordingClockSetter setter;
    lhtest::RecordingReporter reporter;
    std::unique_ptr<lhtest::MainWindowProbe> form;
};

TEST_F(SyncActionTest, TheCommandSitsInTheMenuBarTheToolBarAndThePopUpMenu) {
    lhtest::MainWindowProbe& f = Open();
    EXPECT_EQ(f.actSync.Caption(), L"時刻の同期(&T)");
    EXPECT_EQ(f.actSync.Hint(), L"PC内部時計をインターネット時刻と同期させます。");
    EXPECT_EQ(f.actSync.Category(), L"メニュー");
    EXPECT_EQ(f.actSync.ImageIndex(), 1);

    auto linkedAround = [](const lh::ui::ActionClientItems& items, const lh::ui::Action& action) {
        std::vector<const lh::ui::Action*> around;
        for (int i = 0; i < items.Count(); ++i)
            if (items[i].LinkedAction() == &action)
                for (int j : {i - 1, i + 1}) around.push_back(j >= 0 && j < items.Count() ? items[j].LinkedAction() : nullptr);
        return around;
    };
    const lh::ui::ActionClientItems& menu = f.mbrMenu.Items()[0].Items();
    EXPECT_EQ(linkedAround(menu, f.actSync), (std::vector<const lh::ui::Action*>{&f.actNormal, &f.actAllways}));

    const lh::ui::ActionClientItems& tools = f.tbrMenu.Items();
    ASSERT_EQ(tools.Count(), 3);
    EXPECT_EQ(tools[1].LinkedAction(), &f.actSync);
    EXPECT_EQ(tools[1].Caption(), L"時刻の同期");
    EXPECT_EQ(tools[1].ImageIndex(), 1);

    std::vector<lh::ui::MenuItem*> flat;
    HMENU popup = f.mnuMain.Build(flat);
    std::vector<std::wstring> captions;
    for (int i = 0; i < GetMenuItemCount(popup); ++i) {
        wchar_t text[64] = {};
        GetMenuStringW(popup, i, text, 64, MF_BYPOSITION);
        captions.push_back(text);
    }
    DestroyMenu(popup);
    const auto sync = std::find(captions.begin(), captions.end(), L"時刻の同期(&T)");
    ASSERT_NE(sync, captions.end());
    EXPECT_EQ(*(sync - 1), L"シンプルモードへ切り替え(&S)");  // the hidden normal-mode item between
    EXPECT_EQ(*(sync + 1), L"常に手前に表示(&A)");
}

TEST_F(SyncActionTest, NoToTheQuestionGoesNowhere) {
    lhtest::RedirectedSntpExchange exchange(1);
    lhtest::MainWindowProbe& f = Open();
    std::wstring caption, message;
    Answer no([&](lh::TfrmDlg& d) {
        caption = d.Caption();
        message = d.lblMsg.Caption();
        Click(d.btnNo);
    });
    f.actSync.Execute();
    EXPECT_TRUE(no.seen);
    EXPECT_EQ(caption, L"時刻同期の確認 - るーめんあわー");
    EXPECT_EQ(message, L"時刻の同期を行うにはインターネットへの接続が必要です。\r\nインターネットへ接続します。よろしいですか？");
    EXPECT_TRUE(exchange.asked.empty());
    EXPECT_TRUE(reporter.events.empty());
    EXPECT_TRUE(setter.set.empty());
    EXPECT_EQ(f.lblTimeHelp.Caption(), L"時刻未同期");
}

// Success tells only the status line, which then keeps saying so; a failure after it says so in
// its box and leaves the line.
TEST_F(SyncActionTest, YesSynchronisesWithTheSavedServerOrTheFirstBuiltInOne) {
    const uint16_t port = lhtest::LocalNtpServerPort();
    LH_REQUIRE_LOCAL_NTP_SERVER(port);
    lhtest::MainWindowProbe& f = Open();
    f.SetBounds(f.Left(), f.Top(), 490, 178);
    const int statusRight = f.lblTimeHelp.Left() + f.lblTimeHelp.Width();
    {
        lhtest::RedirectedSntpExchange exchange(port);
        Answer yes([](lh::TfrmDlg& d) {
            // A long hint fills the line up to the status meanwhile, as the tool button's does.
            lh::ui::App().SetHint(L"現在のヴァナディール曜日です。 (クリックでより詳しい情報を表示します。)");
            Click(d.btnYes);
        });
        f.actSync.Execute();
        EXPECT_TRUE(yes.seen);
        EXPECT_EQ(exchange.asked, std::vector<std::wstring>{FirstBuiltInServer});
        EXPECT_EQ(setter.set.size(), 1u);
        EXPECT_TRUE(reporter.events.empty());
        EXPECT_EQ(f.lblTimeHelp.Caption(), L"時刻同期済み");
        EXPECT_EQ(f.lblTimeHelp.Left() + f.lblTimeHelp.Width(), statusRight);  // the longer text still ends where it did
        EXPECT_LT(f.lblHelp.Left() + f.lblHelp.Width(), f.lblTimeHelp.Left());  // and the hint before it
    }
    tree.WriteString(L"Time", L"Server", L"saved.example");
    tree.WriteBool(L"Option", L"TimeServerAccess", false);  // no longer asked
    lhtest::SntpResponder silent([](const lh::net::SntpPacket&) { return std::nullopt; });
    lhtest::RedirectedSntpExchange exchange(silent.Port(), 300);
    Answer unasked([](lh::TfrmDlg& d) { Click(d.btnNo); });
    f.actSync.Execute();
    EXPECT_FALSE(unasked.seen);
    EXPECT_EQ(exchange.asked, std::vector<std::wstring>{L"saved.example:123"});
    EXPECT_EQ(reporter.events, (std::vector<std::wstring>{L"beep !", L"warning: " + lhtest::ResultText(2)}));
    EXPECT_EQ(reporter.owners, std::vector<HWND>{f.Handle()});
    EXPECT_EQ(setter.set.size(), 1u);
    EXPECT_EQ(f.lblTimeHelp.Caption(), L"時刻同期済み");
}

// A server saved with blanks around its name (as an earlier version stored what was typed or
// pasted from a web page) is synchronised with by its name alone.
TEST_F(SyncActionTest, BlanksAroundTheSavedServerAreLeftOut) {
    tree.WriteString(L"Time", L"Server", L" \uFEFFsaved.example\u00A0\u200B  ");
    tree.WriteBool(L"Option", L"TimeServerAccess", false);
    lhtest::SntpResponder silent([](const lh::net::SntpPacket&) { return std::nullopt; });
    lhtest::RedirectedSntpExchange exchange(silent.Port(), 300);
    lhtest::MainWindowProbe& f = Open();
    f.actSync.Execute();
    EXPECT_EQ(exchange.asked, std::vector<std::wstring>{L"saved.example:123"});
}

// The clock goes on while the server's name is looked up and while the server takes its time,
// and the action run again meanwhile does nothing. The lookup or the answer waits until the test
// has seen all it looks for, however long that takes on a busy machine.
TEST_F(SyncActionTest, TheClockTicksWhileTheServerTakesItsTime) {
    tree.WriteBool(L"Option", L"TimeServerAccess", false);
    struct Case {
        const char* name;
        bool slowLookup, slowServer;
    } cases[] = {{"a slow server", false, true}, {"a slow name lookup", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock.Utc = lh::EncodeDateTime(2024, 1, 1);
        setter.set.clear();
        const lh::KernelHandle seen(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        lhtest::SntpResponder server([&](const lh::net::SntpPacket& r) {
            if (c.slowServer) WaitForSingleObject(seen.Get(), 10000);
            return lhtest::Encode(lhtest::GoodReply(r, lhtest::NtpTime(2024, 1, 1), lhtest::NtpTime(2024, 1, 1)));
        });
        lhtest::SlowResolver nameServer(c.slowLookup ? 10000 : 0);
        lhtest::RedirectedSntpExchange exchange(server.Port(), 4000);
        exchange.KeepHost = c.slowLookup;  // the built-in server's name, to the slow resolver
        lhtest::MainWindowProbe& f = Open();
        std::wstring before, during;
        lh::test::TimedSteps steps({[&] {
                                        before = f.lblEarthTime.Caption();
                                        clock.Utc = lh::AddSeconds(clock.Utc, 1);
                                        f.actSync.Execute();
                                    },
                                    [] {}, [] {}, [] {}, [] {},
                                    [&] {
                                        during = f.lblEarthTime.Caption();
                                        SetEvent(seen.Get());
                                        nameServer.EndLookups();
                                    }},
                                   150);
        f.actSync.Execute();
        EXPECT_TRUE(steps.Done());
        EXPECT_NE(during, before);
        EXPECT_EQ(exchange.asked, std::vector<std::wstring>{FirstBuiltInServer});
        EXPECT_EQ(nameServer.Lookups().size(), c.slowLookup ? 1u : 0u);
        EXPECT_EQ(setter.set.size(), 1u);
        EXPECT_TRUE(reporter.events.empty());
        EXPECT_EQ(f.lblTimeHelp.Caption(), L"時刻同期済み");
    }
}

// Alt+M as the keyboard gives it, and as posted to the focused window in the same messages.
void TypeAltM(HWND) {
    INPUT keys[4] = {};
    const WORD order[] = {VK_MENU, 'M', 'M', VK_MENU};
    for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = order[i];
        keys[i].ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
    }
    SendInput(4, keys, sizeof(INPUT));
}

void PostAltM(HWND window) {
    const LPARAM alt = LPARAM(KF_ALTDOWN) << 16, up = LPARAM(KF_REPEAT | KF_UP) << 16;
    PostMessageW(window, WM_SYSKEYDOWN, VK_MENU, 1 | alt);
    PostMessageW(window, WM_SYSKEYDOWN, 'M', 1 | alt);
    PostMessageW(window, WM_SYSKEYUP, 'M', 1 | alt | up);
    PostMessageW(window, WM_KEYUP, VK_MENU, 1 | up);
}

// Notes, on each tick of a thread timer, whether the menu bar has a menu open or waits for a key,
// and ends an open menu: one opened by a message pumped while the watch lives is seen and closed.
class MenuWatch {
public:
    explicit MenuWatch(const lh::ui::ActionMainMenuBar& Bar) : bar_(Bar) {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, 100, Tick);
    }
    ~MenuWatch() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    MenuWatch(const MenuWatch&) = delete;
    MenuWatch& operator=(const MenuWatch&) = delete;

    bool seen = false;

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        if (!current_ || !current_->bar_.InMenuLoop()) return;
        current_->seen = true;
        EndMenu();
    }

    inline static MenuWatch* current_ = nullptr;
    const lh::ui::ActionMainMenuBar& bar_;
    UINT_PTR timer_ = 0;
};

// Keys pressed while a server that never answers is waited for are dropped whole, though the menu
// bar hooks the keys of the window: neither the wait nor the box after it (whose loop handles what
// the wait left) opens the menu they name. The same keys after the box open it.
TEST_F(SyncActionTest, KeysPressedDuringTheWaitOpenNoMenu) {
    tree.WriteBool(L"Option", L"TimeServerAccess", false);
    lhtest::SntpResponder silent([](const lh::net::SntpPacket&) { return std::nullopt; });
    lhtest::MainWindowProbe& f = Open();
    f.Show();
    lh::test::Pump();
    SetForegroundWindow(f.Handle());
    SetFocus(f.Handle());
    const RECT button = f.tbrMenu.ItemRect(1);
    const LPARAM middle = lh::test::At((button.left + button.right) / 2, (button.top + button.bottom) / 2);
    struct Case {
        const char* name;
        void (*press)(HWND);
    } cases[] = {{"typed", TypeAltM}, {"posted", PostAltM}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reporter.events.clear();
        lhtest::RedirectedSntpExchange exchange(silent.Port(), 500);
        exchange.OnExchange = [&] { c.press(GetFocus()); };
        MenuWatch watch(f.mbrMenu);
        SendMessageW(f.tbrMenu.Handle(), WM_MOUSEMOVE, 0, middle);
        SendMessageW(f.tbrMenu.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, middle);
        SendMessageW(f.tbrMenu.Handle(), WM_LBUTTONUP, 0, middle);
        EXPECT_EQ(exchange.asked, std::vector<std::wstring>{FirstBuiltInServer});
        EXPECT_EQ(reporter.events, (std::vector<std::wstring>{L"beep !", L"warning: " + lhtest::ResultText(2)}));
        lh::test::Pump();
        EXPECT_FALSE(watch.seen);
        EXPECT_FALSE(f.mbrMenu.InMenuLoop());
        EXPECT_TRUE(f.Visible());

        c.press(GetFocus());
        lh::test::Pump();
        EXPECT_TRUE(watch.seen);
    }
}

// At start-up the question comes while the window is still being made, before it shows.
TEST_F(SyncActionTest, StartUpSynchronisesFirstWhenAskedTo) {
    const uint16_t port = lhtest::LocalNtpServerPort();
    LH_REQUIRE_LOCAL_NTP_SERVER(port);
    lhtest::RedirectedSntpExchange exchange(port);
    struct Case {
        bool executeSync;
        bool yes;
        size_t exchanges;
        const wchar_t* status;
    } cases[] = {{true, false, 0, L"時刻未同期"}, {true, true, 1, L"時刻同期済み"}, {false, true, 0, L"時刻未同期"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.executeSync << c.yes);
        tree.WriteBool(L"Time", L"ExecuteSync", c.executeSync);
        exchange.asked.clear();
        bool windowShown = true;
        Answer answer([&](lh::TfrmDlg& d) {
            const HWND main = FindWindowW(lh::MainWindowClass, nullptr);
            windowShown = !main || IsWindowVisible(main);
            Click(c.yes ? d.btnYes : d.btnNo);
        });
        lhtest::MainWindowProbe& f = Open();
        EXPECT_EQ(answer.seen, c.executeSync);
        EXPECT_FALSE(c.executeSync && windowShown);
        EXPECT_EQ(exchange.asked.size(), c.exchanges);
        EXPECT_EQ(f.lblTimeHelp.Caption(), c.status);
        form.reset();
    }
}

}  // namespace
