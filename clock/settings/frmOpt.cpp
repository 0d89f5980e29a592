/*
 * Builds and runs the options dialog: Internet time, wheel scrolling, Internet-access questions,
 * timer sets, alarm sets, the alarm tied to each timer slot, and the proxy. The constructor
 * creates the controls page by page, then FormCreate loads the settings into the controls and into
 * the working copies FTimerSets, FAlarmSets and FTimerAlarms. actBtnAppExecute writes all of it
 * through a journal, undoes the lot if any write is refused, and only after success tells the main
 * window, through OptionsHost, what changed. OK applies and then closes; Cancel closes without
 * writing.
 */
#include "clock/settings/frmOpt.h"

#include <algorithm>

#include "clock/core/TimeSource.h"
#include "clock/settings/CaptionGap.h"
#include "clock/settings/DialogParts.h"
#include "clock/settings/DialogPlacement.h"
#include "clock/settings/SettingsLayout.h"
#include "clock/settings/SyncTime.h"
#include "clock/settings/TimeServers.h"
#include "clock/settings/frmProxy.h"
#include "clock/system/General.h"
#include "clock/ui/TimerStore.h"
#include "platform/Text.h"
#include "platform/ui/Cursors.h"

namespace lh {

// The destructor clears it only when it names the dialog being destroyed.
TfrmOpt* frmOpt = nullptr;

namespace {

namespace L = layout;

// Pictures of the section headings.
enum HeadingPicture { TimeHeading, MouseHeading, NetHeading, TimerHeading, AlarmHeading, SoundHeading, NoteMark };

constexpr int ButtonWidth = 88;
constexpr int ButtonHeight = 21;

// Example: 30 gives "30 秒".
std::wstring Seconds(int32_t Value) { return std::to_wstring(Value) + L" 秒"; }

// A check box as wide as its caption measures, with its box before it.
void CreateCheckBox(ui::CheckBox& Box, ui::WinControl& Parent, int Left, int Top, const wchar_t* Caption) {
    Box.Create({.parent = &Parent, .left = Left, .top = Top, .height = 15, .caption = std::wstring(Caption)});
    // The width is set after Create, from what the caption measures, so the clickable area matches
    // the text.
    Box.SetWidth(CheckBoxWidth(Box));
}

void CreateButton(ui::Button& Button, ui::WinControl& Parent, int Left, int Top, int Width, const wchar_t* Caption,
                  bool Enabled = true) {
    Button.Create({.parent = &Parent, .left = Left, .top = Top, .width = Width, .height = ButtonHeight,
                   .caption = std::wstring(Caption)});
    Button.SetEnabled(Enabled);
}

void SetUpList(ui::ListView& List, const ui::SystemImageList& Images, std::vector<ui::ListColumn> Columns) {
    List.SetColumns(std::move(Columns));
    List.SetReadOnly(true);
    List.SetHideSelection(false);
    // The selection stays drawn while another control has focus; rows take their icons from the
    // shared strip.
    List.SetSmallImages(&Images);
}

RECT WorkArea() {
    RECT r{};
    // A zeroed rectangle when the call fails.
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0);
    return r;
}

}  // namespace

// Columns are the name, the time, then the three section marks. A countdown shows Timer in
// seconds, a chain time shows Timer after the 敵Lv label, a stopwatch shows dashes in all four
// columns, and any other kind gives an empty row. Example: a countdown with Timer 180 and Sections
// 60, 30, 10 shows 180 秒, 60 秒, 30 秒, 10 秒.
ui::ListItem TimerSetRow(const TTimerSet& Set) {
    const std::wstring name = WideFromUtf8(Set.Name);
    const auto marks = [&](std::wstring Time) {
        return std::vector<std::wstring>{std::move(Time), Seconds(Set.Sections[0]), Seconds(Set.Sections[1]),
                                         Seconds(Set.Sections[2])};
    };
    if (Set.Kind == KindCountdown) return {.Caption = name, .ImageIndex = 3, .SubItems = marks(Seconds(Set.Timer))};
    if (Set.Kind == KindStopwatch) return {.Caption = name, .ImageIndex = 4, .SubItems = {L"-", L"-", L"-", L"-"}};
    if (Set.Kind == KindChainTime)
        return {.Caption = name, .ImageIndex = 5, .SubItems = marks(L"敵Lv " + std::to_wstring(Set.Timer))};
    return {};
}

