// The ship and guild pages as views: their controls on a scroll box of a plain form, refreshed
// at moments of a fake clock. The models' tables are tested on the host; here the texts, colours
// and hints must reach the labels, unchanged cells must not repaint, and the columns must follow
// the box's width.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "clock/ui/GuildPage.h"
#include "clock/ui/ShipPage.h"
#include "tests/host/core/GameTables.h"
#include "tests/win/ui/PageViewTest.h"

namespace lh::test {
namespace {

constexpr int ScheduleBoxHeight = 150;
// Room for every column whatever the figures' font measures (here Arial may be a wider stand-in).
constexpr int WideClient = 800;

// A moment L earth seconds (whole) before a Vana'diel event, as a tick reads the clock.
Moment SecondsBefore(DateTime EventUtc, int L) { return AtUtc({EventUtc.Milliseconds - (L - 1) * 1000LL}); }

Moment Later(const Moment& M, int64_t Ms) { return AtUtc({M.Now.Utc.Milliseconds + Ms}, M.Now.Bias); }

// The page test bed with the schedule pages' lower box. These views take the earth clock from
// the tick's snapshot only, so the fixture's clock is set far off and must never be read.
class SchedulePageTest : public PageViewTest {
protected:
    // The base fixture receives the box height. The static_assert fails the build if the widest
    // client width used here, plus 20, would not fit on the form. The clock values only need to
    // differ from every moment the tests pass in.
    SchedulePageTest() : PageViewTest(ScheduleBoxHeight) {
        static_assert(WideClient + 20 <= PageFormWidth, "the form must hold the widest box");
        clock.Utc = EncodeDateTime(2011, 3, 11, 5, 46, 23, 500);
        clock.Bias = 600;
    }
    // Runs after each test body. Any view that took UTC or the bias from the fixture's clock,
    // instead of the Moment handed to Refresh, leaves a nonzero read count, and that test fails.
    void TearDown() override {
        EXPECT_EQ(clock.UtcReads, 0) << "a view read the system clock";
        EXPECT_EQ(clock.BiasReads, 0) << "a view read the system time-zone bias";
    }
};

// ---- ship page

ui::Label& TimeOf(ShipPageView& V, int Route, int Column) {
    // Column 0, 1 and 2 pick the C, E and G time labels of a route, the same order ShipColumn(c)
    // uses in ExpectCellsOf. Column must be 0 to 2.
    ui::Label* labels[3] = {&V.lblShipLineC[Route], &V.lblShipLineE[Route], &V.lblShipLineG[Route]};
    return *labels[Column];
}
// The count-down labels D, F and H, indexed like TimeOf, so TimeOf and LeftOf with the same column
// address the two halves of one cell.
ui::Label& LeftOf(ShipPageView& V, int Route, int Column) {
    ui::Label* labels[3] = {&V.lblShipLineD[Route], &V.lblShipLineF[Route], &V.lblShipLineH[Route]};
    return *labels[Column];
}

class ShipPageTest : public SchedulePageTest {
protected:
    // The view gets the fixture's shown flag through a lambda and asks it on each resize.
    // NoLayoutWhileThePageControlIsHidden flips that flag to check that hidden resizes skip the
    // layout.
    void SetUp() override {
        view.Create(box, GetModuleHandleW(nullptr), [this] { return shown; });
    }
    // Builds a fresh model at the same moment and compares every label with its cell. The view is
    // only checked for carrying the model's text and colour through unchanged; whether those
    // values are right is left to the host tests.
    void ExpectCellsOf(const Moment& M) {
        ShipPageModel expected;
        expected.Refresh(M.T, M.Now);
        for (int n = 0; n < ShipRouteCount; ++n)
            for (int c = 0; c < ShipColumnCount; ++c) {
                const ShipCell& cell = expected.Cell(n, ShipColumn(c));
                EXPECT_EQ(TimeOf(view, n, c).Caption(), W(cell.Time.View())) << n << "/" << c;
                EXPECT_EQ(LeftOf(view, n, c).Caption(), W(cell.TimeLeft.View())) << n << "/" << c;
                EXPECT_EQ(LeftOf(view, n, c).Font().Color(), cell.TimeLeftColor) << n << "/" << c;
            }
    }

