/*
 * Builds and runs the notice. Construction creates the window and its controls, then FormCreate
 * reads the "/u:" and "/v:" arguments, fetches new.dat through Http() with the proxy from the
 * settings, and writes the outcome into lblMsg and FState. It then sizes and places the window and
 * hands it to a TOpenForm slide, which is given tmrCount. tmrCount's tick starts a TCloseForm
 * slide given tmrFree, and tmrFree's tick closes the window; a start without "/u:" goes straight
 * to tmrFree. A click acts on FState: a new version opens TfrmDown modally, an error posts a
 * registered message to the clock, and either way the notice closes.
 */
#include "updater/frmNote.h"

#include <algorithm>

#include "clock/core/Blanks.h"
#include "clock/core/DataFiles.h"
#include "clock/settings/SettingsLayout.h"
#include "clock/system/General.h"
#include "platform/Text.h"
#include "platform/ui/Cursors.h"
#include "updater/ProxySetting.h"
#include "updater/UpdateInfo.h"
#include "updater/frmDown.h"

namespace lh {
namespace {

constexpr ui::TColor HoverColor = 0x0080FF;
constexpr ui::TColor VersionUpColor = 0xB24801;
constexpr int SideMargin = 16;

const wchar_t* const UpToDateText = L"現在のるーめんあわーは最新版です。アップデートの必要はありません。";
const wchar_t* const NoAnswerText = L"サーバーに接続できませんでした。ここをクリックしてヘルプを確認してください。";
const wchar_t* const InvalidText = L"サーバーから取得した情報が不正です。ここをクリックしてヘルプを確認してください。";
const wchar_t* const OtherErrorText = L"何らかのエラーが発生しました。ここをクリックしてヘルプを確認してください。";

std::wstring NewVersionText(const std::string& NewVersion) {
    // new.dat is 8-bit text in the system's code page, as the clock's version is. It comes over
    // plain HTTP: a version of any length shows only its start.
    const std::wstring version = WideFromUtf8(ShownStart(Utf8FromWide(WideFromCodePage(CP_ACP, NewVersion))));
    return L"新バージョン ver." + version + L" が公開されています。" + L"ここをクリックするとダウンロードします。";
}

// SPI_GETWORKAREA gives the primary screen less the taskbar; the zero-initialised RECT stays all
// zero if the call fails.
RECT WorkArea() {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

}  // namespace

void GetUserAgent(const std::wstring& ExeName, std::wstring& Agent) {
    std::wstring version;
    GetVersionInfo(ExeName, L"ProductVersion", version);
    Agent = L"Lumen Hour /" + version;
}

// The order matters: the window must exist before its controls are parented to it, and FormCreate
// needs both the handle (for SetWindowPos) and the controls. The client width of 138 matches
// imgBg.
TfrmNote::TfrmNote(NoteOptions Options) : options_(std::move(Options)) {
    SetWindowClassName(NoteWindowClass);
    SetCaption(NetApplicationTitle);
    Font().SetName(L"MS UI Gothic");
    Font().SetHeight(-12);
    Font().SetCharset(SHIFTJIS_CHARSET);
    Font().SetColor(ui::clBlack);
    SetColor(ui::clBtnFace);
    Create({});
    SetClientSize(138, TOpenForm::DesignedClientHeight);
    CreateControls();
    FormCreate();
}

TfrmNote::~TfrmNote() { FormDestroy(); }

void TfrmNote::CreateParams(ui::CreateParams& params) {
    Form::CreateParams(params);
    // A pop-up without caption in a raised dialog frame. Owned by the hidden application
    // window, it has no taskbar button.
    params.style = WS_POPUP | WS_CLIPCHILDREN | WS_DLGFRAME;
    params.exStyle = WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE;
    // Owner comes from the options and may be nullptr, in which case the notice has no owner.
    params.parent = options_.Owner;
}

void TfrmNote::CreateControls() {
    imgBg.SetAutoSize(true);
    imgBg.Create({.parent = this, .left = 0, .top = 0, .width = 138, .height = 110});

    imgIcon.Create({.parent = this, .left = 4, .top = 2, .width = 32, .height = 32,
                    .cursor = ui::HandCursorIndex});
    imgIcon.SetTransparent(true);
    imgIcon.SetPicture(ui::Picture::LoadIconResource(options_.Resources, L"NOTEICON", 32, 32));

    lblMsg.SetAutoSize(false);
    lblMsg.SetAlignment(ui::taCenter);
    lblMsg.SetWordWrap(true);
    lblMsg.SetTransparent(true);
    lblMsg.SetShowAccelChar(false);
    lblMsg.Create({.parent = this, .left = 2, .top = 40, .width = 134, .height = 48, .cursor = ui::HandCursorIndex});

    lblCap.SetTransparent(true);
    lblCap.Create({.parent = this, .left = 104, .top = 3, .caption = std::wstring(L"閉じる"),
                   .cursor = ui::HandCursorIndex});

    lblVerUp.SetTransparent(true);
    lblVerUp.Font().SetName(L"Arial");
    lblVerUp.Font().SetHeight(-13);
    lblVerUp.Font().SetStyle(ui::TFontStyles{ui::fsBold});
    lblVerUp.Font().SetColor(VersionUpColor);
    lblVerUp.Create({.parent = this, .left = 23, .top = 90, .caption = std::wstring(L"VersionUp Info")});

    // The icon and the message share click, press and hover handling, so both act as one link.
    for (ui::Control* target : {static_cast<ui::Control*>(&imgIcon), static_cast<ui::Control*>(&lblMsg)}) {
        target->OnClick = [this](ui::Component*) { lblMsgClick(); };
        target->OnMouseDown = [this](ui::Component*, ui::TMouseButton, ui::TShiftState, int, int) { lblMsgMouseDown(); };
        target->OnMouseUp = [this](ui::Component*, ui::TMouseButton, ui::TShiftState, int, int) { lblMsgMouseUp(); };
        target->OnMouseEnter = [this](ui::Component*) { lblMsgMouseEnter(); };
    }
    // The image's leave event is named OnMouseExit and the label's OnMouseLeave, so those two are
    // wired one at a time.
    imgIcon.OnMouseExit = [this](ui::Component*) { lblMsgMouseLeave(); };
    lblMsg.OnMouseLeave = [this](ui::Component*) { lblMsgMouseLeave(); };

    lblCap.OnClick = [this](ui::Component*) { lblCapClick(); };
    // The close label sinks by a pixel on press and rises back on release; the two must stay
    // paired or it drifts.
    lblCap.OnMouseDown = [this](ui::Component*, ui::TMouseButton, ui::TShiftState, int, int) {
        lblCap.SetBounds(lblCap.Left() + 1, lblCap.Top() + 1, lblCap.Width(), lblCap.Height());
    };
    lblCap.OnMouseUp = [this](ui::Component*, ui::TMouseButton, ui::TShiftState, int, int) {
        lblCap.SetBounds(lblCap.Left() - 1, lblCap.Top() - 1, lblCap.Width(), lblCap.Height());
    };
    lblCap.OnMouseEnter = [this](ui::Component*) { HoverCaption(lblCap, true); };
    lblCap.OnMouseLeave = [this](ui::Component*) { HoverCaption(lblCap, false); };

    tmrCount.SetEnabled(false);
    // The 8 s the notice stays before its close slide starts.
    tmrCount.SetInterval(8000);
    tmrCount.SetOnTimer([this](ui::Component*) { tmrCountTimer(); });
    tmrFree.SetEnabled(false);
    // The half-second before a notice that is closing, or was never shown, actually closes.
    tmrFree.SetInterval(500);
    tmrFree.SetOnTimer([this](ui::Component*) { tmrFreeTimer(); });
}

// An injected client takes priority. The own client is built on first use, and its idle callback
// pumps messages so the notice stays responsive during a blocking transfer; it cancels the
// transfer once the application is terminating.
net::HttpClient& TfrmNote::Http() {
    if (options_.Http) return *options_.Http;
    if (!ownHttp_) {
        ownHttp_ = net::MakeWinsockHttpClient(
            [this] {
                ui::App().ProcessMessages();
                if (ui::App().Terminated()) ownHttp_->Cancel();
            },
            options_.Timeouts);
    }
    return *ownHttp_;
}

void TfrmNote::FormCreate() {
    try {
        UINT* ids[] = {&MsgNetworkExit, &MsgNetworkError0, &MsgNetworkError1, &MsgNetworkError2};
        const wchar_t* names[] = {NetworkExitMessageName, NetworkError0MessageName, NetworkError1MessageName,
                                  NetworkError2MessageName};
        // The ids stay 0 until this loop runs; WndProc relies on that to ignore MsgNetworkExit
        // before registration.
        for (int i = 0; i < 4; ++i) *ids[i] = RegisterWindowMessageW(names[i]);

        SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);

        std::wstring agent;
        GetUserAgent(options_.ProgramPath, agent);
        // GetUserAgent is wide text, but the request headers are UTF-8.
        FHeaders = {.UserAgent = Utf8FromWide(agent), .Accept = "text/html, */*", .ContentType = "text/html"};
        SetProxy(FProxy);

        ui::InstallHandCursor();
        imgBg.SetPicture(ui::Picture::LoadBitmapResource(options_.Resources, L"BM_SKYBG"));

        GetHelpFileName(options_.ProgramPath, FHelpFile);

        FState = NoteStateNone;
        int32_t X = 0;
        const std::vector<std::wstring>& args = options_.Arguments;
        // Only a first argument starting with "/u:" marks a start by the clock. UpToDate here only
        // records that the argument was found; the check below replaces the state. For "/u:640
        // /v:1.2", X is 640 and FCurrentVersion is "1.2". "/v:" counts only as the second
        // argument.
        if (!args.empty() && args[0].starts_with(L"/u:")) {
            X = ConvertInteger(Utf8FromWide(std::wstring_view(args[0]).substr(3)));
            FState = NoteStateUpToDate;
            if (args.size() > 1 && args[1].starts_with(L"/v:")) FCurrentVersion = args[1].substr(3);
        }

        // With no "/u:" the state is still None: nothing is fetched or shown, and tmrFree closes
        // the module after 500 ms.
        if (FState != NoteStateUpToDate && FState != NoteStateNewVersion) {
            tmrFree.SetEnabled(true);
            return;
        }

        std::string newVersion;
        // FDownloadURL and FFileSize are filled only on the two success results, so the download
        // window reads them only after a found version.
        const int32_t result = CheckNewVersion(newVersion, FDownloadURL, FFileSize);
        if (result == CheckUpToDate) {
            FState = NoteStateUpToDate;
            lblMsg.SetCaption(UpToDateText);
        } else if (result == CheckNewVersionFound) {
            FState = NoteStateNewVersion;
            lblMsg.SetCaption(NewVersionText(newVersion));
        } else {
            ShowCheckError(result);
        }

        const RECT work = WorkArea();
        FitMessage(work);
        PlaceAtBottom(X, work);
        // The guard keeps a second opening slide from starting if FormCreate somehow runs again.
        if (!FOpenThread) FOpenThread = std::make_unique<TOpenForm>(*this, tmrCount, imgBg.Height());
        MessageBeep(MB_ICONINFORMATION);
    } catch (...) {
        ui::HandleCurrentException();
        // Nothing else would ever close the notice: it goes as after a start without "/u:".
        tmrFree.SetEnabled(true);
    }
}

int32_t TfrmNote::CheckNewVersion(std::string& NewVersion, std::string& DownloadURL, int32_t& FileSize) {
    net::HttpRequest request{.Url = Utf8FromWide(options_.UpdateInfoURL), .Headers = FHeaders, .Proxy = FProxy};
    std::string body;
    const net::HttpResult answer = net::GetString(Http(), request, body, MaxUpdateInfoBytes, net::LogToDebugger,
                                                     net::DebuggerAttached);
    // Dropped means the body went past MaxUpdateInfoBytes. That counts as invalid data rather than
    // no answer, so it shows the invalid-information text.
    if (answer.Error == net::HttpError::Dropped) return CheckInvalidData;  // more than a new.dat holds
    if (!answer.Ok()) return CheckNoAnswer;
    TUpdateInfo info;
    // The current version is compared as 8-bit text in the system code page, the same encoding as
    // new.dat.
    const int32_t result = CheckUpdateInfo(body, CodePageFromWide(CP_ACP, FCurrentVersion), info);
    if (result == CheckUpToDate || result == CheckNewVersionFound) {
        NewVersion = info.NewVersion;
        DownloadURL = info.DownloadURL;
        FileSize = info.FileSize;
    }
    return result;
}

void TfrmNote::ShowCheckError(int32_t Result) {
    switch (Result) {
    case CheckNoAnswer:
        FState = NoteStateNoAnswer;
        lblMsg.SetCaption(NoAnswerText);
        break;
    case CheckInvalidData:
        FState = NoteStateInvalid;
        lblMsg.SetCaption(InvalidText);
        break;
    // Any result other than the two known failures, including an unknown code, falls back to the
    // general error text.
    default:
        FState = NoteStateOtherError;
        lblMsg.SetCaption(OtherErrorText);
        break;
    }
}

// Under a font wider than the designed one the text can need more lines than its label holds:
// the label grows, and the notice below it, its background picture stretched to match; never
// past the height of the work area, where the notice's top and its close label would be lost.
void TfrmNote::FitMessage(const RECT& Work) {
    const int designed = lblMsg.Height();
    // room is the work area's height less the frame thickness and the picture's designed height.
    // For a work area 1040 tall, a 6-pixel frame and a 110-pixel picture, room is 924. If the
    // caption asks for 24 more pixels, the label becomes 72, lblVerUp moves down 24 and the
    // picture becomes 134.
    const int room = (Work.bottom - Work.top) - (Height() - ClientHeight()) - imgBg.Height();
    const int growth = std::min(lblMsg.GrowToCaption(), std::max(room, 0));
    lblMsg.SetHeight(designed + growth);
    // With no growth, the picture keeps its auto-size and is not stretched.
    if (growth == 0) return;
    lblVerUp.SetTop(lblVerUp.Top() + growth);
    imgBg.SetAutoSize(false);
    imgBg.SetStretch(true);
    imgBg.SetHeight(imgBg.Height() + growth);
}

// At the bottom of the work area with no client height yet, on the side away from the clock
// whose left edge is X.
void TfrmNote::PlaceAtBottom(int32_t X, const RECT& work) {
    SetClientWidth(imgBg.Width());
    // The height is cut to the frame alone, a client height of 0; the opening slide starts from
    // this.
    SetBounds(Left(), Top(), Width(), Height() - ClientHeight());
    // For a 1920-wide screen and X = 100, X is under 960, so the notice goes 16 pixels in from the
    // right edge of the work area. A clock at X = 1500 puts it 16 pixels in from the left edge.
    const int left = X < GetSystemMetrics(SM_CXSCREEN) / 2 ? work.right - Width() - SideMargin : work.left + SideMargin;
    // The bottom edge sits on the bottom of the work area, so growth in height later must move the
    // top up.
    SetBounds(left, work.bottom - Height(), Width(), Height());
}

void TfrmNote::GetAppPath(std::wstring& Path) const { Path = ExtractFilePath(options_.ProgramPath); }

void TfrmNote::SetProxy(net::HttpProxy& Proxy) const {
    namespace proxy = layout::OptionProxy;
    // Cleared first, so a disabled proxy, or an off system setting, leaves the client with no
    // proxy.
    Proxy = {};
    SettingsTree tree(options_.SettingsRoot);
    if (!tree.ReadBool(proxy::Section, proxy::Enable, proxy::EnableDefault)) return;
    ProxyAddress address;
    if (tree.ReadBool(proxy::Section, proxy::UseInternetSetting, proxy::UseInternetSettingDefault)) {
        const InternetProxyValues system = ReadInternetProxyValues(options_.InternetSettingsRoot);
        if (!system.ProxyEnable) return;
        address = SystemProxyAddress(Utf8FromWide(system.ProxyServer));
    } else {
        // A host saved with the blanks pasted around it (as an earlier version stored it) is its
        // name alone.
        const std::wstring host = TrimBlanks(tree.ReadString(proxy::Section, proxy::Server, proxy::ServerDefault));
        address = OwnProxyAddress(Utf8FromWide(host), tree.ReadInteger(proxy::Section, proxy::Port, proxy::PortDefault));
    }
    Proxy = {address.Host, address.Port};
}

LRESULT TfrmNote::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == SlideThread::StepMessage) {
        // Only a thread of this notice that still exists; a step posted before it went is dropped.
        auto* thread = reinterpret_cast<SlideThread*>(lParam);
        // The pointer is only compared, never dereferenced, until it matches a thread the notice
        // still owns.
        if (thread && (thread == FOpenThread.get() || thread == FCloseThread.get())) thread->RunPendingStep();
        return 0;
    }
    // The msg != 0 test matters: before registration, or if RegisterWindowMessageW failed,
    // MsgNetworkExit is 0, and without it every WM_NULL would close the notice.
    if (msg != 0 && msg == MsgNetworkExit) {
        Form::WndProc(msg, wParam, lParam);
        Close();
        return 1;
    }
    return Form::WndProc(msg, wParam, lParam);
}

