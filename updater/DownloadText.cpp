#include "updater/DownloadText.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

namespace lh {
namespace {

// "#,##0.##": thousands separators, at least one integer digit, at most two decimals.
std::wstring FormatTwoDecimals(double Value) {
    const bool negative = Value < 0;
    const long long hundredths = std::llround(std::fabs(Value) * 100.0);
    std::wstring digits = std::to_wstring(hundredths / 100);
    std::wstring whole;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) whole += L',';
        whole += digits[i];
    }
    std::wstring text = (negative && hundredths != 0 ? L"-" : L"") + whole;
    const long long fraction = hundredths % 100;
    if (fraction != 0) {
        text += L'.';
        text += wchar_t(L'0' + fraction / 10);
        if (fraction % 10 != 0) text += wchar_t(L'0' + fraction % 10);
    }
    return text;
}

// Seconds empty: no time known yet.
std::wstring RemainLine(const std::wstring& Seconds, const std::wstring& Max, const std::wstring& Count) {
    const std::wstring copied = Max + L" 中の " + Count + L" をコピーしました";
    return Seconds.empty() ? copied : Seconds + L" 秒 (" + copied + L")";
}

}  // namespace

void GetPercentText(int32_t Max, int32_t Count, std::wstring& S) {
    const long long percent = std::llround(double(Count) / double(Max) * 100.0);
    S = std::to_wstring(percent) + L"% / 完了しました";
}

void FormatSize(int32_t Size, std::wstring& S) {
    if (Size >= 966367642)
        S = FormatTwoDecimals(Size / 1073741824.0) + L" GB";
    else if (Size >= 943719)
        S = FormatTwoDecimals(Size / 1048576.0) + L" MB";
    else if (Size >= 922)
        S = FormatTwoDecimals(Size / 1024.0) + L" KB";
    else
        S = std::to_wstring(Size) + L" bytes";
}

void GetRemainText(int32_t Max, int32_t Count, int32_t Rate, std::wstring& S) {
    std::wstring max, count;
    FormatSize(Max, max);
    FormatSize(Count, count);
    S = RemainLine(Rate != 0 ? std::to_wstring((int64_t(Max) - Count) / Rate + 1) : std::wstring(), max, count);
}

std::vector<std::wstring> LongestRemainTexts(wchar_t Digit) {
    // Ten digits of seconds: (Max - Count) div Rate + 1 reaches 2^31. Each unit at its longest:
    // three whole digits and two decimals up to 0.9 of the next unit, one whole digit in GB.
    const std::wstring seconds(10, Digit);
    std::vector<std::wstring> lines;
    for (const int32_t size : {921, 942000, 964000000, 2100000000}) {
        std::wstring text;
        FormatSize(size, text);
        std::replace_if(text.begin(), text.end(), [](wchar_t c) { return std::iswdigit(c); }, Digit);
        lines.push_back(RemainLine(seconds, text, text));
    }
    return lines;
}

}  // namespace lh
