// The race-gear and chocobo pages as views: their controls on a scroll box of a plain form, the
// upper parts refreshed at moments of a fake clock, the schedules filled by the user's choice
// and by the refresh button from the clock the time source gives. The models' tables are tested
// on the host; here the texts must reach the labels, unchanged cells must not repaint, and the
// columns must follow the box's width.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "clock/core/GameData.h"
#include "clock/ui/ChocoboPage.h"
#include "clock/ui/RacialPage.h"
#include "tests/win/ui/PageViewTest.h"

namespace lh::test {
namespace {

Moment Later(const Moment& M, int64_t Ms) { return AtUtc({M.Now.Utc.Milliseconds + Ms}, M.Now.Bias); }

std::vector<std::wstring> Wide(std::span<const std::string_view> Names) {
    std::vector<std::wstring> items;
    for (std::string_view n : Names) items.push_back(W(n));
    return items;
}

void ExpectFigureFont(const ui::Label& L, int Height) {
    EXPECT_EQ(L.Font().Name(), L"Arial");
    EXPECT_EQ(L.Font().Height(), Height);
    EXPECT_TRUE(L.Font().Style().Contains(ui::fsBold));
}

// What the tests of both pages need of each: its view and model, the choice's controls, the
// schedule's cells, the cells that stay while only the time left counts down, the shapes the
// picture checks, and moments and choices where the page shows what the tests look for.
struct RacialParts {
    using View = RacialPageView;
    using Model = RacialPageModel;
    static constexpr int Rows = RacialScheduleRows;
    static ui::ComboBox& List(View& V) { return V.cmbRacial; }
    static ui::Button& Button(View& V) { return V.btnRacialRef; }
    static std::span<ui::Label> Names(View& V) { return V.lblRacialLineA; }
    static std::span<ui::Label> Ranges(View& V) { return V.lblRacialLineB; }
    static void Refresh(View& V, const Moment& M) { V.RefreshRacialPage(M.T, M.Now); }
    static ui::Label& TimeLeft(View& V) { return V.lblRacialC0; }
    static std::vector<const ui::Control*> SteadyCells(View& V) {
        return {&V.lblRacialA0,       &V.lblRacialB0,       &V.lblRacialHead[0],
                &V.lblRacialLineA[0], &V.lblRacialLineB[0], &V.lblRacialLineB[9]};
    }
    static const ui::Control& SecondHead(View& V) { return V.lblRacialHead[1]; }
    static constexpr int SecondHeadAt430 = 143, SecondHeadAt584 = 194;
    static const ui::Shape& HeadStrip(View& V) { return V.shpRacialHead0; }
    static const ui::Label& FirstHead(View& V) { return V.lblRacialHead[0]; }
    static const ui::Shape& ScheduleFrame(View& V) { return V.shpRacialWaku1; }
    static const ui::Shape& FirstStripe(View& V) { return V.shpRacialLine[0]; }
    static std::vector<const ui::Label*> PictureTexts(View& V) {
        return {&V.lblRacialA0,       &V.lblRacialB0,       &V.lblRacialC0,
                &V.lblRacialLineA[9], &V.lblRacialLineB[9], &V.lblRacialHead[4]};
    }
    static constexpr int Choice = 6;  // ミスラ, the race of the week at the start
    static Moment Later() { return AtVana(1444, 1, 9, 0, 0, 1); }  // the next week
    static Moment Steady() { return AtVana(1444, 1, 5, 12, 0, 0); }
    static constexpr int SteadyChoice = 3;
    static Moment Picture() { return AtVana(1444, 1, 5, 12, 0, 0); }
    static constexpr int PictureChoice = 6;
    static constexpr const wchar_t* PictureFile = L"racial_page.png";
};

struct ChocoboParts {
    using View = ChocoboPageView;
    using Model = ChocoboPageModel;
    static constexpr int Rows = ChocoboScheduleRows;
    static ui::ComboBox& List(View& V) { return V.cmbChoco; }
    static ui::Button& Button(View& V) { return V.btnChocoRef; }
    static std::span<ui::Label> Names(View& V) { return V.lblChocoLineA; }
    static std::span<ui::Label> Ranges(View& V) { return V.lblChocoLineB; }
    static void Refresh(View& V, const Moment& M) { V.RefreshChocoboPage(M.T, M.Now); }
    static ui::Label& TimeLeft(View& V) { return V.lblChocoE0; }
    static std::vector<const ui::Control*> SteadyCells(View& V) {
        return {&V.lblChocoA0,     &V.lblChocoB0,        &V.lblChocoC0,        &V.lblChocoD0,
                &V.lblChocoHeadA0, &V.lblChocoLineA[0], &V.lblChocoLineB[0], &V.lblChocoLineB[9]};
    }
    static const ui::Control& SecondHead(View& V) { return V.lblChocoHeadB0; }
    static constexpr int SecondHeadAt430 = 71, SecondHeadAt584 = 97;
    static const ui::Shape& HeadStrip(View& V) { return V.shpChocoHead0; }
    static const ui::Label& FirstHead(View& V) { return V.lblChocoHeadA0; }
    static const ui::Shape& ScheduleFrame(View& V) { return V.shpChocoWaku1; }
    static const ui::Shape& FirstStripe(View& V) { return V.shpChocoLineB[0]; }
    static std::vector<const ui::Label*> PictureTexts(View& V) {
        return {&V.lblChocoA0,        &V.lblChocoD0,        &V.lblChocoE0,
                &V.lblChocoLineA[2], &V.lblChocoLineB[9], &V.lblChocoHeadG0};
    }
    static constexpr int Choice = 1;                                // バストゥーク
    static Moment Later() { return AtVana(1444, 1, 4, 0, 30, 0); }  // the next day
    static Moment Steady() { return AtVana(1444, 1, 2, 12, 0, 0); }
    static constexpr int SteadyChoice = 2;
    static Moment Picture() { return AtVana(1444, 1, 1, 12, 0, 0); }
    static constexpr int PictureChoice = 3;
    static constexpr const wchar_t* PictureFile = L"chocobo_page.png";
};

// One of the pages on the box; shown tells it whether the page control is on screen.
template <class Parts>
class ChoicePageTest : public PageViewTest {
protected:
    void SetUp() override {
        view.Create(box, [this] { return shown; });
    }
    void ExpectSchedule(int Choice, const Moment& At) {
        typename Parts::Model expected;
        expected.ShowSchedule(Choice, At.Now);
        for (int i = 0; i < Parts::Rows; ++i) {
            EXPECT_EQ(Parts::Names(view)[i].Caption(), W(expected.Row(i).Name.View())) << i;
            EXPECT_EQ(Parts::Ranges(view)[i].Caption(), expected.Row(i).Range) << i;
        }
    }
    void ExpectNoSchedule() {
        for (int i = 0; i < Parts::Rows; ++i) {
            EXPECT_EQ(Parts::Names(view)[i].Caption(), L"") << i;
            EXPECT_EQ(Parts::Ranges(view)[i].Caption(), L"") << i;
        }
    }

