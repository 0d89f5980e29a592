// The confirmation before each Internet access, the web and update launchers of the main window,
// and the About window; the shell records instead of starting anything.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clock/core/DataFiles.h"
#include "clock/settings/frmDlg.h"
#include "clock/system/General.h"
#include "win/ui/MainWindowProbe.h"
#include "clock/ui/frmVer.h"
#include "host/core/FakeTimeSource.h"
#include "platform/Clipboard.h"
#include "platform/Shell.h"
#include "win/platform/UiTestSupport.h"
#include "win/timers/TimerStoreFixture.h"
#include "win/ui/MainWindowFixture.h"
#include "win/ui/PngFile.h"
#include "win/ui/ConfirmationAnswer.h"

namespace {

using lh::test::Pump;
using lh::test::TimedSteps;

// One shell request as RecordingShell stores it: the target and the parameter string, in the order
// the code under test passed them.
struct Opened {
    std::wstring target, parameters;
};

// A shell that only records. Constructing it installs it through lh::SetShell and keeps whatever
// shell was installed before; destroying it puts that one back. Instances must therefore be
// destroyed in reverse order of construction, which holds here because each is a fixture member.
class RecordingShell : public lh::Shell {
public:
    RecordingShell() : previous_(lh::SetShell(this)) {}
    ~RecordingShell() override { lh::SetShell(previous_); }
    // Every request is recorded and reported as opened. The working folder and owner window are
    // ignored, so a test can check only the target and the parameters.
    bool Open(const std::wstring& Target, const std::wstring& Parameters, const std::wstring&, HWND) override {
        opened.push_back({Target, Parameters});
        return true;
    }
    std::vector<Opened> opened;

private:
    lh::Shell* previous_;
};

// Joins the folder of the running test module with a file name. The fixture programs and DLLs the
// launcher and About tests open are looked up there.
std::wstring Beside(const wchar_t* name) { return lh::ExtractFilePath(lh::GetModuleFileNameString()) + name; }

using lhtest::Answer;

// BM_CLICK is sent, not posted, so the button's click handler has run before this returns.
void Click(lh::ui::WinControl& control) { SendMessageW(control.Handle(), BM_CLICK, 0, 0); }

class ConfirmTest : public lhtest::TimerStoreTest {
protected:
    // Asks under section Option, key WebAccess, the switch that the following tests plant or read
    // back. The two-line message lets a test check the label's height.
    int Ask() {
        return lh::ConfirmInternetAccess(root, L"題", L"一行目\r\n二行目", L"Option", L"WebAccess");
    }
};

// With the switch stored as false the call returns 6, the result a Yes gives below, and the dialog
// never appears, so the answer step finds no visible dialog and seen stays false.
TEST_F(ConfirmTest, TheSwitchOffGoesOnWithoutAsking) {
    tree.WriteBool(L"Option", L"WebAccess", false);
    Answer answer([](lh::TfrmDlg& d) { Click(d.btnNo); });
    EXPECT_EQ(Ask(), 6);
    EXPECT_FALSE(answer.seen);
}

TEST_F(ConfirmTest, TheAnswersAndTheBoxForNotAskingAgain) {
    struct Case {
        const char* name;
        bool tick;
        std::function<void(lh::TfrmDlg&)> answer;
        int result;
        const wchar_t* stored;  // the switch afterwards
    };
    // Only a ticked Yes stores "0". A No, Escape or close box leaves the key absent ("none") even
    // when the box was ticked. Enter takes the focused Yes button's result; Escape and the close
    // box take No's.
    const std::vector<Case> cases = {
        {"Yes", false, [](lh::TfrmDlg& d) { Click(d.btnYes); }, 6, L"none"},
        {"Yes, ticked", true, [](lh::TfrmDlg& d) { Click(d.btnYes); }, 6, L"0"},
        {"No, ticked", true, [](lh::TfrmDlg& d) { Click(d.btnNo); }, 7, L"none"},
        {"Enter", false, [](lh::TfrmDlg& d) { PostMessageW(GetFocus(), WM_KEYDOWN, VK_RETURN, 0); }, 6, L"none"},
        {"Escape, ticked", true, [](lh::TfrmDlg& d) { PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0); }, 7, L"none"},
        {"close box, ticked", true, [](lh::TfrmDlg& d) { SendMessageW(d.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }, 7,
         L"none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no stored switch, so a "0" stored by an earlier case cannot make a
        // later one skip the question.
        tree.EraseSection(L"Option");
        std::wstring caption, message;
        bool yesFocused = false, okHidden = false;
        RECT messageBox{};
        // The answer step runs on a timer while the dialog is modal. It reads the dialog's state
        // before touching anything, then ticks the box if the case asks for it, and answers last.
        Answer answer([&](lh::TfrmDlg& d) {
            caption = d.Caption();
            message = d.lblMsg.Caption();
            messageBox = d.lblMsg.BoundsRect();
            // Where the focus landed when the dialog showed, by itself.
            yesFocused = GetFocus() == d.btnYes.Handle() && d.ActiveControl() == &d.btnYes;
            okHidden = !IsWindowVisible(d.btnOk.Handle());
            if (c.tick) Click(d.chkInfo);
            c.answer(d);
        });
        EXPECT_EQ(Ask(), c.result);
        EXPECT_TRUE(answer.seen);
        EXPECT_EQ(caption, L"題");
        EXPECT_EQ(message, L"一行目\r\n二行目");
        // The message keeps its designed box, two lines high, whatever its text.
        EXPECT_EQ(messageBox.left, 76);
        EXPECT_EQ(messageBox.top, 12);
        EXPECT_EQ(messageBox.right - messageBox.left, 314);
        EXPECT_EQ(messageBox.bottom - messageBox.top, 36);
        EXPECT_TRUE(yesFocused);
        EXPECT_TRUE(okHidden);
        EXPECT_EQ(tree.ReadString(L"Option", L"WebAccess", L"none"), c.stored);
        // After it closes, the dialog's global pointer is back to null, so the next case's Answer
        // sees only its own dialog.
        EXPECT_EQ(lh::frmDlg, nullptr);
    }
}

// The questions as asked, in the fonts here: each line on one line of the label, none cut, the
// box for not asking again and the buttons below it, all inside the dialog.
TEST_F(ConfirmTest, TheDialogGrowsToHoldItsQuestion) {
    for (const wchar_t* text : {lh::WebAccessText, lh::NewVersionAccessText, lh::TimeServerAccessText}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(text)));
        RECT message{}, box{}, yes{}, no{};
        int clientWidth = 0, clientHeight = 0, wrappedHeight = 0, lineHeight = 0;
        Answer answer([&](lh::TfrmDlg& d) {
            message = d.lblMsg.BoundsRect();
            box = d.chkInfo.BoundsRect();
            yes = d.btnYes.BoundsRect();
            no = d.btnNo.BoundsRect();
            clientWidth = d.ClientWidth();
            clientHeight = d.ClientHeight();
            // The caption is measured at the label's own width with word breaking. DT_CALCRECT
            // fills in r.bottom without drawing, giving the wrapped height to compare with the
            // height of one line.
            lh::ui::Canvas canvas(lh::ui::MeasureDC());
            canvas.font = d.lblMsg.Font();
            RECT r{0, 0, message.right - message.left, 0};
            canvas.DrawText(d.lblMsg.Caption(), r, DT_WORDBREAK | DT_EXPANDTABS | DT_CALCRECT);
            wrappedHeight = r.bottom;
            lineHeight = canvas.TextExtent(L"あ").cy;
            // Only the web question is saved as a picture, so each run writes a single
            // confirmation image.
            if (text == lh::WebAccessText) lh::test::ShootWindow(d.Handle(), L"confirmation.png");
            Click(d.btnNo);
        });
        lh::ConfirmInternetAccess(root, L"題", text, L"Option", L"WebAccess");
        ASSERT_TRUE(answer.seen);
        EXPECT_GE(message.right - message.left, 314);
        EXPECT_GE(message.bottom - message.top, 36);
        // Each of the three questions has two lines. A wrapped line would make the measured height
        // three or more lines, not exactly two.
        EXPECT_EQ(wrappedHeight, 2 * lineHeight) << "a line wrapped";
        EXPECT_LE(wrappedHeight, message.bottom - message.top);
        EXPECT_GE(box.top, message.bottom);
        EXPECT_GE(yes.top, box.bottom);
        // The No button's right edge stays 14 pixels inside the message's right edge, so widening
        // the message moves the buttons with it.
        EXPECT_EQ(no.right, message.right - 14);  // the buttons keep to the right edge
        EXPECT_LE(no.right, clientWidth);
        EXPECT_LE(no.bottom, clientHeight);
    }
}

