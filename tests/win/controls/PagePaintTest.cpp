// The page control's body and its tab strip, painted into a 32-bit DIB with explicit colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "clock/controls/LinePageControl.h"
#include "clock/controls/LineTabPanel.h"
#include "tests/win/platform/UiTestSupport.h"

namespace lh {
namespace {

using test::DibSurface;

constexpr COLORREF Edge = RGB(200, 220, 240);
constexpr COLORREF Line = RGB(74, 107, 169);
constexpr COLORREF Body = RGB(250, 250, 220);
constexpr COLORREF ActiveTab = RGB(255, 255, 255);
constexpr COLORREF PassiveTab = RGB(234, 244, 200);
constexpr COLORREF ActiveFont = RGB(255, 128, 0);
constexpr COLORREF PassiveFont = RGB(32, 48, 64);

const char* Name(TTabPosition p) {
    static const char* names[] = {"top", "bottom", "left", "right"};
    return names[p];
}

void UseTestColours(TLinePageControl& control) {
    control.SetEdgeColor(Edge);
    control.SetLineColor(Line);
    control.SetColor(Body);
    control.TabStyle().SetActiveTabColor(ActiveTab);
    control.TabStyle().SetPassiveTabColor(PassiveTab);
    control.TabStyle().SetActiveFontColor(ActiveFont);
    control.TabStyle().SetPassiveFontColor(PassiveFont);
}

// The outline points of a rounded corner in top-left form (the six table points and the pixel
// the diagonal passes), the two cut-off pixels, and a pixel inside the curve.
const CornerPoint RoundOutline[] = {{0, 5}, {1, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 1}, {5, 0}};
const CornerPoint CutOff[] = {{0, 0}, {1, 1}};

// Checks one corner of box: rounded (cut off, on the curve) or square (the corner pixel is on
// the outline); outside is the colour around the outline.
void ExpectCorner(const DibSurface& dib, CornerBox box, TRoundKind kind, bool rounded, COLORREF outside,
                  const std::string& where) {
    if (rounded) {
        for (CornerPoint p : RoundOutline) {
            CornerPoint at = RotateIntoCorner(kind, p, box);
            EXPECT_EQ(dib.Pixel(at.x, at.y), Line) << where << " corner " << int(kind) << " curve " << p.x << "," << p.y;
        }
        for (CornerPoint p : CutOff) {
            CornerPoint at = RotateIntoCorner(kind, p, box);
            EXPECT_EQ(dib.Pixel(at.x, at.y), outside) << where << " corner " << int(kind) << " cut " << p.x << "," << p.y;
        }
    } else {
        CornerPoint at = RotateIntoCorner(kind, {0, 0}, box);
        EXPECT_EQ(dib.Pixel(at.x, at.y), Line) << where << " corner " << int(kind) << " square";
    }
}

// ---- The body

struct BodyCase {
    TTabPosition position;
    bool panelStyle;
    TEdgeRound rounded;  // with all four corners asked for
};

class PageBodyPixels : public testing::TestWithParam<BodyCase> {};

TEST_P(PageBodyPixels, StripSideAndFirstTabCornerStaySquare) {
    const BodyCase& c = GetParam();
    const int w = 120, h = 80, t = 19;
    TLinePageControl control;  // no parent, so no strip: the body alone
    control.SetBounds(0, 0, w, h);
    UseTestColours(control);
    control.SetTabPosition(c.position);
    control.SetPanelStyle(c.panelStyle);
    control.SetEdgeRound(AllCorners);
    DibSurface dib(w, h);
    control.PaintTo(dib.dc());

    const CornerBox box{c.position == tpLeft ? t - 1 : 0, c.position == tpTop ? t - 1 : 0,
                        c.position == tpRight ? w - t : w - 1, c.position == tpBottom ? h - t : h - 1};
    const std::string where = std::string(Name(c.position)) + (c.panelStyle ? " panel" : "");
    for (TRoundKind kind : CornerLoopOrder) ExpectCorner(dib, box, kind, c.rounded.Contains(kind), Edge, where);
    // Sides on the outline, the inside in Color, the strip's part of the ground in EdgeColor.
    EXPECT_EQ(dib.Pixel((box.x0 + box.x1) / 2, box.y0), Line) << where;
    EXPECT_EQ(dib.Pixel((box.x0 + box.x1) / 2, box.y1), Line) << where;
    EXPECT_EQ(dib.Pixel(box.x0, (box.y0 + box.y1) / 2), Line) << where;
    EXPECT_EQ(dib.Pixel(box.x1, (box.y0 + box.y1) / 2), Line) << where;
    EXPECT_EQ(dib.Pixel((box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2), Body) << where;
    for (int i = 0; i < t - 1; ++i) {
        int mid = c.position == tpTop || c.position == tpBottom ? w / 2 : h / 2;
        POINT ground = c.position == tpTop ? POINT{mid, i}
                     : c.position == tpBottom ? POINT{mid, h - 1 - i}
                     : c.position == tpLeft ? POINT{i, mid}
                                            : POINT{w - 1 - i, mid};
        EXPECT_EQ(dib.Pixel(ground.x, ground.y), Edge) << where << " strip row " << i;
    }
}

constexpr TEdgeRound TL{rkTopLeft}, TR{rkTopRight}, BR{rkBottomRight}, BL{rkBottomLeft};

INSTANTIATE_TEST_SUITE_P(
    Positions, PageBodyPixels,
    testing::Values(BodyCase{tpTop, false, TR | BR | BL}, BodyCase{tpBottom, false, TL | TR | BR},
                    BodyCase{tpLeft, false, TR | BR | BL}, BodyCase{tpRight, false, TL | BR | BL},
                    BodyCase{tpTop, true, BR | BL}, BodyCase{tpBottom, true, TL | TR},
                    BodyCase{tpLeft, true, TR | BR}, BodyCase{tpRight, true, TL | BL}),
    [](const testing::TestParamInfo<BodyCase>& info) {
        return std::string(Name(info.param.position)) + (info.param.panelStyle ? "Panel" : "Line");
    });

TEST(PageBody, MainWindowSettingRoundsOnlyTheFarBottomCorner) {
    TLinePageControl control;
    control.SetBounds(0, 0, 554, 564);
    UseTestColours(control);
    control.SetEdgeRound({rkBottomLeft, rkBottomRight});
    DibSurface dib(554, 564);
    control.PaintTo(dib.dc());
    const CornerBox box{0, 0, 553, 545};  // the bottom outline is row 545, the strip's first row
    ExpectCorner(dib, box, rkTopLeft, false, Edge, "main");
    ExpectCorner(dib, box, rkTopRight, false, Edge, "main");
    ExpectCorner(dib, box, rkBottomRight, true, Edge, "main");
    ExpectCorner(dib, box, rkBottomLeft, false, Edge, "main");
    EXPECT_EQ(dib.Pixel(300, 545), Line);
    EXPECT_EQ(dib.Pixel(300, 544), Body);
    EXPECT_EQ(dib.Pixel(300, 546), Edge);
}

// ---- The strip

// A page control with three pages on a form, so that its strip exists.
class Strip : public testing::Test {
protected:
    test::TestForm form{420, 300};
    TLinePageControl control;
    std::vector<std::unique_ptr<TLinePage>> pages;
    const std::wstring captions[3] = {L"タイマー", L"船・飛空挺", L"ギルド"};

    void SetUp() override {
        control.Create({.parent = &form, .left = 0, .top = 0, .width = 400, .height = 280});
        UseTestColours(control);
        for (const std::wstring& caption : captions) {
            pages.push_back(std::make_unique<TLinePage>());
            pages.back()->SetCaption(caption);
            pages.back()->SetParent(&control);
        }
        control.SetActivePage(1);
        test::Pump();
    }

    TLineTabPanel& strip() { return *control.TabPanel(); }

    std::unique_ptr<DibSurface> PaintStrip() {
        auto dib = std::make_unique<DibSurface>(strip().Width(), strip().Height());
        strip().PaintTo(dib->dc());
        return dib;
    }

    ui::Font TabFont() {
        ui::Font font = control.Font();
        font.SetStyle(control.TabStyle().TabFontStyle());
        return font;
    }

    // The tab boxes as the captions' measured widths give them.
    std::vector<CornerBox> ExpectedTabs() {
        std::vector<CornerBox> boxes;
        int o = 0;
        const int t = control.TabLength();
        for (const std::wstring& caption : captions) {
            int length = ui::MeasureText(TabFont(), caption).cx + 16;
            boxes.push_back(IsVerticalStrip(control.TabPosition()) ? CornerBox{0, o, t - 1, o + length - 1}
                                                                   : CornerBox{o, 0, o + length - 1, t - 1});
            o += length - 1;
        }
        return boxes;
    }

    void Hover(int x, int y) {
        SendMessageW(strip().Handle(), WM_MOUSEMOVE, 0, test::At(x, y));
    }
};

TEST_F(Strip, TabBoxesFollowTheMeasuredCaptions) {
    for (TTabPosition position : {tpBottom, tpLeft}) {
        control.SetTabPosition(position);
        PaintStrip();
        auto expected = ExpectedTabs();
        ASSERT_EQ(strip().TabRects().size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const CornerBox& got = strip().TabRects()[i];
            EXPECT_EQ(got.x0, expected[i].x0) << Name(position) << i;
            EXPECT_EQ(got.y0, expected[i].y0) << Name(position) << i;
            EXPECT_EQ(got.x1, expected[i].x1) << Name(position) << i;
            EXPECT_EQ(got.y1, expected[i].y1) << Name(position) << i;
        }
    }
}

struct StripCase {
    TTabPosition position;
    TEdgeRound tabRounded;  // the rounded corners of every tab, all four asked for
};

class StripPixels : public Strip, public testing::WithParamInterface<StripCase> {};

TEST_P(StripPixels, TabCornersBaseLineAndGapLine) {
    const StripCase& c = GetParam();
    control.SetTabPosition(c.position);
    control.SetEdgeRound(AllCorners);
    auto dib = PaintStrip();
    auto tabs = ExpectedTabs();
    const int w = strip().Width(), h = strip().Height(), t = control.TabLength();
    ASSERT_EQ(IsVerticalStrip(c.position) ? w : h, t);
    const std::string where = Name(c.position);

    for (size_t i = 0; i < tabs.size(); ++i)
        for (TRoundKind kind : CornerLoopOrder)
            ExpectCorner(*dib, tabs[i], kind, c.tabRounded.Contains(kind), Edge, where + " tab " + std::to_string(i));

    // Fill: the active tab (1) in the active colour, the others passive; clear of the caption.
    for (size_t i = 0; i < tabs.size(); ++i) {
        POINT inside = IsVerticalStrip(c.position) ? POINT{t / 2, tabs[i].y0 + 3} : POINT{tabs[i].x0 + 3, t / 2};
        EXPECT_EQ(dib->Pixel(inside.x, inside.y), i == 1 ? ActiveTab : PassiveTab) << where << " fill " << i;
    }

    // The base line on the body side continues past the last tab and stops 5 pixels short.
    const int end = IsVerticalStrip(c.position) ? h : w;
    const int from = (IsVerticalStrip(c.position) ? tabs[2].y1 : tabs[2].x1) + 1;
    auto baseAt = [&](int along) -> COLORREF {
        switch (c.position) {
        case tpTop: return dib->Pixel(along, t - 1);
        case tpBottom: return dib->Pixel(along, 0);
        case tpLeft: return dib->Pixel(t - 1, along);
        case tpRight: return dib->Pixel(0, along);
        }
        return 0;
    };
    for (int along = from; along < end; ++along)
        EXPECT_EQ(baseAt(along), along < end - 5 ? Line : Edge) << where << " base line at " << along;

    // The active tab opens into the body: its body side is in the tab's colour between its two
    // border pixels, which stay on the outline; the other tabs are closed there.
    for (size_t i = 0; i < tabs.size(); ++i) {
        const CornerBox& b = tabs[i];
        const bool vertical = IsVerticalStrip(c.position);
        const int first = vertical ? b.y0 : b.x0, last = vertical ? b.y1 : b.x1;
        for (int along = first; along <= last; ++along) {
            POINT p = c.position == tpTop ? POINT{along, b.y1}
                    : c.position == tpBottom ? POINT{along, b.y0}
                    : c.position == tpLeft ? POINT{b.x1, along}
                                           : POINT{b.x0, along};
            bool open = i == 1 && along > first && along < last;
            EXPECT_EQ(dib->Pixel(p.x, p.y), open ? ActiveTab : Line) << where << " tab " << i << " body side " << along;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, StripPixels,
                         testing::Values(StripCase{tpTop, TL | TR}, StripCase{tpBottom, BL | BR},
                                         StripCase{tpLeft, TL | BL}, StripCase{tpRight, TR | BR}),
                         [](const testing::TestParamInfo<StripCase>& info) { return Name(info.param.position); });

TEST_F(Strip, MainWindowSettingRoundsTheBottomsAndShortensTheBaseLine) {
    control.SetEdgeRound({rkBottomLeft, rkBottomRight});
    auto dib = PaintStrip();
    auto tabs = ExpectedTabs();
    for (const CornerBox& b : tabs) {
        ExpectCorner(*dib, b, rkTopLeft, false, Edge, "main");
        ExpectCorner(*dib, b, rkTopRight, false, Edge, "main");
        ExpectCorner(*dib, b, rkBottomRight, true, Edge, "main");
        ExpectCorner(*dib, b, rkBottomLeft, true, Edge, "main");
    }
    const int w = strip().Width();
    EXPECT_EQ(dib->Pixel(w - 6, 0), Line);
    EXPECT_EQ(dib->Pixel(w - 5, 0), Edge);
    // Without a rounded far corner the line runs to the end.
    control.SetEdgeRound({rkBottomLeft});
    dib = PaintStrip();
    EXPECT_EQ(dib->Pixel(w - 1, 0), Line);
}

TEST_F(Strip, PanelStyleFillsTheStripAndRoundsOnlyItsOuterCorners) {
    struct Case {
        TTabPosition position;
        TEdgeRound stripRounded;
        TRoundKind firstTabCorner;  // the first tab's only rounded corner
    };
    const Case cases[] = {{tpTop, TL | TR, rkTopLeft}, {tpBottom, BL | BR, rkBottomLeft},
                          {tpLeft, TL | BL, rkTopLeft}, {tpRight, TR | BR, rkTopRight}};
    control.SetPanelStyle(true);
    control.SetEdgeRound(AllCorners);
    for (const Case& c : cases) {
        control.SetTabPosition(c.position);
        auto dib = PaintStrip();
        const int w = strip().Width(), h = strip().Height();
        const CornerBox ground{0, 0, w - 1, h - 1};
        const std::string where = std::string("panel ") + Name(c.position);
        for (TRoundKind kind : CornerLoopOrder) {
            // The first tab covers the strip's corner at its start.
            if (kind == c.firstTabCorner) continue;
            ExpectCorner(*dib, ground, kind, c.stripRounded.Contains(kind), Edge, where + " ground");
        }
        // The ground beyond the tabs is in the active tab colour.
        EXPECT_EQ(IsVerticalStrip(c.position) ? dib->Pixel(w / 2, h - 20) : dib->Pixel(w - 20, h / 2), ActiveTab)
            << where;
        auto tabs = ExpectedTabs();
        for (size_t i = 0; i < tabs.size(); ++i)
            for (TRoundKind kind : CornerLoopOrder)
                ExpectCorner(*dib, tabs[i], kind, i == 0 && kind == c.firstTabCorner, Edge,
                             where + " tab " + std::to_string(i));
    }
}

// Pixels of a tab's inside that are neither its fill nor the outline: the caption's ink.
struct Ink {
    int count = 0;
    int exact = 0;  // pixels in exactly the wanted colour
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    double sumX = 0, sumY = 0;
};

Ink InkIn(const DibSurface& dib, const CornerBox& box, COLORREF fill, COLORREF colour) {
    Ink ink;
    for (int y = box.y0 + 1; y < box.y1; ++y)
        for (int x = box.x0 + 1; x < box.x1; ++x) {
            COLORREF p = dib.Pixel(x, y);
            if (p == fill || p == Line) continue;
            ++ink.count;
            if (p == colour) ++ink.exact;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
            ink.sumX += x;
            ink.sumY += y;
        }
    return ink;
}

TEST_F(Strip, TheHotTabShowsTheActiveFontColour) {
    auto dib = PaintStrip();
    auto tabs = ExpectedTabs();
    for (size_t i = 0; i < tabs.size(); ++i) {
        Ink ink = InkIn(*dib, tabs[i], i == 1 ? ActiveTab : PassiveTab, PassiveFont);
        EXPECT_GT(ink.exact, 10) << "tab " << i;
        EXPECT_EQ(InkIn(*dib, tabs[i], i == 1 ? ActiveTab : PassiveTab, ActiveFont).exact, 0) << "tab " << i;
    }
    Hover(tabs[0].x0 + 4, 5);
    ASSERT_EQ(strip().HotIndex(), 0);
    dib = PaintStrip();
    EXPECT_GT(InkIn(*dib, tabs[0], PassiveTab, ActiveFont).exact, 10);
    EXPECT_EQ(InkIn(*dib, tabs[0], PassiveTab, PassiveFont).exact, 0);
    // The active tab away from the mouse keeps the passive font colour.
    EXPECT_GT(InkIn(*dib, tabs[1], ActiveTab, PassiveFont).exact, 10);
    EXPECT_EQ(InkIn(*dib, tabs[1], ActiveTab, ActiveFont).exact, 0);
}

TEST_F(Strip, CaptionsSitAtTheirPlaceAndTurnOnSideStrips) {
    // A caption heavy at its start: the ink's centre lies towards the text's start, which is
    // the bottom on a left strip (reading upward) and the top on a right strip.
    pages[0]->SetCaption(L"WWWW....");
    const std::wstring text = pages[0]->Caption();
    const SIZE size = ui::MeasureText(TabFont(), text);
    const int t = control.TabLength();
    for (TTabPosition position : {tpBottom, tpLeft, tpRight}) {
        control.SetTabPosition(position);
        auto dib = PaintStrip();
        const CornerBox tab = strip().TabRects()[0];
        Ink ink = InkIn(*dib, tab, PassiveTab, PassiveFont);
        ASSERT_GT(ink.count, 20) << Name(position);
        const double cx = ink.sumX / ink.count, cy = ink.sumY / ink.count;
        if (position == tpBottom) {
            EXPECT_GE(ink.left, 8);
            EXPECT_LE(ink.right, 8 + size.cx);
            EXPECT_GE(ink.top, (t - size.cy) / 2 + 1);
            EXPECT_LT(cx, 8 + size.cx / 2.0);
        } else {
            // Turned: the text runs along the strip from 8 pixels past the tab's start. A
            // turned glyph may land a pixel further along, as the rasteriser rounds the turn.
            EXPECT_GE(ink.top, 8 - 1) << Name(position);
            EXPECT_LE(ink.bottom, 8 + size.cx) << Name(position);
            EXPECT_GT(ink.bottom - ink.top, ink.right - ink.left) << Name(position);
            // Both turn about their reference point into the same band across the strip.
            const int x0 = (t - size.cy) / 2;
            EXPECT_GE(ink.left, x0) << Name(position);
            EXPECT_LE(ink.right, x0 + size.cy) << Name(position);
            if (position == tpLeft) EXPECT_GT(cy, 8 + size.cx / 2.0);
            else EXPECT_LT(cy, 8 + size.cx / 2.0);
        }
    }
}

TEST_F(Strip, WithoutPagesOnlyTheBaseLineIsDrawn) {
    pages.clear();
    control.SetEdgeRound({});
    auto dib = PaintStrip();
    EXPECT_TRUE(strip().TabRects().empty());
    for (int x = 0; x < strip().Width(); ++x) {
        EXPECT_EQ(dib->Pixel(x, 0), Line) << x;
        EXPECT_EQ(dib->Pixel(x, 1), Edge) << x;
    }
    Hover(5, 5);
    EXPECT_EQ(strip().HotIndex(), -1);
}

}  // namespace
}  // namespace lh
