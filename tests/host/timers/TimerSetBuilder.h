#pragma once
// A timer set in one line, for tests on both builds.
#include "clock/ui/models/TimerSets.h"

namespace lh::test {

inline TTimerSet MakeTimerSet(const char* Name, const char* Kind, int32_t Timer, int32_t First, int32_t Middle,
                              int32_t Last) {
    TTimerSet s;
    s.Name = Name;
    s.Kind = Kind;
    s.Timer = Timer;
    s.Sections[0] = First;
    s.Sections[1] = Middle;
    s.Sections[2] = Last;
    return s;
}

}  // namespace lh::test
