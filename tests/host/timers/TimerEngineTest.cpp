#include "clock/ui/models/TimerEngine.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace lh {
inline void PrintTo(const CellText& t, std::ostream* os) { *os << '"' << t.View() << '"'; }
}  // namespace lh

namespace {

using lh::TAlarmSet;
using lh::TickTimerSwitch;
using lh::TimerUpdate;
using lh::TTimerSet;

constexpr uint32_t Black = lh::TimerColorNormal;
constexpr uint32_t Orange = lh::TimerColorMark0;
constexpr uint32_t DarkOrange = lh::TimerColorMark1;
constexpr uint32_t Red = lh::TimerColorMark2;
constexpr uint32_t Olive = lh::TimerColorPaused;

TTimerSet Set(const char* Name, std::string_view Kind, int32_t Timer, int32_t First, int32_t Middle, int32_t Last) {
    TTimerSet s;
    s.Name = Name;
    s.Kind = Kind;
    s.Timer = Timer;
    s.Sections[0] = First;
    s.Sections[1] = Middle;
    s.Sections[2] = Last;
    return s;
}

const TTimerSet Countdown15 = Set("15秒", lh::KindCountdown, 15, 0, 0, 5);
const TTimerSet Countdown60 = Set("1分", lh::KindCountdown, 60, 30, 15, 5);
const TTimerSet Stopwatch = Set("ストップウォッチ", lh::KindStopwatch, 0, 0, 0, 0);
const TTimerSet ChainLv10 = Set("チェーン 敵Lv10", lh::KindChainTime, 10, 60, 30, 15);

struct Point {
    const char* File;
    int32_t Second;
};

TAlarmSet Alarm(std::initializer_list<Point> Points) {
    TAlarmSet a;
    a.Enabled = true;
    a.Name = "test";
    int i = 0;
    for (const Point& p : Points) {
        a.Sections[i].Filename = p.File;
        a.Sections[i].Enabled = *p.File != 0;
        a.Sections[i].Second = p.Second;
        ++i;
    }
    return a;
}

class TimerEngineTest : public testing::Test {
protected:
    // The list was filled and Set chosen in it.
    TimerUpdate Load(int Slot, const TTimerSet& S) {
        TimerUpdate u;
        engine.ReloadSet(Slot, &S, S.Name, u);
        return u;
    }
    TimerUpdate Start(int Slot, uint32_t Now, int Hour = 12, int Minute = 34, int Second = 56) {
        TimerUpdate u;
        lh::DateTimeFields local{2024, 5, 6, Hour, Minute, Second, 789};
        engine.Start(Slot, Now, local, u);
        return u;
    }
    TimerUpdate Reset(int Slot) {
        TimerUpdate u;
        engine.Reset(Slot, u);
        return u;
    }
    TimerUpdate Tick(uint32_t Now) {
        TimerUpdate u;
        engine.Tick(Now, u);
        return u;
    }
    void Bind(int Slot, const TAlarmSet& A) {
        std::array<TAlarmSet, lh::TimerSlotCount> alarms{};
        alarms[size_t(Slot - 1)] = A;
        engine.SetSlotAlarms(alarms);
    }
    std::vector<std::string> Sounds(const TimerUpdate& U) const {
        std::vector<std::string> files;
        for (int i = 0; i < U.SoundCount; ++i)
            files.push_back(engine.Alarm(U.Sounds[size_t(i)].Slot).Sections[U.Sounds[size_t(i)].Point].Filename);
        return files;
    }
    std::string TimeText(int Slot) const { return std::string(engine.Cell(Slot).TimeText.View()); }
    std::string Caption(int Slot) const { return std::string(engine.Cell(Slot).StartCaption.View()); }
    std::string StartTime(int Slot) const { return std::string(engine.Cell(Slot).StartTimeText.View()); }
    uint32_t Color(int Slot) const { return engine.Cell(Slot).TimeColor; }

