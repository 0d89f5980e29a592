// Actions, their lists and the pop-up menus built from them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Actions.h"
#include "platform/ui/Menus.h"
#include "tests/win/platform/UiTestSupport.h"

namespace lh::ui {
namespace {

// Execute reports through its result whether OnExecute ran, with the action itself as sender; the
// subscriber counts notices, which come only when a property really changes.
TEST(Actions, ExecuteRunsOnlyEnabledActionsAndClientsSeeEveryChange) {
    Action a;
    int runs = 0, changes = 0;
    a.OnExecute = [&](Component* sender) {
        EXPECT_EQ(sender, &a);
        ++runs;
    };
    // Subscribe hands back an id, and Unsubscribe with it stops the notices, so the later
    // SetChecked leaves the count at four.
    const int id = a.Subscribe([&](Action&) { ++changes; });
    EXPECT_TRUE(a.Execute());
    a.SetEnabled(false);
    EXPECT_FALSE(a.Execute());
    EXPECT_EQ(runs, 1);
    a.SetCaption(L"x");
    a.SetCaption(L"x");  // no change, no notice
    a.SetVisible(false);
    a.SetImageIndex(4);
    // Four notices: disabling, the first caption, hiding and the image index; the repeated caption
    // and both Execute calls add none.
    EXPECT_EQ(changes, 4);
    a.Unsubscribe(id);
    a.SetChecked(true);
    EXPECT_EQ(changes, 4);
}

// Grouping works through the list: the three pages share group index 1, and checking page[2] after
// page[0] leaves only page[2] checked, while other keeps its own check.
TEST(Actions, CheckingOneOfAGroupUnchecksTheOthers) {
    ActionList list;
    Action page[3], other;
    for (Action& p : page) {
        p.SetGroupIndex(1);
        list.Add(p);
    }
    list.Add(other);
    other.SetChecked(true);  // group 0: independent
    page[0].SetChecked(true);
    page[2].SetChecked(true);
    EXPECT_FALSE(page[0].Checked());
    EXPECT_TRUE(page[2].Checked());
    EXPECT_TRUE(other.Checked());
}

// IsShortCut matches the whole key value, modifier bits included, so VK_F3 and VK_F3 | scCtrl find
// different actions and VK_F4 finds none.
TEST(Actions, ShortCutsReachTheirActionThroughTheForm) {
    test::TestForm form{100, 100};
    WinControl box;
    box.Create({.parent = &form, .width = 50, .height = 50});
    ActionList list;
    Action start, reset;
    start.SetShortCut(VK_F3);
    reset.SetShortCut(VK_F3 | scCtrl);
    reset.SetVisible(false);  // hidden actions still answer their keys
    std::vector<std::string> log;
    start.OnExecute = [&](Component*) { log.push_back("start"); };
    reset.OnExecute = [&](Component*) { log.push_back("reset"); };
    list.Add(start);
    list.Add(reset);
    form.SetActionList(&list);

    EXPECT_TRUE(list.IsShortCut(VK_F3));
    EXPECT_TRUE(list.IsShortCut(VK_F3 | scCtrl));
    EXPECT_FALSE(list.IsShortCut(VK_F4));
    // A disabled action's key is not a short cut, so the check turns false; start is enabled again
    // before the key is sent.
    start.SetEnabled(false);
    EXPECT_FALSE(list.IsShortCut(VK_F3));
    start.SetEnabled(true);

    // The key-down is posted to the child box rather than the form, and Pump dispatches it; the
    // log then holds every OnExecute it caused, in order.
    PostMessageW(box.Handle(), WM_KEYDOWN, VK_F3, 1);
    test::Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "reset", "start"}));
}

// Build turns the item tree into a native menu as the actions stand at that moment and fills flat
// with the command items. Here flat ends as page, simple, allways: the separator and the pages
// parent are not commands, and normal is hidden.
TEST(Menus, TheSystemMenuShowsTheActionsAsTheyAreNow) {
    Action simple, normal, allways;
    simple.SetCaption(L"シンプル(&S)");
    normal.SetCaption(L"通常(&N)");
    normal.SetVisible(false);
    allways.SetCaption(L"手前(&A)");
    allways.SetChecked(true);
    PopupMenu menu;
    MenuItem& pages = menu.Items().Add(std::make_unique<MenuItem>());
    pages.SetCaption(L"ページ(&P)");
    Action page;
    page.SetCaption(L"タイマー(&T)");
    page.SetEnabled(false);
    pages.Add(page);
    menu.Items().Add(MenuItem::Separator());
    menu.Items().Add(simple);
    menu.Items().Add(normal);
    menu.Items().Add(allways);

    std::vector<MenuItem*> flat;
    HMENU h = menu.Build(flat);
    ASSERT_EQ(GetMenuItemCount(h), 4);  // the hidden item is left out
    wchar_t text[64];
    GetMenuStringW(h, 2, text, 64, MF_BYPOSITION);
    EXPECT_STREQ(text, L"シンプル(&S)");
    GetMenuStringW(h, 3, text, 64, MF_BYPOSITION);
    EXPECT_STREQ(text, L"手前(&A)");
    EXPECT_TRUE(GetMenuState(h, 3, MF_BYPOSITION) & MF_CHECKED);
    EXPECT_TRUE(GetMenuState(h, 1, MF_BYPOSITION) & MF_SEPARATOR);
    HMENU sub = GetSubMenu(h, 0);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(GetMenuState(sub, 0, MF_BYPOSITION) & MF_GRAYED);
    ASSERT_EQ(flat.size(), 3u);
    EXPECT_EQ(GetMenuItemID(h, 3), 3u);  // 1 + its index among the commands
    EXPECT_EQ(flat[2]->LinkedAction(), &allways);
    DestroyMenu(h);

    normal.SetVisible(true);
    // Built again after normal is shown, the menu holds all five entries; the later Click on
    // flat[1] still reaches simple's OnExecute, because simple is second among the commands either
    // way.
    h = menu.Build(flat);
    EXPECT_EQ(GetMenuItemCount(h), 5);
    DestroyMenu(h);

    int clicks = 0;
    simple.OnExecute = [&](Component*) { ++clicks; };
    flat[1]->Click();
    EXPECT_EQ(clicks, 1);
}

// Hidden entries take the separators beside them along: none leads, trails or follows another.
TEST(Menus, SeparatorsNextToHiddenEntriesGo) {
    Action hidden, first, second;
    hidden.SetVisible(false);
    first.SetCaption(L"一");
    second.SetCaption(L"二");
    PopupMenu menu;
    auto separator = [&] { menu.Items().Add(MenuItem::Separator()); };
    menu.Items().Add(hidden);
    separator();
    menu.Items().Add(first);
    separator();
    menu.Items().Add(hidden);
    separator();
    menu.Items().Add(second);
    separator();
    menu.Items().Add(hidden);
    std::vector<MenuItem*> flat;
    HMENU h = menu.Build(flat);
    // With the three hidden entries gone, the nine leave separator, first, separator, separator,
    // second, separator; the leading one goes, the pair collapses to one and the trailing one
    // goes, giving first, separator, second.
    ASSERT_EQ(GetMenuItemCount(h), 3);
    EXPECT_FALSE(GetMenuState(h, 0, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_TRUE(GetMenuState(h, 1, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_FALSE(GetMenuState(h, 2, MF_BYPOSITION) & MF_SEPARATOR);
    DestroyMenu(h);
    hidden.SetVisible(true);
    h = menu.Build(flat);
    EXPECT_EQ(GetMenuItemCount(h), 9);
    DestroyMenu(h);
}

}  // namespace
}  // namespace lh::ui
