/*
 * Keeps a tree of client items, each optionally linked to an action whose caption, image,
 * visibility and state it shows unless the item overrides them. A bar owns one child button per
 * top-level item, lays the buttons out and paints them. Item changes climb through the owning
 * collections to the bar. The bar counts structural changes in a generation and rebuilds its
 * buttons on any change in its top-level items. The tool bar runs an item's action on a click. The
 * main menu bar opens a popup built from an item's children on a press, and previews keyboard
 * input for Alt taps, arrows and accelerators.
 */
#include "platform/ui/ActionBars.h"

#include <windowsx.h>

#include <algorithm>


namespace lh::ui {

namespace {

// Button metrics in pixels.
constexpr int BarMargin = 1;      // before the first button
constexpr int ButtonSpacing = 1;  // between two buttons
constexpr int ButtonInset = 2;    // above and below the buttons
// The space inside a button before its image or caption and after its caption. ButtonWidth and
// PaintButton both use these, so the sizes they measure and draw agree.
constexpr int PadLeft = 3;
constexpr int PadRight = 4;
constexpr int ImageGap = 3;  // between the image and the caption
constexpr int SeparatorWidth = 7;

// Posted to the menu bar: open item wParam's menu, from the keyboard when lParam is set.
constexpr UINT OpenMenuMessage = WM_USER + 0x200;

// The same format measures captions (with DT_CALCRECT) and draws them, so the measured width
// matches the drawn one.
constexpr UINT TextFormat = DT_SINGLELINE | DT_VCENTER | DT_LEFT;

TColor Darker(TColor c) {
    const COLORREF rgb = ColorToRGB(c);
    // Each channel is scaled to three quarters: (200, 100, 40) gives (150, 75, 30).
    return RGBColor(GetRValue(rgb) * 3 / 4, GetGValue(rgb) * 3 / 4, GetBValue(rgb) * 3 / 4);
}

// A disabled command's picture: its colours turned to a light grey, the transparent parts kept.
void DrawDisabledPicture(HDC dc, int x, int y, const Picture& picture) {
    PictureBits p = DrawIntoBits(picture);
    if (!p.Bits) return;
    for (int i = 0; i < p.Width * p.Height; ++i) {
        const std::uint32_t v = p.Bits[i] & 0xFFFFFF;
        if (v == p.Key) continue;
        const unsigned r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
        // A weighted grey kept in the range 128 to 255: black gives 128, and white gives 128 +
        // 2550/20 = 255.
        const unsigned grey = 128 + (r * 3 + g * 6 + b) / 20;
        p.Bits[i] = (grey << 16) | (grey << 8) | grey;
    }
    const MemoryDC memory(CreateCompatibleDC(dc));
    // Declared after the memory DC, so the bitmap is deselected before the DC is deleted.
    const Selection selected(memory.Get(), p.Bitmap.Get());
    GdiTransparentBlt(dc, x, y, p.Width, p.Height, memory.Get(), 0, 0, p.Width, p.Height,
                      RGB((p.Key >> 16) & 0xFF, (p.Key >> 8) & 0xFF, p.Key & 0xFF));
}

bool KeyTypes(WORD key, wchar_t ch) {
    if (ch == 0) return false;
    // For letters and digits the virtual-key code equals the upper-case character, so they are
    // compared directly. Other characters go through VkKeyScanW, whose -1 means no key types them.
    if ((ch >= L'A' && ch <= L'Z') || (ch >= L'0' && ch <= L'9')) return key == ch;
    const SHORT scan = VkKeyScanW(ch);
    return scan != -1 && LOBYTE(scan) == key;
}

}  // namespace

// ---- ActionClientItems

ActionClientItems::~ActionClientItems() = default;

// Linear search by identity; -1 when the item is not in this collection.
int ActionClientItems::IndexOf(const ActionClientItem* item) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item) return static_cast<int>(i);
    return -1;
}

ActionClientItem& ActionClientItems::Add() { return Insert(Count()); }

ActionClientItem& ActionClientItems::Add(Action& action) {
    ActionClientItem& item = Add();
    item.SetAction(&action);
    return item;
}

ActionClientItem& ActionClientItems::AddSeparator() {
    ActionClientItem& item = Add();
    item.SetCaption(L"-");
    return item;
}

