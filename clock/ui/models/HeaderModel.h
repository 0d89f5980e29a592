#pragma once
// The clock header's two time lines.
#include <cstdint>

#include "clock/core/DateTime.h"
#include "clock/core/VanaTime.h"

namespace lh {

// "%.4d/%.2d/%.2d %.2d:%.2d:%.2d" of the Vana'diel moment; Buffer holds at least 32 characters.
void FormatVanaTime(const TVanaDateTime& T, wchar_t (&Buffer)[32]);

// "yyyy/mm/dd hh:nn:ss" of a local time, with the regional date and time separators in place
// of "/" and ":" (milliseconds dropped).
void FormatEarthTime(DateTime Local, wchar_t DateSeparator, wchar_t TimeSeparator, wchar_t (&Buffer)[32]);

}  // namespace lh
