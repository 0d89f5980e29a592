// TTitleButtons and TTitleButton: glyph pixels in the three states, the arrangement, clicks,
// maximise versus restore, hints, and the form's OnResize.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "clock/controls/TitleButtons.h"
#include "tests/win/platform/UiTestSupport.h"

namespace lh {
namespace {

using test::DibSurface;
using test::Pump;

// The group's colour in every test. Shade() blends it toward white, and ExpectedButton fills each
// button's background with it.
constexpr COLORREF Back = RGB(1, 72, 178);
constexpr COLORREF White = RGB(255, 255, 255);

// line + (back - line) x weight / 19 per channel, truncated toward zero.
COLORREF Shade(int weight) {
    // Integer division truncates toward zero. For example, Shade(10) gives red 255 + (1 - 255) *
    // 10 / 19 = 255 - 133 = 122, green 255 - 96 = 159 and blue 255 - 40 = 215, so Shade(10) is
    // RGB(122, 159, 215).
    auto channel = [weight](int back, int line) { return line + (back - line) * weight / 19; };
    return RGB(channel(GetRValue(Back), 255), channel(GetGValue(Back), 255), channel(GetBValue(Back), 255));
}

// A form that records the system commands it gets and carries them out.
class SpyForm : public test::TestForm {
public:
    SpyForm() : test::TestForm(200, 120) {}
    std::vector<WPARAM> commands;

protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        // The low four bits of a WM_SYSCOMMAND wParam are for the system's own use, so they are
        // masked off before recording. Entries can then be compared with SC_MAXIMIZE and
        // SC_RESTORE.
        if (msg == WM_SYSCOMMAND) commands.push_back(wParam & 0xFFF0);
        return test::TestForm::WndProc(msg, wParam, lParam);
    }
};

// ---- The expected pictures

using Mask = std::array<std::array<COLORREF, 15>, 15>;

struct Pt {
    int x, y;
};

// Lines as GDI draws them: from the first point up to, not including, the last. The glyphs use
// only horizontal, vertical and diagonal lines.
void Line(Mask& m, Pt a, Pt b, COLORREF c) {
    // Each step is the sign of the difference: -1, 0 or 1 per axis. A line from (4, 9) to (8, 9)
    // steps (1, 0) and colours x = 4 to 7 on row 9.
    int dx = (b.x > a.x) - (b.x < a.x), dy = (b.y > a.y) - (b.y < a.y);
    // An ASSERT in a void function returns from it on failure. A line that is not straight or
    // diagonal would otherwise make the loop below step past its end point forever.
    ASSERT_TRUE(a.x == b.x || a.y == b.y || std::abs(b.x - a.x) == std::abs(b.y - a.y));
    for (Pt p = a; p.x != b.x || p.y != b.y; p.x += dx, p.y += dy)
        if (p.x >= 0 && p.x < 15 && p.y >= 0 && p.y < 15) m[p.y][p.x] = c;
}

void Polyline(Mask& m, const std::vector<Pt>& pts, Pt off, COLORREF c) {
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        Line(m, {pts[i].x + off.x, pts[i].y + off.y}, {pts[i + 1].x + off.x, pts[i + 1].y + off.y}, c);
}

// Strictly inside a closed polygon with integer corners (on no edge, odd crossings).
bool Inside(const std::vector<Pt>& pts, int x, int y) {
    bool in = false;
    // j trails i by one, starting at the last corner, so every edge is visited, including the
    // closing edge from the last corner back to the first.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        Pt a = pts[j], b = pts[i];
        long cross = long(b.x - a.x) * (y - a.y) - long(b.y - a.y) * (x - a.x);
        // A point on an edge, including an edge's end points, is treated as outline rather than
        // inside. The outline is drawn over it anyway.
        if (cross == 0 && x >= std::min(a.x, b.x) && x <= std::max(a.x, b.x) && y >= std::min(a.y, b.y) &&
            y <= std::max(a.y, b.y))
            return false;
        // The usual even-odd ray test, counting crossings to the right of x. The half-open test on
        // y counts a corner shared by two edges only once.
        if ((a.y > y) != (b.y > y) && x < a.x + double(b.x - a.x) * (y - a.y) / (b.y - a.y)) in = !in;
    }
    return in;
}