    ShipPageView view;
};

TEST_F(ShipPageTest, EveryCellShowsItsTimeCountDownAndColour) {
    const Moment m = AtVana(1444, 1, 10, 6, 12, 30);
    view.RefreshShipPage(m.T, m.Now);
    // The time captions keep their leading space and the suffix exactly as the model formats them.
    EXPECT_EQ(view.lblShipLineC[0].Caption(), L" 12:12着");
    EXPECT_EQ(view.lblShipLineD[0].Caption(), L"14:23");
    EXPECT_EQ(view.lblShipLineD[0].Font().Color(), ui::clBlack);
    EXPECT_EQ(view.lblShipLineE[0].Caption(), L" 07:13発");
    EXPECT_EQ(view.lblShipLineF[0].Caption(), L"02:26");
    // 02:26 is 146 seconds, inside the 179-to-60 band of CountDownColourStepsAndStepsBack, hence
    // 0x0060FF. Route 0's arrival count-downs at 14:23 and 07:11 stay black.
    EXPECT_EQ(view.lblShipLineF[0].Font().Color(), 0x0060FFu);
    EXPECT_EQ(view.lblShipLineG[0].Caption(), L" 09:12着");
    EXPECT_EQ(view.lblShipLineH[0].Caption(), L"07:11");
    ExpectCellsOf(m);

    const Moment night = AtVana(1443, 12, 30, 23, 0, 0);  // the first departures of the next year
    view.RefreshShipPage(night.T, night.Now);
    EXPECT_EQ(view.lblShipLineC[0].Caption(), L" 00:12着");
    EXPECT_EQ(view.lblShipLineE[8].Caption(), L" 00:00発");
    ExpectCellsOf(night);
}

TEST_F(ShipPageTest, CountDownColourStepsAndStepsBack) {
    // Every step measures back from this one UTC instant, so only the seconds left change and the
    // departure caption must stay at 07:13.
    const DateTime departure = UtcOfVana(1444, 1, 10, 7, 13, 0);  // route 0's departure of 07:13
    // Each colour band is hit at both of its edges: 300 and over black, 299 to 180 0x0080FF, 179
    // to 60 0x0060FF, 59 to 1 0x0010FF. The final 400 checks that the colour is recomputed from
    // the time left, not kept from the reddest step seen.
    const struct {
        int Left;
        const wchar_t* Text;
        ui::TColor Color;
    } steps[] = {
        {400, L"06:40", 0x000000}, {300, L"05:00", 0x000000}, {299, L"04:59", 0x0080FF}, {180, L"03:00", 0x0080FF},
        {179, L"02:59", 0x0060FF}, {60, L"01:00", 0x0060FF},  {59, L"00:59", 0x0010FF}, {1, L"00:01", 0x0010FF},
        {400, L"06:40", 0x000000},  // a clock set back: the colour returns to black
    };
    for (const auto& s : steps) {
        // With Left 400 the tick lands 399 whole seconds plus part of one before the event, and it
        // reads 06:40 (400 = 6 × 60 + 40).
        const Moment m = SecondsBefore(departure, s.Left);
        view.RefreshShipPage(m.T, m.Now);
        EXPECT_EQ(view.lblShipLineE[0].Caption(), L" 07:13発") << s.Left;
        EXPECT_EQ(view.lblShipLineF[0].Caption(), s.Text) << s.Left;
        EXPECT_EQ(view.lblShipLineF[0].Font().Color(), s.Color) << s.Left;
    }
}

TEST_F(ShipPageTest, OnlyChangedCellsRepaint) {
    // The whole box must be on screen at a width that fits every column, or clipped labels would
    // never report a repaint.
    ShowWholePage(WideClient);
    const Moment m = AtVana(1444, 1, 10, 6, 12, 30);
    view.RefreshShipPage(m.T, m.Now);

    // Both refreshes get identical input, so any invalidated region means a label was reassigned a
    // value equal to its old one.
    EXPECT_TRUE(Empty(RepaintAfter([&] { view.RefreshShipPage(m.T, m.Now); })))
        << "a refresh at the same moment repainted";

    // One earth second on, within the same Vana'diel minute: only the count-downs change.
    const auto next = RepaintAfter([&] {
        // Later keeps the time-zone bias of m, so only the UTC moves by 1000 ms.
        const Moment later = Later(m, 1000);
        view.RefreshShipPage(later.T, later.Now);
    });
    for (int n = 0; n < ShipRouteCount; ++n) {
        for (int c = 0; c < ShipColumnCount; ++c) {
            // Each count-down moves with every earth second and must repaint. Each time label and
            // both route captions keep their text and must not.
            EXPECT_TRUE(Touches(next, LeftOf(view, n, c))) << n << "/" << c;
            EXPECT_FALSE(Touches(next, TimeOf(view, n, c))) << n << "/" << c;
        }
        EXPECT_FALSE(Touches(next, view.lblShipLineA[n])) << n;
        EXPECT_FALSE(Touches(next, view.lblShipLineB[n])) << n;
    }
}

TEST_F(ShipPageTest, RowCaptionsPicturesFontsAndHints) {
    const wchar_t* const captions[ShipRouteCount][2] = {
        {L"ジュノから", L"→ サンドリアへ"},   {L"ジュノから", L"→ バストゥークへ"},
        {L"ジュノから", L"→ ウィンダスへ"},   {L"ジュノから", L"→ カザムへ"},
        {L"サンドリアから", L"→ ジュノへ"},   {L"バストゥークから", L"→ ジュノへ"},
        {L"ウィンダスから", L"→ ジュノへ"},   {L"カザムから", L"→ ジュノへ"},
        {L"セルビナ ─", L"マウラ航路"},
    };
    for (int n = 0; n < ShipRouteCount; ++n) {
        const TImageLabel& a = view.lblShipLineA[n];
        const TImageLabel& b = view.lblShipLineB[n];
        EXPECT_EQ(a.Caption(), captions[n][0]) << n;
        EXPECT_EQ(b.Caption(), captions[n][1]) << n;
        // The pointer checks use ASSERT so that the picture and position checks below never
        // dereference a missing image.
        ASSERT_TRUE(a.LabelImage() && b.LabelImage());
        EXPECT_EQ(a.ImageSpacing(), 4);
        EXPECT_EQ(b.ImageSpacing(), 4);
        EXPECT_EQ(a.ImagePosition(), ipLeft);
        EXPECT_EQ(b.ImagePosition(), ipRight);
        EXPECT_EQ(b.Alignment(), ui::taRightJustify);
        EXPECT_FALSE(a.LabelImage()->Picture().Empty()) << n;
        EXPECT_FALSE(b.LabelImage()->Picture().Empty()) << n;
        EXPECT_EQ(a.LabelImage()->Left() + a.LabelImage()->Width() + 4, a.Left()) << n;
        EXPECT_EQ(b.Left() + b.Width() + 4, b.LabelImage()->Left()) << n;
        for (int c = 0; c < ShipColumnCount; ++c) {
            const ui::Label& left = LeftOf(view, n, c);
            EXPECT_EQ(left.Font().Name(), L"Arial");
            EXPECT_EQ(left.Font().Height(), -21);
            EXPECT_TRUE(left.Font().Style().Contains(ui::fsBold)) << n << "/" << c;
            EXPECT_FALSE(TimeOf(view, n, c).Font().Style().Contains(ui::fsBold));
        }
        EXPECT_EQ(view.lblShipLineC[n].Hint(), L"ヴァナ時間の時：分に到着します。");
        EXPECT_EQ(view.lblShipLineE[n].Hint(), L"ヴァナ時間の時：分に出発します。");
        EXPECT_EQ(view.lblShipLineG[n].Hint(), L"ヴァナ時間の時：分に到着します。");
        EXPECT_EQ(view.lblShipLineD[n].Hint(), L"到着まで地球時間で＠分：秒です。");
        EXPECT_EQ(view.lblShipLineF[n].Hint(), L"出発まで地球時間で＠分：秒です。");
        EXPECT_EQ(view.lblShipLineH[n].Hint(), L"到着まで地球時間で＠分：秒です。");
    }
    // Pictures are compared by value. Equal pictures mean the same image was loaded for two
    // places, not that two controls share one object.
    auto picture = [](const TImageLabel& l) { return l.LabelImage()->Picture(); };
    // Jeuno on the Jeuno side of every airship row, the four towns on their side, the ship twice.
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(picture(view.lblShipLineA[n]), picture(view.lblShipLineA[0])) << n;
    // Routes 4 to 7 run back to Jeuno. Their B side repeats route 0's Jeuno picture, and their A
    // side repeats the destination picture of route n − 4.
    for (int n = 4; n <= 7; ++n) {
        EXPECT_EQ(picture(view.lblShipLineB[n]), picture(view.lblShipLineA[0])) << n;
        EXPECT_EQ(picture(view.lblShipLineA[n]), picture(view.lblShipLineB[n - 4])) << n;
    }
    EXPECT_EQ(picture(view.lblShipLineB[8]), picture(view.lblShipLineA[8]));
    // These six labels hold the distinct pictures of the page. Every pair among them must differ,
    // so a swapped or duplicated resource shows up.
    const TImageLabel* own[6] = {&view.lblShipLineA[0], &view.lblShipLineB[0], &view.lblShipLineB[1],
                                 &view.lblShipLineB[2], &view.lblShipLineB[3], &view.lblShipLineA[8]};
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j) EXPECT_FALSE(picture(*own[i]) == picture(*own[j])) << i << " " << j;

