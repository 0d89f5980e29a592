/*
 * Builds a tree of controls over Win32 windows. A Control is a light element with bounds, colour,
 * font, caption and mouse events; its windowed parent paints it and hit-tests for it. A WinControl
 * owns an HWND: its messages go through StaticProc to WndProc, and it lays its children out by
 * alignment and anchors. A process-wide map from window to control is filled at WM_NCCREATE, or
 * after a system-class window is subclassed, and emptied at WM_NCDESTROY. Painting goes through a
 * back buffer, and mouse, key and focus events pass through the parent form and the MouseTracker
 * singleton. Component keeps two-way observer lists so that each side hears of the other's
 * destruction, and ScrollingWinControl drives two ControlScrollBar objects from its children's
 * extents.
 */
#include "platform/ui/Controls.h"

#include <windowsx.h>

#include <algorithm>
#include <cwctype>
#include <exception>
#include <set>
#include <unordered_map>

#include "platform/ui/Forms.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MouseTracker.h"

namespace lh::ui {

namespace {

// Which control a window belongs to. A window property would serve, but reading one is a trip
// to the window server under Wine, and it is read for every message.
class ControlMap {
public:
    // Looks a window up under the shared lock, so several readers can search at once. A window
    // with no entry gives nullptr, which callers treat as a window that no control owns.
    WinControl* Find(HWND window) {
        AcquireSRWLockShared(&lock_);
        auto it = map_.find(window);
        WinControl* control = it == map_.end() ? nullptr : it->second;
        ReleaseSRWLockShared(&lock_);
        return control;
    }
    // Overwrites any entry that is already there. A window that is set twice keeps the control
    // given last.
    void Set(HWND window, WinControl* control) {
        AcquireSRWLockExclusive(&lock_);
        map_[window] = control;
        ReleaseSRWLockExclusive(&lock_);
    }
    // Drops the window's entry under the exclusive lock. Removing a window with no entry changes
    // nothing.
    void Remove(HWND window) {
        AcquireSRWLockExclusive(&lock_);
        map_.erase(window);
        ReleaseSRWLockExclusive(&lock_);
    }

private:
    // Guards map_: readers share it and writers hold it alone.
    SRWLOCK lock_ = SRWLOCK_INIT;
    std::unordered_map<HWND, WinControl*> map_;
};

// A function-local static, built on first use, so the map exists before any window is created,
// whatever order other statics are initialised in.
ControlMap& WindowOwners() {
    static ControlMap map;
    return map;
}

// Class name that CreateParams gives every control not backed by a system class.
constexpr const wchar_t* DefaultWindowClass = L"LhWinControl";

// Each name goes to RegisterClassExW only once per process, because the set remembers it.
// CS_DBLCLKS is what makes the system send the WM_LBUTTONDBLCLK that MouseMessage handles.
void RegisterWindowClass(const wchar_t* name, WNDPROC proc) {
    static std::set<std::wstring> registered;
    if (registered.count(name)) return;
    WNDCLASSEXW wc{sizeof(wc)};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
    registered.insert(name);
}

// Mouse messages carry Shift, Ctrl and the buttons in wParam but not Alt, so Alt is read from the
// key state; a negative GetKeyState means the key is down. Example: MK_SHIFT|MK_LBUTTON with Alt
// held gives {ssShift, ssLeft, ssAlt}.
TShiftState MouseShiftState(WPARAM flags) {
    TShiftState s;
    if (flags & MK_SHIFT) s.Include(ssShift);
    if (flags & MK_CONTROL) s.Include(ssCtrl);
    if (flags & MK_LBUTTON) s.Include(ssLeft);
    if (flags & MK_RBUTTON) s.Include(ssRight);
    if (flags & MK_MBUTTON) s.Include(ssMiddle);
    if (GetKeyState(VK_MENU) < 0) s.Include(ssAlt);
    return s;
}

// The memory bitmap every window paints into before one copy reaches the screen. One is shared;
// a paint that starts while another is running gets its own.
class BackBuffer {
public:
    // The bitmap only grows: it is the largest width and largest height ever asked for. A 400x100
    // paint followed by a 300x200 one leaves a 400x200 bitmap, and smaller later paints reuse it.
    // std::max with 1 keeps a zero size from reaching CreateCompatibleBitmap. The first selection
    // keeps the context's own bitmap in original_. Later ones select the new bitmap before the old
    // one is released, so a bitmap is never freed while it is selected.
    HDC Prepare(HDC target, int width, int height) {
        if (!dc_) dc_.Reset(CreateCompatibleDC(target));
        if (width > width_ || height > height_ || !bitmap_.Get()) {
            width_ = std::max(width, width_);
            height_ = std::max(height, height_);
            GdiObject<HBITMAP> next(CreateCompatibleBitmap(target, std::max(width_, 1), std::max(height_, 1)));
            if (original_) SelectObject(dc_.Get(), next.Get());
            else original_ = Selection(dc_.Get(), next.Get());
            bitmap_ = std::move(next);
        }
        return dc_.Get();
    }
    // Set by PaintMessage while this buffer is being painted into. A paint that starts meanwhile,
    // such as one from inside a Paint handler, takes a buffer of its own.
    bool busy = false;

private:
    // Destroyed from the last: the context's first bitmap back in, the context, then our bitmap.
    GdiObject<HBITMAP> bitmap_;
    // Memory context created on the first Prepare, compatible with the first target it is given.
    MemoryDC dc_;
    // Holds the bitmap the context had first, so it can be put back before the context goes.
    UniqueHandle<SelectionTraits> original_;
    // Largest width and height requested so far, which is also the bitmap's size.
    int width_ = 0, height_ = 0;
};

// Compares by address as const void*, so a Control* can be removed from a vector<WinControl*>
// (RemoveChild does this with tabList_). Every copy of the value is removed.
template <class T>
void EraseValue(std::vector<T>& v, const void* value) {
    v.erase(std::remove_if(v.begin(), v.end(), [value](T e) { return static_cast<const void*>(e) == value; }),
            v.end());
}

}  // namespace

// WindowFromPoint gives the window at the point; FromHandle climbs to the control that owns it.
// Then it looks for a non-windowed child there, disabled ones included, and falls back to the
// windowed control itself.
Control* FindControlAtScreenPoint(POINT screen) {
    WinControl* window = WinControl::FromHandle(WindowFromPoint(screen));
    if (!window) return nullptr;
    POINT p = window->ScreenToClient(screen);
    Control* child = window->ControlAt(p, true);
    return child ? child : window;
}

// Modifier state for key messages, which unlike mouse messages carry none in wParam.
TShiftState KeyboardShiftState() {
    TShiftState s;
    if (GetKeyState(VK_SHIFT) < 0) s.Include(ssShift);
    if (GetKeyState(VK_CONTROL) < 0) s.Include(ssCtrl);
    if (GetKeyState(VK_MENU) < 0) s.Include(ssAlt);
    return s;
}

// Returns the upper-cased character after the first single '&'. A pair "&&" stands for a literal
// ampersand and is stepped over. Trace of "Save && &Quit": the pair at index 5 moves i to 6, the
// '&' at 8 is single, so 'Q' is returned. A '&' at the very end is ignored, because the loop stops
// before the last character. Gives 0 when there is none.
wchar_t AcceleratorChar(std::wstring_view caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != L'&') continue;
        if (caption[i + 1] != L'&') return static_cast<wchar_t>(std::towupper(caption[i + 1]));
        ++i;
    }
    return 0;
}

