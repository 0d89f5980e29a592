#include "platform/ui/StdCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LineBreaks.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>

namespace lh::ui {

namespace {

// A windowed control whose own caption carries the accelerator.
WinControl* OwnAccelerator(WinControl& control, wchar_t key) {
    return IsAccel(key, control.Caption()) && control.CanFocus() ? &control : nullptr;
}

std::wstring WindowTextOf(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<size_t>(std::max(length, 0)) + 1, L'\0');
    text.resize(static_cast<size_t>(std::max(GetWindowTextW(window, text.data(), length + 1), 0)));
    return text;
}

// The message handling of a box that takes typed text: the focus that comes by any other way
// than a press on the box itself (Tab, an accelerator, a form showing with it active) selects the
// whole text, as the system's dialogs do, so that typing replaces it; a press leaves the caret
// where it lands, and so does the focus coming back as its form is activated again: Keep then
// puts back the caret and selection the box had. Handle is the box's own handling of the message,
// Select selects its text.
template <class Handle, class Select, class Keep>
LRESULT SelectingOnKeyboardFocus(HWND box, bool& pressed, UINT msg, Handle&& handle, Select&& select, Keep&& keep) {
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        const bool outer = pressed;
        pressed = true;
        const LRESULT result = handle();
        pressed = outer;
        return result;
    }
    case WM_SETFOCUS: {
        const LRESULT result = handle();
        // An enter handler may have sent the focus on; a combo box hands it to its edit part.
        const HWND focus = GetFocus();
        if (pressed || !focus || (focus != box && !IsChild(box, focus))) return result;
        if (WinControl::FocusReturning()) keep();
        else select();
        return result;
    }
    }
    return handle();
}

}  // namespace

// ---- Label

Label::Label() {
    SetBounds(0, 0, 65, 17);
    SetAutoSize(true);  // fits at the first change of text or font
}

void Label::SetAlignment(TAlignment alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    ForgetWrapping();
    Invalidate();
}

void Label::SetLayout(TTextLayout layout) {
    if (layout_ == layout) return;
    layout_ = layout;
    Invalidate();
}

void Label::SetTransparent(bool transparent) {
    if (transparent_ == transparent) return;
    transparent_ = transparent;
    Invalidate();
}

void Label::SetWordWrap(bool wordWrap) {
    if (wordWrap_ == wordWrap) return;
    wordWrap_ = wordWrap;
    ForgetWrapping();
    AdjustBounds();
    Invalidate();
}

void Label::SetShowAccelChar(bool show) {
    if (showAccelChar_ == show) return;
    showAccelChar_ = show;
    ForgetWrapping();
    AdjustBounds();
    Invalidate();
}

void Label::SetFocusControl(WinControl* control) {
    if (focusControl_ == control) return;
    if (focusControl_) focusControl_->RemoveFreeNotification(this);
    focusControl_ = control;
    if (focusControl_) focusControl_->FreeNotification(this);
}

void Label::Notification(Component* removed) {
    if (removed == focusControl_) focusControl_ = nullptr;
    Control::Notification(removed);
}

WinControl* Label::AcceleratorTarget(wchar_t key) {
    if (!focusControl_ || !Enabled() || !showAccelChar_ || !IsAccel(key, Caption())) return nullptr;
    return focusControl_->CanFocus() ? focusControl_ : nullptr;
}

void Label::FontChanged() {
    ForgetWrapping();
    AdjustBounds();
    Control::FontChanged();
}

void Label::TextChanged() {
    ForgetWrapping();
    AdjustBounds();
    Control::TextChanged();
}

UINT Label::TextFormat() const {
    UINT format = DT_EXPANDTABS | (showAccelChar_ ? 0 : DT_NOPREFIX);
    if (alignment_ == taRightJustify) format |= DT_RIGHT;
    else if (alignment_ == taCenter) format |= DT_CENTER;
    return format;
}

// The lines end where the text may break (WrapLines): the system's word break would cut a
// Japanese word wherever the line is full. Breaking measures the text many times over: a long
// text would make every paint slow.
const std::wstring& Label::WrappedCaption() const {
    if (wrappedWidth_ == Width()) return wrapped_;
    Canvas canvas(MeasureDC());
    canvas.font = Font();
    const UINT measure = TextFormat() | DT_SINGLELINE | DT_CALCRECT;
    const std::vector<std::wstring> lines = WrapLines(Caption(), Width(), [&](std::wstring_view part) {
        RECT r{};
        canvas.DrawText(part, r, measure);
        return static_cast<int>(r.right - r.left);
    });
    wrapped_.clear();
    for (size_t i = 0; i < lines.size(); ++i) wrapped_ += (i ? L"\n" : L"") + lines[i];
    wrappedWidth_ = Width();
    return wrapped_;
}