// The tree's root can't be opened: the default (ask) holds.
TEST_F(ConfirmTest, ASettingsTreeThatCantBeReadAsks) {
    // A key path that cannot be opened. The test expects the dialog to appear and return No's 7,
    // so a failed read is treated as "ask".
    const lh::RegistryRoot unreadable{HKEY_CURRENT_USER, L"Software\\Nadrel\\Lumen Hour Test\\<missing>\\\\x"};
    Answer answer([](lh::TfrmDlg& d) { Click(d.btnNo); });
    EXPECT_EQ(lh::ConfirmInternetAccess(unreadable, L"t", L"m", L"Option", L"WebAccess"), 7);
    EXPECT_TRUE(answer.seen);
}

TEST_F(ConfirmTest, TheDialogStaysAboveATopmostMainWindow) {
    lh::test::TestForm main;
    SetWindowPos(main.Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    bool topmost = false, above = false;
    Answer answer([&](lh::TfrmDlg& d) {
        topmost = GetWindowLongPtrW(d.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST;
        // The loop walks the top-level windows from the top of the z-order down. Meeting the
        // dialog before the main window means the dialog is above it; meeting the main window
        // first ends the walk with above still false.
        for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
            if (w == d.Handle()) {
                above = true;
                break;
            }
            if (w == main.Handle()) break;
        }
        Click(d.btnNo);
    });
    Ask();
    EXPECT_TRUE(topmost);
    EXPECT_TRUE(above);
}

class LaunchersTest : public lhtest::MainWindowInFolderTest {
protected:
    RecordingShell shell;
};

TEST_F(LaunchersTest, TheUpdateModuleStartsBesideTheClockWithItsLeftEdgeAndVersion) {
    // The update switch is off, so Execute goes straight to the shell without a dialog.
    tree.WriteBool(L"Option", L"NewVersionAccess", false);
    lhtest::MainWindowProbe& f = Open(Beside(L"lh_fixture_versioned.dll"));
    // A negative left edge checks that the /u: parameter passes a position left of the screen
    // unchanged: -120 becomes "/u:-120".
    f.SetBounds(-120, 40, f.Width(), f.Height());  // partly left of the screen
    f.actUpdate.Execute();
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0].target, Beside(L"lumennet.exe"));
    // The version after /v: comes from the fixture DLL the window was opened with, not from the
    // test program.
    EXPECT_EQ(shell.opened[0].parameters, L"/u:-120 /v:2.5.0.7");
}

