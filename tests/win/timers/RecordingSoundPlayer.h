#pragma once
// A sound player that only notes what it was asked to play.
#include "clock/ui/AlarmSounds.h"

#include <string>
#include <vector>

namespace lhtest {

class RecordingSoundPlayer final : public lh::SoundPlayer {
public:
    void Play(const std::wstring& FileName) override { Played.push_back(FileName); }

    std::vector<std::wstring> Played;
};

}  // namespace lhtest
