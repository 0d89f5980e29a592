// The calendar arithmetic of every clock tick and calendar row, with a fixed clock. Each benchmark
// also counts the heap allocations made inside its timed loop (reported as allocs/op; it must be 0).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "clock/core/TimeSource.h"
#include "clock/core/VanaTime.h"

namespace {

class FixedTimeSource : public lh::TimeSource {
public:
    lh::DateTime UtcNow() override { return Utc; }
    int32_t TimeZoneBias() override { return Bias; }
    lh::DateTime Utc = lh::EncodeDateTime(2024, 1, 1, 12, 34, 56, 789);
    int32_t Bias = -540;
};

// Installs the fixed clock for one benchmark and reports the allocations of its loop.
class Scope {
public:
    explicit Scope(benchmark::State& state) : state_(state), previous_(lh::SetTimeSource(&clock_)) {}
    ~Scope() { lh::SetTimeSource(previous_); }
    void Start() { start_ = AllocationCount(); }
    void Stop() {
        const double count = double(AllocationCount() - start_);
        state_.counters["allocs/op"] = benchmark::Counter(count / double(state_.iterations()));
    }

private:
    benchmark::State& state_;
    FixedTimeSource clock_;
    lh::TimeSource* previous_;
    long long start_ = 0;
};

void BM_SecondsToVana(benchmark::State& state) {
    Scope scope(state);
    int64_t s = lh::GetVanaBaseSeconds();
    lh::TVanaDateTime t;
    scope.Start();
    for (auto _ : state) {
        lh::SecondsToVana(t, s);
        benchmark::DoNotOptimize(t);
        s += 25;
    }
    scope.Stop();
}
BENCHMARK(BM_SecondsToVana);

void BM_VanaToSeconds(benchmark::State& state) {
    Scope scope(state);
    lh::TVanaDateTime t{1444, 1, 5, 8, 59, 35, 4, 7};
    scope.Start();
    for (auto _ : state) {
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(lh::VanaToSeconds(t));
        t.Second = (t.Second + 1) & 63;
    }
    scope.Stop();
}
BENCHMARK(BM_VanaToSeconds);

void BM_VanaToEarthTime(benchmark::State& state) {
    Scope scope(state);
    int32_t day = 5;
    scope.Start();
    for (auto _ : state) {
        benchmark::DoNotOptimize(lh::VanaToEarthTime(1444, 1, day, 23, 59, 59));
        day = (day + 1) & 31;
    }
    scope.Stop();
}
BENCHMARK(BM_VanaToEarthTime);

void BM_GetVanaDateTime(benchmark::State& state) {
    Scope scope(state);
    lh::TVanaDateTime t;
    scope.Start();
    for (auto _ : state) {
        lh::GetVanaDateTime(t);
        benchmark::DoNotOptimize(t);
    }
    scope.Stop();
}
BENCHMARK(BM_GetVanaDateTime);

}  // namespace