TEST_F(LaunchersTest, EachLauncherAsksItsOwnQuestionAndNoStopsIt) {
    lhtest::MainWindowProbe& f = Open(Beside(L"lh_fixture_versioned.dll"));
    struct { lh::ui::Action* action; const wchar_t* caption; const wchar_t* ident; } cases[] = {
        {&f.actUpdate, L"最新バージョンの確認 - るーめんあわー", L"NewVersionAccess"},
        {&f.actWeb, L"ウェブサイト表示の確認 - るーめんあわー", L"WebAccess"},
    };
    for (const auto& c : cases) {
        std::wstring caption;
        Answer no([&](lh::TfrmDlg& d) {
            caption = d.Caption();
            Click(d.chkInfo);
            Click(d.btnNo);
        });
        c.action->Execute();
        EXPECT_EQ(caption, c.caption);
        EXPECT_TRUE(shell.opened.empty());
        EXPECT_TRUE(tree.ReadBool(L"Option", c.ident, true));
    }
    // A Yes for the web launcher opens only the site address, with an empty parameter string.
    Answer yes([&](lh::TfrmDlg& d) { Click(d.btnYes); });
    f.actWeb.Execute();
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0].target, L"http://lumenhour.example/soft/lh/");
    EXPECT_EQ(shell.opened[0].parameters, L"");
}