    EXPECT_EQ(view.lblShipHead0.Caption(), L"飛空挺・航路");
    EXPECT_EQ(view.lblShipMiddle3.Caption(), L"出発地 発");
    EXPECT_EQ(view.lblShipBottom0.Caption(), L"船・航路");
    EXPECT_EQ(view.lblShipBottom4.Caption(), L"目的地 着");
}

// In every case W is Client div 4 plus 1, and column k starts at k × (W − 1), so neighbouring
// columns overlap by one pixel. For example, 430 gives W 108 and lefts 0, 107, 214, 321.
struct ShipColumns {
    int Client;
    int W;
    int Lefts[4];
    int X;  // (W - 109) div 2, truncated toward zero
};

TEST_F(ShipPageTest, ColumnsFollowTheHeadStrip) {
    const ShipColumns cases[] = {
        {430, 108, {0, 107, 214, 321}, 0},  // -1 div 2 is 0
        {317, 80, {0, 79, 158, 237}, -14},  // -29 div 2 is -14
        {584, 147, {0, 146, 292, 438}, 19},
    };
    for (const ShipColumns& c : cases) {
        SetClientWidth(c.Client);
        ASSERT_EQ(box.ClientWidth(), c.Client);
        // The head strip spans the whole client width; the columns are cut from it.
        EXPECT_EQ(view.shpShipHead0.Width(), c.Client);
        ui::Label* heads[3][4] = {
            {&view.lblShipHead0, &view.lblShipHead2, &view.lblShipHead3, &view.lblShipHead4},
            {&view.lblShipMiddle0, &view.lblShipMiddle2, &view.lblShipMiddle3, &view.lblShipMiddle4},
            {&view.lblShipBottom0, &view.lblShipBottom2, &view.lblShipBottom3, &view.lblShipBottom4}};
        // The head, middle and bottom rows of headings all share the same four columns.
        for (auto& block : heads)
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(block[k]->Width(), c.W) << c.Client;
                EXPECT_EQ(block[k]->Left(), c.Lefts[k]) << c.Client << " column " << k;
            }
        for (int t = 0; t < 6; ++t) {
            EXPECT_EQ(view.shpShipTate[t].Width(), c.W) << t;
            // The shpShipTate shapes with an odd index start at column 2 and those with an even
            // index at 0, each one column wide.
            EXPECT_EQ(view.shpShipTate[t].Left(), t % 2 ? c.Lefts[2] : 0) << t;
        }
        for (int n = 0; n < ShipRouteCount; ++n) {
            for (int k = 0; k < 3; ++k) {
                const ui::Label& time = TimeOf(view, n, k);
                // The time label sits X pixels into its column, and X may be negative. At client
                // width 317, column 1's time starts at 79 − 14 = 65.
                EXPECT_EQ(time.Left(), c.Lefts[k + 1] + c.X) << c.Client << " " << n << "/" << k;
                // The count-down always follows its time label with a 5-pixel gap, whatever the
                // width.
                EXPECT_EQ(LeftOf(view, n, k).Left(), time.Left() + time.Width() + 5);
            }
            // Caption and picture centred together in the route column (to a pixel).
            const TImageLabel& a = view.lblShipLineA[n];
            const TImageLabel& b = view.lblShipLineB[n];
            // The span runs from the picture's left edge to the caption's right edge for A, and
            // from the caption's left edge to the picture's right edge for B. That span is centred
            // with integer division, so for W 108 and a span of 61 the left edge is 23.
            const int aSpan = a.Left() + a.Width() - a.LabelImage()->Left();
            const int bSpan = b.LabelImage()->Left() + b.LabelImage()->Width() - b.Left();
            EXPECT_EQ(a.LabelImage()->Left(), (c.W - aSpan) / 2) << n;
            EXPECT_EQ(b.Left(), (c.W - bSpan) / 2) << n;
        }
    }
}