// A polygon: the inside filled with the button's colour, then the closed outline.
void Polygon(Mask& m, std::vector<Pt> pts, Pt off, COLORREF outline) {
    // The offset is applied before filling, so the fill and the outline shift together in the
    // hovered and pressed states.
    for (Pt& p : pts) p = {p.x + off.x, p.y + off.y};
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            if (Inside(pts, x, y)) m[y][x] = Back;
    // The first corner is appended so the outline also draws the edge back to the start. Because
    // Line stops short of its last point, the closing corner is coloured by the first edge.
    std::vector<Pt> closed = pts;
    closed.push_back(pts.front());
    Polyline(m, closed, {0, 0}, outline);
}

// One stroke of a glyph: the corners of a filled polygon, or of an open polyline.
struct Element {
    std::vector<Pt> points;
    bool polygon;
    // When set, the stroke is drawn in Shade(4) instead of white.
    bool shade0;
};

// The glyphs, written out from the drawing rules.
const std::vector<Element> Minimise = {{{{4, 9}, {8, 9}}, false, false}, {{{4, 10}, {8, 10}, {8, 8}}, false, true}};
// The square's corner list already repeats its first point. Polygon's own closing adds only a
// zero-length edge, which Inside treats as a single point.
const std::vector<Element> Maximise = {{{{10, 4}, {4, 4}, {4, 10}, {10, 10}, {10, 4}}, true, false},
                                       {{{5, 5}, {10, 5}}, false, true}};
const std::vector<Element> Restore = {{{{6, 6}, {6, 4}, {10, 4}, {10, 8}, {8, 8}}, true, false},
                                      {{{8, 6}, {4, 6}, {4, 10}, {8, 10}, {8, 6}}, true, false},
                                      {{{5, 7}, {8, 7}}, false, true}};
const std::vector<Element> CloseX = {{{{4, 4}, {11, 11}}, false, false}, {{{10, 4}, {3, 11}}, false, false},
                                     {{{4, 5}, {10, 11}}, false, true},  {{{5, 4}, {11, 10}}, false, true},
                                     {{{9, 4}, {3, 10}}, false, true},   {{{10, 5}, {4, 11}}, false, true}};

// Normal draws the glyph in place. Hovered adds a Shade(10) copy in place and moves the glyph up
// and left by one. Pressed moves it down and right by one.
enum State { Normal, Hovered, Pressed };

Mask ExpectedButton(const std::vector<Element>& glyph, State state) {
    Mask m;
    for (auto& row : m) row.fill(Back);
    // A one-pixel white frame on all four edges. The corner pixels are overwritten with shades
    // just below.
    for (int i = 0; i < 15; ++i) m[0][i] = m[14][i] = m[i][0] = m[i][14] = White;
    for (Pt p : std::vector<Pt>{{1, 1}, {13, 1}, {1, 13}, {13, 13}}) m[p.y][p.x] = Shade(10);
    // The four outer corners and the two pixels next to each inner corner, twelve pixels in all,
    // get Shade(16).
    for (Pt p : std::vector<Pt>{{0, 0}, {14, 0}, {0, 14}, {14, 14}, {1, 2}, {2, 1}, {13, 2}, {12, 1}, {1, 12},
                                {2, 13}, {13, 12}, {12, 13}})
        m[p.y][p.x] = Shade(16);
    Pt off = state == Pressed ? Pt{1, 1} : state == Hovered ? Pt{-1, -1} : Pt{0, 0};
    // This copy uses Polyline even for polygon strokes, so it is neither filled nor closed. The
    // glyph drawn next, shifted, covers part of it.
    if (state == Hovered)
        for (const Element& e : glyph) Polyline(m, e.points, {0, 0}, Shade(10));
    for (const Element& e : glyph) {
        COLORREF c = e.shade0 ? Shade(4) : White;
        if (e.polygon) Polygon(m, e.points, off, c);
        else Polyline(m, e.points, off, c);
    }
    return m;
}

