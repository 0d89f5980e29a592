// The weekday and moon pop-ups in-process: first each form on its own with a fake host and a
// fake clock (what it shows, its count-down, closing), then with the header's side, HeaderPopups,
// on a stand-in clock window that has the header's panels, icons and captions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "clock/core/GameData.h"
#include "clock/ui/HeaderPopups.h"
#include "clock/ui/frmMoon.h"
#include "clock/ui/frmWeek.h"
#include "platform/Text.h"
#include "tests/host/core/FakeTimeSource.h"
#include "tests/host/ui/PageMoments.h"
#include "tests/win/platform/UiTestSupport.h"
#include "tests/win/ui/PngFile.h"

namespace lh::test {
namespace {

// Converts a UTF-8 name from the game data to a wide string, so it can be compared with the hints
// and captions of the moon pop-up.
std::wstring W(std::string_view Utf8) { return WideFromUtf8(Utf8); }

// The desktop's work area in screen coordinates. The placement test needs it to check that a
// pop-up near the right and bottom edges is pushed back inside.
RECT WorkArea() {
    RECT r{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0);
    return r;
}

// Reads only the extended-style bit. The tests use it to see whether the main window has left the
// top band or returned to it.
bool TopMost(HWND Window) { return (GetWindowLongPtrW(Window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// Sends the button-down and button-up messages synchronously, in the client coordinates of Window.
// A right-button press passes MK_RBUTTON and gets WM_RBUTTONUP. The final Pump runs whatever the
// handlers posted (hiding, activation) before the caller looks at the result.
void Press(HWND Window, POINT At, UINT Down = WM_LBUTTONDOWN) {
    SendMessageW(Window, Down, Down == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, MAKELPARAM(At.x, At.y));
    SendMessageW(Window, Down == WM_LBUTTONDOWN ? WM_LBUTTONUP : WM_RBUTTONUP, 0, MAKELPARAM(At.x, At.y));
    Pump();
}

// The centre of a control in its parent's client coordinates. For the header's weekday icon (left
// 266, top 6, 32 by 32) this gives (282, 22) on pnlTime.
POINT Inside(const ui::Control& C) { return {C.Left() + C.Width() / 2, C.Top() + C.Height() / 2}; }

// Pixels of a painted rectangle whose colour is far from any grey.
int ColouredPixels(const DibSurface& Dib, const RECT& R) {
    // A pixel counts when its brightest and dullest channels differ by more than 40. Greys, black
    // and white have equal channels and never count. Frame colour 0x2080C0 (R 0xC0, B 0x20)
    // differs by 160 and does.
    int hits = 0;
    for (int y = R.top; y < R.bottom; ++y)
        for (int x = R.left; x < R.right; ++x) {
            const COLORREF c = Dib.Pixel(x, y);
            const int hi = std::max({GetRValue(c), GetGValue(c), GetBValue(c)});
            const int lo = std::min({GetRValue(c), GetGValue(c), GetBValue(c)});
            hits += hi - lo > 40;
        }
    return hits;
}

// The form with its panel painted into Dib; with a name, written as a PNG into the folder
// LH_PAGE_SHOTS names (if any).
void Shoot(PopupForm& Form, ui::WinControl& Panel, DibSurface& Dib, const wchar_t* Name = nullptr) {
    // The form paints itself first. The panel is a child window with its own client coordinates,
    // so the viewport origin is moved to the panel's offset while it paints. The old origin is
    // then restored, so later drawing on the DC is not shifted.
    Form.PaintTo(Dib.dc());
    POINT origin;
    SetViewportOrgEx(Dib.dc(), Panel.Left(), Panel.Top(), &origin);
    Panel.PaintTo(Dib.dc());
    SetViewportOrgEx(Dib.dc(), origin.x, origin.y, nullptr);
    // _wgetenv returns null when the variable is unset. In that case, and when no Name is given,
    // only the DIB is filled and nothing is written.
    const wchar_t* folder = _wgetenv(L"LH_PAGE_SHOTS");
    if (Name && folder) {
        EXPECT_TRUE(WritePng(std::wstring(folder) + L"\\" + Name, Dib)) << "cannot write " << folder;
    }
}

// Turns a control's rectangle, given relative to the panel, into form coordinates. These match the
// layout Shoot paints into the DIB. An icon at left 7 on a panel at top 17 starts at form x 7, y
// 17 + its top.
RECT InForm(const ui::Control& Panel, const ui::Control& C) {
    return {Panel.Left() + C.Left(), Panel.Top() + C.Top(), Panel.Left() + C.Left() + C.Width(),
            Panel.Top() + C.Top() + C.Height()};
}

// Answers the pop-ups' questions from plain fields that each test sets. It records every
// SetMainTopMost and ClearShown call in order, so a test can check both how many calls came and
// their values.
class FakeHost : public PopupHost {
public:
    int32_t Weekday() const override { return weekday; }
    int32_t MoonPhase() const override { return phase; }
    const ui::ImageList& WeekdayIcons() const override { return week; }
    const ui::ImageList& MoonPictures() const override { return moon; }
    bool AlwaysOnTop() const override { return onTop; }
    void SetMainTopMost(bool TopMost) override { topMost.push_back(TopMost); }
    void ClearShown(PopupKind Kind) override { cleared.push_back(Kind); }

    int32_t weekday = 0, phase = 0;
    // Both lists are cut from strip resources of the test executable into 32-pixel cells. The
    // forms' pictures are compared with these cells by identity.
    ui::ImageList week = ui::ImageList::FromStripResource(GetModuleHandleW(nullptr), L"WEEKDAYS", 32);
    ui::ImageList moon = ui::ImageList::FromStripResource(GetModuleHandleW(nullptr), L"MOONPHASES", 32);
    bool onTop = false;
    std::vector<bool> topMost;
    std::vector<PopupKind> cleared;
};

// A pop-up shown without being activated: with no window manager, Wine waits two seconds
// whenever an active window goes. The tests that need the activation use the forms as they are.
template <class Popup>
class Quiet : public Popup {
public:
    using Popup::Popup;

protected:
    // SW_SHOWNA shows the window without activating it. SW_HIDE hides it when Visible() is false.
    void ApplyVisible() override { ShowWindow(this->Handle(), this->Visible() ? SW_SHOWNA : SW_HIDE); }
};

class PopupFormTest : public ::testing::Test {
protected:
    // Copies only the UTC time and the bias of the moment. These are what the forms read from the
    // clock for their count-downs.
    void SetClock(const Moment& M) {
        clock.Utc = M.Now.Utc;
        clock.Bias = M.Now.Bias;
    }
    // As the header opens a pop-up, at a place of the screen.
    void Open(PopupForm& Form, int Left = 60, int Top = 60) {
        // Keeps the form's designed size and moves it to the given place. Popup then shows it, and
        // Pump lets the messages queued by showing run before the test checks anything.
        Form.SetBounds(Left, Top, Form.Width(), Form.Height());
        Form.Popup(0xB24801);
        Pump();
    }

    FakeTimeSource clock;
    FakeHost host;
};

// ---- the header's picture lists

std::vector<COLORREF> Pixels(const ui::Picture& Cell) {
    // Reads the cell pixel by pixel through a memory DC that has the cell's bitmap selected. The
    // old object is selected back before DeleteDC, so the bitmap is not left selected into a DC
    // being destroyed.
    std::vector<COLORREF> pixels;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, Cell.Bitmap());
    for (int y = 0; y < Cell.Height(); ++y)
        for (int x = 0; x < Cell.Width(); ++x) pixels.push_back(GetPixel(dc, x, y));
    SelectObject(dc, old);
    DeleteDC(dc);
    return pixels;
}

// The main window's weekday and phase lists cut a cell when first asked for: each is the cell
// the list cut at once would hold, with its transparent colour, and the rest cut later keeps it.
TEST(StripCutWhenAsked, EachCellIsTheCellCutAtOnceAndStaysWhenTheRestIsCut) {
    for (const wchar_t* strip : {L"WEEKDAYS", L"MOONPHASES"}) {
        const ui::ImageList atOnce = ui::ImageList::FromStripResource(GetModuleHandleW(nullptr), strip, 32);
        // The trailing true builds the list so that it cuts each cell the first time that cell is
        // asked for. atOnce cuts every cell when it is built.
        const ui::ImageList asked = ui::ImageList::FromStripResource(GetModuleHandleW(nullptr), strip, 32, true);
        ASSERT_GT(atOnce.Count(), 1) << strip;
        ASSERT_EQ(asked.Count(), atOnce.Count()) << strip;
        const int last = asked.Count() - 1;
        // This first access cuts only the last cell. Its handle is kept so the test can show that
        // CutAll afterwards leaves that same bitmap in place.
        const HBITMAP first = asked[last].Bitmap();
        asked.CutAll();
        EXPECT_EQ(asked[last].Bitmap(), first) << strip;
        // Walks the cells downward. Each one must match the cell cut at once in width, transparent
        // colour and every pixel.
        for (int n = last; n >= 0; --n) {
            EXPECT_EQ(asked[n].Width(), 32) << strip << n;
            EXPECT_EQ(asked[n].TransparentColor(), atOnce[n].TransparentColor()) << strip << n;
            EXPECT_EQ(Pixels(asked[n]), Pixels(atOnce[n])) << strip << n;
        }
        // Asking for the index one past the last cell yields an empty picture, not a failure.
        EXPECT_TRUE(asked[asked.Count()].Empty());
    }
}

// ---- the weekday pop-up

class WeekFormTest : public PopupFormTest {
protected:
    Quiet<TfrmWeek> week{host};
};

TEST_F(WeekFormTest, TheFormAsDesigned) {
    EXPECT_FALSE(week.Visible());
    EXPECT_EQ(week.ClientWidth(), 298);
    EXPECT_EQ(week.ClientHeight(), 74);
    const LONG_PTR style = GetWindowLongPtrW(week.Handle(), GWL_STYLE);
    EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU));
    // With no owner, the pop-up is not tied above the clock window in the z-order, so a top-most
    // window can still cover it.
    EXPECT_EQ(GetWindow(week.Handle(), GW_OWNER), nullptr) << "a window kept on top must be able to cover it";
    EXPECT_TRUE(GetWindowLongPtrW(week.Handle(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW) << "no task-bar button";
    EXPECT_EQ(week.Font().Name(), L"MS UI Gothic");
    EXPECT_EQ(week.Font().Height(), -12);

    EXPECT_EQ(week.shpTop.Height(), 17);
    EXPECT_EQ(week.shpTop.Width(), 298);
    EXPECT_EQ(week.lblTitle.Caption(), L"今日の残り時間：");
    EXPECT_EQ(week.lblCount.Caption(), L"00:00");
    for (const ui::Label* l : {&week.lblTitle, &week.lblCount}) {
        EXPECT_EQ(l->Font().Color(), ui::clWhite);
        EXPECT_TRUE(l->Font().Style().Contains(ui::fsBold));
        EXPECT_EQ(l->Top(), 4);
    }
    EXPECT_EQ(week.lblTitle.Left(), 6);
    // The count label follows the title with a 4-pixel gap, whatever width the title's font gives
    // it.
    EXPECT_EQ(week.lblCount.Left(), week.lblTitle.Left() + week.lblTitle.Width() + 4);

    EXPECT_EQ(week.pnlWeek.BoundsRect().top, 17);
    EXPECT_EQ(week.pnlWeek.Height(), 74 - 17);
    EXPECT_EQ(week.pnlWeek.EdgeSpacing(), 3);
    EXPECT_EQ(week.pnlWeek.Color(), ui::clWhite);
    EXPECT_EQ(week.imgWeekG.Count(), 8);
    for (int n = 0; n < 8; ++n) {
        // Eight icons on a 36-pixel pitch starting at 7. The last one, n = 7, sits at 259..291,
        // inside the 298-pixel client width.
        EXPECT_EQ(week.imgWeek[n].BoundsRect().left, 7 + 36 * n);
        EXPECT_EQ(week.imgWeek[n].Top(), 19);
        EXPECT_EQ(week.imgWeek[n].Width(), 32);
        EXPECT_EQ(week.lblWeek[n].Left(), 7 + 36 * n);
        EXPECT_EQ(week.lblWeek[n].Top(), 6);
        EXPECT_EQ(week.lblWeek[n].Width(), 32);
        EXPECT_EQ(week.lblWeek[n].Alignment(), ui::taCenter);
        EXPECT_FALSE(week.lblWeek[n].Transparent());
    }
    EXPECT_EQ(week.tmrWeek.Interval(), 500u);
    EXPECT_FALSE(week.tmrWeek.Enabled());
}

TEST_F(WeekFormTest, WeekdaySixShowsTheWeakenedElementOnDaySevenInColour) {
    // With weekday 6 the weakened element is day 7. Only days 6 and 7 get the colour pictures of
    // the host's list; days 0 to 5 keep the grey pictures of imgWeekG.
    host.weekday = 6;
    SetClock(AtVana(1444, 1, 7, 12, 0, 0));
    Open(week);
    ASSERT_TRUE(week.Visible());
    const wchar_t* captions[8] = {L"", L"", L"", L"", L"", L"", L"今日", L"弱体"};
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(week.lblWeek[n].Caption(), captions[n]);
        EXPECT_EQ(week.lblWeek[n].Font().Color(), 0x808080u);
        EXPECT_EQ(week.imgWeek[n].Picture(), n >= 6 ? host.week[n] : week.imgWeekG[n]);
    }

    DibSurface dib(week.ClientWidth(), week.ClientHeight());
    Shoot(week, week.pnlWeek, dib, L"week_popup.png");
    for (int n = 0; n < 8; ++n) {
        // A 32 by 32 icon has 1024 pixels. More than 200 coloured pixels is taken as a colour
        // picture, and exactly 0 as a grey one.
        const int coloured = ColouredPixels(dib, InForm(week.pnlWeek, week.imgWeek[n]));
        if (n >= 6) {
            EXPECT_GT(coloured, 200) << "day " << n << " should be in colour";
        } else {
            EXPECT_EQ(coloured, 0) << "day " << n << " should be grey";
        }
    }
}

TEST_F(WeekFormTest, EveryOpeningRefillsTheMarks) {
    // At weekday 7, "tomorrow" wraps around to day 0, and day 6 carries the weakened mark. The
    // second opening, at weekday 2, must drop every mark left from the first opening.
    host.weekday = 7;
    Open(week);
    EXPECT_EQ(week.lblWeek[7].Caption(), L"今日");
    EXPECT_EQ(week.lblWeek[0].Caption(), L"明日");
    EXPECT_EQ(week.imgWeek[0].Picture(), week.imgWeekG[0]) << "tomorrow stays grey";
    EXPECT_EQ(week.lblWeek[6].Caption(), L"弱体");
    week.Close();
    host.weekday = 2;
    Open(week);
    // Day 7 had "今日" and its colour picture from the first opening. Refilling gives it an empty
    // caption and the grey picture again.
    EXPECT_EQ(week.lblWeek[7].Caption(), L"");
    EXPECT_EQ(week.imgWeek[7].Picture(), week.imgWeekG[7]);
    EXPECT_EQ(week.lblWeek[2].Caption(), L"今日");
    EXPECT_EQ(week.lblWeek[3].Caption(), L"明日");
    EXPECT_EQ(week.lblWeek[0].Caption(), L"弱体");
    EXPECT_EQ(week.imgWeek[0].Picture(), host.week[0]);
}

TEST_F(WeekFormTest, TheCountDownRunsOnceAtOpeningAndThenOnTheTimer) {
    SetClock(AtVana(1444, 1, 3, 12, 0, 0));
    Open(week);
    // The count-down is computed once by the opening itself, before any timer tick.
    EXPECT_EQ(week.lblCount.Caption(), L"28:48");
    EXPECT_TRUE(week.tmrWeek.Enabled());
    // Advancing the clock by 61 seconds should change the caption only through the timer, which
    // fires every 500 ms. PumpUntil waits for that tick, and the caption drops from 28:48 to
    // 27:47.
    clock.Utc = AddSeconds(clock.Utc, 61);
    EXPECT_TRUE(PumpUntil([&] { return week.lblCount.Caption() != L"28:48"; }));
    EXPECT_EQ(week.lblCount.Caption(), L"27:47");
    week.Close();
    // Closing stops the timer, so a hidden pop-up no longer counts down.
    EXPECT_FALSE(week.tmrWeek.Enabled());
}

TEST_F(WeekFormTest, SetFrameColorPaintsTheTitleAndTheEdge) {
    week.SetFrameColor(0x2080C0);
    // One colour reaches the title strip's brush and pen, the backgrounds of both title labels,
    // and the panel's edge.
    EXPECT_EQ(week.shpTop.Brush().color, 0x2080C0u);
    EXPECT_EQ(week.shpTop.Pen().color, 0x2080C0u);
    EXPECT_EQ(week.lblTitle.Color(), 0x2080C0u);
    EXPECT_EQ(week.lblCount.Color(), 0x2080C0u);
    EXPECT_EQ(week.pnlWeek.EdgeColor(), 0x2080C0u);
    DibSurface dib(week.ClientWidth(), week.ClientHeight());
    Shoot(week, week.pnlWeek, dib);
    // (290, 2) lies in the 17-pixel title strip. (150, 18) is the panel's edge, a pixel below the
    // panel's top at 17. (150, 27) is inside the white panel.
    EXPECT_EQ(dib.Pixel(290, 2), 0x2080C0u);
    EXPECT_EQ(dib.Pixel(150, 17 + 1), 0x2080C0u) << "the panel's edge";
    EXPECT_EQ(dib.Pixel(150, 17 + 10), ui::clWhite);
}

// Any press on the pop-up closes it: the title strip, an icon, a caption, the panel.
TEST_F(WeekFormTest, APressAnywhereClosesItAndClearsTheFlag) {
    // Each press names the window that receives the messages and a point in that window's client
    // coordinates. The icons and captions are children of pnlWeek, so their points are relative to
    // the panel.
    const struct {
        const char* Name;
        ui::WinControl* Window;
        POINT At;
    } presses[] = {
        {"title strip", &week, {200, 8}},
        {"title", &week, Inside(week.lblTitle)},
        {"icon", &week.pnlWeek, Inside(week.imgWeek[3])},
        {"caption", &week.pnlWeek, Inside(week.lblWeek[5])},
        {"panel", &week.pnlWeek, {2, 2}},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.Name);
        // The record is emptied before each opening, so each press must add exactly one Week
        // entry.
        host.cleared.clear();
        Open(week);
        ASSERT_TRUE(week.Visible());
        Press(p.Window->Handle(), p.At);
        EXPECT_FALSE(week.Visible());
        EXPECT_FALSE(IsWindowVisible(week.Handle()));
        EXPECT_EQ(host.cleared, std::vector<PopupKind>{PopupKind::Week});
        EXPECT_FALSE(week.tmrWeek.Enabled());
        // After the up message no window may keep the mouse capture; otherwise later clicks
        // elsewhere would still reach the pop-up.
        EXPECT_EQ(GetCapture(), nullptr);
    }
    Open(week);
    // The right button closes the pop-up too; no case above checks that.
    Press(week.pnlWeek.Handle(), Inside(week.imgWeek[0]), WM_RBUTTONDOWN);
    EXPECT_FALSE(week.Visible()) << "any button";
}

TEST_F(WeekFormTest, ClosingPutsAnAlwaysOnTopWindowBackOnTop) {
    Open(week);
    week.Close();
    // With AlwaysOnTop false, closing makes no SetMainTopMost call. With it true, closing makes
    // exactly one call, with true.
    EXPECT_TRUE(host.topMost.empty());
    host.onTop = true;
    Open(week);
    week.Close();
    EXPECT_EQ(host.topMost, std::vector<bool>{true});
}

// ---- the moon pop-up

class MoonFormTest : public PopupFormTest {
protected:
    Quiet<TfrmMoon> moon{host};
};

TEST_F(MoonFormTest, TheRingOfPhasesWithTheirNames) {
    EXPECT_EQ(moon.ClientWidth(), 222);
    EXPECT_EQ(moon.ClientHeight(), 167);
    EXPECT_EQ(moon.Font().Name(), L"ＭＳ Ｐゴシック");
    EXPECT_EQ(moon.lblTitle.Caption(), L"今の月齢の残り時間：");
    EXPECT_EQ(moon.lblCount.Left(), moon.lblTitle.Left() + moon.lblTitle.Width() + 4);
    EXPECT_TRUE(moon.lblState.Font().Style().Contains(ui::fsBold));
    EXPECT_EQ(moon.lblState.Left(), 60);
    EXPECT_EQ(moon.lblState.Top(), 69);
    EXPECT_EQ(moon.imgArrow.Count(), 12);
    // Where the twelve phase pictures sit on the ring, by index. checks holds each arrow's place,
    // between its picture and the centre where lblState sits at (60, 69).
    const POINT rings[12] = {{167, 95}, {131, 103}, {95, 107}, {59, 103}, {23, 95},  {11, 59},
                             {23, 23},  {59, 15},   {95, 11},  {131, 15}, {167, 23}, {179, 59}};
    const POINT checks[12] = {{155, 81}, {133, 87}, {103, 91}, {73, 87},  {51, 81},  {43, 67},
                              {51, 53},  {73, 47},  {103, 43}, {133, 47}, {155, 53}, {163, 67}};
    for (int n = 0; n < 12; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(moon.imgMoon[n].Left(), rings[n].x);
        EXPECT_EQ(moon.imgMoon[n].Top(), rings[n].y);
        EXPECT_EQ(moon.imgMoon[n].Picture(), host.moon[n]) << "the header's picture";
        EXPECT_EQ(moon.imgMoon[n].Hint(), W(MoonNames[n]));
        EXPECT_TRUE(moon.imgMoon[n].ShowHint());
        EXPECT_EQ(moon.imgCheck[n].Left(), checks[n].x);
        EXPECT_EQ(moon.imgCheck[n].Top(), checks[n].y);
        EXPECT_EQ(moon.imgCheck[n].Width(), 16);
    }
    // Spot checks of two names, so a shift of the whole name table would be caught.
    EXPECT_EQ(moon.imgMoon[2].Hint(), L"新月");
    EXPECT_EQ(moon.imgMoon[11].Hint(), L"下弦の月");
}

TEST_F(MoonFormTest, TheArrowMarksTheHeadersPhase) {
    // Phase 0 comes between two others, so each opening must clear the arrow left by the previous
    // one.
    for (int32_t phase : {8, 0, 5}) {
        SCOPED_TRACE(phase);
        host.phase = phase;
        Open(moon);
        EXPECT_EQ(moon.lblState.Caption(), L"現在： " + W(MoonNames[phase]));
        for (int n = 0; n < 12; ++n) {
            if (n == phase) {
                // The arrow for position n is cell n of imgArrow. Every other check image stays
                // empty.
                EXPECT_EQ(moon.imgCheck[n].Picture(), moon.imgArrow[n]);
            } else {
                EXPECT_TRUE(moon.imgCheck[n].Picture().Empty()) << n;
            }
        }
        moon.Close();
    }
}

TEST_F(MoonFormTest, TheCountDownAcrossAMonthEnd) {
    // The phase changes at 1444-04-01: the end is day 0 of April, the 30th of March.
    const Moment at = AtVana(1444, 3, 28, 12, 0, 0);
    // The host's phase is the one the moment itself yields. The label and the marker of index 7,
    // checked below, therefore agree with the count-down.
    host.phase = at.T.Moon;
    SetClock(at);
    Open(moon);
    EXPECT_EQ(moon.lblCount.Caption(), L"02:24:00");
    EXPECT_EQ(moon.lblState.Caption(), L"現在： 十三夜");

    DibSurface dib(moon.ClientWidth(), moon.ClientHeight());
    Shoot(moon, moon.pnlMoon, dib, L"moon_popup.png");
    const RECT marker = InForm(moon.pnlMoon, moon.imgCheck[7]);
    EXPECT_GT(ColouredPixels(dib, marker), 30) << "the arrow is drawn";
    // The neighbouring marker, index 6, must have no coloured pixels at all.
    EXPECT_EQ(ColouredPixels(dib, InForm(moon.pnlMoon, moon.imgCheck[6])), 0) << "no other marker";
}

TEST_F(MoonFormTest, AClickClosesItAndClearsItsOwnFlag) {
    host.onTop = true;
    Open(moon);
    Press(moon.pnlMoon.Handle(), Inside(moon.imgMoon[4]));
    EXPECT_FALSE(moon.Visible());
    // The moon pop-up clears its own kind, Moon, never Week. It puts the always-on-top main window
    // back on top once, and stops its timer.
    EXPECT_EQ(host.cleared, std::vector<PopupKind>{PopupKind::Moon});
    EXPECT_EQ(host.topMost, std::vector<bool>{true});
    EXPECT_FALSE(moon.tmrMoon.Enabled());
}

// ---- with the header

// Stands in for the clock window: the header's panels, icons and captions, and its activation
// leading to FormActivate as the clock window's does. Framed, it has the hidden frame of the
// clock window (a sizeable border without a caption); Wine then waits whenever it goes, so only
// the test of the frame's arithmetic uses it.
class FakeMain : public ui::Form, public HeaderPopupsHost {
public:
    // Builds the header's layout: pnlTime inside pnlMenu, four grey captions, two 32-pixel icons
    // and the two picture lists. BindHeaderEvents runs after these exist. Show comes last, so the
    // window appears with everything in place.
    explicit FakeMain(bool Framed) : framed_(Framed) {
        SetBorderStyle(ui::bsNone);
        Create({.left = 100, .top = 80, .width = 514, .height = 324});
        pnlMenu.Create({.parent = this, .left = 7, .top = 27, .width = 486, .height = 270});
        pnlTime.Create({.parent = &pnlMenu, .left = 10, .top = 33, .width = 466, .height = 44});
        // Each tuple holds a caption label, its place on pnlTime and its one-character text. Every
        // caption starts in 0x808080, the colour the hover test expects when nothing is lit.
        for (auto [label, left, top, caption] : {std::tuple{&lblVanaWCap1, 250, 7, L"曜"},
                                                 std::tuple{&lblVanaWCap2, 251, 24, L"日"},
                                                 std::tuple{&lblVanaMCap1, 300, 7, L"月"},
                                                 std::tuple{&lblVanaMCap2, 301, 24, L"齢"}}) {
            label->Create({.parent = &pnlTime, .left = left, .top = top, .caption = std::wstring(caption)});
            label->Font().SetColor(0x808080);
        }
        imgVanaWeek.Create({.parent = &pnlTime, .left = 266, .top = 6, .width = 32, .height = 32});
        imgVanaMoon.Create({.parent = &pnlTime, .left = 316, .top = 6, .width = 32, .height = 32});
        imgWeek = ui::ImageList::FromStripResource(GetModuleHandleW(nullptr), L"WEEKDAYS", 32);
        imgMoon = ui::ImageList::FromStripResource(GetModuleHandleW(nullptr), L"MOONPHASES", 32);
        popups.BindHeaderEvents();
        Show();
        Pump();
    }

