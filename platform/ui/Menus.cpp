#include "platform/ui/Menus.h"

#include <commctrl.h>

#include <algorithm>

namespace lh::ui {

std::unique_ptr<MenuItem> MenuItem::Separator() {
    auto item = std::make_unique<MenuItem>();
    item->separator_ = true;
    return item;
}

std::wstring MenuItem::Caption() const { return action_ ? action_->Caption() : caption_; }
std::wstring MenuItem::Hint() const { return action_ ? action_->Hint() : hint_; }
bool MenuItem::Visible() const { return action_ ? action_->Visible() : visible_; }
bool MenuItem::Enabled() const { return action_ ? action_->Enabled() : enabled_; }
bool MenuItem::Checked() const { return action_ ? action_->Checked() : checked_; }
int MenuItem::ImageIndex() const { return action_ ? action_->ImageIndex() : imageIndex_; }

MenuItem& MenuItem::Add(std::unique_ptr<MenuItem> item) {
    items_.push_back(std::move(item));
    return *items_.back();
}

void MenuItem::Click() {
    if (action_) action_->Execute();
    else if (OnClick) OnClick(this);
}

namespace {

struct FillContext {
    std::vector<MenuItem*>& flat;
    std::vector<PopupMenu::ItemEntry>& entries;
    const ImageList* images;
};

int PictureOf(const MenuItem& item, const ImageList* images) {
    return images && item.ImageIndex() >= 0 && !(*images)[item.ImageIndex()].Empty() ? item.ImageIndex() : -1;
}

void Fill(HMENU menu, const MenuItem& parent, FillContext& context) {
    // The pictures are drawn by the owner (WM_MEASUREITEM and WM_DRAWITEM): a bitmap of the
    // item's own is drawn without its transparency by some systems. Where one entry has a picture,
    // every entry gets the room for one, or a system may leave an entry without too little.
    const bool pictures = std::any_of(parent.Items().begin(), parent.Items().end(), [&](const auto& child) {
        return child->Visible() && !child->IsSeparator() && PictureOf(*child, context.images) >= 0;
    });
    bool separatorDue = false;  // one separator at most, and only between two shown items
    for (const auto& child : parent.Items()) {
        if (!child->Visible()) continue;
        if (child->IsSeparator()) {
            separatorDue = GetMenuItemCount(menu) > 0;
            continue;
        }
        if (separatorDue) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        separatorDue = false;
        std::vector<MenuItem*>& flat = context.flat;
        const std::wstring caption = child->Caption();
        UINT flags = MF_STRING | (child->Enabled() ? 0 : MF_GRAYED) | (child->Checked() ? MF_CHECKED : 0) |
                     (child->RadioItem() ? MFT_RADIOCHECK : 0);
        if (!child->Items().empty()) {
            HMENU sub = CreatePopupMenu();
            Fill(sub, *child, context);
            AppendMenuW(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), caption.c_str());
        } else {
            flat.push_back(child.get());
            AppendMenuW(menu, flags, flat.size(), caption.c_str());
        }
        context.entries.push_back({child->Hint(), PictureOf(*child, context.images)});
        MENUITEMINFOW info{sizeof(info)};
        info.fMask = MIIM_DATA;
        info.dwItemData = context.entries.size();
        if (pictures) {
            info.fMask |= MIIM_BITMAP;
            info.hbmpItem = HBMMENU_CALLBACK;
        }
        SetMenuItemInfoW(menu, GetMenuItemCount(menu) - 1, TRUE, &info);
    }
}

// The menus Popup is showing now, with their items' hints and pictures. Hints are kept as texts:
// an item may go while its menu is open.
struct ShownMenu {
    HMENU menu;
    const std::vector<PopupMenu::ItemEntry>* entries;
    const ImageList* images;
    SIZE room;  // for the pictures, the same for each entry

    const PopupMenu::ItemEntry* Entry(ULONG_PTR itemData) const {
        return itemData == 0 || itemData > entries->size() ? nullptr : &(*entries)[itemData - 1];
    }
};

std::vector<const ShownMenu*>& ShownMenus() {
    static std::vector<const ShownMenu*> menus;
    return menus;
}

bool HoldsMenu(HMENU menu, HMENU wanted) {
    if (menu == wanted) return true;
    for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i)
        if (HMENU sub = GetSubMenu(menu, i); sub && HoldsMenu(sub, wanted)) return true;
    return false;
}

