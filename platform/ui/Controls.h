#pragma once
// The control tree of a form. Windowless controls (labels, images, shapes) are painted by their
// windowed parent into one back buffer and hit-tested by it; windowed controls own an HWND whose
// window procedure is the virtual WndProc. Events are public std::function members; the change
// notices of the class library (font, text, colour, visibility) are protected virtuals.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ControlTypes.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Graphics.h"

namespace lh::ui {

class Component;
class Control;
class WinControl;
class Form;

using TNotifyEvent = std::function<void(Component* Sender)>;
using TMouseEvent = std::function<void(Component* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(Component* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(Component* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(Component* Sender, wchar_t& Key)>;
using TWndMethod = std::function<LRESULT(UINT Msg, WPARAM wParam, LPARAM lParam)>;

// The keys held now (Shift, Ctrl, Alt), as the key and mouse events report them.
TShiftState KeyboardShiftState();

// Shows an exception that reached a window procedure or a creation step (the application's
// error box); defined with the application object.
void HandleCurrentException();

// Base of everything a form holds: a tag, and free notification so that holders of a reference
// learn when the component goes.
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    std::intptr_t Tag() const { return tag_; }
    void SetTag(std::intptr_t tag) { tag_ = tag; }

    // observer->Notification(this) runs when this component is destroyed.
    void FreeNotification(Component* observer);
    void RemoveFreeNotification(Component* observer);

protected:
    virtual void Notification(Component* removed) {}

private:
    std::intptr_t tag_ = 0;
    std::vector<Component*> observers_;
    std::vector<Component*> subjects_;
};

// What a form usually sets when it places a control; width or height -1 keeps the control's own.
struct CreateArgs {
    WinControl* parent = nullptr;
    int left = 0;
    int top = 0;
    int width = -1;
    int height = -1;
    TAlign align = alNone;
    std::optional<TAnchors> anchors;
    std::optional<std::wstring> caption;
    std::optional<std::wstring> hint;
    std::optional<bool> showHint;
    std::optional<TCursor> cursor;
    std::optional<TColor> color;
    std::optional<bool> visible;
    std::intptr_t tag = 0;
};

class Control : public Component {
public:
    Control();
    ~Control() override;

    // Applies args, the parent last.
    void Create(const CreateArgs& args);

    WinControl* Parent() const { return parent_; }
    virtual void SetParent(WinControl* parent);
    // The form this control lies on (the form itself for a form).
    Form* ParentForm() const;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    RECT BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
    // Equal bounds change nothing; with AutoSize on, CanAutoSize may change the size first.
    virtual void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
    void SetTop(int top) { SetBounds(left_, top, width_, height_); }
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
    virtual int ClientWidth() const { return width_; }
    virtual int ClientHeight() const { return height_; }
    RECT ClientRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }
    POINT ClientToScreen(POINT p) const;
    POINT ScreenToClient(POINT p) const;

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors anchors);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);
    // Changing the font through this reference clears ParentFont, as setting it does.
    ui::Font& Font() { return font_; }
    const ui::Font& Font() const { return font_; }
    void SetFont(const ui::Font& font) { font_.Assign(font); }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);

    const std::wstring& Caption() const { return caption_; }
    // Takes a view so that a caption set from a buffer reuses the stored text's room: a label
    // changed twice a second allocates nothing.
    void SetCaption(std::wstring_view caption);
    const std::wstring& Hint() const { return hint_; }
    void SetHint(std::wstring_view hint) { hint_.assign(hint); }
    // With ParentShowHint the parent's value counts.
    bool ShowHint() const;
    void SetShowHint(bool showHint);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool parentShowHint) { parentShowHint_ = parentShowHint; }
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

    // Repaints the control at the parent's next paint.
    virtual void Invalidate();
    // Puts the control in front of its windowless siblings.
    void BringToFront();

    bool MouseCapture() const;
    void SetMouseCapture(bool capture);

    virtual bool IsWindowed() const { return false; }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    // Mouse input in client coordinates, dispatched by the windowed control under the pointer.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void Click();
    virtual void DblClick();
    // The pointer came onto or left the control (raised by the mouse tracker, leave first).
    virtual void MouseEnter();
    virtual void MouseLeave();

    // Draws the control in its own client coordinates.
    virtual void Paint(Canvas& canvas) {}

    // Accelerator keys, offered by the form (Form::DialogChar): the control that takes the focus
    // for the typed character key, or nullptr when this control does not answer it.
    virtual WinControl* AcceleratorTarget(wchar_t key) { return nullptr; }
    // The key was this control's alone: the focus goes to target, then the control acts.
    virtual void AcceleratorPressed(WinControl& target);

