// One refresh of the ship page (27 cells) and of the guild page (13 rows), as the clock tick runs
// them: the Vana'diel moment from the tick's clock snapshot, then the page model. The clock moves
// on half a second per iteration, so the texts change as they do on screen. Each benchmark counts
// the heap allocations inside its timed loop (allocs/op; it must be 0).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "clock/ui/models/GuildPageModel.h"
#include "clock/ui/models/ShipPageModel.h"

namespace {

constexpr int64_t HalfSecondMs = 500;

template <class Model>
void RefreshPage(benchmark::State& state) {
    Model model;
    lh::EarthClockSnapshot now{lh::EncodeDateTime(2024, 1, 1, 12, 34, 56, 789), -540};
    lh::TVanaDateTime t;
    // One refresh before counting: the steady state is what every later tick costs.
    lh::VanaDateTimeOf(now, t);
    model.Refresh(t, now);
    const long long before = AllocationCount();
    for (auto _ : state) {
        now.Utc.Milliseconds += HalfSecondMs;
        lh::VanaDateTimeOf(now, t);
        model.Refresh(t, now);
        benchmark::DoNotOptimize(model);
        benchmark::ClobberMemory();
    }
    state.counters["allocs/op"] =
        benchmark::Counter(double(AllocationCount() - before) / double(state.iterations()));
}

void BM_ShipPageRefresh(benchmark::State& state) { RefreshPage<lh::ShipPageModel>(state); }
BENCHMARK(BM_ShipPageRefresh);

void BM_GuildPageRefresh(benchmark::State& state) { RefreshPage<lh::GuildPageModel>(state); }
BENCHMARK(BM_GuildPageRefresh);

}  // namespace