    lh::TimerEngine engine;
};

TEST_F(TimerEngineTest, FreshSlotsShowZeroAndTheirStartKey) {
    for (int n = 1; n <= lh::TimerSlotCount; ++n) {
        EXPECT_EQ(TimeText(n), "00:00");
        EXPECT_EQ(StartTime(n), "00:00:00");
        EXPECT_EQ(Caption(n), "スタート [F" + std::to_string(n) + "]");
        EXPECT_EQ(engine.Cell(n).NumberColor, Black);
    }
    EXPECT_EQ(lh::TimerNumberText(12), "12.");
    EXPECT_EQ(lh::TimerStartHint(7), "タイマー7. をスタートします。(F7)");
    EXPECT_EQ(lh::TimerResetHint(12), "タイマー12. をリセットします。(Ctrl+F12)");
    EXPECT_FALSE(engine.TickTimerEnabled());
}

TEST_F(TimerEngineTest, LoadingShowsTheFullPeriodAndGreysTheNumber) {
    TimerUpdate u = Load(2, Countdown15);
    EXPECT_EQ(TimeText(2), "00:15");
    EXPECT_EQ(engine.Cell(2).NumberColor, lh::TimerNumberColorLoaded);
    EXPECT_TRUE(engine.Cell(2).ActionsEnabled);
    EXPECT_EQ(u.ChangedFields(2), lh::CellTimeText | lh::CellNumberColor);
    EXPECT_EQ(u.ChangedFields(1), 0);
    EXPECT_EQ(u.TickTimer, TickTimerSwitch::Unchanged);

    Load(3, Set("2時間", lh::KindCountdown, 7200, 60, 30, 15));
    EXPECT_EQ(TimeText(3), "120:00");
}

// The built-in 15-second countdown, started at tick 1000.
TEST_F(TimerEngineTest, FifteenSecondCountdown) {
    Load(2, Countdown15);
    TimerUpdate started = Start(2, 1000, 9, 8, 7);
    EXPECT_EQ(started.TickTimer, TickTimerSwitch::Restart);
    EXPECT_EQ(Caption(2), "リスタート [F2]");
    EXPECT_EQ(StartTime(2), "09:08:07");
    EXPECT_FALSE(engine.Cell(2).ListEnabled);
    EXPECT_TRUE(engine.Item(2).Running);

    struct Step {
        uint32_t Elapsed;
        const char* Text;
        uint32_t Color;
        bool Running;
    };
    const Step steps[] = {
        {100, "00:14", Black, true},   {9000, "00:06", Black, true},   {9001, "00:05", Red, true},
        {10000, "00:05", Red, true},   {14000, "00:01", Red, true},    {14001, "00:00", Red, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Elapsed);
        TimerUpdate u = Tick(1000 + s.Elapsed);
        EXPECT_EQ(TimeText(2), s.Text);
        EXPECT_EQ(Color(2), s.Color);
        EXPECT_EQ(engine.Item(2).Running, s.Running);
        EXPECT_EQ(u.TickTimer, TickTimerSwitch::Unchanged);
    }
    // Ended: the list is free again and the caption offers a restart from the full length.
    EXPECT_TRUE(engine.Cell(2).ListEnabled);
    EXPECT_EQ(Caption(2), "リスタート [F2]");
    EXPECT_EQ(engine.Item(2).Timer, 15);
    // The tick after the end finds nothing running and switches the timer off.
    EXPECT_EQ(Tick(20000).TickTimer, TickTimerSwitch::Off);
    EXPECT_FALSE(engine.TickTimerEnabled());

    Start(2, 50000);
    Tick(50100);
    EXPECT_EQ(TimeText(2), "00:14");
    EXPECT_EQ(Color(2), Black);
}

TEST_F(TimerEngineTest, EachMarkOverridesTheOneBefore) {
    Load(1, Countdown60);
    Start(1, 0);
    const struct {
        uint32_t Left;  // milliseconds left
        uint32_t Color;
    } steps[] = {{31000, Black}, {30999, Orange}, {15999, DarkOrange}, {15000, DarkOrange},
                 {5999, Red},    {1000, Red}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Left);
        Tick(60000 - s.Left);
        EXPECT_EQ(Color(1), s.Color);
    }
}

