#include "clock/ui/frmMain.h"

#include <cwchar>

#include "clock/core/DataFiles.h"
#include "clock/core/GameData.h"
#include "clock/system/General.h"
#include "clock/settings/SettingsLayout.h"
#include "clock/ui/models/FrameGeometry.h"
#include "clock/ui/models/HeaderModel.h"
#include "clock/ui/models/ScheduleModel.h"
#include "platform/Help.h"
#include "platform/Text.h"
#include "platform/ui/Cursors.h"

namespace lh {
namespace {

namespace L = layout;

constexpr ui::TColor BackColor = 0xB24801;  // the default window colours until colour files
constexpr ui::TColor BaceColor = 0xF7DED6;
constexpr ui::TColor EdgeLineColor = 0xA96B4A;
constexpr int ToolBarBottom = 3 + 26;  // the tool bar's place above the header

wchar_t LocaleSeparator(LCTYPE type, wchar_t fallback) {
    wchar_t text[8];
    return GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, 8) > 1 ? text[0] : fallback;
}

RECT WorkArea() {
    RECT r{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0);
    return r;
}

constexpr int SimpleClientWidth = 426;
constexpr int SimpleClientHeight = 56;
constexpr int NormalMinWidth = 490;
constexpr int NormalMinHeight = 178;
// The three simple-mode keys: the first one's place on the clock panel, and the panel's width
// from there to its right edge as designed.
constexpr int SimpleKeysLeft = 361;
constexpr int SimpleKeysToPanelEdge = 414 - SimpleKeysLeft;

// Stored bounds fitted onto the work area, the size never below MinWidth x MinHeight.
WindowBounds FitToWorkArea(int Left, int Top, int Width, int Height, int MinWidth, int MinHeight) {
    const RECT work = WorkArea();
    return ClampToWorkArea({Left, Top, Width, Height}, {work.left, work.top, work.right, work.bottom}, MinWidth,
                           MinHeight);
}


// Hides a window for a relayout and shows it again, with its region renewed, however the
// relayout ends. A window not yet shown stays hidden: its first show is the program's start.
class RelayoutHidden {
public:
    explicit RelayoutHidden(TfrmMain& Form) : form_(Form), wasVisible_(Form.Visible()) {
        if (wasVisible_) form_.SetVisible(false);
    }
    ~RelayoutHidden() {
        if (wasVisible_) form_.SetVisible(true);
        form_.UpdateFrameRegion();
    }
    RelayoutHidden(const RelayoutHidden&) = delete;
    RelayoutHidden& operator=(const RelayoutHidden&) = delete;

private:
    TfrmMain& form_;
    bool wasVisible_;
};

}  // namespace

