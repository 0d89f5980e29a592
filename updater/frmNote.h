#pragma once
// The notice window, the module's main form: its creation checks the maker's server for a newer
// version, writes the result into the notice and slides it up at the bottom of the screen, on
// the side away from the clock. It stays 8 seconds, slides down and closes, which ends the
// module. A click on a new version opens the download window; on a failure, the clock's help.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "clock/controls/ImageEx.h"
#include "clock/settings/InternetSettings.h"
#include "clock/settings/SettingsTree.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "updater/NoteThreads.h"
#include "updater/frmDown.h"

namespace lh {

inline constexpr const wchar_t* NetMutexName = L"LUMEN-HOUR-Net-by-Nadrel";
inline constexpr const wchar_t* NetApplicationTitle = L"ネットワーク - るーめんあわー";
inline constexpr const wchar_t* NoteWindowClass = L"TfrmNote";
inline constexpr const wchar_t* ClockWindowClass = L"TfrmMain";
inline constexpr const wchar_t* ClockWindowCaption = L"るーめんあわー";

// The notice states (FState).
inline constexpr int32_t NoteStateNone = 0;        // no "/u:": closes unseen
inline constexpr int32_t NoteStateUpToDate = 1;
inline constexpr int32_t NoteStateNewVersion = 2;
inline constexpr int32_t NoteStateNoAnswer = 10;   // the server gave no usable answer
inline constexpr int32_t NoteStateInvalid = 11;    // the answer is no update-information file
inline constexpr int32_t NoteStateOtherError = 99;

// "Lumen Hour /" followed by the program file's ProductVersion, nothing between.
void GetUserAgent(const std::wstring& ExeName, std::wstring& Agent);

// The version check ends after 120 s however the server trickles its answer.
inline constexpr net::HttpTimeouts CheckTimeouts{.TotalMs = 120000};

struct NoteOptions {
    std::vector<std::wstring> Arguments;  // the command line after the program name
    std::wstring ProgramPath;             // the module's executable
    HINSTANCE Resources = nullptr;        // where "BM_SKYBG" and "NOTEICON" are
    std::wstring UpdateInfoURL;           // where new.dat is fetched (GetUpdateInfoURL)
    RegistryRoot SettingsRoot = DefaultSettingsRoot();
    RegistryRoot InternetSettingsRoot = DefaultInternetSettingsRoot();
    net::HttpClient* Http = nullptr;      // nullptr: the notice's own Winsock client
    net::HttpTimeouts Timeouts = CheckTimeouts;  // of its own client
    HWND Owner = nullptr;                 // the application's window
    DownOptions Download;                 // for the download window
};

class TfrmNote : public ui::Form {
public:
    explicit TfrmNote(NoteOptions Options);
    ~TfrmNote() override;

    TImageEx imgBg;
    TImageEx imgIcon;
    ui::Label lblMsg;
    ui::Label lblCap;
    ui::Label lblVerUp;
    ui::Timer tmrCount;
    ui::Timer tmrFree;

    int32_t State() const { return FState; }
    // What the download window reads: line 3 and line 4 of new.dat.
    const std::string& DownloadURL() const { return FDownloadURL; }
    int32_t FileSize() const { return FFileSize; }
    // The folder of the module's executable, with its trailing backslash.
    void GetAppPath(std::wstring& Path) const;
    // The proxy of an HTTP client from the settings (also for the download window's client).
    void SetProxy(net::HttpProxy& Proxy) const;
    // The application's help file: "lumenhour.hlp" beside the module.
    const std::wstring& HelpFile() const { return FHelpFile; }
    bool OpeningStarted() const { return FOpenThread != nullptr; }
    bool ClosingStarted() const { return FCloseThread != nullptr; }

protected:
    void CreateParams(ui::CreateParams& params) override;
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void VisibleChanged() override;
    bool CloseQuery() override;

private:
    void CreateControls();
    void FormCreate();
    int32_t CheckNewVersion(std::string& NewVersion, std::string& DownloadURL, int32_t& FileSize);
    void ShowCheckError(int32_t Result);
    void FitMessage(const RECT& Work);
    void PlaceAtBottom(int32_t X, const RECT& Work);
    void FormShow();
    void FormDestroy();
    void tmrCountTimer();
    void tmrFreeTimer();
    void lblMsgClick();
    void lblCapClick();
    void lblMsgMouseEnter();
    void lblMsgMouseLeave();
    void lblMsgMouseDown();
    void lblMsgMouseUp();
    void PressMessage(int delta);
    void HoverCaption(ui::Label& label, bool inside);
    net::HttpClient& Http();

    NoteOptions options_;
    std::unique_ptr<net::HttpClient> ownHttp_;
    net::HttpRequestHeaders FHeaders;
    net::HttpProxy FProxy;
    std::wstring FHelpFile;
    UINT MsgNetworkExit = 0, MsgNetworkError0 = 0, MsgNetworkError1 = 0, MsgNetworkError2 = 0;

    std::unique_ptr<TOpenForm> FOpenThread;
    std::unique_ptr<TCloseForm> FCloseThread;
    std::wstring FCurrentVersion;
    int32_t FState = NoteStateNone;
    std::string FDownloadURL;
    int32_t FFileSize = 0;
};

}  // namespace lh
