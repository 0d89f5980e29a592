// The main window's life cycle, its pages and its messages; the frame, the modes and the keys
// have files of their own (see frmMain.h).
#include "clock/ui/frmMain.h"

#include <cwchar>

#include "clock/core/DataFiles.h"
#include "clock/core/GameData.h"
#include "clock/system/General.h"
#include "clock/settings/SettingsLayout.h"
#include "clock/ui/MainStyle.h"
#include "clock/ui/models/HeaderModel.h"
#include "clock/ui/models/ScheduleModel.h"
#include "platform/Handles.h"
#include "platform/Help.h"
#include "platform/Text.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/LineBreaks.h"

namespace lh {
namespace {

namespace L = layout;

using main_style::Back;
using main_style::Bace;
using main_style::EdgeLine;

// GetLocaleInfoW counts the closing null, so a result above 1 means at least one character; only
// the first character is used, and fallback covers a failed or empty answer.
wchar_t LocaleSeparator(LCTYPE type, wchar_t fallback) {
    wchar_t text[8];
    return GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, 8) > 1 ? text[0] : fallback;
}

}  // namespace

// The order matters: the window exists before its icons are set, the separators are read before
// CreateControls builds the timer page with them, and the actions exist before CreateBars adds
// them to the menus.
TfrmMain::TfrmMain(MainWindowOptions Options) : options_(std::move(Options)) {
    SetWindowClassName(MainWindowClass);
    SetBorderStyle(ui::bsNone);
    SetCaption(ApplicationTitle);
    SetColor(Back);
    Font().SetName(L"MS UI Gothic");
    Font().SetHeight(-12);
    Font().SetCharset(SHIFTJIS_CHARSET);
    SetKeyPreview(true);
    SetRedrawOnResize(true);  // the frame it paints runs along every edge
    SetConstraints({.minWidth = 490, .minHeight = 178});
    Create({.left = 10, .top = 10, .width = 514, .height = 324});
    // The 32-pixel icon is loaded only when the 16-pixel one loaded.
    if (HICON icon = static_cast<HICON>(LoadImageW(options_.Resources, L"MAINICON", IMAGE_ICON, 16, 16, 0)))
        SetIcon(icon, static_cast<HICON>(LoadImageW(options_.Resources, L"MAINICON", IMAGE_ICON, 32, 32, 0)));
    smallIcon_ = ui::Picture::LoadIconResource(options_.Resources, L"MAINICON", 16, 16);
    OnPaint = [this](ui::Component*, ui::Canvas& canvas) { FormPaint(canvas); };
    // The pages format their dates with the region's separators, from their creation on.
    dateSeparator_ = LocaleSeparator(LOCALE_SDATE, L'/');
    timeSeparator_ = LocaleSeparator(LOCALE_STIME, L':');
    CreateActions();
    CreateControls();
    FormCreate();
}

// Both application handlers capture this form, so they are cleared before it goes.
TfrmMain::~TfrmMain() {
    if (ui::App().OnHint) ui::App().OnHint = nullptr;
    ui::App().OnDeactivate = nullptr;
}

void TfrmMain::CreateParams(ui::CreateParams& params) {
    Form::CreateParams(params);
    // Borderless, yet sizeable, minimisable and maximisable with a system menu.
    params.style |= WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
}