TfrmMain::TfrmMain(MainWindowOptions Options) : options_(std::move(Options)) {
    SetWindowClassName(MainWindowClass);
    SetBorderStyle(ui::bsNone);
    SetCaption(ApplicationTitle);
    SetColor(BackColor);
    Font().SetName(L"MS UI Gothic");
    Font().SetHeight(-12);
    Font().SetCharset(SHIFTJIS_CHARSET);
    SetKeyPreview(true);
    SetConstraints({.minWidth = 490, .minHeight = 178});
    Create({.left = 10, .top = 10, .width = 514, .height = 324});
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
    tbsMain.Create({.parent = this, .left = ClientWidth() - 51 - 6, .top = 2, .width = 51, .height = 23,
                    .anchors = ui::TAnchors{ui::akTop, ui::akRight}});
    tbsMain.SetColor(BackColor);
    tbsMain.SetForm(this);

    pnlMenu.Create({.parent = this, .left = 7, .top = 27, .width = 486, .height = 270,
                    .anchors = ui::TAnchors{ui::akLeft, ui::akTop, ui::akRight, ui::akBottom}});
    pnlMenu.SetEdgeColor(BackColor);
    pnlMenu.SetColor(BaceColor);

    CreateBars();

    pnlTime.Create({.parent = &pnlMenu, .left = 10, .top = ToolBarBottom + 4, .width = 466, .height = 44,
                    .anchors = ui::TAnchors{ui::akLeft, ui::akTop, ui::akRight}});
    pnlTime.SetEdgeRound({rkTopLeft, rkTopRight});
    pnlTime.SetEdgeColor(BaceColor);
    pnlTime.SetLineColor(EdgeLineColor);
    pnlTime.SetColor(ui::clWhite);

    imgClock.Create({.parent = &pnlTime, .left = 6, .top = 6, .width = 32, .height = 32});
    imgClock.SetTransparent(true);
    imgClock.SetPicture(ui::Picture::LoadBitmapResource(options_.Resources, L"CLOCK"));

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
    for (TImageEx* image : {&imgVanaWeek, &imgVanaMoon}) image->SetTransparent(true);
    for (ui::Label* caption : {&lblVanaWCap1, &lblVanaWCap2}) {
        caption->SetHint(weekHint);
        caption->SetCursor(ui::HandCursorIndex);
    }
    for (ui::Label* caption : {&lblVanaMCap1, &lblVanaMCap2}) {
        caption->SetHint(moonHint);
        caption->SetCursor(ui::HandCursorIndex);
    }

    imgLogo.Create({.parent = &pnlTime, .left = 466 - 102, .top = 6, .width = 96, .height = 32,
                    .anchors = ui::TAnchors{ui::akTop, ui::akRight}});
    imgLogo.SetTransparent(true);
    imgLogo.SetPicture(ui::Picture::LoadBitmapResource(options_.Resources, L"LOGO"));
    pnlTime.OnResize = [this](ui::Component*) { FitLogo(); };

    pclMain.Create({.parent = &pnlMenu, .left = 10, .top = 85, .width = 466, .height = 169,
                    .anchors = ui::TAnchors{ui::akLeft, ui::akTop, ui::akRight, ui::akBottom}});
    pclMain.SetColor(ui::clWhite);
    pclMain.SetEdgeColor(BaceColor);
    pclMain.SetEdgeRound({rkBottomLeft, rkBottomRight});
    pclMain.SetLineColor(EdgeLineColor);
    pclMain.SetPageBorder(10);
    TTabStyle& tabs = pclMain.TabStyle();
    tabs.SetActiveFontColor(0x0080FF);
    tabs.SetActiveTabColor(ui::clWhite);
    tabs.SetCursor(ui::HandCursorIndex);
    tabs.SetPassiveFontColor(0x403020);
    tabs.SetPassiveTabColor(0xFFF4EA);
    const wchar_t* captions[MainPageCount] = {L"タイマー", L"船・飛空挺", L"ギルド",    L"種族装備",
                                              L"チョコボ", L"スキル",     L"カレンダー"};
    for (int i = 0; i < MainPageCount; ++i) {
        ltsTab[i].SetCaption(captions[i]);
        ltsTab[i].SetParent(&pclMain);
        scrPage[i].Create({.parent = &ltsTab[i], .align = ui::alClient});
        scrPage[i].SetColor(ui::clWhite);
    }
    pclMain.SetActivePage(0);
    pclMain.OnChange = [this](ui::Component*) { pclMainChange(); };
    // Anchored on all sides, it resizes with the window: the region follows.
    pclMain.OnResize = [this](ui::Component*) { UpdateFrameRegion(); };

    lblHelp.Create({.parent = this, .left = 10, .top = 304});
    lblTimeHelp.Create({.parent = this, .left = 430, .top = 304, .anchors = ui::TAnchors{ui::akTop, ui::akRight},
                        .caption = std::wstring(L"時刻未同期")});
    lblTimeHelp.SetAlignment(ui::taRightJustify);
    for (ui::Label* l : {&lblHelp, &lblTimeHelp}) l->SetTransparent(true);

    // The header shows one of each before the window is painted; the rest are cut after it.
    imgWeek = ui::ImageList::FromStripResource(options_.Resources, L"WEEKDAYS", 32, true);
    imgMoon = ui::ImageList::FromStripResource(options_.Resources, L"MOONPHASES", 32, true);
    CreateSimpleKeys();
    BuildPage(int(MainPage::Timer));
    timerPage.actAlmOption.OnExecute = [this](ui::Component*) { actAlmOptionExecute(); };
    pclMain.OnPageShowing = [this](int Index) { BuildPage(Index); };
}

// The pages lay themselves out only while the page control is on screen (not in simple mode).
std::function<bool()> TfrmMain::PageShownTest() {
    return [this] { return pclMain.Visible(); };
}

void TfrmMain::BuildPage(int Index) {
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
    ApplyPageColors(Index);
}

// The menu bar holds one menu with every command; the tool bar three of them.
void TfrmMain::CreateBars() {
    imgBtn = ui::ImageList::FromStripResource(options_.Resources, L"BUTTONS", 16);
    mbrMenu.Create({.parent = &pnlMenu, .left = 3, .top = 3, .width = 86, .height = 26});
    mbrMenu.SetImages(&imgBtn);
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

    tbrMenu.Create({.parent = &pnlMenu, .left = mbrMenu.Left() + mbrMenu.Width(), .top = 3, .width = 300, .height = 26});
    tbrMenu.SetImages(&imgBtn);
    tbrMenu.Items().Add(actSimple).SetCaption(L"シンプルモード");
    tbrMenu.Items().Add(actSync).SetCaption(L"時刻の同期");
    tbrMenu.Items().Add(actAllways).SetCaption(L"&手前に表示");
    const ui::ActionBarColorMap colors{.color = BaceColor, .highlightColor = BaceColor, .btnSelectedColor = BaceColor};
    mbrMenu.SetColorMap(colors);
    tbrMenu.SetColorMap(colors);
}

namespace {

int CALLBACK FindFontFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM found) {
    if (std::wcscmp(font->lfFaceName, L"MS UI Gothic") == 0) {
        *reinterpret_cast<bool*>(found) = true;
        return 0;
    }
    return 1;
}