RECT Label::MeasureCaption() const {
    RECT r = ClientRect();
    Canvas canvas(MeasureDC());
    canvas.font = Font();
    // An empty text still measures one line. The caption is used in place where it is not wrapped:
    // the clock sets captions every tick and allocates nothing.
    std::wstring_view text = wordWrap_ ? std::wstring_view(WrappedCaption()) : Caption();
    if (text.empty()) text = L" ";
    else if (showAccelChar_ && text == L"&") text = L"& ";
    canvas.DrawText(text, r, (TextFormat() & ~(DT_RIGHT | DT_CENTER)) | DT_CALCRECT);
    return r;
}

int Label::GrowToCaption() {
    const int growth = std::max(0, int(MeasureCaption().bottom) - Height());
    if (growth > 0) SetHeight(Height() + growth);
    return growth;
}

void Label::AdjustBounds() {
    if (!AutoSize()) return;
    const RECT r = MeasureCaption();
    int left = Left();
    if (alignment_ == taRightJustify) left += Width() - r.right;
    SetBounds(left, Top(), r.right, r.bottom);
}

void Label::Paint(Canvas& canvas) {
    RECT r = ClientRect();
    if (!transparent_) {
        canvas.brush.color = Color();
        canvas.brush.style = bsSolid;
        canvas.FillRect(r);
    }
    canvas.brush.style = bsClear;
    canvas.font = Font();
    const std::wstring& text = wordWrap_ ? WrappedCaption() : Caption();
    UINT format = TextFormat();
    if (layout_ != tlTop) {
        RECT calc = r;
        canvas.DrawText(text.empty() ? L" " : text, calc, format | DT_CALCRECT);
        int dy = layout_ == tlBottom ? Height() - calc.bottom : (Height() - calc.bottom) / 2;
        OffsetRect(&r, 0, dy);
    }
    if (Enabled()) {
        canvas.DrawText(text, r, format);
        return;
    }
    OffsetRect(&r, 1, 1);
    canvas.font.SetColor(clBtnHighlight);
    canvas.DrawText(text, r, format);
    OffsetRect(&r, -1, -1);
    canvas.font.SetColor(clBtnShadow);
    canvas.DrawText(text, r, format);
}

// ---- Image

Image::Image() { SetBounds(0, 0, 105, 105); }

void Image::SetPicture(const ui::Picture& picture) {
    if (picture_ == picture) return;
    picture_ = picture;
    if (AutoSize()) AdjustSize();
    Invalidate();
}

void Image::SetStretch(bool stretch) {
    if (stretch_ == stretch) return;
    stretch_ = stretch;
    Invalidate();
}

void Image::SetTransparent(bool transparent) {
    if (transparent_ == transparent) return;
    transparent_ = transparent;
    Invalidate();
}

bool Image::CanAutoSize(int& width, int& height) {
    if (!picture_.Empty()) {
        width = picture_.Width();
        height = picture_.Height();
    }
    return true;
}

void Image::Paint(Canvas& canvas) {
    if (picture_.Empty()) return;
    const RECT r = stretch_ ? ClientRect() : RECT{0, 0, picture_.Width(), picture_.Height()};
    canvas.StretchDraw(r, picture_, transparent_);
}

// ---- Shape

Shape::Shape() { SetBounds(0, 0, 65, 65); }

void Shape::SetPen(const ui::Pen& pen) {
    if (pen_ == pen) return;
    pen_ = pen;
    Invalidate();
}

void Shape::SetBrush(const ui::Brush& brush) {
    if (brush_ == brush) return;
    brush_ = brush;
    Invalidate();
}

void Shape::Paint(Canvas& canvas) {
    canvas.pen = pen_;
    canvas.brush = brush_;
    int x = pen_.width / 2;
    int w = Width() - pen_.width + 1;
    int h = Height() - pen_.width + 1;
    if (pen_.width == 0) {
        --w;
        --h;
    }
    canvas.Rectangle(x, x, x + w, x + h);
}

