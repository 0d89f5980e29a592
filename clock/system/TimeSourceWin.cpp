// The Windows clock: the system time in UTC and the zone information of the control panel.
#include <windows.h>

#include "clock/core/TimeSource.h"

namespace lh {
namespace {

class WindowsTimeSource final : public TimeSource {
public:
    DateTime UtcNow() override {
        SYSTEMTIME now{};
        GetSystemTime(&now);
        return EncodeDateTime(now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond,
                              now.wMilliseconds);
    }

    int32_t TimeZoneBias() override {
        // Zeroed first: on failure the structure may be left untouched, and its Bias is what counts.
        TIME_ZONE_INFORMATION zone{};
        const DWORD id = GetTimeZoneInformation(&zone);
        return TimeZoneBiasInForce(id, zone.Bias, zone.StandardBias, zone.DaylightBias);
    }
};

}  // namespace

TimeSource& SystemTimeSource() {
    static WindowsTimeSource source;
    return source;
}

}  // namespace lh