ui::ListItem AlarmSetRow(const TAlarmSet& Set) {
    ui::ListItem row{.Caption = WideFromUtf8(Set.Name), .ImageIndex = 0};
    // One column per section: a dash for a section with no file, otherwise its second.
    for (const TSectionSet& point : Set.Sections)
        row.SubItems.push_back(point.Filename.empty() ? L"-" : Seconds(point.Second));
    return row;
}

TfrmOpt::TfrmOpt(OptionsHost& Main, OptionsDialogOptions Options) : main_(Main), options_(std::move(Options)) {
    SetBorderStyle(ui::bsSingle);
    SetCaption(L"オプション - るーめんあわー");
    UseDialogFont(*this);
    Create({});
    SetClientSize(470, 412);
    const RECT work = WorkArea();
    // Centred on the work area by hand, using the outer size that SetClientSize produced.
    SetBounds(work.left + (work.right - work.left - Width()) / 2, work.top + (work.bottom - work.top - Height()) / 2,
              Width(), Height());
    // Both strips are cut into 16-pixel pictures; headings_ is indexed by HeadingPicture.
    imgOpt = ui::SystemImageList::FromStripResource(options_.Resources, L"OPTPICTURES", 16);
    headings_ = ui::ImageList::FromStripResource(options_.Resources, L"OPTHEADINGS", 16);
    // The controls must exist before FormCreate fills them and hooks lsvAlmTime.
    CreateControls();
    FormCreate();
}

TfrmOpt::~TfrmOpt() {
    // The list's last messages come while the controls that AlmTimeWndProc moves are going.
    lsvAlmTime.SetWindowProc(FOldAlmTimeWndProc);
    if (frmOpt == this) frmOpt = nullptr;
}

// A fixed border with the system menu alone.
void TfrmOpt::CreateParams(ui::CreateParams& params) {
    ui::Form::CreateParams(params);
    params.style &= ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
}

void TfrmOpt::CreateControls() {
    pclOpt.Create({.parent = this, .left = 7, .top = 7, .width = 456, .height = 366});
    const std::pair<ui::TabSheet*, const wchar_t*> pages[] = {
        {&tstBase, L"全般"}, {&tstTimer, L"タイマー"}, {&tstAlarm, L"アラーム"}, {&tstEx, L"高度な設定"}};
    // Each sheet gets its caption and joins pclOpt in this order, which is the tab order shown.
    for (auto [page, caption] : pages) {
        page->SetCaption(caption);
        page->SetPageControl(&pclOpt);
    }
    CreateBasePage();
    CreateTimerPage();
    CreateAlarmPage();
    CreateExPage();

    // The buttons sit 8 pixels above the bottom of the 470 x 412 client area, the last one 7
    // pixels from the right edge, with 6 pixels between them. Example: from 463, Help is at 375,
    // Apply at 463 - 176 - 6 = 281, Cancel at 187 and OK at 93; top is 412 - 8 - 21 = 383.
    const int buttonsTop = 412 - 8 - ButtonHeight;
    const int right = 470 - 7;
    CreateButton(btnOk, *this, right - 4 * ButtonWidth - 18, buttonsTop, ButtonWidth, L"OK");
    CreateButton(btnCancel, *this, right - 3 * ButtonWidth - 12, buttonsTop, ButtonWidth, L"キャンセル");
    // Apply starts disabled and is enabled by the change handlers.
    CreateButton(btnApp, *this, right - 2 * ButtonWidth - 6, buttonsTop, ButtonWidth, L"適用(&A)", false);
    CreateButton(btnHelp, *this, right - ButtonWidth, buttonsTop, ButtonWidth, L"ヘルプ(&H)");
    // Enter applies and closes; Esc cancels.
    btnOk.SetDefault(true);
    btnCancel.SetCancel(true);
    btnOk.OnClick = [this](ui::Component*) { btnOkClick(); };
    btnCancel.OnClick = [this](ui::Component*) { btnCancelClick(); };
    btnApp.OnClick = [this](ui::Component*) { btnAppClick(); };

    actBtnApp.SetCategory(L"ボタン");
    actBtnApp.OnExecute = [this](ui::Component*) { actBtnAppExecute(); };
    actOpt.Add(actBtnApp);

    // Every 200 ms tmrOptTimer refreshes the current-time label.
    tmrOpt.SetInterval(200);
    tmrOpt.SetOnTimer([this](ui::Component*) { tmrOptTimer(); });
    tmrSrt.SetEnabled(false);
    tmrSrt.SetInterval(100);
}

