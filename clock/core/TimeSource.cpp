/*
 * The installed source is one atomic pointer, and null stands for the system source, so readers
 * and SetTimeSource both fall back to SystemTimeSource.
 */
#include "clock/core/TimeSource.h"

#include <atomic>

namespace lh {
namespace {
std::atomic<TimeSource*> installedSource{nullptr};
}  // namespace

TimeSource& CurrentTimeSource() {
    TimeSource* source = installedSource.load(std::memory_order_acquire);
    return source ? *source : SystemTimeSource();
}

TimeSource* SetTimeSource(TimeSource* Source) {
    TimeSource* previous = installedSource.exchange(Source, std::memory_order_acq_rel);
    return previous ? previous : &SystemTimeSource();
}

}  // namespace lh
