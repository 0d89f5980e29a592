#pragma once
// Helpers of the Windows UI tests: a 32-bit DIB to paint into and read back, a visible test
// form, message pumping, mouse messages, typed keys and steps run inside a menu loop.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Forms.h"

namespace lh::test {

// A top-down 32-bit device-independent bitmap selected into its own memory DC.
class DibSurface {
public:
    DibSurface(int width, int height, COLORREF fill = RGB(255, 0, 255)) : width_(width), height_(height) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = width;
        bi.bmiHeader.biHeight = -height;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
        Fill(fill);
    }
    ~DibSurface() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    DibSurface(const DibSurface&) = delete;
    DibSurface& operator=(const DibSurface&) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    int width() const { return width_; }
    int height() const { return height_; }

    void Fill(COLORREF c) {
        GdiFlush();
        for (int i = 0; i < width_ * height_; ++i) bits_[i] = ToDib(c);
    }
    // As a Windows colour value 0xBBGGRR.
    COLORREF Pixel(int x, int y) const {
        GdiFlush();
        std::uint32_t v = bits_[y * width_ + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }

private:
    static std::uint32_t ToDib(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

inline void Pump() {
    while (ui::App().ProcessMessages()) {
    }
}

// Pumps messages for about ms milliseconds (timers need real time).
inline void PumpFor(DWORD ms) {
    DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
        Pump();
        Sleep(5);
    }
    Pump();
}

// Pumps messages until pred holds, at most timeoutMs: a timer's turn waited for this way does
// not depend on how busy the machine is. Whether pred holds at the end.
template <class Pred>
bool PumpUntil(Pred pred, DWORD timeoutMs = 5000) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < timeoutMs; Sleep(5)) {
        Pump();
        if (pred()) return true;
    }
    return pred();
}

// Pumps messages until a marker timer of ms milliseconds, set now, has had its turn. Any window
// timer of this thread with an interval of at most ms that runs now (or was wrongly left
// running) is due by then, and the pump that ran the marker drained every message due: after it
// such a timer has had its turn too, however busy the machine. Whether the marker came in time.
inline bool PumpPastTimers(DWORD ms, DWORD timeoutMs = 5000) {
    ui::Timer marker;
    bool fired = false;
    marker.SetInterval(ms);
    marker.SetOnTimer([&](ui::Component*) {
        fired = true;
        marker.SetEnabled(false);
    });
    return PumpUntil([&] { return fired; }, timeoutMs + ms);
}

inline LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

// A press and release of the left button at a client point of window.
inline void ClickAt(HWND window, int x, int y) {
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, At(x, y));
    SendMessageW(window, WM_LBUTTONUP, 0, At(x, y));
    Pump();
}

// A click near the right end of an edit box whose text is shorter: the caret goes behind the text.
inline void ClickBehindText(HWND edit) {
    RECT r{};
    GetClientRect(edit, &r);
    ClickAt(edit, r.right - 4, r.bottom / 2);
}

// A key typed into window as the system queues it, down and up, with Alt held or not; the
// message loop's translation makes the character (WM_CHAR or, with Alt, WM_SYSCHAR) of it.
inline void TypeKey(HWND window, WORD key, bool alt = false) {
    const LPARAM down = 1 | LPARAM(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16 | (alt ? LPARAM(KF_ALTDOWN) << 16 : 0);
    PostMessageW(window, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, down);
    PostMessageW(window, alt ? WM_SYSKEYUP : WM_KEYUP, key, down | LPARAM(KF_REPEAT | KF_UP) << 16);
    Pump();
}

// A key typed into window once it has the focus; whether it had it in time. A window just
// shown or activated can lose its activation for a moment under Wine without a window manager,
// as the display's late focus events arrive: the focus is then nowhere, and keys posted to
// GetFocus() meanwhile are lost.
inline bool TypeKeyWhenFocused(HWND window, WORD key, bool alt = false) {
    if (!PumpUntil([window] { return GetFocus() == window; })) return false;
    TypeKey(window, key, alt);
    return true;
}

// Runs steps one after another on a thread timer while a modal loop runs (a menu's, which
// takes keys posted to any window of the thread). After the last step an open menu is ended.
// A step that pumps messages (a wait) has the next steps run inside it when they come due.
class TimedSteps {
public:
    explicit TimedSteps(std::vector<std::function<void()>> steps, UINT interval = 150) : steps_(std::move(steps)) {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, interval, Tick);
    }
    ~TimedSteps() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    TimedSteps(const TimedSteps&) = delete;
    TimedSteps& operator=(const TimedSteps&) = delete;

    bool Done() const { return next_ == steps_.size(); }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        TimedSteps* self = current_;
        if (!self) return;
        if (self->next_ < self->steps_.size()) self->steps_[self->next_++]();
        else EndMenu();
    }

    inline static TimedSteps* current_ = nullptr;
    std::vector<std::function<void()>> steps_;
    size_t next_ = 0;
    UINT_PTR timer_ = 0;
};

