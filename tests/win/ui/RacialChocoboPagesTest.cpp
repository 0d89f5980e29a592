// The race-gear and chocobo pages as views: their controls on a scroll box of a plain form, the
// upper parts refreshed at moments of a fake clock, the schedules filled by the user's choice
// and by the refresh button from the clock the time source gives. The models' tables are tested
// on the host; here the texts must reach the labels, unchanged cells must not repaint, and the
// columns must follow the box's width.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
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

// ---- race-gear page

class RacialPageTest : public PageViewTest {
protected:
    void SetUp() override {
        view.Create(box, [this] { return shown; });
    }
    void ExpectSchedule(int Race, const Moment& At) {
        RacialPageModel expected;
        expected.ShowSchedule(Race, At.Now);
        for (int i = 0; i < RacialScheduleRows; ++i) {
            EXPECT_EQ(view.lblRacialLineA[i].Caption(), W(expected.Row(i).Name.View())) << i;
            EXPECT_EQ(view.lblRacialLineB[i].Caption(), expected.Row(i).Range) << i;
        }
    }
    void ExpectNoSchedule() {
        for (int i = 0; i < RacialScheduleRows; ++i) {
            EXPECT_EQ(view.lblRacialLineA[i].Caption(), L"") << i;
            EXPECT_EQ(view.lblRacialLineB[i].Caption(), L"") << i;
        }
    }

    RacialPageView view;
};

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

TEST_F(RacialPageTest, TheRefreshButtonShowsTheScheduleAgainFromNow) {
    view.cmbRacial.SetItemIndex(6);
    view.cmbRacialChange(&view.cmbRacial);  // as the start-up does after restoring the choice
    ExpectSchedule(6, AtVana(1444, 1, 3, 12, 0, 0));

    // The week ends while the page is open: the rows stay until the button is pressed.
    const Moment nextWeek = AtVana(1444, 1, 9, 0, 0, 1);
    SetClock(nextWeek);
    EXPECT_EQ(view.lblRacialLineB[0].Caption(), L"2024/01/01 04:48:01 ~ 2024/01/01 12:28:48");
    Click(view.btnRacialRef);
    ExpectSchedule(6, nextWeek);
    EXPECT_EQ(view.lblRacialLineB[0].Caption(), L"2024/01/03 18:14:25 ~ 2024/01/04 01:55:12");
}

TEST_F(RacialPageTest, WithoutAChoiceTheButtonAndTheListDoNothing) {
    const int reads = ClockReads();
    Click(view.btnRacialRef);
    view.cmbRacialChange(&view.cmbRacial);
    view.btnRacialRefClick(&view.btnRacialRef);
    EXPECT_EQ(ClockReads(), reads);
    ExpectNoSchedule();

    // A schedule shown before stays as it was.
    view.ShowRacialSchedule(0);
    const std::wstring row0 = view.lblRacialLineB[0].Caption();
    ASSERT_FALSE(row0.empty());
    SetClock(AtVana(1444, 2, 1, 0, 0, 0));
    view.cmbRacial.SetItemIndex(-1);
    Click(view.btnRacialRef);
    EXPECT_EQ(view.lblRacialLineB[0].Caption(), row0);
}

TEST_F(RacialPageTest, TheRegionsSeparatorsAndBias) {
    view.SetSeparators({L'-', L'.'});
    SetClock(AtVana(1444, 1, 3, 12, 0, 0, 0, 0));
    view.ShowRacialSchedule(6);
    EXPECT_EQ(view.lblRacialLineB[0].Caption(), L"2023-12-31 19.48.01 ~ 2024-01-01 03.28.48");
}

