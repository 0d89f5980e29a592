#include "updater/DownloadText.h"

#include <cmath>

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
    const std::wstring copied = max + L" 中の " + count + L" をコピーしました";
    S = Rate != 0 ? std::to_wstring((int64_t(Max) - Count) / Rate + 1) + L" 秒 (" + copied + L")" : copied;
}

}  // namespace lh