void TfrmNote::VisibleChanged() {
    // ShowWindow below needs a handle even when visibility changes before the window exists.
    if (!HandleAllocated()) HandleNeeded();
    if (Visible()) FormShow();
    // Shown without taking the focus from the window the user works in.
    ShowWindow(Handle(), Visible() ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void TfrmNote::FormShow() {
    // The client width as creation set it: with no client height yet, Wine leaves the client
    // edge out of the frame and reads the width as larger.
    lblCap.SetLeft(imgBg.Width() - lblCap.Width() - 2);
    // An up-to-date notice has no click action, so it gets the plain cursor; the hover and press
    // handlers skip that state too.
    const ui::TCursor cursor = FState == NoteStateUpToDate ? ui::crDefault : ui::HandCursorIndex;
    imgIcon.SetCursor(cursor);
    lblMsg.SetCursor(cursor);
}

bool TfrmNote::CloseQuery() {
    if (!Form::CloseQuery()) return false;
    // Stopping tmrCount here keeps its tick from starting a closing slide on a notice that is
    // already closing.
    tmrCount.SetEnabled(false);  // FormClose
    return true;
}

void TfrmNote::FormDestroy() {
    // Joined, not left to end alone: once the window goes no step may touch it.
    if (FOpenThread) FOpenThread.reset();
    if (FCloseThread) FCloseThread.reset();
}

void TfrmNote::tmrCountTimer() {
    // The guard and the disabled timer make sure only one closing slide ever starts.
    if (!FCloseThread) FCloseThread = std::make_unique<TCloseForm>(*this, tmrFree);
    tmrCount.SetEnabled(false);
}

void TfrmNote::tmrFreeTimer() { Close(); }

void TfrmNote::lblMsgClick() {
    switch (FState) {
    case NoteStateNewVersion: {
        // The notice's end would end the download with it: no slide goes on and no timer runs
        // while the download window is up.
        if (FOpenThread) FOpenThread->Terminate();
        if (FCloseThread) FCloseThread->Terminate();
        tmrCount.SetEnabled(false);
        tmrFree.SetEnabled(false);
        try {
            // Hide comes after the download window is built, so a constructor exception leaves the
            // notice visible until the Close below. Close runs whether the download finished or
            // threw.
            TfrmDown download(*this, options_.Download);
            Hide();
            download.ShowModal();
        } catch (...) {
            ui::HandleCurrentException();
        }
        Close();
        break;
    }
    case NoteStateNoAnswer:
    case NoteStateInvalid:
    case NoteStateOtherError: {
        // Each failure state maps to its own registered message, which the clock's windows receive
        // by class and caption.
        const UINT msg = FState == NoteStateNoAnswer ? MsgNetworkError0
                         : FState == NoteStateInvalid ? MsgNetworkError1
                                                      : MsgNetworkError2;
        PostToWindows(ClockWindowClass, ClockWindowCaption, msg);
        Close();
        break;
    }
    // Up-to-date and None have no click action.
    default: break;
    }
}

void TfrmNote::lblCapClick() { Close(); }

void TfrmNote::lblMsgMouseEnter() {
    if (FState == NoteStateUpToDate) return;
    lblMsg.Font().SetColor(HoverColor);
    lblMsg.Font().SetStyle(ui::TFontStyles{ui::fsUnderline});
}

void TfrmNote::lblMsgMouseLeave() {
    if (FState == NoteStateUpToDate) return;
    lblMsg.Font().SetColor(ui::clBlack);
    lblMsg.Font().SetStyle({});
}

void TfrmNote::lblMsgMouseDown() { PressMessage(1); }
void TfrmNote::lblMsgMouseUp() { PressMessage(-1); }

// The text and the icon sink by a pixel while pressed.
void TfrmNote::PressMessage(int delta) {
    if (FState == NoteStateUpToDate) return;
    for (ui::Control* c : {static_cast<ui::Control*>(&lblMsg), static_cast<ui::Control*>(&imgIcon)})
        c->SetBounds(c->Left() + delta, c->Top() + delta, c->Width(), c->Height());
}

void TfrmNote::HoverCaption(ui::Label& label, bool inside) {
    label.Font().SetColor(inside ? HoverColor : ui::clBlack);
    label.Font().SetStyle(inside ? ui::TFontStyles{ui::fsUnderline} : ui::TFontStyles{});
}

}  // namespace lh