    TEdgePanel pnlMenu, pnlTime;
    ui::Label lblVanaWCap1, lblVanaWCap2, lblVanaMCap1, lblVanaMCap2;
    TImageEx imgVanaWeek, imgVanaMoon;
    ui::ImageList imgWeek, imgMoon;
    // The header's state as the pop-ups read it. Weekday 3 makes lblWeek[3] "今日", and phase 9
    // names the moon label. FBackColor is the colour the framed test expects on the title strip
    // and the edge.
    int32_t FWeekday = 3, FMoonPhase = 9;
    ui::TColor FBackColor = 0x3070A0;
    bool onTop = false;
    HeaderPopups popups{*this};

    // HeaderPopupsHost, as the clock window answers it.
    const ui::Form& MainForm() const override { return *this; }
    HeaderIcon HeaderIconOf(PopupKind Kind) override {
        if (Kind == PopupKind::Week) return {imgVanaWeek, lblVanaWCap1, lblVanaWCap2};
        return {imgVanaMoon, lblVanaMCap1, lblVanaMCap2};
    }
    // Sums the two panel offsets, giving the origin of pnlTime in the main window's client
    // coordinates: (7 + 10, 27 + 33) = (17, 60).
    POINT HeaderOrigin() const override { return {pnlMenu.Left() + pnlTime.Left(), pnlMenu.Top() + pnlTime.Top()}; }
    int32_t Weekday() const override { return FWeekday; }
    int32_t MoonPhase() const override { return FMoonPhase; }
    const ui::ImageList& WeekdayIcons() const override { return imgWeek; }
    const ui::ImageList& MoonPictures() const override { return imgMoon; }
    bool AlwaysOnTop() const override { return onTop; }
    ui::TColor FrameColor() const override { return FBackColor; }
    bool WeekShown() const { return popups.Shown(PopupKind::Week); }
    bool MoonShown() const { return popups.Shown(PopupKind::Moon); }

protected:
    bool framed_;