// Put before the owner's own procedure while its menu is shown: measures and draws the pictures,
// over what the system drew there, so that they lie on the menu's own ground, the selection's too.
LRESULT CALLBACK PictureOwnerProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    const auto& shown = *reinterpret_cast<const ShownMenu*>(data);
    if (msg == WM_MEASUREITEM) {
        auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (item.CtlType == ODT_MENU && shown.Entry(item.itemData)) {
            item.itemWidth = UINT(shown.room.cx);
            item.itemHeight = UINT(shown.room.cy);
            return TRUE;
        }
    } else if (msg == WM_DRAWITEM) {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item.CtlType == ODT_MENU && HoldsMenu(shown.menu, reinterpret_cast<HMENU>(item.hwndItem)))
            if (const PopupMenu::ItemEntry* entry = shown.Entry(item.itemData)) {
                if (entry->picture >= 0) {
                    const Picture& picture = (*shown.images)[entry->picture];
                    const RECT& r = item.rcItem;
                    const int x = r.left + (r.right - r.left - picture.Width()) / 2;
                    const int y = r.top + (r.bottom - r.top - picture.Height()) / 2;
                    picture.Draw(item.hDC, {x, y, x + picture.Width(), y + picture.Height()}, true);
                }
                return TRUE;
            }
    }
    return DefSubclassProc(window, msg, wParam, lParam);
}

}  // namespace

std::wstring SelectedMenuHint(WPARAM wParam, LPARAM lParam) {
    HMENU menu = reinterpret_cast<HMENU>(lParam);
    const UINT flags = HIWORD(wParam);
    if (!menu || flags == 0xFFFF || (flags & MF_SEPARATOR)) return {};
    const auto& shown = ShownMenus();
    const auto it =
        std::find_if(shown.begin(), shown.end(), [menu](const ShownMenu* s) { return HoldsMenu(s->menu, menu); });
    if (it == shown.end()) return {};
    // A sub-menu's heading is named by its position, any other item by its identifier.
    MENUITEMINFOW info{sizeof(info)};
    info.fMask = MIIM_DATA;
    if (!GetMenuItemInfoW(menu, LOWORD(wParam), (flags & MF_POPUP) != 0, &info)) return {};
    const PopupMenu::ItemEntry* entry = (*it)->Entry(info.dwItemData);
    return entry ? entry->hint : std::wstring();
}

void PopupMenu::SetColor(TColor color) { brush_ = GdiObject<HBRUSH>(CreateSolidBrush(ColorToRGB(color))); }

HMENU PopupMenu::Build(std::vector<MenuItem*>& flat) {
    std::vector<ItemEntry> entries;
    return Build(flat, entries);
}

HMENU PopupMenu::Build(std::vector<MenuItem*>& flat, std::vector<ItemEntry>& entries) {
    flat.clear();
    entries.clear();
    HMENU menu = CreatePopupMenu();
    FillContext context{flat, entries, images_};
    Fill(menu, root_, context);
    if (brush_.Get()) {
        MENUINFO info{sizeof(info)};
        info.fMask = MIM_BACKGROUND | MIM_APPLYTOSUBMENUS;
        info.hbrBack = brush_.Get();
        SetMenuInfo(menu, &info);
    }
    return menu;
}

MenuItem* PopupMenu::Popup(HWND owner, POINT screen) {
    std::vector<MenuItem*> flat;
    std::vector<ItemEntry> entries;
    HMENU menu = Build(flat, entries);
    SIZE room{};
    for (const ItemEntry& entry : entries)
        if (entry.picture >= 0) {
            const Picture& picture = (*images_)[entry.picture];
            room = {std::max<LONG>(room.cx, picture.Width()), std::max<LONG>(room.cy, picture.Height())};
        }
    // The owner must be the foreground window, or the menu stays open after a click elsewhere.
    SetForegroundWindow(owner);
    struct Shown : ShownMenu {
        HWND owner;
        Shown(const ShownMenu& m, HWND o) : ShownMenu(m), owner(o) {
            ShownMenus().push_back(this);
            SetWindowSubclass(owner, PictureOwnerProc, reinterpret_cast<UINT_PTR>(this),
                              reinterpret_cast<DWORD_PTR>(static_cast<const ShownMenu*>(this)));
        }
        ~Shown() {
            RemoveWindowSubclass(owner, PictureOwnerProc, reinterpret_cast<UINT_PTR>(this));
            std::erase(ShownMenus(), this);
            DestroyMenu(menu);  // sub-menus go with it
        }
    };
    UINT chosen;
    {
        Shown shown({menu, &entries, images_, room}, owner);
        chosen = TrackPopupMenuEx(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x,
                                  screen.y, owner, nullptr);
    }
    PostMessageW(owner, WM_NULL, 0, 0);
    if (chosen == 0 || chosen > flat.size()) return nullptr;
    MenuItem* item = flat[chosen - 1];
    item->Click();
    return item;
}

}  // namespace lh::ui