void TfrmOpt::CreateBasePage() {
    ui::TabSheet& page = tstBase;
    PlaceHeading(page, 8, imgTime, lblTime, bvlTime, L"インターネット時刻", headings_[TimeHeading]);
    lblTimeServer.Create({.parent = &page, .left = 30, .top = 32,
                          .caption = std::wstring(L"インターネット時刻サーバー(NTPサーバー)(&S) :")});
    // The user can type a server that is not in the list as well as pick one.
    cmbTimeServer.SetStyle(ui::csDropDown);
    cmbTimeServer.Create({.parent = &page, .left = 30, .top = 48, .width = 290});
    lblTimeServer.SetFocusControl(&cmbTimeServer);
    CreateButton(btnTimeSet, page, 326, 47, 104, L"今すぐ同期(&U)");
    lblTimeNow.Create({.parent = &page, .left = 30, .top = 78, .caption = std::wstring(L"現在の時刻 :")});
    CreateCheckBox(chkExecuteSync, page, 30, 96, L"るーめんあわーの起動時に時刻を同期する(&R)");

    PlaceHeading(page, 124, imgMouse, lblMouse, bvlMouse, L"ホイールマウスの設定", headings_[MouseHeading]);
    gbxMouse.Create({.parent = &page, .left = 30, .top = 146, .width = 400, .height = 76});
    CreateCheckBox(chkMouseScroll, gbxMouse, 8, 0, L"ホイールマウスに独自に対応する(&W)");
    lblMouseLine.Create({.parent = &gbxMouse, .left = 16, .top = 27, .caption = std::wstring(L"スクロール(&S) :")});
    // Two digits, digits only, to match the up-down's range of 1 to 99.
    edtMouseLine.SetMaxLength(2);
    edtMouseLine.SetDigitsOnly(true);
    edtMouseLine.Create({.parent = &gbxMouse, .left = lblMouseLine.Left() + lblMouseLine.Width() + 6, .top = 23,
                         .width = 36, .height = 20});
    lblMouseLine.SetFocusControl(&edtMouseLine);
    updMouseLine.SetMin(1);
    updMouseLine.SetMax(99);
    updMouseLine.SetThousands(false);
    updMouseLine.Create({.parent = &gbxMouse, .cursor = ui::HandCursorIndex});
    updMouseLine.SetAssociate(&edtMouseLine);
    // The help label's left is taken from the up-down's bounds once it is associated with the
    // edit.
    lblMouseLineHelp.Create({.parent = &gbxMouse, .left = updMouseLine.Left() + updMouseLine.Width() + 6, .top = 27,
                             .caption = std::wstring(L"行ずつスクロールする")});
    imgMouseHelp.Create({.parent = &gbxMouse, .left = 16, .top = 51, .width = 16, .height = 16});
    imgMouseHelp.SetTransparent(true);
    imgMouseHelp.SetPicture(headings_[NoteMark]);
    imgMouseHelp.SetEnabled(false);
    lblMouseHelp.Create({.parent = &gbxMouse, .left = 36, .top = 53,
                         .caption = std::wstring(L"特に理由がない限り、有効にしておくことを推薦します。")});

    PlaceHeading(page, 234, imgNet, lblNet, bvlNet, L"インターネット接続の確認", headings_[NetHeading]);
    CreateCheckBox(chkTimeServerAccess, page, 30, 256,
                   L"インターネット時刻と同期するときに インターネット接続を確認する(&T)");
    CreateCheckBox(chkWebAccess, page, 30, 276, L"ウェブサイトを表示するときに インターネット接続を確認する(&W)");
    CreateCheckBox(chkNewVersionAccess, page, 30, 296,
                   L"最新バージョンのチェックするときに インターネット接続を確認する(&U)");

    // Handlers are attached last, after every control they touch exists.
    cmbTimeServer.OnChange = [this](ui::Component*) { cmbTimeServerChange(); };
    btnTimeSet.OnClick = [this](ui::Component*) { btnTimeSetClick(); };
    chkExecuteSync.OnClick = [this](ui::Component*) { chkExecuteSyncClick(); };
    chkMouseScroll.OnClick = [this](ui::Component*) { chkMouseScrollClick(); };
    edtMouseLine.OnChange = [this](ui::Component*) { edtMouseLineChange(); };
    chkTimeServerAccess.OnClick = [this](ui::Component*) { chkTimeServerAccessClick(); };
    chkWebAccess.OnClick = [this](ui::Component*) { chkWebAccessClick(); };
    chkNewVersionAccess.OnClick = [this](ui::Component*) { chkNewVersionAccessClick(); };
}

