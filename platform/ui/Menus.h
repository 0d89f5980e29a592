#pragma once
// Pop-up menus. Items may be linked to an action (caption, visibility, enabling, check mark,
// picture and the command come from it); the system menu is built afresh from the items at each
// pop-up, so it always shows the actions' current state. Separators that would lead, trail or
// follow one another once hidden items are left out are left out too.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Actions.h"
#include "platform/ui/ImageList.h"

namespace lh::ui {

class MenuItem : public Component {
public:
    MenuItem() = default;
    explicit MenuItem(Action& action) : action_(&action) {}

    static std::unique_ptr<MenuItem> Separator();

    // Read from the action when one is linked.
    std::wstring Caption() const;
    std::wstring Hint() const;
    bool Visible() const;
    bool Enabled() const;
    bool Checked() const;
    // The picture's index in the menu's images, -1 for none.
    int ImageIndex() const;
    void SetImageIndex(int index) { imageIndex_ = index; }
    void SetCaption(const std::wstring& caption) { caption_ = caption; }
    void SetHint(const std::wstring& hint) { hint_ = hint; }
    void SetVisible(bool visible) { visible_ = visible; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    void SetChecked(bool checked) { checked_ = checked; }
    bool IsSeparator() const { return separator_; }
    Action* LinkedAction() const { return action_; }
    // Checked, shows a bullet instead of a tick: an item linked to an action of a group (one of
    // several choices), or one set so.
    bool RadioItem() const { return action_ ? action_->GroupIndex() != 0 : radio_; }
    void SetRadioItem(bool radio) { radio_ = radio; }

    // Children make the item a sub-menu. Returns the added item.
    MenuItem& Add(std::unique_ptr<MenuItem> item);
    MenuItem& Add(Action& action) { return Add(std::make_unique<MenuItem>(action)); }
    const std::vector<std::unique_ptr<MenuItem>>& Items() const { return items_; }
    void Clear() { items_.clear(); }

    TNotifyEvent OnClick;
    // The linked action's Execute, else OnClick.
    void Click();

private:
    std::wstring caption_, hint_;
    bool visible_ = true, enabled_ = true, checked_ = false, separator_ = false, radio_ = false;
    int imageIndex_ = -1;
    Action* action_ = nullptr;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

class PopupMenu {
public:
    MenuItem& Items() { return root_; }

    // The ground of the menu and its sub-menus; the system's until set.
    void SetColor(TColor color);
    // The items' pictures, shown beside their captions; none until set.
    void SetImages(const ImageList* images) { images_ = images; }

    // Shows the menu at a screen point and carries out the chosen item; returns it, or nullptr
    // when the menu was dismissed. Blocks in the system's menu loop until then.
    MenuItem* Popup(HWND owner, POINT screen);

    // The system menu for the items as they are now; an item's identifier is 1 + its index in
    // flat. The caller owns the menu. In a menu where an entry has a picture, each entry's
    // bitmap is HBMMENU_CALLBACK: while Popup shows the menu, it measures and draws the pictures
    // for the owner.
    HMENU Build(std::vector<MenuItem*>& flat);

    // What an item of the menu built showed when the menu opened: its hint and its picture's
    // index in the images (-1 for none).
    struct ItemEntry {
        std::wstring hint;
        int picture = -1;
    };

private:
    // Also the items' entries; each item, sub-menus included, carries 1 + the index of its entry
    // as item data.
    HMENU Build(std::vector<MenuItem*>& flat, std::vector<ItemEntry>& entries);

    MenuItem root_;
    GdiObject<HBRUSH> brush_;
    const ImageList* images_ = nullptr;
};

// The hint of the item that a WM_MENUSELECT names (its wParam and lParam) in a menu that
// PopupMenu::Popup shows, sub-menus included, as the item had it when the menu opened; empty for
// a separator, for another menu and for the closing.
std::wstring SelectedMenuHint(WPARAM wParam, LPARAM lParam);

}  // namespace lh::ui
