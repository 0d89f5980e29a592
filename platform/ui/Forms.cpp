/*
 * Implements top-level forms, the single application object with its message loops, and window
 * timers. A Form works out its window style and owner from its border style and from the main
 * form. It keeps a requested window state and its icons until the window can take them, tracks the
 * active and focused controls to raise OnEnter and OnExit and to give the focus back on
 * reactivation, and runs a modal loop that disables the thread's other windows. Each message the
 * loops take goes through Dispatch, which gives input previewers, action short cuts and dialog
 * keys first refusal and sends exceptions to ShowException. Timers are identified on the
 * application's message-only window by their own address and are checked against a registry before
 * they fire.
 */
#include "platform/ui/Forms.h"

#include <commctrl.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "platform/Text.h"
#include "platform/ui/Hints.h"
#include "platform/ui/Menus.h"

namespace lh::ui {

namespace {

// The program's other windows that a modal form disables while it runs.
struct ModalCollect {
    HWND self;
    std::vector<HWND>* list;
};

// Callback for EnumThreadWindows that skips the modal form itself and any hidden or already
// disabled window, so that the later re-enabling touches only windows this modal run disabled.
// Returning TRUE lets the enumeration go on.
BOOL CALLBACK CollectEnabledWindow(HWND window, LPARAM param) {
    auto* c = reinterpret_cast<ModalCollect*>(param);
    if (window != c->self && IsWindowVisible(window) && IsWindowEnabled(window)) c->list->push_back(window);
    return TRUE;
}

struct AcceleratorHit {
    Control* control;
    WinControl* target;
};

// Walks the control tree depth first. A hidden control is skipped together with everything inside
// it, because the descent sits after the visibility test. The hits come out in tree order, which
// is the order DialogChar cycles through.
void CollectAccelerators(const WinControl& parent, wchar_t key, std::vector<AcceleratorHit>& hits) {
    for (Control* c : parent.Controls()) {
        if (!c->Visible()) continue;
        if (WinControl* target = c->AcceleratorTarget(key)) hits.push_back({c, target});
        if (c->IsWindowed()) CollectAccelerators(*static_cast<WinControl*>(c), key, hits);
    }
}

// Records the timers that were set running. UtilityProc checks each WM_TIMER id against this set,
// so a message left queued for a timer whose destructor erased it is never dereferenced. The set
// is never freed, so a Timer destroyed during static destruction can still erase itself.
std::set<Timer*>& LiveTimers() {
    static auto* timers = new std::set<Timer*>;  // lives to the end of the process
    return *timers;
}

}  // namespace

// Must be called inside a catch block: the bare throw rethrows the exception being handled so it
// can be sorted. Called with no current exception, it ends the program through std::terminate.
void HandleCurrentException() {
    try {
        throw;
    } catch (const std::exception& e) {
        App().ShowException(e);
    } catch (...) {
        App().ShowException(std::runtime_error("Unknown error"));
    }
}

// ---- Form

Form::Form() {
    // The form starts hidden so that Create makes the window without WS_VISIBLE, because
    // CreateParams reads Visible().
    SetVisible(false);
    SetColor(clBtnFace);
    SetParentFont(false);
    SetParentShowHint(false);
    SetAutoScroll(false);
}

Form::~Form() {
    // Clears the application's pointer, since ShowException and Minimize read the main form.
    if (App().MainForm() == this) App().SetMainForm(nullptr);
    // The window is destroyed before its icons, so the icons are no longer in use when they are
    // freed.
    DestroyHandle();
    if (smallIcon_) DestroyIcon(smallIcon_);
    // When one handle serves as both icons, it is destroyed only once.
    if (largeIcon_ && largeIcon_ != smallIcon_) DestroyIcon(largeIcon_);
}

TWindowState Form::WindowState() const {
    // Before the window exists, or while it is hidden, this reports the state last passed to
    // SetWindowState; ShowCommand applies that state when the form shows.
    if (!HandleAllocated() || !IsWindowVisible(Handle())) return pendingState_;
    if (IsIconic(Handle())) return wsMinimized;
    if (IsZoomed(Handle())) return wsMaximized;
    return wsNormal;
}

void Form::SetWindowState(TWindowState state) {
    pendingState_ = state;
    if (!HandleAllocated() || !IsWindowVisible(Handle())) return;
    if (state == WindowState()) return;
    ShowWindow(Handle(), state == wsMaximized ? SW_MAXIMIZE : state == wsMinimized ? SW_MINIMIZE : SW_RESTORE);
}

// The form takes ownership of the new icons. An old icon is destroyed only if it is not part of
// the new pair, so passing the same handles again keeps them alive.
void Form::SetIcon(HICON small, HICON large) {
    HandleNeeded();
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large));
    if (smallIcon_ && smallIcon_ != small && smallIcon_ != large) DestroyIcon(smallIcon_);
    if (largeIcon_ && largeIcon_ != large && largeIcon_ != small && largeIcon_ != smallIcon_) DestroyIcon(largeIcon_);
    smallIcon_ = small;
    largeIcon_ = large;
}