// Compares without regard to case. The 0 check keeps a key of 0 from matching a caption that has
// no accelerator.
bool IsAccel(wchar_t key, std::wstring_view caption) {
    const wchar_t accelerator = AcceleratorChar(caption);
    return accelerator != 0 && static_cast<wchar_t>(std::towupper(key)) == accelerator;
}

// Walks up the parents and returns the first hint that is not empty, so a child without a hint
// shows its container's hint.
std::wstring GetHint(const Control* control) {
    for (const Control* c = control; c; c = c->Parent())
        if (!c->Hint().empty()) return c->Hint();
    return {};
}

// ---- Component

Component::~Component() {
    // First removes this from every subject's observer list, so none of them notifies it later.
    // The observer list is then moved out before anyone is told. A Notification that calls back
    // into this object's lists therefore does not change the vector being walked. Each observer
    // loses its link to this object before it hears of the destruction.
    for (Component* subject : subjects_) EraseValue(subject->observers_, this);
    auto observers = std::move(observers_);
    for (Component* observer : observers) {
        EraseValue(observer->subjects_, this);
        observer->Notification(this);
    }
}

// Ignores null, itself and duplicates. Both sides are kept in step: the observer goes into
// observers_, and this goes into the observer's subjects_.
void Component::FreeNotification(Component* observer) {
    if (!observer || observer == this) return;
    if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) return;
    observers_.push_back(observer);
    observer->subjects_.push_back(this);
}

// Undoes both sides of FreeNotification. A pair that was never linked changes nothing.
void Component::RemoveFreeNotification(Component* observer) {
    EraseValue(observers_, observer);
    if (observer) EraseValue(observer->subjects_, this);
}

// ---- Control

Control::Control() {
    // A font change made from outside ends the following of the parent's font. The copy that
    // ParentFontChanged makes is told apart by copyingParentFont_, so it leaves parentFont_ set.
    font_.OnChange = [this] {
        if (!copyingParentFont_) parentFont_ = false;
        FontChanged();
    };
}

// The tracker and the hint manager drop this control so they keep no pointer to it, then it leaves
// its parent. A WinControl's destructor has already cleared parent_ by the time this runs, so the
// removal is not repeated for windowed controls.
Control::~Control() {
    MouseTracker::Instance().Forget(this);
    HintManager::Instance().Forget(this);
    if (parent_) parent_->RemoveChild(this);
}

// Negative width or height keeps the current size. The parent is set last, so the colour and font
// copy and the bounds report to the parent happen once, with every other setting already in place.
void Control::Create(const CreateArgs& args) {
    SetBounds(args.left, args.top, args.width >= 0 ? args.width : width_, args.height >= 0 ? args.height : height_);
    align_ = args.align;
    if (args.anchors) anchors_ = *args.anchors;
    if (args.caption) SetCaption(*args.caption);
    if (args.hint) hint_ = *args.hint;
    if (args.showHint) SetShowHint(*args.showHint);
    if (args.cursor) cursor_ = *args.cursor;
    if (args.color) SetColor(*args.color);
    if (args.visible) SetVisible(*args.visible);
    if (args.tag) SetTag(args.tag);
    if (args.parent) SetParent(args.parent);
}

// When it joins a parent it picks up the parent's colour and font if it follows them. A
// non-windowed control, which its parent draws, is then repainted. Reporting the bounds lets the
// new parent record the anchor distances.
void Control::SetParent(WinControl* parent) {
    if (parent == parent_) return;
    if (parent_) {
        MouseTracker::Instance().Forget(this);
        parent_->RemoveChild(this);
    }
    parent_ = parent;
    if (!parent_) return;
    parent_->AddChild(this);
    ParentColorChanged();
    ParentFontChanged();
    if (!IsWindowed()) Invalidate();
    parent_->ChildBoundsChanged(this);
}

// Climbs to the root of the tree and gives nullptr when that root is not a Form. The const_cast is
// needed to get a non-const Form* out of a const method.
Form* Control::ParentForm() const {
    const Control* top = this;
    while (top->parent_) top = top->parent_;
    return dynamic_cast<Form*>(const_cast<Control*>(top));
}

// An auto-sized control that refuses the size keeps its current size, but it can still move. When
// nothing changes, the parent is not told, so no realignment runs.
void Control::SetBounds(int left, int top, int width, int height) {
    if (autoSize_ && !CanAutoSize(width, height)) {
        width = width_;
        height = height_;
    }
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    ApplyBounds(left, top, width, height);
    if (parent_) parent_->ChildBoundsChanged(this);
}

// Repaints the old rectangle and then the new one in the parent, so both the area left behind and
// the area covered are redrawn. Resize runs only when the size differs.
void Control::ApplyBounds(int left, int top, int width, int height) {
    bool sized = width != width_ || height != height_;
    if (parent_ && visible_) parent_->InvalidateRect(BoundsRect());
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (parent_ && visible_) parent_->InvalidateRect(BoundsRect());
    if (sized) Resize();
}

void Control::Resize() {
    if (OnResize) OnResize(this);
}

// A windowed control with a handle asks the system. Otherwise it adds its own offset and asks its
// parent, recursively. Example: a non-windowed child at (10,20) turns (5,5) into the parent's
// (15,25), which the parent then converts. A root without a handle returns the point as it is.
POINT Control::ClientToScreen(POINT p) const {
    if (IsWindowed())
        if (HWND window = static_cast<const WinControl*>(this)->handle_) {
            ::ClientToScreen(window, &p);
            return p;
        }
    if (!parent_) return p;
    return parent_->ClientToScreen({p.x + left_, p.y + top_});
}

// The inverse of ClientToScreen: the parent converts the point first, then this control's offset
// is taken off.
POINT Control::ScreenToClient(POINT p) const {
    if (IsWindowed())
        if (HWND window = static_cast<const WinControl*>(this)->handle_) {
            ::ScreenToClient(window, &p);
            return p;
        }
    if (!parent_) return p;
    POINT q = parent_->ScreenToClient(p);
    return {q.x - left_, q.y - top_};
}

// Alignment is worked out over all of the parent's children together, so the whole parent
// realigns.
void Control::SetAlign(TAlign align) {
    if (align_ == align) return;
    align_ = align;
    if (parent_) parent_->Realign();
}

// ChildBoundsChanged records the current distances to the parent's right and bottom edges, which
// anchored layout later keeps.
void Control::SetAnchors(TAnchors anchors) {
    if (anchors_ == anchors) return;
    anchors_ = anchors;
    if (parent_) parent_->ChildBoundsChanged(this);
}

// Only switching it on calls AutoSizeChanged; switching it off leaves the size as it is.
void Control::SetAutoSize(bool autoSize) {
    if (autoSize_ == autoSize) return;
    autoSize_ = autoSize;
    if (autoSize_) AutoSizeChanged();
}

// A non-windowed control's area is repainted in its parent, while a window shows or hides itself
// in VisibleChanged. The parent then realigns, because hidden children take no part in alignment.
void Control::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    if (!IsWindowed() && parent_) parent_->InvalidateRect(BoundsRect());
    VisibleChanged();
    if (parent_) parent_->ChildBoundsChanged(this);
}

void Control::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    EnabledChanged();
}

void Control::EnabledChanged() { Invalidate(); }

// Setting a colour explicitly stops the control following its parent's colour.
void Control::SetColor(TColor color) {
    if (color_ == color) return;
    color_ = color;
    parentColor_ = false;
    ColorChanged();
}

void Control::SetParentColor(bool parentColor) {
    if (parentColor_ == parentColor) return;
    parentColor_ = parentColor;
    ParentColorChanged();
}

