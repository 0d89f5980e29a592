#include "updater/frmDown.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <stdexcept>
#include <utility>
#include <vector>

#include "clock/system/General.h"
#include "lh_version.h"
#include "platform/Help.h"
#include "platform/Shell.h"
#include "platform/Text.h"
#include "platform/ui/MessageBox.h"
#include "updater/Authenticode.h"
#include "updater/DownloadText.h"
#include "updater/frmNote.h"

namespace lh {
namespace {

const wchar_t* const FormCaption = L"ダウンロード - るーめんあわー";
const wchar_t* const StartText =
    L"開始ボタンを押すとインターネットへ接続し、るーめんあわーの最新バージョンをダウンロードします。\r\n\r\n"
    L"ダウンロード中に閉じるボタンを押すと、ダウンロード処理を中止します。";
const wchar_t* const ConnectingText = L"インターネットに接続しています...";
const wchar_t* const DownloadingText = L"新しいバージョンをダウンロードしています...";
const wchar_t* const StopQuestion = L"\r\n最新バージョンのダウンロード処理を中止します。\r\nよろしいですか？";

struct OutcomeTexts {
    const wchar_t* Msg;
    const wchar_t* Time;
    const wchar_t* Box;  // nullptr: none
    int HelpContext;
};

const OutcomeTexts Outcomes[] = {
    {L"ダウンロードが完了しました。", L"ダウンロード完了",
     L"\r\n最新バージョンのダウンロードが完了しました。\r\nるーめんあわーを終了してセットアップを開始します。", 0},
    {L"サーバー上のファイルが不正です。", L"ダウンロード中止",
     L"\r\n最新バーションの情報とサーバー上のファイルが一致しません。\r\n最新バージョンのダウンロードを中止します。",
     DownInvalidFileHelpContext},
    {L"ダウンロードを中止しました。", L"ダウンロード中止", nullptr, 0},
    {L"最新バージョンのダウンロードに失敗しました。", L"ダウンロード失敗",
     L"\r\nインターネット接続に失敗しました。\r\n最新バージョンのダウンロードを中止します。", DownFailedHelpContext},
};

// Not an outcome: the download file could not be written.
constexpr int32_t NoOutcome = -1;

// Between the right edges of the buttons, the bar and the lines and the window's.
constexpr int TimeLineMargin = 8;

// The system's copy animation in shell32.
constexpr int CopyFileAnimation = 161;
constexpr int AnimationStopFrame = 26;

// The copy strip's own colours: the system's differ from one system to the next.
constexpr ui::TColor StripFrameColor = 0x808080;
constexpr ui::TColor StripEmptyColor = 0xFFFFFF;
constexpr ui::TColor StripDoneColor = 0xB06000;

// The help file of the box on screen, for its Help button (boxes are modal: one at a time).
std::wstring& BoxHelpFile() {
    static std::wstring file;
    return file;
}

void CALLBACK BoxHelp(LPHELPINFO info) {
    // Over the box whose Help was asked for: the item is its button.
    ShowHelpContext(BoxHelpFile(), static_cast<int>(info->dwContextId),
                    GetAncestor(static_cast<HWND>(info->hItemHandle), GA_ROOT), NetApplicationTitle);
}

// Wine's message box leaves its Help button without effect (only F1 reaches the callback): the
// button asks for the box's help itself, as the system's box does on Windows.
LRESULT CALLBACK HelpButtonProc(HWND box, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (msg == WM_COMMAND && LOWORD(wParam) == IDHELP) {
        HELPINFO info{sizeof info};
        info.iContextType = HELPINFO_WINDOW;
        info.iCtrlId = IDHELP;
        info.hItemHandle = reinterpret_cast<HANDLE>(lParam);
        info.dwContextId = GetWindowContextHelpId(box);
        GetCursorPos(&info.MousePos);
        BoxHelp(&info);
        return 0;
    }
    if (msg == WM_NCDESTROY) RemoveWindowSubclass(box, HelpButtonProc, 0);
    return DefSubclassProc(box, msg, wParam, lParam);
}

// Catches the next message box this thread creates, for its Help button.
class HelpButtonWatch {
public:
    HelpButtonWatch() { hook_ = SetWindowsHookExW(WH_CBT, Created, nullptr, GetCurrentThreadId()); }
    ~HelpButtonWatch() { Unhook(); }
    HelpButtonWatch(const HelpButtonWatch&) = delete;
    HelpButtonWatch& operator=(const HelpButtonWatch&) = delete;

private:
    static LRESULT CALLBACK Created(int code, WPARAM wParam, LPARAM lParam) {
        const HHOOK hook = hook_;
        if (code == HCBT_CREATEWND) {
            const HWND window = reinterpret_cast<HWND>(wParam);
            wchar_t name[16] = {};
            GetClassNameW(window, name, 16);
            if (wcscmp(name, L"#32770") == 0) {
                SetWindowSubclass(window, HelpButtonProc, 0, 0);
                Unhook();
            }
        }
        return CallNextHookEx(hook, code, wParam, lParam);
    }
    static void Unhook() {
        if (hook_) UnhookWindowsHookEx(hook_);
        hook_ = nullptr;
    }
    inline static HHOOK hook_ = nullptr;
};

std::wstring SystemErrorMessage(DWORD error) {
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = text ? text : L"";
    if (text) LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) message.pop_back();
    return message;
}

// Path is gone afterwards, or false with the reason. A file whose deletion waits for another
// program to close it still holds its name.
bool RemoveFile(const std::wstring& Path, DWORD& Error) {
    const bool deleted = DeleteFileW(Path.c_str()) != FALSE;
    const DWORD deleteError = GetLastError();
    if (GetFileAttributesW(Path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return true;
        Error = error;
        return false;
    }
    Error = deleted ? ERROR_ACCESS_DENIED : deleteError;
    return false;
}

// The module's end is asked for: a quit is pending (looked at, not taken, so that the loops
// that end on it still see it) or has been seen.
bool EndRequested() {
    MSG quit;
    return ui::App().Terminated() || PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE);
}

std::string PinnedSigner() {
#ifdef LH_UPDATE_SIGNER_SHA256
    return LH_UPDATE_SIGNER_SHA256;
#else
    return {};
#endif
}

}  // namespace

