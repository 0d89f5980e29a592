// The host clock for the native build: the C library's time and local-time conversion.
#include <chrono>
#include <ctime>

#include "clock/core/TimeSource.h"

namespace lh {
namespace {

// 0001-01-01 to 1970-01-01, the epoch of the system clock.
constexpr int64_t UnixEpochMilliseconds = EncodeDate(1970, 1, 1).Milliseconds;

class HostTimeSource final : public TimeSource {
public:
    DateTime UtcNow() override {
        using namespace std::chrono;
        const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
        return {UnixEpochMilliseconds + sinceEpoch.count()};
    }

    int32_t TimeZoneBias() override {
        // tm_gmtoff already holds the daylight shift when it is in force.
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        if (localtime_r(&now, &local) == nullptr) return 0;
        return int32_t(-local.tm_gmtoff / 60);
    }
};

}  // namespace

TimeSource& SystemTimeSource() {
    static HostTimeSource source;
    return source;
}

}  // namespace lh