bool FontInstalled() {
    bool found = false;
    HDC dc = GetDC(nullptr);
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    // Only that family: enumerating them all loads every installed face.
    std::wcscpy(query.lfFaceName, L"MS UI Gothic");
    EnumFontFamiliesExW(dc, &query, FindFontFamily, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

}  // namespace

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
        TImageEx* button = &k.button;
        ui::Image* normal = &k.normal;
        ui::Image* hover = &k.hover;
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
    actPage[0].SetChecked(true);
    define(actSimple, L"メニュー", L"シンプルモードへ切り替え(&S)", L"ウインドウ表示をシンプルモードへ切り替えます。",
           [this] { actSimpleExecute(); });
    actSimple.SetImageIndex(2);
    define(actNormal, L"メニュー", L"通常モードへ切り替え(&N)", L"ウインドウ表示を通常モードへ切り替えます。",
           [this] { actNormalExecute(); });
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
    CreateStep([&] { tmrClockTimer(); });
    CreateStep([&] { SetHeaderFonts(); });
    CreateStep([&] { LayoutHeader(); });
    CreateStep([&] {
        imgMenu.SetPicture(imgMenuN.Picture());
        imgReturn.SetPicture(imgReturnN.Picture());
        imgExit.SetPicture(imgExitN.Picture());
    });
    CreateStep([&] { timerPage.ShowAlarmIcons(); });

    SettingsTree tree(options_.SettingsRoot);
    CreateStep([&] { ReadGeometry(tree); });
    CreateStep([&] { UpdateFrameRegion(); });
    CreateStep([&] { LayoutPanels(); });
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
        for (PageView* page : pages_) page->ReadChoices(tree);
    });
    CreateStep([&] { BuildSkinMenu(); });
    CreateStep([&] {
        if (tree.ReadBool(L::Option::Section, L::Option::SimpleMode, L::Option::SimpleModeDefault) || FSimpleRequested)
            actSimpleExecute();
    });
    // It asks first and waits for the server, all before the window shows.
    CreateStep([&] {
        if (tree.ReadBool(L::Time::Section, L::Time::ExecuteSync, L::Time::ExecuteSyncDefault)) actSyncExecute();
    });
    CreateStep([&] { timerPage.ImportTimerSetsOnFirstRun(tree, ExtractFilePath(options_.ProgramPath)); });
    CreateStep([&] { timerPage.LoadTimerSets(tree); });
    CreateStep([&] { timerPage.BuildAlarmMenu(tree); });
    // An index outside the pages is ignored: the timer page stays, with page code 1.
    CreateStep([&] { pclMain.SetActivePage(tree.ReadInteger(L::Option::Section, L::Option::Page, L::Option::PageDefault)); });
    // Laid out at last: the timer cells in view get their windows now, the rest once shown.
    CreateStep([&] { timerPage.CreateCellWindows(true); });

    ui::App().OnHint = [this](ui::Component*) { appMainHint(); };
    ui::App().OnDeactivate = [this](ui::Component*) { headerPopups.appMainDeactivate(); };
    headerPopups.BindHeaderEvents();
    auto mouseDown = [this](ui::Component*, ui::TMouseButton button, ui::TShiftState, int x, int y) {
        FormMouseDown(button, x, y);
    };
    auto mouseMove = [this](ui::Component*, ui::TShiftState, int x, int y) { FormMouseMove(x, y); };
    for (ui::Control* c : std::initializer_list<ui::Control*>{this, &pnlMenu, &pnlTime, &lblVanaTCap, &lblEarthTCap,
                                                              &lblVanaTime, &lblEarthTime, &imgClock, &lblVanaMoon}) {
        c->OnMouseDown = mouseDown;
        if (c != &lblVanaMoon) c->OnMouseMove = mouseMove;
    }
    OnClick = [this](ui::Component*) { FormClick(); };
    OnKeyDown = [this](ui::Component*, WORD& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
    OnKeyPress = [this](ui::Component*, wchar_t& key) { FormKeyPress(key); };
    scrPage[0].OnClick = [this](ui::Component*) {
        if (ActiveControl() != &scrPage[0]) SetActiveControl(&scrPage[0]);
    };
    tmrClock.SetInterval(500);
    tmrClock.SetOnTimer([this](ui::Component*) { tmrClockTimer(); });
}

void TfrmMain::SetHeaderFonts() {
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
    imgLogo.SetVisible(imgLogo.Left() > lblVanaMoon.Left() + lblVanaMoon.Width() + 4);
}

void TfrmMain::ReadGeometry(const SettingsTree& Tree) {
    int height = Tree.ReadInteger(L::Window::Section, L::Window::Height, L::Window::HeightDefault);
    int width = Tree.ReadInteger(L::Window::Section, L::Window::Width, L::Window::WidthDefaultAtStartUp);
    int top = Tree.ReadInteger(L::Window::Section, L::Window::Top, L::Window::TopDefault);
    int left = Tree.ReadInteger(L::Window::Section, L::Window::Left, L::Window::LeftDefault);
    const WindowBounds b = FitToWorkArea(left, top, width, height, NormalMinWidth, NormalMinHeight);
    SetBounds(b.Left, b.Top, b.Width, b.Height);
}

void TfrmMain::LayoutPanels() {
    pnlMenu.SetBounds(7, 27, ClientWidth() - 14, ClientHeight() - 54);
    pnlTime.SetBounds(10, ToolBarBottom + 4, pnlMenu.ClientWidth() - 20, pnlTime.Height());
    pclMain.SetBounds(pclMain.Left(), pnlTime.Top() + pnlTime.Height() + 8, pnlMenu.ClientWidth() - 20,
                      pnlMenu.ClientHeight() - (pnlTime.Top() + pnlTime.Height() + 16));
    lblHelp.SetTop(pnlMenu.Top() + pnlMenu.Height() + 7);
    lblTimeHelp.SetBounds(ClientWidth() - 10 - lblTimeHelp.Width(), lblHelp.Top(), lblTimeHelp.Width(),
                          lblTimeHelp.Height());
}

