#pragma once
// Actions: one command shared by menu items, tool buttons, buttons and keys, with the state
// they all show. Clients subscribe to changes; an action list answers short-cut keys.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"

namespace lh::ui {

// A key with its modifiers, as a menu or action names it: virtual key plus the flags below.
using TShortCut = unsigned;
inline constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;
inline constexpr TShortCut ShortCut(WORD key, TShiftState shift) {
    return key | (shift.Contains(ssShift) ? scShift : 0) | (shift.Contains(ssCtrl) ? scCtrl : 0) |
           (shift.Contains(ssAlt) ? scAlt : 0);
}

class ActionList;

class Action : public Component {
public:
    Action() = default;
    ~Action() override;

    const std::wstring& Caption() const { return caption_; }
    void SetCaption(const std::wstring& caption);
    const std::wstring& Hint() const { return hint_; }
    void SetHint(const std::wstring& hint);
    const std::wstring& Category() const { return category_; }
    void SetCategory(const std::wstring& category) { category_ = category; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Checking an action of a group other than 0 unchecks the others of its list's group.
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int group) { groupIndex_ = group; }
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut shortCut) { shortCut_ = shortCut; }

    TNotifyEvent OnExecute;
    // Runs OnExecute; a disabled action, or one without a handler, does nothing and answers false.
    bool Execute();

    // Called after any of the shown properties changed; the returned id removes the client.
    int Subscribe(std::function<void(Action&)> changed);
    void Unsubscribe(int id);

private:
    friend class ActionList;
    void Changed();

    std::wstring caption_, hint_, category_;
    bool visible_ = true, enabled_ = true, checked_ = false;
    int groupIndex_ = 0, imageIndex_ = -1;
    TShortCut shortCut_ = 0;
    ActionList* list_ = nullptr;
    std::vector<std::pair<int, std::function<void(Action&)>>> clients_;
    int nextClient_ = 1;
};

class ActionList {
public:
    ActionList() = default;
    ~ActionList();
    ActionList(const ActionList&) = delete;
    ActionList& operator=(const ActionList&) = delete;

    void Add(Action& action);
    const std::vector<Action*>& Actions() const { return actions_; }
    // Executes the first action with this short cut, hidden ones too; true when it ran.
    bool IsShortCut(TShortCut shortCut);

private:
    friend class Action;
    void Remove(Action& action);
    void Checked(Action& action);

    std::vector<Action*> actions_;
};

}  // namespace lh::ui
