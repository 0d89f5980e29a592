#pragma once
// What the options dialog needs of the main window: once it has written the settings, the main
// window picks them up.
#include <cstdint>
#include <span>

namespace lh {

class OptionsHost {
public:
    virtual ~OptionsHost() = default;
    // Refills the slot lists from the settings and reloads every slot; running timers stop. Each
    // slot stays on the set it showed, wherever the dialog moved it: Origins[k] is the number that
    // set k had when the lists were last filled, -1 for a new set. A slot whose set went falls
    // back to the first set.
    virtual void LoadTimerSets(std::span<const int32_t> Origins) = 0;
    // Rebuilds the alarm menu and gives every slot a fresh copy of its alarm set.
    virtual void BuildAlarmMenu() = 0;
    // The wheel handling: whether the wheel scrolls the pages, and by how many lines a notch.
    virtual void SetWheelScroll(bool Scroll) = 0;
    virtual void SetWheelLines(int32_t Lines) = 0;
};

}  // namespace lh
