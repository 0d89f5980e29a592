#pragma once
// The main window over a scratch settings root and a scratch program folder, with a fake clock
// at 2024-01-01 00:00 UTC in Japan.
#include <memory>
#include <string>

#include "win/ui/MainWindowProbe.h"
#include "host/core/FakeTimeSource.h"
#include "win/platform/UiTestSupport.h"
#include "win/timers/TimerStoreFixture.h"

namespace lhtest {

class MainWindowInFolderTest : public TimerStoreTest {
protected:
    void SetUp() override {
        TimerStoreTest::SetUp();
        clock.Utc = lh::EncodeDateTime(2024, 1, 1);
        clock.Bias = -540;
    }
    void TearDown() override {
        form.reset();
        TimerStoreTest::TearDown();
    }
    // A new window whose program lies at Program (by default in the scratch folder).
    lhtest::MainWindowProbe& Open(const std::wstring& Program = {}) {
        form.reset();
        form = std::make_unique<lhtest::MainWindowProbe>(lh::MainWindowOptions{
            .SettingsRoot = root, .ProgramPath = Program.empty() ? InFolder(L"lumenhour.exe") : Program});
        return *form;
    }
    void Show() {
        form->Show();
        lh::test::Pump();
    }

    lh::test::FakeTimeSource clock;
    std::unique_ptr<lhtest::MainWindowProbe> form;
};

}  // namespace lhtest
