#include "platform/ui/HeldInputWait.h"

#include <algorithm>
#include <utility>

namespace lh::ui {
namespace {

constexpr std::pair<UINT, UINT> InputRanges[] = {
    {WM_KEYFIRST, WM_KEYLAST}, {WM_MOUSEFIRST, WM_MOUSELAST}, {WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK}};

bool IsInput(UINT message) {
    for (const auto& [first, last] : InputRanges)
        if (message >= first && message <= last) return true;
    return false;
}

// Everything but the input the system queues from the keyboard and the mouse.
constexpr UINT NotInputWake = QS_PAINT | QS_POSTMESSAGE | QS_TIMER | QS_HOTKEY | QS_SENDMESSAGE;
constexpr UINT NotInputPeek = PM_QS_PAINT | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE;

// The system takes a thread that has not looked at its queue for 5 s for hung, held input or not.
constexpr DWORD LookEveryMs = 200;

thread_local int droppingDepth = 0;

// Every message a wait takes out of the queue comes this way: the input among it is dropped.
bool TakeMessage(MSG& msg, UINT first, UINT last, UINT flags) {
    struct Dropping {
        Dropping() { ++droppingDepth; }
        ~Dropping() { --droppingDepth; }
    } dropping;
    return PeekMessageW(&msg, nullptr, first, last, PM_REMOVE | flags);
}

}  // namespace

bool HeldInputWait::DroppingInput() { return droppingDepth > 0; }

HeldInputWait::~HeldInputWait() {
    // Taking mouse input out of the queue has the windows under the pointer set their cursor: the
    // one shown now stays.
    const HCURSOR cursor = GetCursor();
    MSG msg;
    for (const auto& [first, last] : InputRanges)
        while (TakeMessage(msg, first, last, 0)) {
        }
    SetCursor(cursor);
    if (quitCode_) PostQuitMessage(*quitCode_);
}

void HeldInputWait::HandleMessages() {
    MSG msg;
    while (TakeMessage(msg, 0, 0, NotInputPeek)) {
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
