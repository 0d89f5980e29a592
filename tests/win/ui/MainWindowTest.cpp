// The main window in-process: a scratch settings root, a fake clock and a recording shell.
#include "win/ui/MainWindowProbe.h"
#include "clock/ui/frmMoon.h"
#include "clock/ui/frmWeek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clock/core/GameData.h"
#include "clock/system/General.h"
#include "host/core/FakeTimeSource.h"
#include "platform/Shell.h"
#include "platform/Text.h"
#include "platform/ui/Graphics.h"
#include "win/platform/MenuShot.h"
#include "win/platform/UiTestSupport.h"
#include "win/ui/PngFile.h"
#include "win/settings/ScratchRoot.h"

namespace {

using lhtest::MainWindowProbe;
using TfrmMain = MainWindowProbe;

class RecordingShell : public lh::Shell {
public:
    RecordingShell() : previous_(lh::SetShell(this)) {}
    ~RecordingShell() override { lh::SetShell(previous_); }
    bool Open(const std::wstring& Target, const std::wstring&, const std::wstring&, HWND) override {
        opened.push_back(Target);
        return true;
    }
    std::vector<std::wstring> opened;

private:
    lh::Shell* previous_;
};

RECT WorkArea() {
    RECT r{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0);
    return r;
}

class MainWindowTest : public lhtest::ScratchRootTest {
protected:
    void SetUp() override {
        ScratchRootTest::SetUp();
        clock.Utc = lh::EncodeDateTime(2024, 1, 1);  // 1444-01-05 08:59:35, weekday 4, moon 7
        clock.Bias = -540;
    }
    void TearDown() override {
        form.reset();
        // Some tests place the real pointer; the next test program must not find it over its forms.
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
        ScratchRootTest::TearDown();
    }
    TfrmMain& Open(const std::wstring& firstArgument = L"") {
        form = std::make_unique<TfrmMain>(lh::MainWindowOptions{
            .SettingsRoot = root, .FirstArgument = firstArgument, .ProgramPath = L"C:\\Lumen Hour\\lumenhour.exe"});
        return *form;
    }
    void Show() {
        form->Show();
        lh::test::Pump();
    }
    int Stored(const wchar_t* ident) { return tree.ReadInteger(L"Window", ident, -12345); }