TEST_F(ShipPageTest, NoLayoutWhileThePageControlIsHidden) {
    // Lays the page out at 430 first, so the values checked below show that the hidden resize left
    // the 430 layout in place.
    SetClientWidth(430);
    shown = false;
    SetClientWidth(584);
    EXPECT_EQ(view.shpShipHead0.Width(), 584);  // the anchors still stretch the strips
    // 107 is the column-1 left for width 430, not the 145 that 584 would give.
    EXPECT_EQ(view.lblShipHead2.Left(), 107);
    EXPECT_EQ(view.lblShipLineC[0].Left(), 107);
    shown = true;
    // Width 583 gives W 146 (583 div 4 + 1), so column 1 starts at 145. That value could only come
    // from a layout made after the page was shown again.
    SetClientWidth(583);
    EXPECT_EQ(view.lblShipHead2.Left(), 145);
}

TEST_F(ShipPageTest, PictureOfThePage) {
    // The client width the page has once the box shows its vertical scroll bar.
    ShowWholePage(PageWidth - GetSystemMetrics(SM_CXVSCROLL));
    const Moment m = AtVana(1444, 1, 4, 17, 0, 0);
    view.RefreshShipPage(m.T, m.Now);
    DibSurface dib(box.ClientWidth(), box.ClientHeight());
    Shoot(dib, L"ship_page.png");

    // Every count-down in a warning colour is painted in it.
    int warnings = 0;
    for (int n = 0; n < ShipRouteCount; ++n)
        for (int c = 0; c < ShipColumnCount; ++c) {
            const ui::Label& l = LeftOf(view, n, c);
            // Only coloured count-downs are checked; black text would match too many other pixels.
            if (l.Font().Color() == ui::clBlack) continue;
            ++warnings;
            int hits = 0;
            // Counts the pixels inside the label's rectangle that match the font colour exactly.
            // More than 20 shows the text was painted in that colour, not merely given it.
            for (int y = l.Top(); y < l.Top() + l.Height(); ++y)
                for (int x = l.Left(); x < l.Left() + l.Width(); ++x) hits += dib.Pixel(x, y) == l.Font().Color();
            EXPECT_GT(hits, 20) << n << "/" << c;
        }
    // Guards the moment itself: if no count-down were coloured, the loop above would check
    // nothing.
    EXPECT_GT(warnings, 0) << "pick a moment with a warning colour";
    // The frame of the top block and its head strip in the designed colours.
    EXPECT_EQ(dib.Pixel(0, view.shpShipWaku.Top() + 40), 0xA96B4Au);
    // Samples the frame 40 pixels below the top block's top, and the head strip one pixel below
    // its top halfway across, against the designed colours.
    EXPECT_EQ(dib.Pixel(view.lblShipHead0.Width() / 2, view.shpShipHead0.Top() + 1), 0xFBE9E0u);
}