TEST_F(RacialPageTest, OnlyChangedCellsRepaint) {
    ShowWholePage(800);
    const Moment m = AtVana(1444, 1, 5, 12, 0, 0);
    view.RefreshRacialPage(m.T, m.Now);
    view.ShowRacialSchedule(3);

    EXPECT_TRUE(Empty(RepaintAfter([&] { view.RefreshRacialPage(m.T, m.Now); })))
        << "a refresh at the same moment repainted";
    EXPECT_TRUE(Empty(RepaintAfter([&] { view.ShowRacialSchedule(3); }))) << "the same schedule repainted";

    const auto next = RepaintAfter([&] {
        const Moment later = Later(m, 1000);
        view.RefreshRacialPage(later.T, later.Now);
    });
    EXPECT_TRUE(Touches(next, view.lblRacialC0));
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             &view.lblRacialA0, &view.lblRacialB0, &view.lblRacialHead[0], &view.lblRacialLineA[0],
             &view.lblRacialLineB[0], &view.lblRacialLineB[9]})
        EXPECT_FALSE(Touches(next, *c));
}

struct RacialColumns {
    int Client;
    int W;
    int Lefts[3];
};

TEST_F(RacialPageTest, ColumnsFollowTheHeadStrip) {
    const RacialColumns cases[] = {
        {430, 144, {0, 143, 286}},
        {317, 106, {0, 105, 210}},
        {585, 196, {0, 195, 390}},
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
        EXPECT_EQ(view.lblRacialHead[4].Width(), c.Client - c.W);
        EXPECT_EQ(view.shpRacialTate0.Left(), c.Lefts[1]);
        EXPECT_EQ(view.shpRacialTate0.Width(), c.W);
        EXPECT_EQ(view.shpRacialTate1.Width(), c.W);
        EXPECT_EQ(view.lblRacialA0.Left(), 1);
        EXPECT_EQ(view.lblRacialB0.Left(), c.Lefts[1] + 1);
        EXPECT_EQ(view.lblRacialA0.Width(), c.W - 2);
        EXPECT_EQ(view.lblRacialB0.Width(), c.W - 2);
        const ui::Label& left = view.lblRacialC0;
        EXPECT_EQ(left.Left(), (c.W - left.Width()) / 2 + c.Lefts[2]);
        for (int i = 0; i < RacialScheduleRows; ++i) {
            EXPECT_EQ(view.lblRacialLineA[i].Width(), c.W - 2) << i;
            EXPECT_EQ(view.lblRacialLineB[i].Left(), c.W + 3) << i;
            EXPECT_EQ(view.lblRacialLineB[i].Width(), view.shpRacialWaku0.Width() - c.W - 2) << i;
        }
        // The button keeps to the right edge.
        EXPECT_EQ(view.btnRacialRef.Left() + view.btnRacialRef.Width(), c.Client - 4);
    }
}

TEST_F(RacialPageTest, NoLayoutWhileThePageControlIsHidden) {
    SetClientWidth(430);
    shown = false;
    SetClientWidth(585);
    EXPECT_EQ(view.shpRacialHead0.Width(), 585);  // the anchors still stretch the strips
    EXPECT_EQ(view.lblRacialHead[1].Left(), 143);
    EXPECT_EQ(view.lblRacialLineB[0].Left(), 147);
    shown = true;
    SetClientWidth(584);
    EXPECT_EQ(view.lblRacialHead[1].Left(), 194);
}

TEST_F(RacialPageTest, PictureOfThePage) {
    ShowWholePage(PageWidth - GetSystemMetrics(SM_CXVSCROLL));
    const Moment m = AtVana(1444, 1, 5, 12, 0, 0);
    SetClock(m);
    view.RefreshRacialPage(m.T, m.Now);
    view.cmbRacial.SetItemIndex(6);
    view.btnRacialRefClick(&view.btnRacialRef);
    DibSurface dib(box.ClientWidth(), box.ClientHeight());
    Shoot(dib, L"racial_page.png");

    const ui::Label* texts[] = {&view.lblRacialA0,        &view.lblRacialB0,        &view.lblRacialC0,
                                &view.lblRacialLineA[9], &view.lblRacialLineB[9], &view.lblRacialHead[4]};
    for (int k = 0; k < 6; ++k) EXPECT_GT(TextPixels(dib, *texts[k]), 20) << k;
    // Frames and head strips in the designed colours; a striped row on its stripe.
    EXPECT_EQ(dib.Pixel(0, view.shpRacialWaku1.Top() + 40), 0xA96B4Au);
    EXPECT_EQ(dib.Pixel(view.lblRacialHead[0].Width() / 2, view.shpRacialHead0.Top() + 1), 0xFBE9E0u);
    EXPECT_EQ(dib.Pixel(view.lblRacialLineB[1].Left() + 1, view.shpRacialLine[0].Top() + 1), 0xFFF4EAu);
}