void TfrmOpt::CreateTimerPage() {
    ui::TabSheet& page = tstTimer;
    PlaceHeading(page, 8, imgTimer, lblTimer, bvlTimer, L"タイマーセット", headings_[TimerHeading]);
    lblTimerSet.Create({.parent = &page, .left = 68, .top = 27, .caption = std::wstring(L"タイマーセット(&T)")});
    // Five columns to match TimerSetRow: the caption and four sub-items, the time column having no
    // heading.
    SetUpList(lsvTimerSet, imgOpt,
              {{L"名前", 114}, {L"", 64}, {L"区切 1", 50}, {L"区切 2", 50}, {L"区切 3", 50}});
    lsvTimerSet.SetRowSelect(true);
    lsvTimerSet.SetColumnClick(false);
    lsvTimerSet.Create({.parent = &page, .left = 68, .top = 42, .width = 366, .height = 238});
    lblTimerSet.SetFocusControl(&lsvTimerSet);
    CreateButton(btnTimerUp, page, 68, 286, 90, L"↑ 上へ(&U)", false);
    CreateButton(btnTimerDown, page, 162, 286, 90, L"↓ 下へ(&D)", false);
    CreateButton(btnTimerNew, page, 68, 311, 130, L"新しいタイマー(&N)...");
    CreateButton(btnTimerDel, page, 202, 311, 110, L"タイマーの削除(&D)", false);
    CreateButton(btnTimerProp, page, 316, 311, 118, L"プロパティ(&P)...", false);
    BindTimerPage();
}

void TfrmOpt::CreateAlarmPage() {
    ui::TabSheet& page = tstAlarm;
    PlaceHeading(page, 8, imgAlarm, lblAlarm, bvlAlarm, L"アラーム設定", headings_[AlarmHeading]);
    lblAlmTime.Create({.parent = &page, .left = 68, .top = 27, .caption = std::wstring(L"アラーム設定(&L) :")});
    SetUpList(lsvAlmTime, imgOpt, {{L"名前", 100, 100}, {L"アラームセット", 220, 230}});
    // Each row is one timer slot: its name and its alarm set.
    lsvAlmTime.SetShowColumnHeaders(false);
    lsvAlmTime.Create({.parent = &page, .left = 68, .top = 42, .width = 366, .height = 100});
    lblAlmTime.SetFocusControl(&lsvAlmTime);
    // Filled by FillAlarmSetCombo; hidden until it is placed on a row.
    cmbAlarmTimer.Create({.parent = &page, .left = 190, .top = 64, .width = 212, .visible = false});
    cmbAlarmTimer.BringToFront();  // it rides on the list's rows

    PlaceHeading(page, 158, imgSound, lblSound, bvlSound, L"アラームセット", headings_[SoundHeading]);
    lblAlarmSet.Create({.parent = &page, .left = 68, .top = 180, .caption = std::wstring(L"アラームセット(&R) :")});
    SetUpList(lsvAlarmSet, imgOpt, {{L"名前", 160}, {L"区切 1", 56}, {L"区切 2", 56}, {L"区切 3", 56}});
    lsvAlarmSet.SetRowSelect(true);
    lsvAlarmSet.SetColumnClick(false);
    lsvAlarmSet.Create({.parent = &page, .left = 68, .top = 196, .width = 366, .height = 110});
    lblAlarmSet.SetFocusControl(&lsvAlarmSet);
    CreateButton(btnSoundNew, page, 68, 312, 130, L"新しいアラーム(&N)...");
    CreateButton(btnSoundDel, page, 202, 312, 110, L"アラームの削除(&D)", false);
    CreateButton(btnSoundProp, page, 316, 312, 118, L"プロパティ(&P)...", false);
    WireAlarmPage();
}