// Renders a 15 x 15 button for failure messages. '.' marks a matching background pixel, '#'
// matching white, 's' any other matching colour, and 'X' a mismatch.
std::string Picture(const DibSurface& dib, int left, int top, const Mask& expected) {
    std::string s;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            COLORREF got = dib.Pixel(left + x, top + y);
            s += got == expected[y][x] ? (got == Back ? '.' : got == White ? '#' : 's') : 'X';
        }
        s += '\n';
    }
    return s;
}

// ---- Fixtures

class TitleButtons : public testing::Test {
protected:
    SpyForm form;
    TTitleButtons group;

    void SetUp() override {
        // The group is 51 x 23 at x = 100 on a 200 x 120 form. The tests' pixel and click
        // coordinates are in the group's client area.
        group.Create({.parent = &form, .left = 100, .top = 0, .width = 51, .height = 23});
        group.SetColor(Back);
        Pump();
    }
    // Dereferences the group's pointer, which the first test shows is null until the group first
    // gets a parent. SetUp's Create gives it one.
    TTitleButton& Button(TWindowButtonType type) { return *group.Button(type); }
    POINT At(TWindowButtonType type, int x, int y) {
        TTitleButton& b = Button(type);
        return {b.Left() + x, b.Top() + y};
    }
    // Only WM_MOUSEMOVE goes with no button flag. Every other message, including button-up and the
    // right and middle buttons, carries MK_LBUTTON, so the message itself decides which button is
    // meant.
    void Send(UINT msg, POINT p) { SendMessageW(group.Handle(), msg, msg == WM_MOUSEMOVE ? 0 : MK_LBUTTON, test::At(p.x, p.y)); }
    // The move comes first so the button already has the mouse inside it when the press arrives.
    // The press and release both happen at the button's centre.
    void ClickAt(TWindowButtonType type) {
        POINT p = At(type, 7, 7);
        Send(WM_MOUSEMOVE, p);
        Send(WM_LBUTTONDOWN, p);
        Send(WM_LBUTTONUP, p);
    }
};

TEST(TitleButtonsDefaults, NoButtonsUntilTheFirstParent) {
    TTitleButtons group;
    EXPECT_EQ(group.Width(), 51);
    EXPECT_EQ(group.Height(), 25);
    EXPECT_EQ(group.Color(), ui::clBtnFace);
    EXPECT_EQ(group.LineColor(), ui::clWhite);
    EXPECT_EQ(group.Alignment(), ui::taLeftJustify);
    EXPECT_EQ(group.Layout(), blsCenter);
    EXPECT_EQ(group.WindowButtons(), AllWindowButtons);
    EXPECT_FALSE(group.TabStop());
    EXPECT_EQ(group.Form(), nullptr);
    for (TWindowButtonType type : {wbtMini, wbtMaxi, wbtClose}) EXPECT_EQ(group.Button(type), nullptr);

    test::TestForm form{100, 60};
    group.SetParent(&form);
    // Indexed by the button type, so these tests take wbtMini, wbtMaxi and wbtClose to be 0, 1 and
    // 2.
    const wchar_t* hints[] = {L"最小化", L"最大化", L"閉じる"};
    for (TWindowButtonType type : {wbtMini, wbtMaxi, wbtClose}) {
        TTitleButton* b = group.Button(type);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->ButtonType(), type);
        EXPECT_EQ(b->Parent(), &group);
        EXPECT_TRUE(b->ParentColor());
        EXPECT_EQ(b->Color(), group.Color());
        EXPECT_TRUE(b->ShowHint());
        EXPECT_EQ(b->Width(), 15);
        EXPECT_EQ(b->Height(), 15);
        EXPECT_EQ(b->Hint(), hints[type]);
    }
    // Later parents create nothing new.
    TTitleButton* first = group.Button(wbtMini);
    test::TestForm other{100, 60};
    group.SetParent(&other);
    EXPECT_EQ(group.Button(wbtMini), first);
    // Locals are destroyed in reverse order, so both forms go before the group. Detaching the
    // group here means neither form is still its parent at that point.
    group.SetParent(nullptr);
}