// Does nothing unless the control follows the parent, has one, and the colour differs.
// WinControl::ColorChanged carries the change on down to its own children.
void Control::ParentColorChanged() {
    if (!parentColor_ || !parent_ || color_ == parent_->color_) return;
    color_ = parent_->color_;
    ColorChanged();
}

void Control::ColorChanged() { Invalidate(); }

void Control::SetParentFont(bool parentFont) {
    if (parentFont_ == parentFont) return;
    parentFont_ = parentFont;
    ParentFontChanged();
}

// The flag is held around Assign so that the font's OnChange does not take the copy for an
// explicit change.
void Control::ParentFontChanged() {
    if (!parentFont_ || !parent_) return;
    copyingParentFont_ = true;
    font_.Assign(parent_->font_);
    copyingParentFont_ = false;
}

void Control::FontChanged() { Invalidate(); }

void Control::SetCaption(std::wstring_view caption) {
    if (caption_ == caption) return;
    caption_.assign(caption);
    TextChanged();
}

void Control::TextChanged() { Invalidate(); }

// While parentShowHint_ is set, the answer comes from the nearest ancestor that has its own
// setting. A control without a parent uses its own value.
bool Control::ShowHint() const {
    if (parentShowHint_ && parent_) return parent_->ShowHint();
    return showHint_;
}

// An explicit value ends the inheritance from the parent.
void Control::SetShowHint(bool showHint) {
    showHint_ = showHint;
    parentShowHint_ = false;
}

void Control::SetCursor(TCursor cursor) {
    if (cursor_ == cursor) return;
    cursor_ = cursor;
    // Under the pointer the new cursor shows at once, not only at the next move.
    if (MouseTracker::Instance().Hovered() == this && GetCapture() == nullptr) {
        TCursor shown = cursor_;
        // A non-windowed control with the default cursor shows its direct parent's cursor, as the
        // parent's WM_SETCURSOR would.
        if (shown == crDefault && parent_ && !IsWindowed()) shown = parent_->cursor_;
        ::SetCursor(Cursors::Get(shown));
    }
}

// Marks the control's bounds in its parent, which draws it. Without a parent, or while hidden,
// nothing is marked.
void Control::Invalidate() {
    if (parent_ && visible_) parent_->InvalidateRect(BoundsRect());
}

// Children are painted in list order and hit-tested in reverse, so the last one is on top. Moving
// the control to the end raises it. A window is also raised in the system's z-order.
void Control::BringToFront() {
    if (!parent_) return;
    auto& list = parent_->children_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end()) {
        list.erase(it);
        list.push_back(this);
    }
    if (IsWindowed()) {
        auto* self = static_cast<WinControl*>(this);
        if (self->handle_) SetWindowPos(self->handle_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    } else {
        Invalidate();
    }
}

bool Control::MouseCapture() const { return MouseTracker::Instance().Capture() == this; }

// A non-windowed control captures through its parent's window, and without a window there it does
// nothing. On release the tracker is updated before the system capture is let go. Releasing does
// nothing unless this control holds the capture.
void Control::SetMouseCapture(bool capture) {
    auto& tracker = MouseTracker::Instance();
    if (capture) {
        HWND window = IsWindowed() ? static_cast<WinControl*>(this)->handle_ : parent_ ? parent_->handle_ : nullptr;
        if (!window) return;
        ::SetCapture(window);  // the old holder hears WM_CAPTURECHANGED first
        tracker.SetCapture(this);
    } else if (tracker.Capture() == this) {
        tracker.CaptureEnded(this);
        ::ReleaseCapture();
    }
}

void Control::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void Control::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void Control::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void Control::Click() {
    if (OnClick) OnClick(this);
}

void Control::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

// By default the accelerator simply focuses the target.
void Control::AcceleratorPressed(WinControl& target) { target.SetFocus(); }

void Control::MouseEnter() {
    if (OnMouseEnter) OnMouseEnter(this);
}

void Control::MouseLeave() {
    if (OnMouseLeave) OnMouseLeave(this);
}

// ---- WinControl

WinControl::WinControl() = default;

// Children are detached, not destroyed, so their own destructors do not call RemoveChild on this
// dying object. parent_ is cleared before RemoveChild so that the Control destructor, which runs
// next, does not remove this a second time. The window goes last.
WinControl::~WinControl() {
    for (Control* child : children_) child->parent_ = nullptr;
    children_.clear();
    tabList_.clear();
    if (parent_) {
        if (Form* form = ParentForm()) form->ForgetControl(this);
        MouseTracker::Instance().Forget(this);
        WinControl* parent = parent_;
        parent_ = nullptr;
        parent->RemoveChild(this);
    }
    DestroyHandle();
}

// Climbs through child windows that have no entry, such as inner windows of a system control, to
// the nearest one that has. It stops at a window without WS_CHILD, so a top-level window of
// another control is never taken.
WinControl* WinControl::FromHandle(HWND window) {
    while (window) {
        if (auto* control = WindowOwners().Find(window)) return control;
        if (!(GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD)) break;
        window = GetAncestor(window, GA_PARENT);
    }
    return nullptr;
}

// Defaults that windowed controls adjust by overriding this. WS_CLIPCHILDREN and WS_CLIPSIBLINGS
// keep overlapping windows from painting over each other. The position is in the parent's client
// coordinates.
void WinControl::CreateParams(ui::CreateParams& params) {
    params.className = DefaultWindowClass;
    params.style = (parent_ ? WS_CHILD : WS_POPUP) | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    if (Visible()) params.style |= WS_VISIBLE;
    if (!Enabled()) params.style |= WS_DISABLED;
    if (tabStop_) params.style |= WS_TABSTOP;
    params.parent = parent_ ? parent_->handle_ : nullptr;
    params.left = Left();
    params.top = Top();
    params.width = Width();
    params.height = Height();
}

// A child window needs its parent's HWND, so the parent's handle is made first. If the parent gets
// none, neither does the child.
void WinControl::HandleNeeded() {
    if (handle_) return;
    if (parent_) {
        parent_->HandleNeeded();
        if (!parent_->handle_) return;
    }
    CreateHandle();
}

// Windows of this library's own class are bound to this control at WM_NCCREATE through
// lpCreateParams. A system-class window runs the system's procedure while it is created, so the
// map entry, handle_ and the subclassing come afterwards, with classProc_ kept for DefaultProc.
// Bounds are then read back from the window, because the system may adjust them. Windowed children
// get their handles next, and HandleCreated comes last.
void WinControl::CreateHandle() {
    ui::CreateParams params;
    CreateParams(params);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const wchar_t* systemClass = params.systemClass;
    if (!systemClass) RegisterWindowClass(params.className, StaticProc);
    HWND window = CreateWindowExW(params.exStyle, systemClass ? systemClass : params.className, Caption().c_str(),
                                  params.style, params.left, params.top, params.width, params.height, params.parent,
                                  nullptr, instance, this);
    // If creation fails, handle_ stays null and the children are left without windows.
    if (!window) return;
    if (systemClass) {
        handle_ = window;
        WindowOwners().Set(window, this);
        classProc_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StaticProc)));
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), FALSE);
    }
    UpdateBoundsFromWindow();
    for (Control* child : children_)
        if (child->IsWindowed()) static_cast<WinControl*>(child)->CreateHandle();
    HandleCreated();
}

// Does nothing when there is no window. The explicit clear matters when no WM_NCDESTROY reached
// StaticProc.
void WinControl::DestroyHandle() {
    if (!handle_) return;
    HWND window = handle_;
    DestroyWindow(window);  // WM_NCDESTROY clears handle_, also for the child windows
    handle_ = nullptr;
}

