/*
 * Keeps an action's shown state and tells its subscribed clients when it changes, and keeps the
 * list that gathers actions for short-cut keys and check groups. Every setter that clients see
 * compares first, so clients are told only of a real change. An action sits in at most one list at
 * a time: adding it to another list moves it. The list and its actions clear each other's
 * back-pointers when either one is destroyed.
 */
#include "platform/ui/Actions.h"

#include <algorithm>

namespace lh::ui {

Action::~Action() {
    // An action that is still in a list takes itself out, so the list never holds a pointer to a
    // destroyed action.
    if (list_) list_->Remove(*this);
}

void Action::SetCaption(const std::wstring& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    Changed();
}

void Action::SetHint(const std::wstring& hint) {
    if (hint_ == hint) return;
    hint_ = hint;
    Changed();
}

void Action::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    Changed();
}

void Action::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Changed();
}

void Action::SetChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    // Only checking touches the group; unchecking leaves the others alone, and group 0 is never a
    // group. The others' clients are told before this action's clients.
    if (checked && groupIndex_ != 0 && list_) list_->Checked(*this);
    Changed();
}

void Action::SetImageIndex(int index) {
    if (imageIndex_ == index) return;
    imageIndex_ = index;
    Changed();
}

bool Action::Execute() {
    if (!enabled_ || !OnExecute) return false;
    OnExecute(this);
    return true;
}

int Action::Subscribe(std::function<void(Action&)> changed) {
    // Ids start at 1 and only grow, so no id is handed out twice; unsubscribing an unknown id does
    // nothing.
    clients_.emplace_back(nextClient_, std::move(changed));
    return nextClient_++;
}

void Action::Unsubscribe(int id) {
    std::erase_if(clients_, [id](const auto& c) { return c.first == id; });
}

void Action::Changed() {
    // A client may unsubscribe while being told; work on a copy.
    const auto clients = clients_;
    for (const auto& c : clients) c.second(*this);
}

ActionList::~ActionList() {
    // The actions outlive the list here; clearing list_ keeps their destructors from calling
    // Remove on a list that is gone.
    for (Action* a : actions_) a->list_ = nullptr;
}

void ActionList::Add(Action& action) {
    // Adding twice is a no-op; an action that is in another list is moved out of it first.
    if (action.list_ == this) return;
    if (action.list_) action.list_->Remove(action);
    action.list_ = this;
    actions_.push_back(&action);
}

void ActionList::Remove(Action& action) {
    std::erase(actions_, &action);
    action.list_ = nullptr;
}

void ActionList::Checked(Action& action) {
    for (Action* other : actions_)
        if (other != &action && other->groupIndex_ == action.groupIndex_ && other->checked_) {
            // checked_ is written directly rather than through SetChecked, which would call back
            // into Checked for this action.
            other->checked_ = false;
            other->Changed();
        }
}

bool ActionList::IsShortCut(TShortCut shortCut) {
    if (shortCut == 0) return false;
    for (Action* a : actions_)
        if (a->shortCut_ == shortCut) return a->Execute();
    return false;
}

}  // namespace lh::ui