TfrmDown::TfrmDown(TfrmNote& Note, DownOptions Options) : note_(Note), options_(std::move(Options)) {
    if (options_.SignerSha256.empty()) options_.SignerSha256 = PinnedSigner();
    SetBorderStyle(ui::bsSingle);
    SetCaption(FormCaption);
    Font().SetName(L"MS UI Gothic");
    Font().SetHeight(-12);
    Font().SetCharset(SHIFTJIS_CHARSET);
    SetColor(ui::clBtnFace);
    Create({});
    SetClientSize(412, 136);
    CreateControls();
    FormCreate();
    CenterOnWorkArea();
}

void TfrmDown::CreateParams(ui::CreateParams& params) {
    Form::CreateParams(params);
    // Fixed single border with system menu and minimise box.
    params.style = (params.style & ~(WS_THICKFRAME | WS_MAXIMIZEBOX)) | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    // A taskbar button of its own, although the application's window is a hidden tool window.
    params.exStyle = (params.exStyle & ~WS_EX_TOOLWINDOW) | WS_EX_APPWINDOW;
    params.parent = nullptr;
}

void TfrmDown::CreateControls() {
    lblStartMsg.SetAutoSize(false);
    lblStartMsg.SetWordWrap(true);
    lblStartMsg.Create({.parent = this, .left = 8, .top = 8, .width = 272, .height = 60});

    btnStart.SetDefault(true);
    btnStart.Create({.parent = this, .left = 316, .top = 4, .width = 88, .height = 21, .caption = std::wstring(L"開始(&B)")});
    btnStart.OnClick = [this](ui::Component*) { btnStartClick(); };
    btnClose.Create({.parent = this, .left = 316, .top = 32, .width = 88, .height = 21, .caption = std::wstring(L"閉じる(&C)")});
    btnClose.OnClick = [this](ui::Component*) { btnCloseClick(); };

    lblMsg.Create({.parent = this, .left = 8, .top = 60});
    lblTimeTitle.Create({.parent = this, .left = 8, .top = 102, .caption = std::wstring(L"推定残り時間 :")});
    lblTime.Create({.parent = this, .left = 128, .top = 102});
    lblTransTitle.Create({.parent = this, .left = 8, .top = 118, .caption = std::wstring(L"転送率 :")});
    lblTrans.Create({.parent = this, .left = 128, .top = 118});

    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_PROGRESS_CLASS | ICC_ANIMATE_CLASS};
    InitCommonControlsEx(&classes);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    prgDown_ = CreateWindowExW(0, PROGRESS_CLASSW, nullptr, WS_CHILD | WS_VISIBLE, 8, 78, 396, 16, Handle(),
                               nullptr, instance, nullptr);
    SendMessageW(prgDown_, PBM_SETRANGE32, 0, 100);
    aniDown_ = CreateWindowExW(0, ANIMATE_CLASSW, nullptr, WS_CHILD | ACS_TRANSPARENT, 8, 0, 272, 60, Handle(),
                               nullptr, instance, nullptr);
    if (HMODULE shell = GetModuleHandleW(L"shell32.dll"); shell || (shell = LoadLibraryW(L"shell32.dll")))
        animationOpened_ = SendMessageW(aniDown_, ACM_OPENW, reinterpret_cast<WPARAM>(shell),
                                        reinterpret_cast<LPARAM>(MAKEINTRESOURCEW(CopyFileAnimation))) != 0;
}