// The old form forgets the control before it leaves. Afterwards the window is moved under the new
// parent's window. If that parent has no window yet, the handle is dropped, and it is created when
// the control comes into a parent that has one.
void WinControl::SetParent(WinControl* parent) {
    if (parent == parent_) return;
    if (parent_)
        if (Form* form = ParentForm(); form && form != this) form->ForgetControl(this);
    Control::SetParent(parent);
    if (!parent_) {
        DestroyHandle();
    } else if (handle_) {
        if (parent_->handle_) {
            ::SetParent(handle_, parent_->handle_);
            SetWindowPos(handle_, nullptr, Left(), Top(), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        } else {
            DestroyHandle();
        }
    } else if (parent_->handle_) {
        CreateHandle();
    }
}

// Windowed children join the tab order in the order they are added.
void WinControl::AddChild(Control* child) {
    children_.push_back(child);
    if (child->IsWindowed()) tabList_.push_back(static_cast<WinControl*>(child));
}

// Removes the child from both lists. A visible non-windowed child's area is repainted, and the
// layout is rerun if the child took part in alignment.
void WinControl::RemoveChild(Control* child) {
    EraseValue(children_, child);
    EraseValue(tabList_, child);
    if (!child->IsWindowed() && child->visible_) InvalidateRect(child->BoundsRect());
    if (child->align_ != alNone) AlignControls();
}

// Without a window this is the full width. With one it is the client area, which leaves out
// borders and scroll bars; the client rectangle starts at 0, so right is the width.
int WinControl::ClientWidth() const {
    if (!handle_) return Width();
    RECT r;
    GetClientRect(handle_, &r);
    return r.right;
}

// Like ClientWidth: the full height without a window, else the client rectangle's bottom, which is
// its height.
int WinControl::ClientHeight() const {
    if (!handle_) return Height();
    RECT r;
    GetClientRect(handle_, &r);
    return r.bottom;
}

// Only non-windowed children are tested, since the system hit-tests windows itself. Walking in
// reverse finds the topmost child first. allowDisabled lets hover and hints find disabled children
// that clicks skip.
Control* WinControl::ControlAt(POINT p, bool allowDisabled) const {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Control* c = *it;
        if (c->IsWindowed() || !c->visible_ || (!c->enabled_ && !allowDisabled)) continue;
        RECT r = c->BoundsRect();
        if (PtInRect(&r, p)) return c;
    }
    return nullptr;
}

// The parent is not repainted, because a window redraws itself when it moves. With a handle,
// SetWindowPos leads to WM_WINDOWPOSCHANGED, which reads the bounds back, and to WM_SIZE, which
// calls Resize. Without a handle, Resize is called directly when the size changed.
void WinControl::ApplyBounds(int left, int top, int width, int height) {
    bool sized = width != Width() || height != Height();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (handle_)
        SetWindowPos(handle_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);  // WM_SIZE resizes
    else if (sized)
        Resize();
}

// GetWindowRect is in screen coordinates. The two corners are mapped into the parent's client
// area, or left on screen for a top-level window.
void WinControl::UpdateBoundsFromWindow() {
    RECT r;
    GetWindowRect(handle_, &r);
    if (parent_ && parent_->handle_) MapWindowPoints(HWND_DESKTOP, parent_->handle_, reinterpret_cast<POINT*>(&r), 2);
    left_ = r.left;
    top_ = r.top;
    width_ = r.right - r.left;
    height_ = r.bottom - r.top;
}

// Repaints, aligns the children to the new size, and only then runs OnResize, so the handler sees
// the final layout.
void WinControl::Resize() {
    if (redrawOnResize_) Invalidate();
    AlignControls();
    Control::Resize();
}

// Skipped during alignment, so the distances kept are those set by the user, not those alignment
// produced. Example: client width 500, child left 300 and width 150 gives anchorRight_ 50. If the
// client grows to 600 and the child is anchored right only, its left becomes 600-150-50=400.
void WinControl::ChildBoundsChanged(Control* child) {
    if (aligning_) return;
    child->anchorRight_ = ClientWidth() - child->left_ - child->width_;
    child->anchorBottom_ = ClientHeight() - child->top_ - child->height_;
    if (child->align_ != alNone) AlignControls();
}

// The aligning_ count stops re-entry through ApplyBounds. Kinds are laid out in order: top and
// bottom take the full width, left and right take the height left between them, and client takes
// the rest. Example: AlignRect 0,0,400,300 with a top child 30 high puts it at (0,0,400,30). A
// left child 100 wide then goes to (0,30,100,270), and a client child gets (100,30,300,270).
void WinControl::AlignControls() {
    if (aligning_) return;
    ++aligning_;
    RECT r = AlignRect();
    // Calls ApplyBounds rather than SetBounds, so the parent is not told once per child and the
    // recorded anchor distances are not overwritten. A control that refuses auto-sizing keeps its
    // size.
    auto place = [](Control* c, int l, int t, int w, int h) {
        if (c->autoSize_ && !c->CanAutoSize(w, h)) {
            w = c->width_;
            h = c->height_;
        }
        if (l != c->left_ || t != c->top_ || w != c->width_ || h != c->height_) c->ApplyBounds(l, t, w, h);
    };
    for (TAlign kind : {alTop, alBottom, alLeft, alRight, alClient}) {
        std::vector<Control*> list;
        for (Control* c : children_)
            if (c->visible_ && c->align_ == kind) list.push_back(c);
        // Ties of the same alignment keep the order of their positions, as laid out.
        std::stable_sort(list.begin(), list.end(), [kind](const Control* a, const Control* b) {
            switch (kind) {
            case alTop: return a->top_ < b->top_;
            // Bottom and right children are sorted by their far edge, largest first. The child
            // nearest the edge is placed first, against that edge.
            case alBottom: return a->top_ + a->height_ > b->top_ + b->height_;
            case alLeft: return a->left_ < b->left_;
            case alRight: return a->left_ + a->width_ > b->left_ + b->width_;
            default: return false;
            }
        });
        for (Control* c : list) {
            switch (kind) {
            case alTop:
                place(c, r.left, r.top, r.right - r.left, c->height_);
                r.top += c->height_;
                break;
            case alBottom:
                place(c, r.left, r.bottom - c->height_, r.right - r.left, c->height_);
                r.bottom -= c->height_;
                break;
            case alLeft:
                place(c, r.left, r.top, c->width_, r.bottom - r.top);
                r.left += c->width_;
                break;
            case alRight:
                place(c, r.right - c->width_, r.top, c->width_, r.bottom - r.top);
                r.right -= c->width_;
                break;
            default:
                place(c, r.left, r.top, r.right - r.left, r.bottom - r.top);
                break;
            }
        }
    }
    // Only children anchored right or bottom move. Anchored to both left and right, a child
    // stretches; anchored right only, it slides. Aligned children were handled above.
    int cw = ClientWidth(), ch = ClientHeight();
    for (Control* c : children_) {
        if (c->align_ != alNone) continue;
        TAnchors a = c->anchors_;
        if (!a.Contains(akRight) && !a.Contains(akBottom)) continue;
        int l = c->left_, t = c->top_, w = c->width_, h = c->height_;
        if (a.Contains(akRight)) {
            if (a.Contains(akLeft)) w = cw - l - c->anchorRight_;
            else l = cw - w - c->anchorRight_;
        }
        if (a.Contains(akBottom)) {
            if (a.Contains(akTop)) h = ch - t - c->anchorBottom_;
            else t = ch - h - c->anchorBottom_;
        }
        place(c, l, t, w, h);
    }
    --aligning_;
}