void TfrmOpt::CreateExPage() {
    // Auto-sizing is turned off before Create so the text wraps within 416 x 40.
    lblEx.SetAutoSize(false);
    lblEx.SetWordWrap(true);
    lblEx.Create({.parent = &tstEx, .left = 16, .top = 16, .width = 416, .height = 40,
                  .caption = std::wstring(L"るーめんあわーのアップデート機能はHTTPで通信を行います。"
                                          L"ネットワーク内にプロキシ サーバーがある場合は設定をしてください。")});
    CreateButton(btnProxy, tstEx, 16, 64, 200, L"プロキシ サーバーの設定(&X)...");
    btnProxy.OnClick = [this](ui::Component*) { btnProxyClick(); };
}

void TfrmOpt::FormCreate() {
    // The list's own procedure is saved before the hook goes in; the destructor puts it back.
    FOldAlmTimeWndProc = lsvAlmTime.WindowProc();
    lsvAlmTime.SetWindowProc(
        [this](UINT Msg, WPARAM wParam, LPARAM lParam) { return AlmTimeWndProc(Msg, wParam, lParam); });
    std::wstring gap;
    MakeCaptionGap(chkMouseScroll, gap);
    // The group box's caption is the gap MakeCaptionGap works out for chkMouseScroll's width in
    // the form's font; the check box sits at the top of the box.
    gbxMouse.SetCaption(gap);

    FTimerSetsChanged = false;
    FEmptyTimerSet = TTimerSet{};
    // Every slot starts as the empty set. A slot counts as in use only when Enabled.
    FTimerSets.fill(FEmptyTimerSet);
    FEmptyAlarmSet = TAlarmSet{};
    FAlarmSets.fill(FEmptyAlarmSet);

    // Fitted now and again once the rows exist.
    FitAlarmTimerList();

    const SettingsTree tree(options_.SettingsRoot);
    cmbTimeServer.SetText(tree.ReadString(L::Time::Section, L::Time::Server, L::Time::ServerDefaultOptionsDialog));
    const int32_t history = L::ReadTimeHistoryCount(tree);
    for (int32_t i = 0; i < history; ++i)
        cmbTimeServer.AddItem(tree.ReadString(L::TimeHistory::Section, L::TimeHistory::ItemIdent(i),
                                              L::TimeHistory::ItemDefault));
    // With no history stored, the built-in servers fill the list and the first one is selected.
    if (cmbTimeServer.Items().empty()) {
        for (const wchar_t* host : TimeServerHosts) cmbTimeServer.AddItem(host);
        cmbTimeServer.SetItemIndex(0);
    }
    chkExecuteSync.SetChecked(tree.ReadBool(L::Time::Section, L::Time::ExecuteSync, L::Time::ExecuteSyncDefault));
    chkMouseScroll.SetChecked(tree.ReadBool(L::OptionScroll::Section, L::OptionScroll::NewEnable,
                                            L::OptionScroll::NewEnableDefaultOptionsDialog));
    updMouseLine.SetPosition(
        tree.ReadInteger(L::OptionScroll::Section, L::OptionScroll::Count, L::OptionScroll::CountDefault));
    // Sets the dependent controls to the loaded check state. It also enables Apply, which FormShow
    // turns off again.
    chkMouseScrollClick();
    chkTimeServerAccess.SetChecked(tree.ReadBool(L::Option::Section, L::Option::TimeServerAccess, L::Option::AccessDefault));
    chkWebAccess.SetChecked(tree.ReadBool(L::Option::Section, L::Option::WebAccess, L::Option::AccessDefault));
    chkNewVersionAccess.SetChecked(tree.ReadBool(L::Option::Section, L::Option::NewVersionAccess, L::Option::AccessDefault));

    // The stored counts are read no further than the working copies hold: the first 100 timer
    // sets and the first 20 alarm sets.
    const int32_t timerSets = L::ReadTimerSetCount(tree);
    for (int32_t i = 0; i < timerSets; ++i) {
        FTimerSets[size_t(i)] = ReadTimerSet(tree, i);
        // Every set read is marked in use whatever was stored, so it appears in the list and Apply
        // writes it back.
        FTimerSets[size_t(i)].Enabled = true;
    }
    const std::vector<TAlarmSet> alarmSets = ReadAlarmSets(tree);
    // Copied to the start of the array; slots past the sets read keep the empty set.
    std::copy(alarmSets.begin(), alarmSets.end(), FAlarmSets.begin());

    // Filled before the timer rows, because AlarmSetName looks the names up in this combo.
    FillAlarmSetCombo();
    for (int i = 0; i < TimerSlotCount; ++i) {
        // A number beyond the alarm sets stays as stored, so that Apply writes it back.
        FTimerAlarms[size_t(i)] =
            tree.ReadInteger(L::TimerAlarm::Section, L::TimerAlarm::ItemIdent(i), L::TimerAlarm::ItemDefault);
        // Data holds the slot number, 0 to TimerSlotCount - 1.
        lsvAlmTime.AddItem({.Caption = L" タイマー" + std::to_wstring(i + 1), .ImageIndex = 3,
                            .SubItems = {AlarmSetName(FTimerAlarms[size_t(i)])}, .Data = i});
    }

    FitAlarmTimerList();  // on its rows

    for (const TTimerSet& set : FTimerSets)
        if (set.Enabled) lsvTimerSet.AddItem(TimerSetRow(set));
    ResetTimerSetOrigins();
    for (const TAlarmSet& set : FAlarmSets)
        if (set.Enabled) lsvAlarmSet.AddItem(AlarmSetRow(set));

    pclOpt.SetActivePage(&tstBase);
    SetActiveControl(&cmbTimeServer);
    // Loading counts as no change to the timer sets.
    FTimerSetsChanged = false;
}

