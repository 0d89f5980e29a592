// Where the clock's start-up goes, under Wine or Windows: each part built on its own, then the
// whole window, created and shown until its first paint. Prints milliseconds; run by hand:
//   tools/wine-run.sh build/win build/win/tools/startup_breakdown.exe
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <functional>

#include "clock/controls/ScrollBoxEx.h"
#include "clock/ui/frmMain.h"
#include "clock/ui/frmMoon.h"
#include "clock/ui/frmWeek.h"
#include "platform/ui/ActionBars.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "tests/bench/win/PerformanceClock.h"

namespace {

double Now() { return lhbench::PerformanceMs(); }

// Under Wine the resident anonymous memory of the process, read from the host's /proc (Wine does
// not count private bytes); on Windows the private bytes. In KiB.
long PrivateKiB() {
    // The open succeeds only under Wine, where the Z: drive reaches the host's files; on Windows
    // it fails and the function falls through to the process memory counters.
    if (FILE* status = _wfopen(L"Z:\\proc\\self\\status", L"r")) {
        char line[256];
        // Stays 0 if no RssAnon line is found, so a missing field reads as zero KiB rather than an
        // error.
        long kib = 0;
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "RssAnon: %ld", &kib) == 1) break;
        std::fclose(status);
        return kib;
    }
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof(counters);
    // The extended structure is passed as its base type with its full size, which is what fills
    // PrivateUsage; bytes are then divided into KiB.
    K32GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                            sizeof(counters));
    return long(counters.PrivateUsage / 1024);
}

void Time(const char* name, const std::function<void()>& work) {
    // The name goes to the debugger output first, so a trace can be lined up with the part being
    // timed; the KiB change may be negative, hence the signed format.
    OutputDebugStringA(name);
    const long before = PrivateKiB();
    const double start = Now();
    work();
    std::printf("%-34s %8.1f ms %+7ld KiB\n", name, Now() - start, PrivateKiB() - before);
}

void Pump() {
    MSG msg;
    // Drains only what is already queued and never waits, so it returns as soon as the thread's
    // queue is empty.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// A throw-away settings root, so that the measured window reads what a first start reads.
const lh::RegistryRoot Scratch{HKEY_CURRENT_USER, L"Software\\Nadrel\\Lumen Hour Startup Breakdown"};

}  // namespace

int main() {
    std::printf("%-34s %8ld KiB\n", "process: anonymous memory at main", PrivateKiB());
    // Cleared before anything is built, so every part and the main window start from absent
    // settings.
    RegDeleteTreeW(HKEY_CURRENT_USER, Scratch.Path.c_str());
    const HINSTANCE resources = GetModuleHandleW(nullptr);
    {
        lh::ui::Form host;
        Time("empty form", [&] { host.Create({.left = 0, .top = 0, .width = 500, .height = 400}); });
        // One scroll box per page, in the order the pages are timed below; box[0] also hosts the
        // bare controls.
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
        {
            // What the timer page is made of, alone: its windowed controls and its labels' fonts.
            lh::ui::ComboBox combos[12];
            lh::ui::Button buttons[24];
            lh::ui::Label labels[36];
            Time("controls: 12 combo boxes", [&] {
                for (lh::ui::ComboBox& c : combos) c.Create({.parent = &box[0], .width = 144, .height = 20});
            });
            Time("controls: 24 buttons", [&] {
                for (lh::ui::Button& b : buttons) b.Create({.parent = &box[0], .width = 88, .height = 21});
            });
            Time("controls: 36 labels, own fonts", [&] {
                int n = 0;
                for (lh::ui::Label& l : labels) {
                    l.Create({.parent = &box[0]});
                    lh::ui::Font font = l.Font();
                    font.SetName(L"Arial");
                    // Alternates two sizes: n=0 gives -13, n=1 gives -21, n=2 gives -13 again, so
                    // half the labels get each font.
                    font.SetHeight(-(13 + 8 * (n++ % 2)));
                    font.SetStyle({lh::ui::fsBold});
                    l.SetFont(font);
                }
            });
        }
        Time("page: timers", [&] { timers.Create(box[0], actions, resources, {.SettingsRoot = Scratch}); });
        Time("page: ships", [&] { ships.Create(box[1], resources); });
        Time("page: guilds", [&] { guilds.Create(box[2], resources, weekdays); });
        Time("page: race gear", [&] { racial.Create(box[3]); });
        Time("page: chocobos", [&] { chocobos.Create(box[4]); });
        Time("page: skills", [&] { skills.Create(box[5], L"C:\\nowhere\\skill.ini"); });
        Time("page: calendar", [&] { calendar.Create(box[6], resources, {.ProgramPath = L"C:\\nowhere\\lumenhour.exe"}); });
    }
    // Cleared again so that whatever the timer page left under the scratch root does not reach the
    // main window.
    RegDeleteTreeW(HKEY_CURRENT_USER, Scratch.Path.c_str());
    OutputDebugStringA("main window: created");
    const long before = PrivateKiB();
    const double start = Now();
    // Timed by hand rather than through Time, because creation and showing are reported apart with
    // the popups' time left out of both.
    auto main = std::make_unique<lh::TfrmMain>(lh::MainWindowOptions{.SettingsRoot = Scratch});
    const double created = Now();
    std::unique_ptr<lh::TfrmWeek> week;
    std::unique_ptr<lh::TfrmMoon> moon;
    Time("popups: weekday and moon", [&] {
        week = std::make_unique<lh::TfrmWeek>(main->headerPopups, resources);
        moon = std::make_unique<lh::TfrmMoon>(main->headerPopups, resources);
    });
    const double popups = Now();
    OutputDebugStringA("main window: shown and painted");
    main->Show();
    // Forces the first paint at once; the pump then handles what showing queued, and both fall
    // inside the shown time.
    UpdateWindow(main->Handle());
    Pump();
    const double shown = Now();
    std::printf("%-34s %8.1f ms\n", "main window: created", created - start);
    std::printf("%-34s %8.1f ms\n", "main window: shown and painted", shown - popups);
    std::printf("%-34s %8ld KiB\n", "main window: private bytes added", PrivateKiB() - before);
    int topLevel = 0, children = 0;
    // Counts every top-level window of this thread, hidden popups included; the child count below
    // includes all descendants of the main window.
    EnumThreadWindows(GetCurrentThreadId(), [](HWND h, LPARAM n) { ++*reinterpret_cast<int*>(n); return TRUE; },
                      reinterpret_cast<LPARAM>(&topLevel));
    EnumChildWindows(main->Handle(), [](HWND, LPARAM n) { ++*reinterpret_cast<int*>(n); return TRUE; },
                     reinterpret_cast<LPARAM>(&children));
    std::printf("%-34s %8d\n", "main window: child windows", children);
    std::printf("%-34s %8d\n", "thread: top-level windows", topLevel);
    std::printf("%-34s %8ld KiB\n", "process: anonymous memory shown", PrivateKiB());
    // The popups go before the main window, since both were built on its headerPopups.
    week.reset();
    moon.reset();
    main.reset();
    // Leaves no scratch settings behind after the run.
    RegDeleteTreeW(HKEY_CURRENT_USER, Scratch.Path.c_str());
    return 0;
}