TEST_F(TitleButtons, ArrangementFollowsAlignmentLayoutAndSize) {
    auto places = [&] {
        std::vector<int> v;
        for (TWindowButtonType t : {wbtMini, wbtMaxi, wbtClose}) {
            v.push_back(Button(t).Left());
            v.push_back(Button(t).Top());
        }
        return v;
    };
    // Buttons are 15 wide, with a 2-pixel gap after minimise and a 4-pixel gap after maximise: 0,
    // 17 and 36, ending at 51. Tops are (23 - 15) / 2 = 4.
    EXPECT_EQ(places(), (std::vector<int>{0, 4, 17, 4, 36, 4}));
    // A hidden button keeps its gap.
    group.SetWindowButtons({wbMini, wbClose});
    EXPECT_FALSE(Button(wbtMaxi).Visible());
    EXPECT_TRUE(Button(wbtClose).Visible());
    EXPECT_EQ(places(), (std::vector<int>{0, 4, 17, 4, 36, 4}));
    group.SetWindowButtons(AllWindowButtons);
    EXPECT_TRUE(Button(wbtMaxi).Visible());
    group.SetAlignment(ui::taRightJustify);
    group.SetBounds(100, 0, 80, 23);
    // Right-justified in a width of 80, the 51-pixel row starts at 80 - 51 = 29, which puts the
    // other two at 46 and 65.
    EXPECT_EQ(places(), (std::vector<int>{29, 4, 46, 4, 65, 4}));
    group.SetAlignment(ui::taCenter);
    group.SetLayout(blsBottom);
    group.SetBounds(100, 0, 60, 30);
    // Centred, (60 - 51) / 2 truncates to 4. With the bottom layout, the top is 30 - 15 = 15.
    EXPECT_EQ(places(), (std::vector<int>{4, 15, 21, 15, 40, 15}));
    group.SetLayout(blsTop);
    group.SetAlignment(ui::taRightJustify);
    group.SetBounds(100, 0, 40, 20);
    // A group narrower than the row, right-justified, starts at 40 - 51 = -11, so the minimise
    // button is partly outside the group.
    EXPECT_EQ(places(), (std::vector<int>{-11, 0, 6, 0, 25, 0}));
}

struct GlyphCase {
    const char* name;
    TWindowButtonType type;
    bool maximised;
    const std::vector<Element>* glyph;
    State state;
};

class GlyphPixels : public TitleButtons, public testing::WithParamInterface<GlyphCase> {};

TEST_P(GlyphPixels, MatchTheGlyphTablesInEachState) {
    const GlyphCase& c = GetParam();
    // The maximise button draws the restore glyph only when the group has a form and that form is
    // maximised.
    if (c.maximised) {
        group.SetForm(&form);
        ShowWindow(form.Handle(), SW_MAXIMIZE);
        Pump();
        ASSERT_EQ(form.WindowState(), ui::wsMaximized);
    }
    TTitleButton& button = Button(c.type);
    POINT inside = At(c.type, 7, 7);
    // Hovering needs a move inside the button. Pressing needs that move followed by a button-down,
    // which captures the mouse.
    if (c.state != Normal) Send(WM_MOUSEMOVE, inside);
    if (c.state == Pressed) Send(WM_LBUTTONDOWN, inside);
    EXPECT_EQ(button.MouseIn(), c.state != Normal);
    EXPECT_EQ(button.MouseCapture(), c.state == Pressed);
    DibSurface dib(group.Width(), group.Height());
    group.PaintTo(dib.dc());
    Mask expected = ExpectedButton(*c.glyph, c.state);
    int wrong = 0;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) wrong += dib.Pixel(button.Left() + x, button.Top() + y) != expected[y][x];
    EXPECT_EQ(wrong, 0) << Picture(dib, button.Left(), button.Top(), expected);
    // Around the buttons the group's colour shows.
    EXPECT_EQ(dib.Pixel(16, 10), Back);
    EXPECT_EQ(dib.Pixel(5, 1), Back);
    // Releasing far outside ends the capture without a click, and the form is restored, so later
    // cases start from the normal state.
    if (c.state == Pressed) Send(WM_LBUTTONUP, {200, 200});  // released outside: no click
    if (c.maximised) ShowWindow(form.Handle(), SW_RESTORE);
}

