#pragma once
// Forms, the application object (message loop, key routing, hint text, error box) and window timers.
#include <windows.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Actions.h"
#include "platform/ui/Controls.h"

namespace lh::ui {

enum TFormBorderStyle : std::uint8_t { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow };
enum TWindowState : std::uint8_t { wsNormal, wsMinimized, wsMaximized };

// Limits of a form's outer size; 0 means no limit.
struct SizeConstraints {
    int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
};

// Modal results: the dialog-box command identifiers.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = IDOK;
inline constexpr int mrCancel = IDCANCEL;
inline constexpr int mrAbort = IDABORT;
inline constexpr int mrRetry = IDRETRY;
inline constexpr int mrIgnore = IDIGNORE;
inline constexpr int mrYes = IDYES;
inline constexpr int mrNo = IDNO;

using TCloseQueryEvent = std::function<void(Component* Sender, bool& CanClose)>;
using TPaintEvent = std::function<void(Component* Sender, Canvas& canvas)>;

// A top-level window. Bounds are screen coordinates of the whole window. A derived form builds
// its controls in its constructor and then calls Create (or CreateStep for each creation step).
class Form : public ScrollingWinControl {
public:
    Form();
    ~Form() override;

    // Applies args and creates the window (hidden until shown).
    void Create(const CreateArgs& args = {});
    // Runs one step of the form's creation: an exception shows the error box and the next step
    // still runs.
    void CreateStep(const std::function<void()>& step);

    void SetBorderStyle(TFormBorderStyle style) { borderStyle_ = style; }  // before Create
    void SetWindowClassName(const std::wstring& name) { className_ = name; }  // before Create
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool keyPreview) { keyPreview_ = keyPreview; }
    // Short-cut keys pressed anywhere in the form execute this list's actions.
    void SetActionList(ActionList* list) { actionList_ = list; }
    ActionList* GetActionList() const { return actionList_; }
    // Minimised, maximised or neither; set before the form is shown, it applies when it shows.
    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);
    const SizeConstraints& Constraints() const { return constraints_; }
    void SetConstraints(const SizeConstraints& constraints) { constraints_ = constraints; }
    // The window's small and large icons; the form keeps them until it ends.
    void SetIcon(HICON small, HICON large);
    // Bounds of the window when it is neither minimised nor maximised.
    RECT NormalBounds() const;
    void SetClientSize(int width, int height);
    // Places the window at the centre of the work area (a dialog's designed place).
    void CenterOnWorkArea();
    void SetClientWidth(int width) { SetClientSize(width, ClientHeight()); }

    WinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(WinControl* control);

    // Shows the form and runs messages until ModalResult is set; the other windows of the
    // program stay disabled meanwhile. Returns the modal result.
    int ShowModal();
    bool Modal() const { return modal_; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }
    // Asks OnCloseQuery; then ends the modal loop, ends the program (main form) or hides the form.
    void Close();

    bool DialogKey(WORD key, TShiftState shift) override;
    // A typed character offered as an accelerator: Alt with it, or without Alt when the focused
    // control does not take characters. The visible controls answering it are looked up across
    // the form, windowless ones included; true when one did. A key that only one control answers
    // makes it act (a label focuses its control, a button clicks, a check box toggles); a key that
    // several share, as in the system's dialogs, only moves the focus on to the next of them.
    bool DialogChar(wchar_t key);

    TCloseQueryEvent OnCloseQuery;
    TPaintEvent OnPaint;

protected:
    void CreateParams(ui::CreateParams& params) override;
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Paint(Canvas& canvas) override;
    void VisibleChanged() override;
    virtual bool CloseQuery();
    // The wheel turned (WM_MOUSEWHEEL) for a window of this form, the focused control's: offered
    // here before that control handles it, as the class library's CM_MOUSEWHEEL reaches the form;
    // true takes it from the control.
    virtual bool MouseWheelPreview(WPARAM wParam, LPARAM lParam) { return false; }

