#pragma once
// Action bars in the flat style of the action manager: a menu bar whose top-level items open
// pop-up menus, and a tool bar of buttons. A bar shows a tree of client items; an item is linked
// to an action (caption, image, hint, visibility, enabling and check mark come from it unless the
// item gives its own caption or image) or stands alone as a sub-menu heading or a separator.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Actions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Menus.h"

namespace lh::ui {

class ActionBar;
class ActionBarButton;
class ActionClientItem;

// The colours of a bar: its background, the item under the pointer, a pressed, checked or open
// item, and the outline of those two.
struct ActionBarColorMap {
    TColor color = clBtnFace;
    TColor highlightColor = 0xEED2C1;
    TColor btnSelectedColor = 0xE2B598;
    TColor frameColor = 0xC56A31;
    friend bool operator==(const ActionBarColorMap&, const ActionBarColorMap&) = default;
};

// The items of a bar, or the children of an item. The collection owns its items.
class ActionClientItems {
public:
    ~ActionClientItems();
    ActionClientItems(const ActionClientItems&) = delete;
    ActionClientItems& operator=(const ActionClientItems&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    ActionClientItem& operator[](int index) const { return *items_[static_cast<size_t>(index)]; }
    // -1 when the item is not in this collection.
    int IndexOf(const ActionClientItem* item) const;

    ActionClientItem& Add();
    ActionClientItem& Add(Action& action);
    ActionClientItem& AddSeparator();
    // A new item at index, clamped to 0 ... Count.
    ActionClientItem& Insert(int index);
    void Delete(int index);
    void Clear();

private:
    friend class ActionClientItem;
    friend class ActionBar;
    ActionClientItems(ActionClientItem* owner, ActionBar* bar) : owner_(owner), bar_(bar) {}
    // Tells the bar: an item of this collection changed, or (structural) items came or went.
    void Changed(bool structural) { Notify(*this, structural); }
    void Notify(const ActionClientItems& where, bool structural);

    ActionClientItem* owner_;
    ActionBar* bar_;
    std::vector<std::unique_ptr<ActionClientItem>> items_;
};

class ActionClientItem : public Component {
public:
    ~ActionClientItem() override;

    // The item's own caption, else the linked action's. Giving the action's own value makes the
    // item follow the action again; the same holds for the image index.
    std::wstring Caption() const;
    void SetCaption(const std::wstring& caption);
    // -1: no image.
    int ImageIndex() const;
    void SetImageIndex(int index);
    Action* LinkedAction() const { return action_; }
    void SetAction(Action* action);

    // Hidden when set so or when the linked action is hidden.
    bool Visible() const;
    void SetVisible(bool visible);
    // From the linked action; an item without one is enabled and unchecked.
    bool Enabled() const;
    bool Checked() const;
    std::wstring Hint() const;
    // The caption "-" on an item without an action.
    bool IsSeparator() const;

    ActionClientItems& Items() { return items_; }
    const ActionClientItems& Items() const { return items_; }
    // The collection holding this item.
    ActionClientItems& Collection() const { return *collection_; }
    int Index() const { return collection_->IndexOf(this); }

    // Runs the linked action; false when there is none or it did not run.
    bool Execute();

protected:
    void Notification(Component* removed) override;

private:
    friend class ActionClientItems;
    explicit ActionClientItem(ActionClientItems* collection);
    void Unlink();
    void Changed(bool structural) { collection_->Changed(structural); }

    ActionClientItems* collection_;
    ActionClientItems items_;
    Action* action_ = nullptr;
    int subscription_ = 0;
    std::optional<std::wstring> caption_;
    std::optional<int> imageIndex_;
    bool visible_ = true;
};

// The common part of the two bars: one flat button per top-level item, left to right, with its
// image from Images and its caption; the item under the pointer in HighlightColor, a pressed one
// in BtnSelectedColor, both outlined.
class ActionBar : public WinControl {
public:
    ActionBar();
    ~ActionBar() override;

    ActionClientItems& Items() { return items_; }
    const ActionClientItems& Items() const { return items_; }
    // Not owned; nullptr shows no images.
    const ImageList* Images() const { return images_; }
    void SetImages(const ImageList* images);
    const ActionBarColorMap& ColorMap() const { return colorMap_; }
    void SetColorMap(const ActionBarColorMap& colorMap);