RECT Form::NormalBounds() const {
    WINDOWPLACEMENT placement{sizeof(placement)};
    if (!HandleAllocated() || !GetWindowPlacement(Handle(), &placement)) return BoundsRect();
    // The placement is in work-area coordinates for top-level windows without WS_EX_TOOLWINDOW.
    RECT r = placement.rcNormalPosition;
    MONITORINFO info{sizeof(info)};
    // Shifts the rectangle by the work area's offset from the monitor. For example, with a
    // 40-pixel taskbar at the top, rcWork.top is 40 and rcMonitor.top is 0, so the rectangle moves
    // down 40 pixels into screen coordinates.
    if (!(GetWindowLongPtrW(Handle(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW) &&
        GetMonitorInfoW(MonitorFromWindow(Handle(), MONITOR_DEFAULTTOPRIMARY), &info))
        OffsetRect(&r, info.rcWork.left - info.rcMonitor.left, info.rcWork.top - info.rcMonitor.top);
    return r;
}

// The window is created at once, and it stays hidden because the constructor left Visible false.
void Form::Create(const CreateArgs& args) {
    Control::Create(args);
    HandleNeeded();
}

void Form::CreateStep(const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        HandleCurrentException();
    }
}

// The base style is replaced outright and only extended-style bits are added. A form created
// before the main form is set, or the main form itself, gets no owner.
void Form::CreateParams(ui::CreateParams& params) {
    WinControl::CreateParams(params);
    params.className = className_.c_str();
    DWORD style = WS_CLIPCHILDREN | (Visible() ? WS_VISIBLE : 0) | (Enabled() ? 0 : WS_DISABLED);
    switch (borderStyle_) {
    case bsNone: style |= WS_POPUP; break;
    case bsSingle: style |= WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX; break;
    case bsSizeable: style |= WS_OVERLAPPEDWINDOW; break;
    case bsDialog:
        style |= WS_POPUP | WS_CAPTION | WS_SYSMENU;
        params.exStyle |= WS_EX_DLGMODALFRAME;
        break;
    case bsToolWindow:
        style |= WS_CAPTION | WS_SYSMENU;
        params.exStyle |= WS_EX_TOOLWINDOW;
        break;
    }
    params.style = style;
    // Secondary forms stay above the main form.
    Form* main = App().MainForm();
    params.parent = main && main != this ? main->Handle() : nullptr;
}

// Turns a client size into an outer size through AdjustWindowRectEx, with no menu bar counted. It
// uses the live styles, or before the window exists the styles CreateParams would give. The frame
// makes r.left and r.top negative, so the width is r.right - r.left. The position is kept.
void Form::SetClientSize(int width, int height) {
    RECT r{0, 0, width, height};
    DWORD style, exStyle;
    if (HandleAllocated()) {
        style = static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE));
        exStyle = static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE));
    } else {
        ui::CreateParams params;
        CreateParams(params);
        style = params.style;
        exStyle = params.exStyle;
    }
    AdjustWindowRectEx(&r, style, FALSE, exStyle);
    SetBounds(Left(), Top(), r.right - r.left, r.bottom - r.top);
}

// Showing the form resets focusToReturn_, so the first activation afterwards counts as the
// control's arrival and not a return. With no window yet, HandleNeeded creates it with WS_VISIBLE,
// which shows it.
void Form::VisibleChanged() {
    if (Visible()) focusToReturn_ = false;
    if (!HandleAllocated()) {
        if (Visible()) HandleNeeded();
        return;
    }
    ShowWindow(Handle(), Visible() ? ShowCommand() : SW_HIDE);
}