ActionClientItem& ActionClientItems::Insert(int index) {
    // Out-of-range indexes are clamped: Insert(-5) inserts first and Insert(1000) appends.
    index = std::clamp(index, 0, Count());
    auto at = items_.insert(items_.begin() + index, std::unique_ptr<ActionClientItem>(new ActionClientItem(this)));
    ActionClientItem& item = **at;
    Changed(true);
    return item;
}

void ActionClientItems::Delete(int index) {
    if (index < 0 || index >= Count()) return;
    // The item is taken out of the vector before it is destroyed, so the vector no longer holds it
    // when its destructor unlinks it from its action.
    std::unique_ptr<ActionClientItem> gone = std::move(items_[static_cast<size_t>(index)]);
    items_.erase(items_.begin() + index);
    gone.reset();
    Changed(true);
}

void ActionClientItems::Clear() {
    if (items_.empty()) return;
    // The list is emptied first and the items destroyed after, with one notification for the whole
    // clear.
    auto gone = std::move(items_);
    items_.clear();
    gone.clear();
    Changed(true);
}

void ActionClientItems::Notify(const ActionClientItems& where, bool structural) {
    // A top-level collection tells its bar. A nested one passes the change to its owner item's
    // collection, climbing until a collection that has a bar; where stays the collection that
    // changed.
    if (bar_) bar_->ItemsChanged(where, structural);
    else if (owner_) owner_->collection_->Notify(where, structural);
}

// ---- ActionClientItem

ActionClientItem::ActionClientItem(ActionClientItems* collection) : collection_(collection), items_(this, nullptr) {}

// Drops the subscription and the free notification, so the action does not call back into a
// destroyed item.
ActionClientItem::~ActionClientItem() { Unlink(); }

void ActionClientItem::Unlink() {
    if (!action_) return;
    action_->Unsubscribe(subscription_);
    action_->RemoveFreeNotification(this);
    action_ = nullptr;
    subscription_ = 0;
}

void ActionClientItem::Notification(Component* removed) {
    Component::Notification(removed);
    if (removed != action_) return;
    // The action is going: its own parts are gone already, so it is only forgotten.
    action_ = nullptr;
    subscription_ = 0;
    Changed(true);
}

// The old link is removed before the new one is made, so at most one subscription is held. Later
// changes of the action are reported as non-structural.
void ActionClientItem::SetAction(Action* action) {
    if (action == action_) return;
    Unlink();
    action_ = action;
    if (action_) {
        action_->FreeNotification(this);
        subscription_ = action_->Subscribe([this](Action&) { Changed(false); });
    }
    Changed(true);
}

std::wstring ActionClientItem::Caption() const {
    if (caption_) return *caption_;
    return action_ ? action_->Caption() : std::wstring();
}

void ActionClientItem::SetCaption(const std::wstring& caption) {
    const std::wstring before = Caption();
    // Setting the action's own caption clears the override, so the item then follows the action.
    // Nothing is reported unless the shown caption changes: with action "Open", SetCaption("Open")
    // reports nothing.
    if (action_ && caption == action_->Caption()) caption_.reset();
    else caption_ = caption;
    if (Caption() != before) Changed(false);
}

int ActionClientItem::ImageIndex() const {
    if (imageIndex_) return *imageIndex_;
    return action_ ? action_->ImageIndex() : -1;
}

void ActionClientItem::SetImageIndex(int index) {
    const int before = ImageIndex();
    // The same rule as for captions: an index equal to the action's drops the override.
    if (action_ && index == action_->ImageIndex()) imageIndex_.reset();
    else imageIndex_ = index;
    if (ImageIndex() != before) Changed(false);
}

// Hidden when either the item or its linked action is hidden.
bool ActionClientItem::Visible() const { return visible_ && (!action_ || action_->Visible()); }

void ActionClientItem::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    Changed(false);
}

bool ActionClientItem::Enabled() const { return !action_ || action_->Enabled(); }
bool ActionClientItem::Checked() const { return action_ && action_->Checked(); }
std::wstring ActionClientItem::Hint() const { return action_ ? action_->Hint() : std::wstring(); }
// Only an unlinked item whose caption override is "-" counts as a separator; a linked item never
// does.
bool ActionClientItem::IsSeparator() const { return !action_ && caption_ && *caption_ == L"-"; }
bool ActionClientItem::Execute() { return action_ && action_->Execute(); }