// The three commands sit in the menu bar's menu and the main pop-up menu, after the help.
TEST_F(LaunchersTest, TheCommandsAreInBothMenus) {
    lhtest::MainWindowProbe& f = Open(Beside(L"lumenhour.exe"));
    std::vector<lh::ui::MenuItem*> flat;
    HMENU menu = f.mnuMain.Build(flat);
    std::vector<std::wstring> captions;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[64] = {};
        GetMenuStringW(menu, i, text, 64, MF_BYPOSITION);
        captions.push_back(text);
    }
    DestroyMenu(menu);
    // std::find returns end() for a missing caption, so at gives captions.size(). The ASSERT below
    // then fails instead of indexing past the end.
    auto at = [&](const wchar_t* caption) { return std::find(captions.begin(), captions.end(), caption) - captions.begin(); };
    const auto help = at(L"ヘルプ トピック(&H)");
    // Requires at least five entries after the help topic before the next four are read.
    ASSERT_LT(help + 5, ptrdiff_t(captions.size()));
    EXPECT_EQ(captions[help + 1], L"ウェブサイトを表示(&W)");
    EXPECT_EQ(captions[help + 2], L"");  // a separator
    EXPECT_EQ(captions[help + 3], L"最新バージョンへアップデート(&U)");
    EXPECT_EQ(captions[help + 4], L"バージョン情報(&B)...");
    EXPECT_EQ(f.actWeb.Hint(), L"るーめんあわー のウェブサイトにアクセスします。");
    EXPECT_EQ(f.actUpdate.Hint(), L"るーめんあわー の最新バージョンの有無をチェックします。");
    EXPECT_EQ(f.actVersion.Hint(), L"るーめんあわー のバージョン情報を表示します。");
}

// The About window over a fake main window: its question's answer and its folder.
class FakeMain : public lh::InternetAccessHost {
public:
    // Records each question as "title|section\ident" and returns the preset answer. That is 7 by
    // default, which the About tests treat as No.
    int ConfirmInternetAccess(const std::wstring& Title, const std::wstring&, const std::wstring& Section,
                              const std::wstring& Ident) override {
        asked.push_back(Title + L"|" + Section + L"\\" + Ident);
        return answer;
    }
    void GetAppPath(std::wstring& S) const override { S = folder; }
    int answer = 7;
    std::wstring folder;
    std::vector<std::wstring> asked;
};

class AboutTest : public lhtest::TimerStoreTest {
protected:
    void SetUp() override {
        lhtest::TimerStoreTest::SetUp();
        main.folder = folder + L"\\";
        // Exceptions the application would report are collected instead, so a test can count them
        // (see the bad banner test).
        lh::ui::App().OnException = [this](const std::exception& e) { errors.push_back(e.what()); };
    }
    void TearDown() override {
        // The About window is destroyed before the handler is cleared, so anything reported while
        // it is torn down still lands in errors.
        about.reset();
        lh::ui::App().OnException = nullptr;
        lhtest::TimerStoreTest::TearDown();
    }
    lh::TfrmVer& Open(const std::wstring& program) {
        // Assigning a new window to the unique_ptr destroys the previous About window, if any,
        // once the new one has been built.
        about = std::make_unique<lh::TfrmVer>(
            main, lh::AboutWindowOptions{.ProgramFile = program, .FontName = L"MS UI Gothic", .WebHost = L"lumenhour.example"});
        return *about;
    }
    void ShowQuietly() {
        about->Show();
        Pump();
    }

    FakeMain main;
    RecordingShell shell;
    std::vector<std::string> errors;
    std::unique_ptr<lh::TfrmVer> about;
};

