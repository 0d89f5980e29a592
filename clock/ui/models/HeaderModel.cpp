/*
 * Formats the header's two time lines into 32-character wide buffers with swprintf. The earth line
 * first splits the DateTime into fields and leaves out the milliseconds.
 */
#include "clock/ui/models/HeaderModel.h"

#include <cwchar>

namespace lh {

void FormatVanaTime(const TVanaDateTime& T, wchar_t (&Buffer)[32]) {
    std::swprintf(Buffer, 32, L"%.4d/%.2d/%.2d %.2d:%.2d:%.2d", T.Year, T.Month, T.Day, T.Hour, T.Minute, T.Second);
}

void FormatEarthTime(DateTime Local, wchar_t DateSeparator, wchar_t TimeSeparator, wchar_t (&Buffer)[32]) {
    const DateTimeFields f = DecodeDateTime(Local);
    // %lc takes a wint_t, so each separator is cast before it is passed through the variadic call.
    std::swprintf(Buffer, 32, L"%.4d%lc%.2d%lc%.2d %.2d%lc%.2d%lc%.2d", f.Year, wint_t(DateSeparator), f.Month,
                  wint_t(DateSeparator), f.Day, f.Hour, wint_t(TimeSeparator), f.Minute, wint_t(TimeSeparator),
                  f.Second);
}

}  // namespace lh