// ---- ActionBarButton

// The button of one top-level item. Tool buttons take the mouse and click on a release inside;
// menu buttons act on the press, since their menu takes the mouse from there.
class ActionBarButton : public Control {
public:
    ActionBarButton(ActionBar& bar, ActionClientItem& item, bool clicks) : bar_(bar), item_(&item) {
        SetControlStyle(clicks, clicks);
    }

    ActionClientItem& Item() const { return *item_; }
    int Index() const { return item_->Index(); }
    bool MouseIn() const { return mouseIn_; }
    // Pressed means the mouse is inside and the button holds the capture.
    bool Pressed() const { return mouseIn_ && MouseCapture(); }

    void Paint(Canvas& canvas) override { bar_.PaintButton(canvas, *this); }

    // The bar's reaction comes last: a menu or an action may change the bar meanwhile.
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
        Control::MouseDown(button, shift, x, y);
        Invalidate();
        // Only the left button reaches the bar; the index is read now, since items may have moved.
        if (button == mbLeft) bar_.ItemMouseDown(Index());
    }
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override {
        Control::MouseUp(button, shift, x, y);
        Invalidate();
    }
    void Click() override {
        Control::Click();
        // The bar's reaction runs after the control's own click handling.
        bar_.ItemClick(Index());
    }
    void MouseEnter() override {
        Control::MouseEnter();
        mouseIn_ = true;
        Invalidate();
    }
    void MouseLeave() override {
        Control::MouseLeave();
        mouseIn_ = false;
        Invalidate();
    }

private:
    ActionBar& bar_;
    ActionClientItem* item_;
    bool mouseIn_ = false;
};

// ---- ActionBar

ActionBar::ActionBar() {
    SetTabStop(false);
    SetColor(colorMap_.color);
    SetBounds(0, 0, 100, 26);
}

ActionBar::~ActionBar() {
    items_.bar_ = nullptr;  // the items go without telling a bar that is going
    buttons_.clear();
}

void ActionBar::SetImages(const ImageList* images) {
    if (images_ == images) return;
    images_ = images;
    Arrange();
}

void ActionBar::SetColorMap(const ActionBarColorMap& colorMap) {
    if (colorMap_ == colorMap) return;
    colorMap_ = colorMap;
    SetColor(colorMap_.color);
    Invalidate();
}

RECT ActionBar::ItemRect(int index) const {
    // An index out of range, or a hidden button, gives an empty rectangle.
    if (index < 0 || index >= static_cast<int>(buttons_.size())) return {};
    const ActionBarButton& button = *buttons_[static_cast<size_t>(index)];
    return button.Visible() ? button.BoundsRect() : RECT{};
}

// No range check: the caller passes the index of an existing button.
bool ActionBar::ItemDown(int index) const { return buttons_[static_cast<size_t>(index)]->Pressed(); }
bool ActionBar::ItemHot(int index) const { return buttons_[static_cast<size_t>(index)]->MouseIn(); }

void ActionBar::ItemsChanged(const ActionClientItems& where, bool structural) {
    if (structural) ++generation_;
    // Changes below the top level only advance the generation. Any change at the top level,
    // structural or not, also refreshes the buttons' hints and enabled states.
    if (&where == &items_) SyncButtons();
}

// One button per top-level item, in item order; a button stays with its item while it lives.
void ActionBar::SyncButtons() {
    std::vector<std::unique_ptr<ActionBarButton>> next;
    next.reserve(static_cast<size_t>(items_.Count()));
    for (int i = 0; i < items_.Count(); ++i) {
        ActionClientItem* item = &items_[i];
        // An existing button is reused by item identity, so a moved item keeps its button and its
        // mouse state.
        auto same = std::find_if(buttons_.begin(), buttons_.end(),
                                 [item](const auto& b) { return b && &b->Item() == item; });
        if (same != buttons_.end()) {
            next.push_back(std::move(*same));
        } else {
            next.push_back(std::make_unique<ActionBarButton>(*this, *item, ClickButtons()));
            next.back()->SetParent(this);
        }
        ActionBarButton& button = *next.back();
        button.SetHint(item->Hint());
        button.SetEnabled(item->Enabled());
    }
    buttons_ = std::move(next);  // buttons of items that went go with the old list
    Arrange();
}

