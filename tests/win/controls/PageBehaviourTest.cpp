// TLinePageControl, TLinePage and TLineTabPanel on a live form: the active page, keyboard page
// cycling, page placement and registration, hot tracking and selection by press, destruction.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clock/controls/LinePageControl.h"
#include "clock/controls/LineTabPanel.h"
#include "clock/ui/MainStyle.h"
#include "tests/win/platform/UiTestSupport.h"

namespace lh {
namespace {

using test::Pump;

// GetUpdateRect with a null rectangle only reports whether the update region is non-empty. It lets
// a test see an invalidation without waiting for the paint.
bool HasPendingPaint(HWND window) { return GetUpdateRect(window, nullptr, FALSE) != FALSE; }

// Paints the window and all its children now.
void PaintNow(HWND window) { RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

using test::HeldKeys;

// Fixture with a 554x564 page control at the form's origin. OnChange checks that the control is
// the sender and counts the calls. The pages belong to the vector, so erasing an element destroys
// that page.
class PageControl : public testing::Test {
protected:
    test::TestForm form{600, 620};
    TLinePageControl control;
    std::vector<std::unique_ptr<TLinePage>> pages;
    int changes = 0;

    void SetUp() override {
        control.Create({.parent = &form, .left = 0, .top = 0, .width = 554, .height = 564});
        control.OnChange = [this](ui::Component* sender) {
            EXPECT_EQ(sender, &control);
            ++changes;
        };
        // Handles the messages queued by creation before each test starts.
        Pump();
    }

    TLinePage& AddPage(const std::wstring& caption) {
        pages.push_back(std::make_unique<TLinePage>());
        pages.back()->SetCaption(caption);
        // Giving a page the control as its parent is what registers it. A page added later lies in
        // front of the earlier ones.
        pages.back()->SetParent(&control);
        return *pages.back();
    }
    void AddPages(int n) {
        for (int i = 0; i < n; ++i) AddPage(L"ページ" + std::to_wstring(i + 1));
    }
    // One character per page, in the order the pages were added: '1' if visible, '0' if not.
    std::string Visibility() {
        std::string s;
        for (auto& p : pages) s += p->Visible() ? '1' : '0';
        return s;
    }
    // Ctrl+Tab (or Ctrl+Shift+Tab) through the message loop to the focused window.
    void CtrlTab(bool shift) {
        // keys stays alive until after Pump, so the modifier state still holds while the posted
        // key is handled.
        HeldKeys keys(shift);
        // The key is posted, not sent, so it passes through the message loop where dialog keys are
        // handled. The lParam 1 is a repeat count of one.
        PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
        Pump();
    }
    void FocusInside(ui::WinControl& target) {
        // The form must be the foreground window for SetFocus to take. The assert stops the test
        // if the focus did not land.
        SetForegroundWindow(form.Handle());
        target.SetFocus();
        ASSERT_EQ(GetFocus(), target.Handle());
    }
};

TEST_F(PageControl, ConstructorDefaults) {
    // A control that has never been created, to read the constructor's values.
    TLinePageControl fresh;
    EXPECT_EQ(fresh.Width(), 350);
    EXPECT_EQ(fresh.Height(), 200);
    EXPECT_EQ(fresh.Color(), ui::clWindow);
    EXPECT_FALSE(fresh.ParentColor());
    EXPECT_EQ(fresh.EdgeColor(), ui::clBtnFace);
    EXPECT_EQ(fresh.EdgeRound(), TEdgeRound{});
    EXPECT_EQ(fresh.LineColor(), 0xFF000001u);
    EXPECT_EQ(fresh.PageBorder(), 5);
    EXPECT_FALSE(fresh.PanelStyle());
    EXPECT_EQ(fresh.TabLength(), 19);
    EXPECT_EQ(fresh.TabPosition(), tpBottom);
    EXPECT_EQ(fresh.TabPanel(), nullptr);
    const TTabStyle& style = fresh.TabStyle();
    EXPECT_EQ(style.ActiveFontColor(), 0x0000FFu);
    EXPECT_EQ(style.ActiveTabColor(), ui::clWindow);
    EXPECT_EQ(style.Cursor(), 0);
    EXPECT_EQ(style.PassiveFontColor(), 0xFF0000u);
    EXPECT_EQ(style.PassiveTabColor(), 0xF0FBFFu);
    EXPECT_EQ(style.TabFontStyle(), ui::TFontStyles{ui::fsBold});
}

TEST_F(PageControl, TheStripDocksOnTheTabSide) {
    ASSERT_NE(control.TabPanel(), nullptr);
    TLineTabPanel& strip = *control.TabPanel();
    EXPECT_EQ(strip.PageControl(), &control);
    EXPECT_FALSE(strip.ParentColor());
    EXPECT_EQ(strip.Color(), control.EdgeColor());
    struct Case {
        TTabPosition position;
        RECT bounds;
    };
    // The strip is TabLength (19) wide and docked on the tab side: bottom 564 - 19 = 545, right
    // 554 - 19 = 535.
    const Case cases[] = {{tpBottom, {0, 545, 554, 564}}, {tpTop, {0, 0, 554, 19}},
                          {tpLeft, {0, 0, 19, 564}},      {tpRight, {535, 0, 554, 564}}};
    for (const Case& c : cases) {
        control.SetTabPosition(c.position);
        RECT r = strip.BoundsRect();
        EXPECT_TRUE(EqualRect(&r, &c.bounds)) << int(c.position) << ": " << r.left << "," << r.top << "," << r.right
                                              << "," << r.bottom;
    }
    control.SetTabLength(25);
    // The last case left the tabs on the right, so the tab length shows up as the strip's width.
    EXPECT_EQ(strip.Width(), 25);
    control.SetEdgeColor(RGB(1, 2, 3));
    // The strip takes the edge colour each time it changes.
    EXPECT_EQ(strip.Color(), RGB(1, 2, 3));
}

TEST_F(PageControl, WithoutPagesThereIsNoActivePageAndGetPageThrows) {
    EXPECT_EQ(control.ActivePage(), -1);
    EXPECT_EQ(control.PageCount(), 0);
    try {
        control.GetPage(0);
        ADD_FAILURE() << "no error";
    } catch (const ELinePageError& e) {
        EXPECT_STREQ(e.what(), "TLinePageControl.GetPages: Index is Out of Range");
    }
    AddPages(2);
    EXPECT_EQ(control.GetPage(1), pages[1].get());
    // Valid indices run from 0 to PageCount() - 1; anything outside that throws.
    EXPECT_THROW(control.GetPage(2), ELinePageError);
    EXPECT_THROW(control.GetPage(-1), ELinePageError);
}

TEST_F(PageControl, ActivePageFollowsTheChildOrder) {
    AddPages(3);
    // The active page is read from the child order: it is the page in front. It is not stored
    // separately.
    EXPECT_EQ(control.ActivePage(), 2);  // the page added last lies in front
    pages[0]->BringToFront();
    EXPECT_EQ(control.ActivePage(), 0);
    // Changing the front page directly raises no OnChange.
    EXPECT_EQ(changes, 0);
}

TEST_F(PageControl, SettingActivePageShowsItHidesTheOthersAndTellsEveryTime) {
    AddPages(3);
    control.SetActivePage(1);
    EXPECT_EQ(control.ActivePage(), 1);
    EXPECT_EQ(Visibility(), "010");
    EXPECT_EQ(changes, 1);
    // Out of range: nothing changes, no OnChange.
    for (int bad : {-1, 3, 100, -2}) control.SetActivePage(bad);
    EXPECT_EQ(control.ActivePage(), 1);
    EXPECT_EQ(Visibility(), "010");
    EXPECT_EQ(changes, 1);
    // The page already active: shown again, the others hidden, OnChange again.
    pages[2]->Show();
    control.SetActivePage(1);
    EXPECT_EQ(Visibility(), "010");
    EXPECT_EQ(changes, 2);
}

TEST_F(PageControl, TheStripRepaintsWhenThePageChanges) {
    AddPages(2);
    HWND strip = control.TabPanel()->Handle();
    PaintNow(form.Handle());
    // Painting first clears any pending paint, so the check below sees only the invalidation
    // caused by SetActivePage.
    ASSERT_FALSE(HasPendingPaint(strip));
    control.SetActivePage(0);
    EXPECT_TRUE(HasPendingPaint(strip));
}

TEST_F(PageControl, CtrlTabWithoutPagesIsConsumedAndChangesNothing) {
    int keysReached = 0;
    // Counts keys that reach the control's OnKeyDown. None should, because Ctrl+Tab is consumed
    // before it.
    control.OnKeyDown = [&](ui::Component*, WORD&, ui::TShiftState) { ++keysReached; };
    FocusInside(control);
    CtrlTab(false);
    CtrlTab(true);
    EXPECT_EQ(keysReached, 0);
    EXPECT_EQ(control.ActivePage(), -1);
    EXPECT_EQ(changes, 0);
}

TEST_F(PageControl, CtrlTabWithOnePageReselectsIt) {
    AddPages(1);
    FocusInside(*pages[0]);
    CtrlTab(false);
    EXPECT_EQ(control.ActivePage(), 0);
    // With one page, the cycle wraps onto the same page. It still counts as a change each time.
    EXPECT_EQ(changes, 1);
    CtrlTab(true);
    EXPECT_EQ(control.ActivePage(), 0);
    EXPECT_EQ(changes, 2);
}

TEST_F(PageControl, CtrlTabCyclesThroughThreePagesBothWays) {
    AddPages(3);
    control.SetActivePage(0);
    FocusInside(*pages[0]);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        CtrlTab(false);
        seen.push_back(control.ActivePage());
    }
    for (int i = 0; i < 3; ++i) {
        CtrlTab(true);
        seen.push_back(control.ActivePage());
    }
    // Forward from page 0 gives 1, 2, 0, and backward gives 2, 1, 0. The seven changes are the
    // SetActivePage(0) call plus the six key presses.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 2, 1, 0}));
    EXPECT_EQ(changes, 7);
    // The focus went along with the pages.
    EXPECT_EQ(GetFocus(), pages[0]->Handle());
}

TEST_F(PageControl, CtrlTabMovesTheFocusToTheNewPagesFirstControl) {
    AddPages(2);
    ui::WinControl edit;
    edit.Create({.parent = pages[1].get(), .left = 5, .top = 5, .width = 30, .height = 20});
    edit.SetTabStop(true);
    control.SetActivePage(0);
    FocusInside(*pages[0]);
    CtrlTab(false);
    EXPECT_EQ(control.ActivePage(), 1);
    // The edit is page 1's only tab stop, so switching to page 1 puts the focus on it. The form's
    // active control is updated to match.
    EXPECT_EQ(GetFocus(), edit.Handle());
    EXPECT_EQ(form.ActiveControl(), &edit);
}

TEST_F(PageControl, CtrlTabIsLeftAloneWhileTheFocusIsOutside) {
    AddPages(3);
    control.SetActivePage(0);
    ui::WinControl other;
    other.Create({.parent = &form, .left = 560, .top = 5, .width = 30, .height = 20});
    FocusInside(other);
    // With the focus outside the control, Ctrl+Tab is not the control's key. The single change is
    // the one from SetActivePage(0).
    EXPECT_FALSE(control.DialogKey(VK_TAB, {ui::ssCtrl}));
    CtrlTab(false);
    EXPECT_EQ(control.ActivePage(), 0);
    EXPECT_EQ(changes, 1);
    // Inside, a plain Tab is not the page control's.
    FocusInside(*pages[0]);
    EXPECT_FALSE(control.DialogKey(VK_TAB, {}));
    EXPECT_TRUE(control.DialogKey(VK_TAB, {ui::ssCtrl}));
}

TEST_F(PageControl, PagesArePinnedToTheBody) {
    control.SetPageBorder(10);
    TLinePage& page = AddPage(L"タイマー");
    auto bounds = [&] {
        RECT r = page.BoundsRect();
        return std::vector<int>{r.left, r.top, r.right - r.left, r.bottom - r.top};
    };
    // The strip's first row doubles as the body's outline, so the body is 564 - 19 + 1 = 546 rows
    // high. Less two borders of 10, that leaves 526 rows; the width is 554 - 20 = 534.
    EXPECT_EQ(bounds(), (std::vector<int>{10, 10, 534, 526}));
    RECT window;
    GetWindowRect(page.Handle(), &window);
    // Converts the page's screen rectangle into the control's client coordinates. The bottom is 10
    // + 526 = 536, so the real window matches the stored bounds.
    MapWindowPoints(HWND_DESKTOP, control.Handle(), reinterpret_cast<POINT*>(&window), 2);
    EXPECT_EQ(window.left, 10);
    EXPECT_EQ(window.bottom, 536);
    // Moving the page, by the layer or by the window itself, puts it back.
    page.SetBounds(0, 0, 50, 50);
    EXPECT_EQ(bounds(), (std::vector<int>{10, 10, 534, 526}));
    // A move made straight to the window, bypassing the control, is snapped back as well.
    SetWindowPos(page.Handle(), nullptr, 3, 4, 20, 20, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(bounds(), (std::vector<int>{10, 10, 534, 526}));
    // The tab side and the control's size decide.
    control.SetTabPosition(tpTop);
    // Top: 10 + 19 - 1 = 28. Left: width 554 - 18 - 20 = 516 and height 564 - 20 = 544. Right on
    // 300x200: width 300 - 18 - 20 = 262. Tab length 30: width 300 - 29 - 20 = 251.
    EXPECT_EQ(bounds(), (std::vector<int>{10, 28, 534, 526}));
    control.SetTabPosition(tpLeft);
    EXPECT_EQ(bounds(), (std::vector<int>{28, 10, 516, 544}));
    control.SetTabPosition(tpRight);
    control.SetBounds(0, 0, 300, 200);
    EXPECT_EQ(bounds(), (std::vector<int>{10, 10, 262, 180}));
    control.SetTabLength(30);
    EXPECT_EQ(bounds(), (std::vector<int>{10, 10, 251, 180}));
    // Smaller than the borders: an empty page, not a negative one.
    control.SetBounds(0, 0, 20, 20);
    EXPECT_EQ(page.Width(), 0);
    EXPECT_EQ(page.Height(), 0);
}

TEST_F(PageControl, ANewPageDroppedOnAPageGoesInFrontOfIt) {
    AddPages(4);
    TLinePage dropped;
    // A page given another page as its parent is moved up to that page's control. It is inserted
    // at the target's index, which pushes the target to index 3.
    dropped.SetParent(pages[2].get());
    EXPECT_EQ(dropped.Parent(), &control);
    EXPECT_EQ(dropped.PageControl(), &control);
    ASSERT_EQ(control.PageCount(), 5);
    EXPECT_EQ(control.GetPage(2), &dropped);
    EXPECT_EQ(control.GetPage(3), pages[2].get());
    EXPECT_EQ(control.ActivePage(), 2);  // it was added last
    // Another class of parent is refused; the page stays where it is.
    pages[0]->SetParent(&form);
    EXPECT_EQ(pages[0]->Parent(), &control);
    EXPECT_EQ(control.GetPage(0), pages[0].get());
    // Taken out of the control, it leaves the list.
    pages[1]->SetParent(nullptr);
    EXPECT_EQ(pages[1]->PageControl(), nullptr);
    EXPECT_EQ(control.PageCount(), 4);
    EXPECT_EQ(control.GetPage(1), &dropped);
}

TEST_F(PageControl, DestroyingTheActivePageLeavesNoneVisibleAndNoChange) {
    AddPages(3);
    control.SetActivePage(1);
    changes = 0;
    // Erasing the element destroys the page, which takes it out of the control.
    pages.erase(pages.begin() + 1);
    EXPECT_EQ(control.PageCount(), 2);
    // Destroying a page shows no other page and raises no OnChange. The page in front is now the
    // former page 2, at index 1.
    EXPECT_EQ(control.ActivePage(), 1);  // the remaining page last in child order
    EXPECT_EQ(Visibility(), "00");
    EXPECT_EQ(changes, 0);
    control.SetActivePage(0);
    EXPECT_EQ(Visibility(), "10");
}

TEST(PageControlLife, PagesOutliveTheirControl) {
    test::TestForm form{300, 200};
    std::vector<std::unique_ptr<TLinePage>> pages;
    {
        TLinePageControl control;
        // No left or top is given, so the control sits at the form's origin.
        control.Create({.parent = &form, .width = 200, .height = 150});
        for (int i = 0; i < 3; ++i) {
            pages.push_back(std::make_unique<TLinePage>());
            pages.back()->SetParent(&control);
        }
        control.SetActivePage(0);
    }
    for (auto& page : pages) {
        // Destroying the control detaches every page from it, and each page is left without a
        // parent.
        EXPECT_EQ(page->PageControl(), nullptr);
        EXPECT_EQ(page->Parent(), nullptr);
    }
    pages.clear();
}

TEST(PageControlLife, WorksBeforeItHasAParent) {
    TLinePageControl control;
    int changes = 0;
    control.OnChange = [&](ui::Component*) { ++changes; };
    TLinePage first, second;
    first.SetParent(&control);
    second.SetParent(&control);
    control.Invalidate();
    control.SetTabPosition(tpTop);
    control.SetActivePage(0);
    EXPECT_EQ(control.TabPanel(), nullptr);
    EXPECT_EQ(control.ActivePage(), 0);
    EXPECT_FALSE(second.Visible());
    EXPECT_EQ(changes, 1);
    // Layout works without a window or a strip: the top is PageBorder + TabLength - 1 = 5 + 18.
    EXPECT_EQ(first.Top(), 5 + 18);
    // The strip comes with the first parent, docked where the control says.
    test::TestForm form{400, 300};
    // The strip is created with the first parent and docked on the side already chosen.
    control.SetParent(&form);
    ASSERT_NE(control.TabPanel(), nullptr);
    EXPECT_EQ(control.TabPanel()->Align(), ui::alTop);
    EXPECT_EQ(control.TabPanel()->Height(), 19);
    // The form is declared after the control, so it is destroyed first. Unparenting here keeps the
    // control from holding a dead parent.
    control.SetParent(nullptr);
}

TEST_F(PageControl, SettersRepaintOnlyOnChange) {
    AddPages(1);
    HWND window = control.Handle();
    // Each check starts freshly painted. Setting the current value must leave no pending paint,
    // and a different value must invalidate the control. Each check's same value is the control's
    // current value for that setter.
    auto expect = [&](const char* name, const std::function<void()>& same, const std::function<void()>& other) {
        PaintNow(form.Handle());
        ASSERT_FALSE(HasPendingPaint(window)) << name;
        same();
        EXPECT_FALSE(HasPendingPaint(window)) << name << ": equal value repainted";
        other();
        EXPECT_TRUE(HasPendingPaint(window)) << name << ": new value did not repaint";
    };
    expect("EdgeColor", [&] { control.SetEdgeColor(ui::clBtnFace); }, [&] { control.SetEdgeColor(RGB(1, 1, 1)); });
    expect("EdgeRound", [&] { control.SetEdgeRound({}); }, [&] { control.SetEdgeRound({rkBottomRight}); });
    expect("LineColor", [&] { control.SetLineColor(ui::clBackground); }, [&] { control.SetLineColor(RGB(0, 0, 9)); });
    expect("PageBorder", [&] { control.SetPageBorder(5); }, [&] { control.SetPageBorder(7); });
    expect("PanelStyle", [&] { control.SetPanelStyle(false); }, [&] { control.SetPanelStyle(true); });
    expect("TabLength", [&] { control.SetTabLength(19); }, [&] { control.SetTabLength(21); });
    expect("TabPosition", [&] { control.SetTabPosition(tpBottom); }, [&] { control.SetTabPosition(tpTop); });
    TTabStyle& style = control.TabStyle();
    expect("ActiveFontColor", [&] { style.SetActiveFontColor(0x0000FF); }, [&] { style.SetActiveFontColor(1); });
    expect("ActiveTabColor", [&] { style.SetActiveTabColor(ui::clWindow); }, [&] { style.SetActiveTabColor(2); });
    expect("PassiveFontColor", [&] { style.SetPassiveFontColor(0xFF0000); }, [&] { style.SetPassiveFontColor(3); });
    expect("PassiveTabColor", [&] { style.SetPassiveTabColor(0xF0FBFF); }, [&] { style.SetPassiveTabColor(4); });
    expect("TabFontStyle", [&] { style.SetTabFontStyle({ui::fsBold}); }, [&] { style.SetTabFontStyle({}); });
    PaintNow(form.Handle());
    // The tab cursor does not change how the control looks, so it causes no repaint.
    style.SetCursor(ui::HandCursorIndex);
    EXPECT_FALSE(HasPendingPaint(window)) << "Cursor repainted";
}

TEST_F(PageControl, SetTabStyleCopiesTheValuesIntoTheControlsOwnStyle) {
    TLinePageControl other;
    // Fills the other control's style with the clock window's values, then changes the font style
    // so that a copy can be told apart from a fresh styling.
    main_style::StylePageControl(other);  // the clock window's tabs
    TTabStyle& source = other.TabStyle();
    source.SetTabFontStyle({ui::fsItalic});
    TTabStyle* own = &control.TabStyle();
    PaintNow(form.Handle());
    control.SetTabStyle(source);
    // The control keeps its own style object; only the values are copied into it.
    EXPECT_EQ(&control.TabStyle(), own);
    EXPECT_EQ(own->ActiveFontColor(), 0x0080FFu);
    EXPECT_EQ(own->ActiveTabColor(), ui::clWhite);
    EXPECT_EQ(own->Cursor(), ui::HandCursorIndex);
    EXPECT_EQ(own->PassiveFontColor(), 0x403020u);
    EXPECT_EQ(own->PassiveTabColor(), 0xFFF4EAu);
    EXPECT_EQ(own->TabFontStyle(), ui::TFontStyles{ui::fsItalic});
    // Copying the style invalidates the control.
    EXPECT_TRUE(HasPendingPaint(control.Handle()));
    // Later changes of the source do not reach the control.
    source.SetPassiveTabColor(1);
    EXPECT_EQ(own->PassiveTabColor(), 0xFFF4EAu);
}

// ---- Hot tracking and selection by press

class TabStrip : public PageControl {
protected:
    // Three pages with page 0 active. The tab cursor and the control's cursor are set to different
    // shapes so a test can tell which one the strip shows. changes is reset so that only the
    // tests' own presses count.
    void SetUp() override {
        PageControl::SetUp();
        AddPage(L"タイマー");
        AddPage(L"船・飛空挺");
        AddPage(L"ギルド");
        control.SetActivePage(0);
        control.TabStyle().SetCursor(ui::HandCursorIndex);
        control.SetCursor(ui::crCross);
        changes = 0;
        UpdateWindow(strip().Handle());  // paints, and so lays out the tabs
        // The tab boxes exist only after the strip has painted.
        ASSERT_EQ(strip().TabRects().size(), 3u);
    }
    TLineTabPanel& strip() { return *control.TabPanel(); }
    HWND window() { return strip().Handle(); }
    void Move(int x, int y) { SendMessageW(window(), WM_MOUSEMOVE, 0, test::At(x, y)); }
    void Press(int x, int y, UINT down = WM_LBUTTONDOWN, UINT up = WM_LBUTTONUP) {
        SendMessageW(window(), down, 0, test::At(x, y));
        SendMessageW(window(), up, 0, test::At(x, y));
    }
    // A box in the strip's client coordinates, edges included. Neighbouring tabs share a column:
    // Tab(0).x1 equals Tab(1).x0.
    const CornerBox& Tab(int i) { return strip().TabRects()[static_cast<size_t>(i)]; }
};

TEST_F(TabStrip, TheTabUnderTheMouseIsHotAndShowsTheTabCursor) {
    Move(Tab(1).x0 + 5, 5);
    EXPECT_EQ(strip().HotIndex(), 1);
    EXPECT_EQ(strip().Cursor(), ui::HandCursorIndex);
    // The hot tab changed, so the strip was invalidated.
    EXPECT_TRUE(HasPendingPaint(window()));
    // On the line shared by tabs 0 and 1 the earlier tab wins.
    Move(Tab(0).x1, 10);
    EXPECT_EQ(strip().HotIndex(), 0);
    Move(Tab(1).x0 + 1, 18);
    EXPECT_EQ(strip().HotIndex(), 1);
    // Beyond the last tab: none, and the page control's cursor.
    Move(Tab(2).x1 + 1, 5);
    EXPECT_EQ(strip().HotIndex(), -1);
    // Over no tab, the strip shows the page control's cursor.
    EXPECT_EQ(strip().Cursor(), ui::crCross);
    // A moving pointer on the same tab does not repaint.
    Move(Tab(2).x0 + 3, 3);
    // Paints first so that only the second move is checked for an invalidation. A repaint happens
    // only when the hot tab changes.
    UpdateWindow(window());
    Move(Tab(2).x0 + 4, 4);
    EXPECT_FALSE(HasPendingPaint(window()));
}

TEST_F(TabStrip, LeavingClearsTheHotTabAndRestoresTheCursor) {
    Move(Tab(1).x0 + 5, 5);
    ASSERT_EQ(strip().HotIndex(), 1);
    UpdateWindow(window());
    SendMessageW(window(), WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(strip().HotIndex(), -1);
    EXPECT_EQ(strip().Cursor(), ui::crCross);
    // Losing the hot tab invalidates the strip.
    EXPECT_TRUE(HasPendingPaint(window()));
}

TEST_F(TabStrip, ANewTabCursorTakesEffectAtTheNextMove) {
    Move(Tab(1).x0 + 5, 5);
    control.TabStyle().SetCursor(ui::crHelp);
    // The strip reads the tab cursor on each move, so the new cursor is not applied at once.
    EXPECT_EQ(strip().Cursor(), ui::HandCursorIndex);
    Move(Tab(1).x0 + 6, 5);
    EXPECT_EQ(strip().Cursor(), ui::crHelp);
}

TEST_F(TabStrip, APressOnTheHotTabSelectsItsPage) {
    Move(Tab(2).x0 + 5, 5);
    Press(Tab(2).x0 + 5, 5);
    EXPECT_EQ(control.ActivePage(), 2);
    // A press selects only if it lands on the tab that is hot at that moment.
    EXPECT_EQ(changes, 1);
    // Any button does it.
    Move(Tab(1).x0 + 5, 5);
    Press(Tab(1).x0 + 5, 5, WM_RBUTTONDOWN, WM_RBUTTONUP);
    EXPECT_EQ(control.ActivePage(), 1);
    EXPECT_EQ(changes, 2);
}

TEST_F(TabStrip, APressOnTheActiveTabOrOffTheTabsChangesNothing) {
    Move(Tab(0).x0 + 5, 5);
    Press(Tab(0).x0 + 5, 5);
    Move(Tab(2).x1 + 10, 5);
    Press(Tab(2).x1 + 10, 5);
    EXPECT_EQ(control.ActivePage(), 0);
    // SetActivePage raises OnChange even for the page already active, so the strip must not call
    // it for a press on the active tab.
    EXPECT_EQ(changes, 0);
}

TEST_F(TabStrip, NothingIsHotWithoutATabUnderTheMouse) {
    // A press with no tab hot (the pointer never moved over the strip) passes -1.
    Press(Tab(1).x0 + 5, 5);
    EXPECT_EQ(control.ActivePage(), 0);
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace lh