// The main form takes the start-up command once; other forms and later showings get SW_SHOW. For
// example, a start with SW_SHOWMINNOACTIVE is returned even when wsMaximized is pending, while a
// start with SW_HIDE becomes SW_SHOW and then SW_SHOWMAXIMIZED if wsMaximized is pending.
int Form::ShowCommand() const {
    int command = App().MainForm() == this ? App().TakeStartupShowCommand() : SW_SHOW;
    // A start minimised wins over the stored state; a start hidden still shows the form.
    if (command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE) return command;
    if (command == SW_HIDE) command = SW_SHOW;
    if (pendingState_ == wsMaximized) return SW_SHOWMAXIMIZED;
    if (pendingState_ == wsMinimized) return SW_SHOWMINIMIZED;
    return command;
}

void Form::SetActiveControl(WinControl* control) {
    activeControl_ = control;
    if (control) control->SetFocus();
}

// The focus goes to the active control. After the form was left for another window it comes
// back there, and what the control showed (an edit box's caret) is kept; the first activation
// of a showing is the control's arrival.
bool Form::ReturnFocus() {
    // A false result leaves the message to default handling in WndProc.
    if (!activeControl_ || !activeControl_->CanFocus()) return false;
    // The counter is raised for the length of SetFocus only when the form was left since it
    // showed. The destructor lowers it by the same amount even if SetFocus throws, and nesting
    // adds up.
    struct Returning {
        bool on;
        explicit Returning(bool returning) : on(returning) { focusReturning_ += on; }
        ~Returning() { focusReturning_ -= on; }
    } returning{focusToReturn_};
    activeControl_->SetFocus();
    return true;
}

void Form::FocusChanged(WinControl* control) {
    activeControl_ = control;
    // Focus coming back to the control already entered raises no second OnExit or OnEnter.
    if (control == focusedControl_) return;
    WinControl* left = focusedControl_;
    // The new control is recorded before OnExit runs, so an exit handler that moves the focus
    // re-enters FocusChanged and sees the current state.
    focusedControl_ = control;
    if (left && left->OnExit) left->OnExit(left);
    // An exit handler that moved the focus on has had the next control entered already.
    if (focusedControl_ == control && control->OnEnter) control->OnEnter(control);
}

// Clears both pointers when a control goes away, so neither is left pointing at it.
void Form::ForgetControl(WinControl* control) {
    if (activeControl_ == control) activeControl_ = nullptr;
    if (focusedControl_ == control) focusedControl_ = nullptr;
}

bool Form::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

// In a modal run, the loop calls CloseQuery and puts the result back to mrNone on a veto. Outside
// one, a veto keeps the form shown, and the main form posts the quit message only after hiding.
void Form::Close() {
    if (modal_) {
        modalResult_ = mrCancel;  // the modal loop asks OnCloseQuery
        return;
    }
    if (!CloseQuery()) return;
    Hide();
    if (App().MainForm() == this) App().Terminate();
}

void Form::CenterOnWorkArea() {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // Uses the work area of the primary screen. For example, a work area 1920 wide and a form 800
    // wide give left = (1920 - 800) / 2 = 560; a form larger than the area gets a negative offset.
    SetBounds(work.left + (work.right - work.left - Width()) / 2, work.top + (work.bottom - work.top - Height()) / 2,
              Width(), Height());
}

int Form::ShowModal() {
    // A form that is already modal or visible is not shown again and gets mrCancel.
    if (modal_ || Visible()) return mrCancel;
    HandleNeeded();
    if (GetCapture()) ReleaseCapture();

    // Re-enables the windows if the loop leaves by an exception. On the normal path the list is
    // cleared after re-enabling, so the destructor does nothing.
    struct Disabled {
        std::vector<HWND> windows;
        ~Disabled() {
            for (HWND w : windows) EnableWindow(w, TRUE);
        }
    } disabled;
    ModalCollect collect{Handle(), &disabled.windows};
    EnumThreadWindows(GetCurrentThreadId(), CollectEnabledWindow, reinterpret_cast<LPARAM>(&collect));
    for (HWND w : disabled.windows) EnableWindow(w, FALSE);

    modal_ = true;
    modalResult_ = mrNone;
    Show();
    SetForegroundWindow(Handle());
    // Handles one message per pass and then checks for termination and for a result.
    while (true) {
        App().HandleMessage();
        // WM_QUIT received through Receive sets terminated_. The modal run ends with mrCancel, and
        // the flag stays set so the outer Run loop ends too.
        if (App().Terminated()) {
            modalResult_ = mrCancel;
            break;
        }
        if (modalResult_ != mrNone) {
            // A vetoed close puts the result back to mrNone and keeps the loop going.
            if (CloseQuery()) break;
            modalResult_ = mrNone;
        }
    }
    int result = modalResult_;
    modal_ = false;
    for (HWND w : disabled.windows) EnableWindow(w, TRUE);  // before hiding, so activation returns
    disabled.windows.clear();
    Hide();
    return result;
}