void TfrmMain::CreateControls() {
    // Anchored top and right, 6 pixels from the right edge of the client area.
    tbsMain.Create({.parent = this, .left = ClientWidth() - 51 - 6, .top = 2, .width = 51, .height = 23,
                    .anchors = ui::TAnchors{ui::akTop, ui::akRight}});
    tbsMain.SetColor(Back);
    tbsMain.SetForm(this);

    pnlMenu.Create({.parent = this, .left = 7, .top = 27, .width = 486, .height = 270,
                    .anchors = ui::TAnchors{ui::akLeft, ui::akTop, ui::akRight, ui::akBottom}});
    pnlMenu.SetEdgeColor(Back);
    pnlMenu.SetColor(Bace);

    CreateBars();

    // Placed just below the menu and tool bars, whose bottom is ToolBarBottom.
    pnlTime.Create({.parent = &pnlMenu, .left = 10, .top = ToolBarBottom + 4, .width = 466, .height = 44,
                    .anchors = ui::TAnchors{ui::akLeft, ui::akTop, ui::akRight}});
    pnlTime.SetEdgeRound({rkTopLeft, rkTopRight});
    pnlTime.SetEdgeColor(Bace);
    pnlTime.SetLineColor(EdgeLine);
    pnlTime.SetColor(ui::clWhite);

    imgClock.Create({.parent = &pnlTime, .left = 6, .top = 6, .width = 32, .height = 32});
    imgClock.SetTransparent(true);
    imgClock.SetPicture(ui::Picture::LoadBitmapResource(options_.Resources, L"CLOCK"));

    // A null hint gives the label no hint at all rather than an empty one.
    auto label = [&](ui::Label& l, int left, int top, const wchar_t* caption, const wchar_t* hint) {
        l.Create({.parent = &pnlTime, .left = left, .top = top, .caption = std::wstring(caption),
                  .hint = hint ? std::optional<std::wstring>(hint) : std::nullopt});
        l.SetTransparent(true);
    };
    label(lblVanaTCap, 44, 7, L"ヴァナ時間 :", L"現在のヴァナディール時間です。");
    label(lblEarthTCap, 44, 24, L"地球時間 :", L"現在の地球時間です。");
    label(lblVanaTime, 110, 7, L"", L"現在のヴァナディール時間です。");
    label(lblEarthTime, 110, 24, L"", L"現在の地球時間です。");
    label(lblVanaWCap1, 250, 7, L"曜", nullptr);
    label(lblVanaWCap2, 251, 24, L"日", nullptr);
    label(lblVanaMCap1, 300, 7, L"月", nullptr);
    label(lblVanaMCap2, 301, 24, L"齢", nullptr);
    label(lblVanaMoon, 350, 16, L"", nullptr);

    const wchar_t* weekHint = L"現在のヴァナディール曜日です。 (クリックでより詳しい情報を表示します。)";
    const wchar_t* moonHint = L"現在のヴァナディール月齢です。 (クリックでより詳しい情報を表示します。)";
    imgVanaWeek.Create({.parent = &pnlTime, .left = 266, .top = 6, .width = 32, .height = 32,
                        .hint = std::wstring(weekHint), .cursor = ui::HandCursorIndex});
    imgVanaMoon.Create({.parent = &pnlTime, .left = 316, .top = 6, .width = 32, .height = 32,
                        .hint = std::wstring(moonHint), .cursor = ui::HandCursorIndex});
    // The two-letter captions beside each icon share its hint and hand cursor, so they act as part
    // of the same click target.
    for (TImageEx* image : {&imgVanaWeek, &imgVanaMoon}) image->SetTransparent(true);
    for (ui::Label* caption : {&lblVanaWCap1, &lblVanaWCap2}) {
        caption->SetHint(weekHint);
        caption->SetCursor(ui::HandCursorIndex);
    }
    for (ui::Label* caption : {&lblVanaMCap1, &lblVanaMCap2}) {
        caption->SetHint(moonHint);
        caption->SetCursor(ui::HandCursorIndex);
    }

    // The logo's right edge sits 6 pixels inside the 466-pixel panel (364 + 96 = 460), and the
    // right anchor keeps that gap as the panel grows.
    imgLogo.Create({.parent = &pnlTime, .left = 466 - 102, .top = 6, .width = 96, .height = 32,
                    .anchors = ui::TAnchors{ui::akTop, ui::akRight}});
    imgLogo.SetTransparent(true);
    imgLogo.SetPicture(ui::Picture::LoadBitmapResource(options_.Resources, L"LOGO"));
    // A wider or narrower header may give the logo room or take it away.
    pnlTime.OnResize = [this](ui::Component*) { FitLogo(); };

    pclMain.Create({.parent = &pnlMenu, .left = 10, .top = 85, .width = 466, .height = 169,
                    .anchors = ui::TAnchors{ui::akLeft, ui::akTop, ui::akRight, ui::akBottom}});
    main_style::StylePageControl(pclMain);
    pclMain.SetEdgeRound({rkBottomLeft, rkBottomRight});
    const wchar_t* captions[MainPageCount] = {L"タイマー", L"船・飛空挺", L"ギルド",    L"種族装備",
                                              L"チョコボ", L"スキル",     L"カレンダー"};
    for (int i = 0; i < MainPageCount; ++i) {
        ltsTab[i].SetCaption(captions[i]);
        ltsTab[i].SetParent(&pclMain);
        // Each page's scroll box fills its tab and is the box its page is later built into.
        scrPage[i].Create({.parent = &ltsTab[i], .align = ui::alClient});
        scrPage[i].SetColor(ui::clWhite);
    }
    pclMain.SetActivePage(0);
    pclMain.OnChange = [this](ui::Component*) { pclMainChange(); };
    // Anchored on all sides, it resizes with the window: the region follows.
    pclMain.OnResize = [this](ui::Component*) { UpdateFrameRegion(); };

    // Below the menu panel at every size: they keep to the bottom as it does.
    lblHelp.Create({.parent = this, .left = 10, .top = 304, .anchors = ui::TAnchors{ui::akLeft, ui::akBottom}});
    lblTimeHelp.Create({.parent = this, .left = 430, .top = 304, .anchors = ui::TAnchors{ui::akRight, ui::akBottom},
                        .caption = std::wstring(L"時刻未同期")});
    lblTimeHelp.SetAlignment(ui::taRightJustify);
    for (ui::Label* l : {&lblHelp, &lblTimeHelp}) l->SetTransparent(true);
    // A resized window moves the time status label, so the hint is cut again to its new room.
    OnResize = [this](ui::Component*) { FitHint(); };

    // The header shows one of each before the window is painted; the rest are cut after it.
    imgWeek = ui::ImageList::FromStripResource(options_.Resources, L"WEEKDAYS", 32, true);
    imgMoon = ui::ImageList::FromStripResource(options_.Resources, L"MOONPHASES", 32, true);
    CreateSimpleKeys();
    // Only the timer page is built now; the others are built the first time they are about to
    // show.
    BuildPage(int(MainPage::Timer));
    timerPage.actAlmOption.OnExecute = [this](ui::Component*) { actAlmOptionExecute(); };
    pclMain.OnPageShowing = [this](int Index) { BuildPage(Index); };
}

