// The clock tick, twice a second for as long as the clock runs, must not touch the heap: over
// many ticks with a fake clock, on each page the tick refreshes, it allocates nothing.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "bench/AllocationCounter.h"
#include "win/ui/MainWindowProbe.h"
#include "host/core/FakeTimeSource.h"
#include "win/platform/UiTestSupport.h"
#include "win/settings/ScratchRoot.h"

namespace {

class TickAllocationTest : public lhtest::ScratchRootTest {
protected:
    void SetUp() override {
        ScratchRootTest::SetUp();
        clock.Utc = lh::EncodeDateTime(2024, 1, 1);
        clock.Bias = -540;
    }
    void TearDown() override {
        form.reset();
        ScratchRootTest::TearDown();
    }
    // Ticks as the timer would, two an earth second.
    void Tick(int Count) {
        for (int i = 0; i < Count; ++i) {
            if (i % 2 == 0) clock.Utc = lh::AddSeconds(clock.Utc, 1);
            form->tmrClockTimer();
        }
    }

    lh::test::FakeTimeSource clock;
    std::unique_ptr<lhtest::MainWindowProbe> form;
};

TEST_F(TickAllocationTest, NoTickAllocatesOnAnyPageOrInSimpleMode) {
    form = std::make_unique<lhtest::MainWindowProbe>(lh::MainWindowOptions{.SettingsRoot = root});
    form->Show();
    lh::test::Pump();
    struct { int page; bool simple; const char* name; } cases[] = {
        {0, false, "timers"}, {1, false, "ships"},   {2, false, "guilds"},   {3, false, "race gear"},
        {4, false, "chocobos"}, {5, false, "skills"}, {6, false, "calendar"}, {1, true, "simple mode"},
    };
    for (const auto& c : cases) {
        if (c.simple && form->NormalMode()) form->actSimpleExecute();
        form->pclMain.SetActivePage(c.page);
        Tick(240);  // two minutes: every text has reached its longest form once
        const long long before = AllocationCount();
        Tick(2000);
        EXPECT_EQ(AllocationCount() - before, 0) << c.name;
    }
}

}  // namespace