INSTANTIATE_TEST_SUITE_P(
    Glyphs, GlyphPixels,
    testing::Values(GlyphCase{"minimiseNormal", wbtMini, false, &Minimise, Normal},
                    GlyphCase{"minimiseHovered", wbtMini, false, &Minimise, Hovered},
                    GlyphCase{"minimisePressed", wbtMini, false, &Minimise, Pressed},
                    GlyphCase{"maximiseNormal", wbtMaxi, false, &Maximise, Normal},
                    GlyphCase{"maximiseHovered", wbtMaxi, false, &Maximise, Hovered},
                    GlyphCase{"maximisePressed", wbtMaxi, false, &Maximise, Pressed},
                    GlyphCase{"restoreNormal", wbtMaxi, true, &Restore, Normal},
                    GlyphCase{"restoreHovered", wbtMaxi, true, &Restore, Hovered},
                    GlyphCase{"restorePressed", wbtMaxi, true, &Restore, Pressed},
                    GlyphCase{"closeNormal", wbtClose, false, &CloseX, Normal},
                    GlyphCase{"closeHovered", wbtClose, false, &CloseX, Hovered},
                    GlyphCase{"closePressed", wbtClose, false, &CloseX, Pressed}),
    [](const testing::TestParamInfo<GlyphCase>& info) { return info.param.name; });

TEST_F(TitleButtons, AButtonWithoutAGroupDrawsInWhite) {
    TTitleButton loose;
    loose.SetBounds(0, 0, 15, 15);
    loose.SetColor(Back);
    DibSurface dib(15, 15);
    {
        ui::Canvas canvas(dib.dc());
        loose.Paint(canvas);
    }
    // With no group to take a line colour from, the loose button's picture is expected to match
    // the white close glyph in the normal state.
    Mask expected = ExpectedButton(CloseX, Normal);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) ASSERT_EQ(dib.Pixel(x, y), expected[y][x]) << x << "," << y;
}

// The close button closes the form: its close query counts the clicks.
class CloseClicks : public TitleButtons {
protected:
    int closes = 0;
    void SetUp() override {
        TitleButtons::SetUp();
        group.SetForm(&form);
        // Each close request is counted and refused, so the form stays open for the next click.
        form.OnCloseQuery = [this](ui::Component*, bool& canClose) {
            ++closes;
            canClose = false;
        };
    }
    // A move to the release point comes before the release, so the button has updated its
    // mouse-inside state when the up message arrives.
    void PressAndRelease(POINT down, POINT up, UINT downMsg = WM_LBUTTONDOWN, UINT upMsg = WM_LBUTTONUP) {
        Send(WM_MOUSEMOVE, down);
        Send(downMsg, down);
        Send(WM_MOUSEMOVE, up);
        Send(upMsg, up);
    }
};

TEST_F(CloseClicks, AReleaseInsideClicksOnePixelPastTheEdgeDoesNot) {
    // (14, 14) is the last pixel inside a 15 x 15 button, so this release clicks.
    PressAndRelease(At(wbtClose, 7, 7), At(wbtClose, 14, 14));
    EXPECT_EQ(closes, 1);
    PressAndRelease(At(wbtClose, 7, 7), At(wbtClose, 15, 7));  // X = ClientWidth
    PressAndRelease(At(wbtClose, 7, 7), At(wbtClose, 7, 15));  // Y = ClientHeight
    PressAndRelease(At(wbtClose, 7, 7), At(wbtClose, -1, 7));
    EXPECT_EQ(closes, 1);
    // (0, 0) is the first pixel inside, so this release clicks again.
    PressAndRelease(At(wbtClose, 7, 7), At(wbtClose, 0, 0));
    EXPECT_EQ(closes, 2);
}

