#pragma once
// The download window of a new version, opened modally from the notice: it fetches the setup
// program into "update.exe.part" beside the module, checks its size and its publisher's
// signature, and only then names it update.exe, asks the clock to end and starts it.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Handles.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace lh {

class TfrmNote;

// The outcomes (FResult).
inline constexpr int32_t DownComplete = 0;
inline constexpr int32_t DownInvalidFile = 1;
inline constexpr int32_t DownStopped = 2;
inline constexpr int32_t DownFailed = 3;

inline constexpr int DownInvalidFileHelpContext = 42;
inline constexpr int DownFailedHelpContext = 43;

// An information box: the text, MB_ buttons and icon, the help context of its Help button (0:
// none); returns the button chosen.
using DownBox = std::function<int(HWND Owner, const std::wstring& Text, UINT Flags, int HelpContext)>;

struct DownOptions {
    net::HttpClient* Http = nullptr;  // nullptr: the window's own Winsock client
    net::HttpTimeouts Timeouts;       // of its own client
    std::string SignerSha256;         // empty: the publisher the build pins
    DownBox Box;                      // empty: the system's message box
    // The system's wrapping millisecond tick count; empty: GetTickCount.
    std::function<uint32_t()> TickCount;
};

// What the window shows of a running transfer is brought up to date at most this often (and at
// each new second, for the rate, and at the end).
inline constexpr uint32_t DownShowIntervalMs = 100;

class TfrmDown : public ui::Form {
public:
    explicit TfrmDown(TfrmNote& Note, DownOptions Options = {});

    ui::Label lblStartMsg;
    ui::Button btnStart;
    ui::Button btnClose;
    ui::Label lblMsg;
    ui::Label lblTimeTitle;
    ui::Label lblTime;
    ui::Label lblTransTitle;
    ui::Label lblTrans;

    HWND aniDown() const { return aniDown_; }
    // Where the copy strip stands in for the system's animation when that cannot play (a
    // system whose copy animation is missing or shorter than the stop frame).
    static constexpr RECT CopyStripBounds{8, 24, 280, 36};
    bool CopyStripShown() const { return copyStrip_; }
    HWND prgDown() const { return prgDown_; }
    int32_t Result() const { return FResult; }

protected:
    void CreateParams(ui::CreateParams& params) override;
    void Paint(ui::Canvas& canvas) override;

private:
    void CreateControls();
    void FormCreate();
    void FitStartText();
    void FitTimeLine();
    void btnStartClick();
    void btnCloseClick();
    bool httpMainWorkBegin(int64_t AWorkCountMax);
    bool httpMainWork(std::string_view Data, int64_t AWorkCount);
    // An outcome, or NoOutcome when the file could not be written.
    int32_t Download(const std::wstring& PartPath);
    void ShowTransfer();
    void ReportFileError(const char* What, const std::wstring& Path, DWORD Error);
    int32_t CheckDownloaded(const std::wstring& PartPath, const std::wstring& Target, KernelHandle& Held);
    void Finish(int32_t Outcome, const std::wstring& PartPath, const std::wstring& Target, KernelHandle Held);
    void ShowOutcome(int32_t Outcome);
    void StartAnimation();
    void StopAnimation();
    int ShowBox(const std::wstring& Text, UINT Flags, int HelpContext);
    void SetProgress(int Position);
    net::HttpClient& Http();

    TfrmNote& note_;
    DownOptions options_;
    std::unique_ptr<net::HttpClient> ownHttp_;
    net::HttpRequestHeaders FHeaders;
    net::HttpProxy FProxy;
    UINT MsgMainExit = 0;
    HWND aniDown_ = nullptr;
    HWND prgDown_ = nullptr;
    KernelHandle file_;
    uint32_t Tick() const { return options_.TickCount ? options_.TickCount() : GetTickCount(); }

    int progressMax_ = 100;
    int progressPos_ = 0;     // what the bar shows
    int32_t count_ = 0;       // the body's bytes so far
    uint32_t shownTick_ = 0;  // when the transfer was last shown
    bool shown_ = false;      // whether it has been since its body began
    int64_t written_ = 0;
    bool sizeOk_ = false;
    DWORD writeError_ = ERROR_SUCCESS;
    bool downloading_ = false;
    bool stopRequested_ = false;
    bool closeAsked_ = false;
    bool animationOpened_ = false;
    bool copyStrip_ = false;

    int32_t FLastPos = 0;
    uint32_t FLastTick = 0;
    int32_t FRate = 0;
    int32_t FResult = 0;
};

}  // namespace lh