TEST_F(TimerEngineTest, TickCountWrapsBetweenStartAndNow) {
    Load(1, Countdown15);
    Start(1, 0xFFFFFF00u);
    Tick(0x64);  // 356 ms later
    EXPECT_EQ(TimeText(1), "00:14");
    EXPECT_TRUE(engine.Item(1).Running);
    Tick(0xFFFFFF00u + 14001u);
    EXPECT_EQ(TimeText(1), "00:00");
    EXPECT_FALSE(engine.Item(1).Running);
}

TEST_F(TimerEngineTest, LongCountdownsDoNotOverflow) {
    // 3,000,000 seconds are 3e9 milliseconds: past the 32-bit range.
    Load(1, Set("long", lh::KindCountdown, 3000000, 0, 0, 0));
    Start(1, 5);
    Tick(105);
    EXPECT_EQ(TimeText(1), "49999:59");
    EXPECT_TRUE(engine.Item(1).Running);
    Load(2, Set("max", lh::KindCountdown, INT32_MAX, 0, 0, 0));
    Start(2, 5);
    Tick(1005);
    EXPECT_EQ(TimeText(2), "35791394:06");
}

TEST_F(TimerEngineTest, LateTickEndsWithTheNegativeCountAndSkipsThePointAtZero) {
    Load(1, Countdown15);
    Bind(1, Alarm({{"zero.wav", 0}}));
    Start(1, 0);
    TimerUpdate u = Tick(16500);
    EXPECT_EQ(TimeText(1), "00:-01");
    EXPECT_EQ(Color(1), Red);
    EXPECT_FALSE(engine.Item(1).Running);
    EXPECT_EQ(u.SoundCount, 0);

    Load(2, Set("zero", lh::KindCountdown, 0, 0, 0, 0));
    Start(2, 0);
    Tick(100);
    EXPECT_FALSE(engine.Item(2).Running);
    EXPECT_EQ(TimeText(2), "00:00");
}

TEST_F(TimerEngineTest, ChainAtLevelTenShrinksThenStartsOver) {
    Load(1, ChainLv10);
    EXPECT_EQ(TimeText(1), "01:40");
    const int32_t periods[] = {100, 80, 60, 40, 20, 20, 20, 20, 20, 20, 100};
    uint32_t now = 1000;
    for (int chain = 1; chain <= 11; ++chain) {
        SCOPED_TRACE(chain);
        Start(1, now, 1, 2, 3);
        const int shown = chain == 11 ? 1 : chain;
        EXPECT_EQ(Caption(1), std::to_string(shown) + "チェーン [F1]");
        EXPECT_EQ(engine.Item(1).Timer, periods[chain - 1]);
        EXPECT_EQ(engine.Item(1).Value, shown);
        Tick(now + 100);
        EXPECT_EQ(TimeText(1), lh::FormatTimerSeconds(periods[chain - 1] - 1).View());
        now += 5000;
    }
}

TEST_F(TimerEngineTest, ChainThatRunsOutStartsAgainAtChainOne) {
    Load(4, ChainLv10);
    Start(4, 0);
    Start(4, 1000);  // chain 2: 80 s
    ASSERT_EQ(Caption(4), "2チェーン [F4]");
    Tick(1000 + 64000);
    EXPECT_EQ(Color(4), DarkOrange);  // 16 s left: past the middle mark, not yet at the last
    Tick(1000 + 65000);
    EXPECT_EQ(Color(4), Red);
    Tick(1000 + 80000);
    EXPECT_FALSE(engine.Item(4).Running);
    EXPECT_EQ(Color(4), Red);
    EXPECT_EQ(Caption(4), "リスタート [F4]");
    EXPECT_EQ(engine.Item(4).Value, 0);
    EXPECT_TRUE(engine.Cell(4).ListEnabled);
    Start(4, 90000);
    EXPECT_EQ(Caption(4), "1チェーン [F4]");
    EXPECT_EQ(engine.Item(4).Timer, 100);
}