void TfrmMain::VisibleChanged() {
    Form::VisibleChanged();
    if (!Visible()) return;
    // What is on screen is painted first; the timer cells out of view follow, before any input.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    timerPage.CreateCellWindows(false);
    // The ticks, pop-ups and pages then take pictures already made.
    imgWeek.CutAll();
    imgMoon.CutAll();
}

void TfrmMain::ApplyAlwaysOnTop(bool OnTop) {
    actAllways.SetChecked(OnTop);
    actAllways.SetImageIndex(OnTop ? 4 : 3);
    SetWindowPos(Handle(), OnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TfrmMain::actAllwaysExecute() { ApplyAlwaysOnTop(!AlwaysOnTop()); }

void TfrmMain::actHelpExecute() { ShowHelpContext(FHelpFile, 0, Handle()); }

std::wstring TfrmMain::GetAppPath() const { return ExtractFilePath(options_.ProgramPath); }

void TfrmMain::actTabExecute(int Index) {
    if (!IsMainPage(Index)) return;
    FCurrentPage = MainPage(Index);
    actPage[Index].SetChecked(true);
    pages_[Index]->TabChosen();
}

void TfrmMain::actPageExecute(int Index) {
    actTabExecute(Index);
    pclMain.SetActivePage(Index);
}

// The designed width, or more where the header's fonts measure wider than designed: the keys
// then sit right of the longest moon name instead of over it.
int TfrmMain::SimpleClientWidthNeeded() const {
    int widest = 0;
    for (std::string_view name : MoonNames)
        widest = std::max<int>(widest, ui::MeasureText(lblVanaMoon.Font(), WideFromUtf8(name)).cx);
    const int keysLeft = std::max(SimpleKeysLeft, lblVanaMoon.Left() + widest + 4);
    return std::max(SimpleClientWidth, keysLeft + SimpleKeysToPanelEdge + (SimpleClientWidth - 414));
}

void TfrmMain::actSimpleExecute() {
    FWasMaximized = WindowState() == ui::wsMaximized;
    if (FWasMaximized) SetWindowState(ui::wsNormal);
    SettingsTree tree(options_.SettingsRoot);
    // After the restore, so that a maximised window leaves its normal bounds.
    tree.WriteInteger(L::Window::Section, L::Window::Top, Top());
    tree.WriteInteger(L::Window::Section, L::Window::Left, Left());
    tree.WriteInteger(L::Window::Section, L::Window::Height, Height());
    tree.WriteInteger(L::Window::Section, L::Window::Width, Width());
    const int top = tree.ReadInteger(L::WindowSimple::Section, L::WindowSimple::Top, L::WindowSimple::TopDefault);
    const int left = tree.ReadInteger(L::WindowSimple::Section, L::WindowSimple::Left, L::WindowSimple::LeftDefault);
    const int clientWidth = SimpleClientWidthNeeded();
    const WindowBounds at = FitToWorkArea(left, top, clientWidth, SimpleClientHeight, clientWidth, SimpleClientHeight);
    {
        RelayoutHidden hidden(*this);
        tbsMain.SetVisible(false);
        mnuPage->SetVisible(false);
        mbrMenu.SetVisible(false);
        tbrMenu.SetVisible(false);
        actSimple.SetVisible(false);
        actNormal.SetVisible(true);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&pclMain, &imgLogo, &lblHelp, &lblTimeHelp})
            c->SetVisible(false);
        pnlTime.SetEdgeRound({rkTopLeft, rkTopRight, rkBottomLeft, rkBottomRight});
        for (TImageEx* key : {&imgExit, &imgMenu, &imgReturn}) key->SetVisible(true);
        SetConstraints({.minWidth = clientWidth, .minHeight = SimpleClientHeight});
        SetLeft(at.Left);
        SetTop(at.Top);
        SetClientSize(clientWidth, SimpleClientHeight);
        pnlMenu.SetBounds(3, 3, ClientWidth() - 6, pnlTime.Height() + 6);
        pnlTime.SetBounds(3, 3, pnlMenu.ClientWidth() - 6, pnlTime.Height());
        // The keys keep to the right edge, however wide the header's texts made the window.
        const int keysLeft = pnlTime.Width() - SimpleKeysToPanelEdge;
        for (auto [key, offset] : {std::pair{&imgMenu, 0}, std::pair{&imgReturn, 16}, std::pair{&imgExit, 32}}) {
            key->SetLeft(keysLeft + offset);
            key->SetTop(6);
        }
    }
    ApplyAlwaysOnTop(AlwaysOnTop());
}