TEST_F(AboutTest, LabelsComeFromTheVersionBlock) {
    struct { const wchar_t* file; const wchar_t* title; const wchar_t* version; const wchar_t* copy; const wchar_t* http; } cases[] = {
        {L"lumenhour.exe", L"るーめんあわー", L"Version 1.0.0.0", L"Copyright (C) 2026 Nadrel",
         L"http://lumenhour.example/soft/lh/"},
        {L"lh_fixture_unversioned.dll", L"", L"Version ", L"", L""},
        {L"lh_fixture_notranslation.dll", L"UnKnown", L"Version UnKnown", L"UnKnown", L"UnKnown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.file)));
        lh::TfrmVer& v = Open(Beside(c.file));
        EXPECT_EQ(v.lblTitle.Caption(), c.title);
        EXPECT_EQ(v.lblVersion.Caption(), c.version);
        EXPECT_EQ(v.lblCopy1.Caption(), c.copy);
        EXPECT_EQ(v.lblHttp.Caption(), c.http);
        EXPECT_EQ(v.Caption(), L"バージョン情報");
        EXPECT_EQ(v.ClientWidth(), 344);
        EXPECT_EQ(v.ClientHeight(), 223);
        EXPECT_EQ(v.lblHttp.Hint(), L"クリックすると lumenhour.example のウェブサイトへジャンプします。");
        EXPECT_TRUE(v.imgBanner.Picture().Empty());  // no banner file
        const RECT note = v.lblCopy3.BoundsRect();  // wrapped in its designed box
        EXPECT_EQ(note.right - note.left, 256);
        EXPECT_EQ(note.bottom - note.top, 36);
        // Each case's window goes before the next case builds its own, so no two About windows
        // exist at once.
        about.reset();
    }
    EXPECT_TRUE(errors.empty());
}

// The title art fills its designed 180 x 24 box and nothing of it is cut: its bottom rows (the
// crescent's tip and the arcs) show on the banner.
TEST_F(AboutTest, TheTitlePictureFitsItsDesignedBox) {
    lh::TfrmVer& v = Open(Beside(L"lumenhour.exe"));
    const lh::ui::Picture& title = v.imgTitle.Picture();
    ASSERT_FALSE(title.Empty());
    EXPECT_EQ(v.imgTitle.BoundsRect().right - v.imgTitle.BoundsRect().left, 180);
    EXPECT_EQ(v.imgTitle.Height(), 24);
    EXPECT_EQ(title.Width(), v.imgTitle.Width());
    EXPECT_EQ(title.Height(), v.imgTitle.Height());
    lh::test::DibSurface banner(v.pnlBanner.Width(), v.pnlBanner.Height(), RGB(255, 255, 255));
    v.pnlBanner.PaintTo(banner.dc());
    int artInBottomRows = 0;
    // Scans the last four rows of the 24-row box across its 180 columns on a white background.
    // More than 20 non-white pixels show that the art's bottom reaches those rows rather than
    // being clipped.
    for (int y = v.imgTitle.Top() + 20; y < v.imgTitle.Top() + 24; ++y)
        for (int x = v.imgTitle.Left(); x < v.imgTitle.Left() + 180; ++x) artInBottomRows += banner.Pixel(x, y) != RGB(255, 255, 255);
    EXPECT_GT(artInBottomRows, 20);
    ShowQuietly();
    lh::test::ShootWindow(v.Handle(), L"about.png");
}

TEST_F(AboutTest, ABannerThatCantBeLoadedShowsTheErrorAndTheWindowStillOpens) {
    // The file is found beside the program but is not a bitmap. Loading it reports exactly one
    // exception, the picture stays empty, and the rest of the window is still filled.
    WriteFileBytes(L"nadrelb.bmp", "not a bitmap");
    lh::TfrmVer& v = Open(Beside(L"lumenhour.exe"));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(v.imgBanner.Picture().Empty());
    EXPECT_EQ(v.lblHttp.Caption(), L"http://lumenhour.example/soft/lh/");
}

TEST_F(AboutTest, ABannerBesideTheProgramIsShown) {
    // A 2 x 1 24-bit bitmap file.
    std::string bmp = std::string("BM") + std::string(4, '\0') + std::string(4, '\0') + std::string("\x36\0\0\0", 4);
    // The low byte of the file size becomes 62: the 54 header bytes plus one 8-byte row. That row
    // is two 3-byte pixels padded to a multiple of four.
    bmp[2] = char(54 + 8);
    const char info[40] = {40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0};
    bmp.append(info, 40);
    bmp.append("\x00\x00\xff\x00\xff\x00\x00\x00", 8);
    WriteFileBytes(L"nadrelb.bmp", bmp);
    lh::TfrmVer& v = Open(Beside(L"lumenhour.exe"));
    EXPECT_TRUE(errors.empty());
    ASSERT_FALSE(v.imgBanner.Picture().Empty());
    EXPECT_EQ(v.imgBanner.Width(), 2);  // auto-sized to the picture
}

TEST_F(AboutTest, TheAddressOpensOnlyAfterYesAndOnlyAsAWebAddress) {
    lh::TfrmVer& v = Open(Beside(L"lumenhour.exe"));
    ShowQuietly();
    // With a No the address is not opened and the window stays. The question's title and
    // section\ident are recorded once.
    main.answer = 7;
    v.lblHttpClick();
    EXPECT_TRUE(IsWindowVisible(v.Handle()));  // No keeps the window open
    EXPECT_TRUE(shell.opened.empty());
    ASSERT_EQ(main.asked.size(), 1u);
    EXPECT_EQ(main.asked[0], L"ウェブサイト表示の確認 - るーめんあわー|Option\\WebAccess");

    // With a Yes the address goes to the shell and the window hides itself.
    main.answer = 6;
    v.lblHttpClick();
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0].target, L"http://lumenhour.example/soft/lh/");
    EXPECT_FALSE(IsWindowVisible(v.Handle()));

    // A version block's text that is a path or a command is never handed to the shell.
    for (const wchar_t* text : {L"C:\\Windows\\System32\\calc.exe", L"cmd.exe /c del *", L"file:///C:/x.exe"}) {
        // Each text replaces the label's caption and is clicked while main.answer is still 6. The
        // shell count staying at 1 shows that none of these texts is opened.
        v.lblHttp.SetCaption(text);
        v.lblHttpClick();
    }
    EXPECT_EQ(shell.opened.size(), 1u);
}

