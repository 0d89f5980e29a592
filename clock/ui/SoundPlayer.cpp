/*
 * Plays the alarm points a timer update reports as due, each file named in its slot's alarm set
 * and played only when it exists.
 */
#include "clock/ui/SoundPlayer.h"

#include "clock/ui/FileExists.h"
#include "clock/ui/WideText.h"

#include <windows.h>
#include <mmsystem.h>

namespace lh {

void WinmmSoundPlayer::Play(const std::wstring& FileName) {
    // Returns at once, and a file that cannot be played stays silent instead of sounding the
    // system default.
    PlaySoundW(FileName.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}

void PlayAlarmSounds(const TimerUpdate& Update, const TimerEngine& Engine, SoundPlayer& Player) {
    for (int i = 0; i < Update.SoundCount; ++i) {
        const TimerSound& due = Update.Sounds[size_t(i)];
        const std::wstring file = WideFromUtf8(Engine.Alarm(due.Slot).Sections[due.Point].Filename);
        if (!file.empty() && FileExists(file)) Player.Play(file);
    }
}

}  // namespace lh