protected:
    // Change notices, run after the new value is stored.
    virtual void FontChanged();
    virtual void TextChanged();
    virtual void ColorChanged();
    virtual void VisibleChanged() {}
    virtual void EnabledChanged();
    // Only while AutoSize is on: may change the proposed size; false refuses it.
    virtual bool CanAutoSize(int& width, int& height) { return true; }
    // Runs the bounds through the auto-size rule again.
    void AdjustSize() { SetBounds(left_, top_, width_, height_); }
    virtual void AutoSizeChanged() { AdjustSize(); }
    virtual void Resize();

    // Stores new bounds and makes them visible; no auto-size, no realignment of the parent.
    virtual void ApplyBounds(int left, int top, int width, int height);
    void SetControlStyle(bool captureMouse, bool clickEvents) {
        captureMouse_ = captureMouse;
        clickEvents_ = clickEvents;
    }

    void ParentColorChanged();
    void ParentFontChanged();

private:
    friend class WinControl;

    WinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int anchorRight_ = 0, anchorBottom_ = 0;  // distances to the parent's right and bottom edges
    TAlign align_ = alNone;
    TAnchors anchors_{akLeft, akTop};
    bool autoSize_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    TColor color_ = clWindow;
    bool parentColor_ = true;
    ui::Font font_;
    bool parentFont_ = true;
    bool copyingParentFont_ = false;
    std::wstring caption_;
    std::wstring hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    TCursor cursor_ = crDefault;
    bool captureMouse_ = true;
    bool clickEvents_ = true;
    bool clicked_ = false;
};

// The window class and styles a windowed control is created with.
struct CreateParams {
    const wchar_t* className = nullptr;    // a class of ours, registered on first use
    const wchar_t* systemClass = nullptr;  // or a system class (button, edit...), subclassed
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;
    int left = 0, top = 0, width = 0, height = 0;
};

class WinControl : public Control {
public:
    WinControl();
    ~WinControl() override;

    HWND Handle() const { return handle_; }
    bool HandleAllocated() const { return handle_ != nullptr; }
    // Creates the window (and the parent's first) when it does not exist yet.
    void HandleNeeded();
    // Our control for this window, or for the nearest ancestor window that is ours.
    static WinControl* FromHandle(HWND window);

    bool IsWindowed() const override { return true; }
    void SetParent(WinControl* parent) override;
    int ClientWidth() const override;
    int ClientHeight() const override;