    typename Parts::View view;
};

// ---- race-gear page

using RacialPageTest = ChoicePageTest<RacialParts>;

TEST_F(RacialPageTest, FixedTextsFontsAndTheRaceList) {
    const wchar_t* heads[5] = {L"型紙を入手できる種族", L"ダンジョン名", L"残り時間", L"ダンジョン名", L"対象期間"};
    for (int h = 0; h < 5; ++h) EXPECT_EQ(view.lblRacialHead[h].Caption(), heads[h]) << h;
    EXPECT_EQ(view.lblRacial.Caption(), L"の種族装備スケジュール(&R)");
    EXPECT_EQ(view.btnRacialRef.Caption(), L"更新(&F)");
    EXPECT_EQ(view.cmbRacial.Items(), Wide(RaceNames));
    EXPECT_EQ(view.cmbRacial.Items()[2], L"エルヴァーン♂");
    EXPECT_EQ(view.cmbRacial.ItemIndex(), -1);
    EXPECT_EQ(view.lblRacialC0.Caption(), L"00:00:00");
    ExpectFigureFont(view.lblRacialC0, -21);
    for (const ui::Label& l : view.lblRacialLineB) ExpectFigureFont(l, -13);
    for (const ui::Label* l : {&view.lblRacialA0, &view.lblRacialB0, &view.lblRacialC0, &view.lblRacialLineA[0],
                               &view.lblRacialLineB[0]})
        EXPECT_EQ(l->Alignment(), ui::taCenter);
    ExpectNoSchedule();
    // Tab order: the list, then the button.
    EXPECT_LT(view.cmbRacial.TabOrder(), view.btnRacialRef.TabOrder());
}

TEST_F(RacialPageTest, TheUpperPartShowsTheWeekOfTheMoment) {
    const struct {
        Moment At;
        const wchar_t *Race, *Mine, *Left;
    } cases[] = {
        {AtVana(1444, 1, 1, 0, 0, 0), L"ミスラ", L"オルデール鍾乳洞", L"07:40:48"},
        {AtVana(1444, 1, 5, 12, 0, 0), L"ミスラ", L"オルデール鍾乳洞", L"03:21:36"},
        {AtVana(1444, 1, 8, 23, 59, 59, 999), L"ミスラ", L"オルデール鍾乳洞", L"00:00:00"},
        {AtVana(1444, 1, 9, 0, 0, 0), L"ガルカ", L"グスゲン鉱山", L"07:40:48"},
    };
    const int reads = ClockReads();
    for (const auto& c : cases) {
        view.RefreshRacialPage(c.At.T, c.At.Now);
        EXPECT_EQ(view.lblRacialA0.Caption(), c.Race);
        EXPECT_EQ(view.lblRacialB0.Caption(), c.Mine);
        EXPECT_EQ(view.lblRacialC0.Caption(), c.Left);
        EXPECT_EQ(view.lblRacialC0.Font().Color(), ui::clBlack);
    }
    EXPECT_EQ(ClockReads(), reads) << "the tick's refresh read the clock itself";
    ExpectNoSchedule();
}

TEST_F(RacialPageTest, TheUsersChoiceShowsTheScheduleAtTheClocksMoment) {
    const Moment now = AtVana(1444, 1, 3, 12, 0, 0);
    SetClock(now);
    view.cmbRacial.SetItemIndex(5);  // from code: no change event
    Pump();
    ExpectNoSchedule();
    const int reads = ClockReads();
    Key(view.cmbRacial, VK_DOWN);  // ミスラ, the current race
    ASSERT_EQ(view.cmbRacial.ItemIndex(), 6);
    EXPECT_EQ(ClockReads(), reads + 1);
    EXPECT_EQ(view.lblRacialLineA[0].Caption(), L"オルデール鍾乳洞");
    EXPECT_EQ(view.lblRacialLineB[0].Caption(), L"2024/01/01 04:48:01 ~ 2024/01/01 12:28:48");
    EXPECT_EQ(view.lblRacialLineB[1].Caption(), L"2024/01/03 18:14:25 ~ 2024/01/04 01:55:12");
    ExpectSchedule(6, now);

    Key(view.cmbRacial, VK_DOWN);  // ガルカ: where this week ends
    EXPECT_EQ(view.lblRacialLineB[0].Caption(), L"2024/01/01 12:28:49 ~ 2024/01/01 20:09:36");
    ExpectSchedule(7, now);
}

TEST_F(RacialPageTest, TheRegionsSeparatorsAndBias) {
    view.SetSeparators({L'-', L'.'});
    SetClock(AtVana(1444, 1, 3, 12, 0, 0, 0, 0));
    view.ShowScheduleOf(6);
    EXPECT_EQ(view.lblRacialLineB[0].Caption(), L"2023-12-31 19.48.01 ~ 2024-01-01 03.28.48");
}

// The columns at three widths of the box, in pixels: the three upper columns of W overlap by a
// pixel, the schedule's range column takes what the dungeon column leaves.
struct RacialColumns {
    int Client;
    int W;
    int Lefts[3];
    int ScheduleHeadWidth;  // lblRacialHead4, over the ranges
    int CellWidth;          // the value cells and the dungeon names, a pixel inside their column
    int TimeCentre;         // the time left is centred in the third column
    int RangeLeft, RangeWidth;
    int ButtonRight;
};

TEST_F(RacialPageTest, ColumnsFollowTheHeadStrip) {
    const RacialColumns cases[] = {
        {430, 144, {0, 143, 286}, 286, 142, 358, 147, 284, 426},
        {317, 106, {0, 105, 210}, 211, 104, 263, 109, 209, 313},
        {585, 196, {0, 195, 390}, 389, 194, 488, 199, 387, 581},
    };
    for (const RacialColumns& c : cases) {
        SCOPED_TRACE(c.Client);
        SetClientWidth(c.Client);
        ASSERT_EQ(box.ClientWidth(), c.Client);
        EXPECT_EQ(view.shpRacialHead0.Width(), c.Client);
        for (int h = 0; h < 3; ++h) {
            EXPECT_EQ(view.lblRacialHead[h].Left(), c.Lefts[h]) << h;
            EXPECT_EQ(view.lblRacialHead[h].Width(), c.W) << h;
        }
        EXPECT_EQ(view.lblRacialHead[3].Width(), c.W);
        EXPECT_EQ(view.lblRacialHead[4].Left(), c.Lefts[1]);
        EXPECT_EQ(view.lblRacialHead[4].Width(), c.ScheduleHeadWidth);
        EXPECT_EQ(view.shpRacialTate0.Left(), c.Lefts[1]);
        EXPECT_EQ(view.shpRacialTate0.Width(), c.W);
        EXPECT_EQ(view.shpRacialTate1.Width(), c.W);
        EXPECT_EQ(view.lblRacialA0.Left(), 1);
        EXPECT_EQ(view.lblRacialB0.Left(), c.Lefts[1] + 1);
        EXPECT_EQ(view.lblRacialA0.Width(), c.CellWidth);
        EXPECT_EQ(view.lblRacialB0.Width(), c.CellWidth);
        const ui::Label& left = view.lblRacialC0;  // as wide as the font makes its text
        EXPECT_NEAR(left.Left() + left.Width() / 2, c.TimeCentre, 1);
        for (int i = 0; i < RacialScheduleRows; ++i) {
            EXPECT_EQ(view.lblRacialLineA[i].Width(), c.CellWidth) << i;
            EXPECT_EQ(view.lblRacialLineB[i].Left(), c.RangeLeft) << i;
            EXPECT_EQ(view.lblRacialLineB[i].Width(), c.RangeWidth) << i;
        }
        // The button keeps to the right edge.
        EXPECT_EQ(view.btnRacialRef.Left() + view.btnRacialRef.Width(), c.ButtonRight);
    }
}

// ---- chocobo page

class ChocoboPageTest : public ChoicePageTest<ChocoboParts> {
protected:
    ui::Label& Today(int Stable) {
        ui::Label* cells[4] = {&view.lblChocoA0, &view.lblChocoB0, &view.lblChocoC0, &view.lblChocoD0};
        return *cells[Stable];
    }
};

TEST_F(ChocoboPageTest, FixedTextsFontsAndTheStableList) {
    const ui::Label* heads[7] = {&view.lblChocoHeadA0, &view.lblChocoHeadB0, &view.lblChocoHeadC0,
                                 &view.lblChocoHeadD0, &view.lblChocoHeadE0, &view.lblChocoHeadF0,
                                 &view.lblChocoHeadG0};
    const wchar_t* captions[7] = {L"サンド発", L"バス発", L"ウィン発", L"カザム発", L"残り時間", L"目的地", L"対象期間"};
    for (int h = 0; h < 7; ++h) EXPECT_EQ(heads[h]->Caption(), captions[h]) << h;
    EXPECT_EQ(view.Label1.Caption(), L"出発のチョコボ輸送クエスケジュール(&C)");
    EXPECT_EQ(view.btnChocoRef.Caption(), L"更新(&F)");
    EXPECT_EQ(view.cmbChoco.Items(), (std::vector<std::wstring>{L"サンドリア", L"バストゥーク", L"ウィンダス", L"カザム"}));
    EXPECT_EQ(view.cmbChoco.ItemIndex(), -1);
    EXPECT_EQ(view.lblChocoE0.Caption(), L"00:00:00");
    ExpectFigureFont(view.lblChocoE0, -21);
    for (const ui::Label& l : view.lblChocoLineB) ExpectFigureFont(l, -13);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(Today(s).Alignment(), ui::taCenter);
    ExpectNoSchedule();
    EXPECT_LT(view.cmbChoco.TabOrder(), view.btnChocoRef.TabOrder());
}

TEST_F(ChocoboPageTest, TheUpperPartShowsTodaysDestinations) {
    const struct {
        Moment At;
        const wchar_t* Today[4];
        const wchar_t* Left;
    } cases[] = {
        {AtVana(1444, 1, 1, 0, 0, 0), {L"→ バス", L"→ ウィン", L"→ ジュノ", L"→ ノーグ"}, L"00:57:36"},
        {AtVana(1444, 1, 2, 12, 0, 0), {L"→ ウィン", L"→ ジュノ", L"→ サンド", L""}, L"00:28:48"},
        {AtVana(1444, 1, 3, 23, 59, 59), {L"→ ジュノ", L"→ サンド", L"→ バス", L""}, L"00:00:01"},
        {AtVana(1444, 1, 4, 0, 0, 0), {L"→ バス", L"→ ウィン", L"→ ジュノ", L"→ ノーグ"}, L"00:57:36"},
    };
    const int reads = ClockReads();
    for (const auto& c : cases) {
        view.RefreshChocoboPage(c.At.T, c.At.Now);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(Today(s).Caption(), c.Today[s]) << s;
        EXPECT_EQ(view.lblChocoE0.Caption(), c.Left);
    }
    EXPECT_EQ(ClockReads(), reads) << "the tick's refresh read the clock itself";
}

TEST_F(ChocoboPageTest, TheUsersChoiceShowsTheDaysAfterToday) {
    const Moment now = AtVana(1444, 1, 1, 12, 0, 0);
    SetClock(now);
    const int reads = ClockReads();
    view.cmbChoco.SetItemIndex(0);
    Key(view.cmbChoco, VK_END);  // カザム
    ASSERT_EQ(view.cmbChoco.ItemIndex(), 3);
    EXPECT_EQ(ClockReads(), reads + 1);
    EXPECT_EQ(view.lblChocoLineA[0].Caption(), L"");
    EXPECT_EQ(view.lblChocoLineA[2].Caption(), L"→ ノーグ");
    EXPECT_EQ(view.lblChocoLineB[0].Caption(), L"2024/01/01 05:45:37 ~ 2024/01/01 06:43:12");
    ExpectSchedule(3, now);

    Key(view.cmbChoco, VK_HOME);  // サンドリア
    EXPECT_EQ(view.lblChocoLineA[0].Caption(), L"→ ウィンダス");
    ExpectSchedule(0, now);
}

// The columns at three widths of the box, in pixels: four stable columns of W and the time left
// in the rest above, each overlapping the one before by a pixel; below, the destination column 2W
// and the range column the rest.
struct ChocoboColumns {
    int Client;
    int W;
    int Lefts[5];
    int RestWidth;                          // lblChocoHeadE0, over the time left
    int TodayWidth;                         // today's cells, a pixel inside their column
    int TimeCentre;                         // the time left is centred in the rest
    int DestinationWidth, DestinationCell;  // lblChocoHeadF0 and shpChocoTate2; the destinations
    int RangeHeadLeft, RangeHeadWidth;      // lblChocoHeadG0
    int RangeLeft, RangeWidth;
    int ButtonRight;
};

TEST_F(ChocoboPageTest, ColumnsFollowTheHeadStrip) {
    const ChocoboColumns cases[] = {
        {430, 72, {0, 71, 142, 213, 284}, 142, 70, 355, 144, 142, 143, 286, 147, 284, 426},
        {317, 53, {0, 52, 104, 156, 208}, 105, 51, 260, 106, 104, 105, 211, 109, 209, 313},
        {585, 98, {0, 97, 194, 291, 388}, 193, 96, 484, 196, 194, 195, 389, 199, 387, 581},
    };
    for (const ChocoboColumns& c : cases) {
        SCOPED_TRACE(c.Client);
        SetClientWidth(c.Client);
        ASSERT_EQ(box.ClientWidth(), c.Client);
        const ui::Label* heads[5] = {&view.lblChocoHeadA0, &view.lblChocoHeadB0, &view.lblChocoHeadC0,
                                     &view.lblChocoHeadD0, &view.lblChocoHeadE0};
        for (int h = 0; h < 5; ++h) {
            EXPECT_EQ(heads[h]->Left(), c.Lefts[h]) << h;
            EXPECT_EQ(heads[h]->Width(), h < 4 ? c.W : c.RestWidth) << h;
        }
        EXPECT_EQ(view.lblChocoHeadF0.Width(), c.DestinationWidth);
        EXPECT_EQ(view.lblChocoHeadG0.Left(), c.RangeHeadLeft);
        EXPECT_EQ(view.lblChocoHeadG0.Width(), c.RangeHeadWidth);
        EXPECT_EQ(view.shpChocoTate0.Left(), c.Lefts[1]);
        EXPECT_EQ(view.shpChocoTate1.Left(), c.Lefts[3]);
        EXPECT_EQ(view.shpChocoTate0.Width(), c.W);
        EXPECT_EQ(view.shpChocoTate1.Width(), c.W);
        EXPECT_EQ(view.shpChocoTate2.Width(), c.DestinationWidth);
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(Today(s).Left(), c.Lefts[s] + 1) << s;
            EXPECT_EQ(Today(s).Width(), c.TodayWidth) << s;
        }
        const ui::Label& left = view.lblChocoE0;  // as wide as the font makes its text
        EXPECT_NEAR(left.Left() + left.Width() / 2, c.TimeCentre, 1);
        for (int i = 0; i < ChocoboScheduleRows; ++i) {
            EXPECT_EQ(view.lblChocoLineA[i].Width(), c.DestinationCell) << i;
            EXPECT_EQ(view.lblChocoLineB[i].Left(), c.RangeLeft) << i;
            EXPECT_EQ(view.lblChocoLineB[i].Width(), c.RangeWidth) << i;
        }
        EXPECT_EQ(view.btnChocoRef.Left() + view.btnChocoRef.Width(), c.ButtonRight);
    }
}

// ---- what the two pages do alike

using ChoicePages = ::testing::Types<RacialParts, ChocoboParts>;
struct PageName {
    template <class Parts>
    static std::string GetName(int) {
        return std::is_same_v<Parts, RacialParts> ? "Racial" : "Chocobo";
    }
};
TYPED_TEST_SUITE(ChoicePageTest, ChoicePages, PageName);

TYPED_TEST(ChoicePageTest, TheRefreshButtonShowsTheScheduleAgainFromNow) {
    using P = TypeParam;
    auto& view = this->view;
    P::List(view).SetItemIndex(P::Choice);
    view.ShowChosenSchedule();  // as the start-up does after restoring the choice
    this->ExpectSchedule(P::Choice, AtVana(1444, 1, 3, 12, 0, 0));

    // The period ends while the page is open: the rows stay until the button is pressed.
    const std::wstring first = P::Ranges(view)[0].Caption();
    const Moment later = P::Later();
    this->SetClock(later);
    EXPECT_EQ(P::Ranges(view)[0].Caption(), first);
    this->Click(P::Button(view));
    this->ExpectSchedule(P::Choice, later);
    EXPECT_NE(P::Ranges(view)[0].Caption(), first);
}

TYPED_TEST(ChoicePageTest, WithoutAChoiceTheButtonAndTheListDoNothing) {
    using P = TypeParam;
    auto& view = this->view;
    const int reads = this->ClockReads();
    this->Click(P::Button(view));
    view.ShowChosenSchedule();
    EXPECT_EQ(this->ClockReads(), reads);
    this->ExpectNoSchedule();

    // A schedule shown before stays as it was.
    view.ShowScheduleOf(0);
    const std::wstring row0 = P::Ranges(view)[0].Caption();
    ASSERT_FALSE(row0.empty());
    this->SetClock(AtVana(1444, 2, 1, 0, 0, 0));
    P::List(view).SetItemIndex(-1);
    this->Click(P::Button(view));
    EXPECT_EQ(P::Ranges(view)[0].Caption(), row0);
}

TYPED_TEST(ChoicePageTest, OnlyChangedCellsRepaint) {
    using P = TypeParam;
    auto& view = this->view;
    this->ShowWholePage(800);
    const Moment m = P::Steady();
    P::Refresh(view, m);
    view.ShowScheduleOf(P::SteadyChoice);

    EXPECT_TRUE(this->Empty(this->RepaintAfter([&] { P::Refresh(view, m); })))
        << "a refresh at the same moment repainted";
    EXPECT_TRUE(this->Empty(this->RepaintAfter([&] { view.ShowScheduleOf(P::SteadyChoice); })))
        << "the same schedule repainted";

    const auto next = this->RepaintAfter([&] { P::Refresh(view, Later(m, 1000)); });
    EXPECT_TRUE(this->Touches(next, P::TimeLeft(view)));
    for (const ui::Control* c : P::SteadyCells(view)) EXPECT_FALSE(this->Touches(next, *c));
}

TYPED_TEST(ChoicePageTest, NoLayoutWhileThePageControlIsHidden) {
    using P = TypeParam;
    auto& view = this->view;
    this->SetClientWidth(430);
    this->shown = false;
    this->SetClientWidth(585);
    EXPECT_EQ(P::HeadStrip(view).Width(), 585);  // the anchors still stretch the strips
    EXPECT_EQ(P::SecondHead(view).Left(), P::SecondHeadAt430);
    EXPECT_EQ(P::Ranges(view)[0].Left(), 147);
    this->shown = true;
    this->SetClientWidth(584);
    EXPECT_EQ(P::SecondHead(view).Left(), P::SecondHeadAt584);
}

TYPED_TEST(ChoicePageTest, PictureOfThePage) {
    using P = TypeParam;
    auto& view = this->view;
    this->ShowWholePage(PageWidth - GetSystemMetrics(SM_CXVSCROLL));
    const Moment m = P::Picture();
    this->SetClock(m);
    P::Refresh(view, m);
    P::List(view).SetItemIndex(P::PictureChoice);
    view.ShowChosenSchedule();
    DibSurface dib(this->box.ClientWidth(), this->box.ClientHeight());
    this->Shoot(dib, P::PictureFile);

    int k = 0;
    for (const ui::Label* text : P::PictureTexts(view)) EXPECT_GT(this->TextPixels(dib, *text), 20) << k++;
    // Frames and head strips in the designed colours; a striped row on its stripe.
    EXPECT_EQ(dib.Pixel(0, P::ScheduleFrame(view).Top() + 40), 0xA96B4Au);
    EXPECT_EQ(dib.Pixel(P::FirstHead(view).Width() / 2, P::HeadStrip(view).Top() + 1), 0xFBE9E0u);
    EXPECT_EQ(dib.Pixel(P::Ranges(view)[1].Left() + 1, P::FirstStripe(view).Top() + 1), 0xFFF4EAu);
}

}  // namespace
}  // namespace lh::test