// Shifts every child by the same amount and moves their windows. The fields are written directly
// and nothing realigns. The whole control is repainted once at the end.
void WinControl::MoveChildren(int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    ++aligning_;
    for (Control* c : children_) {
        c->left_ += dx;
        c->top_ += dy;
        if (c->IsWindowed()) {
            auto* w = static_cast<WinControl*>(c);
            if (w->handle_) SetWindowPos(w->handle_, nullptr, c->left_, c->top_, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    --aligning_;
    Invalidate();
}

// Only subclassed system windows get WM_SETFONT; windows of this library paint with Font() through
// a Canvas. Then children that follow the parent's font copy it.
void WinControl::FontChanged() {
    if (classProc_ && handle_) SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), TRUE);
    for (Control* child : children_) child->ParentFontChanged();
    Control::FontChanged();
}

// Children that follow this colour take it before this control repaints.
void WinControl::ColorChanged() {
    for (Control* child : children_) child->ParentColorChanged();
    Control::ColorChanged();
}

// Whether it held the focus is taken before EnableWindow. Disabling can make the system drop the
// focus, and asking afterwards would then answer false.
void WinControl::EnabledChanged() {
    const bool passOn = !Enabled() && HoldsFocus();
    if (handle_) EnableWindow(handle_, Enabled());
    if (passOn) PassFocusOn();
    Invalidate();
}

// As in EnabledChanged, the focus is checked before ShowWindow hides the window.
void WinControl::VisibleChanged() {
    const bool passOn = !Visible() && HoldsFocus();
    if (handle_) ShowWindow(handle_, Visible() ? SW_SHOWNA : SW_HIDE);
    if (passOn) PassFocusOn();
}

// Also true when a child window of this control has the focus, for example the edit inside a
// system control.
bool WinControl::HoldsFocus() const {
    const HWND focus = handle_ ? GetFocus() : nullptr;
    return focus && (focus == handle_ || IsChild(handle_, focus));
}

// A control that goes or is greyed while it has the focus hands it on, as the system's dialogs
// do: to the next control of its form that can take it, else to the form, so that the keys still
// reach the form. The system would leave the focus nowhere.
void WinControl::PassFocusOn() {
    Form* form = ParentForm();
    if (!form || form == this || !form->Visible()) return;  // a hidden form gives the focus up anyway
    if (WinControl* next = form->FindNextControl(this, true, true, false)) next->SetFocus();
    else if (form->HandleAllocated()) ::SetFocus(form->Handle());
}

void WinControl::TextChanged() {
    if (handle_) SetWindowTextW(handle_, Caption().c_str());
    Control::TextChanged();
}

void WinControl::SetTabStop(bool tabStop) {
    if (tabStop_ == tabStop) return;
    tabStop_ = tabStop;
    if (handle_) {
        LONG_PTR style = GetWindowLongPtrW(handle_, GWL_STYLE);
        SetWindowLongPtrW(handle_, GWL_STYLE, tabStop ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP));
    }
}

