/*
 * Plays a WAVE file asynchronously, never falling back to a default sound.
 */
#include "platform/Sound.h"

#include <windows.h>
#include <mmsystem.h>

namespace lh {

void WinmmSoundPlayer::Play(const std::wstring& FileName) {
    PlaySoundW(FileName.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}

}  // namespace lh
