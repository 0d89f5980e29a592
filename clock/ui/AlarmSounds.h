#pragma once
// Playing the alarm points the timer engine reports due.
#include "clock/ui/models/TimerEngine.h"
#include "platform/Sound.h"

namespace lh {

// Plays the due points in order; a file that does not exist is skipped silently (its point has
// sounded all the same).
void PlayAlarmSounds(const TimerUpdate& Update, const TimerEngine& Engine, SoundPlayer& Player);

}  // namespace lh