// ---- guild page

class GuildPageTest : public SchedulePageTest {
protected:
    void SetUp() override {
        // Unlike the ship page, the guild view also takes the weekday image list; its holiday
        // icons are picked from that list.
        view.Create(box, GetModuleHandleW(nullptr), weekdays, [this] { return shown; });
    }
    // Does for the guild rows what ExpectCellsOf does for the ship cells. Here the hint of the
    // count-down is carried over from the model as well.
    void ExpectRowsOf(const Moment& M) {
        GuildPageModel expected;
        expected.Refresh(M.T, M.Now);
        for (int g = 0; g < GuildCount; ++g) {
            const GuildRow& row = expected.Row(g);
            EXPECT_EQ(view.lblGuildLineB[g].Caption(), W(row.StateText)) << g;
            EXPECT_EQ(view.lblGuildLineB[g].Font().Color(), row.StateColor) << g;
            EXPECT_EQ(view.lblGuildLineG[g].Caption(), W(row.TimeLeft.View())) << g;
            EXPECT_EQ(view.lblGuildLineG[g].Font().Color(), row.TimeLeftColor) << g;
            EXPECT_EQ(view.lblGuildLineG[g].Hint(), W(row.TimeLeftHint)) << g;
        }
    }

    // Declared before view, so it is built before it and destroyed after it, and outlives every
    // reference the view keeps into the list.
    const ui::ImageList weekdays = ui::ImageList::FromStripResource(GetModuleHandleW(nullptr), L"WEEKDAYS", 32);
    GuildPageView view;
};

