#pragma once
// Waiting on a window thread without freezing its windows. While one lives, its waits go on
// painting the thread's windows, firing their timers and answering the messages sent to them, but
// hold keyboard, mouse, touch and pen input back, so that nothing the user does can start anything
// meanwhile. The input that came in is dropped when it ends, as a modal window drops what is given
// to the windows it disabled; a request to quit that came in is passed on then, with its code.
#include <windows.h>

#include <optional>

namespace lh::ui {

class HeldInputWait {
public:
    HeldInputWait() = default;
    ~HeldInputWait();
    HeldInputWait(const HeldInputWait&) = delete;
    HeldInputWait& operator=(const HeldInputWait&) = delete;

    // Returns once Handle is signalled or TimeoutMs have passed; the waiting messages are handled
    // first either way.
    void Wait(HANDLE Handle, DWORD TimeoutMs);

private:
    void HandleMessages();

    std::optional<int> quitCode_;
};

}  // namespace lh::ui