    void CreateParams(ui::CreateParams& params) override {
        Form::CreateParams(params);
        // The thick frame makes the window wider than its client area, which the framed test
        // asserts before it checks where the pop-up lands.
        if (framed_) params.style |= WS_THICKFRAME;
    }
    // Shown without being activated: with no window manager Wine waits whenever an active window goes.
    void VisibleChanged() override {
        // ShowWindow needs a window handle, so one is created first if the window has none yet.
        if (!HandleAllocated()) HandleNeeded();
        ShowWindow(Handle(), Visible() ? SW_SHOWNA : SW_HIDE);
    }
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        // Any activation other than WA_INACTIVE reaches FormActivate before the form's own
        // handling. ActivateMain relies on this to reproduce a click on the clock window.
        if (msg == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) popups.FormActivate();
        return Form::WndProc(msg, wParam, lParam);
    }
};

template <bool Framed>
class HeaderPopupsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Vana'diel day 4 at 06:00 with bias -540 is the moment that gives the weekday pop-up its
        // 43:12 count-down.
        clock.Utc = AtVana(1444, 1, 4, 6, 0, 0).Now.Utc;
        clock.Bias = -540;
        main.popups.SetPopups(&week, &moon);
        // The application's deactivation is forwarded to the header, as the clock window forwards
        // it.
        ui::App().OnDeactivate = [this](ui::Component*) { main.popups.appMainDeactivate(); };
    }
    void TearDown() override {
        // The handler captures this, so it is removed before the fixture's members are destroyed.
        ui::App().OnDeactivate = nullptr;
        SendMessageW(main.Handle(), WM_ACTIVATEAPP, TRUE, 0);
    }
    // The icons are children of pnlTime, so the press goes to pnlTime at the icon's centre.
    void ClickWeekIcon(UINT Down = WM_LBUTTONDOWN) { Press(main.pnlTime.Handle(), Inside(main.imgVanaWeek), Down); }
    void ClickMoonIcon() { Press(main.pnlTime.Handle(), Inside(main.imgVanaMoon)); }
    // The screen point of a header icon's bottom-left corner.
    POINT BelowIcon(const ui::Control& Icon) { return Icon.ClientToScreen({0, Icon.Height()}); }
    // A click on the clock window while a pop-up is active activates it first.
    void ActivateMain() {
        // Sent directly rather than by a real click, so WndProc calls FormActivate with no window
        // manager involved.
        SendMessageW(main.Handle(), WM_ACTIVATE, WA_CLICKACTIVE, 0);
        Pump();
    }

    FakeTimeSource clock;
    // Members are built in declaration order: the clock, then main, then the two pop-ups hosted by
    // main.popups. They are destroyed in reverse, so the pop-ups go before the header they refer
    // to.
    FakeMain main{Framed};
    Quiet<TfrmWeek> week{main.popups};
    Quiet<TfrmMoon> moon{main.popups};
};