TEST_F(TimerEngineTest, ResetOfAChainGoesBackToTheFirstPeriod) {
    Load(1, ChainLv10);
    Start(1, 0);
    Start(1, 10);
    Start(1, 20);
    Reset(1);
    EXPECT_EQ(TimeText(1), "01:40");
    EXPECT_EQ(Caption(1), "スタート [F1]");
    EXPECT_EQ(engine.Item(1).Value, 0);
}

TEST_F(TimerEngineTest, StopwatchPausesResumesAndResets) {
    Load(3, Stopwatch);
    Start(3, 1000, 10, 0, 0);
    EXPECT_EQ(Caption(3), "ポーズ [F3]");
    EXPECT_EQ(StartTime(3), "10:00:00");
    Tick(1100);
    EXPECT_EQ(TimeText(3), "00:00");
    Tick(1000 + 65900);
    EXPECT_EQ(TimeText(3), "01:05");
    EXPECT_EQ(Color(3), Black);

    TimerUpdate paused = Start(3, 1000 + 65950);
    EXPECT_EQ(Caption(3), "リスタート [F3]");
    EXPECT_EQ(Color(3), Olive);
    EXPECT_EQ(TimeText(3), "01:05");
    EXPECT_FALSE(engine.Item(3).Running);
    EXPECT_FALSE(engine.Cell(3).ListEnabled);  // until a reset
    EXPECT_EQ(paused.TickTimer, TickTimerSwitch::Restart);
    EXPECT_EQ(StartTime(3), "10:00:00");

    // Resumes from the whole seconds shown: the 0.9 s counted before the pause is dropped.
    Start(3, 500000, 10, 8, 20);
    EXPECT_EQ(Caption(3), "ポーズ [F3]");
    EXPECT_EQ(StartTime(3), "10:08:20");
    EXPECT_EQ(Color(3), Black);
    Tick(500999);
    EXPECT_EQ(TimeText(3), "01:05");
    Tick(501000);
    EXPECT_EQ(TimeText(3), "01:06");
    EXPECT_EQ(engine.Item(3).Value, 66);

    TimerUpdate reset = Reset(3);
    EXPECT_EQ(TimeText(3), "00:00");
    EXPECT_EQ(Color(3), Black);
    EXPECT_EQ(Caption(3), "スタート [F3]");
    EXPECT_EQ(StartTime(3), "00:00:00");
    EXPECT_TRUE(engine.Cell(3).ListEnabled);
    EXPECT_EQ(engine.Item(3).Value, 0);
    EXPECT_EQ(reset.TickTimer, TickTimerSwitch::Off);
}

// Past 99:59 the minutes grow to three digits and the seconds go on counting, through a pause
// and a resume (which carries on from the seconds kept at the pause) and the tick count's wrap.
TEST_F(TimerEngineTest, AStopwatchCountsOnPastHundredMinutesThroughAPause) {
    Load(4, Stopwatch);
    constexpr uint32_t Minute = 60000;
    Start(4, 0);
    Tick(99 * Minute + 59500);
    EXPECT_EQ(TimeText(4), "99:59");
    Tick(100 * Minute + 30000);
    EXPECT_EQ(TimeText(4), "100:30");
    EXPECT_EQ(engine.Item(4).Value, 6030);

    Start(4, 100 * Minute + 30500);  // pause
    EXPECT_EQ(TimeText(4), "100:30");
    EXPECT_EQ(Color(4), Olive);
    EXPECT_EQ(engine.Item(4).Value, 6030);

    const uint32_t resumed = 0xFFFFFFFFu - 20000;  // the tick count wraps 21 s later
    Start(4, resumed);
    EXPECT_EQ(Color(4), Black);
    Tick(resumed + 100);
    EXPECT_EQ(TimeText(4), "100:30");
    Tick(resumed + 60 * Minute);
    EXPECT_EQ(TimeText(4), "160:30");
    EXPECT_EQ(engine.Item(4).Value, 9630);
    Start(4, resumed + 60 * Minute + 1);  // a second pause keeps the new count
    Start(4, 5000);
    Tick(5000 + 1000);
    EXPECT_EQ(TimeText(4), "160:31");
    EXPECT_EQ(engine.Item(4).Value, 9631);
}