int ActionBar::ButtonWidth(const ActionClientItem& item) const {
    if (item.IsSeparator()) return SeparatorWidth;
    int width = PadLeft + PadRight;
    const std::wstring caption = item.Caption();
    if (images_) {
        const Picture& picture = (*images_)[item.ImageIndex()];
        // The image gap is added only when there is also a caption. Example: a 16 px image and a
        // 40 px caption give 3 + 16 + 3 + 40 + 4 = 66.
        if (!picture.Empty()) width += picture.Width() + (caption.empty() ? 0 : ImageGap);
    }
    if (!caption.empty()) {
        Canvas canvas(MeasureDC());
        canvas.font = Font();
        RECT r{};
        // DT_CALCRECT widens the empty rectangle to the text's extent without drawing.
        canvas.DrawText(caption, r, TextFormat | DT_CALCRECT);
        width += r.right - r.left;
    }
    return width;
}

// A button that does not fit is cut at the bar's end, so that its outline still shows whole.
void ActionBar::Arrange() {
    const int width = ClientWidth(), height = ClientHeight();
    // The inset applies only when the height is over 8: height 26 puts buttons at y 2 with height
    // 22.
    const int inset = height > 4 * ButtonInset ? ButtonInset : 0;
    int x = BarMargin;
    for (auto& button : buttons_) {
        const ActionClientItem& item = button->Item();
        // Hidden items are hidden as buttons and take no space.
        button->SetVisible(item.Visible());
        if (!item.Visible()) continue;
        // The width is clamped to what is left and never negative: bar width 100, x 90 and a 30 px
        // button give 10.
        const int w = std::max(0, std::min(ButtonWidth(item), width - x));
        button->SetBounds(x, inset, w, height - 2 * inset);
        x += w + ButtonSpacing;
    }
    Invalidate();
}

void ActionBar::FontChanged() {
    WinControl::FontChanged();
    // Widths depend on the font, so the layout is redone.
    Arrange();
}

void ActionBar::Resize() {
    WinControl::Resize();
    // The clipping at the bar's end depends on the width, so the layout is redone.
    Arrange();
}

void ActionBar::Paint(Canvas& canvas) {
    canvas.brush = {colorMap_.color, bsSolid};
    canvas.FillRect(ClientRect());
}

void ActionBar::PaintButton(Canvas& canvas, const ActionBarButton& button) {
    const ActionClientItem& item = button.Item();
    const int index = button.Index();
    const int w = button.Width(), h = button.Height();
    if (item.IsSeparator()) {
        canvas.pen = {Darker(colorMap_.color)};
        // A vertical line down the middle of the separator, 3 px short of top and bottom.
        canvas.MoveTo(w / 2, 3);
        canvas.LineTo(w / 2, h - 3);
        return;
    }
    const bool enabled = item.Enabled();
    // Disabled items are never drawn pressed or hot, and pressed wins over hot.
    const bool down = enabled && ItemDown(index);
    const bool hot = enabled && !down && ItemHot(index);
    if (down || hot) {
        canvas.pen = {colorMap_.frameColor};
        canvas.brush = {down ? colorMap_.btnSelectedColor : colorMap_.highlightColor, bsSolid};
        canvas.Rectangle(0, 0, w, h);
    }
    int x = PadLeft;
    if (images_) {
        const Picture& picture = (*images_)[item.ImageIndex()];
        if (!picture.Empty()) {
            // The image is centred vertically in the button.
            const int y = (h - picture.Height()) / 2;
            if (enabled) canvas.Draw(x, y, picture, true);
            else DrawDisabledPicture(canvas.Handle(), x, y, picture);
            x += picture.Width() + ImageGap;
        }
    }
    const std::wstring caption = item.Caption();
    if (caption.empty()) return;
    canvas.font = button.Font();
    if (!enabled) canvas.font.SetColor(clGrayText);
    // Clear brush, so the caption is drawn over the highlight without a background.
    canvas.brush.style = bsClear;
    // The caption runs from after the image to the button's right edge and is clipped there.
    RECT r{x, 0, w, h};
    canvas.DrawText(caption, r, TextFormat);
}

