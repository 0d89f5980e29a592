#pragma once
// Sound playback behind a seam: the real player hands WAVE files to winmm, tests record.
#include <string>

namespace lh {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts FileName playing and returns at once; failures are not reported.
    virtual void Play(const std::wstring& FileName) = 0;
};

// PlaySoundW with the file name, asynchronous, never the system's default sound in its place.
class WinmmSoundPlayer final : public SoundPlayer {
public:
    void Play(const std::wstring& FileName) override;
};

}  // namespace lh