void TfrmMain::actNormalExecute() {
    SettingsTree tree(options_.SettingsRoot);
    tree.WriteInteger(L::WindowSimple::Section, L::WindowSimple::Top, Top());
    tree.WriteInteger(L::WindowSimple::Section, L::WindowSimple::Left, Left());
    const int height = tree.ReadInteger(L::Window::Section, L::Window::Height, L::Window::HeightDefault);
    const int width =
        tree.ReadInteger(L::Window::Section, L::Window::Width, L::Window::WidthDefaultLeavingSimpleMode);
    const int top = tree.ReadInteger(L::Window::Section, L::Window::Top, L::Window::TopDefault);
    const int left = tree.ReadInteger(L::Window::Section, L::Window::Left, L::Window::LeftDefault);
    const WindowBounds b = FitToWorkArea(left, top, width, height, NormalMinWidth, NormalMinHeight);
    {
        RelayoutHidden hidden(*this);
        tbsMain.SetVisible(true);
        mnuPage->SetVisible(true);
        mbrMenu.SetVisible(true);
        tbrMenu.SetVisible(true);
        actSimple.SetVisible(true);
        actNormal.SetVisible(false);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&pclMain, &imgLogo, &lblHelp, &lblTimeHelp})
            c->SetVisible(true);
        pnlTime.SetEdgeRound({rkTopLeft, rkTopRight});
        for (TImageEx* key : {&imgExit, &imgMenu, &imgReturn}) key->SetVisible(false);
        SetConstraints({.minWidth = NormalMinWidth, .minHeight = NormalMinHeight});
        SetBounds(b.Left, b.Top, b.Width, b.Height);
        pnlMenu.SetBounds(7, 27, ClientWidth() - 14, ClientHeight() - 54);
        pnlTime.SetBounds(10, ToolBarBottom + 4, pnlMenu.ClientWidth() - 20, pnlTime.Height());
        pclMain.SetHeight(pnlMenu.ClientHeight() - (pnlTime.Top() + pnlTime.Height() + 6 + 10));
        FitLogo();
        // The pages kept their layout while hidden.
        for (PageView* page : pages_)
            if (page->Built()) page->Resize();
    }
    if (FWasMaximized) SetWindowState(ui::wsMaximized);
    ApplyAlwaysOnTop(AlwaysOnTop());
}

void TfrmMain::imgMenuClick() {
    // The outer window position, hidden frame included.
    const POINT at{Left() + pnlMenu.Left() + pnlTime.Left() + imgMenu.Left(),
                   Top() + pnlMenu.Top() + pnlTime.Top() + imgMenu.Top() + imgMenu.Height()};
    ShowPopupMenu(mnuMain, at);
    imgMenu.SetPicture(imgMenuN.Picture());
}

void TfrmMain::ShowPopupMenu(ui::PopupMenu& Menu, POINT Screen) { Menu.Popup(Handle(), Screen); }

void TfrmMain::tmrClockTimer() {
    // One reading of the clock serves the Vana'diel line, the earth line and the icons.
    const EarthClockSnapshot now = ReadEarthClock();
    TVanaDateTime t;
    VanaDateTimeOf(now, t);

    wchar_t text[32];
    FormatVanaTime(t, text);
    if (lblVanaTime.Caption() != text) lblVanaTime.SetCaption(text);
    FormatEarthTime(LocalTimeOf(now), dateSeparator_, timeSeparator_, text);
    if (lblEarthTime.Caption() != text) lblEarthTime.SetCaption(text);

    if (t.Weekday != FWeekday) {
        imgVanaWeek.SetPicture(imgWeek[t.Weekday]);
        FWeekday = t.Weekday;
    }
    if (t.Moon != FMoonPhase) {
        imgVanaMoon.SetPicture(imgMoon[t.Moon]);
        lblVanaMoon.SetCaption(t.Moon >= 0 && t.Moon < 12 ? WideFromUtf8(MoonNames[t.Moon]) : std::wstring());
        FMoonPhase = t.Moon;
    }
    // The schedule page on show counts down with the clock; in simple mode none is on show.
    if (!NormalMode()) return;
    pages_[int(FCurrentPage)]->Refresh(t, now);
}

void TfrmMain::Activate() {
    Invalidate();
    if (IsIconic(Handle())) ShowWindow(Handle(), SW_RESTORE);
    else if (!IsWindowVisible(Handle())) ShowWindow(Handle(), SW_SHOW);
    if (GetForegroundWindow() != Handle()) SetForegroundWindow(Handle());
}

// The hidden frame's thickness as this window has it: it differs between Windows versions, DPI
// settings and themes (padded borders), so no system metric gives it everywhere.
POINT TfrmMain::FrameInset() const {
    RECT window;
    if (HandleAllocated() && !IsIconic(Handle()) && GetWindowRect(Handle(), &window)) {
        POINT origin{0, 0};
        ::ClientToScreen(Handle(), &origin);
        return {origin.x - window.left, origin.y - window.top};
    }
    RECT frame{0, 0, 0, 0};
    const HWND h = HandleAllocated() ? Handle() : nullptr;
    AdjustWindowRectEx(&frame, h ? DWORD(GetWindowLongPtrW(h, GWL_STYLE)) : WS_THICKFRAME, FALSE,
                       h ? DWORD(GetWindowLongPtrW(h, GWL_EXSTYLE)) : 0);
    return {-frame.left, -frame.top};
}

int TfrmMain::SetFrameRegion() {
    const POINT inset = FrameInset();
    const int dx = inset.x, dy = inset.y;
    const int l = dx, t = dy, r = ClientWidth() + dx, b = ClientHeight() + dy;
    HRGN region = nullptr;
    if (IsZoomed(Handle())) {
        region = CreateRectRgn(l, t, r, b);
    } else if (IsWinNT()) {
        region = CreateRoundRectRgn(l, t, r + 1, b + 1, 9, 9);
    } else {
        const POINT points[17] = {{r, t + 4},     {r - 1, t + 3}, {r - 1, t + 2}, {r - 4, t},     {l + 4, t},
                                  {l + 2, t + 1}, {l + 1, t + 2}, {l, t + 4},     {l, b - 5},     {l + 1, b - 3},
                                  {l + 2, b - 2}, {l + 4, b - 1}, {r - 5, b},     {r - 4, b - 1}, {r - 2, b - 2},
                                  {r - 1, b - 4}, {r, b - 5}};
        region = CreatePolygonRgn(points, 17, WINDING);
    }
    if (!region) return 0;
    RECT box;
    if (GetRgnBox(region, &box) == NULLREGION) {
        DeleteObject(region);
        return 0;
    }
    const int set = SetWindowRgn(Handle(), region, TRUE);
    if (set == 0) DeleteObject(region);  // the system owns a region only once it took it
    return set;
}