    lh::test::FakeTimeSource clock;
    std::unique_ptr<TfrmMain> form;
};

TEST_F(MainWindowTest, FirstStartUsesTheDefaults) {
    TfrmMain& f = Open();
    wchar_t cls[32];
    GetClassNameW(f.Handle(), cls, 32);
    EXPECT_STREQ(cls, L"TfrmMain");
    EXPECT_EQ(f.Caption(), L"るーめんあわー");
    EXPECT_EQ(f.BoundsRect().left, 10);
    EXPECT_EQ(f.BoundsRect().top, 10);
    EXPECT_EQ(f.Width(), 514);
    EXPECT_EQ(f.Height(), 324);
    EXPECT_FALSE(f.AlwaysOnTop());
    EXPECT_FALSE(GetWindowLongPtrW(f.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_FALSE(f.FWheelScroll);
    EXPECT_EQ(f.FWheelLines, 3);
    EXPECT_FALSE(f.SimpleModeRequested());
    EXPECT_EQ(f.lblTimeHelp.Caption(), L"時刻未同期");
}

// Stored bounds of any value, a larger monitor's size and Left + Width past 2^31 included.
TEST_F(MainWindowTest, SavedGeometryIsPulledBackOntoTheWorkArea) {
    const RECT work = WorkArea();
    const int workW = work.right - work.left, workH = work.bottom - work.top;
    constexpr int Max = 0x7fffffff;
    struct { int left, top, width, height; int expectLeft, expectTop, expectWidth, expectHeight; } cases[] = {
        {5000, -500, 600, 400, int(work.right) - 600, int(work.top) - 3, 600, 400},
        {-500, 5000, 600, 400, int(work.left) - 3, int(work.bottom) - 400, 600, 400},
        {100, 120, 600, 400, 100, 120, 600, 400},
        {Max, Max, 514, 324, int(work.right) - 514, int(work.bottom) - 324, 514, 324},
        {10, 10, 5000, 5000, int(work.left), int(work.top), workW, workH},
        {Max - 100, 20, Max, Max, int(work.left), int(work.top), workW, workH},
    };
    for (const auto& c : cases) {
        tree.WriteInteger(L"Window", L"Left", c.left);
        tree.WriteInteger(L"Window", L"Top", c.top);
        tree.WriteInteger(L"Window", L"Width", c.width);
        tree.WriteInteger(L"Window", L"Height", c.height);
        TfrmMain& f = Open();
        EXPECT_EQ(f.Left(), c.expectLeft) << c.left << "," << c.width;
        EXPECT_EQ(f.Top(), c.expectTop) << c.top << "," << c.height;
        EXPECT_EQ(f.Width(), c.expectWidth) << c.width;
        EXPECT_EQ(f.Height(), c.expectHeight) << c.height;
        form.reset();
    }
}

// The window is never made smaller than 490 x 178, so a stored size below that is damage: it
// opens at the default size, as with an unreadable one, not with its pages squeezed out.
TEST_F(MainWindowTest, AStoredSizeBelowTheMinimumOpensAtTheDefaultSize) {
    struct { int width, height; int expectWidth, expectHeight; } cases[] = {
        {-500, -500, 514, 324}, {0, 0, 514, 324},     {489, 177, 514, 324},  {490, 178, 490, 178},
        {600, 400, 600, 400},   {600, -500, 600, 324}, {-500, 400, 514, 400}, {489, 178, 514, 178},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        tree.WriteInteger(L"Window", L"Left", 100);
        tree.WriteInteger(L"Window", L"Top", 100);
        tree.WriteInteger(L"Window", L"Width", c.width);
        tree.WriteInteger(L"Window", L"Height", c.height);
        TfrmMain& f = Open();
        EXPECT_EQ(f.Width(), c.expectWidth);
        EXPECT_EQ(f.Height(), c.expectHeight);
        EXPECT_EQ(f.Left(), 100);
        EXPECT_EQ(f.Top(), 100);
        form.reset();
    }
}

TEST_F(MainWindowTest, StoredWheelLinesAreKeptToTheDialogsRange) {
    struct { int stored; int lines; } cases[] = {{0x7fffffff, 99}, {100, 99}, {0, 1}, {-5, 1}, {1, 1}, {50, 50}};
    for (const auto& c : cases) {
        tree.WriteInteger(L"Option\\Scroll", L"Count", c.stored);
        EXPECT_EQ(Open().FWheelLines, c.lines) << c.stored;
        form.reset();
    }
}

// Windows sends no WM_CLOSE when the user logs off or shuts down: the settings are saved then.
TEST_F(MainWindowTest, TheSessionsEndSavesAsClosingDoes) {
    TfrmMain& f = Open();
    Show();
    f.SetBounds(40, 50, 600, 420);
    f.pclMain.SetActivePage(3);
    EXPECT_EQ(SendMessageW(f.Handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    EXPECT_EQ(Stored(L"Left"), 40);
    EXPECT_EQ(Stored(L"Width"), 600);
    EXPECT_EQ(tree.ReadInteger(L"Option", L"Page", -1), 3);
    EXPECT_EQ(tree.ReadString(L"Option", L"SimpleMode", L"?"), L"0");

    f.SetBounds(60, 70, 610, 430);
    tree.EraseSection(L"Window");
    SendMessageW(f.Handle(), WM_ENDSESSION, FALSE, 0);  // another program refused: nothing ends
    EXPECT_EQ(Stored(L"Left"), -12345);
    SendMessageW(f.Handle(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_EQ(Stored(L"Left"), 60);
    EXPECT_EQ(Stored(L"Height"), 430);
    EXPECT_TRUE(IsWindow(f.Handle()));
}

TEST_F(MainWindowTest, ClosingWritesTheBoundsAndAlwaysOnTop) {
    tree.WriteBool(L"Window", L"Allways", true);
    TfrmMain& f = Open();
    EXPECT_TRUE(GetWindowLongPtrW(f.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    Show();
    f.SetBounds(40, 50, 600, 420);
    f.Close();
    EXPECT_EQ(Stored(L"Left"), 40);
    EXPECT_EQ(Stored(L"Top"), 50);
    EXPECT_EQ(Stored(L"Width"), 600);
    EXPECT_EQ(Stored(L"Height"), 420);
    EXPECT_EQ(tree.ReadString(L"Window", L"Maximized", L"?"), L"0");
    EXPECT_EQ(tree.ReadString(L"Window", L"Allways", L"?"), L"1");
}

TEST_F(MainWindowTest, ClosingMaximisedKeepsTheNormalBounds) {
    tree.WriteInteger(L"Window", L"Left", 100);
    tree.WriteInteger(L"Window", L"Top", 110);
    TfrmMain& f = Open();
    Show();
    f.SetWindowState(lh::ui::wsMaximized);
    lh::test::Pump();
    ASSERT_TRUE(IsZoomed(f.Handle()));
    f.SetBounds(0, 0, 700, 500);  // must not reach the settings
    f.Close();
    EXPECT_EQ(tree.ReadString(L"Window", L"Maximized", L"?"), L"1");
    EXPECT_EQ(Stored(L"Left"), 100);
    EXPECT_EQ(Stored(L"Top"), 110);

    TfrmMain& again = Open();
    again.Show();
    lh::test::Pump();
    EXPECT_TRUE(IsZoomed(again.Handle()));
}

TEST_F(MainWindowTest, ClosingMinimisedStoresTheNormalPositionNotTheIcon) {
    TfrmMain& f = Open();
    Show();
    f.SetBounds(60, 70, 520, 330);
    lh::test::Pump();
    ShowWindow(f.Handle(), SW_MINIMIZE);
    lh::test::Pump();
    ASSERT_TRUE(IsIconic(f.Handle()));
    f.Close();
    EXPECT_EQ(Stored(L"Left"), 60);
    EXPECT_EQ(Stored(L"Top"), 70);
    EXPECT_EQ(Stored(L"Width"), 520);
    EXPECT_EQ(Stored(L"Height"), 330);
    EXPECT_EQ(tree.ReadString(L"Window", L"Maximized", L"?"), L"0");
}

TEST_F(MainWindowTest, LastPageIsRestoredAndStored) {
    struct { int stored; int page; } cases[] = {{3, 3}, {6, 6}, {0, 0}, {7, 0}, {-1, 0}};
    for (const auto& c : cases) {
        tree.WriteInteger(L"Option", L"Page", c.stored);
        TfrmMain& f = Open();
        EXPECT_EQ(f.pclMain.PageCount(), 7);
        EXPECT_EQ(f.pclMain.ActivePage(), c.page) << c.stored;
        EXPECT_EQ(f.FCurrentPage, lh::MainPage(c.page)) << c.stored;
        form.reset();
    }
    TfrmMain& f = Open();
    f.pclMain.SetActivePage(5);
    EXPECT_EQ(f.FCurrentPage, lh::MainPage::Skill);
    f.Close();
    EXPECT_EQ(tree.ReadInteger(L"Option", L"Page", -1), 5);
}

// The visible window is the client area: the region cuts the hidden system frame away.
TEST_F(MainWindowTest, RegionFollowsTheClientAreaNormalAndMaximised) {
    TfrmMain& f = Open();
    Show();
    // The region must cover the real client rectangle, in window coordinates, whatever the frame.
    auto expectRegionIsClient = [&](const char* state) {
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(GetWindowRgn(f.Handle(), region), ERROR) << state;
        RECT box;
        GetRgnBox(region, &box);
        DeleteObject(region);
        RECT window, client;
        GetWindowRect(f.Handle(), &window);
        GetClientRect(f.Handle(), &client);
        MapWindowPoints(f.Handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
        OffsetRect(&client, -window.left, -window.top);
        EXPECT_EQ(box.left, client.left) << state;
        EXPECT_EQ(box.top, client.top) << state;
        EXPECT_EQ(box.right, client.right) << state;
        EXPECT_EQ(box.bottom, client.bottom) << state;
    };
    expectRegionIsClient("normal");

    SendMessageW(f.Handle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    lh::test::Pump();
    ASSERT_TRUE(IsZoomed(f.Handle()));
    expectRegionIsClient("maximised");
    const RECT work = WorkArea();
    POINT origin{0, 0};
    ClientToScreen(f.Handle(), &origin);
    EXPECT_EQ(origin.x, work.left);
    EXPECT_EQ(origin.y, work.top);
    EXPECT_EQ(f.ClientWidth(), work.right - work.left);
    EXPECT_EQ(f.ClientHeight(), work.bottom - work.top);

    SendMessageW(f.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    lh::test::Pump();
    expectRegionIsClient("restored");
}

TEST_F(MainWindowTest, TitleButtonsSitTopRightAndActOnTheWindow) {
    TfrmMain& f = Open();
    Show();
    EXPECT_EQ(f.tbsMain.Form(), &f);
    EXPECT_EQ(f.tbsMain.Left() + f.tbsMain.Width(), f.ClientWidth() - 6);
    f.SetBounds(f.Left(), f.Top(), f.Width() + 40, f.Height());
    lh::test::Pump();
    EXPECT_EQ(f.tbsMain.Left() + f.tbsMain.Width(), f.ClientWidth() - 6);  // anchored right
}

// The status line stays 7 pixels below the menu panel, whatever size the window takes, and its
// time half ends left of the size grip (whose dots reach 16 pixels in from the right edge).
TEST_F(MainWindowTest, TheStatusLineStaysBelowTheMenuPanelAtEverySize) {
    TfrmMain& f = Open();
    Show();
    auto expectBelowPanel = [&](const char* state) {
        EXPECT_EQ(f.lblHelp.Top(), f.pnlMenu.Top() + f.pnlMenu.Height() + 7) << state;
        EXPECT_EQ(f.lblTimeHelp.Top(), f.lblHelp.Top()) << state;
        EXPECT_LE(f.lblHelp.Top() + f.lblHelp.Height(), f.ClientHeight()) << state;
        EXPECT_LE(f.lblTimeHelp.Left() + f.lblTimeHelp.Width(), f.ClientWidth() - 16) << state;
        EXPECT_GT(f.lblTimeHelp.Left() + f.lblTimeHelp.Width(), f.ClientWidth() - 24) << state;
    };
    expectBelowPanel("start");
    f.SetBounds(f.Left(), f.Top(), f.Width() + 120, f.Height() + 90);
    lh::test::Pump();
    expectBelowPanel("grown");
    lh::test::ShootWindow(f.Handle(), L"status_grown.png");
    f.SetBounds(f.Left(), f.Top(), 490, 178);
    lh::test::Pump();
    expectBelowPanel("shrunk");
    lh::test::ShootWindow(f.Handle(), L"status_shrunk.png");
    SendMessageW(f.Handle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    lh::test::Pump();
    ASSERT_TRUE(IsZoomed(f.Handle()));
    expectBelowPanel("maximised");
    lh::test::ShootWindow(f.Handle(), L"status_maximised.png");
    SendMessageW(f.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    lh::test::Pump();
    expectBelowPanel("restored");
    f.actSimpleExecute();
    f.actNormalExecute();
    expectBelowPanel("back from simple mode");
}

// At the narrowest window a hint longer than the room ends a gap before the time status, cut
// with "…"; where the room grows it is whole again. With LH_PAGE_SHOTS the narrow status line
// is written as status_hint_490.png.
TEST_F(MainWindowTest, ALongHintEndsBeforeTheTimeStatus) {
    TfrmMain& f = Open();
    Show();
    const std::wstring weekHint = L"現在のヴァナディール曜日です。 (クリックでより詳しい情報を表示します。)";
    const std::wstring moonHint = L"現在のヴァナディール月齢です。 (クリックでより詳しい情報を表示します。)";
    auto hover = [&](lh::ui::Control& icon) {
        SendMessageW(f.pnlTime.Handle(), WM_MOUSEMOVE, 0, lh::test::At(icon.Left() + 5, icon.Top() + 5));
        lh::test::Pump();
    };
    auto expectCut = [&](const std::wstring& hint, const char* state) {
        const std::wstring& shown = f.lblHelp.Caption();
        ASSERT_GT(shown.size(), 1u) << state;
        EXPECT_EQ(shown.back(), L'…') << state;
        EXPECT_EQ(hint.compare(0, shown.size() - 1, shown, 0, shown.size() - 1), 0) << state;
        EXPECT_LT(f.lblHelp.Left() + f.lblHelp.Width(), f.lblTimeHelp.Left()) << state;
        EXPECT_EQ(f.lblHelp.Width(), lh::ui::MeasureText(f.lblHelp.Font(), shown).cx) << state;
    };
    f.SetBounds(f.Left(), f.Top(), 490, 178);
    lh::test::Pump();
    hover(f.imgVanaWeek);
    expectCut(weekHint, "weekday at 490");
    lh::test::ShootWindow(f.Handle(), L"status_hint_490.png");
    hover(f.imgVanaMoon);
    expectCut(moonHint, "moon at 490");

    // Wide enough, the hint is whole, and cut again once the window narrows.
    f.SetBounds(f.Left(), f.Top(), 1000, 178);
    lh::test::Pump();
    EXPECT_EQ(f.lblHelp.Caption(), moonHint);
    EXPECT_LT(f.lblHelp.Left() + f.lblHelp.Width(), f.lblTimeHelp.Left());
    f.SetBounds(f.Left(), f.Top(), 490, 178);
    lh::test::Pump();
    expectCut(moonHint, "narrowed");
}

TEST_F(MainWindowTest, FramePaintsShadedOutlineAndGrip) {
    TfrmMain& f = Open();
    const int W = f.ClientWidth(), H = f.ClientHeight();
    lh::test::DibSurface dib(W, H);
    f.PaintTo(dib.dc());
    ASSERT_EQ(f.FBackColor, 0xB24801u);
    ASSERT_EQ(f.FBaseColor, 0xF7DED6u);
    const COLORREF dark11 = 0x86593B;   // 0x666666 toward the window colour by 11/19
    const COLORREF light10 = 0xD39066;  // the window colour toward the base colour by 10/19
    EXPECT_EQ(dib.Pixel(0, H / 2), dark11);        // left outline
    EXPECT_EQ(dib.Pixel(W - 1, H / 2), dark11);    // right outline
    EXPECT_EQ(dib.Pixel(W / 2, 0), dark11);        // top outline
    EXPECT_EQ(dib.Pixel(1, H / 2), light10);       // inner highlight
    EXPECT_EQ(dib.Pixel(0, 0), f.FBackColor);      // the rounded corner stays window colour
    // Grip: each dark dot covers most of its light twin and leaves it a lower-right edge.
    EXPECT_EQ(dib.Pixel(W - 8, H - 8), dark11);
    EXPECT_EQ(dib.Pixel(W - 7, H - 7), dark11);
    EXPECT_EQ(dib.Pixel(W - 6, H - 6), f.FBaseColor);
    EXPECT_EQ(dib.Pixel(W - 6, H - 7), f.FBaseColor);
}

class MenuRecordingMain : public TfrmMain {
public:
    using MainWindowProbe::MainWindowProbe;
    std::vector<POINT> menus;

protected:
    void ShowSystemMenu(POINT Screen) override { menus.push_back(Screen); }
};

TEST_F(MainWindowTest, IconPressOpensTheSystemMenuAndItsClickDoesNotClose) {
    MenuRecordingMain f(lh::MainWindowOptions{.SettingsRoot = root});
    f.Show();
    lh::test::Pump();
    POINT icon{10, 10};
    ClientToScreen(f.Handle(), &icon);
    SetCursorPos(icon.x, icon.y);
    f.FormMouseDown(lh::ui::mbLeft, 10, 10);
    ASSERT_EQ(f.menus.size(), 1u);
    POINT under{0, 27};
    ClientToScreen(f.Handle(), &under);
    EXPECT_EQ(f.menus[0].x, under.x);
    EXPECT_EQ(f.menus[0].y, under.y);
    f.FormClick();  // the release of that press
    EXPECT_TRUE(IsWindowVisible(f.Handle()));

    f.FormMouseDown(lh::ui::mbRight, 100, 10);  // the caption strip
    EXPECT_EQ(f.menus.size(), 2u);
    f.FormMouseDown(lh::ui::mbRight, 100, 35);  // below it
    EXPECT_EQ(f.menus.size(), 2u);
}

TEST_F(MainWindowTest, HitTestTurnsClientStripsIntoFrame) {
    TfrmMain& f = Open();
    Show();
    auto hit = [&](int x, int y) {
        POINT p{x, y};
        ClientToScreen(f.Handle(), &p);
        return SendMessageW(f.Handle(), WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y));
    };
    const int w = f.ClientWidth(), h = f.ClientHeight();
    EXPECT_EQ(hit(1, 1), HTTOPLEFT);
    EXPECT_EQ(hit(w - 1, h - 1), HTBOTTOMRIGHT);
    EXPECT_EQ(hit(1, h / 2), HTLEFT);
    EXPECT_EQ(hit(w / 2, 14), HTCLIENT);  // the caption strip without the left button down
}

TEST_F(MainWindowTest, SimpleSwitchIsLowerCaseSlashS) {
    struct { const wchar_t* argument; bool simple; } cases[] = {
        {L"/s", true}, {L"/simple", true}, {L"/S", false}, {L"", false}, {L"s", false}, {L"-s", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Open(c.argument).SimpleModeRequested(), c.simple) << testing::PrintToString(std::wstring(c.argument));
        form.reset();
    }
}

TEST_F(MainWindowTest, RegisteredMessagesAreAnsweredWithOne) {
    RecordingShell shell;
    TfrmMain& f = Open();
    Show();
    ShowWindow(f.Handle(), SW_MINIMIZE);
    lh::test::Pump();
    EXPECT_EQ(SendMessageW(f.Handle(), RegisterWindowMessageW(lh::MainActiveMessageName), 0, 0), 1);
    EXPECT_FALSE(IsIconic(f.Handle()));

    for (const wchar_t* name :
         {lh::NetworkError0MessageName, lh::NetworkError1MessageName, lh::NetworkError2MessageName})
        EXPECT_EQ(SendMessageW(f.Handle(), RegisterWindowMessageW(name), 0, 0), 1);
    ASSERT_EQ(shell.opened.size(), 3u);
    for (const auto& address : shell.opened)
        EXPECT_EQ(address, L"C:\\Lumen Hour\\lumenhour.html");

    EXPECT_EQ(SendMessageW(f.Handle(), RegisterWindowMessageW(lh::MainExitMessageName), 0, 0), 1);
    EXPECT_FALSE(IsWindowVisible(f.Handle()));
    EXPECT_EQ(tree.ReadString(L"Window", L"Maximized", L"?"), L"0");  // closed the normal way: saved
}

TEST_F(MainWindowTest, HeaderShowsBothClocksFromOneReading) {
    TfrmMain& f = Open();
    EXPECT_EQ(f.lblVanaTime.Caption(), L"1444/01/05 08:59:35");
    EXPECT_EQ(f.lblEarthTime.Caption(), L"2024/01/01 09:00:00");
    EXPECT_EQ(f.FWeekday, 4);
    EXPECT_EQ(f.FMoonPhase, 7);
    EXPECT_EQ(f.lblVanaMoon.Caption(), L"十三夜");
    EXPECT_EQ(f.imgVanaWeek.Picture(), f.imgWeek[4]);
    EXPECT_EQ(f.imgVanaMoon.Picture(), f.imgMoon[7]);

    clock.UtcReads = 0;
    clock.Utc = lh::AddSeconds(clock.Utc, 1);
    f.tmrClockTimer();
    EXPECT_EQ(clock.UtcReads, 1);
    EXPECT_EQ(f.lblVanaTime.Caption(), L"1444/01/05 09:00:00");
    EXPECT_EQ(f.lblEarthTime.Caption(), L"2024/01/01 09:00:01");
}

TEST_F(MainWindowTest, IconsAreRedrawnOnlyWhenTheyChange) {
    TfrmMain& f = Open();
    Show();
    lh::test::Pump();
    RECT update;
    ASSERT_FALSE(GetUpdateRect(f.pnlTime.Handle(), &update, FALSE));

    clock.Utc = lh::AddSeconds(clock.Utc, 1);  // same weekday and phase
    f.tmrClockTimer();
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(f.pnlTime.Handle(), region, FALSE);
    RECT week = f.imgVanaWeek.BoundsRect(), moon = f.imgVanaMoon.BoundsRect();
    EXPECT_FALSE(RectInRegion(region, &week));
    EXPECT_FALSE(RectInRegion(region, &moon));
    lh::test::Pump();

    // 08:59:36 plus 15 Vana'diel hours (2160 earth seconds) is the next day: weekday 5, same phase.
    clock.Utc = lh::AddSeconds(clock.Utc, 2160);
    f.tmrClockTimer();
    GetUpdateRgn(f.pnlTime.Handle(), region, FALSE);
    EXPECT_EQ(f.FWeekday, 5);
    EXPECT_EQ(f.imgVanaWeek.Picture(), f.imgWeek[5]);
    EXPECT_TRUE(RectInRegion(region, &week));
    EXPECT_FALSE(RectInRegion(region, &moon));
    DeleteObject(region);
}

// Which of the eight weekday icons the header shows, read from its painted pixels: the one whose
// every opaque pixel is where the icon sits (-1: none of them, or more than one).
int WeekdayIconShown(TfrmMain& f) {
    lh::test::DibSurface dib(f.pnlTime.ClientWidth(), f.pnlTime.ClientHeight());
    f.pnlTime.PaintTo(dib.dc());
    const RECT at = f.imgVanaWeek.BoundsRect();
    int shown = -1;
    for (int w = 0; w < 8; ++w) {
        const lh::ui::PictureBits icon = lh::ui::DrawIntoBits(f.imgWeek[w]);
        GdiFlush();
        bool all = icon.Bits != nullptr;
        for (int y = 0; all && y < icon.Height; ++y)
            for (int x = 0; all && x < icon.Width; ++x) {
                const uint32_t v = icon.Bits[y * icon.Width + x];
                all = v == icon.Key || dib.Pixel(at.left + x, at.top + y) == RGB(v >> 16, (v >> 8) & 0xFF, v & 0xFF);
            }
        if (!all) continue;
        if (shown != -1) return -1;
        shown = w;
    }
    return shown;
}

// Earth seconds of a Vana'diel day; the fixture's moment is 1295 s into weekday 4.
constexpr int DaySeconds = 3456;
constexpr int IntoTheFixturesDay = 1295;

// Every weekday, 0 among them, draws its own icon: at start-up, and on the tick after the day
// changes to it.
TEST_F(MainWindowTest, TheWeekdayIconFollowsEveryWeekday) {
    const lh::DateTime start = clock.Utc;
    for (int weekday = 0; weekday < 8; ++weekday) {
        SCOPED_TRACE("start-up on weekday " + std::to_string(weekday));
        clock.Utc = lh::AddSeconds(start, ((weekday - 4 + 8) % 8) * DaySeconds);
        TfrmMain& f = Open();
        EXPECT_EQ(f.FWeekday, weekday);
        EXPECT_EQ(WeekdayIconShown(f), weekday);
        form.reset();
    }
    clock.Utc = start;
    TfrmMain& f = Open();
    f.tmrClock.SetEnabled(false);  // the ticks are the test's
    ASSERT_EQ(WeekdayIconShown(f), 4);
    // Nine days on, through 7 to 0 and on to 5 again: the last second of a day, then the first of
    // the next.
    const lh::DateTime dayStart = lh::AddSeconds(start, -IntoTheFixturesDay);
    for (int day = 0; day < 9; ++day) {
        const int weekday = (4 + day) % 8, next = (weekday + 1) % 8;
        SCOPED_TRACE("from weekday " + std::to_string(weekday) + " to " + std::to_string(next));
        clock.Utc = lh::AddSeconds(dayStart, (day + 1) * DaySeconds - 1);
        f.tmrClockTimer();
        EXPECT_EQ(WeekdayIconShown(f), weekday);
        clock.Utc = lh::AddSeconds(dayStart, (day + 1) * DaySeconds);
        f.tmrClockTimer();
        EXPECT_EQ(f.FWeekday, next);
        EXPECT_EQ(WeekdayIconShown(f), next);
    }
}

}  // namespace

namespace {

// Over many simulated seconds, through several Vana'diel hours, the clock is read once a tick.
// What a tick costs is measured by tests/bench/win/TickCost.cpp.
TEST_F(MainWindowTest, OneClockReadingATickOverManySeconds) {
    TfrmMain& f = Open();
    // The real timer would add a reading whenever a step took half a second, as on a busy machine.
    f.tmrClock.SetEnabled(false);
    Show();
    constexpr int Ticks = 2000;
    for (int i = 0; i < Ticks; ++i) {
        if (i % 2 == 0) clock.Utc = lh::AddSeconds(clock.Utc, 1);  // two ticks per earth second
        f.tmrClockTimer();
    }
    EXPECT_EQ(clock.UtcReads, Ticks + 1);  // one reading a tick, plus the start-up tick
}

}  // namespace

std::array<LONG, 4> Box(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// The separators of a built menu that lead, trail or follow another, by position.
std::string MisplacedSeparators(HMENU menu) {
    std::string found;
    const int n = GetMenuItemCount(menu);
    auto separator = [menu](int i) { return (GetMenuState(menu, UINT(i), MF_BYPOSITION) & MF_SEPARATOR) != 0; };
    for (int i = 0; i < n; ++i)
        if (separator(i) && (i == 0 || i == n - 1 || separator(i - 1))) found += std::to_string(i) + " ";
    return found;
}

// Records pop-ups instead of running a menu loop, and holds the left button down for drags.
class ModeTestMain : public TfrmMain {
public:
    using MainWindowProbe::MainWindowProbe;
    std::vector<POINT> popups;
    int popupItems = -1;
    std::string popupSeparators;
    bool leftDown = true;

protected:
    void ShowPopupMenu(lh::ui::PopupMenu& Menu, POINT Screen) override {
        popups.push_back(Screen);
        std::vector<lh::ui::MenuItem*> flat;
        HMENU menu = Menu.Build(flat);
        popupItems = GetMenuItemCount(menu);
        popupSeparators = MisplacedSeparators(menu);
        DestroyMenu(menu);
    }
    bool LeftButtonDown() const override { return leftDown; }
};

class ModeTest : public MainWindowTest {
protected:
    ModeTestMain& OpenModes(const std::wstring& firstArgument = L"") {
        modes = new ModeTestMain(lh::MainWindowOptions{.SettingsRoot = root, .FirstArgument = firstArgument});
        form.reset(modes);
        return *modes;
    }
    int StoredSimple(const wchar_t* ident) { return tree.ReadInteger(L"Window\\Simple", ident, -12345); }
    // The widest moon name in the header's font, where the simple-mode keys must not reach.
    static int MoonNamesRight(TfrmMain& f) {
        int widest = 0;
        for (std::string_view name : lh::MoonNames)
            widest = std::max<int>(widest, lh::ui::MeasureText(f.lblVanaMoon.Font(), lh::WideFromUtf8(name)).cx);
        return f.lblVanaMoon.Left() + widest;
    }
    // The designed 426-pixel strip, or wider with the keys right of the longest moon name where
    // the fonts measure wider than designed.
    void ExpectSimpleLayout(TfrmMain& f) {
        EXPECT_FALSE(f.NormalMode());
        EXPECT_TRUE(f.actNormal.Visible());
        const int keys = std::max(361, MoonNamesRight(f) + 4);
        const int W = keys + 65;
        EXPECT_EQ(f.ClientWidth(), W);
        EXPECT_EQ(f.ClientHeight(), 56);
        EXPECT_EQ(Box(f.pnlMenu.BoundsRect()), Box({3, 3, W - 3, 53}));
        EXPECT_EQ(Box(f.pnlTime.BoundsRect()), Box({3, 3, W - 9, 47}));
        EXPECT_EQ(f.pnlTime.EdgeRound(), lh::AllCorners);
        for (lh::ui::Control* c : std::initializer_list<lh::ui::Control*>{&f.tbsMain, &f.pclMain, &f.imgLogo, &f.lblHelp,
                                                                          &f.lblTimeHelp, &f.mbrMenu, &f.tbrMenu})
            EXPECT_FALSE(c->Visible());
        EXPECT_EQ(Box(f.imgMenu.BoundsRect()), Box({keys, 6, keys + 15, 21}));
        EXPECT_EQ(f.imgReturn.Left(), keys + 16);
        EXPECT_EQ(f.imgExit.Left(), keys + 32);
        EXPECT_EQ(f.imgExit.Left() + f.imgExit.Width(), f.pnlTime.Width() - 6);
        for (lh::ui::Control* key : std::initializer_list<lh::ui::Control*>{&f.imgMenu, &f.imgReturn, &f.imgExit})
            EXPECT_TRUE(key->Visible());
        EXPECT_EQ(f.Constraints().minWidth, W);
        EXPECT_EQ(f.Constraints().minHeight, 56);
    }

    ModeTestMain* modes = nullptr;
};

TEST_F(ModeTest, MaximisedToSimpleAndBackIsMaximisedAgainWithEachGeometryInItsSection) {
    tree.WriteInteger(L"Window", L"Left", 100);
    tree.WriteInteger(L"Window", L"Top", 110);
    tree.WriteInteger(L"Window", L"Width", 600);
    tree.WriteInteger(L"Window", L"Height", 400);
    tree.WriteBool(L"Window", L"Allways", true);
    ModeTestMain& f = OpenModes();
    Show();
    f.SetWindowState(lh::ui::wsMaximized);
    lh::test::Pump();
    ASSERT_TRUE(IsZoomed(f.Handle()));
    tree.WriteInteger(L"Window", L"Left", -1);  // must be overwritten by the restored bounds

    f.actSimple.Execute();
    lh::test::Pump();
    EXPECT_FALSE(IsZoomed(f.Handle()));
    EXPECT_TRUE(f.FWasMaximized);
    EXPECT_TRUE(IsWindowVisible(f.Handle()));
    ExpectSimpleLayout(f);
    EXPECT_EQ(Stored(L"Left"), 100);
    EXPECT_EQ(Stored(L"Top"), 110);
    EXPECT_EQ(Stored(L"Width"), 600);
    EXPECT_EQ(Stored(L"Height"), 400);
    const RECT work = WorkArea();
    EXPECT_EQ(f.Left(), std::max<int>(10, work.left - 3));
    EXPECT_EQ(f.Top(), std::max<int>(10, work.top - 3));
    EXPECT_TRUE(GetWindowLongPtrW(f.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);  // re-applied after the hide
    RECT box;
    ASSERT_NE(GetWindowRgnBox(f.Handle(), &box), ERROR);
    EXPECT_EQ(box.right - box.left, f.ClientWidth());  // the region of the small client area
    EXPECT_EQ(box.bottom - box.top, 56);

    f.SetBounds(50, 60, f.Width(), f.Height());
    f.actNormal.Execute();
    lh::test::Pump();
    EXPECT_TRUE(f.NormalMode());
    EXPECT_TRUE(IsZoomed(f.Handle()));
    EXPECT_EQ(StoredSimple(L"Left"), 50);
    EXPECT_EQ(StoredSimple(L"Top"), 60);
    EXPECT_TRUE(f.pclMain.Visible());
    EXPECT_TRUE(f.mbrMenu.Visible());
    EXPECT_TRUE(f.tbrMenu.Visible());
    EXPECT_EQ(f.tbrMenu.Left(), f.mbrMenu.Left() + f.mbrMenu.Width());
    EXPECT_EQ(f.pnlTime.Top(), f.tbrMenu.Top() + f.tbrMenu.Height() + 4);
    EXPECT_EQ(f.pclMain.Top(), f.pnlTime.Top() + f.pnlTime.Height() + 8);
    EXPECT_EQ(f.pclMain.Top() + f.pclMain.Height(), f.pnlMenu.ClientHeight() - 8);
    EXPECT_EQ(f.pnlMenu.Width(), f.ClientWidth() - 14);
    EXPECT_FALSE(f.imgMenu.Visible());
    EXPECT_EQ(f.pnlTime.EdgeRound(), (lh::TEdgeRound{lh::rkTopLeft, lh::rkTopRight}));
    EXPECT_EQ(f.Constraints().minWidth, 490);
    EXPECT_EQ(f.Constraints().minHeight, 178);
    EXPECT_EQ(Box(f.NormalBounds()), Box({100, 110, 700, 510}));
    EXPECT_TRUE(GetWindowLongPtrW(f.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(ModeTest, SimpleModeGrowsWhereTheMoonNamesMeasureWider) {
    // A header laid out as designed leaves the keys their place; a wider one pushes them right.
    struct { int moonLeft, fontHeight; bool designed; } cases[] = {{300, -6, true}, {350, -24, false}};
    for (const auto& c : cases) {
        ModeTestMain& f = OpenModes();
        f.lblVanaMoon.SetLeft(c.moonLeft);
        f.lblVanaMoon.Font().SetHeight(c.fontHeight);
        f.actSimpleExecute();
        ExpectSimpleLayout(f);
        EXPECT_EQ(f.ClientWidth() == 426, c.designed) << c.fontHeight;
        EXPECT_GE(f.imgMenu.Left(), MoonNamesRight(f)) << c.fontHeight;
        form.reset();
    }
}

TEST_F(ModeTest, AStoredSimplePositionNear2To31StaysOnTheWorkArea) {
    tree.WriteInteger(L"Window\\Simple", L"Left", 0x7fffffff);
    tree.WriteInteger(L"Window\\Simple", L"Top", 0x7fffffff);
    ModeTestMain& f = OpenModes(L"/s");
    const RECT work = WorkArea();
    EXPECT_EQ(f.Left(), int(work.right) - f.ClientWidth());
    EXPECT_EQ(f.Top(), int(work.bottom) - f.ClientHeight());
}

TEST_F(ModeTest, StoredPositionsAreClampedForTheModeEntered) {
    const RECT work = WorkArea();
    constexpr int AtRightEdge = -99999;  // the work area's right edge less the strip's width
    struct { int simpleLeft, simpleTop; int expectLeft, expectTop; } cases[] = {
        {-12345, -12345, std::max<int>(10, work.left - 3), std::max<int>(10, work.top - 3)},  // no values
        {20, -50, 20, int(work.top) - 3},
        {5000, 30, AtRightEdge, 30},
        {30, 5000, 30, int(work.bottom) - 56},
    };
    for (const auto& c : cases) {
        tree.EraseSection(L"Window\\Simple");
        if (c.simpleLeft != -12345) {
            tree.WriteInteger(L"Window\\Simple", L"Left", c.simpleLeft);
            tree.WriteInteger(L"Window\\Simple", L"Top", c.simpleTop);
        }
        ModeTestMain& f = OpenModes();
        f.actSimpleExecute();
        EXPECT_EQ(f.Left(), c.expectLeft == AtRightEdge ? int(work.right) - f.ClientWidth() : c.expectLeft)
            << c.simpleLeft;
        EXPECT_EQ(f.Top(), c.expectTop) << c.simpleTop;
        form.reset();
    }
    // Without Window values normal mode comes back at its smallest default, not the first start's.
    tree.EraseSection(L"Window");
    ModeTestMain& f = OpenModes(L"/s");
    EXPECT_FALSE(f.NormalMode());
    tree.EraseSection(L"Window");
    f.actNormalExecute();
    EXPECT_EQ(f.Width(), 490);
    EXPECT_EQ(f.Height(), 324);
}

// Back from simple mode a stored size below the minimum gives that way's default, 490 x 324.
TEST_F(ModeTest, AStoredSizeBelowTheMinimumComesBackFromSimpleModeAtTheDefaultSize) {
    struct { int width, height; int expectWidth, expectHeight; } cases[] = {
        {-500, -500, 490, 324}, {0, 0, 490, 324}, {489, 177, 490, 324}, {490, 178, 490, 178}, {600, 400, 600, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        ModeTestMain& f = OpenModes(L"/s");
        ASSERT_FALSE(f.NormalMode());
        tree.WriteInteger(L"Window", L"Left", 100);
        tree.WriteInteger(L"Window", L"Top", 100);
        tree.WriteInteger(L"Window", L"Width", c.width);
        tree.WriteInteger(L"Window", L"Height", c.height);
        f.actNormalExecute();
        EXPECT_EQ(f.Width(), c.expectWidth);
        EXPECT_EQ(f.Height(), c.expectHeight);
        form.reset();
    }
}

TEST_F(ModeTest, ClosingInSimpleModeStoresOnlyTheSimplePositionAndReopensSimple) {
    ModeTestMain& f = OpenModes(L"/s");
    Show();
    ExpectSimpleLayout(f);
    tree.EraseSection(L"Window");
    f.SetBounds(70, 80, f.Width(), f.Height());
    f.Close();
    EXPECT_EQ(StoredSimple(L"Left"), 70);
    EXPECT_EQ(StoredSimple(L"Top"), 80);
    EXPECT_EQ(Stored(L"Left"), -12345);
    EXPECT_EQ(tree.ReadString(L"Window", L"Maximized", L"none"), L"none");
    EXPECT_EQ(tree.ReadString(L"Option", L"SimpleMode", L"?"), L"1");
    form.reset();

    ModeTestMain& again = OpenModes();
    EXPECT_FALSE(again.NormalMode());
    EXPECT_EQ(again.Left(), 70);
    again.actNormalExecute();
    Show();
    again.Close();
    EXPECT_EQ(tree.ReadString(L"Option", L"SimpleMode", L"?"), L"0");
}

TEST_F(ModeTest, DragInSimpleModeKeepsTheVisibleWindowOnTheWorkArea) {
    ModeTestMain& f = OpenModes(L"/s");
    Show();
    const RECT work = WorkArea();
    const POINT inset = f.FrameInset();
    const int dx = inset.x, dy = inset.y;
    f.SetBounds(200, 150, f.Width(), f.Height());
    f.FormMouseDown(lh::ui::mbLeft, 100, 20);
    f.FormMouseMove(130, 10);  // a small way: followed exactly
    EXPECT_EQ(f.Left(), 230);
    EXPECT_EQ(f.Top(), 140);
    f.FormMouseMove(130 - 5000, 10 - 5000);
    EXPECT_EQ(f.Left(), work.left - dx);
    EXPECT_EQ(f.Top(), work.top - dy);
    f.FormMouseDown(lh::ui::mbLeft, 100, 20);
    f.FormMouseMove(100 + 5000, 20 + 5000);
    EXPECT_EQ(f.Left(), work.right - f.Width() + dx);
    EXPECT_EQ(f.Top(), work.bottom - f.Height() + dy);
    f.leftDown = false;  // released: no more moving
    f.FormMouseMove(0, 0);
    EXPECT_EQ(f.Left(), work.right - f.Width() + dx);

    f.actNormalExecute();  // in normal mode a left press is no drag
    const int left = f.Left();
    f.leftDown = true;
    f.FormMouseDown(lh::ui::mbLeft, 100, 40);
    f.FormMouseMove(300, 40);
    EXPECT_EQ(f.Left(), left);
}

TEST_F(ModeTest, HeaderKeysHoverPressAndAct) {
    ModeTestMain& f = OpenModes(L"/s");
    Show();
    HWND panel = f.pnlTime.Handle();
    const int menuKey = f.imgMenu.Left(), returnKey = f.imgReturn.Left();
    const lh::ui::Picture& normal = f.imgReturnN.Picture();
    EXPECT_EQ(f.imgReturn.Picture().Bitmap(), normal.Bitmap());
    SendMessageW(panel, WM_MOUSEMOVE, 0, lh::test::At(returnKey + 3, 10));
    EXPECT_EQ(f.imgReturn.Picture().Bitmap(), f.imgReturnA.Picture().Bitmap());
    SendMessageW(panel, WM_MOUSEMOVE, 0, lh::test::At(300, 10));
    EXPECT_EQ(f.imgReturn.Picture().Bitmap(), normal.Bitmap());

    SendMessageW(panel, WM_MOUSEMOVE, 0, lh::test::At(menuKey + 3, 10));
    SendMessageW(panel, WM_LBUTTONDOWN, MK_LBUTTON, lh::test::At(menuKey + 3, 10));
    EXPECT_EQ(f.imgMenu.Left(), menuKey + 1);
    EXPECT_EQ(f.imgMenu.Top(), 7);
    SendMessageW(panel, WM_LBUTTONUP, 0, lh::test::At(menuKey + 3, 10));
    EXPECT_EQ(f.imgMenu.Left(), menuKey);
    EXPECT_EQ(f.imgMenu.Top(), 6);
    ASSERT_EQ(f.popups.size(), 1u);
    // Under the key as it is while pressed, from the outer window position.
    EXPECT_EQ(f.popups[0].x, f.Left() + 3 + 3 + menuKey + 1);
    EXPECT_EQ(f.popups[0].y, f.Top() + 3 + 3 + 7 + 15);
    // No page sub-menu, no "simple mode" and no separator leading in simple mode.
    EXPECT_EQ(f.popupItems, 13);
    EXPECT_EQ(f.popupSeparators, "");
    EXPECT_EQ(f.imgMenu.Picture().Bitmap(), f.imgMenuN.Picture().Bitmap());

    SendMessageW(panel, WM_LBUTTONDOWN, MK_LBUTTON, lh::test::At(returnKey + 3, 10));
    SendMessageW(panel, WM_LBUTTONUP, 0, lh::test::At(returnKey + 3, 10));
    lh::test::Pump();
    EXPECT_TRUE(f.NormalMode());
    EXPECT_EQ(f.imgReturn.Left(), returnKey);

    f.imgMenuClick();
    EXPECT_EQ(f.popupItems, 15);  // the page sub-menu and "simple mode" are back
}

TEST_F(ModeTest, PageActionsSelectThePageAndKeepOneChecked) {
    TfrmMain& f = Open();
    f.actPage[2].Execute();
    EXPECT_EQ(f.pclMain.ActivePage(), 2);
    EXPECT_EQ(f.FCurrentPage, lh::MainPage::Guild);
    EXPECT_TRUE(f.actPage[2].Checked());
    EXPECT_FALSE(f.actPage[0].Checked());
    f.pclMain.SetActivePage(5);  // a tab click goes the same way
    EXPECT_EQ(f.FCurrentPage, lh::MainPage::Skill);
    EXPECT_TRUE(f.actPage[5].Checked());
    EXPECT_FALSE(f.actPage[2].Checked());

    EXPECT_FALSE(f.AlwaysOnTop());
    f.actAllways.Execute();
    EXPECT_TRUE(f.AlwaysOnTop());
    EXPECT_TRUE(f.mnuAllways->Checked());
    EXPECT_EQ(f.actAllways.ImageIndex(), 4);
    EXPECT_TRUE(GetWindowLongPtrW(f.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    f.actAllways.Execute();
    EXPECT_EQ(f.actAllways.ImageIndex(), 3);
    EXPECT_FALSE(GetWindowLongPtrW(f.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(ModeTest, TheTickCountsDownTheSchedulePageOnShowInNormalModeOnly) {
    TfrmMain& f = Open();
    f.actPage[1].Execute();  // the ship page, refreshed at once
    const std::wstring shipLeft = f.shipPage.lblShipLineD[0].Caption();
    const std::wstring guildLeft = f.guildPage.lblGuildLineG[0].Caption();
    EXPECT_NE(shipLeft, L"00:00");
    clock.Utc.Milliseconds += 1000;
    f.tmrClockTimer();
    EXPECT_NE(f.shipPage.lblShipLineD[0].Caption(), shipLeft);
    EXPECT_EQ(f.guildPage.lblGuildLineG[0].Caption(), guildLeft);  // not on show

    f.pclMain.SetActivePage(2);  // a tab click refreshes the guild page
    const std::wstring guildNow = f.guildPage.lblGuildLineG[0].Caption();
    EXPECT_NE(guildNow, guildLeft);
    f.actSimpleExecute();
    clock.Utc.Milliseconds += 1000;
    f.tmrClockTimer();
    EXPECT_EQ(f.guildPage.lblGuildLineG[0].Caption(), guildNow);
    f.actNormalExecute();
    f.tmrClockTimer();
    EXPECT_NE(f.guildPage.lblGuildLineG[0].Caption(), guildNow);
}

TEST_F(MainWindowTest, FirstStartFillsTheTimerPageAndClosingKeepsItsChoices) {
    TfrmMain& f = Open();
    EXPECT_EQ(tree.ReadString(L"Timer", L"Flag", L"?"), L"1");
    EXPECT_EQ(tree.ReadString(L"Timer", L"Flag2", L"?"), L"1");
    const int count = tree.ReadInteger(L"Timer", L"Count", 0);
    EXPECT_GT(count, 0);
    for (const auto& list : f.timerPage.cmbTimer) EXPECT_EQ(int(list.Items().size()), count);
    EXPECT_FALSE(f.timerPage.actTimeS[0].Enabled());  // nothing chosen yet
    f.timerPage.cmbTimer[2].SetItemIndex(4);
    f.timerPage.actTimeChangeExecute(&f.timerPage.cmbTimer[2]);
    EXPECT_TRUE(f.timerPage.actTimeS[2].Enabled());
    // The slot's keys reach it through the window's action list.
    EXPECT_TRUE(f.acmMain.IsShortCut(VK_F3));
    EXPECT_TRUE(f.timerPage.Engine().Item(3).Running);
    Show();
    f.Close();
    EXPECT_EQ(tree.ReadInteger(L"Timer", L"Item3", -9), 4);
    EXPECT_EQ(tree.ReadInteger(L"Timer", L"Item1", -9), -1);
}

// Records the timer actions the window runs and the menu bar's opening, in place of doing them.
class KeyRecordingMain : public TfrmMain {
public:
    explicit KeyRecordingMain(lh::MainWindowOptions Options) : MainWindowProbe(std::move(Options)) {
        for (int i = 0; i < 12; ++i) {
            const std::string key = "F" + std::to_string(i + 1);
            for (auto [action, name] : {std::pair{&timerPage.actTimeS[i], key}, std::pair{&timerPage.actTimeR[i], "Ctrl+" + key}}) {
                action->SetEnabled(true);
                action->OnExecute = [this, name](lh::ui::Component*) { keys.push_back(name); };
            }
        }
    }
    std::vector<std::string> keys;

protected:
    void OpenMenuBarMenu() override { keys.push_back("Menu"); }
};

std::string JoinKeys(const std::vector<std::string>& keys) {
    std::string s;
    for (const auto& k : keys) {
        if (!s.empty()) s += ' ';
        s += k;
    }
    return s;
}

TEST_F(MainWindowTest, DigitsOnTheTimerPageTypeTheTimersKeys) {
    KeyRecordingMain f(lh::MainWindowOptions{.SettingsRoot = root});
    const UINT stop = MAKELPARAM(0, 13);
    // '#' stands for the remote's stop command, 'p' for a page change there and back.
    struct { const char* input; const char* keys; } cases[] = {
        {"3", "F3"},          {"00", "F10"},        {"01", "F11"},  {"02", "F12"},
        {"05", "F5"},         {"0a1", "F1"},        {"0\r1", "F1"}, {"#7", "Ctrl+F7"},
        {"#01", "Ctrl+F11"},  {"#p5p6", "F6"},      {"#77", "Ctrl+F7 F7"},
    };
    for (const auto& c : cases) {
        f.keys.clear();
        for (const char* ch = c.input; *ch; ++ch) {
            if (*ch == '#') {
                SendMessageW(f.Handle(), WM_APPCOMMAND, 0, stop);
            } else if (*ch == 'p') {
                f.pclMain.SetActivePage(f.pclMain.ActivePage() == 0 ? 1 : 0);
            } else {
                SendMessageW(f.Handle(), WM_CHAR, WPARAM(*ch), 0);
            }
        }
        // Nothing typed into the input stream: the actions run from the window's own messages,
        // once the characters have been handled.
        EXPECT_EQ(JoinKeys(f.keys), "") << c.input;
        MSG pending;
        EXPECT_FALSE(PeekMessageW(&pending, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE)) << c.input;
        lh::test::Pump();
        EXPECT_EQ(JoinKeys(f.keys), c.keys) << c.input;
        f.pclMain.SetActivePage(0);
        SendMessageW(f.Handle(), WM_CHAR, L'x', 0);  // clears what a case left
    }
}

// The focused list takes the digit as a choice and reloads its slot; the timer the digit starts
// must start after that, on the set the list then shows.
TEST_F(MainWindowTest, ADigitTypedIntoASlotsListStartsTheTimerAfterTheListTookIt) {
    TfrmMain& f = Open();
    Show();
    SetForegroundWindow(f.Handle());
    lh::ui::ComboBox& list = f.timerPage.cmbTimer[0];
    list.SetItemIndex(1);  // "15秒"; the next set whose name begins with "1" is "1分"
    f.timerPage.actTimeChangeExecute(&list);
    f.SetActiveControl(&list);
    ASSERT_EQ(GetFocus(), list.Handle());
    lh::test::TypeKey(GetFocus(), '1');
    EXPECT_EQ(list.Text(), L"1分");
    EXPECT_TRUE(f.timerPage.Engine().Item(1).Running);
    EXPECT_EQ(f.timerPage.actTimeS[0].Caption(), L"リスタート [F1]");
    EXPECT_EQ(f.timerPage.Engine().Item(1).Timer, 60);
}

// F1 greys the focused list of the slot it starts: the focus goes on within the window, where the
// digits and the remote's stop-then-digit still reach it.
TEST_F(MainWindowTest, AStartThatGreysTheFocusedListLeavesTheKeysWorking) {
    TfrmMain& f = Open();
    Show();
    SetForegroundWindow(f.Handle());
    for (int slot : {0, 1}) {
        f.timerPage.cmbTimer[slot].SetItemIndex(2);  // "30秒"
        f.timerPage.actTimeChangeExecute(&f.timerPage.cmbTimer[slot]);
    }
    f.SetActiveControl(&f.timerPage.cmbTimer[0]);
    lh::test::TypeKey(GetFocus(), VK_F1);
    ASSERT_TRUE(f.timerPage.Engine().Item(1).Running);
    ASSERT_FALSE(f.timerPage.cmbTimer[0].Enabled());
    const lh::ui::WinControl* focused = lh::ui::WinControl::FromHandle(GetFocus());
    ASSERT_NE(focused, nullptr) << "the focus went nowhere";
    EXPECT_EQ(focused->ParentForm(), &f);
    EXPECT_TRUE(focused->CanFocus());
    lh::test::TypeKey(GetFocus(), '2');
    EXPECT_TRUE(f.timerPage.Engine().Item(2).Running);
    SendMessageW(GetFocus(), WM_APPCOMMAND, 0, MAKELPARAM(0, 13));
    lh::test::TypeKey(GetFocus(), '1');
    EXPECT_FALSE(f.timerPage.Engine().Item(1).Running);
    EXPECT_TRUE(f.timerPage.cmbTimer[0].Enabled());
}

TEST_F(MainWindowTest, RemoteCommandsTurnPagesAndAreSwallowed) {
    KeyRecordingMain f(lh::MainWindowOptions{.SettingsRoot = root});
    auto command = [&](unsigned value) { return SendMessageW(f.Handle(), WM_APPCOMMAND, 0, MAKELPARAM(0, value)); };
    f.pclMain.SetActivePage(6);
    EXPECT_EQ(command(0x1033), 1);
    EXPECT_EQ(f.pclMain.ActivePage(), 0);
    EXPECT_EQ(f.FCurrentPage, lh::MainPage::Timer);
    EXPECT_EQ(command(0x1034), 1);
    EXPECT_EQ(f.pclMain.ActivePage(), 6);
    EXPECT_EQ(command(0x1034), 1);
    EXPECT_EQ(f.pclMain.ActivePage(), 5);
    for (unsigned swallowed : {2u, 7u, 9u, 12u, 0x102Eu, 0x1032u}) {
        EXPECT_EQ(command(swallowed), 1) << swallowed;
        EXPECT_EQ(f.pclMain.ActivePage(), 5);
    }
    EXPECT_EQ(command(1), 1);  // browser back opens the menu bar's menu, once the command has returned
    EXPECT_EQ(JoinKeys(f.keys), "");
    lh::test::Pump();
    EXPECT_EQ(JoinKeys(f.keys), "Menu");
    MSG pending;
    EXPECT_FALSE(PeekMessageW(&pending, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE));
    SendMessageW(f.Handle(), WM_CHAR, L'0', 0);
    command(0x8001);  // from the mouse: not ours, yet it clears the prefixes
    EXPECT_FALSE(f.FDigitPrefix);
}

// One notch of the wheel, posted to the window with the focus as the system posts it.
void Notch(short delta) {
    POINT p;
    GetCursorPos(&p);
    PostMessageW(GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(p.x, p.y));
    lh::test::Pump();
}

void PointAtMiddle(const lh::ui::WinControl& c) {
    POINT p{c.Width() / 2, c.Height() / 2};
    ClientToScreen(c.Handle(), &p);
    SetCursorPos(p.x, p.y);
}

TEST_F(MainWindowTest, TheWheelScrollsThePageUnderThePointerByTheSetLines) {
    tree.WriteBool(L"Option\\Scroll", L"NewEnable", true);
    TfrmMain& f = Open();
    Show();
    SetForegroundWindow(f.Handle());
    lh::TScrollBoxEx& box = f.scrPage[0];
    f.SetActiveControl(&box);  // as a click on the page makes it
    ASSERT_EQ(GetFocus(), box.Handle());
    lh::ui::ControlScrollBar& bar = box.VertScrollBar();
    ASSERT_GT(bar.ScrollLimit(), 4 * bar.Increment()) << "the timer page must be taller than its box";
    PointAtMiddle(box);

    Notch(-120);
    EXPECT_EQ(bar.Position(), 3 * bar.Increment());
    Notch(120);
    EXPECT_EQ(bar.Position(), 0);
    f.FWheelLines = 1;
    Notch(-120);
    EXPECT_EQ(bar.Position(), bar.Increment());
    f.FWheelScroll = false;
    Notch(-120);
    EXPECT_EQ(bar.Position(), bar.Increment());

    f.FWheelScroll = true;
    POINT header{20, 20};
    ClientToScreen(f.pnlTime.Handle(), &header);
    SetCursorPos(header.x, header.y);
    Notch(-120);
    EXPECT_EQ(bar.Position(), bar.Increment());
}

// The focused list under the pointer would take the wheel for itself and change its slot's timer
// set: with wheel scrolling on the window sees the wheel first and scrolls the page.
TEST_F(MainWindowTest, TheWheelOverAFocusedListScrollsThePageAndLeavesTheChoice) {
    tree.WriteBool(L"Option\\Scroll", L"NewEnable", true);
    TfrmMain& f = Open();
    Show();
    SetForegroundWindow(f.Handle());
    lh::ui::ComboBox& list = f.timerPage.cmbTimer[0];
    list.SetItemIndex(1);
    f.timerPage.actTimeChangeExecute(&list);
    f.SetActiveControl(&list);
    ASSERT_EQ(GetFocus(), list.Handle());
    PointAtMiddle(list);
    lh::ui::ControlScrollBar& bar = f.scrPage[0].VertScrollBar();

    Notch(-120);
    EXPECT_EQ(bar.Position(), 3 * bar.Increment());
    EXPECT_EQ(list.ItemIndex(), 1);

    f.FWheelScroll = false;  // the list's own handling: the next set
    Notch(-120);
    EXPECT_EQ(bar.Position(), 3 * bar.Increment());
    EXPECT_EQ(list.ItemIndex(), 2);
}

// The keys go to the focused control as the system queues them, through the window's key preview.
TEST_F(MainWindowTest, LeftAndRightMoveTheFocusFromAnyControl) {
    TfrmMain& f = Open();
    Show();
    SetForegroundWindow(f.Handle());
    f.BuildPage(5);
    f.skillPage.cmbSkillMain.SetItemIndex(0);
    f.skillPage.cmbSkillMainChange();  // a job makes the level field usable
    struct { int page; lh::ui::WinControl* control; } cases[] = {
        {0, &f.timerPage.cmbTimer[0]}, {5, &f.skillPage.edtSkillMLv}};
    for (const auto& c : cases) {
        f.pclMain.SetActivePage(c.page);
        f.SetActiveControl(c.control);
        lh::test::Pump();
        ASSERT_EQ(GetFocus(), c.control->Handle()) << c.page;
        const std::wstring text = lh::test::WindowText(c.control->Handle());
        lh::test::TypeKey(GetFocus(), VK_RIGHT);
        EXPECT_NE(GetFocus(), c.control->Handle()) << c.page;
        lh::test::TypeKey(GetFocus(), VK_LEFT);
        EXPECT_EQ(GetFocus(), c.control->Handle()) << c.page;
        EXPECT_EQ(lh::test::WindowText(c.control->Handle()), text) << "the control did not get the keys";
    }
    lh::ui::ComboBox& list = f.timerPage.cmbTimer[0];  // other keys reach the control
    f.pclMain.SetActivePage(0);
    list.SetItemIndex(2);
    f.SetActiveControl(&list);
    lh::test::TypeKey(GetFocus(), VK_UP);
    EXPECT_EQ(GetFocus(), list.Handle());
    EXPECT_EQ(list.ItemIndex(), 1);
}

// At the window's first size the last timer cells lie below the page's view. Whatever key walks
// the focus through the cells, the page shows the control that has it, so Down changes a choice
// the player sees.
TEST_F(MainWindowTest, TheTimerPageShowsTheControlThatTakesTheFocus) {
    TfrmMain& f = Open();
    Show();
    SetForegroundWindow(f.Handle());
    lh::TScrollBoxEx& box = f.scrPage[0];
    lh::ui::ComboBox& last = f.timerPage.cmbTimer[lh::TimerSlotCount - 1];
    auto inBox = [&box](HWND window) {
        RECT r;
        GetWindowRect(window, &r);
        MapWindowPoints(HWND_DESKTOP, box.Handle(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    ASSERT_GT(inBox(last.Handle()).top, box.ClientHeight()) << "the last cell shows at this size";
    struct { const char* name; WORD key; bool shift; lh::ui::ComboBox* from; } walks[] = {
        {"Tab", VK_TAB, false, &f.timerPage.cmbTimer[0]},
        {"Shift+Tab", VK_TAB, true, &last},
        {"Right", VK_RIGHT, false, &f.timerPage.cmbTimer[0]},
        {"Left", VK_LEFT, false, &last},
    };
    for (const auto& w : walks) {
        f.SetActiveControl(w.from);
        bool reachedEnd = false;
        for (int step = 0; step < 3 * lh::TimerSlotCount; ++step) {
            {
                lh::test::HeldKeys shift(w.shift, false);
                lh::test::TypeKey(GetFocus(), w.key);
            }
            const HWND focus = GetFocus();
            if (!IsChild(box.Handle(), focus)) break;
            const RECT r = inBox(focus);
            EXPECT_GE(r.top, 0) << w.name << " step " << step;
            EXPECT_LE(r.bottom, box.ClientHeight()) << w.name << " step " << step;
            EXPECT_EQ(GetScrollPos(box.Handle(), SB_VERT), box.VertScrollBar().Position()) << w.name;
            reachedEnd = reachedEnd || focus == (w.from == &last ? f.timerPage.cmbTimer[0] : last).Handle();
        }
        EXPECT_TRUE(reachedEnd) << w.name << " went through the cells";
    }
    box.VertScrollBar().SetPosition(0);
    f.SetActiveControl(&f.timerPage.cmbTimer[lh::TimerSlotCount - 2]);
    lh::test::TypeKey(GetFocus(), VK_TAB);
    ASSERT_EQ(GetFocus(), last.Handle());
    lh::test::LookAt(f.Handle(), L"timer-page-focused-last-cell.png");
    const int chosen = last.ItemIndex();
    lh::test::TypeKey(GetFocus(), VK_DOWN);
    EXPECT_NE(last.ItemIndex(), chosen);
    EXPECT_LE(inBox(last.Handle()).bottom, box.ClientHeight()) << "the choice changed out of sight";
}

// Enter reaches the window's key preview as a typed character and toggles the calendar's
// focused check box, which refills the page; on the refresh button it toggles nothing.
TEST_F(MainWindowTest, EnterOnACalendarCheckBoxTogglesIt) {
    TfrmMain& f = Open();
    Show();
    SetForegroundWindow(f.Handle());
    f.actPage[6].Execute();
    lh::CalendarPageView& page = f.calendarPage;
    ASSERT_TRUE(page.chkCalenRacial.Checked());
    f.SetActiveControl(&page.chkCalenRacial);
    lh::test::TypeKey(GetFocus(), VK_RETURN);
    EXPECT_FALSE(page.chkCalenRacial.Checked());
    EXPECT_EQ(page.lblCalenLineD[0].Caption().find(L"＠"), std::wstring::npos) << "refilled without the race gear";
    f.SetActiveControl(&page.btnCalenRef);
    lh::test::TypeKey(GetFocus(), VK_RETURN);
    EXPECT_FALSE(page.chkCalenRacial.Checked());
    EXPECT_TRUE(page.chkCalenBallista.Checked());
    EXPECT_TRUE(page.chkCalenJeuno.Checked());
}

// Alt with an underlined letter, typed into the page: a caption passes the focus to its list or
// field, a button clicks and leaves the focus on the page, a check box toggles; "更新(&R)" and
// "種族装備(&R)" of the calendar share their letter, so it only moves the focus between the two.
TEST_F(MainWindowTest, TheUnderlinedLettersOfThePagesFocusAndAct) {
    TfrmMain& f = Open();
    Show();
    SetForegroundWindow(f.Handle());
    f.BuildPage(5);
    f.skillPage.cmbSkillMain.SetItemIndex(0);
    f.skillPage.cmbSkillMainChange();
    int skillDraws = 0;
    f.skillPage.btnSkillRef.OnClick = [&](lh::ui::Component*) { ++skillDraws; };
    struct { int page; WORD letter; lh::ui::WinControl* focus; } cases[] = {
        {3, 'R', &f.racialPage.cmbRacial},       {3, 'F', &f.scrPage[3]},
        {4, 'C', &f.chocoboPage.cmbChoco},       {4, 'F', &f.scrPage[4]},
        {5, 'J', &f.skillPage.cmbSkillMain},     {5, 'L', &f.skillPage.edtSkillMLv},
        {5, 'R', &f.scrPage[5]},                 {6, 'B', &f.calendarPage.chkCalenBallista},
        {6, 'J', &f.calendarPage.chkCalenJeuno},
    };
    for (const auto& c : cases) {
        f.pclMain.SetActivePage(c.page);
        f.SetActiveControl(&f.scrPage[c.page]);
        lh::test::TypeKey(GetFocus(), c.letter, true);
        EXPECT_EQ(GetFocus(), c.focus->Handle()) << c.page << " " << char(c.letter);
    }
    EXPECT_EQ(skillDraws, 1);
    EXPECT_FALSE(f.calendarPage.chkCalenBallista.Checked());
    EXPECT_FALSE(f.calendarPage.chkCalenJeuno.Checked());

    lh::ui::WinControl* shared[2] = {&f.calendarPage.btnCalenRef, &f.calendarPage.chkCalenRacial};
    f.SetActiveControl(&f.scrPage[6]);
    lh::test::TypeKey(GetFocus(), 'R', true);
    const int first = GetFocus() == shared[0]->Handle() ? 0 : 1;
    ASSERT_EQ(GetFocus(), shared[first]->Handle());
    lh::test::TypeKey(GetFocus(), 'R', true);
    EXPECT_EQ(GetFocus(), shared[1 - first]->Handle());
    lh::test::TypeKey(GetFocus(), 'R', true);
    EXPECT_EQ(GetFocus(), shared[first]->Handle());
    EXPECT_TRUE(f.calendarPage.chkCalenRacial.Checked());

    // Without Alt where the focused control takes no characters, as the refresh button.
    f.SetActiveControl(&f.calendarPage.btnCalenRef);
    lh::test::TypeKey(GetFocus(), 'B');
    EXPECT_EQ(GetFocus(), f.calendarPage.chkCalenBallista.Handle());
    EXPECT_TRUE(f.calendarPage.chkCalenBallista.Checked());
}

// The hint line follows the menus, sub-menu headings too, and is cleared when they close. The
// menus run the system's menu loop; the steps below run inside it.
TEST_F(MainWindowTest, TheHintLineFollowsTheMenus) {
    TfrmMain& f = Open();
    Show();
    SetForegroundWindow(f.Handle());
    std::vector<std::wstring> hints;
    auto key = [&f](WORD k) { return [&f, k] { PostMessageW(f.Handle(), WM_KEYDOWN, k, 0); }; };
    auto read = [&] { hints.push_back(f.lblHelp.Caption()); };
    {
        lh::test::TimedSteps run({key(VK_DOWN), read, key(VK_RIGHT), read, key(VK_ESCAPE), key(VK_ESCAPE)});
        f.imgMenuClick();
        EXPECT_TRUE(run.Done());
    }
    EXPECT_EQ(hints, (std::vector<std::wstring>{L"ページ切り替えに関するメニューグループです。",
                                                 L"タイマーのページを開きます。"}));
    EXPECT_EQ(f.lblHelp.Caption(), L"");

    // The menu bar, opened by Alt with its letter from a control of a page: its menu starts on
    // the page sub-menu; below the separator comes the simple mode.
    hints.clear();
    f.SetActiveControl(&f.timerPage.btnTimer[0]);
    {
        lh::test::TimedSteps run({key(VK_DOWN), read, key(VK_ESCAPE)});
        lh::test::TypeKey(GetFocus(), 'M', true);
        EXPECT_TRUE(run.Done()) << "Alt+M opened no menu";
    }
    EXPECT_EQ(hints, (std::vector<std::wstring>{L"ウインドウ表示をシンプルモードへ切り替えます。"}));
    EXPECT_EQ(f.lblHelp.Caption(), L"");
}

// Both menus of the window in the system's own loop, the menu bar's drop-down and the pop-up:
// the commands' pictures lie on the menu's ground, nothing black around them, and every entry's
// caption is whole, the longest too. With LH_PAGE_SHOTS they are written as menu_bar.png and
// menu_popup.png.
TEST_F(MainWindowTest, TheMenusShowThePicturesOnTheirGroundAndEveryEntryWhole) {
    TfrmMain& f = Open();
    Show();
    SetForegroundWindow(f.Handle());
    auto look = [&](const char* which, const wchar_t* name, const std::function<void()>& open) {
        SCOPED_TRACE(which);
        std::unique_ptr<lh::test::MenuShot> shot;
        {
            lh::test::TimedSteps steps({[&] { shot = lh::test::MenuShot::Take(); }});
            open();
            EXPECT_TRUE(steps.Done());
        }
        ASSERT_TRUE(shot);
        lh::test::LookAt(shot->Pixels(), name);
        EXPECT_LT(shot->LargestBlackSquare(), 5);
        const lh::test::MenuShot::Entry* update = shot->Find(L"最新バージョンへアップデート(&U)");
        ASSERT_NE(update, nullptr);
        int longest = 0;
        for (const lh::test::MenuShot::Entry& entry : shot->Entries()) {
            if (entry.caption.empty()) continue;  // a separator
            const int width = lh::test::MenuCaptionInk(entry.caption);
            longest = std::max(longest, width);
            const auto [left, right] = shot->Ink(entry);
            EXPECT_GE(right - left, width - 1) << lh::Utf8FromWide(entry.caption);
        }
        EXPECT_EQ(lh::test::MenuCaptionInk(update->caption), longest);
        const struct {
            const wchar_t* caption;
            int picture;
        } pictures[] = {{L"シンプルモードへ切り替え(&S)", 2}, {L"時刻の同期(&T)", 1}, {L"常に手前に表示(&A)", 3}};
        for (const auto& p : pictures) {
            const lh::test::MenuShot::Entry* entry = shot->Find(p.caption);
            ASSERT_NE(entry, nullptr) << lh::Utf8FromWide(p.caption);
            EXPECT_TRUE(shot->FindPicture(*entry, f.imgBtn[p.picture])) << lh::Utf8FromWide(p.caption);
        }
    };
    look("menu bar", L"menu_bar.png", [&] { f.mbrMenu.OpenMenu(0); });
    look("pop-up", L"menu_popup.png", [&] { f.imgMenuClick(); });
}

TEST_F(MainWindowTest, ChosenRaceAndStableAreRestoredShownAndStored) {
    tree.WriteInteger(L"Option", L"Racial", 2);
    tree.WriteInteger(L"Option", L"Chocobo", 9);  // outside the list: nothing chosen
    TfrmMain& f = Open();
    f.BuildPage(3);
    f.BuildPage(4);
    EXPECT_EQ(f.racialPage.cmbRacial.ItemIndex(), 2);
    EXPECT_FALSE(f.racialPage.lblRacialLineB[0].Caption().empty());  // the schedule was filled
    EXPECT_EQ(f.chocoboPage.cmbChoco.ItemIndex(), -1);
    const std::wstring before = f.racialPage.lblRacialC0.Caption();
    f.actPage[3].Execute();
    clock.Utc.Milliseconds += 1000;
    f.tmrClockTimer();
    EXPECT_NE(f.racialPage.lblRacialC0.Caption(), before);
    f.racialPage.cmbRacial.SetItemIndex(5);
    f.chocoboPage.cmbChoco.SetItemIndex(1);
    Show();
    f.Close();
    EXPECT_EQ(tree.ReadInteger(L"Option", L"Racial", -9), 5);
    EXPECT_EQ(tree.ReadInteger(L"Option", L"Chocobo", -9), 1);
}

TEST_F(MainWindowTest, ChosenJobAndLevelAreRestoredAndStored) {
    tree.WriteInteger(L"Option", L"SkillJob", 3);
    tree.WriteInteger(L"Option", L"SkillLv", 40);
    TfrmMain& f = Open();
    f.actPage[5].Execute();
    EXPECT_EQ(f.skillPage.cmbSkillMain.ItemIndex(), 3);
    EXPECT_EQ(f.skillPage.updSkillMLv.Position(), 40);
    f.skillPage.updSkillMLv.SetPosition(61);
    Show();
    f.Close();
    EXPECT_EQ(tree.ReadInteger(L"Option", L"SkillJob", -9), 3);
    EXPECT_EQ(tree.ReadInteger(L"Option", L"SkillLv", -9), 61);
}

TEST_F(MainWindowTest, CalendarFillsOnItsPageAndKeepsItsCheckBoxes) {
    tree.WriteBool(L"Option\\Calendar", L"Jeuno", false);
    TfrmMain& f = Open();
    f.BuildPage(6);
    EXPECT_TRUE(f.calendarPage.chkCalenBallista.Checked());
    EXPECT_FALSE(f.calendarPage.chkCalenJeuno.Checked());
    EXPECT_TRUE(f.calendarPage.lblCalenLineA[0].Caption().empty());  // not filled at start-up
    f.actPage[6].Execute();
    EXPECT_FALSE(f.calendarPage.lblCalenLineA[0].Caption().empty());
    f.calendarPage.chkCalenRacial.SetChecked(false);
    Show();
    f.Close();
    EXPECT_EQ(tree.ReadString(L"Option\\Calendar", L"Racial", L"?"), L"0");
    EXPECT_EQ(tree.ReadString(L"Option\\Calendar", L"Ballista", L"?"), L"1");
}

// At start only the timer cells in view get their windows; the rest follow once the window is
// shown and painted, in slot order, so the tab order is the slot order and no choice is lost.
TEST_F(MainWindowTest, TimerCellsOutOfViewGetTheirWindowsOnceShownInSlotOrder) {
    tree.WriteInteger(L"Timer", L"Item12", 1);
    TfrmMain& f = Open();
    lh::TimerPageView& page = f.timerPage;
    int made = 0;
    while (made < lh::TimerSlotCount && page.cmbTimer[made].HandleAllocated()) ++made;
    EXPECT_GT(made, 0);
    EXPECT_LT(made, lh::TimerSlotCount);
    for (int i = made; i < lh::TimerSlotCount; ++i)
        EXPECT_FALSE(page.cmbTimer[i].HandleAllocated() || page.btnTimer[i].HandleAllocated()) << i + 1;
    const int chosen = page.cmbTimer[11].ItemIndex();
    Show();
    std::vector<lh::ui::WinControl*> order, expected;
    f.scrPage[0].GetTabOrderList(order);
    for (int i = 0; i < lh::TimerSlotCount; ++i)
        for (lh::ui::WinControl* c : std::initializer_list<lh::ui::WinControl*>{&page.cmbTimer[i], &page.btnTimer[i],
                                                                               &page.btnTimerR[i]}) {
            EXPECT_TRUE(c->HandleAllocated()) << i + 1;
            expected.push_back(c);
        }
    EXPECT_EQ(order, expected);
    EXPECT_EQ(page.cmbTimer[11].ItemIndex(), chosen);
    EXPECT_EQ(SendMessageW(page.cmbTimer[11].Handle(), CB_GETCURSEL, 0, 0), chosen);
    EXPECT_GT(SendMessageW(page.cmbTimer[11].Handle(), CB_GETCOUNT, 0, 0), 0);
}

// Only the page on show is built at start; closing stores the choices of the others as their
// pages would have held them, had they been built.
TEST_F(MainWindowTest, PagesNeverShownAreBuiltOnlyWhenShownAndKeepTheirChoices) {
    tree.WriteInteger(L"Option", L"Page", 2);
    tree.WriteInteger(L"Option", L"Racial", 6);
    tree.WriteInteger(L"Option", L"Chocobo", 4);  // outside the list
    tree.WriteInteger(L"Option", L"SkillJob", 14);
    tree.WriteInteger(L"Option", L"SkillLv", 99);  // above the up-down's range
    tree.WriteBool(L"Option\\Calendar", L"Racial", false);
    TfrmMain& f = Open();
    for (int page = 0; page < 7; ++page) EXPECT_EQ(f.PageBuilt(page), page == 0 || page == 2) << page;
    Show();
    f.Close();
    EXPECT_EQ(tree.ReadInteger(L"Option", L"Racial", -9), 6);
    EXPECT_EQ(tree.ReadInteger(L"Option", L"Chocobo", -9), -1);
    EXPECT_EQ(tree.ReadInteger(L"Option", L"SkillJob", -9), 14);
    EXPECT_EQ(tree.ReadInteger(L"Option", L"SkillLv", -9), 75);
    EXPECT_EQ(tree.ReadString(L"Option\\Calendar", L"Racial", L"?"), L"0");
    EXPECT_EQ(tree.ReadString(L"Option\\Calendar", L"Jeuno", L"?"), L"1");

    // The same choices, shown: what the built pages hold is what was stored for them unbuilt.
    form.reset();
    TfrmMain& again = Open();
    for (int page : {3, 4, 5, 6}) again.actPage[page].Execute();
    EXPECT_EQ(again.racialPage.cmbRacial.ItemIndex(), 6);
    EXPECT_EQ(again.chocoboPage.cmbChoco.ItemIndex(), -1);
    EXPECT_EQ(again.skillPage.cmbSkillMain.ItemIndex(), 14);
    EXPECT_EQ(again.skillPage.updSkillMLv.Position(), 75);
    EXPECT_FALSE(again.calendarPage.chkCalenRacial.Checked());
    EXPECT_TRUE(again.calendarPage.chkCalenJeuno.Checked());
}

TEST_F(MainWindowTest, HeaderIconsOpenTheirPopupsUnderThemAndActivationClosesThem) {
    TfrmMain& f = Open();
    lh::TfrmWeek weekForm(f.headerPopups);
    lh::TfrmMoon moonForm(f.headerPopups);
    lh::TfrmWeek* week = &weekForm;
    lh::TfrmMoon* moon = &moonForm;
    f.headerPopups.SetPopups(week, moon);
    struct Unhook {
        TfrmMain& f;
        ~Unhook() { f.headerPopups.SetPopups(nullptr, nullptr); }
    } unhook{f};
    Show();
    POINT c{f.imgVanaWeek.Left() + 10, f.imgVanaWeek.Top() + 10};
    SendMessageW(f.pnlTime.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.x, c.y));
    SendMessageW(f.pnlTime.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(c.x, c.y));
    lh::test::Pump();
    ASSERT_TRUE(week->Visible());
    EXPECT_TRUE(f.headerPopups.Shown(lh::PopupKind::Week));
    POINT below = f.imgVanaWeek.ClientToScreen({0, f.imgVanaWeek.Height()});
    RECT r; GetWindowRect(week->Handle(), &r);
    EXPECT_EQ(r.left, below.x);
    EXPECT_EQ(r.top, below.y);
    EXPECT_EQ(week->lblWeek[4].Caption(), L"今日");
    EXPECT_EQ(week->lblWeek[3].Caption(), L"弱体");
    EXPECT_EQ(week->shpTop.Brush().color, f.FBackColor);
    // A click on the main window activates it: the pop-up closes; the icon click then only clears.
    SendMessageW(f.Handle(), WM_ACTIVATE, WA_CLICKACTIVE, 0);
    EXPECT_FALSE(week->Visible());
    SendMessageW(f.pnlTime.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.x, c.y));
    SendMessageW(f.pnlTime.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(c.x, c.y));
    EXPECT_FALSE(week->Visible());
    EXPECT_FALSE(f.headerPopups.Shown(lh::PopupKind::Week));
    // Always on top.
    f.actAllways.Execute();
    ASSERT_TRUE(GetWindowLongPtrW(f.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    POINT m{f.imgVanaMoon.Left() + 10, f.imgVanaMoon.Top() + 10};
    SendMessageW(f.pnlTime.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(m.x, m.y));
    SendMessageW(f.pnlTime.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(m.x, m.y));
    lh::test::Pump();
    ASSERT_TRUE(moon->Visible());
    EXPECT_FALSE(GetWindowLongPtrW(f.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(moon->lblState.Caption(), L"現在： 十三夜");
    SendMessageW(f.Handle(), WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_FALSE(moon->Visible());
    EXPECT_FALSE(f.headerPopups.Shown(lh::PopupKind::Moon));
    EXPECT_TRUE(GetWindowLongPtrW(f.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    SendMessageW(f.Handle(), WM_ACTIVATEAPP, TRUE, 0);
    // Hover.
    SendMessageW(f.pnlTime.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(c.x, c.y));
    EXPECT_EQ(f.lblVanaWCap1.Font().Color(), 0x0080FFu);
}