void TfrmOpt::VisibleChanged() {
    ui::Form::VisibleChanged();
    if (Visible()) FormShow();
}

// Loading the controls raised their change handlers, which enabled Apply. The main window may
// have given the dialog its font since it was created.
void TfrmOpt::FormShow() {
    btnApp.SetEnabled(false);
    FitAlarmTimerList();
}

void TfrmOpt::FillAlarmSetCombo() {
    cmbAlarmTimer.ClearItems();
    // Item 0 means none, so alarm number n names the n-th enabled set counting from 1.
    cmbAlarmTimer.AddItem(L"(なし)");
    for (const TAlarmSet& set : FAlarmSets)
        if (set.Enabled) cmbAlarmTimer.AddItem(WideFromUtf8(set.Name));
}

std::wstring TfrmOpt::AlarmSetName(int32_t Number) const {
    const auto& items = cmbAlarmTimer.Items();
    // Negative numbers and numbers past the last item give an empty name. Example: with two
    // enabled sets the combo holds three items, so 0 to 2 give names and 3 gives an empty one.
    return Number >= 0 && Number < static_cast<int32_t>(items.size()) ? items[size_t(Number)] : std::wstring();
}

// Returns false, leaving the main window alone, when any write is refused.
bool TfrmOpt::actBtnAppExecute() {
    // What the writes replace, to be put back when one of them is refused.
    SettingsJournal journal;
    SettingsTree tree(options_.SettingsRoot, journal);
    bool written = true;
    // Once any write fails, written stays false, but every later write is still tried.
    const auto check = [&](bool Done) { written = written && Done; };
    check(tree.WriteString(L::Time::Section, L::Time::Server, TimeServer()));
    // Folds the typed server into the combo's items, so the list written below is the new history.
    UpdateServerHistory();
    int32_t stored = 0;
    // Only non-empty names are stored, numbered without gaps, and the count written is how many
    // were stored.
    for (const std::wstring& server : cmbTimeServer.Items())
        if (!server.empty())
            check(tree.WriteString(L::TimeHistory::Section, L::TimeHistory::ItemIdent(stored++), server));
    check(tree.WriteInteger(L::TimeHistory::Section, L::TimeHistory::Count, stored));
    check(tree.WriteBool(L::Time::Section, L::Time::ExecuteSync, chkExecuteSync.Checked()));
    check(tree.WriteBool(L::OptionScroll::Section, L::OptionScroll::NewEnable, chkMouseScroll.Checked()));
    check(tree.WriteInteger(L::OptionScroll::Section, L::OptionScroll::Count, updMouseLine.Position()));

    int32_t timerSets = 0;
    // Every slot up to MaxTimerSets is visited. A free slot has its section erased, so a removed
    // set leaves nothing behind, and the count written is the number of slots in use, not the
    // highest one.
    for (int32_t i = 0; i < MaxTimerSets; ++i) {
        const TTimerSet& set = FTimerSets[size_t(i)];
        if (!set.Enabled) {
            check(tree.EraseSection(L::TimerSet::Section(i)));
            continue;
        }
        check(WriteTimerSet(tree, i, set));
        ++timerSets;
    }
    check(tree.WriteInteger(L::Timer::Section, L::Timer::Count, timerSets));
    int32_t alarmSets = 0;
    for (int32_t i = 0; i < MaxAlarmSets; ++i) {
        const TAlarmSet& set = FAlarmSets[size_t(i)];
        if (!set.Enabled) {
            check(tree.EraseSection(L::AlarmSet::Section(i)));
            continue;
        }
        check(WriteAlarmSet(tree, i, set));
        ++alarmSets;
    }
    check(tree.WriteInteger(L::Alarm::Section, L::Alarm::Count, alarmSets));
    // The numbers are written back as held, including ones beyond the alarm sets.
    for (int i = 0; i < TimerSlotCount; ++i)
        check(tree.WriteInteger(L::TimerAlarm::Section, L::TimerAlarm::ItemIdent(i), FTimerAlarms[size_t(i)]));
    check(tree.WriteBool(L::Option::Section, L::Option::TimeServerAccess, chkTimeServerAccess.Checked()));
    check(tree.WriteBool(L::Option::Section, L::Option::WebAccess, chkWebAccess.Checked()));
    check(tree.WriteBool(L::Option::Section, L::Option::NewVersionAccess, chkNewVersionAccess.Checked()));
    // A refused write would otherwise lose the user's values without a word. The tree goes back
    // to what it was, so that the values are only in the dialog, as the box says, and Cancel
    // still leaves the tree as the last Apply did; the main window keeps what it has.
    if (!written) {
        journal.Undo();
        MessageBeep(MB_ICONHAND);
        ShowIconBox(Handle(), L"設定を保存できませんでした。\r\n\r\n変更した設定はこのダイアログに残っています。", L"エラー",
                    MB_OK, IDI_ERROR);
        btnApp.SetEnabled(true);
        return false;
    }

    // Reached only when every write succeeded.
    main_.SetWheelScroll(chkMouseScroll.Checked());
    main_.SetWheelLines(updMouseLine.Position());
    // Reloading the lists stops the running timers: only when the sets changed.
    if (FTimerSetsChanged) {
        FTimerSetsChanged = false;
        // FTimerSetOrigins goes along so the main window knows where each set in the list came
        // from.
        main_.LoadTimerSets(FTimerSetOrigins);
    }
    ResetTimerSetOrigins();
    main_.BuildAlarmMenu();
    btnApp.SetEnabled(false);
    return true;
}