// ---- ActionToolBar

void ActionToolBar::ItemClick(int index) { Items()[index].Execute(); }

// A checked action's button is drawn pressed as well.
bool ActionToolBar::ItemDown(int index) const { return ActionBar::ItemDown(index) || Items()[index].Checked(); }

// ---- ActionMainMenuBar

// The keys of the menu bars reach them before any window: the layer's message loops show each bar
// the input they dispatch, and a bar may swallow it.
ActionMainMenuBar::ActionMainMenuBar() { App().AddInputPreviewer(this); }

ActionMainMenuBar::~ActionMainMenuBar() { App().RemoveInputPreviewer(this); }

// Only the item whose menu is open is drawn down, whatever the mouse does.
bool ActionMainMenuBar::ItemDown(int index) const { return index == openIndex_; }

bool ActionMainMenuBar::ItemHot(int index) const {
    // While armed, the keyboard selection is the hot item; while a menu is open, no item is hot.
    if (armed_) return index == selected_;
    return openIndex_ < 0 && ActionBar::ItemHot(index);
}

void ActionMainMenuBar::ItemMouseDown(int index) { OpenMenu(index, false); }

void ActionMainMenuBar::FillMenu(MenuItem& menu, const ActionClientItems& items) {
    for (int i = 0; i < items.Count(); ++i) {
        ActionClientItem& item = items[i];
        if (!item.Visible()) continue;
        if (item.IsSeparator()) {
            menu.Add(MenuItem::Separator());
            continue;
        }
        auto entry = std::make_unique<MenuItem>();
        entry->SetCaption(item.Caption());
        entry->SetEnabled(item.Enabled());
        entry->SetChecked(item.Checked());
        entry->SetHint(item.Hint());
        // Shown as a radio item when the linked action has a non-zero group.
        entry->SetRadioItem(item.LinkedAction() && item.LinkedAction()->GroupIndex() != 0);
        entry->SetImageIndex(item.ImageIndex());
        // Items with children become submenus; only leaves with an action get a click handler.
        if (item.Items().Count() > 0) {
            FillMenu(*entry, item.Items());
        } else if (item.LinkedAction()) {
            // An item that went while the menu was open is not run.
            entry->OnClick = [this, &item, generation = Generation()](Component*) {
                if (generation == Generation()) item.Execute();
            };
        }
        menu.Add(std::move(entry));
    }
}

void ActionMainMenuBar::OpenMenu(int index, bool byKeyboard) {
    // Ignored while a menu is already open, and for indexes out of range.
    if (openIndex_ >= 0 || index < 0 || index >= Items().Count()) return;
    ActionClientItem& item = Items()[index];
    // Keyboard mode ends before the early returns, so a refused item does not leave the bar armed.
    Disarm();
    if (!item.Visible() || !item.Enabled()) return;
    // An item without children acts like a tool button and runs its action at once.
    if (item.Items().Count() == 0) {
        item.Execute();
        return;
    }
    PopupMenu menu;
    menu.SetColor(ColorMap().color);
    menu.SetImages(Images());
    FillMenu(menu.Items(), item.Items());
    const RECT r = ItemRect(index);
    const POINT at = ClientToScreen({r.left, r.bottom});
    // openIndex_ is set and the item repainted now, so it shows down before the popup takes over.
    openIndex_ = index;
    InvalidateRect(r);
    Update();
    // Clears openIndex_ and repaints when OpenMenu leaves, on every path out after this point.
    struct Closed {
        ActionMainMenuBar& bar;
        ~Closed() {
            bar.openIndex_ = -1;
            bar.Invalidate();
        }
    } closed{*this};
    TrackMenu(menu, at, byKeyboard);
}