// ---- Button

Button::Button() {
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
    // The system button captures the mouse and reports its click itself.
    SetControlStyle(false, false);
}

Button::~Button() { SetAction(nullptr); }

void Button::SetAction(Action* action) {
    if (action_ == action) return;
    if (action_) {
        action_->Unsubscribe(subscription_);
        action_->RemoveFreeNotification(this);
    }
    action_ = action;
    subscription_ = 0;
    if (!action_) return;
    action_->FreeNotification(this);
    subscription_ = action_->Subscribe([this](Action& a) { ActionChanged(a); });
    ActionChanged(*action_);
}

void Button::ActionChanged(const Action& action) {
    SetCaption(action.Caption());
    SetHint(action.Hint());
    SetEnabled(action.Enabled());
    SetVisible(action.Visible());
}

void Button::Notification(Component* removed) {
    if (removed == action_) {
        action_ = nullptr;  // its client list went with it
        subscription_ = 0;
    }
    WinControl::Notification(removed);
}

void Button::Click() {
    if (modalResult_ != 0)
        if (Form* form = ParentForm()) form->SetModalResult(modalResult_);
    if (action_) action_->Execute();
    else WinControl::Click();
}

void Button::SetDefault(bool value) {
    default_ = value;
    if (HandleAllocated()) SendMessageW(Handle(), BM_SETSTYLE, value ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

bool Button::DialogKey(WORD key, TShiftState shift) {
    if (shift.Contains(ssAlt) || !HandleAllocated() || !IsWindowVisible(Handle()) || !IsWindowEnabled(Handle()))
        return false;
    if (key == VK_ESCAPE && cancel_) {
        Click();
        return true;
    }
    if (key != VK_RETURN) return false;
    const HWND focus = GetFocus();
    const bool focusedButton = dynamic_cast<Button*>(WinControl::FromHandle(focus)) != nullptr;
    if (focus == Handle() || (default_ && !focusedButton)) {
        Click();
        return true;
    }
    return false;
}

WinControl* Button::AcceleratorTarget(wchar_t key) { return OwnAccelerator(*this, key); }

// The focus stays where the player is typing: a button that greys itself as it acts (Apply)
// would otherwise hand the focus on to a control the player never chose.
void Button::AcceleratorPressed(WinControl&) { Click(); }

void Button::CreateParams(ui::CreateParams& params) {
    WinControl::CreateParams(params);
    params.systemClass = L"BUTTON";
    params.style |= default_ ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

bool Button::CommandNotify(WORD code) {
    if (code != BN_CLICKED) return false;
    Click();
    return true;
}

// ---- CheckBox

CheckBox::CheckBox() {
    SetBounds(0, 0, 97, 17);
    SetTabStop(true);
    SetControlStyle(false, false);
}

void CheckBox::CreateParams(ui::CreateParams& params) {
    WinControl::CreateParams(params);
    params.systemClass = L"BUTTON";
    params.style |= BS_AUTOCHECKBOX;
}

void CheckBox::HandleCreated() {
    WinControl::HandleCreated();
    SendMessageW(Handle(), BM_SETCHECK, checked_ ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CheckBox::SetChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    if (HandleAllocated()) SendMessageW(Handle(), BM_SETCHECK, checked_ ? BST_CHECKED : BST_UNCHECKED, 0);
    Click();
}

WinControl* CheckBox::AcceleratorTarget(wchar_t key) { return OwnAccelerator(*this, key); }

void CheckBox::AcceleratorPressed(WinControl& target) {
    target.SetFocus();
    SetChecked(!checked_);
}

// The system has toggled the box already (the mouse or the space bar).
bool CheckBox::CommandNotify(WORD code) {
    if (code != BN_CLICKED) return false;
    const bool checked = SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
    if (checked == checked_) return true;
    checked_ = checked;
    Click();
    return true;
}

HBRUSH CheckBox::ControlColor(HDC dc) {
    const COLORREF back = ColorToRGB(Color());
    if (!brush_.Get() || brushColor_ != back) {
        brush_ = GdiObject<HBRUSH>(CreateSolidBrush(back));
        brushColor_ = back;
    }
    SetTextColor(dc, ColorToRGB(Font().Color()));
    SetBkColor(dc, back);
    return brush_.Get();
}

// ---- ComboBox

ComboBox::ComboBox() {
    SetBounds(0, 0, 145, 21);
    SetTabStop(true);
    SetControlStyle(false, false);
}

void ComboBox::CreateParams(ui::CreateParams& params) {
    WinControl::CreateParams(params);
    params.systemClass = L"COMBOBOX";
    params.style |= (style_ == csDropDown ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST) | WS_VSCROLL;
    if (images_) params.style |= CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
    params.height += dropDownCount_ * (MeasureText(Font(), L"Wg").cy + 2) + 2;
}

void ComboBox::HandleCreated() {
    WinControl::HandleCreated();
    SetItemHeight();
    for (const std::wstring& item : items_)
        SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(itemIndex_), 0);
    if (style_ == csDropDown && itemIndex_ < 0) SetWindowTextW(Handle(), Caption().c_str());
    SetDroppedHeight();
}

// An owner-drawn box answers no item-height question while it is created: it is told here.
void ComboBox::SetItemHeight() {
    if (!HandleAllocated() || !images_) return;
    const int height = std::max<int>(MeasureText(Font(), L"Wg").cy, images_->CellSize().cy) + 2;
    SendMessageW(Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height);
    SendMessageW(Handle(), CB_SETITEMHEIGHT, 0, height);
}

// The list drops as tall as the window is for the system's first combo box; the version 6
// common controls' one drops the rows it is told instead.
void ComboBox::SetDroppedHeight() {
    if (!HandleAllocated()) return;
    RECT closed;
    GetWindowRect(Handle(), &closed);
    const LRESULT item = SendMessageW(Handle(), CB_GETITEMHEIGHT, 0, 0);
    const int rows = std::max(dropDownCount_, 1);
    SendMessageW(Handle(), CB_SETMINVISIBLE, static_cast<WPARAM>(rows), 0);
    const int height = closed.bottom - closed.top + rows * static_cast<int>(item > 0 ? item : 16) + 2;
    SetWindowPos(Handle(), nullptr, 0, 0, closed.right - closed.left, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ComboBox::ApplyBounds(int left, int top, int width, int height) {
    WinControl::ApplyBounds(left, top, width, height);
    SetDroppedHeight();
}

void ComboBox::FontChanged() {
    WinControl::FontChanged();
    SetItemHeight();
    SetDroppedHeight();
}

void ComboBox::TextChanged() {
    if (takingWindowText_) return;
    WinControl::TextChanged();
}

void ComboBox::TakeWindowText(const std::wstring& text) {
    takingWindowText_ = true;
    SetCaption(text);
    takingWindowText_ = false;
}

void ComboBox::SetItems(std::vector<std::wstring> items) {
    items_ = std::move(items);
    itemIndex_ = -1;
    if (!HandleAllocated()) return;
    // Emptying the list empties the edit part too; the box's text, as shown, stays what it was.
    if (style_ == csDropDown) TakeWindowText(Text());
    // A box off screen is painted whole when it shows: holding and asking for its repaint would
    // only cost trips to the window server.
    const bool shown = OnScreen();
    if (shown) SendMessageW(Handle(), WM_SETREDRAW, FALSE, 0);
    SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
    for (const std::wstring& item : items_)
        SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    if (shown) SendMessageW(Handle(), WM_SETREDRAW, TRUE, 0);
    if (style_ == csDropDown) SetWindowTextW(Handle(), Caption().c_str());
    if (shown) ::InvalidateRect(Handle(), nullptr, TRUE);
}

void ComboBox::AddItem(const std::wstring& item) {
    items_.push_back(item);
    if (HandleAllocated()) SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

void ComboBox::ClearItems() { SetItems({}); }

void ComboBox::InsertItem(int index, const std::wstring& item) {
    index = std::clamp(index, 0, static_cast<int>(items_.size()));
    items_.insert(items_.begin() + index, item);
    if (itemIndex_ >= index) ++itemIndex_;
    // The system's list moves its selection along in the same way.
    if (HandleAllocated())
        SendMessageW(Handle(), CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item.c_str()));
}

void ComboBox::DeleteItem(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) return;
    items_.erase(items_.begin() + index);
    if (itemIndex_ == index) itemIndex_ = -1;
    else if (itemIndex_ > index) --itemIndex_;
    if (HandleAllocated()) SendMessageW(Handle(), CB_DELETESTRING, static_cast<WPARAM>(index), 0);
}

void ComboBox::SetItemIndex(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) index = -1;
    itemIndex_ = index;
    if (HandleAllocated()) SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    if (style_ == csDropDown) TakeWindowText(index >= 0 ? items_[size_t(index)] : std::wstring());
}

std::wstring ComboBox::Text() const {
    if (style_ == csDropDown) return HandleAllocated() ? WindowTextOf(Handle()) : Caption();
    return itemIndex_ >= 0 ? items_[static_cast<size_t>(itemIndex_)] : std::wstring();
}

void ComboBox::SetText(const std::wstring& text) {
    // The caption catches up with text that came without a notice, or setting the text it held
    // before would change nothing.
    if (style_ == csDropDown && HandleAllocated()) TakeWindowText(WindowTextOf(Handle()));
    SetCaption(text);
}

void ComboBox::SetItemImages(std::vector<int> images) {
    itemImages_ = std::move(images);
    if (HandleAllocated()) ::InvalidateRect(Handle(), nullptr, TRUE);
}

void ComboBox::SetDropDownCount(int rows) {
    if (dropDownCount_ == rows) return;
    dropDownCount_ = rows;
    SetDroppedHeight();
}

bool ComboBox::CommandNotify(WORD code) {
    // A click into the edit part focuses that window alone: the box hears of it here.
    if (code == CBN_SETFOCUS) {
        FocusEntered();
        return true;
    }
    if (code == CBN_KILLFOCUS) {
        editSelection_ = SendMessageW(Handle(), CB_GETEDITSEL, 0, 0);
        return true;
    }
    if (code == CBN_EDITCHANGE) {
        TakeWindowText(WindowTextOf(Handle()));
        Change();
        return true;
    }
    if (code != CBN_SELCHANGE) return false;
    const LRESULT selected = SendMessageW(Handle(), CB_GETCURSEL, 0, 0);
    itemIndex_ = selected >= 0 && selected < static_cast<LRESULT>(items_.size()) ? static_cast<int>(selected) : -1;
    // The system writes the chosen item into the edit part only after this notice, and the text
    // is read from there.
    if (style_ == csDropDown && itemIndex_ >= 0) {
        SetWindowTextW(Handle(), items_[size_t(itemIndex_)].c_str());
        TakeWindowText(items_[size_t(itemIndex_)]);
    }
    Change();
    return true;
}

bool ComboBox::DrawItem(const DRAWITEMSTRUCT& item) {
    if (!images_) return false;
    RECT r = item.rcItem;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(item.hDC, &r, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item.itemID >= items_.size()) return true;
    const SIZE cell = images_->CellSize();
    const int image = item.itemID < itemImages_.size() ? itemImages_[item.itemID] : -1;
    if (image >= 0)
        ImageList_Draw(images_->Handle(), image, item.hDC, r.left + 2, r.top + (r.bottom - r.top - cell.cy) / 2,
                       ILD_TRANSPARENT);
    RECT text = r;
    text.left += 2 + cell.cx + 4;
    const int saved = SaveDC(item.hDC);
    SelectObject(item.hDC, Font().Handle());
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const std::wstring& caption = items_[item.itemID];
    DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    RestoreDC(item.hDC, saved);
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) DrawFocusRect(item.hDC, &r);
    return true;
}

void ComboBox::Change() {
    if (OnChange) OnChange(this);
}

// A click into the edit part focuses that window alone and never comes here: the caret stays
// where it lands. The system's box selects the edit part's whole text as the focus comes to it
// (Windows' at every focus, Wine's at its first): the focus coming back puts the box's own back.
LRESULT ComboBox::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (style_ != csDropDown) return WinControl::WndProc(msg, wParam, lParam);
    return SelectingOnKeyboardFocus(
        Handle(), pressed_, msg, [&] { return WinControl::WndProc(msg, wParam, lParam); },
        [this] { SendMessageW(Handle(), CB_SETEDITSEL, 0, MAKELPARAM(0, -1)); },
        [this] {
            SendMessageW(Handle(), CB_SETEDITSEL, 0,
                         MAKELPARAM(LOWORD(editSelection_), HIWORD(editSelection_)));
        });
}

// ---- GroupBox

GroupBox::GroupBox() {
    SetBounds(0, 0, 185, 105);
    SetControlStyle(false, false);
}

void GroupBox::Paint(Canvas& canvas) {
    WinControl::Paint(canvas);
    const int textHeight = canvas.TextExtent(L"0").cy;
    RECT frame{0, textHeight / 2 - 1, Width(), Height()};
    DrawEdge(canvas.Handle(), &frame, EDGE_ETCHED, BF_RECT);
    if (Caption().empty()) return;
    RECT text{8, 0, 8, textHeight};
    canvas.DrawText(Caption(), text, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
    canvas.brush.color = Color();
    canvas.brush.style = bsSolid;
    canvas.font.SetColor(Enabled() ? Font().Color() : clGrayText);
    canvas.DrawText(Caption(), text, DT_SINGLELINE | DT_NOPREFIX);
}

// ---- Bevel

Bevel::Bevel() { SetBounds(0, 0, 50, 50); }

void Bevel::SetShape(TBevelShape shape) {
    if (shape_ == shape) return;
    shape_ = shape;
    Invalidate();
}

void Bevel::SetStyle(TBevelStyle style) {
    if (style_ == style) return;
    style_ = style;
    Invalidate();
}

void Bevel::Paint(Canvas& canvas) {
    const TColor first = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
    const TColor second = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
    const int w = Width(), h = Height();
    auto line = [&](TColor color, int x1, int y1, int x2, int y2) {
        canvas.pen = {color, 1, psSolid};
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
    };
    switch (shape_) {
    case bsBox:
        line(first, 0, h - 1, 0, 0);
        line(first, 0, 0, w - 1, 0);
        line(second, w - 1, 0, w - 1, h - 1);
        line(second, w - 1, h - 1, -1, h - 1);
        break;
    case bsTopLine:
        line(first, 0, 0, w, 0);
        line(second, 0, 1, w, 1);
        break;
    case bsBottomLine:
        line(first, 0, h - 2, w, h - 2);
        line(second, 0, h - 1, w, h - 1);
        break;
    case bsLeftLine:
        line(first, 0, 0, 0, h);
        line(second, 1, 0, 1, h);
        break;
    case bsRightLine:
        line(first, w - 2, 0, w - 2, h);
        line(second, w - 1, 0, w - 1, h);
        break;
    }
}

// ---- Edit

Edit::Edit() {
    SetBounds(0, 0, 121, 21);
    SetTabStop(true);
    SetControlStyle(false, false);
}

void Edit::CreateParams(ui::CreateParams& params) {
    WinControl::CreateParams(params);
    params.systemClass = L"EDIT";
    params.style |= ES_LEFT | ES_AUTOHSCROLL;
    params.exStyle |= WS_EX_CLIENTEDGE;
}

void Edit::HandleCreated() {
    WinControl::HandleCreated();
    if (maxLength_ > 0) SendMessageW(Handle(), EM_SETLIMITTEXT, static_cast<WPARAM>(maxLength_), 0);
}

void Edit::SetMaxLength(int length) {
    length = std::max(length, 0);
    if (maxLength_ == length) return;
    maxLength_ = length;
    // A limit of 0 asks the system for its largest.
    if (HandleAllocated()) SendMessageW(Handle(), EM_SETLIMITTEXT, static_cast<WPARAM>(maxLength_), 0);
}

// OnChange is raised here for a text set from code, once the window shows it; the window's own
// notice of that change then finds nothing new.
void Edit::TextChanged() {
    if (takingWindowText_) return;
    WinControl::TextChanged();
    Change();
}

bool Edit::CommandNotify(WORD code) {
    if (code != EN_CHANGE) return false;
    const std::wstring text = WindowTextOf(Handle());
    if (text == Caption()) return true;
    takingWindowText_ = true;
    SetCaption(text);
    takingWindowText_ = false;
    Change();
    return true;
}

void Edit::KeyPress(wchar_t& key) {
    WinControl::KeyPress(key);
    if (digitsOnly_ && key != 0 && key != L'\b' && (key < L'0' || key > L'9')) key = 0;
}

void Edit::Change() {
    if (OnChange) OnChange(this);
}

LRESULT Edit::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    // The edit box keeps its caret and selection while it has no focus.
    return SelectingOnKeyboardFocus(
        Handle(), pressed_, msg, [&] { return WinControl::WndProc(msg, wParam, lParam); }, [this] { SelectAll(); },
        [] {});
}

// ---- UpDown

UpDown::UpDown() {
    SetBounds(0, 0, GetSystemMetrics(SM_CXVSCROLL), 21);
    SetControlStyle(false, false);
}

void UpDown::CreateParams(ui::CreateParams& params) {
    static const bool registered = [] {
        INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_UPDOWN_CLASS};
        return InitCommonControlsEx(&icc) != FALSE;
    }();
    (void)registered;
    WinControl::CreateParams(params);
    params.systemClass = UPDOWN_CLASSW;
    params.style |= UDS_SETBUDDYINT | UDS_ARROWKEYS | (thousands_ ? 0 : UDS_NOTHOUSANDS);
}

