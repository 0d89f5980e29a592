#pragma once
// The standard controls: the windowless label, image, shape and bevel, the windowed push button,
// check box and combo box over the system's BUTTON and COMBOBOX classes, and the group box.
// The edit box and its up-down wrap EDIT and comctl32's UPDOWN_CLASS.
#include <string>
#include <vector>

#include "platform/ui/Actions.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ImageList.h"

namespace lh::ui {

enum TTextLayout : std::uint8_t { tlTop, tlCenter, tlBottom };

// Text on the parent's surface. With AutoSize (the default) a change of text or font fits the
// bounds to the text; a right-justified label keeps its right edge.
class Label : public Control {
public:
    Label();

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout layout);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    void SetWordWrap(bool wordWrap);
    // "&" marks the next character as the accelerator (underlined) unless this is off.
    void SetShowAccelChar(bool show);
    // The control that the accelerator gives the focus to (not owned); without one the
    // accelerator is only drawn.
    WinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(WinControl* control);

    // The room its caption takes drawn from its top left: wrapped at its width when it wraps
    // (an empty caption measures one line).
    RECT MeasureCaption() const;
    // A fixed-size label whose caption needs more height than it has (under a font wider than
    // the designed one) grows by what is missing, and never shrinks; returns the growth.
    int GrowToCaption();

    void Paint(Canvas& canvas) override;
    WinControl* AcceleratorTarget(wchar_t key) override;

protected:
    void Notification(Component* removed) override;
    void FontChanged() override;
    void TextChanged() override;
    void AutoSizeChanged() override { AdjustBounds(); }
    void AdjustBounds();

private:
    UINT TextFormat() const;
    // The caption broken into lines no wider than the label, for WordWrap: broken once for each
    // text, font and width, not at every paint.
    const std::wstring& WrappedCaption() const;
    void ForgetWrapping() { wrappedWidth_ = -1; }

    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool transparent_ = false;
    bool wordWrap_ = false;
    bool showAccelChar_ = true;
    WinControl* focusControl_ = nullptr;
    mutable std::wstring wrapped_;
    mutable int wrappedWidth_ = -1;  // the width wrapped_ was broken for; -1: none
};

// A picture on the parent's surface: at the top left or stretched; a transparent bitmap leaves
// out the colour of its bottom-left pixel, an icon always uses its mask.
class Image : public Control {
public:
    Image();

    const ui::Picture& Picture() const { return picture_; }
    void SetPicture(const ui::Picture& picture);
    void SetStretch(bool stretch);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    void Paint(Canvas& canvas) override;

protected:
    bool CanAutoSize(int& width, int& height) override;

private:
    ui::Picture picture_;
    bool stretch_ = false;
    bool transparent_ = false;
};

// A rectangle outlined with the pen and filled with the brush.
class Shape : public Control {
public:
    Shape();

    const ui::Pen& Pen() const { return pen_; }
    void SetPen(const ui::Pen& pen);
    const ui::Brush& Brush() const { return brush_; }
    void SetBrush(const ui::Brush& brush);

    void Paint(Canvas& canvas) override;

private:
    ui::Pen pen_;
    ui::Brush brush_;
};

// A push button. Linked to an action it shows the action's caption, hint, enabling and
// visibility, follows their changes, and executes the action when clicked.
class Button : public WinControl {
public:
    Button();
    ~Button() override;

    Action* LinkedAction() const { return action_; }
    // nullptr unlinks; the button keeps what it showed.
    void SetAction(Action* action);

    // The linked action's Execute, else OnClick. Raised by the system's click notice, so the
    // keyboard (space) and the mouse both reach it.
    void Click() override;
    // The caption's accelerator clicks the button and leaves the focus where it is.
    WinControl* AcceleratorTarget(wchar_t key) override;
    void AcceleratorPressed(WinControl& target) override;