void TfrmMain::UpdateFrameRegion() {
    if (!HandleAllocated()) return;
    if (SetFrameRegion() == 0) SetWindowRgn(Handle(), nullptr, TRUE);
    Invalidate();
}

LRESULT TfrmMain::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_NCHITTEST: {
        LRESULT inherited = Form::WndProc(msg, wParam, lParam);
        POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ::ScreenToClient(Handle(), &p);
        const FrameMetrics metrics{GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME),
                                   GetSystemMetrics(SM_CXSMICON)};
        const FrameHit hit = FrameHitTest(p.x, p.y, ClientWidth(), ClientHeight(), metrics,
                                          (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0);
        return hit == FrameHitInherited ? inherited : LRESULT(hit);
    }
    case WM_GETMINMAXINFO: {
        LRESULT result = Form::WndProc(msg, wParam, lParam);
        // Maximised, the client area covers the work area and the hidden frame lies outside it.
        const RECT work = WorkArea();
        const POINT inset = FrameInset();
        const int dx = inset.x, dy = inset.y;
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        info->ptMaxSize = {work.right - work.left + 2 * dx, work.bottom - work.top + 2 * dy};
        info->ptMaxPosition = {work.left - dx, work.top - dy};
        return result;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) headerPopups.FormActivate();
        break;
    case WM_APPCOMMAND:
        return WMAppCommand(wParam, lParam);
    case WM_SETTINGCHANGE:
        appMainSettingChange(wParam);
        break;
    case WM_POWERBROADCAST:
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
        return TRUE;
    case WM_ENDSESSION:
        if (wParam) FormCloseQuery();
        return 0;
    case OpenMenuBarMessage:
        OpenMenuBarMenu();
        return 0;
    case WM_SYSCOMMAND: {
        LRESULT result = Form::WndProc(msg, wParam, lParam);
        if ((wParam & 0xFFF0) == SC_MAXIMIZE || (wParam & 0xFFF0) == SC_RESTORE) UpdateFrameRegion();
        return result;
    }
    }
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
        if (msg == MsgNetworkError0 || msg == MsgNetworkError1 || msg == MsgNetworkError2) {
            ShowHelpContext(FHelpFile, 0, Handle());
            return 1;
        }
        return inherited;
    }
    return Form::WndProc(msg, wParam, lParam);
}

bool TfrmMain::CloseQuery() {
    FormCloseQuery();
    return Form::CloseQuery();
}

bool TfrmMain::FormCloseQuery() {
    SettingsTree tree(options_.SettingsRoot);
    if (NormalMode()) {
        // The placement, not the current bounds: closing while minimised must keep the last
        // normal position, and a window minimised from maximised still counts as maximised.
        WINDOWPLACEMENT placement{sizeof(placement)};
        GetWindowPlacement(Handle(), &placement);
        const bool maximized = IsZoomed(Handle()) ||
                               (IsIconic(Handle()) && (placement.flags & WPF_RESTORETOMAXIMIZED));
        tree.WriteBool(L::Window::Section, L::Window::Maximized, maximized);
        if (!maximized) {
            const RECT r = NormalBounds();
            tree.WriteInteger(L::Window::Section, L::Window::Top, r.top);
            tree.WriteInteger(L::Window::Section, L::Window::Left, r.left);
            tree.WriteInteger(L::Window::Section, L::Window::Height, r.bottom - r.top);
            tree.WriteInteger(L::Window::Section, L::Window::Width, r.right - r.left);
        }
        tree.WriteBool(L::Window::Section, L::Window::Allways, AlwaysOnTop());
    } else {
        const RECT r = NormalBounds();
        tree.WriteInteger(L::WindowSimple::Section, L::WindowSimple::Top, r.top);
        tree.WriteInteger(L::WindowSimple::Section, L::WindowSimple::Left, r.left);
    }
    for (const PageView* page : pages_) page->WriteChoices(tree);
    tree.WriteInteger(L::Option::Section, L::Option::Page, pclMain.ActivePage());
    tree.WriteBool(L::Option::Section, L::Option::SimpleMode, !NormalMode());
    return true;
}

