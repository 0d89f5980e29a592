/*
 * Turns each due alarm point of a timer update into its section's sound file and plays it, in
 * order, when that file exists.
 */
#include "clock/ui/AlarmSounds.h"

#include "platform/Files.h"
#include "platform/Text.h"

namespace lh {

void PlayAlarmSounds(const TimerUpdate& Update, const TimerEngine& Engine, SoundPlayer& Player) {
    for (int i = 0; i < Update.SoundCount; ++i) {
        const TimerSound& due = Update.Sounds[size_t(i)];
        const std::wstring file = WideFromUtf8(Engine.Alarm(due.Slot).Sections[due.Point].Filename);
        if (!file.empty() && FileExists(file)) Player.Play(file);
    }
}

}  // namespace lh