void UpDown::HandleCreated() {
    WinControl::HandleCreated();
    SendMessageW(Handle(), UDM_SETRANGE32, static_cast<WPARAM>(min_), static_cast<LPARAM>(max_));
    AttachBuddy();
}

// The buddy first: setting the position then writes the edit's text.
void UpDown::AttachBuddy() {
    if (!HandleAllocated()) return;
    HWND buddy = associate_ && associate_->HandleAllocated() ? associate_->Handle() : nullptr;
    SendMessageW(Handle(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy), 0);
    SendMessageW(Handle(), UDM_SETPOS32, 0, static_cast<LPARAM>(position_));
}

void UpDown::SetAssociate(Edit* edit) {
    if (associate_ == edit) return;
    if (associate_) associate_->RemoveFreeNotification(this);
    associate_ = edit;
    if (associate_) {
        associate_->FreeNotification(this);
        if (associate_->Parent() == Parent())
            SetBounds(associate_->Left() + associate_->Width(), associate_->Top(), Width(), associate_->Height());
        if (associate_->Parent()) associate_->HandleNeeded();
    }
    AttachBuddy();
}

void UpDown::Notification(Component* removed) {
    if (removed == associate_) associate_ = nullptr;
    WinControl::Notification(removed);
}

// The system steps from its own position, which it keeps within the range: for an edit that
// shows a number beyond it, it would step from a number the user never saw.
bool UpDown::Notify(NMHDR& header, LRESULT& result) {
    if (header.code != UDN_DELTAPOS || !associate_) return false;
    const std::wstring& text = associate_->Text();
    wchar_t* end = nullptr;
    const long long shown = text.empty() ? 0 : std::wcstoll(text.c_str(), &end, 10);
    const int low = std::min(min_, max_), high = std::max(min_, max_);
    if (text.empty() || *end != L'\0' || (shown >= low && shown <= high)) return false;
    const long long step = reinterpret_cast<const NMUPDOWN&>(header).iDelta;
    SetPosition(static_cast<int>(std::clamp<long long>(shown + step, low, high)));
    result = TRUE;  // the system leaves its own step
    return true;
}