// The pages lay themselves out only while the page control is on screen (not in simple mode).
std::function<bool()> TfrmMain::PageShownTest() {
    // The page calls this test each time, so it follows later switches between simple and normal
    // mode.
    return [this] { return pclMain.Visible(); };
}

void TfrmMain::BuildPage(int Index) {
    // Building runs at most once per page, and an index outside the pages does nothing.
    if (!IsMainPage(Index) || PageBuilt(Index)) return;
    ui::PaintHold hold(scrPage[Index]);
    pages_[Index]->Build({.Box = scrPage[Index],
                          .Resources = options_.Resources,
                          .Actions = acmMain,
                          .Weekdays = imgWeek,
                          .ProgramPath = options_.ProgramPath,
                          .SettingsRoot = options_.SettingsRoot,
                          .Separators = {dateSeparator_, timeSeparator_},
                          .PageShown = PageShownTest()});
    // Colours are applied right after the build, to the controls it created.
    ApplyPageColors(Index);
}

// The menu bar holds one menu with every command; the tool bar three of them.
void TfrmMain::CreateBars() {
    imgBtn = ui::ImageList::FromStripResource(options_.Resources, L"BUTTONS", 16);
    mbrMenu.Create({.parent = &pnlMenu, .left = 3, .top = 3, .width = 86, .height = 26});
    mbrMenu.SetImages(&imgBtn);
    mnuMain.SetImages(&imgBtn);
    ui::ActionClientItem& menu = mbrMenu.Items().Add();
    menu.SetCaption(L"メニュー(&M)");
    menu.SetImageIndex(0);
    ui::ActionClientItem& pages = menu.Items().Add();
    pages.SetCaption(L"ページ切り替え(&P)");
    for (ui::Action& page : actPage) pages.Items().Add(page);
    menu.Items().AddSeparator();
    for (ui::Action* a : {&actSimple, &actNormal, &actSync, &actAllways, &actOption}) menu.Items().Add(*a);
    menu.Items().AddSeparator();
    menu.Items().Add(actHelp);
    menu.Items().Add(actWeb);
    menu.Items().AddSeparator();
    menu.Items().Add(actUpdate);
    menu.Items().Add(actVersion);
    menu.Items().AddSeparator();
    menu.Items().Add(actExit);

    // Placed right after the menu bar; FormCreate moves it again once the menu bar's width is
    // settled.
    tbrMenu.Create({.parent = &pnlMenu, .left = mbrMenu.Left() + mbrMenu.Width(), .top = 3, .width = 300, .height = 26});
    tbrMenu.SetImages(&imgBtn);
    tbrMenu.Items().Add(actSimple).SetCaption(L"シンプルモード");
    tbrMenu.Items().Add(actSync).SetCaption(L"時刻の同期");
    tbrMenu.Items().Add(actAllways).SetCaption(L"&手前に表示");
    // Highlight and selection colours equal the panel colour, so neither bar changes its
    // background when an item is hovered or chosen.
    const ui::ActionBarColorMap colors{.color = Bace, .highlightColor = Bace, .btnSelectedColor = Bace};
    mbrMenu.SetColorMap(colors);
    tbrMenu.SetColorMap(colors);
}

namespace {

// Returning 0 stops the enumeration at the first face with that exact name; the result goes back
// through the bool that found points to.
int CALLBACK FindFontFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM found) {
    if (std::wcscmp(font->lfFaceName, L"MS UI Gothic") == 0) {
        *reinterpret_cast<bool*>(found) = true;
        return 0;
    }
    return 1;
}