void TfrmOpt::btnOkClick() {
    // Closes only after a successful apply; when a write is refused, the dialog stays open with
    // the values in it.
    if (actBtnAppExecute()) SetModalResult(ui::mrOk);
}

void TfrmOpt::btnAppClick() {
    if (actBtnAppExecute()) btnApp.SetEnabled(false);
}

// Closes without writing; whatever an earlier Apply wrote stays.
void TfrmOpt::btnCancelClick() { Close(); }

void TfrmOpt::cmbTimeServerChange() { btnApp.SetEnabled(true); }
void TfrmOpt::chkExecuteSyncClick() { btnApp.SetEnabled(true); }
void TfrmOpt::chkTimeServerAccessClick() { btnApp.SetEnabled(true); }
void TfrmOpt::chkWebAccessClick() { btnApp.SetEnabled(true); }
void TfrmOpt::chkNewVersionAccessClick() { btnApp.SetEnabled(true); }
// A number field like the editor's, so that it shows the number Apply stores.
void TfrmOpt::edtMouseLineChange() {
    KeepNumberField(edtMouseLine, updMouseLine, L::OptionScroll::CountDefault);
    btnApp.SetEnabled(true);
}

void TfrmOpt::chkMouseScrollClick() {
    btnApp.SetEnabled(true);
    const bool on = chkMouseScroll.Checked();
    // The line-count field and its labels follow the check box.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblMouseLine, &edtMouseLine, &updMouseLine, &lblMouseLineHelp})
        c->SetEnabled(on);
}