    // The button of top-level item index in client coordinates; empty while the item is hidden.
    RECT ItemRect(int index) const;

    void Paint(Canvas& canvas) override;

protected:
    friend class ActionBarButton;
    // True: buttons take the mouse and click on a release inside; false: they act on the press.
    virtual bool ClickButtons() const { return true; }
    virtual void ItemMouseDown(int index) {}
    virtual void ItemClick(int index) {}
    // Drawn pressed, or lit as under the pointer.
    virtual bool ItemDown(int index) const;
    virtual bool ItemHot(int index) const;
    // Items came or went or lost their action: a menu built before must not run its choice.
    unsigned Generation() const { return generation_; }

    void FontChanged() override;
    void Resize() override;

private:
    friend class ActionClientItems;
    void ItemsChanged(const ActionClientItems& where, bool structural);
    void SyncButtons();
    void Arrange();
    int ButtonWidth(const ActionClientItem& item) const;
    void PaintButton(Canvas& canvas, const ActionBarButton& button);

    ActionClientItems items_{nullptr, this};
    std::vector<std::unique_ptr<ActionBarButton>> buttons_;
    const ImageList* images_ = nullptr;
    ActionBarColorMap colorMap_;
    unsigned generation_ = 0;
};

// Buttons that run their actions when clicked; checked actions are drawn pressed.
class ActionToolBar : public ActionBar {
protected:
    void ItemClick(int index) override;
    bool ItemDown(int index) const override;
};

// A menu bar: a press on a top-level item, Alt with its accelerator, or a tap of Alt followed by
// Down, Enter or the accelerator opens the item's children as a pop-up menu right under it.
// Hidden items are left out of the menu and checked ones carry a check (a bullet for an action of
// a group); the menu lies on the bar's colour.
class ActionMainMenuBar : public ActionBar, private InputPreviewer {
public:
    ActionMainMenuBar();
    ~ActionMainMenuBar() override;

    // True while a menu of the bar is open, or while a tap of Alt has the bar waiting for a key.
    bool InMenuLoop() const { return openIndex_ >= 0 || armed_; }
    // Opens the menu of top-level item index, as a press on it does; an item without children
    // runs its action instead.
    void OpenMenu(int index, bool byKeyboard = false);

protected:
    // Shows menu at a screen point and carries out the choice, in the system's menu loop.
    virtual void TrackMenu(PopupMenu& menu, POINT screen, bool byKeyboard);

    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool ClickButtons() const override { return false; }
    void ItemMouseDown(int index) override;
    bool ItemDown(int index) const override;
    bool ItemHot(int index) const override;

private:
    // A keyboard or mouse message on its way to a window of this bar's form; true swallows it.
    bool PreviewInput(const MSG& msg) override;
    void Arm();
    void Disarm();
    bool ArmedKey(WORD key);
    int AcceleratorIndex(WORD key) const;
    int NextItem(int from, int step) const;
    void FillMenu(MenuItem& menu, const ActionClientItems& items);

    int openIndex_ = -1;
    bool armed_ = false;
    bool altTapped_ = false;
    int selected_ = -1;
};

// The caption without its accelerator marks: each "&" goes ("&&" leaves one), and so does a
// whole "(&X)" group, as Far-East menus write them.
std::wstring StripHotKey(std::wstring_view caption);
// Equal ignoring case once the accelerator marks are gone.
bool CaptionsMatch(std::wstring_view a, std::wstring_view b);

// The first item of items whose caption matches, or nullptr.
ActionClientItem* FindCaptionItem(const ActionClientItems& items, std::wstring_view caption);
// Follows path from the bar's top-level items down through the children; nullptr as soon as a
// caption is missing, and for an empty path.
ActionClientItem* FindClientItem(const ActionBar& bar, const std::vector<std::wstring>& path);
// Appends the actions of actionList whose category matches, in list order; the new length of
// list (unchanged without a list).
int CollectCategoryActions(std::vector<Action*>& list, const ActionList* actionList, std::wstring_view category);
// A new item captioned caption at anchor's index + offset in anchor's collection, with one child
// per action of that category in manager; nullptr without an anchor.
ActionClientItem* InsertCategoryItem(const ActionList& manager, const std::wstring& caption, std::uint8_t offset,
                                     ActionClientItem* anchor);

}  // namespace lh::ui