    // Children in painting order (the last one on top).
    const std::vector<Control*>& Controls() const { return children_; }
    // The topmost visible windowless child at a client point.
    Control* ControlAt(POINT p, bool allowDisabled) const;

    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);
    int TabOrder() const;
    void SetTabOrder(int order);
    bool CanFocus() const;
    bool Focused() const;
    virtual void SetFocus();
    // The focus now arriving comes back to the control that had it when its form was last
    // active, as the form is activated again: not a new arrival, so a box keeps its caret.
    static bool FocusReturning() { return focusReturning_ > 0; }
    // Repainted whole whenever its size changes, where the system repaints only what a growth
    // uncovers: for controls whose picture follows their size (edges and rounded corners on the
    // right and at the bottom), which would otherwise leave the old ones on screen.
    void SetRedrawOnResize(bool redraw) { redrawOnResize_ = redraw; }
    // Windowed descendants in tab order, depth first.
    void GetTabOrderList(std::vector<WinControl*>& list) const;
    WinControl* FindNextControl(WinControl* current, bool forward, bool checkTabStop, bool checkParent) const;
    void SelectNext(WinControl* current, bool forward, bool checkTabStop);

    void Invalidate() override;
    void InvalidateRect(const RECT& r);
    // The window and all its parents are shown (minimised counts as shown).
    bool OnScreen() const;
    // While held, the repaints asked of this window (its windowless children's changes among
    // them) are gathered into one of the whole window, asked when the last hold ends: placing or
    // refilling hundreds of labels then costs one invalidation, not one each. See PaintHold.
    void HoldPaint() { ++paintHolds_; }
    void ReleasePaint();
    void Update();
    // Paints the client area and the windowless children into dc, as a paint message does.
    void PaintTo(HDC dc);
    // Fills the client area with Color.
    void Paint(Canvas& canvas) override;

    // Lays out the aligned and anchored children again.
    void Realign() { AlignControls(); }

    // A dialog key (Tab, arrows, Enter, Escape) that the focused control does not want; true
    // when handled. By default offered to the windowed children.
    virtual bool DialogKey(WORD key, TShiftState shift);

    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    // The form's focus came to this control or left it for another of the form's controls; the
    // form's active control is the new one by then. Focus leaving for another window is neither.
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    // The procedure every message of the window goes through: the control's own WndProc unless
    // replaced. A replacement hands on to the one it replaced; setting the saved one back (or an
    // empty one) restores it.
    TWndMethod WindowProc();
    void SetWindowProc(TWndMethod proc) { windowProc_ = std::move(proc); }

protected:
    virtual void CreateParams(ui::CreateParams& params);
    virtual LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam);
    // The window class's own procedure (DefWindowProc for the layer's class).
    LRESULT DefaultProc(UINT msg, WPARAM wParam, LPARAM lParam);
    virtual void HandleCreated() {}
    // A notification this window sent its parent (WM_COMMAND), handed back to it; true when
    // handled. System controls report their clicks and selection changes this way.
    virtual bool CommandNotify(WORD code) { return false; }
    // The brush a system control asks its parent for before it paints (WM_CTLCOLORSTATIC and
    // WM_CTLCOLORBTN), handed back to it; nullptr keeps the system's colours.
    virtual HBRUSH ControlColor(HDC dc) { return nullptr; }
    // A notice this window sent its parent (WM_NOTIFY), handed back to it; true when handled,
    // with the answer in result. The common controls report their changes this way.
    virtual bool Notify(NMHDR& header, LRESULT& result) { return false; }
    // An item of this owner-drawn system control to paint (WM_DRAWITEM), handed back to it.
    virtual bool DrawItem(const DRAWITEMSTRUCT& item) { return false; }

    virtual void KeyDown(WORD& key, TShiftState shift);
    virtual void KeyUp(WORD& key, TShiftState shift);
    virtual void KeyPress(wchar_t& key);

    // The part of the client area that aligned children fill.
    virtual RECT AlignRect() const { return ClientRect(); }
    virtual void AlignControls();
    virtual void ChildBoundsChanged(Control* child);
    void Resize() override;
    void ApplyBounds(int left, int top, int width, int height) override;
    void FontChanged() override;
    void ColorChanged() override;
    void EnabledChanged() override;
    void VisibleChanged() override;
    void TextChanged() override;
    void PaintClient(HDC dc, const RECT& clip);
    // Moves every child by (dx, dy) without re-recording their anchors (scrolling).
    void MoveChildren(int dx, int dy);
    // Raises the mouse events of a mouse message in client coordinates; true when it was one.
    bool MouseMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    // The focus came to this control, or to a window of the system's inside it (the edit part
    // of a combo box): the form takes it as its active control, and the containers round it
    // hear of it (DescendantFocused), innermost first.
    void FocusEntered();
    // A control inside this one took the focus, by whatever way it came.
    virtual void DescendantFocused(WinControl& control) {}