bool Form::DialogKey(WORD key, TShiftState shift) {
    if (!shift.Contains(ssAlt)) {
        // Tab without Ctrl moves through the whole form, forward unless Shift is held.
        if (key == VK_TAB && !shift.Contains(ssCtrl)) {
            SelectNext(activeControl_, !shift.Contains(ssShift), true);
            return true;
        }
        // Arrows move only among the active control's siblings, forward for right and down. The
        // key is consumed whenever there is an active control, even one with no parent.
        if (key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) {
            if (activeControl_ && activeControl_->Parent())
                activeControl_->Parent()->SelectNext(activeControl_, key == VK_RIGHT || key == VK_DOWN, false);
            return activeControl_ != nullptr;
        }
    }
    return WinControl::DialogKey(key, shift);
}

bool Form::DialogChar(wchar_t key) {
    std::vector<AcceleratorHit> hits;
    CollectAccelerators(*this, key, hits);
    if (hits.empty()) return false;
    if (hits.size() == 1) {
        hits[0].control->AcceleratorPressed(*hits[0].target);
        return true;
    }
    // With several hits, the focus moves to the target after the focused one and wraps around, or
    // goes to the first when none is focused. For example, with three hits and focus on the
    // second, next = 2; with focus on the third, next = (2 + 1) % 3 = 0.
    const WinControl* focused = WinControl::FromHandle(GetFocus());
    size_t next = 0;
    for (size_t i = 0; i < hits.size(); ++i)
        if (hits[i].target == focused) {
            next = (i + 1) % hits.size();
            break;
        }
    hits[next].target->SetFocus();
    return true;
}

void Form::Paint(Canvas& canvas) {
    // The base painting runs first, so OnPaint draws on top of it.
    WinControl::Paint(canvas);
    if (OnPaint) OnPaint(this, canvas);
}

LRESULT Form::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    // Going through Close applies OnCloseQuery and the modal rule. Returning 0 keeps DefWindowProc
    // from destroying the window.
    case WM_CLOSE:
        Close();
        return 0;
    case WM_GETMINMAXINFO: {
        // The default handling fills MINMAXINFO first; each positive constraint then overrides its
        // value, and 0 keeps the system's value.
        LRESULT result = ScrollingWinControl::WndProc(msg, wParam, lParam);
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        if (constraints_.minWidth > 0) info->ptMinTrackSize.x = constraints_.minWidth;
        if (constraints_.minHeight > 0) info->ptMinTrackSize.y = constraints_.minHeight;
        if (constraints_.maxWidth > 0) info->ptMaxTrackSize.x = constraints_.maxWidth;
        if (constraints_.maxHeight > 0) info->ptMaxTrackSize.y = constraints_.maxHeight;
        return result;
    }
    case WM_NEXTDLGCTL:
        // A nonzero LOWORD(lParam) means wParam is the window to focus. Otherwise wParam is 0 for
        // the next control and nonzero for the previous one.
        if (LOWORD(lParam)) {
            if (WinControl* c = WinControl::FromHandle(reinterpret_cast<HWND>(wParam))) c->SetFocus();
        } else {
            SelectNext(activeControl_, wParam == 0, true);
        }
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            // Leaving the form marks its focus to be given back on the next activation.
            focusToReturn_ = true;
            break;
        }
        // On activation or on focus reaching the form window itself, the focus is passed to the
        // active control, and default handling is skipped.
        if (ReturnFocus()) return 0;
        break;
    case WM_SETFOCUS:
        if (ReturnFocus()) return 0;
        break;
    case WM_ACTIVATEAPP:
        App().ActivateAppMessage(wParam != FALSE);
        break;
    case WM_MENUSELECT:
        // The hint line follows the menu item under selection as it follows the control under
        // the pointer; any other item (a separator, another menu's) and the closing clear it.
        App().SetHint(SelectedMenuHint(wParam, lParam));
        break;
    case WM_EXITMENULOOP:
        App().SetHint({});
        break;
    }
    return ScrollingWinControl::WndProc(msg, wParam, lParam);
}

