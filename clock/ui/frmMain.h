#pragma once
// The clock window: header with the earth and Vana'diel clocks, weekday and moon, the status
// lines, its geometry kept in the settings, and the answers to the other programs' messages.
// One class in several files: the life cycle, pages and messages (frmMain.cpp), the frame
// (MainFrame.cpp), the two modes (MainModes.cpp), the keys and the wheel (MainKeys.cpp), the
// window colours (Skins.cpp), the Internet commands (InternetLaunchers.cpp, TimeSync.cpp) and
// the options dialog (OptionsLaunchers.cpp).
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clock/controls/EdgePanel.h"
#include "clock/controls/ImageEx.h"
#include "clock/controls/LinePageControl.h"
#include "clock/controls/LinePanel.h"
#include "clock/controls/ScrollBoxEx.h"
#include "clock/controls/TitleButtons.h"
#include "clock/ui/CalendarPage.h"
#include "clock/ui/ChocoboPage.h"
#include "clock/ui/GuildPage.h"
#include "clock/ui/HeaderPopups.h"
#include "clock/ui/InternetAccess.h"
#include "clock/ui/MainStyle.h"
#include "clock/ui/PageView.h"
#include "clock/ui/RacialPage.h"
#include "clock/ui/ShipPage.h"
#include "clock/ui/SkillPage.h"
#include "clock/ui/TimerPage.h"
#include "clock/ui/models/FrameGeometry.h"
#include "clock/core/VanaTime.h"
#include "clock/settings/OptionsHost.h"
#include "clock/settings/SettingsTree.h"
#include "platform/ui/ActionBars.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace lhtest {
class MainWindowProbe;
}

namespace lh {

inline constexpr const wchar_t* MainWindowClass = L"TfrmMain";
inline constexpr const wchar_t* ApplicationTitle = L"るーめんあわー";
inline constexpr const wchar_t* MainMutexName = L"LUMEN-HOUR-Main-by-Nadrel";

struct MainWindowOptions {
    RegistryRoot SettingsRoot = DefaultSettingsRoot();
    std::wstring FirstArgument;  // the program's first command-line argument
    std::wstring ProgramPath;    // the running program, for the files beside it
    HINSTANCE Resources = GetModuleHandleW(nullptr);
};

class TfrmMain : public ui::Form, public InternetAccessHost, public OptionsHost, private HeaderPopupsHost {
public:
    explicit TfrmMain(MainWindowOptions Options = {});
    ~TfrmMain() override;

    // What the options dialog's Apply has the window pick up.
    void LoadTimerSets(std::span<const int32_t> Origins) override;
    void BuildAlarmMenu() override;
    void SetWheelScroll(bool Scroll) override { FWheelScroll = Scroll; }
    void SetWheelLines(int32_t Lines) override { FWheelLines = Lines; }
    int ConfirmInternetAccess(const std::wstring& Title, const std::wstring& Text, const std::wstring& Section,
                              const std::wstring& Ident) override;
    void GetAppPath(std::wstring& S) const override { S = GetAppPath(); }

protected:
    void CreateParams(ui::CreateParams& params) override;
    void VisibleChanged() override;
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool CloseQuery() override;
    bool MouseWheelPreview(WPARAM wParam, LPARAM) override { return CMMouseWheel(wParam); }

    // Seams for tests.
    // Opens the system menu at a screen point (WM_POPUPSYSTEMMENU).
    virtual void ShowSystemMenu(POINT Screen);
    // Shows a pop-up menu and carries out the choice.
    virtual void ShowPopupMenu(ui::PopupMenu& Menu, POINT Screen);
    // Whether the left button is held now.
    virtual bool LeftButtonDown() const;
    // Opens the menu bar's menu by keyboard.
    virtual void OpenMenuBarMenu();
    // Whether the menu bar is in its menu loop.
    virtual bool MenuBarInMenuLoop() const { return mbrMenu.InMenuLoop(); }

private:
    // The tests reach the controls and fields through it.
    friend class lhtest::MainWindowProbe;

    // ---- life cycle, pages and messages (frmMain.cpp)
    void FormCreate();
    void CreateControls();
    void CreateActions();
    void CreateSimpleKeys();
    void CreateBars();
    void SetHeaderFonts();
    void LayoutHeader();
    void FitLogo();
    bool FormCloseQuery();
    void Activate();
    void appMainHint();
    // lblHelp shows the hint in the room left of lblTimeHelp; again after either moved.
    void FitHint();
    void tmrClockTimer();
    void actExitExecute() { Close(); }
    void actHelpExecute();
    void actAllwaysExecute();
    void ApplyAlwaysOnTop(bool OnTop);
    // The check mark of mnuAllways.
    bool AlwaysOnTop() const override { return actAllways.Checked(); }
    // The program's folder, with its trailing backslash.
    std::wstring GetAppPath() const;
    // The timer page is built with the window; the others when first shown, most starts showing
    // one page only. Until a page is built, its saved choices wait in the page, and closing
    // stores them as the page would have held them.
    bool PageBuilt(int Index) const { return IsMainPage(Index) && pages_[Index]->Built(); }
    void BuildPage(int Index);
    // The pages lay themselves out only while the page control is on screen (not in simple mode).
    std::function<bool()> PageShownTest();
    // The current page and the check mark of page Index (a MainPage), then that page's refresh.
    void actTabExecute(int Index);
    void actPageExecute(int Index);
    void pclMainChange();
    // HeaderPopupsHost.
    const ui::Form& MainForm() const override { return *this; }
    HeaderIcon HeaderIconOf(PopupKind Kind) override;
    POINT HeaderOrigin() const override;
    int32_t Weekday() const override { return FWeekday; }
    int32_t MoonPhase() const override { return FMoonPhase; }
    const ui::ImageList& WeekdayIcons() const override { return imgWeek; }
    const ui::ImageList& MoonPictures() const override { return imgMoon; }
    ui::TColor FrameColor() const override { return FBackColor; }