// A window's text as the system holds it (a control's caption or an edit's contents).
inline std::wstring WindowText(HWND window) {
    wchar_t text[128] = {};
    GetWindowTextW(window, text, 128);
    return text;
}

inline std::wstring WindowClass(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The text of a message box: its static controls' texts.
inline std::wstring MessageBoxText(HWND box) {
    std::wstring text;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM into) {
            if (WindowClass(child) == L"Static") *reinterpret_cast<std::wstring*>(into) += WindowText(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&text));
    return text;
}

// A dialog box of this thread that shows (a message box), nullptr when none does: not one of
// another test program on the same display.
inline HWND ThreadDialogBox() {
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM into) {
            if (!IsWindowVisible(window) || WindowClass(window) != L"#32770") return TRUE;
            *reinterpret_cast<HWND*>(into) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The edit part of an editable combo box: a window of the system's inside the box.
inline HWND ComboEditPart(HWND combo) {
    COMBOBOXINFO info{sizeof(info)};
    return GetComboBoxInfo(combo, &info) ? info.hwndItem : nullptr;
}

// Text typed over the whole contents of an edit box, as the keyboard delivers it.
inline void TypeOver(HWND edit, const std::wstring& text) {
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, WM_CHAR, VK_BACK, 1);
    for (wchar_t c : text) SendMessageW(edit, WM_CHAR, c, 1);
    Pump();
}

// Holds Ctrl (unless told not to) and Shift (when told to) in the thread's key state while it
// lives.
class HeldKeys {
public:
    explicit HeldKeys(bool shift, bool ctrl = true) {
        GetKeyboardState(saved_);
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_CONTROL] = ctrl ? 0x80 : 0;
        state[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(state);
    }
    ~HeldKeys() { SetKeyboardState(saved_); }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    BYTE saved_[256];
};

// The user switches from form to another window of the program and back: the form is left and
// activated again, as the system does it. The other window is made once and hidden between
// uses, as destroying one costs seconds under Wine; hidden, a modal form leaves it enabled.
inline void SwitchAwayAndBack(HWND form) {
    static const HWND other = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"other", WS_POPUP, 600, 500, 80, 40,
                                              nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ShowWindow(other, SW_SHOWNA);
    SetForegroundWindow(other);
    Pump();
    SetForegroundWindow(form);
    Pump();
    ShowWindow(other, SW_HIDE);
    Pump();
}

// A borderless, visible form whose client area is width x height. It is shown without being
// activated: with no window manager, Wine waits two seconds whenever an active window goes.
// Tests that need the focus activate it themselves.
class TestForm : public ui::Form {
public:
    TestForm(int width = 300, int height = 200, int left = 40, int top = 40) {
        SetBorderStyle(ui::bsNone);
        Create({.left = left, .top = top, .width = width, .height = height});
        Show();
        Pump();
    }

protected:
    void VisibleChanged() override {
        if (!HandleAllocated()) HandleNeeded();
        ShowWindow(Handle(), Visible() ? SW_SHOWNA : SW_HIDE);
    }
};

// While it lives, the windows made on this thread are the version 6 common controls that the
// program's manifest asks for; the test program needs CommonControls6.rc among its sources.
class CommonControls6 {
public:
    CommonControls6() {
        wchar_t path[MAX_PATH]{};
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        ACTCTXW context{sizeof(context)};
        context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID | ACTCTX_FLAG_HMODULE_VALID;
        context.lpSource = path;
        context.hModule = GetModuleHandleW(nullptr);
        context.lpResourceName = L"COMMONCONTROLS6";
        context_ = CreateActCtxW(&context);
        if (context_ != INVALID_HANDLE_VALUE && !ActivateActCtx(context_, &cookie_)) cookie_ = 0;
    }
    ~CommonControls6() {
        if (cookie_) DeactivateActCtx(0, cookie_);
        if (context_ != INVALID_HANDLE_VALUE) ReleaseActCtx(context_);
    }
    CommonControls6(const CommonControls6&) = delete;
    CommonControls6& operator=(const CommonControls6&) = delete;

    bool Active() const { return cookie_ != 0; }

private:
    HANDLE context_ = INVALID_HANDLE_VALUE;
    ULONG_PTR cookie_ = 0;
};

inline std::string Join(const std::vector<std::string>& items) {
    std::string s;
    for (const auto& i : items) s += (s.empty() ? "" : " ") + i;
    return s;
}

}  // namespace lh::test
