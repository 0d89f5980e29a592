#pragma once
// What the About window needs of the main window: the question before going on the Internet and
// the program's folder.
#include <string>

namespace lh {

class InternetAccessHost {
public:
    virtual ~InternetAccessHost() = default;
    // 6 (mrYes) to go on, 7 (mrNo) to stop.
    virtual int ConfirmInternetAccess(const std::wstring& Title, const std::wstring& Text, const std::wstring& Section,
                                      const std::wstring& Ident) = 0;
    // The running program's folder, with its trailing backslash.
    virtual void GetAppPath(std::wstring& S) const = 0;
};

// The question before the web site opens, from the menu or the About window.
inline constexpr const wchar_t* WebAccessTitle = L"ウェブサイト表示の確認 - るーめんあわー";
inline constexpr const wchar_t* WebAccessText =
    L"ウェブサイトを表示するにはインターネットへの接続が必要です。\r\nインターネットへ接続します。よろしいですか？";
inline constexpr const wchar_t* NewVersionAccessTitle = L"最新バージョンの確認 - るーめんあわー";
inline constexpr const wchar_t* NewVersionAccessText =
    L"最新バージョンの有無を確認をするにはインターネットへの接続が必要です。\r\nインターネットへ接続します。よろしいですか？";
inline constexpr const wchar_t* TimeServerAccessTitle = L"時刻同期の確認 - るーめんあわー";
inline constexpr const wchar_t* TimeServerAccessText =
    L"時刻の同期を行うにはインターネットへの接続が必要です。\r\nインターネットへ接続します。よろしいですか？";

}  // namespace lh
