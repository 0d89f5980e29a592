/*
 * Exposes the main window's controls, actions, pages, fields and handlers to tests as public
 * members, without adding any state or behaviour of its own. It inherits the window's
 * constructors, so building a probe from lh::MainWindowOptions builds the real window. Tests read
 * these members to check layout and stored settings, and call the handlers directly in place of
 * real input or timer ticks. Test classes in the same suite derive from the probe to override the
 * window's virtual hooks for menus, mouse buttons and the menu bar.
 */
#pragma once
// The main window with the controls, fields and handlers the tests drive and read made public;
// the window itself keeps them private.
#include "clock/ui/frmMain.h"

namespace lhtest {

// Each using-declaration only changes access, so every name still refers to the window's own
// member: a test that sets FWheelLines to 1 changes how the live window scrolls.
class MainWindowProbe : public lh::TfrmMain {
public:
    using lh::TfrmMain::TfrmMain;

    // Controls and actions.
    using TfrmMain::acmMain;
    using TfrmMain::actAllways;
    using TfrmMain::actHelp;
    using TfrmMain::actNormal;
    using TfrmMain::actOption;
    using TfrmMain::actPage;
    using TfrmMain::actSimple;
    using TfrmMain::actSync;
    using TfrmMain::actUpdate;
    using TfrmMain::actVersion;
    using TfrmMain::actWeb;
    using TfrmMain::imgBtn;
    using TfrmMain::imgExit;
    using TfrmMain::imgLogo;
    using TfrmMain::imgMenu;
    using TfrmMain::imgMenuN;
    using TfrmMain::imgMoon;
    using TfrmMain::imgReturn;
    using TfrmMain::imgReturnA;
    using TfrmMain::imgReturnN;
    using TfrmMain::imgVanaMoon;
    using TfrmMain::imgVanaWeek;
    using TfrmMain::imgWeek;
    using TfrmMain::lblEarthTime;
    using TfrmMain::lblHelp;
    using TfrmMain::lblTimeHelp;
    using TfrmMain::lblVanaMoon;
    using TfrmMain::lblVanaTime;
    using TfrmMain::lblVanaWCap1;
    using TfrmMain::mbrMenu;
    using TfrmMain::mnuAllways;
    using TfrmMain::mnuColor;
    using TfrmMain::mnuMain;
    using TfrmMain::mnuOption;
    using TfrmMain::pclMain;
    using TfrmMain::pnlMenu;
    using TfrmMain::pnlTime;
    using TfrmMain::scrPage;
    using TfrmMain::tbrMenu;
    using TfrmMain::tbsMain;
    // The pages.
    using TfrmMain::calendarPage;
    using TfrmMain::chocoboPage;
    using TfrmMain::guildPage;
    using TfrmMain::racialPage;
    using TfrmMain::shipPage;
    using TfrmMain::skillPage;
    using TfrmMain::timerPage;
    using TfrmMain::BuildPage;
    using TfrmMain::PageBuilt;
    // Fields.
    using TfrmMain::FBackColor;
    using TfrmMain::FBaseColor;
    using TfrmMain::FCurrentPage;
    using TfrmMain::FDigitPrefix;
    using TfrmMain::FMoonPhase;
    using TfrmMain::FSkins;
    using TfrmMain::FWasMaximized;
    using TfrmMain::FWeekday;
    using TfrmMain::FWheelLines;
    using TfrmMain::FWheelScroll;
    // State and handlers.
    using TfrmMain::AlwaysOnTop;
    using TfrmMain::ApplySkin;
    using TfrmMain::FormClick;
    using TfrmMain::FormMouseDown;
    using TfrmMain::FormMouseMove;
    using TfrmMain::FrameInset;
    using TfrmMain::NormalMode;
    using TfrmMain::SimpleModeRequested;
    using TfrmMain::actNormalExecute;
    using TfrmMain::actSimpleExecute;
    using TfrmMain::imgMenuClick;
    using TfrmMain::tmrClock;
    using TfrmMain::tmrClockTimer;
};

}  // namespace lhtest