// The frame the system no longer draws: icon, caption, a shaded outline and the size grip.
void TfrmMain::FormPaint(ui::Canvas& Canvas) {
    if (!NormalMode()) return;  // the clock panel covers the simple window
    const int W = ClientWidth(), H = ClientHeight();
    if (!smallIcon_.Empty()) Canvas.Draw(7, 6, smallIcon_);
    Canvas.font = Font();
    Canvas.font.SetColor(ui::clWhite);
    Canvas.font.SetStyle({ui::fsBold});
    Canvas.brush.style = ui::bsClear;
    Canvas.TextOut(26, 8, Caption());

    auto shade = [&](ui::TColor from, ui::TColor to, int weight) -> ui::TColor {
        return FrameShade(Canvas.NearestColor(ui::ColorToRGB(from)), Canvas.NearestColor(ui::ColorToRGB(to)), to,
                          weight);
    };
    const ui::TColor light10 = shade(FBackColor, FBaseColor, 10), light14 = shade(FBackColor, FBaseColor, 14);
    const ui::TColor dark2 = shade(0x666666, FBackColor, 2), dark5 = shade(0x666666, FBackColor, 5),
                     dark11 = shade(0x666666, FBackColor, 11);
    auto line = [&](ui::TColor color, std::initializer_list<POINT> points) {
        Canvas.pen = {color, 1, ui::psSolid};
        Canvas.Polyline(std::span<const POINT>(points.begin(), points.size()));
    };

    if (IsZoomed(Handle())) {
        Canvas.pen = {dark11, 1, ui::psSolid};
        Canvas.Rectangle(0, 0, W, H);
        line(light10, {{W - 2, 1}, {1, 1}, {1, H - 1}});
        line(dark5, {{W - 2, 2}, {W - 2, H - 2}, {1, H - 2}});
        return;
    }
    line(dark11, {{W - 2, 3}, {W - 2, 2}, {W - 3, 1}, {W - 4, 1}, {W - 5, 0}, {4, 0}, {3, 1}, {2, 1},
                  {1, 2}, {1, 3}, {0, 4}, {0, H - 5}, {1, H - 4}, {1, H - 3}, {2, H - 2}, {3, H - 2},
                  {4, H - 1}, {W - 5, H - 1}, {W - 4, H - 2}, {W - 3, H - 2}, {W - 2, H - 3}, {W - 2, H - 4},
                  {W - 1, H - 5}, {W - 1, 3}});
    line(light10, {{W - 3, 2}, {W - 4, 2}, {W - 5, 1}, {4, 1}, {3, 2}, {2, 2}, {2, 3}, {1, 4}, {1, H - 5},
                   {2, H - 4}, {2, H - 3}, {3, H - 3}});
    line(dark5, {{4, H - 2}, {5, H - 2}, {W - 5, H - 2}, {W - 4, H - 3}, {W - 3, H - 3}, {W - 3, H - 4},
                 {W - 2, H - 5}, {W - 2, 3}});
    line(light14, {{3, 2}, {2, 3}, {3, 3}});
    line(light14, {{W - 4, 2}, {W - 3, 3}, {W - 4, 3}});
    line(light14, {{3, H - 3}, {2, H - 4}, {3, H - 3}});
    line(dark2, {{W - 4, H - 3}, {W - 3, H - 4}, {W - 4, H - 3}});

    auto gripDot = [&](ui::TColor color, int x, int y) {
        Canvas.pen = {color, 1, ui::psSolid};
        Canvas.brush = {color, ui::bsSolid};
        const POINT square[4] = {{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}};
        Canvas.Polygon(square);
    };
    const POINT dots[6] = {{7, 7}, {11, 7}, {15, 7}, {11, 11}, {7, 11}, {7, 15}};
    for (const POINT& d : dots) gripDot(FBaseColor, W - d.x, H - d.y);
    for (const POINT& d : dots) gripDot(dark11, W - d.x - 1, H - d.y - 1);
}

namespace {

// The icon at the top left: left SM_CXFRAME, top SM_CYFRAME, right small-icon width + 8, bottom 27.
bool InIconArea(int x, int y) {
    return x >= GetSystemMetrics(SM_CXFRAME) && y >= GetSystemMetrics(SM_CYFRAME) &&
           x < GetSystemMetrics(SM_CXSMICON) + 8 && y < 27;
}

}  // namespace

void TfrmMain::ShowSystemMenu(POINT Screen) {
    SendMessageW(Handle(), 0x0313, 0, MAKELPARAM(static_cast<short>(Screen.x), static_cast<short>(Screen.y)));
}

bool TfrmMain::LeftButtonDown() const { return GetKeyState(VK_LBUTTON) < 0; }

void TfrmMain::FormMouseDown(ui::TMouseButton Button, int X, int Y) {
    if (!NormalMode()) {
        FDragPoint = {X, Y};
        FDragWorkArea = WorkArea();
        return;
    }
    if (Button == ui::mbLeft && InIconArea(X, Y)) {
        POINT p{0, 27};
        ::ClientToScreen(Handle(), &p);
        FMenuFromIcon = true;
        ShowSystemMenu(p);
    } else if (Button == ui::mbRight && X >= GetSystemMetrics(SM_CXFRAME) && Y >= GetSystemMetrics(SM_CYFRAME) &&
               X < ClientWidth() - GetSystemMetrics(SM_CXFRAME) - 1 && Y < GetSystemMetrics(SM_CYFRAME) + 27) {
        POINT p;
        GetCursorPos(&p);
        ShowSystemMenu(p);
    }
}

// The pressed control moves with the window, so X - FDragPoint.X is the pointer's way since the
// last move. The visible window (inside the hidden frame) stays on the work area of the press.
void TfrmMain::FormMouseMove(int X, int Y) {
    if (NormalMode() || !LeftButtonDown()) return;
    const POINT inset = FrameInset();
    const int dx = inset.x, dy = inset.y;
    const RECT& work = FDragWorkArea;
    int left = Left() + (X - FDragPoint.x);
    int top = Top() + (Y - FDragPoint.y);
    if (left <= work.left - dx) left = work.left - dx;
    if (left + Width() - dx >= work.right) left = work.right - Width() + dx;
    if (top <= work.top - dy) top = work.top - dy;
    if (top + Height() - dy >= work.bottom) top = work.bottom - Height() + dy;
    SetBounds(left, top, Width(), Height());
}