TEST_F(GuildPageTest, FixedTextsIconsAndPictures) {
    // Where each row's shop is, in the short form players write.
    const wchar_t* const places[GuildCount] = {
        L"港ウィン(C8)", L"定期船",       L"北サンド(E3)", L"北サンド(E6)", L"バス商業(H8)",
        L"ウィン森(G12)", L"南サンド(E8)", L"ウィン森(H13)", L"バス鉱山(K7)", L"ウィン水(E9)",
        L"バス港(F6)",    L"下層ジュノ(J8)", L"ノーグ(H8)",
    };
    // The holiday index of every host table row is used to index this list below, so the count
    // must hold first.
    ASSERT_EQ(weekdays.Count(), 8);
    for (int g = 0; g < GuildCount; ++g) {
        const lhtest::GuildRow& row = lhtest::GuildRows[g];
        EXPECT_EQ(view.lblGuildLineA[g].Caption(), W(row.Name)) << g;
        EXPECT_EQ(view.lblGuildLineH[g].Caption(), places[g]) << g;
        EXPECT_EQ(view.lblGuildLineC[g].Caption(), L"定休\r\n日");
        EXPECT_EQ(view.lblGuildLineE[g].Caption(), L"営業時間");
        // The hours caption joins the host table's opening and closing texts with "~", for example
        // 03:00~18:00 for row 0.
        EXPECT_EQ(view.lblGuildLineF[g].Caption(), W(std::string(row.Opens) + "~" + row.Closes)) << g;
        EXPECT_EQ(view.imgGuildLineD[g].Picture(), weekdays[row.Holiday]) << g;
        EXPECT_EQ(view.lblGuildLineC[g].Hint(), L"ギルドショップの定休日です。");
        EXPECT_EQ(view.imgGuildLineD[g].Hint(), L"ギルドショップの定休日です。");
        EXPECT_EQ(view.lblGuildLineE[g].Hint(), L"ギルドショップの営業時間です。");
        EXPECT_EQ(view.lblGuildLineF[g].Hint(), L"ギルドショップの営業時間です。");
        EXPECT_TRUE(view.lblGuildLineB[g].Font().Style().Contains(ui::fsBold));
        EXPECT_EQ(view.lblGuildLineF[g].Font().Name(), L"Arial");
        EXPECT_EQ(view.lblGuildLineF[g].Font().Height(), -13);
        EXPECT_TRUE(view.lblGuildLineF[g].Font().Style().Contains(ui::fsBold));
        EXPECT_EQ(view.lblGuildLineG[g].Font().Name(), L"Arial");
        EXPECT_EQ(view.lblGuildLineG[g].Font().Height(), -21);
        EXPECT_TRUE(view.lblGuildLineG[g].Font().Style().Contains(ui::fsBold));
        EXPECT_EQ(view.lblGuildLineG[g].Width(), 55);
        EXPECT_EQ(view.lblGuildLineA[g].ImageSpacing(), 4);
        ASSERT_TRUE(view.lblGuildLineA[g].LabelImage());
        EXPECT_FALSE(view.lblGuildLineA[g].LabelImage()->Picture().Empty()) << g;
    }
    EXPECT_EQ(view.lblGuildLineF[0].Caption(), L"03:00~18:00");
    EXPECT_EQ(view.lblGuildLineF[12].Caption(), L"09:00~23:00");
    EXPECT_EQ(view.lblGuildHead[3].Caption(), L"天晶堂");
    EXPECT_EQ(view.lblGuildHead[4].Caption(), L"営業時間・定休日");

    // Rows 0 and 1 share a picture, and so do rows 10, 11 and 12. The remaining ten rows listed in
    // own must all differ pairwise.
    auto picture = [this](int g) { return view.lblGuildLineA[g].LabelImage()->Picture(); };
    EXPECT_EQ(picture(1), picture(0));
    EXPECT_EQ(picture(11), picture(10));
    EXPECT_EQ(picture(12), picture(10));
    const int own[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int i : own)
        for (int j : own)
            if (i < j) {
                EXPECT_FALSE(picture(i) == picture(j)) << i << " " << j;
            }
}

TEST_F(GuildPageTest, StatesColoursAndHintsReachTheRows) {
    // Every case is read from row 0. The state colour and the count-down colour are checked
    // separately, because a closed shop shows a black count-down while its state is coloured.
    const struct {
        const char* Name;
        Moment At;
        const wchar_t* State;
        ui::TColor StateColor;
        ui::TColor LeftColor;
        const wchar_t* Hint;
    } cases[] = {
        {"before opening", AtVana(1444, 1, DayOfWeekday(0), 2, 59, 0), L"( 閉店中 )", 0x0040FF, 0x000000,
         L"営業開始までの時間です。"},
        {"open, two minutes to closing", AtVana(1444, 1, DayOfWeekday(0), 17, 58, 0), L"( 営業中 )", 0xC00000,
         0x0010FF, L"営業終了までの残り時間です。"},
        {"holiday", AtVana(1444, 1, DayOfWeekday(5), 0, 0, 0), L"( 定休日 )", 0x0040FF, 0x000000,
         L"営業開始までの時間です。"},
        {"open again", AtVana(1444, 1, DayOfWeekday(6), 12, 0, 0), L"( 営業中 )", 0xC00000, 0x000000,
         L"営業終了までの残り時間です。"},
    };
    for (const auto& c : cases) {
        // Names the failing case in the gtest output, because the checks below carry no case label
        // of their own.
        SCOPED_TRACE(c.Name);
        view.RefreshGuildPage(c.At.T, c.At.Now);
        EXPECT_EQ(view.lblGuildLineB[0].Caption(), c.State);  // 漁師ギルド: holiday 5, 03:00 to 18:00
        EXPECT_EQ(view.lblGuildLineB[0].Font().Color(), c.StateColor);
        EXPECT_EQ(view.lblGuildLineG[0].Font().Color(), c.LeftColor);
        EXPECT_EQ(view.lblGuildLineG[0].Hint(), c.Hint);
        ExpectRowsOf(c.At);
    }
    // Weekday 7 is row 12's holiday. At midnight the count-down runs to 09:00 the next day, the
    // row's opening time.
    const Moment norg = AtVana(1444, 1, DayOfWeekday(7), 0, 0, 0);
    view.RefreshGuildPage(norg.T, norg.Now);
    EXPECT_EQ(view.lblGuildLineB[12].Caption(), L"( 定休日 )");
    EXPECT_EQ(view.lblGuildLineG[12].Caption(), L"79:13");  // 33 Vana'diel hours and the extra second
}