TEST_F(CloseClicks, DraggingOffAndReleasingOutsideRedrawsUnpressed) {
    TTitleButton& close = Button(wbtClose);
    Send(WM_MOUSEMOVE, At(wbtClose, 7, 7));
    Send(WM_LBUTTONDOWN, At(wbtClose, 7, 7));
    ASSERT_TRUE(close.MouseCapture());
    Send(WM_MOUSEMOVE, At(wbtClose, 30, 7));
    EXPECT_FALSE(close.MouseIn());
    // Pending paint is flushed first, so the update region checked below comes only from what the
    // release invalidated.
    RedrawWindow(group.Handle(), nullptr, nullptr, RDW_UPDATENOW);
    Send(WM_LBUTTONUP, At(wbtClose, 30, 7));
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(close.MouseCapture());
    RECT dirty;
    // The release must leave the close button's area invalid, so its next paint shows the
    // unpressed glyph.
    ASSERT_TRUE(GetUpdateRect(group.Handle(), &dirty, FALSE));
    RECT bounds = close.BoundsRect(), both;
    EXPECT_TRUE(IntersectRect(&both, &dirty, &bounds));
    DibSurface dib(group.Width(), group.Height());
    group.PaintTo(dib.dc());
    Mask expected = ExpectedButton(CloseX, Normal);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) ASSERT_EQ(dib.Pixel(close.Left() + x, close.Top() + y), expected[y][x]);
}

TEST_F(CloseClicks, OtherMouseButtonsDoNotClick) {
    PressAndRelease(At(wbtClose, 7, 7), At(wbtClose, 7, 7), WM_RBUTTONDOWN, WM_RBUTTONUP);
    PressAndRelease(At(wbtClose, 7, 7), At(wbtClose, 7, 7), WM_MBUTTONDOWN, WM_MBUTTONUP);
    EXPECT_EQ(closes, 0);
}

// The group here never gets a form. Clicks produce no system command, the form stays visible and
// the hint stays the maximise one.
TEST_F(TitleButtons, WithoutAFormMaximiseAndCloseDoNothing) {
    ClickAt(wbtMaxi);
    ClickAt(wbtClose);
    EXPECT_TRUE(form.commands.empty());
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(Button(wbtMaxi).Hint(), L"最大化");
}

TEST_F(TitleButtons, MaximiseOnANormalFormRestoreOtherwise) {
    group.SetForm(&form);
    ClickAt(wbtMaxi);
    ASSERT_EQ(form.commands, (std::vector<WPARAM>{SC_MAXIMIZE}));
    EXPECT_EQ(form.WindowState(), ui::wsMaximized);
    EXPECT_EQ(Button(wbtMaxi).Hint(), L"元のサイズに戻す");
    ClickAt(wbtMaxi);
    EXPECT_EQ(form.commands, (std::vector<WPARAM>{SC_MAXIMIZE, SC_RESTORE}));
    EXPECT_EQ(form.WindowState(), ui::wsNormal);
    EXPECT_EQ(Button(wbtMaxi).Hint(), L"最大化");
    // The glyph is the single square again.
    DibSurface dib(group.Width(), group.Height());
    group.PaintTo(dib.dc());
    // The mouse is still over the button after the second click, so the expected picture is the
    // hovered square.
    Mask expected = ExpectedButton(Maximise, Hovered);
    TTitleButton& maxi = Button(wbtMaxi);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) ASSERT_EQ(dib.Pixel(maxi.Left() + x, maxi.Top() + y), expected[y][x]);
    // A minimised form is restored too.
    ShowWindow(form.Handle(), SW_SHOWMINNOACTIVE);
    Pump();
    ASSERT_EQ(form.WindowState(), ui::wsMinimized);
    form.commands.clear();
    // This click has no move before it. The hover state left over from the earlier clicks is
    // enough for it to count.
    SendMessageW(group.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, test::At(maxi.Left() + 7, maxi.Top() + 7));
    SendMessageW(group.Handle(), WM_LBUTTONUP, 0, test::At(maxi.Left() + 7, maxi.Top() + 7));
    EXPECT_EQ(form.commands, (std::vector<WPARAM>{SC_RESTORE}));
    EXPECT_EQ(form.WindowState(), ui::wsNormal);
}