// ---- chocobo page

class ChocoboPageTest : public PageViewTest {
protected:
    void SetUp() override {
        view.Create(box, [this] { return shown; });
    }
    ui::Label& Today(int Stable) {
        ui::Label* cells[4] = {&view.lblChocoA0, &view.lblChocoB0, &view.lblChocoC0, &view.lblChocoD0};
        return *cells[Stable];
    }
    void ExpectSchedule(int Stable, const Moment& At) {
        ChocoboPageModel expected;
        expected.ShowSchedule(Stable, At.Now);
        for (int i = 0; i < ChocoboScheduleRows; ++i) {
            EXPECT_EQ(view.lblChocoLineA[i].Caption(), W(expected.Row(i).Name.View())) << i;
            EXPECT_EQ(view.lblChocoLineB[i].Caption(), expected.Row(i).Range) << i;
        }
    }
    void ExpectNoSchedule() {
        for (int i = 0; i < ChocoboScheduleRows; ++i) {
            EXPECT_EQ(view.lblChocoLineA[i].Caption(), L"") << i;
            EXPECT_EQ(view.lblChocoLineB[i].Caption(), L"") << i;
        }
    }

    ChocoboPageView view;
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

TEST_F(ChocoboPageTest, TheRefreshButtonShowsTheScheduleAgainFromNow) {
    view.cmbChoco.SetItemIndex(1);
    view.cmbChocoChange(&view.cmbChoco);
    ExpectSchedule(1, AtVana(1444, 1, 3, 12, 0, 0));
    const Moment tomorrow = AtVana(1444, 1, 4, 0, 30, 0);
    SetClock(tomorrow);
    Click(view.btnChocoRef);
    ExpectSchedule(1, tomorrow);
}

TEST_F(ChocoboPageTest, WithoutAChoiceTheButtonAndTheListDoNothing) {
    const int reads = ClockReads();
    Click(view.btnChocoRef);
    view.cmbChocoChange(&view.cmbChoco);
    EXPECT_EQ(ClockReads(), reads);
    ExpectNoSchedule();
}

TEST_F(ChocoboPageTest, OnlyChangedCellsRepaint) {
    ShowWholePage(800);
    const Moment m = AtVana(1444, 1, 2, 12, 0, 0);
    view.RefreshChocoboPage(m.T, m.Now);
    view.ShowChocoboSchedule(2);

    EXPECT_TRUE(Empty(RepaintAfter([&] { view.RefreshChocoboPage(m.T, m.Now); })))
        << "a refresh at the same moment repainted";
    EXPECT_TRUE(Empty(RepaintAfter([&] { view.ShowChocoboSchedule(2); }))) << "the same schedule repainted";

    const auto next = RepaintAfter([&] {
        const Moment later = Later(m, 1000);
        view.RefreshChocoboPage(later.T, later.Now);
    });
    EXPECT_TRUE(Touches(next, view.lblChocoE0));
    for (int s = 0; s < 4; ++s) EXPECT_FALSE(Touches(next, Today(s))) << s;
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             &view.lblChocoHeadA0, &view.lblChocoLineA[0], &view.lblChocoLineB[0], &view.lblChocoLineB[9]})
        EXPECT_FALSE(Touches(next, *c));
}

struct ChocoboColumns {
    int Client;
    int W;
    int Lefts[5];
};