// The reloaded stopwatch shows the seconds it goes on from, as a paused one does.
TEST_F(TimerEngineTest, ReloadKeepsAStopwatchsSecondsAndShowsThem) {
    Load(5, Stopwatch);
    Start(5, 0);
    Tick(125000);
    ASSERT_EQ(engine.Item(5).Value, 125);
    Load(5, Stopwatch);
    EXPECT_FALSE(engine.Item(5).Running);
    EXPECT_EQ(TimeText(5), "02:05");
    EXPECT_EQ(Caption(5), "リスタート [F5]");
    EXPECT_EQ(engine.Item(5).Value, 125);
    Start(5, 200000);
    EXPECT_EQ(Caption(5), "ポーズ [F5]");
    Tick(200100);
    EXPECT_EQ(TimeText(5), "02:05");
}

// The count is chains begun for one kind and elapsed seconds for the other: a set of another
// kind starts from nothing, one of the same kind carries on.
TEST_F(TimerEngineTest, ASetOfAnotherKindStartsTheCountAfresh) {
    const TTimerSet ChainLv20 = Set("チェーン 敵Lv20", lh::KindChainTime, 20, 60, 30, 15);
    Load(1, ChainLv10);
    for (uint32_t now : {0u, 10u, 20u}) Start(1, now);
    ASSERT_EQ(engine.Item(1).Value, 3);
    Load(1, ChainLv20);  // the same kind: the fourth chain is next
    EXPECT_EQ(engine.Item(1).Value, 3);
    EXPECT_EQ(TimeText(1), "01:00");
    Load(1, Stopwatch);
    EXPECT_EQ(engine.Item(1).Value, 0);
    Start(1, 1000);
    Tick(1100);
    EXPECT_EQ(TimeText(1), "00:00");

    Load(2, Stopwatch);
    Start(2, 0);
    Tick(125000);
    ASSERT_EQ(engine.Item(2).Value, 125);
    Load(2, ChainLv10);
    EXPECT_EQ(engine.Item(2).Value, 0);
    EXPECT_EQ(TimeText(2), "01:40");
    Start(2, 200000);
    EXPECT_EQ(Caption(2), "1チェーン [F2]");
    EXPECT_EQ(engine.Item(2).Timer, 100);

    // Through a countdown, or a list without a selection, the count does not survive either.
    for (const TTimerSet* between : {&Countdown15, static_cast<const TTimerSet*>(nullptr)}) {
        Load(3, Stopwatch);
        Start(3, 0);
        Tick(30000);
        ASSERT_EQ(engine.Item(3).Value, 30);
        TimerUpdate u;
        engine.ReloadSet(3, between, between ? between->Name : "", u);
        Load(3, Stopwatch);
        EXPECT_EQ(engine.Item(3).Value, 0);
    }
}

TEST_F(TimerEngineTest, ResetKeepsTheTimerOnWhileAnotherSlotRuns) {
    Load(1, Countdown15);
    Load(2, Countdown60);
    Start(1, 0);
    Start(2, 0);
    TimerUpdate u = Reset(1);
    EXPECT_EQ(u.TickTimer, TickTimerSwitch::Restart);
    EXPECT_EQ(TimeText(1), "00:15");
    EXPECT_TRUE(engine.TickTimerEnabled());
    EXPECT_EQ(Reset(2).TickTimer, TickTimerSwitch::Off);
    EXPECT_FALSE(engine.AnyRunning());
}