void UpDown::SetMin(int min) {
    if (min_ == min) return;
    min_ = min;
    if (HandleAllocated()) SendMessageW(Handle(), UDM_SETRANGE32, static_cast<WPARAM>(min_), static_cast<LPARAM>(max_));
}

void UpDown::SetMax(int max) {
    if (max_ == max) return;
    max_ = max;
    if (HandleAllocated()) SendMessageW(Handle(), UDM_SETRANGE32, static_cast<WPARAM>(min_), static_cast<LPARAM>(max_));
}

int UpDown::Position() const {
    if (!HandleAllocated()) return position_;
    BOOL error = FALSE;
    return static_cast<int>(SendMessageW(Handle(), UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)));
}

void UpDown::SetPosition(int position) {
    position_ = std::clamp(position, std::min(min_, max_), std::max(min_, max_));
    if (HandleAllocated()) SendMessageW(Handle(), UDM_SETPOS32, 0, static_cast<LPARAM>(position_));
}

void UpDown::SetThousands(bool thousands) {
    if (thousands_ == thousands) return;
    thousands_ = thousands;
    if (!HandleAllocated()) return;
    const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
    SetWindowLongPtrW(Handle(), GWL_STYLE, thousands_ ? (style & ~UDS_NOTHOUSANDS) : (style | UDS_NOTHOUSANDS));
    SendMessageW(Handle(), UDM_SETPOS32, 0, static_cast<LPARAM>(Position()));
}

}  // namespace lh::ui