void ActionMainMenuBar::TrackMenu(PopupMenu& menu, POINT screen, bool byKeyboard) {
    // The menu is owned by the top-level window that holds the bar.
    HWND owner = GetAncestor(Handle(), GA_ROOT);
    // Opened from the keyboard, the menu starts with its first item selected.
    if (byKeyboard) PostMessageW(owner, WM_KEYDOWN, VK_DOWN, 0);
    menu.Popup(owner, screen);
    // A press on the open item closes the menu; it must not open it again.
    MSG pending;
    // The press that closed the menu may still be queued for the bar. Inside the open item it is
    // removed; otherwise the button would reach ItemMouseDown and reopen the menu.
    if (PeekMessageW(&pending, Handle(), WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE)) {
        const RECT r = ItemRect(openIndex_);
        if (PtInRect(&r, {GET_X_LPARAM(pending.lParam), GET_Y_LPARAM(pending.lParam)}))
            PeekMessageW(&pending, Handle(), WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE);
    }
}

LRESULT ActionMainMenuBar::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == OpenMenuMessage) {
        // Keyboard paths post this message so the menu opens after the previewed message is
        // finished, not inside it.
        OpenMenu(static_cast<int>(wParam), lParam != 0);
        return 0;
    }
    return ActionBar::WndProc(msg, wParam, lParam);
}

int ActionMainMenuBar::AcceleratorIndex(WORD key) const {
    for (int i = 0; i < Items().Count(); ++i) {
        const ActionClientItem& item = Items()[i];
        // The first visible, enabled item whose caption's accelerator character is typed by this
        // key.
        if (item.Visible() && item.Enabled() && KeyTypes(key, AcceleratorChar(item.Caption()))) return i;
    }
    return -1;
}

// The next visible, enabled item from index from in direction step, wrapping round; -1 if none.
int ActionMainMenuBar::NextItem(int from, int step) const {
    const int count = Items().Count();
    for (int k = 1; k <= count; ++k) {
        // The double modulo keeps the index non-negative: from 0 with step -1 and count 5 gives
        // (−1 % 5 + 5) % 5 = 4. from itself is tried last, at k = count.
        const int i = ((from + step * k) % count + count) % count;
        const ActionClientItem& item = Items()[i];
        if (item.Visible() && item.Enabled() && !item.IsSeparator()) return i;
    }
    return -1;
}

void ActionMainMenuBar::Arm() {
    // Starts at the first selectable item; with none, the bar stays unarmed.
    selected_ = NextItem(-1, 1);
    if (selected_ < 0) return;
    armed_ = true;
    Invalidate();
}

void ActionMainMenuBar::Disarm() {
    if (!armed_) return;
    armed_ = false;
    selected_ = -1;
    Invalidate();
}

// A key while a tap of Alt has the bar waiting. Every key is the bar's then.
bool ActionMainMenuBar::ArmedKey(WORD key) {
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
        // With no other selectable item, the selection stays where it is.
        if (int next = NextItem(selected_, key == VK_LEFT ? -1 : 1); next >= 0) selected_ = next;
        Invalidate();
        return true;
    case VK_DOWN:
    case VK_UP:
    case VK_RETURN:
    case VK_SPACE:
        // lParam 1 opens the menu as from the keyboard, with its first entry selected.
        PostMessageW(Handle(), OpenMenuMessage, static_cast<WPARAM>(selected_), 1);
        return true;
    default:
        // A key that is no accelerator leaves armed mode but is still swallowed.
        if (int index = AcceleratorIndex(key); index >= 0)
            PostMessageW(Handle(), OpenMenuMessage, static_cast<WPARAM>(index), 1);
        else
            Disarm();
        return true;
    }
}