// A click on the icon closes the window, but not the click whose press just opened the
// system menu there: a single click on the icon must not end the program.
void TfrmMain::FormClick() {
    const bool fromMenuPress = FMenuFromIcon;
    FMenuFromIcon = false;
    if (fromMenuPress) return;
    POINT p;
    GetCursorPos(&p);
    ::ScreenToClient(Handle(), &p);
    if (InIconArea(p.x, p.y)) Close();
}

void TfrmMain::FormKeyDown(WORD& Key, ui::TShiftState) {
    if (MenuBarInMenuLoop()) return;
    if (Key == VK_LEFT || Key == VK_RIGHT) {
        SendMessageW(Handle(), WM_NEXTDLGCTL, Key == VK_LEFT ? 1 : 0, 0);
        Key = 0;
    }
}

// Digits on the timer page run the actions of F1 to F12 (of Ctrl+F1 to Ctrl+F12 after the remote's
// stop command). They are run here rather than typed as keys: typed keys would land wherever the
// focus is by then, the game's window included. The character itself is left alone.
void TfrmMain::FormKeyPress(wchar_t Key) {
    if (Key == L'\r') calendarPage.ToggleCheckBox(ActiveControl());
    if (Key == L'\r' || Key < L'0' || Key > L'9' || pclMain.ActivePage() != 0) {
        FDigitPrefix = false;
        FCtrlPrefix = false;
        return;
    }
    int slot;  // 1 to 12
    if (Key == L'0') {
        if (!FDigitPrefix) {
            FDigitPrefix = true;
            return;
        }
        slot = 10;
    } else if (Key == L'1' || Key == L'2') {
        slot = (FDigitPrefix ? 11 : 1) + (Key - L'1');
    } else {
        slot = Key - L'0';
    }
    const bool reset = FCtrlPrefix;
    FDigitPrefix = false;
    FCtrlPrefix = false;
    (reset ? timerPage.actTimeR : timerPage.actTimeS)[slot - 1].Execute();
}

// Opened from a posted message: the menu loop must not run inside the command's sender.
void TfrmMain::OpenMenuBarMenu() {
    if (mbrMenu.Visible()) mbrMenu.OpenMenu(0, true);
}

// The high word of lParam is the command with its source in the top four bits: 0 the keyboard,
// 0x1000 an OEM source such as a remote control. Swallowed commands are answered as handled.
LRESULT TfrmMain::WMAppCommand(WPARAM wParam, LPARAM lParam) {
    FDigitPrefix = false;
    FCtrlPrefix = false;
    const unsigned command = HIWORD(lParam);
    const int pages = pclMain.PageCount();
    switch (command) {
    case 1:  // browser back from the keyboard: open the menu bar's menu
        PostMessageW(Handle(), OpenMenuBarMessage, 0, 0);
        return 1;
    case 8:  // mute: the next control
        SendMessageW(Handle(), WM_NEXTDLGCTL, 0, 0);
        return 1;
    case 13:  // stop: the next timer digit resets
        FCtrlPrefix = true;
        return 1;
    case 0x1033:  // channel up from a remote: the next page
        pclMain.SetActivePage(pclMain.ActivePage() + 1 < pages ? pclMain.ActivePage() + 1 : 0);
        return 1;
    case 0x1034:
        pclMain.SetActivePage(pclMain.ActivePage() > 0 ? pclMain.ActivePage() - 1 : pages - 1);
        return 1;
    }
    if ((command >= 2 && command <= 7) || (command >= 9 && command <= 12) || (command >= 0x102E && command <= 0x1032))
        return 1;
    return Form::WndProc(WM_APPCOMMAND, wParam, lParam);
}

// Over a page (its scroll box or a control right on it) the wheel scrolls the active page by
// FWheelLines lines a notch; elsewhere it keeps the standard handling. It comes here before the
// focused control, so that a drop-down list on the page scrolls it instead of changing its choice.
bool TfrmMain::CMMouseWheel(WPARAM wParam) {
    if (!FWheelScroll) return false;
    POINT p;
    GetCursorPos(&p);
    ui::Control* under = ui::FindControlAtScreenPoint(p);
    auto isBox = [](ui::Control* c) { return dynamic_cast<TScrollBoxEx*>(c) != nullptr; };
    if (!under || !(isBox(under) || isBox(under->Parent()))) return false;
    const int index = pclMain.ActivePage();
    if (!IsMainPage(index)) return true;
    TScrollBoxEx& box = scrPage[index];
    ui::ControlScrollBar& bar = box.VertScrollBar();
    const bool down = GET_WHEEL_DELTA_WPARAM(wParam) < 0;
    const int lines = (FWheelLines - 1) * bar.Increment();
    bar.SetPosition(down ? bar.Position() + lines : bar.Position() - lines);
    SendMessageW(box.Handle(), WM_VSCROLL, down ? SB_LINEDOWN : SB_LINEUP, 0);
    return true;
}

void TfrmMain::pclMainChange() {
    actTabExecute(pclMain.ActivePage());
}

void TfrmMain::appMainHint() { lblHelp.SetCaption(ui::App().Hint()); }

}  // namespace lh
