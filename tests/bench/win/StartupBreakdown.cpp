// Where the clock's start-up goes, under Wine or Windows: each part built on its own, then the
// whole window, created and shown until its first paint. Prints milliseconds; run by hand:
//   tools/wine-run.sh build/win build/win/tools/startup_breakdown.exe
#include <windows.h>

#include <cstdio>
#include <functional>

#include "clock/controls/ScrollBoxEx.h"
#include "clock/ui/frmMain.h"
#include "platform/ui/ActionBars.h"
#include "platform/ui/Forms.h"

namespace {

double Now() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return double(t.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

void Time(const char* name, const std::function<void()>& work) {
    const double start = Now();
    work();
    std::printf("%-34s %8.1f ms\n", name, Now() - start);
}

void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// A throw-away settings root, so that the measured window reads what a first start reads.
const lh::RegistryRoot Scratch{HKEY_CURRENT_USER, L"Software\\Nadrel\\Lumen Hour Startup Breakdown"};

}  // namespace

int main() {
    RegDeleteTreeW(HKEY_CURRENT_USER, Scratch.Path.c_str());
    const HINSTANCE resources = GetModuleHandleW(nullptr);
    {
        lh::ui::Form host;
        Time("empty form", [&] { host.Create({.left = 0, .top = 0, .width = 500, .height = 400}); });
        lh::TScrollBoxEx box[7];
        for (lh::TScrollBoxEx& b : box) b.Create({.parent = &host, .width = 466, .height = 160});
        lh::ui::ActionList actions;
        lh::ui::ImageList weekdays = lh::ui::ImageList::FromStripResource(resources, L"WEEKDAYS", 32);
        lh::TimerPageView timers;
        lh::ShipPageView ships;
        lh::GuildPageView guilds;
        lh::RacialPageView racial;
        lh::ChocoboPageView chocobos;
        lh::SkillPageView skills;
        lh::CalendarPageView calendar;
        Time("page: timers", [&] { timers.Create(box[0], actions, resources, {.SettingsRoot = Scratch}); });
        Time("page: ships", [&] { ships.Create(box[1], resources); });
        Time("page: guilds", [&] { guilds.Create(box[2], resources, weekdays); });
        Time("page: race gear", [&] { racial.Create(box[3]); });
        Time("page: chocobos", [&] { chocobos.Create(box[4]); });
        Time("page: skills", [&] { skills.Create(box[5], L"C:\\nowhere\\skill.ini"); });
        Time("page: calendar", [&] { calendar.Create(box[6], resources, {.ProgramPath = L"C:\\nowhere\\lumenhour.exe"}); });
    }
    RegDeleteTreeW(HKEY_CURRENT_USER, Scratch.Path.c_str());
    const double start = Now();
    auto main = std::make_unique<lh::TfrmMain>(lh::MainWindowOptions{.SettingsRoot = Scratch});
    const double created = Now();
    main->Show();
    UpdateWindow(main->Handle());
    Pump();
    const double shown = Now();
    std::printf("%-34s %8.1f ms\n", "main window: created", created - start);
    std::printf("%-34s %8.1f ms\n", "main window: shown and painted", shown - created);
    main.reset();
    RegDeleteTreeW(HKEY_CURRENT_USER, Scratch.Path.c_str());
    return 0;
}