// Index in the parent's tab list, or -1 when there is no parent or the control is not in it.
int WinControl::TabOrder() const {
    if (!parent_) return -1;
    auto& list = parent_->tabList_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The position is clamped. With three other entries, an order of 10 appends at index 3 and a
// negative one inserts at 0.
void WinControl::SetTabOrder(int order) {
    if (!parent_) return;
    auto& list = parent_->tabList_;
    EraseValue(list, this);
    order = std::clamp(order, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + order, this);
}

// Every control up to the root must be visible and enabled.
bool WinControl::CanFocus() const {
    for (const Control* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

bool WinControl::Focused() const { return handle_ && GetFocus() == handle_; }

// Makes the window if needed, since focus can only go to a window.
void WinControl::SetFocus() {
    if (!CanFocus()) return;
    HandleNeeded();
    if (handle_) ::SetFocus(handle_);
}

// Depth-first: a container comes before its own windowed children, and they all come before the
// container's next sibling.
void WinControl::GetTabOrderList(std::vector<WinControl*>& list) const {
    for (WinControl* c : tabList_) {
        list.push_back(c);
        c->GetTabOrderList(list);
    }
}

// Searches round the list from current. When current is not in it, start is set so that the first
// step lands on the first entry going forward or the last going back. With 4 entries going
// forward, start is 3 and the first i is 0. current itself is tested last, so it is returned when
// it is the only candidate. checkParent keeps only direct children.
WinControl* WinControl::FindNextControl(WinControl* current, bool forward, bool checkTabStop,
                                        bool checkParent) const {
    std::vector<WinControl*> list;
    GetTabOrderList(list);
    if (list.empty()) return nullptr;
    int count = static_cast<int>(list.size());
    auto it = std::find(list.begin(), list.end(), current);
    int start = it != list.end() ? static_cast<int>(it - list.begin()) : (forward ? count - 1 : 0);
    int i = start;
    do {
        i = forward ? (i + 1) % count : (i + count - 1) % count;
        WinControl* c = list[i];
        if (c->CanFocus() && (!checkTabStop || c->tabStop_) && (!checkParent || c->parent_ == this)) return c;
    } while (i != start);
    return nullptr;
}

// When tab stops are not checked, only this control's direct children are candidates.
void WinControl::SelectNext(WinControl* current, bool forward, bool checkTabStop) {
    if (WinControl* next = FindNextControl(current, forward, checkTabStop, !checkTabStop)) next->SetFocus();
}

// Walks a copy of the tab list, so a handler that changes the list cannot break the walk. The
// first child to take the key ends the search, and each child offers it to its own children first.
bool WinControl::DialogKey(WORD key, TShiftState shift) {
    for (WinControl* child : std::vector<WinControl*>(tabList_))
        if (child->DialogKey(key, shift)) return true;
    return false;
}

// A window that is hidden, or whose parent is, is painted whole when it shows: marking parts of
// it now is wasted, and under Wine each mark is a trip to the window server. The styles are read
// in-process; IsWindowVisible would ask the server for the parents.
bool WinControl::OnScreen() const {
    for (const WinControl* c = this; c; c = c->parent_)
        if (!c->handle_ || !(GetWindowLongPtrW(c->handle_, GWL_STYLE) & WS_VISIBLE)) return false;
    return true;
}

// While paint is held, a mark is only noted, and ReleasePaint turns it into one full repaint.
void WinControl::Invalidate() {
    if (paintHolds_ > 0) paintHeld_ = true;
    else if (OnScreen()) ::InvalidateRect(handle_, nullptr, FALSE);
}

// Same as Invalidate. A rectangle marked while paint is held widens to the whole control on
// release.
void WinControl::InvalidateRect(const RECT& r) {
    if (paintHolds_ > 0) paintHeld_ = true;
    else if (OnScreen()) ::InvalidateRect(handle_, &r, FALSE);
}

// Holds nest: only the last release repaints, and only if something was marked meanwhile. A
// release with no hold left is ignored.
void WinControl::ReleasePaint() {
    if (paintHolds_ == 0 || --paintHolds_ > 0 || !paintHeld_) return;
    paintHeld_ = false;
    Invalidate();
}

void WinControl::Update() {
    if (handle_) UpdateWindow(handle_);
}

// The default fills the client area with the control's colour.
void WinControl::Paint(Canvas& canvas) {
    canvas.brush.color = Color();
    canvas.brush.style = bsSolid;
    canvas.FillRect(ClientRect());
}

void WinControl::PaintTo(HDC dc) { PaintClient(dc, ClientRect()); }

// Paints this control, then its visible non-windowed children in list order, so later ones draw
// over earlier ones. Each child is clipped to the part of its bounds inside clip, and its origin
// is moved so it paints from (0,0). SaveDC and RestoreDC undo the clip and origin each time.
// Windowed children paint themselves.
void WinControl::PaintClient(HDC dc, const RECT& clip) {
    int saved = SaveDC(dc);
    IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    {
        Canvas canvas(dc);
        canvas.font = Font();
        Paint(canvas);
    }
    for (Control* c : children_) {
        if (c->IsWindowed() || !c->visible_) continue;
        RECT bounds = c->BoundsRect(), part;
        if (!IntersectRect(&part, &bounds, &clip)) continue;
        int childSaved = SaveDC(dc);
        IntersectClipRect(dc, part.left, part.top, part.right, part.bottom);
        OffsetViewportOrgEx(dc, bounds.left, bounds.top, nullptr);
        {
            Canvas canvas(dc);
            canvas.font = c->Font();
            c->Paint(canvas);
        }
        RestoreDC(dc, childSaved);
    }
    RestoreDC(dc, saved);
}

// EndGuard calls EndPaint on every way out, including the empty-rectangle return and an exception
// from Paint. The memory bitmap is at least the client size and is drawn in client coordinates.
// That is why the same clip rectangle serves as both source and destination of the copy.
void WinControl::PaintMessage() {
    static BackBuffer shared;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(handle_, &ps);
    struct EndGuard {
        HWND w;
        PAINTSTRUCT* ps;
        ~EndGuard() { EndPaint(w, ps); }
    } endGuard{handle_, &ps};
    RECT clip = ps.rcPaint;
    if (IsRectEmpty(&clip)) return;
    BackBuffer own;
    // own stays empty unless chosen, because Prepare makes its context and bitmap only when
    // called.
    BackBuffer& buffer = shared.busy ? own : shared;
    HDC memory = buffer.Prepare(dc, ClientWidth(), ClientHeight());
    struct BusyGuard {
        BackBuffer& b;
        ~BusyGuard() { b.busy = false; }
    } busyGuard{buffer};
    buffer.busy = true;
    PaintClient(memory, clip);
    BitBlt(dc, clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top, memory, clip.left, clip.top,
           SRCCOPY);
}

// key is passed by reference: a handler that sets it to 0 consumes the key, and any other value it
// writes is passed on.
void WinControl::KeyDown(WORD& key, TShiftState shift) {
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

void WinControl::KeyUp(WORD& key, TShiftState shift) {
    if (OnKeyUp) OnKeyUp(this, key, shift);
}

void WinControl::KeyPress(wchar_t& key) {
    if (OnKeyPress) OnKeyPress(this, key);
}

// The form sees the key first when KeyPreview is on and this control is not the form, and a key it
// zeroes goes no further. The result is true when the key was consumed, so WndProc skips the
// default procedure.
bool WinControl::KeyDownMessage(WORD& key, bool keyUp) {
    TShiftState shift = KeyboardShiftState();
    Form* form = ParentForm();
    if (form && form != this && form->KeyPreview()) {
        WinControl* preview = form;
        if (keyUp) preview->KeyUp(key, shift);
        else preview->KeyDown(key, shift);
        if (key == 0) return true;
    }
    if (keyUp) KeyUp(key, shift);
    else KeyDown(key, shift);
    return key == 0;
}

bool WinControl::KeyPressMessage(wchar_t& key) {
    Form* form = ParentForm();
    if (form && form != this && form->KeyPreview()) {
        WinControl* preview = form;
        preview->KeyPress(key);
        if (key == 0) return true;
    }
    KeyPress(key);
    return key == 0;
}

// The target is the capture holder if it belongs to this window, either itself or a non-windowed
// child. Otherwise it is the enabled non-windowed child under the point, else this control.
// Coordinates are made relative to the target: the point (50,40) over a child at left 30, top 10
// gives (20,30).
bool WinControl::MouseMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    TShiftState shift = MouseShiftState(wParam);
    auto& tracker = MouseTracker::Instance();
    Control* capture = tracker.Capture();
    bool captureHere = capture && (capture == this || (capture->parent_ == this && !capture->IsWindowed()));
    Control* target = captureHere ? capture : ControlAt(p, false);
    if (!target) target = this;

    if (msg == WM_MOUSEMOVE) {
        // Leave tracking is asked for once per entry; WM_MOUSELEAVE clears the flag so the next
        // move asks again.
        if (!trackingLeave_) {
            TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, handle_, 0};
            trackingLeave_ = TrackMouseEvent(&tme) != FALSE;
        }
        Control* under;
        // While something holds the capture the pointer may be over another window, so the hovered
        // control is found from the screen point. Otherwise disabled children count too, so they
        // can still show hints.
        if (capture) {
            under = FindControlAtScreenPoint(ClientToScreen(p));
        } else {
            under = ControlAt(p, true);
            if (!under) under = this;
        }
        tracker.PointerOver(under);
    }

    int x = target == this ? p.x : p.x - target->left_;
    int y = target == this ? p.y : p.y - target->top_;
    switch (msg) {
    case WM_MOUSEMOVE:
        target->MouseMove(shift, x, y);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        HintManager::Instance().CancelHint();
        // A single click marks clicked_, and Click fires at the button-up only if the pointer is
        // still inside the target. A double click calls DblClick, then MouseDown with ssDouble,
        // and marks nothing, so its button-up gives no Click.
        if (target->captureMouse_) target->SetMouseCapture(true);
        if (msg == WM_LBUTTONDBLCLK) {
            if (target->clickEvents_) target->DblClick();
            target->MouseDown(mbLeft, shift | TShiftState{ssDouble}, x, y);
        } else {
            if (target->clickEvents_) target->clicked_ = true;
            target->MouseDown(mbLeft, shift, x, y);
        }
        break;
    case WM_LBUTTONUP: {
        target->SetMouseCapture(false);
        if (target->clicked_) {
            target->clicked_ = false;
            RECT client = target->ClientRect();
            if (PtInRect(&client, {x, y})) target->Click();
        }
        target->MouseUp(mbLeft, shift, x, y);
        break;
    }
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        HintManager::Instance().CancelHint();
        target->MouseDown(msg == WM_RBUTTONDOWN ? mbRight : mbMiddle, shift, x, y);
        break;
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        target->MouseUp(msg == WM_RBUTTONUP ? mbRight : mbMiddle, shift, x, y);
        break;
    default:
        return false;
    }
    return true;
}

// Only the client area is handled. A child's cursor is used first, then this control's. When both
// are default it returns false, and the default procedure sets the class cursor.
bool WinControl::SetCursorMessage(LPARAM lParam) {
    if (LOWORD(lParam) != HTCLIENT) return false;
    POINT p;
    GetCursorPos(&p);
    p = ScreenToClient(p);
    Control* child = ControlAt(p, false);
    TCursor cursor = child ? child->Cursor() : crDefault;
    if (cursor == crDefault) cursor = Cursor();
    if (cursor == crDefault) return false;
    ::SetCursor(Cursors::Get(cursor));
    return true;
}

// StaticProc calls windowProc_ directly when set. This accessor gives either that or a call to
// WndProc, so a replacement can chain to the control's own handling.
TWndMethod WinControl::WindowProc() {
    if (windowProc_) return windowProc_;
    return [this](UINT msg, WPARAM wParam, LPARAM lParam) { return WndProc(msg, wParam, lParam); };
}

// A subclassed system window goes to its original class procedure, and any other window goes to
// DefWindowProcW.
LRESULT WinControl::DefaultProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (classProc_) return CallWindowProcW(classProc_, handle_, msg, wParam, lParam);
    return DefWindowProcW(handle_, msg, wParam, lParam);
}

// Messages not handled here, or handled and then passed on with break, reach DefaultProc at the
// end.
LRESULT WinControl::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_PAINT:
        // System controls paint themselves through their class procedure.
        if (classProc_) break;
        PaintMessage();
        return 0;
    case WM_ERASEBKGND:
        if (classProc_) break;
        return 1;  // the back buffer paints everything
    case WM_WINDOWPOSCHANGED: {
        auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
        // Bounds are read back only when the window moved or changed size, not for z-order-only
        // changes.
        if ((pos->flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) UpdateBoundsFromWindow();
        break;  // the default procedure sends WM_SIZE and WM_MOVE
    }
    case WM_SIZE:
        Resize();
        break;
    case WM_SETCURSOR:
        // wParam names the window under the cursor. Child windows set their own cursors.
        if (reinterpret_cast<HWND>(wParam) == handle_ && SetCursorMessage(lParam)) return TRUE;
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        MouseMessage(msg, wParam, lParam);
        // For subclassed system controls the message also goes on to the class procedure, so they
        // still react to the mouse, for instance a button pressing.
        if (!classProc_) return 0;
        break;
    case WM_MOUSELEAVE:
        trackingLeave_ = false;
        MouseTracker::Instance().PointerLeft(this);
        break;
    case WM_CAPTURECHANGED: {
        Control* capture = MouseTracker::Instance().Capture();
        // The tracker's capture ends only when the holder belongs to this window, that is itself
        // or one of its non-windowed children.
        if (capture && (capture == this || (capture->parent_ == this && !capture->IsWindowed())))
            MouseTracker::Instance().CaptureEnded(capture);
        break;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        // Handlers may change the key, and the changed value is what reaches the default
        // procedure.
        WORD key = static_cast<WORD>(wParam);
        if (KeyDownMessage(key, msg == WM_KEYUP || msg == WM_SYSKEYUP)) return 0;
        return DefaultProc(msg, key, lParam);
    }
    case WM_CHAR: {
        wchar_t key = static_cast<wchar_t>(wParam);
        // A character the focused control does not take as text may be an accelerator.
        if (!(SendMessageW(handle_, WM_GETDLGCODE, 0, 0) & DLGC_WANTCHARS))
            if (Form* form = ParentForm(); form && form->DialogChar(key)) return 0;
        if (KeyPressMessage(key)) return 0;
        return DefaultProc(msg, key, lParam);
    }
    case WM_SYSCHAR:
        // Alt with a letter: a control's accelerator before the default procedure beeps. Alt+Space
        // stays the system menu's.
        if (wParam != VK_SPACE)
            if (Form* form = ParentForm(); form && form->DialogChar(static_cast<wchar_t>(wParam))) return 0;
        break;
    case WM_MOUSEWHEEL:
        return MouseWheelMessage(wParam, lParam);
    case WM_SETFOCUS:
        FocusEntered();
        break;
    case WM_COMMAND:
        // lParam names the child window that sent the command, and that child's CommandNotify gets
        // the notification code.
        if (lParam != 0) {
            auto* child = WindowOwners().Find(reinterpret_cast<HWND>(lParam));
            if (child && child != this && child->CommandNotify(HIWORD(wParam))) return 0;
        }
        break;
    case WM_NOTIFY: {
        // Notifications go back to the child control that sent them, and the result it sets is
        // returned.
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (auto* child = header ? WindowOwners().Find(header->hwndFrom) : nullptr;
            child && child != this) {
            LRESULT result = 0;
            if (child->Notify(*header, result)) return result;
        }
        break;
    }
    case WM_DRAWITEM: {
        auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (auto* child = item ? WindowOwners().Find(item->hwndItem) : nullptr;
            child && child != this && child->DrawItem(*item))
            return TRUE;
        break;
    }
    // The child may supply a brush to paint its background; when it supplies none, the default
    // procedure answers.
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (auto* child = WindowOwners().Find(reinterpret_cast<HWND>(lParam));
            child && child != this)
            if (HBRUSH brush = child->ControlColor(reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
        break;
    }
    return DefaultProc(msg, wParam, lParam);
}

// The form is told first. If its handler moved the focus elsewhere, the containers are not told
// about this control. Otherwise each container, from the nearest outwards, hears of it.
void WinControl::FocusEntered() {
    if (Form* form = ParentForm(); form && form != this) form->FocusChanged(this);
    if (!HoldsFocus()) return;  // an enter handler sent the focus on, and that control was told
    for (WinControl* container = parent_; container; container = container->parent_)
        container->DescendantFocused(*this);
}

// The form sees the wheel before the focused control, which would otherwise take it (a drop-down
// list changes its choice). What the form leaves goes the default way, and the default procedure
// hands it on up the parent windows: those were offered it already.
LRESULT WinControl::MouseWheelMessage(WPARAM wParam, LPARAM lParam) {
    // passingOn names the window whose default procedure is forwarding the wheel. When the default
    // procedure sends it to a parent window, that parent sees its child there and skips the form's
    // preview, which has already run. The guard restores the previous value, so nested passes
    // unwind correctly.
    static HWND passingOn = nullptr;  // the window whose default procedure hands the wheel on
    if (!passingOn || !IsChild(handle_, passingOn))
        if (Form* form = ParentForm(); form && form->MouseWheelPreview(wParam, lParam)) return 0;
    struct PassingOn {
        HWND previous;
        explicit PassingOn(HWND window) : previous(passingOn) { passingOn = window; }
        ~PassingOn() { passingOn = previous; }
    } passing{handle_};
    return DefaultProc(WM_MOUSEWHEEL, wParam, lParam);
}

// WM_NCCREATE is the first message that carries lpCreateParams, so this is where a control of this
// library's class learns its window. Messages that come earlier, or to windows with no entry, go
// to DefWindowProcW. Exceptions are caught here so they do not unwind through system code. After
// WM_NCDESTROY has been handled, the entry is removed, the original procedure is put back, and
// handle_ is cleared.
LRESULT CALLBACK WinControl::StaticProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    WinControl* self;
    if (msg == WM_NCCREATE) {
        self = static_cast<WinControl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        if (self) {
            self->handle_ = window;
            WindowOwners().Set(window, self);
        }
    } else {
        self = WindowOwners().Find(window);
    }
    if (!self) return DefWindowProcW(window, msg, wParam, lParam);
    LRESULT result = 0;
    try {
        result = self->windowProc_ ? self->windowProc_(msg, wParam, lParam) : self->WndProc(msg, wParam, lParam);
    } catch (...) {
        HandleCurrentException();
    }
    if (msg == WM_NCDESTROY) {
        WindowOwners().Remove(window);
        if (self->classProc_) {
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(self->classProc_));
            self->classProc_ = nullptr;
        }
        self->handle_ = nullptr;
        self->trackingLeave_ = false;
    }
    return result;
}