TEST_F(TimerEngineTest, SlotWithoutAUsableSetCannotStart) {
    TimerUpdate u;
    engine.ReloadSet(1, nullptr, "", u);
    TTimerSet invalid = Countdown15;
    invalid.Name = lh::InvalidTimerItemName;
    engine.ReloadSet(2, &invalid, invalid.Name, u);
    for (int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(engine.Cell(slot).ActionsEnabled);
        EXPECT_EQ(TimeText(slot), "00:00");
        EXPECT_EQ(Start(slot, 0).TickTimer, TickTimerSwitch::Unchanged);
        EXPECT_FALSE(engine.Item(slot).Running);
    }
    EXPECT_EQ(engine.Item(2).Kind, "countdown");  // loaded, but not to be run
    Load(1, Countdown15);
    EXPECT_TRUE(engine.Cell(1).ActionsEnabled);
}

// A reload stops every slot: each start button then names what a start does from there.
TEST_F(TimerEngineTest, ReloadStopsARunningSlotAndShowsTheCaptionOfItsState) {
    Load(1, Countdown15);
    Start(1, 0);
    TimerUpdate u = Load(1, Countdown60);
    EXPECT_FALSE(engine.Item(1).Running);
    EXPECT_TRUE(engine.Cell(1).ListEnabled);
    EXPECT_EQ(TimeText(1), "01:00");
    EXPECT_EQ(Caption(1), "スタート [F1]");
    EXPECT_TRUE(u.ChangedFields(1) & lh::CellStartCaption);
    EXPECT_EQ(u.TickTimer, TickTimerSwitch::Unchanged);
    EXPECT_EQ(Tick(100).TickTimer, TickTimerSwitch::Off);

    struct Case {
        const char* name;
        const TTimerSet* set;
        std::function<void()> run;  // what the slot went through before the reload
        const char* caption;         // after it
        const char* time;
        uint32_t color;
    } cases[] = {
        {"a running stopwatch", &Stopwatch, [&] { Start(2, 0); Tick(7000); }, "リスタート [F2]", "00:07",
         lh::TimerColorPaused},
        {"a paused stopwatch", &Stopwatch, [&] { Start(2, 0); Tick(3000); Start(2, 3500); }, "リスタート [F2]", "00:03",
         lh::TimerColorPaused},
        {"a stopwatch never started", &Stopwatch, [] {}, "スタート [F2]", "00:00", lh::TimerColorNormal},
        {"an ended countdown", &Countdown15, [&] { Start(2, 0); Tick(20000); }, "スタート [F2]", "00:15",
         lh::TimerColorNormal},
        {"a running chain", &ChainLv10, [&] { Start(2, 0); Start(2, 1); }, "スタート [F2]", "01:00",
         lh::TimerColorNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(2, Countdown60);  // nothing carried into the case
        Load(2, *c.set);
        c.run();
        Load(2, *c.set);
        EXPECT_EQ(Caption(2), c.caption);
        EXPECT_EQ(TimeText(2), c.time);
        EXPECT_EQ(Color(2), c.color);
    }
}

TEST_F(TimerEngineTest, UnknownKindOnlyRestartsTheTimer) {
    Load(1, Set("odd", "egg timer", 30, 0, 0, 0));
    EXPECT_EQ(Start(1, 0).TickTimer, TickTimerSwitch::Restart);
    EXPECT_FALSE(engine.Item(1).Running);
    EXPECT_EQ(Caption(1), "スタート [F1]");
    EXPECT_EQ(Tick(100).TickTimer, TickTimerSwitch::Off);
}

TEST_F(TimerEngineTest, UpdatesMarkOnlyWhatChanged) {
    Load(1, Countdown15);
    Load(2, Countdown60);
    Start(1, 0);
    TimerUpdate first = Tick(100);
    EXPECT_EQ(first.ChangedFields(1), lh::CellTimeText);  // 00:15 -> 00:14, still black
    EXPECT_EQ(first.ChangedFields(2), 0);
    TimerUpdate same = Tick(200);
    EXPECT_EQ(same.ChangedFields(1), 0);
    TimerUpdate red = Tick(10000);
    EXPECT_EQ(red.ChangedFields(1), lh::CellTimeText | lh::CellTimeColor);
    TimerUpdate end = Tick(14500);
    EXPECT_EQ(end.ChangedFields(1), lh::CellTimeText | lh::CellList);
}

// Alarm points: once per run, re-armed by a start and by every reload of the alarm sets.
TEST_F(TimerEngineTest, AlarmPointsSoundOncePerRun) {
    Load(1, Countdown15);
    Bind(1, Alarm({{"end.wav", 0}, {"ten.wav", 10}, {"never.wav", 15}}));
    std::vector<std::string> heard;
    auto run = [&](uint32_t From) {
        Start(1, From);
        for (uint32_t t = From + 100; engine.Item(1).Running; t += 100) {
            auto s = Sounds(Tick(t));
            heard.insert(heard.end(), s.begin(), s.end());
        }
    };
    run(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"ten.wav", "end.wav"}));
    heard.clear();
    run(100000);
    EXPECT_EQ(heard, (std::vector<std::string>{"ten.wav", "end.wav"}));
}