bool ActionMainMenuBar::PreviewInput(const MSG& msg) {
    // While a menu is open, or before the bar has a window, all input passes through.
    if (openIndex_ >= 0 || !HandleAllocated()) return false;  // the open menu has the keys
    switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
        // A click anywhere cancels a pending Alt tap and armed mode, but the click itself goes on.
        altTapped_ = false;
        Disarm();
        return false;
    default:
        return false;
    }
    // Only keys aimed at a window under the same top-level window as the bar are looked at.
    if (!msg.hwnd || GetAncestor(msg.hwnd, GA_ROOT) != GetAncestor(Handle(), GA_ROOT)) return false;
    if (!IsWindowVisible(Handle()) || !IsWindowEnabled(Handle())) {
        altTapped_ = false;
        Disarm();
        return false;
    }
    const WORD key = static_cast<WORD>(msg.wParam);
    const bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    if (key == VK_MENU) {
        if (down) {
            if (armed_) {
                Disarm();
                return true;
            }
            // Auto-repeats of a held Alt do not start a tap.
            if (!(HIWORD(msg.lParam) & KF_REPEAT)) altTapped_ = true;
            return false;
        }
        // The Alt release arms the bar only if no other key or click came between; it is swallowed
        // only when arming succeeded.
        if (!altTapped_) return false;
        altTapped_ = false;
        Arm();
        return armed_;
    }
    if (!down) return false;
    // Any other key press cancels the tap, so Alt+key combinations never arm the bar.
    altTapped_ = false;
    if (armed_) return ArmedKey(key);
    // Alt held with a key: an accelerator opens its menu as from the keyboard.
    if (msg.message == WM_SYSKEYDOWN && (HIWORD(msg.lParam) & KF_ALTDOWN)) {
        if (int index = AcceleratorIndex(key); index >= 0) {
            PostMessageW(Handle(), OpenMenuMessage, static_cast<WPARAM>(index), 1);
            return true;
        }
    }
    return false;
}

// ---- Menu-bar routines

std::wstring StripHotKey(std::wstring_view caption) {
    std::wstring s(caption);
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == L'&') {
            // A "(&X)" suffix is removed whole: "Save (&S)" becomes "Save ". A lone "&" is
            // dropped, so "&File" becomes "File" and "A&&B" becomes "A&B".
            if (i >= 1 && i + 2 < s.size() && s[i - 1] == L'(' && s[i + 2] == L')') {
                s.erase(i - 1, 4);
                --i;
                continue;
            }
            s.erase(i, 1);  // the character after it stays, a second "&" too
        }
        ++i;
    }
    return s;
}

bool CaptionsMatch(std::wstring_view a, std::wstring_view b) {
    const std::wstring x = StripHotKey(a), y = StripHotKey(b);
    if (x.size() != y.size()) return false;
    // Two empty captions match without calling CompareStringOrdinal.
    if (x.empty()) return true;
    // Ordinal comparison with TRUE, which ignores case.
    return CompareStringOrdinal(x.data(), static_cast<int>(x.size()), y.data(), static_cast<int>(y.size()), TRUE) ==
           CSTR_EQUAL;
}

ActionClientItem* FindCaptionItem(const ActionClientItems& items, std::wstring_view caption) {
    for (int i = 0; i < items.Count(); ++i)
        if (CaptionsMatch(items[i].Caption(), caption)) return &items[i];
    return nullptr;
}

// Walks one level per caption. An empty path returns nullptr, and a missing caption at any level
// also gives nullptr.
ActionClientItem* FindClientItem(const ActionBar& bar, const std::vector<std::wstring>& path) {
    ActionClientItem* found = nullptr;
    const ActionClientItems* level = &bar.Items();
    for (const std::wstring& caption : path) {
        found = FindCaptionItem(*level, caption);
        if (!found) return nullptr;
        level = &found->Items();
    }
    return found;
}

int CollectCategoryActions(std::vector<Action*>& list, const ActionList* actionList, std::wstring_view category) {
    if (actionList)
        for (Action* action : actionList->Actions())
            if (CaptionsMatch(action->Category(), category)) list.push_back(action);
    // Returns the size of the whole list, including entries it held before; a null action list
    // adds nothing.
    return static_cast<int>(list.size());
}

ActionClientItem* InsertCategoryItem(const ActionList& manager, const std::wstring& caption, std::uint8_t offset,
                                     ActionClientItem* anchor) {
    if (!anchor) return nullptr;
    std::vector<Action*> actions;
    CollectCategoryActions(actions, &manager, caption);
    // The new item goes at the anchor's index plus offset in the anchor's own collection, and
    // Insert clamps it: offset 0 puts it before the anchor, 1 after.
    ActionClientItem& item = anchor->Collection().Insert(anchor->Index() + offset);
    item.SetCaption(caption);
    // One child per matching action, in the action list's order.
    for (Action* action : actions) item.Items().Add(*action);
    return &item;
}

}  // namespace lh::ui
