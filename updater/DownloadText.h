#pragma once
// The download window's texts: the caption's percentage, sizes in bytes, KB, MB and GB, and the
// remaining-time line.
#include <cstdint>
#include <string>
#include <vector>

namespace lh {

// "57% / 完了しました", "0% / 完了しました" while the share rounds to 0. Max is never 0.
void GetPercentText(int32_t Max, int32_t Count, std::wstring& S);
// A unit from 0.9 of it on, up to two decimals without trailing zeros: 921 -> "921 bytes",
// 922 -> "0.9 KB", 943719 -> "0.9 MB".
void FormatSize(int32_t Size, std::wstring& S);
// "<seconds> 秒 (<Max> 中の <Count> をコピーしました)"; while Rate is 0 no time is known, and
// the line is only "<Max> 中の <Count> をコピーしました".
void GetRemainText(int32_t Max, int32_t Count, int32_t Rate, std::wstring& S);
// The longest lines GetRemainText can give, one for each unit of the sizes, every digit written
// as Digit: the widest of them, with a font's widest digit, is the room the line needs.
std::vector<std::wstring> LongestRemainTexts(wchar_t Digit);

}  // namespace lh