TEST_F(GuildPageTest, OnlyChangedCellsRepaint) {
    ShowWholePage(WideClient);
    // A moment on weekday 2 at 10:00, when no row changes state in the next second, so only the
    // count-downs may move.
    const Moment m = AtVana(1444, 1, DayOfWeekday(2), 10, 0, 0);
    view.RefreshGuildPage(m.T, m.Now);

    EXPECT_TRUE(Empty(RepaintAfter([&] { view.RefreshGuildPage(m.T, m.Now); })))
        << "a refresh at the same moment repainted";

    const auto next = RepaintAfter([&] {
        const Moment later = Later(m, 1000);
        view.RefreshGuildPage(later.T, later.Now);
    });
    for (int g = 0; g < GuildCount; ++g) {
        EXPECT_TRUE(Touches(next, view.lblGuildLineG[g])) << g;
        // The name, state, holiday caption, icon, hours and place controls keep their content and
        // must not repaint.
        for (const ui::Control* c : std::initializer_list<const ui::Control*>{
                 &view.lblGuildLineA[g], &view.lblGuildLineB[g], &view.lblGuildLineC[g], &view.imgGuildLineD[g],
                 &view.lblGuildLineF[g], &view.lblGuildLineH[g]})
            EXPECT_FALSE(Touches(next, *c)) << g;
    }
}

// In each case W is Client div 4 plus 1, Hours is W − 1, and Place is Hours + 2W − 1. For example,
// 430 gives 108, 107 and 322.
struct GuildColumns {
    int Client;
    int W;
    int Hours;   // left of the hours column
    int Place;   // left of the place column
    // For width 317: 79 + (160 − 192) div 2 + 1 = 79 − 16 + 1 = 64.
    int Group;   // left of the hours texts: hours column + (2W - 192) div 2 + 1
};

TEST_F(GuildPageTest, ColumnsFollowTheHeadStrip) {
    const GuildColumns cases[] = {
        {430, 108, 107, 322, 120},
        {317, 80, 79, 238, 64},  // (160 - 192) div 2 = -16
        {585, 147, 146, 439, 198},
    };
    for (const GuildColumns& c : cases) {
        SetClientWidth(c.Client);
        ASSERT_EQ(box.ClientWidth(), c.Client);
        // Heads 0 to 2 and 3 to 5 are two heading rows with the same three columns; the hours
        // column is twice as wide as the others.
        for (int block : {0, 3}) {
            EXPECT_EQ(view.lblGuildHead[block].Width(), c.W);
            EXPECT_EQ(view.lblGuildHead[block + 1].Width(), 2 * c.W);
            EXPECT_EQ(view.lblGuildHead[block + 2].Width(), c.W);
            EXPECT_EQ(view.lblGuildHead[block + 1].Left(), c.Hours) << c.Client;
            EXPECT_EQ(view.lblGuildHead[block + 2].Left(), c.Place) << c.Client;
        }
        for (const ui::Shape* band : {&view.shpGuildTate, &view.shpGuildTate1}) {
            EXPECT_EQ(band->Left(), c.Hours);
            EXPECT_EQ(band->Width(), 2 * c.W);
        }
        for (int g = 0; g < GuildCount; ++g) {
            const ui::Label& cap = view.lblGuildLineC[g];
            const ui::Image& icon = view.imgGuildLineD[g];
            EXPECT_EQ(cap.Left(), c.Group) << c.Client << " " << g;
            // The holiday icon overlaps its caption by 2 pixels. The hours labels follow the icon
            // 5 pixels on, and the count-down follows the hours.
            EXPECT_EQ(icon.Left(), cap.Left() + cap.Width() - 2);
            EXPECT_EQ(view.lblGuildLineE[g].Left(), icon.Left() + icon.Width() + 5);
            EXPECT_EQ(view.lblGuildLineF[g].Left(), view.lblGuildLineE[g].Left());
            EXPECT_EQ(view.lblGuildLineG[g].Left(), view.lblGuildLineF[g].Left() + view.lblGuildLineF[g].Width() + 5);
            // The place label starts 4 pixels inside the place column and is 7 pixels narrower
            // than it.
            EXPECT_EQ(view.lblGuildLineH[g].Left(), c.Hours + 2 * c.W + 3);
            EXPECT_EQ(view.lblGuildLineH[g].Width(), c.W - 7);
            EXPECT_EQ(view.lblGuildLineB[g].Width(), c.W - 2);
            // Name and picture centred together in the name column, two pixels to the right.
            const TImageLabel& a = view.lblGuildLineA[g];
            const int span = a.Left() + a.Width() - a.LabelImage()->Left();
            // The same centring as the ship routes, shifted 2 pixels right.
            EXPECT_EQ(a.LabelImage()->Left(), (c.W - span) / 2 + 2) << g;
        }
    }
    // The last case left the page at 585, so head 1 stays at 146. A hidden resize to 430 would
    // otherwise move it to 107.
    shown = false;
    SetClientWidth(430);
    EXPECT_EQ(view.lblGuildHead[1].Left(), 146) << "laid out while the page control was hidden";
}