TEST_F(TimerEngineTest, PointsWithoutAFileOrJumpedOverStaySilent) {
    Load(1, Countdown15);
    Bind(1, Alarm({{"", 10}, {"nine.wav", 9}, {"eight.wav", 8}}));
    Start(1, 0);
    EXPECT_EQ(Tick(100).SoundCount, 0);
    EXPECT_EQ(Tick(5000).SoundCount, 0);  // 10 s left: that point has no file
    EXPECT_EQ(Sounds(Tick(6000)), std::vector<std::string>{"nine.wav"});
    EXPECT_EQ(Tick(7100).SoundCount, 0);  // 8 jumped over
    // Without an alarm set nothing sounds at all.
    TAlarmSet disabled = Alarm({{"x.wav", 5}});
    disabled.Enabled = false;
    Bind(1, disabled);
    Start(1, 20000);
    EXPECT_EQ(Tick(30000).SoundCount, 0);
}

TEST_F(TimerEngineTest, ReloadingAlarmSetsRearmsOnlyPointsStillAhead) {
    Load(1, Countdown15);
    const TAlarmSet a = Alarm({{"twelve.wav", 12}, {"five.wav", 5}});
    Bind(1, a);
    Start(1, 0);
    EXPECT_EQ(Sounds(Tick(3000)), std::vector<std::string>{"twelve.wav"});
    Bind(1, a);  // the options dialog's Apply
    EXPECT_EQ(Tick(3100).SoundCount, 0);  // 11 s left: 12 is behind
    EXPECT_EQ(Sounds(Tick(10000)), std::vector<std::string>{"five.wav"});
}

TEST_F(TimerEngineTest, StopwatchPointAtZeroSoundsOnTheFirstTick) {
    Load(1, Stopwatch);
    Bind(1, Alarm({{"start.wav", 0}, {"minute.wav", 60}}));
    Start(1, 0);
    EXPECT_EQ(Sounds(Tick(100)), std::vector<std::string>{"start.wav"});
    EXPECT_EQ(Sounds(Tick(60000)), std::vector<std::string>{"minute.wav"});
    EXPECT_EQ(Tick(60100).SoundCount, 0);
}

TEST_F(TimerEngineTest, SoundsOfOneTickComeInSlotAndPointOrder) {
    Load(1, Countdown15);
    Load(2, Countdown15);
    std::array<TAlarmSet, lh::TimerSlotCount> alarms{};
    alarms[0] = Alarm({{"1a.wav", 10}, {"1b.wav", 10}});
    alarms[1] = Alarm({{"2a.wav", 10}});
    engine.SetSlotAlarms(alarms);
    Start(2, 0);
    Start(1, 0);
    EXPECT_EQ(Sounds(Tick(5000)), (std::vector<std::string>{"1a.wav", "1b.wav", "2a.wav"}));
}

}  // namespace