TEST_F(ChocoboPageTest, ColumnsFollowTheHeadStrip) {
    const ChocoboColumns cases[] = {
        {430, 72, {0, 71, 142, 213, 284}},
        {317, 53, {0, 52, 104, 156, 208}},
        {585, 98, {0, 97, 194, 291, 388}},
    };
    for (const ChocoboColumns& c : cases) {
        SCOPED_TRACE(c.Client);
        SetClientWidth(c.Client);
        ASSERT_EQ(box.ClientWidth(), c.Client);
        const ui::Label* heads[5] = {&view.lblChocoHeadA0, &view.lblChocoHeadB0, &view.lblChocoHeadC0,
                                     &view.lblChocoHeadD0, &view.lblChocoHeadE0};
        for (int h = 0; h < 5; ++h) {
            EXPECT_EQ(heads[h]->Left(), c.Lefts[h]) << h;
            EXPECT_EQ(heads[h]->Width(), h < 4 ? c.W : c.Client - 4 * c.W) << h;
        }
        EXPECT_EQ(view.lblChocoHeadF0.Width(), 2 * c.W);
        EXPECT_EQ(view.lblChocoHeadG0.Left(), c.Lefts[2] + 1);
        EXPECT_EQ(view.lblChocoHeadG0.Width(), c.Client - 2 * c.W);
        EXPECT_EQ(view.shpChocoTate0.Left(), c.Lefts[1]);
        EXPECT_EQ(view.shpChocoTate1.Left(), c.Lefts[3]);
        EXPECT_EQ(view.shpChocoTate0.Width(), c.W);
        EXPECT_EQ(view.shpChocoTate1.Width(), c.W);
        EXPECT_EQ(view.shpChocoTate2.Width(), 2 * c.W);
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(Today(s).Left(), c.Lefts[s] + 1) << s;
            EXPECT_EQ(Today(s).Width(), c.W - 2) << s;
        }
        const ui::Label& left = view.lblChocoE0;
        EXPECT_EQ(left.Left(), (c.Client - 4 * c.W - left.Width()) / 2 + c.Lefts[4]);
        for (int i = 0; i < ChocoboScheduleRows; ++i) {
            EXPECT_EQ(view.lblChocoLineA[i].Width(), 2 * c.W - 2) << i;
            EXPECT_EQ(view.lblChocoLineB[i].Left(), 2 * c.W + 3) << i;
            EXPECT_EQ(view.lblChocoLineB[i].Width(), view.shpChocoWaku1.Width() - 2 * c.W - 2) << i;
        }
        EXPECT_EQ(view.btnChocoRef.Left() + view.btnChocoRef.Width(), c.Client - 4);
    }
}

TEST_F(ChocoboPageTest, NoLayoutWhileThePageControlIsHidden) {
    SetClientWidth(430);
    shown = false;
    SetClientWidth(585);
    EXPECT_EQ(view.shpChocoHead0.Width(), 585);
    EXPECT_EQ(view.lblChocoHeadB0.Left(), 71);
    EXPECT_EQ(view.lblChocoLineB[0].Left(), 147);
    shown = true;
    SetClientWidth(584);
    EXPECT_EQ(view.lblChocoHeadB0.Left(), 97);
}

TEST_F(ChocoboPageTest, PictureOfThePage) {
    ShowWholePage(PageWidth - GetSystemMetrics(SM_CXVSCROLL));
    const Moment m = AtVana(1444, 1, 1, 12, 0, 0);
    SetClock(m);
    view.RefreshChocoboPage(m.T, m.Now);
    view.cmbChoco.SetItemIndex(3);
    view.btnChocoRefClick(&view.btnChocoRef);
    DibSurface dib(box.ClientWidth(), box.ClientHeight());
    Shoot(dib, L"chocobo_page.png");

    const ui::Label* texts[] = {&view.lblChocoA0,        &view.lblChocoD0,        &view.lblChocoE0,
                                &view.lblChocoLineA[2], &view.lblChocoLineB[9], &view.lblChocoHeadG0};
    for (int k = 0; k < 6; ++k) EXPECT_GT(TextPixels(dib, *texts[k]), 20) << k;
    EXPECT_EQ(dib.Pixel(0, view.shpChocoWaku1.Top() + 40), 0xA96B4Au);
    EXPECT_EQ(dib.Pixel(view.lblChocoHeadA0.Width() / 2, view.shpChocoHead0.Top() + 1), 0xFBE9E0u);
    EXPECT_EQ(dib.Pixel(view.lblChocoLineB[1].Left() + 1, view.shpChocoLineB[0].Top() + 1), 0xFFF4EAu);
}

}  // namespace
}  // namespace lh::test