// ---- Application

Application& Application::Instance() {
    static Application* app = new Application;  // lives to the end of the process
    return *app;
}

Application::Application() {
    // Registers the common control classes and creates a message-only window (HWND_MESSAGE) that
    // carries the timers and is never shown.
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    WNDCLASSEXW wc{sizeof(wc)};
    wc.lpfnWndProc = UtilityProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"LhUtilityWindow";
    RegisterClassExW(&wc);
    utility_ = CreateWindowExW(0, wc.lpszClassName, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance,
                               nullptr);
}

LRESULT CALLBACK Application::UtilityProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_TIMER) {
        // The timer id is the Timer's own address, as set in Update; it is used only while
        // LiveTimers still holds it.
        auto* timer = reinterpret_cast<Timer*>(wParam);
        if (LiveTimers().count(timer)) timer->Fire();
        return 0;
    }
    return DefWindowProcW(window, msg, wParam, lParam);
}

void Application::Run(Form& mainForm) {
    // The main form is set before Show, so ShowCommand gives it the start-up command and
    // CreateParams gives it no owner.
    mainForm_ = &mainForm;
    mainForm.Show();
    while (!terminated_) HandleMessage();
}

bool Application::Receive(MSG& msg) {
    // GetMessageW returns 0 for WM_QUIT and -1 on error; both end the loops by setting
    // terminated_.
    if (GetMessageW(&msg, nullptr, 0, 0) > 0) return true;
    terminated_ = true;
    return false;
}

void Application::HandleMessage() {
    MSG msg;
    if (Receive(msg)) Dispatch(msg);
}

bool Application::ProcessMessages() {
    bool any = false;
    MSG msg;
    // Never waits. WM_QUIT stops the draining and sets terminated_, and any messages behind it
    // stay queued.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        any = true;
        if (msg.message == WM_QUIT) {
            terminated_ = true;
            break;
        }
        Dispatch(msg);
    }
    return any;
}

// Terminated() stays false until a loop receives the posted WM_QUIT.
void Application::Terminate() { PostQuitMessage(0); }

void Application::Minimize() {
    if (mainForm_ && mainForm_->HandleAllocated()) ShowWindow(mainForm_->Handle(), SW_MINIMIZE);
}

int Application::TakeStartupShowCommand() {
    if (startupShown_) return SW_SHOW;
    startupShown_ = true;
    return startupShow_;
}

// An exception thrown while routing counts as handled, so the message is then not dispatched.
void Application::Dispatch(MSG& msg) {
    bool handled = false;
    try {
        handled = RouteKey(msg);
    } catch (...) {
        HandleCurrentException();
        handled = true;
    }
    if (handled) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

// The previewers come first, then short cuts of the form's actions. A key the focused control
// does not ask for (WM_GETDLGCODE) is then a dialog key of its form:
// Tab and the arrows move the focus, the others are offered to the form's controls.
bool Application::RouteKey(const MSG& msg) {
    // Previewers see key, mouse and non-client mouse messages. The loop runs over a copy, so a
    // previewer may add or remove itself during the call.
    if ((msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) ||
        (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) ||
        (msg.message >= WM_NCMOUSEMOVE && msg.message <= WM_NCXBUTTONDBLCLK))
        for (InputPreviewer* previewer : std::vector<InputPreviewer*>(previewers_))
            if (previewer->PreviewInput(msg)) return true;
    if (msg.message == WM_SYSCHAR) return RouteForeignSysChar(msg);
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
    WinControl* target = WinControl::FromHandle(msg.hwnd);
    if (!target) return false;
    Form* form = target->ParentForm();
    if (!form) return false;
    WORD key = static_cast<WORD>(msg.wParam);
    // A form's action short cut takes the key before any dialog-key handling, even for Tab or
    // Return.
    if (ActionList* list = form->GetActionList(); list && list->IsShortCut(ShortCut(key, KeyboardShiftState())))
        return true;
    // Only Tab, the arrows, and Return, Execute, Escape and Cancel can be dialog keys; every other
    // key goes on to its window.
    UINT mask = 0;
    switch (key) {
    case VK_TAB: mask = DLGC_WANTTAB; break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: mask = DLGC_WANTARROWS; break;
    case VK_RETURN:
    case VK_EXECUTE:
    case VK_ESCAPE:
    case VK_CANCEL: mask = DLGC_WANTALLKEYS; break;
    }
    if (!mask) return false;
    // A window that claims the key's group in its WM_GETDLGCODE answer keeps the key. For example,
    // a window answering DLGC_WANTARROWS keeps the arrows.
    auto code = SendMessageW(msg.hwnd, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&msg));
    if (code & mask) return false;
    return form->DialogKey(key, KeyboardShiftState());
}