private:
    friend class Control;
    friend class Form;

    static LRESULT CALLBACK StaticProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    void CreateHandle();
    void DestroyHandle();
    void AddChild(Control* child);
    void RemoveChild(Control* child);
    void UpdateBoundsFromWindow();
    bool SetCursorMessage(LPARAM lParam);
    void PaintMessage();
    bool KeyDownMessage(WORD& key, bool keyUp);
    bool KeyPressMessage(wchar_t& key);
    LRESULT MouseWheelMessage(WPARAM wParam, LPARAM lParam);
    // The focus is on this window or one inside it.
    bool HoldsFocus() const;
    void PassFocusOn();

    inline static int focusReturning_ = 0;  // held by a form while it gives the focus back
    HWND handle_ = nullptr;
    WNDPROC classProc_ = nullptr;
    TWndMethod windowProc_;
    std::vector<Control*> children_;
    std::vector<WinControl*> tabList_;
    bool tabStop_ = false;
    bool redrawOnResize_ = false;
    bool trackingLeave_ = false;
    int aligning_ = 0;
    int paintHolds_ = 0;
    bool paintHeld_ = false;  // a repaint was asked while held
};

// Holds a window's repaints for a scope (WinControl::HoldPaint).
class PaintHold {
public:
    explicit PaintHold(WinControl& Window) : window_(Window) { window_.HoldPaint(); }
    ~PaintHold() { window_.ReleasePaint(); }
    PaintHold(const PaintHold&) = delete;
    PaintHold& operator=(const PaintHold&) = delete;

private:
    WinControl& window_;
};

enum TScrollBarKind : std::uint8_t { sbHorizontal, sbVertical };

class ScrollingWinControl;

// One scroll bar of a scrolling control: a range of content, a position within it (0 to range
// minus the client size) and the line increment; a page is nine tenths of the client size.
class ControlScrollBar {
public:
    ControlScrollBar(ScrollingWinControl& owner, TScrollBarKind kind) : owner_(owner), kind_(kind) {}

    TScrollBarKind Kind() const { return kind_; }
    int Range() const { return range_; }
    void SetRange(int range);
    int Position() const { return position_; }
    void SetPosition(int position);
    int Increment() const { return increment_; }
    void SetIncrement(int increment) { increment_ = increment; }
    int PageIncrement() const;
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // The highest position: range less the client size, 0 while hidden.
    int ScrollLimit() const;

    // Handles a scroll-bar code of WM_HSCROLL or WM_VSCROLL.
    void ScrollMessage(WORD code);

private:
    friend class ScrollingWinControl;
    int ControlSize() const;
    void UpdateWindowBar();

    ScrollingWinControl& owner_;
    TScrollBarKind kind_;
    int range_ = 0;
    int position_ = 0;
    int increment_ = 8;
    bool visible_ = true;
};

// A windowed control whose children scroll; with AutoScroll the ranges follow the children.
class ScrollingWinControl : public WinControl {
public:
    ScrollingWinControl();

    ControlScrollBar& HorzScrollBar() { return horz_; }
    ControlScrollBar& VertScrollBar() { return vert_; }
    bool AutoScroll() const { return autoScroll_; }
    void SetAutoScroll(bool autoScroll);
    // Scrolls just enough to show the whole of control, a child or a deeper descendant, as far
    // as the bars reach; one larger than the client area shows its top left.
    void ScrollInView(const Control& control);

protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // A control that takes the focus is scrolled into view, so the focus is never out of sight.
    void DescendantFocused(WinControl& control) override { ScrollInView(control); }
    void AlignControls() override;
    void ChildBoundsChanged(Control* child) override;
    void HandleCreated() override;

private:
    friend class ControlScrollBar;
    void CalcAutoRange(bool updateBars = true);
    void UpdateScrollBars();
    void ScrollBy(int dx, int dy) { MoveChildren(dx, dy); }

    ControlScrollBar horz_{*this, sbHorizontal};
    ControlScrollBar vert_{*this, sbVertical};
    bool autoScroll_ = true;
    bool updatingBars_ = false;
};

// The accelerator of a caption: the character after its first single "&" (a "&&" is an "&"),
// upper-cased; 0 when there is none.
wchar_t AcceleratorChar(std::wstring_view caption);
// Whether the typed character key is caption's accelerator, ignoring case.
bool IsAccel(wchar_t key, std::wstring_view caption);

// The control of ours under a screen point, disabled ones included; nullptr over other windows.
Control* FindControlAtScreenPoint(POINT screen);

// The text a control's hint shows: its own, or its nearest parent's that has one.
std::wstring GetHint(const Control* control);

}  // namespace lh::ui