    // ---- the frame (MainFrame.cpp): region, hidden frame, painting, hit-test, icon clicks
    // The window region for the current state and size; 0 when none was set.
    int SetFrameRegion();
    // Thickness of the frame the window keeps hidden outside its region.
    POINT FrameInset() const;
    void UpdateFrameRegion();
    void FormPaint(ui::Canvas& Canvas);
    LRESULT WMNCHitTest(WPARAM wParam, LPARAM lParam);
    LRESULT WMGetMinMaxInfo(WPARAM wParam, LPARAM lParam);
    LRESULT WMSysCommand(WPARAM wParam, LPARAM lParam);
    // X, Y in the pressed control's coordinates (the form or a header control).
    void FormMouseDown(ui::TMouseButton Button, int X, int Y);
    void FormMouseMove(int X, int Y);
    void FormClick();
    static RECT WorkArea();

    // ---- the modes (MainModes.cpp)
    void actSimpleExecute();
    void actNormalExecute();
    // The window is in normal mode exactly while actSimple is offered.
    bool NormalMode() const { return actSimple.Visible(); }
    bool SimpleModeRequested() const { return FSimpleRequested; }
    // Client width of the simple-mode window.
    int SimpleClientWidthNeeded() const;
    void imgMenuClick();
    void imgExitClick() { Close(); }
    // Start-up: the normal bounds. Closing: the bounds of the mode the window is in.
    void ReadGeometry(const SettingsTree& Tree);
    void SaveGeometry(SettingsTree& Tree);
    void LayoutPanels();
    // The bounds the settings keep: the normal mode's, fitted onto the work area (WidthDefault
    // for a width never stored); written, the normal mode's or the simple mode's place.
    static WindowBounds ReadNormalBounds(const SettingsTree& Tree, int32_t WidthDefault);
    // Stored bounds fitted onto the work area, the size never below MinWidth x MinHeight.
    static WindowBounds FitToWorkArea(int Left, int Top, int Width, int Height, int MinWidth, int MinHeight);
    static void WriteBounds(SettingsTree& Tree, bool Simple, const RECT& Bounds);
    // Hides the window for a relayout (MainModes.cpp).
    class RelayoutHidden;
    static constexpr int ToolBarBottom = 3 + 26;  // the tool bar's place above the header
    // How far the size grip (MainFrame.cpp) reaches in from the right edge; the status line ends
    // left of it.
    static constexpr int FrameGripExtent = 16;

    // ---- the keys and the wheel (MainKeys.cpp)
    void FormKeyDown(WORD& Key, ui::TShiftState Shift);
    void FormKeyPress(wchar_t Key);
    LRESULT WMAppCommand(WPARAM wParam, LPARAM lParam);
    bool CMMouseWheel(WPARAM wParam);
    static constexpr UINT OpenMenuBarMessage = WM_APP + 1;
    // A timer digit's action: wParam the slot, lParam 1 for its reset.
    static constexpr UINT TimerKeyMessage = WM_APP + 3;
    void TimerKeyAction(WPARAM Slot, bool Reset);

    // ---- the Internet commands (InternetLaunchers.cpp, TimeSync.cpp) and the options dialog
    // (OptionsLaunchers.cpp)
    void actVersionExecute();
    void actWebExecute();
    void actUpdateExecute();
    void actSyncExecute();
    // The options dialog, on its first page or on its alarm page.
    void actOptionExecute();
    void actAlmOptionExecute();
    void ShowOptions(bool AlarmPage);