TEST_F(TitleButtons, TheMaximiseHintFollowsTheFormThroughItsResize) {
    // There is no Pump between the calls. The hint changes while ShowWindow runs, through the
    // resize handling the group installs on the form.
    group.SetForm(&form);
    ShowWindow(form.Handle(), SW_MAXIMIZE);
    EXPECT_EQ(Button(wbtMaxi).Hint(), L"元のサイズに戻す");
    ShowWindow(form.Handle(), SW_RESTORE);
    EXPECT_EQ(Button(wbtMaxi).Hint(), L"最大化");
}

TEST_F(TitleButtons, MinimiseMinimisesTheProgramsMainForm) {
    // With no main form set, the click leaves this form normal. Minimising goes through the
    // application's main form, not through a system command.
    ClickAt(wbtMini);  // no main form: nothing to minimise
    EXPECT_EQ(form.WindowState(), ui::wsNormal);
    ui::App().SetMainForm(&form);
    ClickAt(wbtMini);
    EXPECT_EQ(form.WindowState(), ui::wsMinimized);
    EXPECT_TRUE(form.commands.empty());
    // The main form is cleared and this form shown again without activation, so later tests start
    // from a normal form.
    ui::App().SetMainForm(nullptr);
    ShowWindow(form.Handle(), SW_SHOWNOACTIVATE);
}

TEST(TitleButtonsForm, TheFormGetsItsOwnResizeHandlerBack) {
    SpyForm form;
    int ownResizes = 0;
    form.OnResize = [&](ui::Component*) { ++ownResizes; };
    {
        TTitleButtons group;
        group.Create({.parent = &form, .width = 51, .height = 23});
        group.SetForm(&form);
        EXPECT_EQ(group.Button(wbtMaxi)->Form(), &form);
        form.SetBounds(form.Left(), form.Top(), 220, 130);
        // While the group holds the form, resizes go to the group's handler, and the form's own
        // handler does not run.
        EXPECT_EQ(ownResizes, 0);  // taken over while the group holds the form
    }
    // After the group's destructor at the end of the block, the original handler runs again.
    form.SetBounds(form.Left(), form.Top(), 230, 140);
    EXPECT_EQ(ownResizes, 1);

    // Letting go of one form for another gives the first its handler back too.
    SpyForm second;
    TTitleButtons group;
    group.Create({.parent = &form, .width = 51, .height = 23});
    group.SetForm(&form);
    // Switching forms hands the first form its own handler back straight away, as the resize below
    // shows.
    group.SetForm(&second);
    form.SetBounds(form.Left(), form.Top(), 240, 150);
    EXPECT_EQ(ownResizes, 2);
    EXPECT_EQ(group.Button(wbtClose)->Form(), &second);
    // A handler set after the group took over stays.
    int later = 0;
    second.OnResize = [&](ui::Component*) { ++later; };
    // Letting go of the second form leaves its current handler alone, because that handler was set
    // after the group took over.
    group.SetForm(nullptr);
    second.SetBounds(second.Left(), second.Top(), 210, 110);
    EXPECT_EQ(later, 1);
}

TEST(TitleButtonsForm, AFormThatGoesFirstIsForgotten) {
    auto form = std::make_unique<SpyForm>();
    test::TestForm holder{100, 60};
    TTitleButtons group;
    group.Create({.parent = &holder, .width = 51, .height = 23});
    group.SetForm(form.get());
    // Destroying the form while the group still holds it must clear the group's and every button's
    // form pointer.
    form.reset();
    EXPECT_EQ(group.Form(), nullptr);
    // With no form, painting the group gives the maximise button its maximise hint rather than the
    // restore one.
    for (TWindowButtonType type : {wbtMini, wbtMaxi, wbtClose}) EXPECT_EQ(group.Button(type)->Form(), nullptr);
    group.Invalidate();
    EXPECT_EQ(group.Button(wbtMaxi)->Hint(), L"最大化");
}

}  // namespace
}  // namespace lh
