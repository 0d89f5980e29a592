#include "platform/ui/Menus.h"

namespace lh::ui {

std::unique_ptr<MenuItem> MenuItem::Separator() {
    auto item = std::make_unique<MenuItem>();
    item->separator_ = true;
    return item;
}

std::wstring MenuItem::Caption() const { return action_ ? action_->Caption() : caption_; }
bool MenuItem::Visible() const { return action_ ? action_->Visible() : visible_; }
bool MenuItem::Enabled() const { return action_ ? action_->Enabled() : enabled_; }
bool MenuItem::Checked() const { return action_ ? action_->Checked() : checked_; }

MenuItem& MenuItem::Add(std::unique_ptr<MenuItem> item) {
    items_.push_back(std::move(item));
    return *items_.back();
}

void MenuItem::Click() {
    if (action_) action_->Execute();
    else if (OnClick) OnClick(this);
}

namespace {

void Fill(HMENU menu, const MenuItem& parent, std::vector<MenuItem*>& flat) {
    for (const auto& child : parent.Items()) {
        if (!child->Visible()) continue;
        if (child->IsSeparator()) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const std::wstring caption = child->Caption();
        UINT flags = MF_STRING | (child->Enabled() ? 0 : MF_GRAYED) | (child->Checked() ? MF_CHECKED : 0);
        if (!child->Items().empty()) {
            HMENU sub = CreatePopupMenu();
            Fill(sub, *child, flat);
            AppendMenuW(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), caption.c_str());
        } else {
            flat.push_back(child.get());
            AppendMenuW(menu, flags, flat.size(), caption.c_str());
        }
    }
}

}  // namespace

HMENU PopupMenu::Build(std::vector<MenuItem*>& flat) {
    flat.clear();
    HMENU menu = CreatePopupMenu();
    Fill(menu, root_, flat);
    return menu;
}

MenuItem* PopupMenu::Popup(HWND owner, POINT screen) {
    std::vector<MenuItem*> flat;
    HMENU menu = Build(flat);
    // The owner must be the foreground window, or the menu stays open after a click elsewhere.
    SetForegroundWindow(owner);
    const UINT chosen = TrackPopupMenuEx(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_RIGHTBUTTON,
                                         screen.x, screen.y, owner, nullptr);
    DestroyMenu(menu);  // sub-menus go with it
    PostMessageW(owner, WM_NULL, 0, 0);
    if (chosen == 0 || chosen > flat.size()) return nullptr;
    MenuItem* item = flat[chosen - 1];
    item->Click();
    return item;
}

}  // namespace lh::ui