// ---- ControlScrollBar

int ControlScrollBar::ControlSize() const {
    // The owner's client size along the bar's axis: width for the horizontal bar, height for the
    // vertical one.
    return kind_ == sbHorizontal ? owner_.ClientWidth() : owner_.ClientHeight();
}

// Nine tenths of the visible extent: a client 400 high pages by 360.
int ControlScrollBar::PageIncrement() const { return ControlSize() * 9 / 10; }

// Range 1000 in a client 400 high gives 600. A hidden bar gives 0, so its position clamps to 0.
int ControlScrollBar::ScrollLimit() const { return visible_ ? std::max(0, range_ - ControlSize()) : 0; }

// A negative range counts as 0.
void ControlScrollBar::SetRange(int range) {
    range = std::max(range, 0);
    if (range_ == range) return;
    range_ = range;
    owner_.UpdateScrollBars();
}

void ControlScrollBar::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    owner_.UpdateScrollBars();
}

// The position is clamped first. Content moves the opposite way: going from 0 to 100 calls
// ScrollBy with -100. The thumb is brought in line even when the position did not change, which
// UpdateScrollBars relies on.
void ControlScrollBar::SetPosition(int position) {
    position = std::clamp(position, 0, ScrollLimit());
    if (position != position_) {
        int old = position_;
        position_ = position;
        if (kind_ == sbHorizontal) owner_.ScrollBy(old - position, 0);
        else owner_.ScrollBy(0, old - position);
    }
    if (HWND h = owner_.Handle()) {
        int bar = kind_ == sbHorizontal ? SB_HORZ : SB_VERT;
        if (GetScrollPos(h, bar) != position_) SetScrollPos(h, bar, position_, TRUE);
    }
}