private:
    friend class WinControl;
    void FocusChanged(WinControl* control);
    void ForgetControl(WinControl* control);
    bool ReturnFocus();

    int ShowCommand() const;

    TFormBorderStyle borderStyle_ = bsSizeable;
    TWindowState pendingState_ = wsNormal;
    SizeConstraints constraints_;
    HICON smallIcon_ = nullptr;
    HICON largeIcon_ = nullptr;
    std::wstring className_ = L"LhForm";
    bool keyPreview_ = false;
    ActionList* actionList_ = nullptr;
    bool modal_ = false;
    int modalResult_ = mrNone;
    WinControl* activeControl_ = nullptr;
    WinControl* focusedControl_ = nullptr;  // the last one told of its entering
    bool focusToReturn_ = false;  // the form was left since it showed: its focus comes back
};

// Sees each keyboard and mouse message that the layer's message loops dispatch, before anything
// else does (the menu bars' keys); true swallows the message. A loop that takes input out of the
// queue only to drop it never shows it here.
class InputPreviewer {
public:
    virtual bool PreviewInput(const MSG& msg) = 0;

protected:
    ~InputPreviewer() = default;
};

class Application {
public:
    static Application& Instance();

    Form* MainForm() const { return mainForm_; }
    void SetMainForm(Form* form) { mainForm_ = form; }
    // Shows the main form and runs the message loop until Terminate.
    void Run(Form& mainForm);
    // Waits for one message and handles it.
    void HandleMessage();
    // Handles the waiting messages; false when there were none.
    bool ProcessMessages();
    void Terminate();
    // Minimises the program: its main form, and with it the forms that the main form owns.
    void Minimize();
    bool Terminated() const { return terminated_; }

    // How the main form shows the first time: the show command the program was started with.
    void SetStartupShowCommand(int command) { startupShow_ = command; }
    // The start-up command, once; later calls give SW_SHOW.
    int TakeStartupShowCommand();

    const std::wstring& Title() const { return title_; }
    void SetTitle(const std::wstring& title) { title_ = title; }

    // The hint text of the control under the pointer (the forms' hint line); OnHint follows it.
    const std::wstring& Hint() const { return hint_; }
    void SetHint(const std::wstring& hint);
    TNotifyEvent OnHint;

    // The error box; OnException, when set, replaces it (tests).
    void ShowException(const std::exception& e);
    std::function<void(const std::exception&)> OnException;

    // The user switched to another program (WM_ACTIVATEAPP): raised once, however many of the
    // program's windows hear it.
    TNotifyEvent OnDeactivate;

    // A message-only window that owns the window timers.
    HWND UtilityWindow() const { return utility_; }

    void AddInputPreviewer(InputPreviewer* previewer) { previewers_.push_back(previewer); }
    void RemoveInputPreviewer(InputPreviewer* previewer) { std::erase(previewers_, previewer); }

private:
    friend class Form;
    Application();
    void ActivateAppMessage(bool active);
    static LRESULT CALLBACK UtilityProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    void Dispatch(MSG& msg);
    bool RouteKey(const MSG& msg);
    bool RouteForeignSysChar(const MSG& msg);
    bool Receive(MSG& msg);

    Form* mainForm_ = nullptr;
    bool terminated_ = false;
    std::wstring title_;
    std::wstring hint_;
    HWND utility_ = nullptr;
    std::vector<InputPreviewer*> previewers_;
    int startupShow_ = SW_SHOWNORMAL;
    bool startupShown_ = false;
    bool appActive_ = true;
};

inline Application& App() { return Application::Instance(); }

// A window timer: OnTimer every Interval milliseconds while Enabled and a handler is set.
class Timer : public Component {
public:
    Timer() = default;
    ~Timer() override;

    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    void SetOnTimer(TNotifyEvent handler);
    bool Running() const { return running_; }

private:
    friend class Application;
    void Update();
    void Fire();

    unsigned interval_ = 1000;
    bool enabled_ = true;
    bool running_ = false;
    TNotifyEvent onTimer_;
};

}  // namespace lh::ui