    // A click sets the form's modal result to this, when not mrNone: it ends a modal form.
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }
    // Enter clicks the default button unless another button has the focus; Escape clicks the
    // cancel button.
    bool Default() const { return default_; }
    void SetDefault(bool value);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }
    bool DialogKey(WORD key, TShiftState shift) override;

protected:
    void CreateParams(ui::CreateParams& params) override;
    bool CommandNotify(WORD code) override;
    void Notification(Component* removed) override;

private:
    void ActionChanged(const Action& action);

    Action* action_ = nullptr;
    int subscription_ = 0;
    int modalResult_ = 0;
    bool default_ = false;
    bool cancel_ = false;
};

// A check box over the system's BUTTON class; "&" in the caption marks its accelerator letter.
// As in the class library, a change of Checked raises OnClick whether the user or the code made
// it (the clock window toggles its check boxes from code on Enter and relies on the event);
// setting the state it already has raises nothing. The box is painted on its Color.
class CheckBox : public WinControl {
public:
    CheckBox();

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    // The caption's accelerator focuses the box and toggles it.
    WinControl* AcceleratorTarget(wchar_t key) override;
    void AcceleratorPressed(WinControl& target) override;

protected:
    void CreateParams(ui::CreateParams& params) override;
    void HandleCreated() override;
    bool CommandNotify(WORD code) override;
    HBRUSH ControlColor(HDC dc) override;

private:
    bool checked_ = false;
    GdiObject<HBRUSH> brush_;
    COLORREF brushColor_ = CLR_INVALID;  // the colour brush_ was made in
};

enum TComboBoxStyle : std::uint8_t { csDropDownList, csDropDown };

// A drop-down list, or with csDropDown an editable box whose edit part takes any text. The items
// are kept here too, so they may be set before the window exists. Setting ItemIndex or the text
// from code raises no OnChange; a choice of the user (mouse or keys) does, and so does typing. The
// edit part's text is selected when the focus comes as to an edit box (see Edit), and its caret
// and selection come back with the focus when the form is activated again.
class ComboBox : public WinControl {
public:
    ComboBox();

    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle style) { style_ = style; }  // before the window exists

    const std::vector<std::wstring>& Items() const { return items_; }
    // Changing the items clears the selection.
    void SetItems(std::vector<std::wstring> items);
    void AddItem(const std::wstring& item);
    void ClearItems();
    // The selection follows its item; deleting the selected item selects nothing (an editable
    // box keeps its text).
    void InsertItem(int index, const std::wstring& item);
    void DeleteItem(int index);

    // -1 when nothing is selected; an index outside the items selects nothing. In an editable
    // box the text becomes the item's (empty for none).
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    // A drop-down list's shown item (empty when nothing is selected); an editable box's text as
    // its window holds it, also when put there without a notice (WM_SETTEXT, as automation does).
    std::wstring Text() const;
    // An editable box's text.
    void SetText(const std::wstring& text);

    // Pictures drawn before the items' texts, each item's the index given (-1 none): the box
    // is then drawn here. Set before the window exists; the list is not owned.
    void SetImages(const SystemImageList* images) { images_ = images; }
    void SetItemImages(std::vector<int> images);

    // Rows the opened list shows before it scrolls.
    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int rows);

    TNotifyEvent OnChange;

protected:
    void CreateParams(ui::CreateParams& params) override;
    void HandleCreated() override;
    void ApplyBounds(int left, int top, int width, int height) override;
    void FontChanged() override;
    void TextChanged() override;
    bool CommandNotify(WORD code) override;
    bool DrawItem(const DRAWITEMSTRUCT& item) override;
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    virtual void Change();

private:
    // The window's height includes the opened list: the system keeps the closed height itself.
    void SetDroppedHeight();
    void SetItemHeight();
    void TakeWindowText(const std::wstring& text);

    TComboBoxStyle style_ = csDropDownList;
    std::vector<std::wstring> items_;
    int itemIndex_ = -1;
    int dropDownCount_ = 8;
    const SystemImageList* images_ = nullptr;
    std::vector<int> itemImages_;
    bool takingWindowText_ = false;  // the caption follows the edit part, not the other way round
    bool pressed_ = false;           // the box handles a press of its own, which focuses it
    LRESULT editSelection_ = 0;      // the edit part's selection when the focus last left the box
};

