#include "platform/ui/Menus.h"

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

// A menu's picture: the transparent colour's pixels left clear, as the system menus blend a
// 32-bit bitmap with premultiplied alpha over their ground.
GdiObject<HBITMAP> MenuBitmap(const Picture& picture) {
    PictureBits p = DrawIntoBits(picture);
    if (!p.Bits) return {};
    for (int i = 0; i < p.Width * p.Height; ++i) {
        const std::uint32_t v = p.Bits[i] & 0xFFFFFF;
        p.Bits[i] = v == p.Key ? 0 : (0xFF000000u | v);
    }
    return std::move(p.Bitmap);
}

struct FillContext {
    std::vector<MenuItem*>& flat;
    std::vector<std::wstring>& hints;
    const ImageList* images;
    std::vector<GdiObject<HBITMAP>>& bitmaps;
};

void Fill(HMENU menu, const MenuItem& parent, FillContext& context) {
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
        std::vector<std::wstring>& hints = context.hints;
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
        hints.push_back(child->Hint());
        MENUITEMINFOW info{sizeof(info)};
        info.fMask = MIIM_DATA;
        info.dwItemData = hints.size();
        if (context.images && child->ImageIndex() >= 0)
            if (GdiObject<HBITMAP> bitmap = MenuBitmap((*context.images)[child->ImageIndex()]); bitmap.Get()) {
                info.fMask |= MIIM_BITMAP;
                info.hbmpItem = bitmap.Get();
                context.bitmaps.push_back(std::move(bitmap));
            }
        SetMenuItemInfoW(menu, GetMenuItemCount(menu) - 1, TRUE, &info);
    }
}

// The menus Popup is showing now, with their items' hints. Hints are kept as texts: an item may
// go while its menu is open.
struct ShownMenu {
    HMENU menu;
    const std::vector<std::wstring>* hints;
};

std::vector<ShownMenu>& ShownMenus() {
    static std::vector<ShownMenu> menus;
    return menus;
}

bool HoldsMenu(HMENU menu, HMENU wanted) {
    if (menu == wanted) return true;
    for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i)
        if (HMENU sub = GetSubMenu(menu, i); sub && HoldsMenu(sub, wanted)) return true;
    return false;
}

}  // namespace

std::wstring SelectedMenuHint(WPARAM wParam, LPARAM lParam) {
    HMENU menu = reinterpret_cast<HMENU>(lParam);
    const UINT flags = HIWORD(wParam);
    if (!menu || flags == 0xFFFF || (flags & MF_SEPARATOR)) return {};
    const auto& shown = ShownMenus();
    const auto it =
        std::find_if(shown.begin(), shown.end(), [menu](const ShownMenu& s) { return HoldsMenu(s.menu, menu); });
    if (it == shown.end()) return {};
    // A sub-menu's heading is named by its position, any other item by its identifier.
    MENUITEMINFOW info{sizeof(info)};
    info.fMask = MIIM_DATA;
    if (!GetMenuItemInfoW(menu, LOWORD(wParam), (flags & MF_POPUP) != 0, &info)) return {};
    if (info.dwItemData == 0 || info.dwItemData > it->hints->size()) return {};
    return (*it->hints)[info.dwItemData - 1];
}

void PopupMenu::SetColor(TColor color) { brush_ = GdiObject<HBRUSH>(CreateSolidBrush(ColorToRGB(color))); }

HMENU PopupMenu::Build(std::vector<MenuItem*>& flat) {
    std::vector<std::wstring> hints;
    return Build(flat, hints);
}

HMENU PopupMenu::Build(std::vector<MenuItem*>& flat, std::vector<std::wstring>& hints) {
    flat.clear();
    hints.clear();
    bitmaps_.clear();
    HMENU menu = CreatePopupMenu();
    FillContext context{flat, hints, images_, bitmaps_};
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
    std::vector<std::wstring> hints;
    HMENU menu = Build(flat, hints);
    // The owner must be the foreground window, or the menu stays open after a click elsewhere.
    SetForegroundWindow(owner);
    struct Shown {
        HMENU menu;
        Shown(HMENU m, const std::vector<std::wstring>& hints) : menu(m) { ShownMenus().push_back({m, &hints}); }
        ~Shown() {
            std::erase_if(ShownMenus(), [this](const ShownMenu& s) { return s.menu == menu; });
            DestroyMenu(menu);  // sub-menus go with it
        }
    };
    UINT chosen;
    {
        Shown shown(menu, hints);
        chosen = TrackPopupMenuEx(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x,
                                  screen.y, owner, nullptr);
    }
    bitmaps_.clear();
    PostMessageW(owner, WM_NULL, 0, 0);
    if (chosen == 0 || chosen > flat.size()) return nullptr;
    MenuItem* item = flat[chosen - 1];
    item->Click();
    return item;
}

}  // namespace lh::ui