// Alt with a letter typed into a window that the system made inside one of ours (the edit box of
// an editable combo box) reaches no window procedure of ours: it is offered as an accelerator here.
bool Application::RouteForeignSysChar(const MSG& msg) {
    // Alt+Space is left to the system menu.
    if (msg.wParam == VK_SPACE) return false;
    WinControl* target = WinControl::FromHandle(msg.hwnd);
    // Handled here only when FromHandle gives a control whose own handle differs from the
    // receiving window; a key sent to our own control's window reaches its window procedure.
    if (!target || target->Handle() == msg.hwnd) return false;
    Form* form = target->ParentForm();
    return form && form->DialogChar(static_cast<wchar_t>(msg.wParam));
}

void Application::SetHint(const std::wstring& hint) {
    // OnHint fires only on a change, with a null sender.
    if (hint_ == hint) return;
    hint_ = hint;
    if (OnHint) OnHint(nullptr);
}

// Every top-level window of the program hears the switch; only the first one raises the event.
void Application::ActivateAppMessage(bool active) {
    // Repeats of the same state from other windows are dropped; only deactivation raises an event.
    if (appActive_ == active) return;
    appActive_ = active;
    if (!active && OnDeactivate) OnDeactivate(nullptr);
}

void Application::ShowException(const std::exception& e) {
    if (OnException) {
        OnException(e);
        return;
    }
    // The exception's UTF-8 text is converted for the box, which is owned by the main form when
    // there is one.
    std::wstring text = WideFromUtf8(e.what());
    HWND owner = mainForm_ ? mainForm_->Handle() : nullptr;
    MessageBeep(MB_ICONHAND);
    MessageBoxW(owner, text.c_str(), title_.c_str(), MB_OK | MB_ICONSTOP);
}

// ---- Timer

Timer::~Timer() {
    if (running_) KillTimer(App().UtilityWindow(), reinterpret_cast<UINT_PTR>(this));
    // After the erase, a WM_TIMER already queued for this timer is ignored by UtilityProc.
    LiveTimers().erase(this);
}

void Timer::SetInterval(unsigned ms) {
    // An unchanged value returns early; otherwise Update restarts the countdown from now.
    if (interval_ == ms) return;
    interval_ = ms;
    Update();
}

void Timer::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Update();
}

void Timer::SetOnTimer(TNotifyEvent handler) {
    // Always calls Update, so setting a handler restarts a running timer.
    onTimer_ = std::move(handler);
    Update();
}

// Always kills before setting, so any change restarts the interval from now. The timer runs only
// when it is enabled, has a nonzero interval and has a handler.
void Timer::Update() {
    if (running_) {
        KillTimer(App().UtilityWindow(), reinterpret_cast<UINT_PTR>(this));
        running_ = false;
    }
    if (enabled_ && interval_ > 0 && onTimer_) {
        SetTimer(App().UtilityWindow(), reinterpret_cast<UINT_PTR>(this), interval_, nullptr);
        running_ = true;
        LiveTimers().insert(this);
    }
}

void Timer::Fire() {
    // Windows keeps a WM_TIMER already in the queue when the timer is killed: a stopped timer
    // must not still fire once.
    if (!running_) return;
    // Exceptions from the handler go to the error box and never reach the window procedure.
    try {
        TNotifyEvent handler = onTimer_;  // the handler may free the timer
        if (handler) handler(this);
    } catch (...) {
        HandleCurrentException();
    }
}

}  // namespace lh::ui
