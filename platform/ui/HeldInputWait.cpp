#include "platform/ui/HeldInputWait.h"

#include <versionhelpers.h>

#include <algorithm>
#include <utility>

namespace lh::ui {
namespace {

// Windows 8 queues touch and pen input under kinds of its own; an earlier system refuses a
// queue mask that names kinds it does not know.
constexpr UINT QueueTouch = 0x0800, QueuePointer = 0x1000;  // QS_TOUCH, QS_POINTER

UINT InputKinds() {
    static const UINT kinds = QS_KEY | QS_MOUSE | QS_RAWINPUT | (IsWindows8OrGreater() ? QueueTouch | QueuePointer : 0);
    return kinds;
}

// Everything but the input the system queues from the keyboard, the mouse, touch and the pen.
constexpr UINT NotInputWake = QS_PAINT | QS_POSTMESSAGE | QS_TIMER | QS_HOTKEY | QS_SENDMESSAGE;
constexpr UINT NotInputPeek = PM_QS_PAINT | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE;

// Input posted as if typed, clicked or touched: the messages of the kinds above.
constexpr UINT WmTouchFirst = 0x0240, WmPointerLast = 0x024F;  // WM_TOUCH to WM_POINTERHWHEEL
constexpr std::pair<UINT, UINT> InputMessages[] = {{WM_KEYFIRST, WM_KEYLAST},
                                                   {WM_MOUSEFIRST, WM_MOUSELAST},
                                                   {WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK},
                                                   {WmTouchFirst, WmPointerLast}};

bool IsInput(UINT message) {
    for (const auto& [first, last] : InputMessages)
        if (message >= first && message <= last) return true;
    return false;
}

// The system takes a thread that has not looked at its queue for 5 s for hung, held input or not.
constexpr DWORD LookEveryMs = 200;

}  // namespace

HeldInputWait::~HeldInputWait() {
    // What was posted since the last look, then what the system queued: all input goes. Taking
    // mouse input out of the queue has the windows under the pointer set their cursor: the one
    // shown now stays.
    HandleMessages();
    const HCURSOR cursor = GetCursor();
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE | (InputKinds() << 16)))
        if (msg.message == WM_QUIT) quitCode_ = static_cast<int>(msg.wParam);  // comes whatever the filter
    SetCursor(cursor);
    if (quitCode_) PostQuitMessage(*quitCode_);
}

void HeldInputWait::HandleMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE | NotInputPeek)) {
        if (msg.message == WM_QUIT) {
            quitCode_ = static_cast<int>(msg.wParam);
            continue;
        }
        // Input posted as if typed or clicked is dropped, as the real kind will be.
        if (IsInput(msg.message)) continue;
        DispatchMessageW(&msg);
    }
}

void HeldInputWait::Wait(HANDLE Handle, DWORD TimeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + TimeoutMs;
    for (;;) {
        HandleMessages();
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) return;
        const DWORD wait = static_cast<DWORD>(std::min<ULONGLONG>(deadline - now, LookEveryMs));
        const DWORD woken = MsgWaitForMultipleObjectsEx(1, &Handle, wait, NotInputWake, 0);
        if (woken == WAIT_OBJECT_0 || woken == WAIT_FAILED) return;
    }
}

}  // namespace lh::ui