using HeaderPopupsTest = HeaderPopupsFixture<false>;
using FramedHeaderPopupsTest = HeaderPopupsFixture<true>;

TEST_F(FramedHeaderPopupsTest, AClickOpensThePopupRightUnderTheIcon) {
    ASSERT_GT(main.Width(), main.ClientWidth()) << "the test needs a frame";
    ClickWeekIcon();
    ASSERT_TRUE(week.Visible());
    EXPECT_TRUE(main.WeekShown());
    const POINT below = BelowIcon(main.imgVanaWeek);
    RECT r;
    GetWindowRect(week.Handle(), &r);
    // The window rectangle starts exactly at the icon's corner, even though the main window has a
    // frame.
    EXPECT_EQ(r.left, below.x);
    EXPECT_EQ(r.top, below.y);
    EXPECT_EQ(week.lblWeek[3].Caption(), L"今日") << "the header's weekday";
    EXPECT_EQ(week.lblCount.Caption(), L"43:12") << "the count-down ran at once";
    EXPECT_EQ(week.shpTop.Brush().color, main.FBackColor);
    EXPECT_EQ(week.pnlWeek.EdgeColor(), main.FBackColor);
    EXPECT_TRUE(week.tmrWeek.Enabled());
    EXPECT_FALSE(moon.Visible());

    // The moon picture likewise, from its caption label and with the right button.
    week.Close();
    main.popups.ClearShown(PopupKind::Week);
    // A right-button press on the moon's second caption label opens the moon pop-up just as a
    // click on its icon does.
    Press(main.pnlTime.Handle(), Inside(main.lblVanaMCap2), WM_RBUTTONDOWN);
    ASSERT_TRUE(moon.Visible());
    EXPECT_TRUE(main.MoonShown());
    GetWindowRect(moon.Handle(), &r);
    EXPECT_EQ(r.left, BelowIcon(main.imgVanaMoon).x);
    EXPECT_EQ(r.top, BelowIcon(main.imgVanaMoon).y);
    EXPECT_EQ(moon.lblState.Caption(), L"現在： " + W(MoonNames[9]));
}