// The menu of the address, over the real clipboard.
class MenuChoosingAbout : public lh::TfrmVer {
public:
    using lh::TfrmVer::TfrmVer;
    int shown = 0;

protected:
    // Instead of a real pop-up menu, this counts the request and clicks mnuOpen at once. According
    // to its hint and the clipboard check, that item copies the address.
    void ShowPopupMenu(lh::ui::PopupMenu&, POINT) override {
        ++shown;
        mnuOpen->Click();
    }
};

TEST_F(AboutTest, TheCopyPutsTheShownAddressOnTheClipboard) {
    MenuChoosingAbout v(main, {.ProgramFile = Beside(L"lumenhour.exe"), .FontName = L"MS UI Gothic"});
    // SW_SHOWNA shows the window without activating it. The right-button messages are then sent
    // directly, with client coordinates inside the label.
    ShowWindow(v.Handle(), SW_SHOWNA);
    Pump();
    // Text planted on the clipboard first, so the check below proves the copy replaced it.
    ASSERT_TRUE(lh::SetClipboardText(v.Handle(), L"before"));
    const POINT p{v.lblHttp.Left() + 3, v.lblHttp.Top() + 3};
    SendMessageW(v.Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(p.x, p.y));
    SendMessageW(v.Handle(), WM_RBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    EXPECT_EQ(v.shown, 1);
    EXPECT_EQ(lh::ClipboardText(v.Handle()), L"http://lumenhour.example/soft/lh/");
    EXPECT_TRUE(main.asked.empty());  // a right click opens nothing
    EXPECT_EQ(v.mnuOpen->Hint(), L"アドレスをクリップボードにコピーします。");
    EXPECT_EQ(v.mnuCancel->Caption(), L"キャンセル(&A)");
}

TEST_F(AboutTest, TheAddressAnswersHoverAndPress) {
    lh::TfrmVer& v = Open(Beside(L"lumenhour.exe"));
    ShowQuietly();
    const int left = v.lblHttp.Left(), top = v.lblHttp.Top();
    // A COLORREF is 0x00BBGGRR, so 0xFF0000 is blue. Hovering the label changes the colour, and
    // moving the pointer away restores it.
    EXPECT_EQ(v.lblHttp.Font().Color(), 0xFF0000u);
    SendMessageW(v.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(left + 3, top + 3));
    EXPECT_EQ(v.lblHttp.Font().Color(), 33023u);
    SendMessageW(v.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 200));
    EXPECT_EQ(v.lblHttp.Font().Color(), 0xFF0000u);
    SendMessageW(v.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(left + 3, top + 3));
    // A press shifts the label one pixel right and down. Releasing puts it back and counts as a
    // click, which asks the question once; FakeMain's default No keeps the window open.
    EXPECT_EQ(v.lblHttp.Left(), left + 1);
    EXPECT_EQ(v.lblHttp.Top(), top + 1);
    SendMessageW(v.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(left + 3, top + 3));  // the click asks; No
    EXPECT_EQ(v.lblHttp.Left(), left);
    EXPECT_EQ(main.asked.size(), 1u);
    EXPECT_TRUE(IsWindowVisible(v.Handle()));
}

TEST_F(AboutTest, EscapeDoesNotCloseItAndOkDoes) {
    lh::TfrmVer& v = Open(Beside(L"lumenhour.exe"));
    bool openAfterEscape = false;
    // The two steps run 100 ms apart while ShowModal's loop runs. The first sends Escape to OK;
    // the second notes whether the window is still visible and then sends Enter, which closes it
    // and lets ShowModal return.
    TimedSteps steps({[&] {
                          SetFocus(v.cmdOK.Handle());
                          PostMessageW(v.cmdOK.Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
                      },
                      [&] {
                          openAfterEscape = v.Visible();
                          PostMessageW(v.cmdOK.Handle(), WM_KEYDOWN, VK_RETURN, 0);
                      }},
                     100);
    v.ShowModal();
    EXPECT_TRUE(openAfterEscape);
    // Done confirms both steps ran, so openAfterEscape was really taken and not left at its
    // initial false.
    EXPECT_TRUE(steps.Done());
    EXPECT_FALSE(v.Visible());
}

}  // namespace
