#pragma once
// The standard controls: the windowless label, image and shape, and the windowed push button
// and drop-down list over the system's BUTTON and COMBOBOX classes.
#include <string>
#include <vector>

#include "platform/ui/Actions.h"
#include "platform/ui/Controls.h"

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
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    // "&" marks the next character as the accelerator (underlined) unless this is off.
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool show);

    void Paint(Canvas& canvas) override;

protected:
    void FontChanged() override;
    void TextChanged() override;
    void AutoSizeChanged() override { AdjustBounds(); }
    void AdjustBounds();

private:
    UINT TextFormat() const;

    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool transparent_ = false;
    bool wordWrap_ = false;
    bool showAccelChar_ = true;
};

// A picture on the parent's surface: at the top left, centred or stretched; a transparent
// bitmap leaves out the colour of its bottom-left pixel, an icon always uses its mask.
class Image : public Control {
public:
    Image();

    const ui::Picture& Picture() const { return picture_; }
    void SetPicture(const ui::Picture& picture);
    bool Center() const { return center_; }
    void SetCenter(bool center);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    void Paint(Canvas& canvas) override;

protected:
    bool CanAutoSize(int& width, int& height) override;

private:
    ui::Picture picture_;
    bool center_ = false;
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

protected:
    void CreateParams(ui::CreateParams& params) override;
    bool CommandNotify(WORD code) override;
    void Notification(Component* removed) override;

private:
    void ActionChanged(const Action& action);

    Action* action_ = nullptr;
    int subscription_ = 0;
};

// A drop-down list (the edit part cannot be typed into). The items are kept here too, so they
// may be set before the window exists. Setting ItemIndex from code raises no OnChange; a choice
// of the user (mouse or keys) does.
class ComboBox : public WinControl {
public:
    ComboBox();

    const std::vector<std::wstring>& Items() const { return items_; }
    // Changing the items clears the selection.
    void SetItems(std::vector<std::wstring> items);
    void AddItem(const std::wstring& item);
    void ClearItems();

    // -1 when nothing is selected; an index outside the items selects nothing.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    // The shown item's text; empty when nothing is selected.
    std::wstring Text() const;

    // Rows the opened list shows before it scrolls.
    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int rows);

    TNotifyEvent OnChange;

protected:
    void CreateParams(ui::CreateParams& params) override;
    void HandleCreated() override;
    void ApplyBounds(int left, int top, int width, int height) override;
    void FontChanged() override;
    bool CommandNotify(WORD code) override;
    virtual void Change();

private:
    // The window's height includes the opened list: the system keeps the closed height itself.
    void SetDroppedHeight();

    std::vector<std::wstring> items_;
    int itemIndex_ = -1;
    int dropDownCount_ = 8;
};

}  // namespace lh::ui