// With range 1000 and a client of 400, nMax is 1000 and nPage 401, so the system allows positions
// 0 to 1000-401+1=600, the same as ScrollLimit. When nothing needs scrolling, nMax 0 is below the
// page, and the system removes the bar.
void ControlScrollBar::UpdateWindowBar() {
    HWND h = owner_.Handle();
    if (!h) return;
    SCROLLINFO si{sizeof(si)};
    si.fMask = SIF_ALL;
    si.nMin = 0;
    si.nMax = ScrollLimit() > 0 ? range_ : 0;
    si.nPage = static_cast<UINT>(ControlSize() + 1);
    si.nPos = position_;
    SetScrollInfo(h, kind_ == sbHorizontal ? SB_HORZ : SB_VERT, &si, TRUE);
}

// Codes not listed, such as thumb tracking, are ignored.
void ControlScrollBar::ScrollMessage(WORD code) {
    switch (code) {
    case SB_LINEUP: SetPosition(position_ - increment_); break;
    case SB_LINEDOWN: SetPosition(position_ + increment_); break;
    case SB_PAGEUP: SetPosition(position_ - PageIncrement()); break;
    case SB_PAGEDOWN: SetPosition(position_ + PageIncrement()); break;
    case SB_THUMBPOSITION: {  // the content follows the thumb when it is let go
        SCROLLINFO si{sizeof(si)};
        si.fMask = SIF_TRACKPOS;
        GetScrollInfo(owner_.Handle(), kind_ == sbHorizontal ? SB_HORZ : SB_VERT, &si);
        SetPosition(si.nTrackPos);
        break;
    }
    case SB_TOP: SetPosition(0); break;
    case SB_BOTTOM: SetPosition(ScrollLimit()); break;
    }
}

// ---- ScrollingWinControl

ScrollingWinControl::ScrollingWinControl() = default;

// Switching it on works out the range at once; switching it off leaves the current range.
void ScrollingWinControl::SetAutoScroll(bool autoScroll) {
    if (autoScroll_ == autoScroll) return;
    autoScroll_ = autoScroll;
    if (autoScroll_) CalcAutoRange();
}

// The control's position is carried into this control's client area through the screen. needed
// scrolls back by low when the control starts before the view. When it ends past the view, it
// scrolls forward by the overflow, but never past its start. Client 300 with a control at 250 and
// 100 high gives min(250,50)=50; if it is 400 high, min(250,350)=250 shows its top.
void ScrollingWinControl::ScrollInView(const Control& control) {
    const WinControl* parent = control.Parent();
    if (!HandleAllocated() || !parent || !parent->HandleAllocated()) return;
    const POINT at = ScreenToClient(parent->ClientToScreen({control.Left(), control.Top()}));
    // The scroll that shows [low, low + size) in [0, client), its start first.
    auto needed = [](int low, int size, int client) {
        if (low < 0) return low;
        if (low + size > client) return std::min(low, low + size - client);
        return 0;
    };
    if (const int dx = needed(at.x, control.Width(), ClientWidth())) horz_.SetPosition(horz_.position_ + dx);
    if (const int dy = needed(at.y, control.Height(), ClientHeight())) vert_.SetPosition(vert_.position_ + dy);
}

// Alignment can move children, so the range is worked out again afterwards.
void ScrollingWinControl::AlignControls() {
    WinControl::AlignControls();
    CalcAutoRange();
}

// A child's move changes the bars only through the range: a page placing hundreds of controls
// must not touch the bars for each one.
void ScrollingWinControl::ChildBoundsChanged(Control* child) {
    // Passing false updates the bars only if the range changed.
    WinControl::ChildBoundsChanged(child);
    CalcAutoRange(false);
}

// The bars could not be set before the window existed, so they are set up now.
void ScrollingWinControl::HandleCreated() { UpdateScrollBars(); }

// The horizontal extent is the farthest right edge of children aligned or anchored left only, plus
// the widths of right-aligned children. Adding position_ turns scrolled coordinates into content
// ones. Position 100 with a child at left -50 and width 200 gives 250. Children that stretch or
// follow the right or bottom edge, and client-aligned ones, add nothing.
void ScrollingWinControl::CalcAutoRange(bool updateBars) {
    if (!autoScroll_) return;
    int horz = 0, horzMargin = 0, vert = 0, vertMargin = 0;
    for (Control* c : Controls()) {
        if (!c->Visible()) continue;
        TAnchors a = c->Anchors();
        bool leftOnly = a.Contains(akLeft) && !a.Contains(akRight);
        bool topOnly = a.Contains(akTop) && !a.Contains(akBottom);
        if (c->Align() == alLeft || (c->Align() == alNone && leftOnly))
            horz = std::max(horz, horz_.position_ + c->Left() + c->Width());
        else if (c->Align() == alRight)
            horzMargin += c->Width();
        if (c->Align() == alTop || (c->Align() == alNone && topOnly))
            vert = std::max(vert, vert_.position_ + c->Top() + c->Height());
        else if (c->Align() == alBottom)
            vertMargin += c->Height();
    }
    const bool changed = horz_.range_ != horz + horzMargin || vert_.range_ != vert + vertMargin;
    horz_.range_ = horz + horzMargin;
    vert_.range_ = vert + vertMargin;
    if (updateBars || changed) UpdateScrollBars();
}

// The flag stops re-entry, since SetPosition scrolls and a changed client size can realign and
// recompute the range. At most three passes are made.
void ScrollingWinControl::UpdateScrollBars() {
    if (updatingBars_ || !HandleAllocated()) return;
    updatingBars_ = true;
    // A bar that appears or goes changes the other's client size: repeat until it settles.
    for (int pass = 0; pass < 3; ++pass) {
        int cw = ClientWidth(), ch = ClientHeight();
        horz_.UpdateWindowBar();
        vert_.UpdateWindowBar();
        horz_.SetPosition(horz_.position_);
        vert_.SetPosition(vert_.position_);
        if (cw == ClientWidth() && ch == ClientHeight()) break;
    }
    updatingBars_ = false;
}

// lParam 0 means the window's own scroll bars, not a scroll-bar child control.
LRESULT ScrollingWinControl::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if ((msg == WM_HSCROLL || msg == WM_VSCROLL) && lParam == 0) {
        (msg == WM_HSCROLL ? horz_ : vert_).ScrollMessage(LOWORD(wParam));
        return 0;
    }
    return WinControl::WndProc(msg, wParam, lParam);
}

}  // namespace lh::ui