TEST_F(HeaderPopupsTest, NearTheWorkAreasRightAndBottomEdgesThePopupIsPushedInside) {
    const RECT work = WorkArea();
    const POINT below = BelowIcon(main.imgVanaMoon);
    // The moon icon's bottom-left corner 40 pixels inside the right edge and 30 above the bottom.
    main.SetBounds(main.Left() + (work.right - 40 - below.x), main.Top() + (work.bottom - 30 - below.y), main.Width(),
                   main.Height());
    Pump();
    ClickMoonIcon();
    ASSERT_TRUE(moon.Visible());
    RECT r;
    GetWindowRect(moon.Handle(), &r);
    // Pushed inside, the pop-up ends on the work area's edges. With work.right at 1920 its left
    // would be 1920 - 222 = 1698.
    EXPECT_EQ(r.right, work.right);
    EXPECT_EQ(r.bottom, work.bottom);
    EXPECT_EQ(r.right - r.left, 222);
    EXPECT_EQ(r.bottom - r.top, 167);
}

TEST_F(HeaderPopupsTest, ActivatingTheMainWindowClosesThePopupAndASecondClickDoesNotReopenIt) {
    ClickWeekIcon();
    ASSERT_TRUE(week.Visible());
    ActivateMain();
    // Activation hides the pop-up but leaves the flag set. The click on the icon that caused the
    // activation then uses up the flag instead of reopening the pop-up.
    EXPECT_FALSE(week.Visible());
    EXPECT_TRUE(main.WeekShown()) << "the flag stays: the click on the icon comes next";
    ClickWeekIcon();
    EXPECT_FALSE(week.Visible());
    EXPECT_FALSE(main.WeekShown());
    ClickWeekIcon();
    EXPECT_TRUE(week.Visible()) << "the third click opens it again";
}