TEST_F(GuildPageTest, PictureOfThePage) {
    ShowWholePage(PageWidth - GetSystemMetrics(SM_CXVSCROLL));
    // Weekday 3 at 17:00 is an hour before row 0 closes, and it is row 7's holiday.
    const Moment m = AtVana(1444, 1, DayOfWeekday(3), 17, 0, 0);
    view.RefreshGuildPage(m.T, m.Now);
    DibSurface dib(box.ClientWidth(), box.ClientHeight());
    Shoot(dib, L"guild_page.png");

    // 漁師ギルド closes at 18:00: 144 earth seconds left, orange; 骨工ギルド has its holiday.
    const ui::Label& fishing = view.lblGuildLineG[0];
    EXPECT_EQ(fishing.Caption(), L"02:25");
    // 144 seconds lies in the 179-to-60 band, so the count-down takes the same colour as the ship
    // page's band.
    EXPECT_EQ(fishing.Font().Color(), 0x0060FFu);
    int hits = 0;
    for (int y = fishing.Top(); y < fishing.Top() + fishing.Height(); ++y)
        for (int x = fishing.Left(); x < fishing.Left() + fishing.Width(); ++x) hits += dib.Pixel(x, y) == 0x0060FF;
    EXPECT_GT(hits, 20);
    EXPECT_EQ(view.lblGuildLineB[7].Caption(), L"( 定休日 )");
    // A striped row's count-down lies on the stripe's colour.
    const ui::Label& striped = view.lblGuildLineG[1];
    // Samples a pixel just inside row 1's count-down label. Seeing the stripe colour there shows
    // the label does not paint its own background.
    EXPECT_EQ(dib.Pixel(striped.Left() + 1, striped.Top() + 1), 0xFFF4EAu);
}

// ---- cost of a refresh

TEST(SchedulePageCost, MicrosecondsPerRefresh) {
    // A separate form and two boxes of their own. Each view gets the real page width and is
    // created without the fixture or its clock checks.
    TestForm form{PageWidth + 20, 300};
    TScrollBoxEx shipBox, guildBox;
    for (TScrollBoxEx* b : {&shipBox, &guildBox})
        b->Create({.parent = &form, .width = PageWidth, .height = ScheduleBoxHeight});
    ShipPageView ship;
    GuildPageView guild;
    // These Create calls pass no shown lambda, and the guild view gets an empty image list.
    ship.Create(shipBox, GetModuleHandleW(nullptr));
    guild.Create(guildBox, GetModuleHandleW(nullptr), ui::ImageList());
    // Ticks half a second apart: every count-down changes once in two ticks.
    std::vector<Moment> ticks;
    const Moment start = AtVana(1444, 1, 10, 0, 0, 0);
    // 4000 ticks of 500 ms span 2000 earth seconds. Each count-down therefore changes on half of
    // the ticks, and the timing mixes repainting ticks with idle ones.
    for (int i = 0; i < 4000; ++i) ticks.push_back(Later(start, 500LL * i));

    // Runs one refresh per tick with a steady clock around the whole loop and returns the mean in
    // microseconds.
    auto perRefresh = [&](auto refresh) {
        const auto t0 = std::chrono::steady_clock::now();
        for (const Moment& m : ticks) refresh(m);
        const auto t1 = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::micro>(t1 - t0).count() / double(ticks.size());
    };
    const double shipUs = perRefresh([&](const Moment& m) { ship.RefreshShipPage(m.T, m.Now); });
    const double guildUs = perRefresh([&](const Moment& m) { guild.RefreshGuildPage(m.T, m.Now); });
    // The models alone, for the share of the labels (under Wine mostly the invalidation).
    ShipPageModel shipModel;
    GuildPageModel guildModel;
    // The models see the same ticks without labels. The difference from the view figures is the
    // cost of updating and invalidating the labels.
    const double shipModelUs = perRefresh([&](const Moment& m) { shipModel.Refresh(m.T, m.Now); });
    const double guildModelUs = perRefresh([&](const Moment& m) { guildModel.Refresh(m.T, m.Now); });
    std::printf("refresh of the ship page %.1f us (model %.1f us), of the guild page %.1f us (model %.1f us)\n",
                shipUs, shipModelUs, guildUs, guildModelUs);
    // Only the view figures are bounded, at 5 ms per refresh; the model figures are printed for
    // comparison.
    EXPECT_LT(shipUs, 5000.0);
    EXPECT_LT(guildUs, 5000.0);
}

}  // namespace
}  // namespace lh::test