// A frame with a caption round a group of controls. Painted here, not by the system's group
// box, so that the windowless controls it holds are painted with it. The caption is drawn on the
// box's colour, so a caption of blanks leaves a gap in the frame's top line.
class GroupBox : public WinControl {
public:
    GroupBox();

    void Paint(Canvas& canvas) override;
};

enum TBevelShape : std::uint8_t { bsBox, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };
enum TBevelStyle : std::uint8_t { bsLowered, bsRaised };

// An etched line or box on the parent's surface: shadow and highlight colours side by side.
class Bevel : public Control {
public:
    Bevel();

    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape shape);
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle style);

    void Paint(Canvas& canvas) override;

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

// A one-line edit box over the system's EDIT class. Its text is the caption, kept equal to what
// the box shows. Every change of the text, typed, set from code or written by an attached
// up-down, raises OnChange; setting the text it already has raises nothing. The focus that comes
// by any other way than a press on the box itself (Tab, an accelerator, a form showing with it
// active) selects the whole text, as the system's dialogs do, so that typing replaces it; a
// press leaves the caret where it lands.
class Edit : public WinControl {
public:
    Edit();

    const std::wstring& Text() const { return Caption(); }
    void SetText(const std::wstring& text) { SetCaption(text); }
    // Characters the user can type or paste in; 0 for the system's limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    // Only digits and backspace reach the box as typed characters; any other character typed is
    // dropped after OnKeyPress has seen it. Pasted text is not filtered.
    void SetDigitsOnly(bool digitsOnly) { digitsOnly_ = digitsOnly; }
    // The whole text selected, so that typing replaces it.
    void SelectAll() {
        if (HandleAllocated()) SendMessageW(Handle(), EM_SETSEL, 0, -1);
    }

    TNotifyEvent OnChange;

protected:
    void CreateParams(ui::CreateParams& params) override;
    void HandleCreated() override;
    void TextChanged() override;
    bool CommandNotify(WORD code) override;
    void KeyPress(wchar_t& key) override;
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    virtual void Change();

private:
    int maxLength_ = 0;
    bool digitsOnly_ = false;
    bool pressed_ = false;  // the box handles a press of its own, which focuses it
    bool takingWindowText_ = false;  // the caption follows the window, not the other way round
};

// An up-down control (comctl32's UPDOWN_CLASS) attached to an edit box. It writes its position
// into the edit's text, reads it back from there, and steps it within Min to Max with its arrows
// and with the arrow keys in the edit; each step reaches the edit's OnChange. A step goes from
// the number the edit shows, also one beyond Min to Max that code put there.
class UpDown : public WinControl {
public:
    UpDown();

    Edit* Associate() const { return associate_; }
    // Puts the control at the edit's right edge, as high as the edit, and shows the position
    // there; nullptr detaches.
    void SetAssociate(Edit* edit);
    int Min() const { return min_; }
    void SetMin(int min);
    int Max() const { return max_; }
    void SetMax(int max);
    // The number the edit shows (the control's own value when it shows none).
    int Position() const;
    // Clamped to Min to Max; the edit shows it.
    void SetPosition(int position);
    // Thousands separators in the edit's text.
    bool Thousands() const { return thousands_; }
    void SetThousands(bool thousands);

protected:
    void CreateParams(ui::CreateParams& params) override;
    void HandleCreated() override;
    void Notification(Component* removed) override;
    bool Notify(NMHDR& header, LRESULT& result) override;

private:
    void AttachBuddy();

    Edit* associate_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    bool thousands_ = true;
};

}  // namespace lh::ui
