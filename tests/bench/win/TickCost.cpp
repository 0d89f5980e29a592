// The work of one clock tick over many simulated seconds, under Wine or Windows: the main window
// shown on its first page, a fake clock two ticks an earth second, labels set and no paint.
// Prints microseconds a tick; run by hand:
//   tools/wine-run.sh build/win build/win/tools/tick_cost.exe
#include <windows.h>

#include <cstdio>
#include <memory>

#include "tests/bench/win/PerformanceClock.h"
#include "host/core/FakeTimeSource.h"
#include "win/platform/UiTestSupport.h"
#include "win/ui/MainWindowProbe.h"

namespace {

// A throw-away settings root, so that the measured window reads what a first start reads.
const lh::RegistryRoot Scratch{HKEY_CURRENT_USER, L"Software\\Nadrel\\Lumen Hour Tick Cost"};

}  // namespace

int main() {
    RegDeleteTreeW(HKEY_CURRENT_USER, Scratch.Path.c_str());
    lh::test::FakeTimeSource clock;
    clock.Utc = lh::EncodeDateTime(2024, 1, 1);
    clock.Bias = -540;
    {
        auto main = std::make_unique<lhtest::MainWindowProbe>(lh::MainWindowOptions{.SettingsRoot = Scratch});
        main->Show();
        lh::test::Pump();
        constexpr int Ticks = 2000;
        const double start = lhbench::PerformanceMs();
        for (int i = 0; i < Ticks; ++i) {
            if (i % 2 == 0) clock.Utc = lh::AddSeconds(clock.Utc, 1);
            main->tmrClockTimer();
        }
        const double us = (lhbench::PerformanceMs() - start) * 1000.0 / Ticks;
        std::printf("clock tick: %.2f us (labels set, no paint)\n", us);
    }
    RegDeleteTreeW(HKEY_CURRENT_USER, Scratch.Path.c_str());
    return 0;
}