bool FontInstalled() {
    bool found = false;
    const WindowDC screen(nullptr);
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    // Only that family: enumerating them all loads every installed face.
    std::wcscpy(query.lfFaceName, L"MS UI Gothic");
    // found stays false when no face matches, so the callback need not run at all.
    EnumFontFamiliesExW(screen.Get(), &query, FindFontFamily, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

}  // namespace

// Builds the three small header buttons used in simple mode, each with a hidden normal picture and
// a hidden hover picture it copies from.
void TfrmMain::CreateSimpleKeys() {
    struct Key {
        TImageEx& button;
        ui::Image& normal;
        ui::Image& hover;
        int left;
        const wchar_t* hint;
        const wchar_t* normalPicture;
        const wchar_t* hoverPicture;
        std::function<void()> click;
    };
    // Lefts 361, 377 and 393 are 16 apart, one pixel more than each button's 15-pixel width.
    Key keys[3] = {
        {imgMenu, imgMenuN, imgMenuA, 361, L"メインメニューを表示します。", L"BTN_MENU_N", L"BTN_MENU_A",
         [this] { imgMenuClick(); }},
        {imgReturn, imgReturnN, imgReturnA, 377, L"ウインドウ表示を通常モードへ切り替えます。", L"BTN_RETURN_N",
         L"BTN_RETURN_A", [this] { actNormalExecute(); }},
        {imgExit, imgExitN, imgExitA, 393, L"るーめんあわー を終了します。", L"BTN_EXIT_N", L"BTN_EXIT_A",
         [this] { imgExitClick(); }},
    };
    for (Key& k : keys) {
        for (auto [picture, name] : {std::pair{&k.normal, k.normalPicture}, std::pair{&k.hover, k.hoverPicture}}) {
            picture->Create({.parent = &pnlTime, .left = k.left, .top = 6, .width = 15, .height = 15, .visible = false});
            picture->SetPicture(ui::Picture::LoadBitmapResource(options_.Resources, name));
        }
        k.button.Create({.parent = &pnlTime, .left = k.left, .top = 6, .width = 15, .height = 15,
                         .hint = std::wstring(k.hint), .showHint = true, .visible = false});
        k.button.SetTransparent(true);
        // k is an element of a local array that ends with this method, so the handlers capture
        // pointers to the form's own members instead.
        TImageEx* button = &k.button;
        ui::Image* normal = &k.normal;
        ui::Image* hover = &k.hover;
        // Down shifts the button one pixel right and down and up shifts it back, so it looks
        // pressed while held.
        button->OnMouseDown = [button](ui::Component*, ui::TMouseButton, ui::TShiftState, int, int) {
            button->SetTop(button->Top() + 1);
            button->SetLeft(button->Left() + 1);
        };
        button->OnMouseUp = [button](ui::Component*, ui::TMouseButton, ui::TShiftState, int, int) {
            button->SetTop(button->Top() - 1);
            button->SetLeft(button->Left() - 1);
        };
        button->OnMouseEnter = [button, hover](ui::Component*) { button->SetPicture(hover->Picture()); };
        button->OnMouseExit = [button, normal](ui::Component*) { button->SetPicture(normal->Picture()); };
        button->OnClick = [click = k.click](ui::Component*) { click(); };
    }
}

void TfrmMain::CreateActions() {
    const wchar_t* pageCaptions[MainPageCount] = {L"タイマー(&T)", L"船・飛空挺(&S)", L"ギルド(&G)", L"種族装備(&R)",
                                      L"チョコボ(&B)", L"スキル(&K)",   L"カレンダー(&C)"};
    const wchar_t* pageHints[MainPageCount] = {L"タイマーのページを開きます。",   L"船・飛空挺のページを開きます。",
                                   L"ギルドのページを開きます。",     L"種族装備のページを開きます。",
                                   L"チョコボのページを開きます。",   L"スキルのページを開きます。",
                                   L"カレンダーのページを開きます。"};
    auto define = [&](ui::Action& a, const wchar_t* category, const wchar_t* caption, const wchar_t* hint,
                      std::function<void()> run) {
        a.SetCategory(category);
        a.SetCaption(caption);
        a.SetHint(hint);
        a.OnExecute = [run = std::move(run)](ui::Component*) { run(); };
        acmMain.Add(a);
    };
    for (int i = 0; i < MainPageCount; ++i) {
        define(actPage[i], L"ページ", pageCaptions[i], pageHints[i], [this, i] { actPageExecute(i); });
        actPage[i].SetGroupIndex(1);
    }
    // The timer page is checked at start, matching the page control's first active page.
    actPage[0].SetChecked(true);
    define(actSimple, L"メニュー", L"シンプルモードへ切り替え(&S)", L"ウインドウ表示をシンプルモードへ切り替えます。",
           [this] { actSimpleExecute(); });
    actSimple.SetImageIndex(2);
    define(actNormal, L"メニュー", L"通常モードへ切り替え(&N)", L"ウインドウ表示を通常モードへ切り替えます。",
           [this] { actNormalExecute(); });
    // The normal-mode command stays hidden while the window is in normal mode.
    actNormal.SetVisible(false);
    define(actSync, L"メニュー", L"時刻の同期(&T)", L"PC内部時計をインターネット時刻と同期させます。",
           [this] { actSyncExecute(); });
    actSync.SetImageIndex(1);
    define(actAllways, L"メニュー", L"常に手前に表示(&A)", L"ウインドウを常に手前に表示します。",
           [this] { actAllwaysExecute(); });
    actAllways.SetImageIndex(3);
    define(actOption, L"メニュー", L"オプション(&O)...", L"るーめんあわー のオプションを表示します。",
           [this] { actOptionExecute(); });
    define(actHelp, L"メニュー", L"ヘルプ トピック(&H)", L"るーめんあわー のヘルプを表示します。",
           [this] { actHelpExecute(); });
    define(actWeb, L"メニュー", L"ウェブサイトを表示(&W)", L"るーめんあわー のウェブサイトにアクセスします。",
           [this] { actWebExecute(); });
    define(actUpdate, L"メニュー", L"最新バージョンへアップデート(&U)",
           L"るーめんあわー の最新バージョンの有無をチェックします。", [this] { actUpdateExecute(); });
    define(actVersion, L"メニュー", L"バージョン情報(&B)...", L"るーめんあわー のバージョン情報を表示します。",
           [this] { actVersionExecute(); });
    define(actExit, L"メニュー", L"終了(&X)", L"るーめんあわー を終了します。", [this] { actExitExecute(); });
    SetActionList(&acmMain);

    ui::MenuItem& page = mnuMain.Items().Add(std::make_unique<ui::MenuItem>());
    page.SetCaption(L"ページ切り替え(&P)");
    page.SetHint(L"ページ切り替えに関するメニューグループです。");
    for (int i = 0; i < int(MainPage::Calendar); ++i) page.Add(actPage[i]);  // the calendar is reached by its tab
    mnuPage = &page;
    mnuMain.Items().Add(ui::MenuItem::Separator());
    mnuMain.Items().Add(actSimple);
    mnuMain.Items().Add(actNormal);
    mnuMain.Items().Add(actSync);
    // The pointers are kept so the always-on-top item, the colour submenu and the option item can
    // be reached after creation.
    mnuAllways = &mnuMain.Items().Add(actAllways);
    mnuColor = &mnuMain.Items().Add(std::make_unique<ui::MenuItem>());
    mnuColor->SetCaption(L"ウィンドウカラー(&C)");
    mnuOption = &mnuMain.Items().Add(actOption);
    mnuMain.Items().Add(ui::MenuItem::Separator());
    mnuMain.Items().Add(actHelp);
    mnuMain.Items().Add(actWeb);
    mnuMain.Items().Add(ui::MenuItem::Separator());
    mnuMain.Items().Add(actUpdate);
    mnuMain.Items().Add(actVersion);
    mnuMain.Items().Add(ui::MenuItem::Separator());
    mnuMain.Items().Add(actExit);
}

void TfrmMain::FormCreate() {
    CreateStep([] { ui::InstallHandCursor(); });
    CreateStep([&] { GetHelpFileName(options_.ProgramPath, FHelpFile); });
    CreateStep([&] {
        UINT* ids[5] = {&MsgMainActive, &MsgMainExit, &MsgNetworkError0, &MsgNetworkError1, &MsgNetworkError2};
        // Each id comes from RegisterWindowMessageW, which yields a value from 0xC000 upward, or 0
        // on failure; WndProc matches them in that range.
        for (int i = 0; i < 5; ++i) *ids[i] = RegisterWindowMessageW(MessageNames[i]);
    });
    // Only the two letters count, in lower case: "/S" does not, "/simple" does.
    FSimpleRequested = options_.FirstArgument.size() >= 2 && options_.FirstArgument.compare(0, 2, L"/s") == 0;
    CreateStep([&] {
        // The menu's caption is narrower in the font the window was designed with.
        mbrMenu.SetFont(Font());
        mbrMenu.SetWidth(FontInstalled() ? 79 : 86);
        tbrMenu.SetLeft(mbrMenu.Left() + mbrMenu.Width());
    });
    // One tick before LayoutHeader, so its auto-sized labels already hold real texts when
    // positions are worked out.
    CreateStep([&] { tmrClockTimer(); });
    CreateStep([&] { SetHeaderFonts(); });
    CreateStep([&] { LayoutHeader(); });
    CreateStep([&] {
        imgMenu.SetPicture(imgMenuN.Picture());
        imgReturn.SetPicture(imgReturnN.Picture());
        imgExit.SetPicture(imgExitN.Picture());
    });
    CreateStep([&] { timerPage.ShowAlarmIcons(); });

    // One tree serves every read below, and each step reads only what it needs.
    SettingsTree tree(options_.SettingsRoot);
    CreateStep([&] { ReadGeometry(tree); });
    CreateStep([&] { UpdateFrameRegion(); });
    CreateStep([&] { LayoutPanels(); });
    // Maximising comes after the stored geometry, so the window has a normal size to return to.
    CreateStep([&] {
        if (tree.ReadBool(L::Window::Section, L::Window::Maximized, L::Window::MaximizedDefault))
            SetWindowState(ui::wsMaximized);
    });
    CreateStep([&] { ApplyAlwaysOnTop(tree.ReadBool(L::Window::Section, L::Window::Allways, L::Window::AllwaysDefault)); });
    CreateStep([&] {
        FWheelScroll = tree.ReadBool(L::OptionScroll::Section, L::OptionScroll::NewEnable,
                                     L::OptionScroll::NewEnableDefaultMainWindow);
        FWheelLines = L::OptionScroll::ClampCount(
            tree.ReadInteger(L::OptionScroll::Section, L::OptionScroll::Count, L::OptionScroll::CountDefault));
    });
    CreateStep([&] {
        // Every page reads its stored choices, including pages not yet built.
        for (PageView* page : pages_) page->ReadChoices(tree);
    });
    CreateStep([&] { BuildSkinMenu(); });
    CreateStep([&] {
        // Either the stored setting or a "/s" argument starts the window in simple mode.
        if (tree.ReadBool(L::Option::Section, L::Option::SimpleMode, L::Option::SimpleModeDefault) || FSimpleRequested)
            actSimpleExecute();
    });
    // It asks first and waits for the server, all before the window shows.
    CreateStep([&] {
        if (tree.ReadBool(L::Time::Section, L::Time::ExecuteSync, L::Time::ExecuteSyncDefault)) actSyncExecute();
    });
    // The first run's import and chain sets must be stored before LoadTimerSets reads the set list
    // and slot choices.
    CreateStep([&] { timerPage.ImportTimerSetsOnFirstRun(tree, ExtractFilePath(options_.ProgramPath)); });
    CreateStep([&] { timerPage.LoadTimerSets(tree); });
    CreateStep([&] { timerPage.BuildAlarmMenu(tree); });
    // An index outside the pages is ignored: the timer page stays, with page code 1.
    CreateStep([&] { pclMain.SetActivePage(tree.ReadInteger(L::Option::Section, L::Option::Page, L::Option::PageDefault)); });
    // Laid out at last: the timer cells in view get their windows now, the rest once shown.
    CreateStep([&] { timerPage.CreateCellWindows(true); });

    // Both handlers are cleared again in the destructor.
    ui::App().OnHint = [this](ui::Component*) { appMainHint(); };
    ui::App().OnDeactivate = [this](ui::Component*) { headerPopups.appMainDeactivate(); };
    headerPopups.BindHeaderEvents();
    auto mouseDown = [this](ui::Component*, ui::TMouseButton button, ui::TShiftState, int x, int y) {
        FormMouseDown(button, x, y);
    };
    auto mouseMove = [this](ui::Component*, ui::TShiftState, int x, int y) { FormMouseMove(x, y); };
    // The header's panels, labels and clock image pass mouse presses and moves on to the form's
    // own handlers.
    for (ui::Control* c : std::initializer_list<ui::Control*>{this, &pnlMenu, &pnlTime, &lblVanaTCap, &lblEarthTCap,
                                                              &lblVanaTime, &lblEarthTime, &imgClock, &lblVanaMoon}) {
        c->OnMouseDown = mouseDown;
        // The moon-name label passes on presses but not moves.
        if (c != &lblVanaMoon) c->OnMouseMove = mouseMove;
    }
    OnClick = [this](ui::Component*) { FormClick(); };
    OnKeyDown = [this](ui::Component*, WORD& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
    OnKeyPress = [this](ui::Component*, wchar_t& key) { FormKeyPress(key); };
    // Focus is moved only when it is elsewhere, so repeated clicks do not reset it.
    scrPage[0].OnClick = [this](ui::Component*) {
        if (ActiveControl() != &scrPage[0]) SetActiveControl(&scrPage[0]);
    };
    // Twice a second; the labels and icons are only set when their text or picture changes.
    tmrClock.SetInterval(500);
    tmrClock.SetOnTimer([this](ui::Component*) { tmrClockTimer(); });
}

void TfrmMain::SetHeaderFonts() {
    // Captions are grey, the values bold, and the footer's two lines bold white.
    for (ui::Label* l : {&lblVanaTCap, &lblEarthTCap, &lblVanaWCap1, &lblVanaWCap2, &lblVanaMCap1, &lblVanaMCap2})
        l->Font().SetColor(RGB(128, 128, 128));
    for (ui::Label* l : {&lblVanaTime, &lblEarthTime, &lblVanaMoon}) l->Font().SetStyle({ui::fsBold});
    for (ui::Label* l : {&lblTimeHelp, &lblHelp}) {
        l->Font().SetColor(ui::clWhite);
        l->Font().SetStyle({ui::fsBold});
    }
}

// After the first tick, so that the auto-sized time labels hold real texts.
void TfrmMain::LayoutHeader() {
    // The earth caption is right-aligned to the Vana caption, both times start 4 pixels after it,
    // and each later piece starts after the one before: a caption at 44 with width 60 puts
    // lblVanaTime at 108.
    lblEarthTCap.SetLeft(lblVanaTCap.Left() + lblVanaTCap.Width() - lblEarthTCap.Width());
    lblVanaTime.SetLeft(lblVanaTCap.Left() + lblVanaTCap.Width() + 4);
    lblEarthTime.SetLeft(lblVanaTime.Left());
    lblVanaWCap1.SetLeft(lblEarthTime.Left() + lblEarthTime.Width() + 10);
    lblVanaWCap2.SetLeft(lblVanaWCap1.Left() + 1);
    imgVanaWeek.SetLeft(lblVanaWCap1.Left() + lblVanaWCap1.Width() + 2);
    lblVanaMCap1.SetLeft(imgVanaWeek.Left() + imgVanaWeek.Width() + 8);
    lblVanaMCap2.SetLeft(lblVanaMCap1.Left() + 1);
    imgVanaMoon.SetLeft(lblVanaMCap1.Left() + lblVanaMCap1.Width() + 3);
    lblVanaMoon.SetLeft(imgVanaMoon.Left() + imgVanaMoon.Width() + 2);
    FitLogo();
}

// The logo sits at the right end of the header, and only where the clocks leave it room.
void TfrmMain::FitLogo() {
    // The logo shows only while its left edge is more than 4 pixels past the end of the moon
    // label.
    imgLogo.SetVisible(imgLogo.Left() > lblVanaMoon.Left() + lblVanaMoon.Width() + 4);
}



void TfrmMain::VisibleChanged() {
    Form::VisibleChanged();
    // Nothing is done when the form is hidden.
    if (!Visible()) return;
    // What is on screen is painted first; the timer cells out of view follow, before any input.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // false asks for the cell windows that CreateCellWindows(true) left for after the first
    // showing.
    timerPage.CreateCellWindows(false);
    // The ticks, pop-ups and pages then take pictures already made.
    imgWeek.CutAll();
    imgMoon.CutAll();
}

void TfrmMain::ApplyAlwaysOnTop(bool OnTop) {
    actAllways.SetChecked(OnTop);
    actAllways.SetImageIndex(OnTop ? 4 : 3);
    // Changes only the z-order: position, size and activation stay as they are.
    SetWindowPos(Handle(), OnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Toggles from the window's current state, not from the action's checked mark.
void TfrmMain::actAllwaysExecute() { ApplyAlwaysOnTop(!AlwaysOnTop()); }

void TfrmMain::actHelpExecute() { ShowHelpContext(FHelpFile, 0, Handle(), ApplicationTitle); }

std::wstring TfrmMain::GetAppPath() const { return ExtractFilePath(options_.ProgramPath); }

void TfrmMain::actTabExecute(int Index) {
    // An index outside the pages is ignored, leaving the current page and checks as they are.
    if (!IsMainPage(Index)) return;
    FCurrentPage = MainPage(Index);
    actPage[Index].SetChecked(true);
    // The page is told it was chosen after FCurrentPage changes, so the next tick refreshes that
    // page.
    pages_[Index]->TabChosen();
}

// Menu commands also move the page control; tab changes reach actTabExecute through pclMainChange
// instead.
void TfrmMain::actPageExecute(int Index) {
    actTabExecute(Index);
    pclMain.SetActivePage(Index);
}






void TfrmMain::tmrClockTimer() {
    // One reading of the clock serves the Vana'diel line, the earth line and the icons.
    const EarthClockSnapshot now = ReadEarthClock();
    TVanaDateTime t;
    VanaDateTimeOf(now, t);

    wchar_t text[32];
    FormatVanaTime(t, text);
    // The caption is replaced only when the text differs, so an unchanged second causes no
    // repaint.
    if (lblVanaTime.Caption() != text) lblVanaTime.SetCaption(text);
    FormatEarthTime(LocalTimeOf(now), dateSeparator_, timeSeparator_, text);
    if (lblEarthTime.Caption() != text) lblEarthTime.SetCaption(text);

    // FWeekday and FMoonPhase cache the last shown values, so pictures change only when the day or
    // phase changes.
    if (t.Weekday != FWeekday) {
        imgVanaWeek.SetPicture(imgWeek[t.Weekday]);
        FWeekday = t.Weekday;
    }
    if (t.Moon != FMoonPhase) {
        imgVanaMoon.SetPicture(imgMoon[t.Moon]);
        // A phase outside 0 to 11 shows its picture but leaves the name empty, since MoonNames is
        // read only within that range.
        lblVanaMoon.SetCaption(t.Moon >= 0 && t.Moon < 12 ? WideFromUtf8(MoonNames[t.Moon]) : std::wstring());
        FMoonPhase = t.Moon;
    }
    // The schedule page on show counts down with the clock; in simple mode none is on show.
    if (!NormalMode()) return;
    // Only the page in FCurrentPage is refreshed.
    pages_[int(FCurrentPage)]->Refresh(t, now);
}

// Brings the window forward: restored if minimised, shown if hidden, then made the foreground
// window if it is not already.
void TfrmMain::Activate() {
    Invalidate();
    if (IsIconic(Handle())) ShowWindow(Handle(), SW_RESTORE);
    else if (!IsWindowVisible(Handle())) ShowWindow(Handle(), SW_SHOW);
    if (GetForegroundWindow() != Handle()) SetForegroundWindow(Handle());
}




LRESULT TfrmMain::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_NCHITTEST:
        return WMNCHitTest(wParam, lParam);
    case WM_GETMINMAXINFO:
        return WMGetMinMaxInfo(wParam, lParam);
    case WM_ACTIVATE:
        // Any activation other than WA_INACTIVE tells the header pop-ups the form is active; the
        // message still reaches the base handler.
        if (LOWORD(wParam) != WA_INACTIVE) headerPopups.FormActivate();
        break;
    case WM_APPCOMMAND:
        return WMAppCommand(wParam, lParam);
    case WM_SETTINGCHANGE:
        appMainSettingChange(wParam);
        break;
    case WM_POWERBROADCAST:
        // TRUE is returned only when the power message was handled; otherwise the base handler
        // sees it.
        if (WMPowerBroadcast(wParam)) return TRUE;
        break;
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
        MenuLoopChanged(msg == WM_ENTERMENULOOP);
        break;
    case SkinRebuildMessage:
        RebuildSkinMenu();
        return 0;
    case WM_QUERYENDSESSION:
        // The session's end brings no WM_CLOSE: save now, as closing would.
        FormCloseQuery();
        // TRUE lets the session end.
        return TRUE;
    case WM_ENDSESSION:
        // A nonzero wParam means the session really ends, so the settings are saved.
        if (wParam) FormCloseQuery();
        return 0;
    case OpenMenuBarMessage:
        OpenMenuBarMenu();
        return 0;
    case TimerKeyMessage:
        TimerKeyAction(wParam, lParam != 0);
        return 0;
    case WM_SYSCOMMAND:
        return WMSysCommand(wParam, lParam);
    }
    // Registered messages are first passed to the base handler; its result is returned only when
    // none of the form's own ids match.
    if (msg != 0 && msg >= 0xC000) {  // registered messages
        LRESULT inherited = Form::WndProc(msg, wParam, lParam);
        if (msg == MsgMainActive) {
            Activate();
            return 1;
        }
        if (msg == MsgMainExit) {
            Close();
            return 1;
        }
        // Any of the three network error messages opens the help file.
        if (msg == MsgNetworkError0 || msg == MsgNetworkError1 || msg == MsgNetworkError2) {
            ShowHelpContext(FHelpFile, 0, Handle(), ApplicationTitle);
            return 1;
        }
        return inherited;
    }
    return Form::WndProc(msg, wParam, lParam);
}

bool TfrmMain::CloseQuery() {
    // The settings are saved before the base decides whether the window closes.
    FormCloseQuery();
    return Form::CloseQuery();
}

// Write results are not checked, and the method always returns true.
bool TfrmMain::FormCloseQuery() {
    SettingsTree tree(options_.SettingsRoot);
    SaveGeometry(tree);
    for (const PageView* page : pages_) page->WriteChoices(tree);
    tree.WriteInteger(L::Option::Section, L::Option::Page, pclMain.ActivePage());
    // Simple mode is stored as the opposite of normal mode, which FormCreate reads back at the
    // next start.
    tree.WriteBool(L::Option::Section, L::Option::SimpleMode, !NormalMode());
    return true;
}













void TfrmMain::pclMainChange() {
    actTabExecute(pclMain.ActivePage());
}

void TfrmMain::appMainHint() { FitHint(); }

// The hint line ends a gap before the time status begins, at every width: a hint too long for it
// is cut with "…".
void TfrmMain::FitHint() {
    constexpr int Gap = 8;
    // At design size this is 430 - 8 - 10 = 412 pixels for the hint.
    const int room = lblTimeHelp.Left() - Gap - lblHelp.Left();
    const auto measure = [this](std::wstring_view text) { return int(ui::MeasureText(lblHelp.Font(), text).cx); };
    lblHelp.SetCaption(ui::CutToWidth(ui::App().Hint(), room, measure));
}

HeaderIcon TfrmMain::HeaderIconOf(PopupKind Kind) {
    // Week gives the weekday icon and its two captions; any other kind gives the moon's.
    if (Kind == PopupKind::Week) return {imgVanaWeek, lblVanaWCap1, lblVanaWCap2};
    return {imgVanaMoon, lblVanaMCap1, lblVanaMCap2};
}

// pnlTime lies inside pnlMenu, so its offset in the form is the sum of both panels' offsets.
POINT TfrmMain::HeaderOrigin() const { return {pnlMenu.Left() + pnlTime.Left(), pnlMenu.Top() + pnlTime.Top()}; }

}  // namespace lh