    // ---- window colours (Skins.cpp). FSkins: one comma-text pair (file name, display name) per
    // colour file in the program's folder, in listing order.
    std::vector<std::wstring> FSkins;
    void BuildSkinMenu();
    void ApplySkin(int Index);
    // The last applied colour file's "Item" and the heads' blend of it, for pages built later.
    struct PageColors {
        ui::TColor Item;
        ui::TColor Head;
    };
    std::optional<PageColors> FPageColors;
    void ApplyPageColors(int Index);
    void SkinActionExecute(ui::Component* Sender);
    // WM_SETTINGCHANGE with its wParam, and WM_POWERBROADCAST; the latter true when handled.
    void appMainSettingChange(WPARAM Flag);
    bool WMPowerBroadcast(WPARAM Event);
    // The colour menus are rebuilt from the folder; asked for while a menu is open, the rebuild
    // waits for the menu's end, since the open menu holds the actions it would free.
    void RebuildSkinMenu();
    void MenuLoopChanged(bool Entered);
    static constexpr UINT SkinRebuildMessage = WM_APP + 2;
    std::vector<std::unique_ptr<ui::Action>> skinActions_;
    int menuLoops_ = 0;
    bool skinRebuildPending_ = false;

    // ---- fields
    bool FWasMaximized = false;
    POINT FDragPoint{};
    RECT FDragWorkArea{};
    int32_t FWeekday = 999;
    int32_t FMoonPhase = 999;
    MainPage FCurrentPage = MainPage::Timer;  // the page last chosen
    bool FWheelScroll = false;
    int32_t FWheelLines = 3;
    // A "0" typed on the timer page: the next "0", "1" or "2" means timer 10, 11 or 12.
    bool FDigitPrefix = false;
    // The remote's stop command: the next timer digit resets instead of starting.
    bool FCtrlPrefix = false;
    // "Back" and "Bace" of the last applied colour file; until one is applied, the colours the
    // window is designed in, so that the frame and the pop-ups never paint black.
    ui::TColor FBackColor = main_style::Back;
    ui::TColor FBaseColor = main_style::Bace;
    UINT MsgMainActive = 0, MsgMainExit = 0, MsgNetworkError0 = 0, MsgNetworkError1 = 0, MsgNetworkError2 = 0;

    MainWindowOptions options_;
    ui::Picture smallIcon_;
    std::wstring FHelpFile;
    bool FSimpleRequested = false;
    bool FMenuFromIcon = false;  // the last press on the icon opened the system menu
    wchar_t dateSeparator_ = L'/';
    wchar_t timeSeparator_ = L':';

    // ---- controls, named as the form names them
    TTitleButtons tbsMain;
    TEdgePanel pnlMenu;
    ui::ActionMainMenuBar mbrMenu;
    ui::ActionToolBar tbrMenu;
    ui::ImageList imgBtn;  // the commands' pictures
    TLinePanel pnlTime;
    ui::Image imgClock;
    ui::Label lblVanaTCap, lblEarthTCap, lblVanaTime, lblEarthTime;
    ui::Label lblVanaWCap1, lblVanaWCap2, lblVanaMCap1, lblVanaMCap2, lblVanaMoon;
    TImageEx imgVanaWeek, imgVanaMoon;
    ui::Image imgLogo;
    TLinePageControl pclMain;
    // ltsTab1 to ltsTab7, each filled by its scroll box: scrTimer, scrShip, scrGuild, scrRacial,
    // scrChoco, scrSkill, scrCalen.
    TLinePage ltsTab[MainPageCount];
    TScrollBoxEx scrPage[MainPageCount];
    ui::Label lblHelp, lblTimeHelp;
    // The twelve user timers on scrPage[0] (scrTimer), and the schedule pages on scrPage[1]
    // (scrShip) and scrPage[2] (scrGuild).
    TimerPageView timerPage;
    ShipPageView shipPage;
    GuildPageView guildPage;
    RacialPageView racialPage;    // scrPage[3], scrRacial
    ChocoboPageView chocoboPage;  // scrPage[4], scrChoco
    SkillPageView skillPage;      // scrPage[5], scrSkill
    CalendarPageView calendarPage;  // scrPage[6], scrCalen
    // The views above in the order of MainPage.
    PageView* const pages_[MainPageCount] = {&timerPage,   &shipPage,  &guildPage,   &racialPage,
                                             &chocoboPage, &skillPage, &calendarPage};
    ui::ImageList imgWeek, imgMoon;
    ui::Timer tmrClock;
    // The simple-mode keys on the header, with their normal (N) and hover (A) pictures.
    TImageEx imgMenu, imgReturn, imgExit;
    ui::Image imgMenuN, imgMenuA, imgReturnN, imgReturnA, imgExitN, imgExitA;

    ui::ActionList acmMain;
    ui::Action actPage[MainPageCount];  // actPage1 to actPage7
    ui::Action actSimple, actNormal, actSync, actAllways, actOption, actHelp, actWeb, actUpdate, actVersion, actExit;
    ui::PopupMenu mnuMain;
    ui::MenuItem* mnuPage = nullptr;
    ui::MenuItem* mnuAllways = nullptr;
    ui::MenuItem* mnuColor = nullptr;  // "ウィンドウカラー(&C)", one item per colour file
    ui::MenuItem* mnuOption = nullptr;

public:
    // The weekday and moon pop-ups' side of the header; the pop-ups' host. After the controls it
    // works on, which it unhooks when it goes.
    HeaderPopups headerPopups{*this};
};

}  // namespace lh