void TfrmOpt::tmrOptTimer() {
    TimeSource& clock = CurrentTimeSource();
    const DateTime utc = clock.UtcNow();
    // Local time is the time source's UTC minus the bias in minutes. Example: a bias of -540 adds
    // 540 × 60 = 32400 seconds.
    const DateTimeFields local = DecodeDateTime(AddSeconds(utc, -int64_t(clock.TimeZoneBias()) * 60));
    SYSTEMTIME st{};
    st.wYear = WORD(local.Year);
    st.wMonth = WORD(local.Month);
    st.wDay = WORD(local.Day);
    // % 7 keeps the value within wDayOfWeek's 0 to 6.
    st.wDayOfWeek = WORD(DayOfTheWeek(EncodeDate(local.Year, local.Month, local.Day)) % 7);
    st.wHour = WORD(local.Hour);
    st.wMinute = WORD(local.Minute);
    st.wSecond = WORD(local.Second);
    wchar_t date[64] = {}, time[64] = {};
    // Both strings follow the user's locale, formatting the time taken from CurrentTimeSource.
    GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, date, 64);
    GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &st, nullptr, time, 64);
    lblTimeNow.SetCaption(std::wstring(L"現在の時刻 : ") + date + L" " + time);
}

// The server as typed, not saved: the history changes only on Apply.
void TfrmOpt::btnTimeSetClick() { SynchroniseNow(Handle(), TimeServer()); }

// The proxy values are written when the proxy dialog closes with OK, whatever this dialog does.
void TfrmOpt::btnProxyClick() {
    // The proxy dialog is placed over this one through CenterOverOptions.
    EditProxySettings(options_.SettingsRoot, [this](ui::Form& Form) { CenterOverOptions(Form); });
}

std::wstring TfrmOpt::TimeServer() const { return TrimServerName(cmbTimeServer.Text()); }

void TfrmOpt::UpdateServerHistory() {
    // An empty box names no server to remember; the doubles an earlier version stored fold all the
    // same.
    const std::wstring server = TimeServer();
    // The history is capped at the stored maximum, with the typed server on top.
    cmbTimeServer.SetItems(ServerHistoryAfter(cmbTimeServer.Items(), server, size_t(L::TimeHistory::MaxCount)));
    // Selects the server just applied; with an empty box nothing is selected.
    if (!server.empty()) cmbTimeServer.SetItemIndex(0);
}

void TfrmOpt::CenterOverOptions(ui::Form& Form) const {
    const RECT work = WorkArea();
    // Centres Form over this dialog's outer rectangle, passing the work area as the bounds.
    const DialogPosition p = CenterOver({Left(), Top(), Left() + Width(), Top() + Height()}, Form.Width(),
                                        Form.Height(), {work.left, work.top, work.right, work.bottom});
    Form.SetBounds(p.Left, p.Top, Form.Width(), Form.Height());
}

void TfrmOpt::MakeCaptionGap(const ui::CheckBox& CheckBox, std::wstring& S) const {
    lh::MakeCaptionGap(Font(), CheckBox.Width(), S);
}

void GetWindowsFolder(std::wstring& S) {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
    // Empty when the call fails (it returns 0) or when the path does not fit, in which case the
    // return is the size needed.
    S.assign(folder, length < MAX_PATH ? length : 0);
}

void AddPathDelimiter(const std::wstring& S, std::wstring& R) {
    R = !S.empty() && (S.back() == L'\\' || S.back() == L':') ? S : S + L'\\';
}

void GetSoundFolder(std::wstring& Folder) {
    std::wstring windows, withDelimiter;
    GetWindowsFolder(windows);
    AddPathDelimiter(windows, withDelimiter);
    Folder = withDelimiter + L"Media\\";
    const DWORD attributes = GetFileAttributesW(Folder.c_str());
    // Empty when Media does not exist or is not a folder.
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) Folder.clear();
}

}  // namespace lh
