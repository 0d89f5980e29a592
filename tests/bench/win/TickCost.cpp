// The work of one clock tick over many simulated seconds, under Wine or Windows: the main window
// shown on each page and in simple mode, a fake clock two ticks an earth second, labels set and
// no paint.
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
        const auto tick = [&](int Count) {
            for (int i = 0; i < Count; ++i) {
                if (i % 2 == 0) clock.Utc = lh::AddSeconds(clock.Utc, 1);
                main->tmrClockTimer();
            }
        };
        const struct {
            int page;
            bool simple;
            const char* name;
        } cases[] = {
            {0, false, "timers"},   {1, false, "ships"},  {2, false, "guilds"},   {3, false, "race gear"},
            {4, false, "chocobos"}, {5, false, "skills"}, {6, false, "calendar"}, {1, true, "simple mode"},
        };
        for (const auto& c : cases) {
            if (c.simple && main->NormalMode()) main->actSimpleExecute();
            main->pclMain.SetActivePage(c.page);
            tick(240);  // every text has reached its longest form once
            constexpr int Ticks = 2000;
            const double start = lhbench::PerformanceMs();
            tick(Ticks);
            const double us = (lhbench::PerformanceMs() - start) * 1000.0 / Ticks;
            std::printf("clock tick on %-12s %7.2f us (labels set, no paint)\n", c.name, us);
        }
    }
    RegDeleteTreeW(HKEY_CURRENT_USER, Scratch.Path.c_str());
    return 0;
}
