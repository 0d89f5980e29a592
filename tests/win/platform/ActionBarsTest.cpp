// Action bars: client items and their captions, the menu-bar routines, tool buttons driven by
// real mouse messages, the menu bar's pop-up and keys, the colour map in painted pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "platform/ui/ActionBars.h"
#include "platform/ui/Hints.h"
#include "tests/win/platform/MenuShot.h"
#include "tests/win/platform/UiTestSupport.h"
#include "tests/win/ui/PngFile.h"

namespace lh::ui {
namespace {

using test::DibSurface;
using test::Pump;

// Built once, on the first call, from the "BUTTONS" strip resource of the running executable, with
// 16 as the cell size. Every test and every bar gets this same list, so the pointer that SetImages
// takes stays valid for as long as any bar lives.
const ImageList& Buttons() {
    static const ImageList list = ImageList::FromStripResource(GetModuleHandleW(nullptr), L"BUTTONS", 16);
    return list;
}

// Distinct colours, so that each part of a painted button shows which colour it took.
constexpr ActionBarColorMap TestColors{.color = RGB(250, 240, 200),
                                       .highlightColor = RGB(200, 230, 250),
                                       .btnSelectedColor = RGB(150, 190, 240),
                                       .frameColor = RGB(20, 60, 160)};

// Colours that only the grey pin (image 3) and only the coloured pin (image 4) contain.
COLORREF PixelOf(int image, int x, int y) {
    // Draws the one image alone at the origin of a blank 16-by-16 surface and reads a single pixel
    // back. A painted bar that holds this exact colour inside a button's rectangle therefore shows
    // that this image was drawn there.
    DibSurface cell(16, 16);
    Canvas canvas(cell.dc());
    canvas.Draw(0, 0, Buttons()[image]);
    return cell.Pixel(x, y);
}

// Scans the half-open rectangle, top and left included and bottom and right left out, the way RECT
// is meant. It stops at the first pixel that matches, and an empty rectangle gives false.
bool Contains(const DibSurface& s, const RECT& r, COLORREF c) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (s.Pixel(x, y) == c) return true;
    return false;
}

// Flattens a menu into one line that a test can compare with a literal. Items are parted by
// spaces, a separator shows as "|", a checked item gets "[x]", a disabled one gets "(off)", and a
// submenu comes after its caption inside braces, built by recursion. FullMenu below is an example
// of the output.
std::string Describe(const MenuItem& menu) {
    std::string s;
    for (const auto& item : menu.Items()) {
        if (!s.empty()) s += " ";
        // A separator is written as "|" and nothing more, so it never carries a check mark or a
        // disabled mark.
        if (item->IsSeparator()) {
            s += "|";
            continue;
        }
        s += Utf8FromWide(item->Caption());
        if (item->Checked()) s += "[x]";
        if (!item->Enabled()) s += "(off)";
        if (!item->Items().empty()) {
            s += '{';
            s += Describe(*item);
            s += '}';
        }
    }
    return s;
}

// Depth-first search. Each item's own caption is checked before its children are searched, so the
// first match in that order is returned. The comparison is exact, accelerator marks included,
// which is why callers pass captions such as "時刻の同期(&T)".
MenuItem* FindMenuItem(MenuItem& menu, std::wstring_view caption) {
    for (const auto& item : menu.Items()) {
        if (item->Caption() == caption) return item.get();
        if (MenuItem* below = FindMenuItem(*item, caption)) return below;
    }
    return nullptr;
}

// A menu bar whose pop-up is recorded instead of shown.
class RecordingMenuBar : public ActionMainMenuBar {
public:
    // One call of TrackMenu: the screen point it got, whether the keyboard opened it, whether the
    // bar counted as in its menu loop at that moment, and the menu as Describe writes it.
    struct Track {
        POINT at;
        bool byKeyboard;
        bool inMenuLoop;
        std::string menu;
    };
    std::vector<Track> tracks;
    // Runs inside TrackMenu after the call is recorded, while the bar still counts as open. Tests
    // use it to click entries, to paint the bar, or to run the real pop-up.
    std::function<void(PopupMenu&)> during;

protected:
    // Records the pop-up instead of showing it. InMenuLoop() is read here so that a test can see
    // the bar was in its loop while the menu was up and out of it once the call has returned.
    void TrackMenu(PopupMenu& menu, POINT screen, bool byKeyboard) override {
        tracks.push_back({screen, byKeyboard, InMenuLoop(), Describe(menu.Items())});
        if (during) during(menu);
    }
};

// ---- Captions

TEST(ActionBarCaptions, AcceleratorMarksAreLeftOut) {
    // Each case sets a caption beside the text expected once the marks are stripped. "&&"
    // collapses to one "&". A bracket holding "&" and one letter goes as a whole, while "(&XY)"
    // loses only the "&".
    struct Case {
        const wchar_t* caption;
        const wchar_t* stripped;
    } cases[] = {
        {L"メニュー(&M)", L"メニュー"},
        {L"オプション(&O)...", L"オプション..."},
        {L"&手前に表示", L"手前に表示"},
        {L"E&xit", L"Exit"},
        {L"Save && Quit", L"Save & Quit"},
        {L"(&X)", L""},
        {L"ab(&", L"ab("},  // no closing bracket: only the mark goes
        {L"(&XY)", L"(XY)"},
        {L"-", L"-"},
    };
    // The caption goes into the failure message as UTF-8, so a failing case names itself.
    for (const Case& c : cases) EXPECT_EQ(StripHotKey(c.caption), c.stripped) << Utf8FromWide(c.caption);
}

TEST(ActionBarCaptions, CaptionsMatchIgnoringCaseAndAccelerators) {
    // A pair matches only when the captions agree after their marks are stripped and case is
    // ignored. A bracketed letter without "&" stays part of the text and breaks the match.
    struct Case {
        const wchar_t* a;
        const wchar_t* b;
        bool match;
    } cases[] = {
        {L"メニュー", L"メニュー(&M)", true},
        {L"常に手前に表示", L"常に手前に表示(&A)", true},
        {L"ウィンドウカラー(&C)", L"ウィンドウカラー(&C)", true},
        {L"&File", L"file", true},
        {L"FILE", L"fi&le", true},
        {L"メニュー", L"メニュー(M)", false},  // a bracket without a mark stays
        {L"常に手前に表示", L"手前に表示", false},
        {L"メニュー", L"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaptionsMatch(c.a, c.b), c.match) << Utf8FromWide(c.a) << " / " << Utf8FromWide(c.b);
}

TEST(ActionBarCaptions, AnItemFollowsItsActionUnlessGivenItsOwnValue) {
    // Checks the rule that an item shows its action's value until it is given a different one of
    // its own. Setting it to whatever the action holds at that moment makes it follow the action
    // again.
    Action simple;
    simple.SetCaption(L"シンプルモードへ切り替え(&S)");
    simple.SetImageIndex(2);
    ActionToolBar bar;
    ActionClientItem& item = bar.Items().Add(simple);
    EXPECT_EQ(item.Caption(), L"シンプルモードへ切り替え(&S)");
    // This differs from the action's caption, so from here the item keeps its own caption.
    item.SetCaption(L"シンプルモード");
    item.SetImageIndex(2);  // the action's own image: still follows it
    simple.SetCaption(L"other");
    simple.SetImageIndex(5);
    EXPECT_EQ(item.Caption(), L"シンプルモード");
    EXPECT_EQ(item.ImageIndex(), 5);
    // This differs from the action's 5, so the item keeps 1 whatever the action changes to.
    item.SetImageIndex(1);
    simple.SetImageIndex(3);
    EXPECT_EQ(item.ImageIndex(), 1);
    item.SetCaption(L"other");  // the action's value again: follows from here
    simple.SetCaption(L"third");
    EXPECT_EQ(item.Caption(), L"third");
    simple.SetVisible(false);
    EXPECT_FALSE(item.Visible());
}

TEST(ActionBarCaptions, AnActionThatGoesLeavesItsItemsUnlinked) {
    // Top-level items made by Add() with no action carry no link. The nested item is linked to the
    // action, and the action is destroyed while the item still lives.
    ActionMainMenuBar bar;
    auto action = std::make_unique<Action>();
    action->SetCaption(L"色");
    ActionClientItem& item = bar.Items().Add().Items().Add(*action);
    action.reset();
    // Once the action is gone the item drops the link. It then has no caption, and Execute reports
    // false instead of running anything.
    EXPECT_EQ(item.LinkedAction(), nullptr);
    EXPECT_EQ(item.Caption(), L"");
    EXPECT_FALSE(item.Execute());
}

// ---- The menu-bar routines

class MenuBarRoutines : public testing::Test {
protected:
    // Holds the actions in table order, and that order decides the order in which
    // CollectCategoryActions appends them.
    ActionList manager;
    // The three colour actions are spread through the table on purpose, so that the list's order
    // and not the table's grouping shows up in the results.
    Action page1, simple, sync, allways, option, colorA, colorB, colorC, other;
    ActionMainMenuBar bar;
    ActionClientItem* menu = nullptr;

    // Builds "メニュー(&M)" with these children: [0] the pages submenu holding page1, [1] a separator,
    // then [2] simple, [3] sync, [4] allways and [5] option. The indices in the cases below refer
    // to this layout.
    void SetUp() override {
        struct {
            Action& action;
            const wchar_t* caption;
            const wchar_t* category;
        } table[] = {
            {page1, L"タイマー(&T)", L"ページ"},
            {colorA, L"青", L"ウィンドウカラー(&C)"},
            {simple, L"シンプルモードへ切り替え(&S)", L"メニュー"},
            {colorB, L"緑", L"ウィンドウカラー"},  // the category matches as a caption does
            {sync, L"時刻の同期(&T)", L"メニュー"},
            {allways, L"常に手前に表示(&A)", L"メニュー"},
            {other, L"ウィンドウ", L"ウィンドウ"},
            {option, L"オプション(&O)...", L"メニュー"},
            {colorC, L"赤", L"ウィンドウカラー(&C)"},
        };
        for (auto& row : table) {
            row.action.SetCaption(row.caption);
            row.action.SetCategory(row.category);
            manager.Add(row.action);
        }
        menu = &bar.Items().Add();
        menu->SetCaption(L"メニュー(&M)");
        ActionClientItem& pages = menu->Items().Add();
        pages.SetCaption(L"ページ切り替え(&P)");
        pages.Items().Add(page1);
        menu->Items().AddSeparator();
        for (Action* a : {&simple, &sync, &allways, &option}) menu->Items().Add(*a);
    }

    // Joins the captions of the direct children with spaces. A separator shows up here as "-", as
    // the expected strings below show.
    std::string Children(const ActionClientItem& item) {
        std::string s;
        for (int i = 0; i < item.Items().Count(); ++i) {
            if (i > 0) s += ' ';
            s += Utf8FromWide(item.Items()[i].Caption());
        }
        return s;
    }
};

// A path is a list of captions matched level by level, starting from the bar's top items. Marks
// and case are ignored, as in CaptionsMatch.
TEST_F(MenuBarRoutines, FindClientItemFollowsThePath) {
    struct Case {
        std::vector<std::wstring> path;
        ActionClientItem* expected;
    } cases[] = {
        {{}, nullptr},
        {{L"メニュー"}, menu},
        {{L"メニュー", L"常に手前に表示"}, &menu->Items()[4]},
        {{L"メニュー", L"ページ切り替え", L"タイマー"}, &menu->Items()[0].Items()[0]},
        {{L"メニュー", L"ないもの"}, nullptr},
        {{L"ないもの", L"常に手前に表示"}, nullptr},
        {{L"常に手前に表示"}, nullptr},  // only the top level is searched first
        {{L"メニュー", L"常に手前に表示", L"もっと下"}, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindClientItem(bar, c.path), c.expected) << c.path.size() << " steps";
    }
    // The item the path reaches is the one linked to allways in SetUp.
    EXPECT_EQ(FindClientItem(bar, {L"メニュー", L"常に手前に表示"})->LinkedAction(), &allways);
    // FindCaptionItem searches one level and needs the whole caption: "時刻" alone is no match.
    EXPECT_EQ(FindCaptionItem(menu->Items(), L"時刻の同期"), &menu->Items()[3]);
    EXPECT_EQ(FindCaptionItem(menu->Items(), L"時刻"), nullptr);
}

// The list starts with one action and gets the three colours appended, so the call returns 4, the
// list's size afterwards. colorB's category has no "(&C)" and still matches. A null manager or an
// unknown category appends nothing, and the size stays at 4.
TEST_F(MenuBarRoutines, CollectCategoryActionsAppendsInListOrder) {
    std::vector<Action*> list{&other};
    EXPECT_EQ(CollectCategoryActions(list, &manager, L"ウィンドウカラー(&C)"), 4);
    EXPECT_EQ(list, (std::vector<Action*>{&other, &colorA, &colorB, &colorC}));
    EXPECT_EQ(CollectCategoryActions(list, nullptr, L"メニュー"), 4);
    EXPECT_EQ(CollectCategoryActions(list, &manager, L"ないもの"), 4);
}

// The offset counts from the anchor's index. Here the anchor sits at index 4, so offset 1 puts the
// new submenu at 5, right after the anchor, and offset 0 takes index 4 and pushes the anchor to 5.
TEST_F(MenuBarRoutines, InsertCategoryItemPlacesTheCategoryAfterTheAnchor) {
    ActionClientItem* anchor = FindClientItem(bar, {L"メニュー", L"常に手前に表示"});
    // The new item's caption is the category string exactly as passed, "(&C)" included. Its
    // children are the category's actions in list order.
    ActionClientItem* colors = InsertCategoryItem(manager, L"ウィンドウカラー(&C)", 1, anchor);
    ASSERT_NE(colors, nullptr);
    EXPECT_EQ(Children(*menu), "ページ切り替え(&P) - シンプルモードへ切り替え(&S) 時刻の同期(&T) 常に手前に表示(&A) "
                               "ウィンドウカラー(&C) オプション(&O)...");
    EXPECT_EQ(colors->Index(), 5);
    EXPECT_EQ(Children(*colors), "青 緑 赤");
    EXPECT_EQ(colors->Items()[1].LinkedAction(), &colorB);
    EXPECT_EQ(FindClientItem(bar, {L"メニュー", L"ウィンドウカラー", L"緑"}), &colors->Items()[1]);

    // Without an anchor there is nowhere to insert, and the call returns null.
    EXPECT_EQ(InsertCategoryItem(manager, L"メニュー", 1, nullptr), nullptr);
    ActionClientItem* before = InsertCategoryItem(manager, L"ページ", 0, anchor);
    EXPECT_EQ(before->Index(), 4);
    EXPECT_EQ(anchor->Index(), 5);
    // An unknown category still gets an item, with no children.
    ActionClientItem* last = InsertCategoryItem(manager, L"ないもの", 200, anchor);  // past the end: appended
    EXPECT_EQ(last->Index(), menu->Items().Count() - 1);
    EXPECT_EQ(last->Items().Count(), 0);
}

// ---- The tool bar

class ToolBar : public testing::Test {
protected:
    test::TestForm form{420, 40};
    Action simple, sync, allways;
    // Names of the actions that ran, in the order they ran, filled in by each action's OnExecute.
    std::vector<std::string> runs;
    ActionToolBar bar;

    void SetUp() override {
        struct {
            Action& action;
            const char* name;
            const wchar_t* caption;
            const wchar_t* hint;
            int image;
        } table[] = {
            {simple, "simple", L"シンプルモードへ切り替え(&S)", L"ウインドウ表示をシンプルモードへ切り替えます。", 2},
            {sync, "sync", L"時刻の同期(&T)", L"PC内部時計をインターネット時刻と同期させます。", 1},
            {allways, "allways", L"常に手前に表示(&A)", L"ウィンドウを常に手前に表示します。", 3},
        };
        for (auto& row : table) {
            row.action.SetCaption(row.caption);
            row.action.SetHint(row.hint);
            row.action.SetImageIndex(row.image);
            // The name is copied into the lambda, so the record does not depend on the table,
            // which ends with SetUp.
            row.action.OnExecute = [this, name = std::string(row.name)](Component*) { runs.push_back(name); };
        }
        // The bar is 400 by 26 at (5, 3) on a form 420 by 40. Item rectangles are in the bar's own
        // client coordinates.
        bar.Create({.parent = &form, .left = 5, .top = 3, .width = 400, .height = 26});
        bar.SetImages(&Buttons());
        bar.SetColorMap(TestColors);
        // Each button gets a caption of its own, shorter than its action's. The third keeps a
        // mark, "&手前に表示", to check that the mark is not painted.
        bar.Items().Add(simple).SetCaption(L"シンプルモード");
        bar.Items().Add(sync).SetCaption(L"時刻の同期");
        bar.Items().Add(allways).SetCaption(L"&手前に表示");
        // Lets the queued creation and layout messages run before any test measures or paints.
        Pump();
    }

    // Centre of a button in the bar's client coordinates, using integer halves.
    POINT Middle(int index) {
        const RECT r = bar.ItemRect(index);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // SendMessage returns only after the bar has handled the message, so a test can check state
    // right after the call.
    void Send(UINT msg, POINT p, WPARAM keys = 0) { SendMessageW(bar.Handle(), msg, keys, test::At(p.x, p.y)); }
    // The move comes first so that the bar sees the pointer over the button before the press, as
    // it would with a real mouse.
    void Click(POINT p) {
        Send(WM_MOUSEMOVE, p);
        Send(WM_LBUTTONDOWN, p, MK_LBUTTON);
        Send(WM_LBUTTONUP, p);
    }
    // Paints the bar straight into the surface's device context, so pixels can be read without
    // relying on the screen.
    void PaintInto(DibSurface& dib) { bar.PaintTo(dib.dc()); }
};

TEST_F(ToolBar, ButtonsStandInItemOrderWithTheirOwnCaptions) {
    for (int i = 0; i < 3; ++i) {
        const RECT r = bar.ItemRect(i);
        EXPECT_FALSE(IsRectEmpty(&r)) << i;
        // In a bar 26 high, every button leaves 2 pixels above it (top 2) and 2 below it (bottom
        // 24).
        EXPECT_EQ(r.top, 2);
        EXPECT_EQ(r.bottom, 24);
        if (i > 0) {
            EXPECT_GE(r.left, bar.ItemRect(i - 1).right) << i;
        }
    }
    // Captions are measured: the longer caption gets the wider button.
    const RECT a = bar.ItemRect(0), b = bar.ItemRect(1);
    EXPECT_GT(a.right - a.left, b.right - b.left);
    // The item's own caption leaves the action's caption untouched.
    EXPECT_EQ(simple.Caption(), L"シンプルモードへ切り替え(&S)");

    // A bar too short for its buttons cuts the last one at its end.
    bar.SetWidth(bar.ItemRect(2).left + 10);
    EXPECT_EQ(bar.ItemRect(2).right, bar.ClientWidth());
    EXPECT_EQ(bar.ItemRect(1).right, b.right);
}

TEST_F(ToolBar, AClickRunsTheActionOnlyWhenReleasedOnItsEnabledButton) {
    Click(Middle(1));
    EXPECT_EQ(runs, (std::vector<std::string>{"sync"}));

    // The press is on the first button and the release on the third. Neither button's action runs.
    Send(WM_MOUSEMOVE, Middle(0));
    Send(WM_LBUTTONDOWN, Middle(0), MK_LBUTTON);
    Send(WM_MOUSEMOVE, Middle(2), MK_LBUTTON);
    Send(WM_LBUTTONUP, Middle(2));  // released over another button: nothing
    EXPECT_EQ(runs.size(), 1u);

    // A disabled action's button ignores a full click. Enabling it again makes the click work.
    sync.SetEnabled(false);
    Click(Middle(1));
    EXPECT_EQ(runs.size(), 1u);
    sync.SetEnabled(true);
    Click(Middle(1));
    Click(Middle(2));
    EXPECT_EQ(runs, (std::vector<std::string>{"sync", "sync", "allways"}));
}

TEST_F(ToolBar, AHiddenActionsButtonMakesRoomForTheNext) {
    const RECT first = bar.ItemRect(0);
    // Hiding the action takes its button out of the layout: its rectangle becomes empty and the
    // next button moves into its place.
    simple.SetVisible(false);
    RECT gone = bar.ItemRect(0);
    EXPECT_TRUE(IsRectEmpty(&gone));
    EXPECT_EQ(bar.ItemRect(1).left, first.left);
    // The click lands where the first button used to be, and it runs sync, whose button is there
    // now.
    Click({first.left + 3, 12});
    EXPECT_EQ(runs, (std::vector<std::string>{"sync"}));
    simple.SetVisible(true);
    EXPECT_EQ(bar.ItemRect(0).left, first.left);
    EXPECT_GT(bar.ItemRect(1).left, first.left);
}

TEST_F(ToolBar, TheImageFollowsTheActionsImageIndexAndIsRepainted) {
    // Colours unique to the grey pin and to the coloured pin. ASSERT_NE makes sure the two can be
    // told apart before anything depends on them.
    const COLORREF grey = PixelOf(3, 11, 5), red = PixelOf(4, 11, 5);
    ASSERT_NE(grey, red);
    const RECT r = bar.ItemRect(2);
    DibSurface before(bar.Width(), bar.Height());
    PaintInto(before);
    EXPECT_TRUE(Contains(before, r, grey));
    EXPECT_FALSE(Contains(before, r, red));

    // Clears any pending repaint, so that an update region found afterwards can only come from the
    // image change.
    ValidateRect(bar.Handle(), nullptr);
    allways.SetImageIndex(4);
    RECT update{}, part{};
    ASSERT_TRUE(GetUpdateRect(bar.Handle(), &update, FALSE));
    // The invalidated area must cover at least part of the third button.
    EXPECT_TRUE(IntersectRect(&part, &update, &r));
    DibSurface after(bar.Width(), bar.Height());
    PaintInto(after);
    EXPECT_TRUE(Contains(after, r, red));
    EXPECT_FALSE(Contains(after, r, grey));
}

TEST_F(ToolBar, TheColourMapPaintsBackgroundHoverPressAndCheck) {
    const RECT r = bar.ItemRect(1);
    auto paint = [&] {
        auto dib = std::make_unique<DibSurface>(bar.Width(), bar.Height());
        PaintInto(*dib);
        return dib;
    };
    // With nothing hovered, the empty end of the bar, its corner and the inside of a button all
    // show the plain colour.
    auto idle = paint();
    EXPECT_EQ(idle->Pixel(bar.Width() - 2, 12), TestColors.color);
    EXPECT_EQ(idle->Pixel(r.left + 1, r.top + 1), TestColors.color);
    EXPECT_EQ(idle->Pixel(0, 0), TestColors.color);

    // Hover draws the frame colour on the button's outer pixels and the highlight colour just
    // inside them.
    Send(WM_MOUSEMOVE, Middle(1));
    auto hot = paint();
    EXPECT_EQ(hot->Pixel(r.left, r.top), TestColors.frameColor);
    EXPECT_EQ(hot->Pixel(r.right - 1, r.bottom - 1), TestColors.frameColor);
    EXPECT_EQ(hot->Pixel(r.left + 1, r.top + 1), TestColors.highlightColor);

    // While the mouse button is held down, the inside turns to the selected colour.
    Send(WM_LBUTTONDOWN, Middle(1), MK_LBUTTON);
    auto pressed = paint();
    EXPECT_EQ(pressed->Pixel(r.left + 1, r.top + 1), TestColors.btnSelectedColor);
    Send(WM_LBUTTONUP, Middle(1));
    // The pointer moves to the empty end so that, below, only the checked state decides how the
    // button looks.
    Send(WM_MOUSEMOVE, {bar.Width() - 2, 12});

    // A checked action's button keeps the frame and the selected fill with no pointer on it.
    sync.SetChecked(true);
    auto checked = paint();
    EXPECT_EQ(checked->Pixel(r.left, r.top), TestColors.frameColor);
    EXPECT_EQ(checked->Pixel(r.left + 1, r.top + 1), TestColors.btnSelectedColor);

    ActionBarColorMap other = TestColors;
    other.color = RGB(10, 120, 60);
    // A new colour map applies from the next paint on.
    bar.SetColorMap(other);
    EXPECT_EQ(paint()->Pixel(bar.Width() - 2, 12), other.color);
}

TEST_F(ToolBar, AButtonShowsItsActionsHint) {
    // Hovering a button makes its action's hint the application's hint.
    Send(WM_MOUSEMOVE, Middle(1));
    EXPECT_EQ(App().Hint(), L"PC内部時計をインターネット時刻と同期させます。");
    sync.SetHint(L"新しい");
    // The pointer leaves the button and comes back, and then shows the hint as the action has it
    // now.
    Send(WM_MOUSEMOVE, Middle(2));
    Send(WM_MOUSEMOVE, Middle(1));
    EXPECT_EQ(App().Hint(), L"新しい");
    // Empty space on the bar clears the hint.
    Send(WM_MOUSEMOVE, {bar.Width() - 2, 12});
    EXPECT_EQ(App().Hint(), L"");
}

// ---- The menu bar

class MenuBar : public testing::Test {
protected:
    test::TestForm form{300, 120};
    // A control on the same form that takes the keys, so tests can see which keys the bar lets
    // through.
    WinControl field;
    ActionList list;
    Action pages[2], simple, normal, sync, allways, option, exit;
    std::vector<std::string> runs;
    RecordingMenuBar bar;

    void SetUp() override {
        struct {
            Action& action;
            const wchar_t* caption;
        } table[] = {
            {pages[0], L"タイマー(&T)"}, {pages[1], L"船・飛空挺(&S)"}, {simple, L"シンプルモードへ切り替え(&S)"},
            {normal, L"通常モードへ切り替え(&N)"}, {sync, L"時刻の同期(&T)"}, {allways, L"常に手前に表示(&A)"},
            {option, L"オプション(&O)..."}, {exit, L"終了(&X)"},
        };
        for (auto& row : table) {
            row.action.SetCaption(row.caption);
            row.action.OnExecute = [this, c = Utf8FromWide(row.caption)](Component*) { runs.push_back(c); };
            list.Add(row.action);
        }
        // The two page actions share group 1, so checking one clears the other, as the second
        // expected menu shows.
        for (Action& p : pages) p.SetGroupIndex(1);
        pages[0].SetChecked(true);
        // These states show up in FullMenu: normal is left out, allways gets "[x]", and option
        // gets "(off)".
        normal.SetVisible(false);
        allways.SetChecked(true);
        option.SetEnabled(false);

        field.Create({.parent = &form, .left = 10, .top = 60, .width = 80, .height = 20});
        // Alt itself always reaches the control; only the keys after it are of interest.
        field.OnKeyDown = [this](Component*, WORD& key, TShiftState) {
            if (key != VK_MENU) keys.push_back(key);
        };
        bar.Create({.parent = &form, .left = 7, .top = 3, .width = 86, .height = 26});
        bar.SetImages(&Buttons());
        bar.SetColorMap(TestColors);
        ActionClientItem& menu = bar.Items().Add();
        menu.SetCaption(L"メニュー(&M)");
        menu.SetImageIndex(0);
        ActionClientItem& paging = menu.Items().Add();
        paging.SetCaption(L"ページ切り替え(&P)");
        for (Action& p : pages) paging.Items().Add(p);
        menu.Items().AddSeparator();
        for (Action* a : {&simple, &normal, &sync, &allways, &option}) menu.Items().Add(*a);
        menu.Items().AddSeparator();
        menu.Items().Add(exit);
        Pump();
    }

    // Virtual keys that reached the field, in the order they arrived.
    std::vector<WORD> keys;

    void Post(HWND window, UINT msg, WPARAM key, bool alt, bool up = false) {
        // The key message's lParam: repeat count 1, bit 29 set for the Alt context, and bits 30
        // and 31 set for a key going up. The Pump that follows handles the posted message before
        // the call returns.
        LPARAM lParam = 1 | (alt ? (1 << 29) : 0) | (up ? (3u << 30) : 0);
        PostMessageW(window, msg, key, lParam);
        Pump();
    }
    // The same move, press and release as the tool bar's Click, aimed at item 0. Because the calls
    // are sent, TrackMenu and its during hook have finished when this returns.
    void ClickMenu() {
        const RECT r = bar.ItemRect(0);
        const LPARAM at = test::At((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        SendMessageW(bar.Handle(), WM_MOUSEMOVE, 0, at);
        SendMessageW(bar.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(bar.Handle(), WM_LBUTTONUP, 0, at);
    }
};

// What Describe gives for SetUp's menu. normal is hidden, so it does not appear.
constexpr const char* FullMenu =
    "ページ切り替え(&P){タイマー(&T)[x] 船・飛空挺(&S)} | シンプルモードへ切り替え(&S) 時刻の同期(&T) "
    "常に手前に表示(&A)[x] オプション(&O)...(off) | 終了(&X)";

TEST_F(MenuBar, APressOpensTheMenuRightUnderTheItem) {
    ClickMenu();
    ASSERT_EQ(bar.tracks.size(), 1u);
    const RECT r = bar.ItemRect(0);
    // The bottom-left corner of the item is put into the form's client coordinates through the
    // bar's position, then into screen coordinates. The menu is expected to open right there,
    // under the item.
    POINT expected{bar.Left() + r.left, bar.Top() + r.bottom};
    ClientToScreen(form.Handle(), &expected);
    EXPECT_EQ(bar.tracks[0].at.x, expected.x);
    EXPECT_EQ(bar.tracks[0].at.y, expected.y);
    EXPECT_FALSE(bar.tracks[0].byKeyboard);
    // In the loop while tracking, and out of it once TrackMenu has returned.
    EXPECT_TRUE(bar.tracks[0].inMenuLoop);
    EXPECT_FALSE(bar.InMenuLoop());
    EXPECT_EQ(bar.tracks[0].menu, FullMenu);

    // The menu is built afresh for each opening. Here normal replaces simple, and the check moves
    // from the first page to the second.
    normal.SetVisible(true);
    simple.SetVisible(false);
    pages[1].SetChecked(true);
    ClickMenu();
    ASSERT_EQ(bar.tracks.size(), 2u);
    EXPECT_EQ(bar.tracks[1].menu,
              "ページ切り替え(&P){タイマー(&T) 船・飛空挺(&S)[x]} | 通常モードへ切り替え(&N) 時刻の同期(&T) "
              "常に手前に表示(&A)[x] オプション(&O)...(off) | 終了(&X)");
}

// The drop-down, in the system's own menu loop, shows each action's picture beside its entry on
// the entry's own ground, the selected entry's too; an entry without one has none, and its
// caption still fits.
TEST_F(MenuBar, TheMenuShowsTheActionsPicturesOnItsGround) {
    // Sets pictures on the first three actions. option and exit have none, which the -1 entries
    // below check.
    simple.SetImageIndex(2);
    sync.SetImageIndex(1);
    allways.SetImageIndex(3);
    std::unique_ptr<test::MenuShot> shot, selected;
    // Runs the real pop-up. TimedSteps spaces out a first shot, three Down keys and a second shot.
    // The first Down selects the pages entry, the second skips the separator to simple, and the
    // third reaches sync.
    bar.during = [&](PopupMenu& menu) {
        auto key = [this](WORD k) { return [this, k] { PostMessageW(form.Handle(), WM_KEYDOWN, k, 0); }; };
        test::TimedSteps steps({[&] { shot = test::MenuShot::Take(); }, key(VK_DOWN), key(VK_DOWN), key(VK_DOWN),
                                [&] { selected = test::MenuShot::Take(); }});
        menu.Popup(form.Handle(), {form.Left() + 10, form.Top() + 30});
    };
    ClickMenu();
    ASSERT_TRUE(shot && selected);
    test::LookAt(selected->Pixels(), L"menu_pictures.png");
    // No black square of 5 pixels or more anywhere in the open menu.
    EXPECT_LT(shot->LargestBlackSquare(), 5);
    const struct {
        const wchar_t* caption;
        int picture;
    } entries[] = {{L"シンプルモードへ切り替え(&S)", 2}, {L"時刻の同期(&T)", 1}, {L"常に手前に表示(&A)", 3},
                   {L"オプション(&O)...", -1}, {L"終了(&X)", -1}};
    for (const auto& e : entries) {
        const test::MenuShot::Entry* entry = shot->Find(e.caption);
        ASSERT_NE(entry, nullptr) << Utf8FromWide(e.caption);
        // Each of the three pictures is found beside its own entry only, and not at all beside the
        // entries that have none.
        for (int image : {1, 2, 3})
            EXPECT_EQ(shot->FindPicture(*entry, Buttons()[image]).has_value(), image == e.picture)
                << Utf8FromWide(e.caption) << " " << image;
        const auto [left, right] = shot->Ink(*entry);
        // The caption's ink is at least as wide as the caption measures, within a pixel, and it
        // ends inside the entry, so the picture column has not pushed it out.
        EXPECT_GE(right - left, test::MenuCaptionInk(e.caption) - 1) << Utf8FromWide(e.caption);
        EXPECT_LT(right, entry->rect.right) << Utf8FromWide(e.caption);
    }
    // The third entry selected: its picture on the selection's colour.
    const test::MenuShot::Entry* sync = selected->Find(L"時刻の同期(&T)");
    ASSERT_NE(sync, nullptr);
    // The selected entry's ground differs from the one it has when not selected, and its picture
    // is still drawn on it.
    EXPECT_NE(selected->Ground(*sync), shot->Ground(*shot->Find(L"時刻の同期(&T)")));
    EXPECT_TRUE(selected->FindPicture(*sync, Buttons()[1]).has_value());
}

TEST_F(MenuBar, TheChosenItemRunsItsAction) {
    // Clicks entries of the recorded menu while it counts as open. Actions run in click order, and
    // the disabled option is skipped.
    bar.during = [](PopupMenu& menu) {
        FindMenuItem(menu.Items(), L"時刻の同期(&T)")->Click();
        FindMenuItem(menu.Items(), L"船・飛空挺(&S)")->Click();
        FindMenuItem(menu.Items(), L"オプション(&O)...")->Click();  // disabled: nothing
    };
    ClickMenu();
    EXPECT_EQ(runs, (std::vector<std::string>{"時刻の同期(&T)", "船・飛空挺(&S)"}));
}

TEST_F(MenuBar, AnItemThatWentWhileTheMenuWasOpenDoesNotRun) {
    // An action added as the last child, index 9, after exit.
    auto colour = std::make_unique<Action>();
    colour->SetCaption(L"青");
    colour->OnExecute = [this](Component*) { runs.push_back("青"); };
    bar.Items()[0].Items().Add(*colour);
    bar.during = [&](PopupMenu& menu) {
        colour.reset();  // the colour actions are rebuilt while the menu is up
        FindMenuItem(menu.Items(), L"青")->Click();
        // Index 4 is sync's item: paging, separator, simple, normal, sync. Its entry in the menu
        // that is already built must not run once the item is gone.
        bar.Items()[0].Items().Delete(4);
        FindMenuItem(menu.Items(), L"時刻の同期(&T)")->Click();
    };
    ClickMenu();
    EXPECT_TRUE(runs.empty());
}

TEST_F(MenuBar, TheOpenItemIsDrawnSelected) {
    const RECT r = bar.ItemRect(0);
    COLORREF open = 0, frame = 0;
    // Paints the bar while its menu is up, so the item's open look is captured.
    bar.during = [&](PopupMenu&) {
        DibSurface dib(bar.Width(), bar.Height());
        bar.PaintTo(dib.dc());
        open = dib.Pixel(r.left + 1, r.top + 1);
        frame = dib.Pixel(r.left, r.top);
    };
    ClickMenu();
    EXPECT_EQ(open, TestColors.btnSelectedColor);
    EXPECT_EQ(frame, TestColors.frameColor);
    DibSurface after(bar.Width(), bar.Height());
    bar.PaintTo(after.dc());
    // After the menu closes the pointer still rests on the item, so it shows the highlight. The
    // far end of the bar keeps the plain colour.
    EXPECT_EQ(after.Pixel(r.left + 1, r.top + 1), TestColors.highlightColor);  // the pointer is still on it
    EXPECT_EQ(after.Pixel(bar.Width() - 1, 1), TestColors.color);
}

TEST_F(MenuBar, AltWithTheAcceleratorOpensTheMenuFromAnyControlOfTheForm) {
    // Posted to the field, not to the bar. The bar still picks up Alt with its item's accelerator
    // and opens the menu as if from the keyboard.
    Post(field.Handle(), WM_SYSKEYDOWN, 'M', true);
    ASSERT_EQ(bar.tracks.size(), 1u);
    EXPECT_TRUE(bar.tracks[0].byKeyboard);
    EXPECT_EQ(bar.tracks[0].menu, FullMenu);
    EXPECT_TRUE(keys.empty());  // swallowed

    Post(field.Handle(), WM_SYSKEYDOWN, VK_F5, true);  // not an accelerator: the control gets it
    Post(field.Handle(), WM_KEYDOWN, 'M', false);      // M without Alt: typed
    EXPECT_EQ(keys, (std::vector<WORD>{VK_F5, 'M'}));
    EXPECT_EQ(bar.tracks.size(), 1u);

    // A hidden bar stops taking its keys, so Alt+M reaches the field as any other key would.
    bar.Hide();  // simple mode hides the bar, and its keys with it
    Post(field.Handle(), WM_SYSKEYDOWN, 'M', true);
    EXPECT_EQ(bar.tracks.size(), 1u);
    EXPECT_EQ(keys.back(), 'M');
}

TEST_F(MenuBar, KeysOfAnotherFormAreNotTheBars) {
    // A second form, whose keys are none of the bar's business.
    test::TestForm second{100, 50, 400, 40};
    WinControl other;
    other.Create({.parent = &second, .width = 40, .height = 20});
    std::vector<WORD> got;
    other.OnKeyDown = [&](Component*, WORD& key, TShiftState) { got.push_back(key); };
    Post(other.Handle(), WM_SYSKEYDOWN, 'M', true);
    EXPECT_TRUE(bar.tracks.empty());
    EXPECT_EQ(got, (std::vector<WORD>{'M'}));
}

TEST_F(MenuBar, ATapOfAltWaitsForDownOrTheAccelerator) {
    const RECT r = bar.ItemRect(0);
    // Alt pressed and released with nothing in between is a tap. It puts the bar in its loop and
    // highlights the first item before any menu opens.
    Post(field.Handle(), WM_SYSKEYDOWN, VK_MENU, true);
    Post(field.Handle(), WM_SYSKEYUP, VK_MENU, false, true);
    EXPECT_TRUE(bar.InMenuLoop());
    DibSurface armed(bar.Width(), bar.Height());
    bar.PaintTo(armed.dc());
    EXPECT_EQ(armed.Pixel(r.left + 1, r.top + 1), TestColors.highlightColor);
    // Down opens the menu from the keyboard and ends the waiting state. The field gets nothing.
    Post(field.Handle(), WM_KEYDOWN, VK_DOWN, false);
    ASSERT_EQ(bar.tracks.size(), 1u);
    EXPECT_TRUE(bar.tracks[0].byKeyboard);
    EXPECT_FALSE(bar.InMenuLoop());
    EXPECT_TRUE(keys.empty());

    // Escape leaves the bar; the keys then reach the control again.
    Post(field.Handle(), WM_SYSKEYDOWN, VK_MENU, true);
    Post(field.Handle(), WM_SYSKEYUP, VK_MENU, false, true);
    Post(field.Handle(), WM_KEYDOWN, VK_ESCAPE, false);
    EXPECT_FALSE(bar.InMenuLoop());
    Post(field.Handle(), WM_KEYDOWN, 'Q', false);
    EXPECT_EQ(keys, (std::vector<WORD>{'Q'}));

    Post(field.Handle(), WM_SYSKEYDOWN, VK_MENU, true);
    Post(field.Handle(), WM_SYSKEYUP, VK_MENU, false, true);
    // After a tap, M alone opens the menu, because the bar is already waiting for an accelerator.
    Post(field.Handle(), WM_KEYDOWN, 'M', false);
    EXPECT_EQ(bar.tracks.size(), 2u);

    // Alt held for another key is no tap.
    Post(field.Handle(), WM_SYSKEYDOWN, VK_MENU, true);
    Post(field.Handle(), WM_SYSKEYDOWN, VK_F5, true);
    Post(field.Handle(), WM_SYSKEYUP, VK_MENU, false, true);
    EXPECT_FALSE(bar.InMenuLoop());
    EXPECT_EQ(bar.tracks.size(), 2u);
}

// The system's own menu loop: opened from the keyboard its first item is selected, and Enter
// runs that item's action.
TEST(MenuBarPopup, TheSystemMenuRunsTheChosenAction) {
    test::TestForm form{200, 60};
    ActionMainMenuBar bar;
    bar.Create({.parent = &form, .width = 86, .height = 26});
    // hidden comes first and is not shown, so the entry selected first is sync.
    Action hidden, sync, exit;
    hidden.SetCaption(L"通常モードへ切り替え(&N)");
    hidden.SetVisible(false);
    sync.SetCaption(L"時刻の同期(&T)");
    exit.SetCaption(L"終了(&X)");
    std::vector<std::string> runs;
    sync.OnExecute = [&](Component*) { runs.push_back("sync"); };
    exit.OnExecute = [&](Component*) { runs.push_back("exit"); };
    ActionClientItem& menu = bar.Items().Add();
    menu.SetCaption(L"メニュー(&M)");
    menu.Items().Add(hidden);
    menu.Items().Add(sync);
    menu.Items().Add(exit);
    // The timer callbacks are capture-free lambdas turned into plain TIMERPROC pointers, so the
    // window they post to has to be static.
    static HWND owner;
    owner = form.Handle();
    // While the menu loop runs: Enter, and a way out should the menu not take it.
    const UINT_PTR enter = SetTimer(nullptr, 0, 200, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        PostMessageW(owner, WM_KEYDOWN, VK_RETURN, 0);
    });
    // After 3 s the menu is closed anyway, so OpenMenu cannot block the test for good.
    const UINT_PTR away = SetTimer(nullptr, 0, 3000, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        EndMenu();
    });
    // Blocks in the system's menu loop until an entry is chosen or the menu is closed. The timers
    // are killed afterwards in case they have not fired yet.
    bar.OpenMenu(0, true);
    KillTimer(nullptr, enter);
    KillTimer(nullptr, away);
    EXPECT_EQ(runs, (std::vector<std::string>{"sync"}));
    EXPECT_FALSE(bar.InMenuLoop());
}

// Each bar hears the keys of its own form while it lives, and no longer.
TEST(MenuBarKeys, TheKeysAreLetGoWithTheBar) {
    // Members are destroyed in reverse order, so the bar goes before its form. one.bar.reset()
    // destroys a bar early while its form stays.
    struct Window {
        test::TestForm form{200, 60};
        WinControl field;
        std::vector<WORD> keys;
        std::unique_ptr<RecordingMenuBar> bar = std::make_unique<RecordingMenuBar>();
        Action exit;
        Window() {
            field.Create({.parent = &form, .top = 30, .width = 40, .height = 20});
            field.OnKeyDown = [this](Component*, WORD& key, TShiftState) { keys.push_back(key); };
            bar->Create({.parent = &form, .width = 86, .height = 26});
            ActionClientItem& menu = bar->Items().Add();
            menu.SetCaption(L"メニュー(&M)");
            menu.Items().Add(exit);
        }
        void AltM() {
            // Alt+M posted to the field, with repeat count 1 and the Alt context bit 29.
            PostMessageW(field.Handle(), WM_SYSKEYDOWN, 'M', 1 | (1 << 29));
            Pump();
        }
    } one, two;
    one.AltM();
    two.AltM();
    EXPECT_EQ(one.bar->tracks.size(), 1u);
    EXPECT_EQ(two.bar->tracks.size(), 1u);
    // With its bar gone, one's field gets M as a plain key, while two's bar still opens its menu.
    one.bar.reset();
    one.AltM();
    two.AltM();
    EXPECT_EQ(one.keys, (std::vector<WORD>{'M'}));
    EXPECT_EQ(two.bar->tracks.size(), 2u);
    two.bar.reset();
    two.AltM();
    EXPECT_EQ(two.keys, (std::vector<WORD>{'M'}));
}

// A loop that takes keys out of the queue only to drop them (a wait holding input back) knows
// nothing of the bars: what it drops neither opens a menu nor leaves the bar waiting for a key.
TEST(MenuBarKeys, KeysTakenOutOfTheQueueAndDroppedAreNoneOfTheBars) {
    test::TestForm form{200, 60};
    WinControl field;
    field.Create({.parent = &form, .top = 30, .width = 40, .height = 20});
    RecordingMenuBar bar;
    bar.Create({.parent = &form, .width = 86, .height = 26});
    Action exit;
    ActionClientItem& menu = bar.Items().Add();
    menu.SetCaption(L"メニュー(&M)");
    menu.Items().Add(exit);
    // Bit 29 marks Alt held. KF_REPEAT and KF_UP shifted up become bits 30 and 31, the previous
    // state and transition state of a key that goes up.
    const LPARAM alt = LPARAM(KF_ALTDOWN) << 16, up = LPARAM(KF_REPEAT | KF_UP) << 16;
    const struct {
        const char* name;
        std::vector<std::pair<UINT, WPARAM>> keys;
        LPARAM flags;
    } cases[] = {
        {"Alt+M", {{WM_SYSKEYDOWN, VK_MENU}, {WM_SYSKEYDOWN, 'M'}, {WM_SYSKEYUP, 'M'}, {WM_KEYUP, VK_MENU}}, alt},
        {"a tap of Alt", {{WM_SYSKEYDOWN, VK_MENU}, {WM_KEYUP, VK_MENU}}, alt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [message, key] : c.keys)
            PostMessageW(field.Handle(), message, key, 1 | c.flags | (message == WM_KEYUP || message == WM_SYSKEYUP ? up : 0));
        // Removes every key message without dispatching it. The bar never sees these keys, and the
        // Pump after it finds no key message left to handle.
        MSG dropped;
        while (PeekMessageW(&dropped, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
        }
        Pump();
        // The cases run one after the other on the same bar, so the second also checks that the
        // first left nothing behind.
        EXPECT_TRUE(bar.tracks.empty());
        EXPECT_FALSE(bar.InMenuLoop());
    }
}

// ---- A look at the bars

// The menu bar and the tool bar on the window's light body, idle and with the pin on, an item
// under the pointer and the menu open. With LH_PAGE_SHOTS naming a folder the picture is written
// there as bars.png.
TEST(ActionBarsShot, BarsOnTheWindowBody) {
    constexpr COLORREF Body = 0xF7DED6;
    // The three colours are all the body colour, so the bars blend into the window. frameColor is
    // left at its default and is the only colour that differs.
    const ActionBarColorMap map{.color = Body, .highlightColor = Body, .btnSelectedColor = Body};
    test::TestForm form{420, 70};
    Action simple, sync, allways, exit;
    simple.SetCaption(L"シンプルモードへ切り替え(&S)");
    simple.SetImageIndex(2);
    sync.SetCaption(L"時刻の同期(&T)");
    sync.SetImageIndex(1);
    allways.SetCaption(L"常に手前に表示(&A)");
    allways.SetImageIndex(3);
    RecordingMenuBar menus[2];
    ActionToolBar tools[2];
    for (int row = 0; row < 2; ++row) {
        RecordingMenuBar& mbr = menus[row];
        // Row 1 sits 33 pixels below row 0. Each tool bar starts where its menu bar ends.
        mbr.Create({.parent = &form, .left = 3, .top = 3 + 33 * row, .width = 86, .height = 26});
        mbr.SetImages(&Buttons());
        mbr.SetColorMap(map);
        ActionClientItem& menu = mbr.Items().Add();
        menu.SetCaption(L"メニュー(&M)");
        menu.SetImageIndex(0);
        menu.Items().Add(exit);
        ActionToolBar& tbr = tools[row];
        tbr.Create({.parent = &form, .left = mbr.Left() + mbr.Width(), .top = mbr.Top(), .width = 320, .height = 26});
        tbr.SetImages(&Buttons());
        tbr.SetColorMap(map);
        tbr.Items().Add(simple).SetCaption(L"シンプルモード");
        tbr.Items().Add(sync).SetCaption(L"時刻の同期");
        tbr.Items().Add(allways).SetCaption(L"&手前に表示");
    }
    Pump();

    DibSurface shot(form.Width(), form.Height(), Body);
    // Moves the viewport origin to the bar's place on the form, so that PaintTo's client
    // coordinates land at the right spot on the shot, and then restores it.
    auto paint = [&](WinControl& bar) {
        POINT old;
        SetViewportOrgEx(shot.dc(), bar.Left(), bar.Top(), &old);
        bar.PaintTo(shot.dc());
        SetViewportOrgEx(shot.dc(), old.x, old.y, nullptr);
    };
    paint(menus[0]);
    paint(tools[0]);
    const RECT syncRect = tools[0].ItemRect(1);
    // Row 0 is painted idle and then again with the pointer over sync. The second paint covers the
    // first.
    SendMessageW(tools[0].Handle(), WM_MOUSEMOVE, 0, test::At(syncRect.left + 5, 12));
    paint(tools[0]);

    // Row 1 shows the coloured pin checked. The press alone opens its menu, and the during hook
    // paints it then.
    allways.SetImageIndex(4);
    allways.SetChecked(true);
    menus[1].during = [&](PopupMenu&) { paint(menus[1]); };
    const RECT menuRect = menus[1].ItemRect(0);
    SendMessageW(menus[1].Handle(), WM_LBUTTONDOWN, MK_LBUTTON, test::At(menuRect.left + 5, 12));
    paint(tools[1]);

    const RECT pin = tools[1].ItemRect(2);
    RECT onShot = pin;
    // Moves the pin's rectangle from the bar's coordinates to the form's, the coordinates the shot
    // uses.
    OffsetRect(&onShot, tools[1].Left(), tools[1].Top());
    EXPECT_TRUE(Contains(shot, onShot, PixelOf(4, 11, 5)));
    // _wgetenv gives null when the variable is not set, and then no file is written.
    if (const wchar_t* folder = _wgetenv(L"LH_PAGE_SHOTS")) {
        EXPECT_TRUE(test::WritePng(std::wstring(folder) + L"\\bars.png", shot)) << "cannot write the picture";
    }
}

}  // namespace
}  // namespace lh::ui