void TfrmDown::FormCreate() {
    MsgMainExit = RegisterWindowMessageW(MainExitMessageName);
    std::wstring agent;
    GetUserAgent(GetModuleFileNameString(), agent);
    FHeaders.UserAgent = Utf8FromWide(agent);
    FHeaders.Accept = "text/html, */*";
    FHeaders.ContentType = "text/html";
    note_.SetProxy(FProxy);
    lblStartMsg.SetCaption(StartText);
    FitStartText();
    FitTimeLine();
}

// Under a font wider than the designed one the start text can need more lines than its label
// holds: the label grows, and the window with the lines below it.
void TfrmDown::FitStartText() {
    const int growth = lblStartMsg.GrowToCaption();
    if (growth == 0) return;
    for (ui::Label* line : {&lblMsg, &lblTimeTitle, &lblTime, &lblTransTitle, &lblTrans})
        line->SetTop(line->Top() + growth);
    RECT bar{};
    GetWindowRect(prgDown_, &bar);
    MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&bar), 2);
    SetWindowPos(prgDown_, nullptr, bar.left, bar.top + growth, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetClientSize(ClientWidth(), ClientHeight() + growth);
}

// The remaining-time line at its longest (the most seconds, each unit's longest size, the font's
// widest digit) can need more room than the designed window gives it under a wider font: the
// window grows to the right by what is missing, the buttons keep their margin and the bar
// grows with it.
void TfrmDown::FitTimeLine() {
    int widest = 0;
    for (wchar_t digit = L'0'; digit <= L'9'; ++digit) {
        for (const std::wstring& line : LongestRemainTexts(digit)) {
            lblTime.SetCaption(line);
            widest = std::max(widest, int(lblTime.MeasureCaption().right));
        }
    }
    lblTime.SetCaption(L"");
    const int growth = lblTime.Left() + widest + TimeLineMargin - ClientWidth();
    if (growth <= 0) return;
    SetClientSize(ClientWidth() + growth, ClientHeight());
    for (ui::Button* button : {&btnStart, &btnClose}) button->SetLeft(button->Left() + growth);
    RECT bar{};
    GetWindowRect(prgDown_, &bar);
    SetWindowPos(prgDown_, nullptr, 0, 0, bar.right - bar.left + growth, bar.bottom - bar.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

net::HttpClient& TfrmDown::Http() {
    if (options_.Http) return *options_.Http;
    if (!ownHttp_) {
        ownHttp_ = net::MakeWinsockHttpClient(
            [this] {
                ui::App().ProcessMessages();
                // The module is ending (the clock told it, or the notice's time ran out).
                if (ui::App().Terminated() && downloading_) {
                    stopRequested_ = true;
                    ownHttp_->Cancel();
                }
            },
            options_.Timeouts);
    }
    return *ownHttp_;
}

void TfrmDown::SetProgress(int Position) {
    progressPos_ = Position;
    SendMessageW(prgDown_, PBM_SETPOS, WPARAM(Position), 0);
    if (copyStrip_) InvalidateRect(CopyStripBounds);
}

void TfrmDown::Paint(ui::Canvas& canvas) {
    Form::Paint(canvas);
    if (!copyStrip_) return;
    const RECT& box = CopyStripBounds;
    canvas.pen = {StripFrameColor};
    canvas.brush = {StripEmptyColor};
    canvas.Rectangle(box.left, box.top, box.right, box.bottom);
    const int64_t inner = box.right - box.left - 2;
    const int done = progressMax_ > 0 ? int(std::min(inner, inner * progressPos_ / progressMax_)) : 0;
    if (done <= 0) return;
    canvas.brush = {StripDoneColor};
    canvas.FillRect({box.left + 1, box.top + 1, box.left + 1 + done, box.bottom - 1});
}

void TfrmDown::StartAnimation() {
    ShowWindow(aniDown_, SW_SHOW);
    if (animationOpened_ && SendMessageW(aniDown_, ACM_PLAY, WPARAM(-1), MAKELPARAM(0, AnimationStopFrame))) return;
    // A system without that animation, or with a shorter one, still shows that copying goes on.
    ShowWindow(aniDown_, SW_HIDE);
    copyStrip_ = true;
    InvalidateRect(CopyStripBounds);
}

void TfrmDown::StopAnimation() {
    SendMessageW(aniDown_, ACM_STOP, 0, 0);
    ShowWindow(aniDown_, SW_HIDE);
    if (copyStrip_) {
        copyStrip_ = false;
        InvalidateRect(CopyStripBounds);
    }
}

void TfrmDown::btnStartClick() {
    if (!btnStart.Enabled()) return;
    lblStartMsg.Hide();
    btnStart.SetEnabled(false);
    StartAnimation();

    std::wstring folder;
    note_.GetAppPath(folder);
    const std::wstring target = folder + L"update.exe";
    // Never the setup's own name until it has passed its checks: a cut download leaves no
    // half-written program where a setup is expected.
    const std::wstring part = target + L".part";
    // The checked download takes the setup's name at the end: a name that cannot be freed (a
    // folder, a file held open, a setup still running) is found before anything is fetched. As
    // after every failed attempt, no setup of an earlier one is left to be started.
    DWORD error = 0;
    const std::wstring* failed = nullptr;
    if (!RemoveFile(target, error)) {
        failed = &target;
    } else {
        file_.Reset(CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file_) {
            error = GetLastError();
            failed = &part;
        }
    }
    if (failed) {
        StopAnimation();
        ReportFileError("Cannot create file", *failed, error);
        return;
    }
    const int32_t outcome = Download(part);
    if (outcome == NoOutcome) {
        // A full disk, say: not the network's fault, and no outcome of the download.
        DeleteFileW(part.c_str());
        lblMsg.SetCaption(L"");
        SetCaption(FormCaption);
        ReportFileError("Cannot write to file", part, writeError_);
        return;
    }
    KernelHandle held;
    const int32_t checked = outcome == DownComplete ? CheckDownloaded(part, target, held) : outcome;
    Finish(checked, part, target, std::move(held));
}

// The class library's standard error box, naming the file and the system's reason.
void TfrmDown::ReportFileError(const char* What, const std::wstring& Path, DWORD Error) {
    try {
        throw std::runtime_error(std::string(What) + " \"" + Utf8FromWide(Path) + "\". " +
                                 Utf8FromWide(SystemErrorMessage(Error)));
    } catch (...) {
        ui::HandleCurrentException();
    }
}

int32_t TfrmDown::Download(const std::wstring& PartPath) {
    downloading_ = true;
    stopRequested_ = sizeOk_ = false;
    writeError_ = ERROR_SUCCESS;
    written_ = 0;
    lblMsg.SetCaption(ConnectingText);
    net::HttpRequest request{.Url = note_.DownloadURL(), .Headers = FHeaders, .Proxy = FProxy};
    net::HttpHandlers handlers{
        .OnWorkBegin = [this](int64_t max) { return httpMainWorkBegin(max); },
        .OnWork = [this](std::string_view data, int64_t count) { return httpMainWork(data, count); },
        .OnLog = net::LogToDebugger,
        .LogBody = net::DebuggerAttached,
    };
    const net::HttpResult result = Http().Get(request, handlers);
    downloading_ = false;
    // The last bytes may have come between two updates: the caption keeps how far it got.
    if (sizeOk_ && progressPos_ != count_) ShowTransfer();
    StopAnimation();
    file_.Reset();

    if (writeError_ != ERROR_SUCCESS) return NoOutcome;
    if (stopRequested_) return DownStopped;
    if (result.Error == net::HttpError::Dropped && !sizeOk_) return DownInvalidFile;
    switch (result.Error) {
    case net::HttpError::None: break;
    case net::HttpError::NameNotFound:
    case net::HttpError::ConnectionReset: return DownStopped;
    default: return DownFailed;
    }
    if (!sizeOk_) return DownInvalidFile;
    // Fewer bytes than announced, the connection closed without an error: not complete.
    if (written_ != note_.FileSize()) return DownFailed;
    return DownComplete;
}

// Opened again for reading only, denying writing and deleting to everyone else until the
// setup has started, so that what is started is what passed the check.
int32_t TfrmDown::CheckDownloaded(const std::wstring& PartPath, const std::wstring& Target, KernelHandle& Held) {
    Held.Reset(CreateFileW(PartPath.c_str(), GENERIC_READ | DELETE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!Held) return DownFailed;
    if (!SignedByPublisher(Held.Get(), PartPath, options_.SignerSha256)) return DownInvalidFile;
    std::vector<BYTE> buffer(sizeof(FILE_RENAME_INFO) + Target.size() * sizeof(wchar_t));
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = DWORD(Target.size() * sizeof(wchar_t));
    memcpy(rename->FileName, Target.c_str(), rename->FileNameLength);
    if (!SetFileInformationByHandle(Held.Get(), FileRenameInfo, rename, DWORD(buffer.size()))) return DownFailed;
    return DownComplete;
}

void TfrmDown::Finish(int32_t Outcome, const std::wstring& PartPath, const std::wstring& Target, KernelHandle Held) {
    ShowOutcome(Outcome);
    if (Outcome == DownComplete) {
        MessageBeep(MB_ICONINFORMATION);
        const bool answered = ShowBox(Outcomes[Outcome].Box, MB_OK | MB_ICONINFORMATION, 0) == IDOK;
        // The module told to end while the box was up (its end closes the box as well) hands
        // over to nobody: the clock stays and nothing starts, as after a stop.
        if (answered && !EndRequested()) {
            PostToWindows(ClockWindowClass, ClockWindowCaption, MsgMainExit);
            CurrentShell().Open(Target, {}, {}, Handle());
            Held.Reset();
            Close();
            return;
        }
        Outcome = DownStopped;
        ShowOutcome(Outcome);
    }
    const OutcomeTexts& texts = Outcomes[Outcome];
    Held.Reset();
    DeleteFileW(PartPath.c_str());
    DeleteFileW(Target.c_str());
    if (texts.Box) {
        MessageBeep(MB_ICONINFORMATION);
        ShowBox(texts.Box, MB_OK | MB_ICONINFORMATION | MB_HELP, texts.HelpContext);
        Close();
    } else if (closeAsked_) {
        Close();
    }
}

void TfrmDown::ShowOutcome(int32_t Outcome) {
    FResult = Outcome;
    // A download that did not complete has no share done: the window's own caption again.
    if (Outcome != DownComplete) SetCaption(FormCaption);
    lblMsg.SetCaption(Outcomes[Outcome].Msg);
    lblTime.SetCaption(Outcomes[Outcome].Time);
}

int TfrmDown::ShowBox(const std::wstring& Text, UINT Flags, int HelpContext) {
    if (options_.Box) return options_.Box(Handle(), Text, Flags, HelpContext);
    BoxHelpFile() = note_.HelpFile();
    MSGBOXPARAMSW box{sizeof box};
    box.hwndOwner = Handle();
    box.lpszText = Text.c_str();
    box.lpszCaption = NetApplicationTitle;
    box.dwStyle = Flags;
    box.dwContextHelpId = DWORD_PTR(HelpContext);
    box.lpfnMsgBoxCallback = BoxHelp;
    HelpButtonWatch watch;
    return ui::ShowMessageBox(box);
}

bool TfrmDown::httpMainWorkBegin(int64_t AWorkCountMax) {
    // A final response that announces no length fails the check too.
    if (AWorkCountMax == 0 || AWorkCountMax != note_.FileSize()) {
        sizeOk_ = false;
        return false;
    }
    sizeOk_ = true;
    lblMsg.SetCaption(DownloadingText);
    SetProgress(0);
    count_ = 0;
    shown_ = false;
    FLastPos = 0;
    FLastTick = Tick();
    FRate = 0;
    progressMax_ = int(AWorkCountMax);
    SendMessageW(prgDown_, PBM_SETRANGE32, 0, progressMax_);
    lblTime.SetCaption(L"Transfering: " + std::to_wstring(AWorkCountMax));
    return true;
}

bool TfrmDown::httpMainWork(std::string_view Data, int64_t AWorkCount) {
    DWORD done = 0;
    if (!Data.empty() && !WriteFile(file_.Get(), Data.data(), DWORD(Data.size()), &done, nullptr))
        writeError_ = GetLastError();
    else if (done != Data.size())
        writeError_ = ERROR_DISK_FULL;  // a short write to a file: no room left
    if (writeError_ != ERROR_SUCCESS) return false;
    written_ += int64_t(Data.size());
    const int32_t previous = count_;  // the position of the previous piece
    count_ = int32_t(AWorkCount);
    // Drawing the window and serving its messages for every piece would cost more than the
    // transfer: it shows the transfer about ten times a second, at each new second (the rate)
    // and at the end.
    const uint32_t now = Tick();
    const bool newSecond = FLastTick / 1000 != now / 1000;
    if (shown_ && !newSecond && now - shownTick_ < DownShowIntervalMs && count_ < progressMax_)
        return !stopRequested_;
    ShowTransfer();
    if (newSecond) {
        std::wstring text;
        FRate = previous - FLastPos;
        FormatSize(FRate, text);
        lblTrans.SetCaption(text + L"/秒");
        FLastTick = now;
        FLastPos = previous;
    }
    shownTick_ = now;
    shown_ = true;
    ui::App().ProcessMessages();
    if (ui::App().Terminated()) stopRequested_ = true;
    return !stopRequested_;
}

// The caption, the remaining time (at the rate before this piece's) and the bar for the bytes
// so far.
void TfrmDown::ShowTransfer() {
    std::wstring text;
    GetPercentText(progressMax_, count_, text);
    SetCaption(text);
    GetRemainText(progressMax_, count_, FRate, text);
    lblTime.SetCaption(text);
    SetProgress(count_);
}

void TfrmDown::btnCloseClick() {
    if (downloading_) {
        MessageBeep(MB_ICONINFORMATION);
        if (ShowBox(StopQuestion, MB_YESNO | MB_ICONINFORMATION, 0) == IDYES && downloading_) {
            stopRequested_ = true;
            Http().Cancel();
        }
    }
    closeAsked_ = true;
    Close();
}

}  // namespace lh
