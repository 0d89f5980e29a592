#pragma once
// The earth clock as the calendar routines see it: UTC now and the time-zone bias in force now.
// One real source per platform; tests install their own to set any moment and any bias.
#include <cstdint>

#include "clock/core/DateTime.h"

namespace lh {

class TimeSource {
public:
    virtual ~TimeSource() = default;
    // The current UTC date and time, with milliseconds.
    virtual DateTime UtcNow() = 0;
    // Minutes to add to local time to get UTC, as in force now.
    virtual int32_t TimeZoneBias() = 0;
};

// The platform's clock and time-zone settings.
TimeSource& SystemTimeSource();

// The source the calendar routines read; the system one unless replaced.
TimeSource& CurrentTimeSource();

// Installs Source (nullptr: the system one again) and returns the one it replaces.
// Meant for start-up and tests, not for a clock that is being read on another thread.
TimeSource* SetTimeSource(TimeSource* Source);

// Zone states as GetTimeZoneInformation reports them.
inline constexpr uint32_t TimeZoneIdUnknown = 0;
inline constexpr uint32_t TimeZoneIdStandard = 1;
inline constexpr uint32_t TimeZoneIdDaylight = 2;

// The bias in force for a reported zone state: standard and daylight time add their own bias;
// an undetermined zone or a failed query gives the base bias alone.
constexpr int32_t TimeZoneBiasInForce(uint32_t ZoneId, int32_t Bias, int32_t StandardBias, int32_t DaylightBias) {
    switch (ZoneId) {
    case TimeZoneIdStandard: return Bias + StandardBias;
    case TimeZoneIdDaylight: return Bias + DaylightBias;
    default: return Bias;
    }
}

}  // namespace lh