TEST_F(HeaderPopupsTest, AMoveOverTheIconOfTheActiveMainWindowClearsTheFlag) {
    const auto move = [&] {
        // Moves over the weekday icon's column. y 10 lies within the icon's 6..38 rows on pnlTime.
        SendMessageW(main.pnlTime.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(Inside(main.imgVanaWeek).x, 10));
    };
    ClickWeekIcon();
    ActivateMain();  // the user clicked elsewhere on the clock window
    ASSERT_TRUE(main.WeekShown());
    // The move clears the flag only while the main window is active, so activation is set and
    // verified first.
    SetActiveWindow(main.Handle());
    Pump();
    ASSERT_EQ(GetActiveWindow(), main.Handle());
    move();
    EXPECT_FALSE(main.WeekShown());
    ClickWeekIcon();
    EXPECT_TRUE(week.Visible()) << "so the next click opens it";
}

// The forms as they are: shown, a pop-up is the active window; a click on it hides it, and the
// activation that comes back to the clock window leaves it closed.
TEST_F(HeaderPopupsTest, AnOpenedPopupIsTheActiveWindow) {
    // A real weekday form, which activates itself when shown. The header's pointers are set back
    // to the fixture's forms at the end, before this local form is destroyed.
    TfrmWeek active{main.popups};
    main.popups.SetPopups(&active, &moon);
    ClickWeekIcon();
    ASSERT_TRUE(active.Visible());
    EXPECT_EQ(GetActiveWindow(), active.Handle());
    EXPECT_TRUE(IsWindowVisible(active.Handle()));
    SendMessageW(main.pnlTime.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(Inside(main.imgVanaWeek).x, 10));
    EXPECT_TRUE(main.WeekShown()) << "a move over the icon while the pop-up is active changes nothing";
    Press(active.pnlWeek.Handle(), Inside(active.imgWeek[1]));
    EXPECT_FALSE(IsWindowVisible(active.Handle()));
    EXPECT_FALSE(main.WeekShown());
    // The activation returning to the clock window after the pop-up hid. The flag is already
    // clear, so the next click opens the pop-up again.
    SendMessageW(main.Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
    ClickWeekIcon();
    EXPECT_TRUE(active.Visible()) << "the next click opens it again";
    active.Close();
    main.popups.SetPopups(&week, &moon);
}

TEST_F(HeaderPopupsTest, OpeningTheWeekdayPopupWhileTheMoonPopupIsOpen) {
    ClickMoonIcon();
    ASSERT_TRUE(moon.Visible());
    ActivateMain();  // the click on the weekday icon activates the clock window first
    ClickWeekIcon();
    // Opening the weekday pop-up hides the open moon pop-up, and the weekday flag is set.
    EXPECT_FALSE(moon.Visible());
    EXPECT_TRUE(week.Visible());
    EXPECT_TRUE(main.WeekShown());
}

TEST_F(HeaderPopupsTest, AClickOnThePopupClosesItAndTheNextClickOnTheIconOpensIt) {
    ClickWeekIcon();
    Press(week.pnlWeek.Handle(), Inside(week.imgWeek[1]));
    EXPECT_FALSE(week.Visible());
    EXPECT_FALSE(main.WeekShown());
    Pump();
    ClickWeekIcon();
    EXPECT_TRUE(week.Visible());
}

TEST_F(HeaderPopupsTest, SwitchingToAnotherProgramClosesWhatIsOpen) {
    ClickMoonIcon();
    ASSERT_TRUE(moon.Visible());
    // The switch away is told to both windows, and the pump runs what that queues. The pop-up must
    // then be hidden, its flag cleared and its timer stopped.
    SendMessageW(main.Handle(), WM_ACTIVATEAPP, FALSE, 0);
    SendMessageW(moon.Handle(), WM_ACTIVATEAPP, FALSE, 0);
    Pump();
    EXPECT_FALSE(moon.Visible());
    EXPECT_FALSE(main.MoonShown());
    EXPECT_FALSE(moon.tmrMoon.Enabled());
}

TEST_F(HeaderPopupsTest, AnAlwaysOnTopWindowLeavesTheTopBandWhileThePopupShows) {
    main.onTop = true;
    // Puts main into the top band without activating it. The pop-up takes it out while shown, and
    // the press on the title strip puts it back.
    SetWindowPos(main.Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    ASSERT_TRUE(TopMost(main.Handle()));
    ClickWeekIcon();
    ASSERT_TRUE(week.Visible());
    EXPECT_FALSE(TopMost(main.Handle()));
    Press(week.Handle(), {250, 8});
    EXPECT_FALSE(week.Visible());
    EXPECT_TRUE(TopMost(main.Handle()));

    main.onTop = false;
    // With AlwaysOnTop false, neither opening nor closing touches the main window's top-most
    // state.
    SetWindowPos(main.Handle(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    ClickWeekIcon();
    Press(week.Handle(), {250, 8});
    EXPECT_FALSE(TopMost(main.Handle())) << "a window that does not stay on top is left alone";
}

TEST_F(HeaderPopupsTest, TheCaptionsLightUpUnderThePointer) {
    const HWND time = main.pnlTime.Handle();
    const auto move = [&](POINT p) { SendMessageW(time, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y)); };
    const struct {
        const char* Name;
        POINT At;
        ui::TColor Week, Moon;
    } steps[] = {
        {"weekday icon", Inside(main.imgVanaWeek), 0x0080FF, 0x808080},
        {"nothing", {100, 20}, 0x808080, 0x808080},
        {"moon caption", Inside(main.lblVanaMCap1), 0x808080, 0x0080FF},
        {"weekday caption", Inside(main.lblVanaWCap2), 0x0080FF, 0x808080},
        {"moon icon", Inside(main.imgVanaMoon), 0x808080, 0x0080FF},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Name);
        move(s.At);
        EXPECT_EQ(main.lblVanaWCap1.Font().Color(), s.Week);
        EXPECT_EQ(main.lblVanaWCap2.Font().Color(), s.Week);
        EXPECT_EQ(main.lblVanaMCap1.Font().Color(), s.Moon);
        EXPECT_EQ(main.lblVanaMCap2.Font().Color(), s.Moon);
    }
    // Leaving pnlTime returns the lit captions to grey.
    SendMessageW(time, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(main.lblVanaMCap1.Font().Color(), 0x808080u);
}

TEST_F(HeaderPopupsTest, NothingOpensBeforeThePopupsExist) {
    // Both pop-ups are absent. Clicks, activation and the application switch must then leave no
    // flag set and must not touch the top band.
    main.popups.SetPopups(nullptr, nullptr);
    main.onTop = true;
    SetWindowPos(main.Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ClickWeekIcon();
    ClickMoonIcon();
    EXPECT_FALSE(main.WeekShown());
    EXPECT_FALSE(main.MoonShown());
    // Nothing opened, so the clock keeps its place in the top band.
    EXPECT_TRUE(GetWindowLongPtrW(main.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    // Activation and an application switch find nothing to close and leave nothing behind:
    // once the pop-ups exist, the first click opens one.
    ActivateMain();
    SendMessageW(main.Handle(), WM_ACTIVATEAPP, FALSE, 0);
    main.popups.SetPopups(&week, &moon);
    ClickWeekIcon();
    EXPECT_TRUE(week.Visible());
    EXPECT_TRUE(main.WeekShown());
}

}  // namespace
}  // namespace lh::test
