// The calendar page as a view: its head panel and 84 rows on a page of a plain form, filled at
// moments of a fake clock, with a ballista file in a folder of its own. The model's rules are
// tested on the host; here the texts, icons, banners and hints must reach the controls, the
// check boxes must refill the page, and the columns must follow the box's width.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "clock/core/GameData.h"
#include "clock/ui/CalendarPage.h"
#include "platform/Text.h"
#include "tests/host/core/FakeTimeSource.h"
#include "tests/win/platform/UiTestSupport.h"
#include "tests/win/timers/TimerStoreFixture.h"
#include "tests/win/ui/PngFile.h"

namespace lh::test {
namespace {

constexpr int PageWidth = 446;  // the page's client size in a window 514 x 324
constexpr int PageHeight = 170;
constexpr int TokyoBias = -540;

std::wstring W(std::string_view Utf8) { return WideFromUtf8(Utf8); }

// 2024-01-01 00:00:00 UTC: Vana'diel 1444-01-05 08:59:35, a day that began at 08:38:25 in Tokyo.
const DateTime NewYear2024 = EncodeDateTime(2024, 1, 1, 0, 0, 0);

// Shift-JIS on disk, as the file is delivered: a Japanese comment, names in any case.
constexpr std::string_view BallistaText =
    "; バリスタの日程 (ジャグナー森林・パシュハウ沼・メリファト山地)\r\n"
    "[Card]\r\n"
    "05=1,50\r\n"
    "07=60\r\n"
    "[area1]\r\n"
    "01=2\r\n";

// A scratch settings root and program folder (the ballista file lies beside the program).
class CalendarPageTest : public lhtest::TimerStoreTest {
protected:
    void SetUp() override {
        TimerStoreTest::SetUp();
        clock.Utc = NewYear2024;
        clock.Bias = TokyoBias;

        form.Font().SetCharset(SHIFTJIS_CHARSET);
        page.Create({.parent = &form, .width = PageWidth, .height = PageHeight});
        page.SetColor(ui::clWhite);
        box.Create({.parent = &page, .align = ui::alClient});
        box.SetColor(ui::clWhite);
    }
    void CreateView() {
        view.Create(box, GetModuleHandleW(nullptr),
                    {.ProgramPath = folder + L"\\lumenhour.exe", .PageShown = [this] { return shown; }});
    }
    void WriteBallistaFile(std::string_view Utf8) {
        WriteFileBytes(L"ballista.ini", CodePageFromWide(ShiftJisCodePage, W(Utf8)));
    }

    // The page's rows as the model gives them for the fake clock and the ticked boxes.
    void ExpectRowsOfTheClock(std::string_view Ballista) {
        CalendarPageModel expected;
        const EarthClockSnapshot now{clock.Utc, clock.Bias};
        TVanaDateTime t;
        VanaDateTimeOf(now, t);
        expected.Fill(t, now,
                      {view.chkCalenBallista.Checked(), view.chkCalenRacial.Checked(), view.chkCalenJeuno.Checked()},
                      Ballista);
        for (int n = 0; n < CalendarRowCount; ++n) {
            SCOPED_TRACE(n);
            const CalendarRow& row = expected.Row(n);
            EXPECT_EQ(view.lblCalenLineA[n].Caption(), W(row.EarthText));
            EXPECT_EQ(view.lblCalenLineB[n].Caption(), W(row.VanaText));
            EXPECT_EQ(view.lblCalenLineB[n].Hint(), W(row.WeekdayHint));
            EXPECT_EQ(view.lblCalenLineB[n].LabelImage()->Picture(), view.imgWeekS[row.Day.Weekday]);
            EXPECT_EQ(view.lblCalenLineC[n].Caption(), W(row.MoonText));
            EXPECT_EQ(view.lblCalenLineC[n].LabelImage()->Hint(), W(row.MoonHint));
            EXPECT_EQ(view.lblCalenLineC[n].LabelImage()->Picture(), view.imgMoonS[row.Day.Moon]);
            EXPECT_EQ(view.lblCalenLineD[n].Caption(), W(row.EventText));
            const TBoundImage& banner = *view.lblCalenLineD[n].LabelImage();
            EXPECT_EQ(banner.Visible(), row.Ballista);
            EXPECT_EQ(banner.ShowHint(), row.Ballista);
            EXPECT_EQ(banner.Hint(), W(row.BallistaHint));
            EXPECT_EQ(banner.Picture(), row.Ballista ? view.imgBall[row.Banner] : ui::Picture());
        }
    }

    int EventsLeft() const { return view.lblCalenHead[3].Left() + 7; }
    int Banners() const {
        int shown = 0;
        for (const TImageLabel& d : view.lblCalenLineD) shown += d.LabelImage()->Visible();
        return shown;
    }
    void SetClientWidth(int Client) { page.SetWidth(Client + box.Width() - box.ClientWidth()); }
    void Click(ui::CheckBox& Box) {
        SendMessageW(Box.Handle(), BM_CLICK, 0, 0);
        Pump();
    }

    FakeTimeSource clock;
    TestForm form{PageWidth + 300, PageHeight + 40};
    ui::WinControl page;  // the tab sheet the main window puts the box on
    TScrollBoxEx box;
    bool shown = true;
    CalendarPageView view;
};

TEST_F(CalendarPageTest, TheHeadLiesAboveTheRowsWithTheFormsControls) {
    CreateView();
    EXPECT_EQ(view.pnlCalenHead.Parent(), &page);
    EXPECT_EQ(view.pnlCalenHead.Top(), 0);
    EXPECT_EQ(box.Top(), view.pnlCalenHead.Height());
    EXPECT_EQ(box.Top() + box.Height(), PageHeight);
    EXPECT_EQ(box.VertScrollBar().Increment(), 12);
    EXPECT_FALSE(box.HorzScrollBar().Visible());

    EXPECT_EQ(view.btnCalenRef.Caption(), L"更新(&R)");
    EXPECT_EQ(view.chkCalenBallista.Caption(), L"バリスタ(&B)");
    EXPECT_EQ(view.chkCalenRacial.Caption(), L"種族装備(&R)");
    EXPECT_EQ(view.chkCalenJeuno.Caption(), L"ジュノ限定酒場(&J)");
    const wchar_t* heads[4] = {L"地球時間", L"ヴァナ時間", L"月齢", L"スケジュール"};
    for (int h = 0; h < 4; ++h) {
        EXPECT_EQ(view.lblCalenHead[h].Caption(), heads[h]);
        EXPECT_EQ(view.lblCalenHead[h].Alignment(), ui::taCenter);
    }
    for (const ui::CheckBox* c : {&view.chkCalenBallista, &view.chkCalenRacial, &view.chkCalenJeuno}) {
        EXPECT_TRUE(c->Checked());
        EXPECT_EQ(c->Color(), 0xFBE9E0u);  // the head colour the window colours give them
        EXPECT_LE(c->Left() + c->Width(), view.shpCalenHead1.Left() + view.shpCalenHead1.Width());
    }

    // 381 shapes and labels on the box (the labels' pictures besides), rows 18 pixels apart.
    int shapesAndLabels = 0;
    for (const ui::Control* c : box.Controls()) shapesAndLabels += dynamic_cast<const TBoundImage*>(c) == nullptr;
    EXPECT_EQ(shapesAndLabels, 381);
    for (int n = 0; n < CalendarRowCount; ++n) {
        for (const ui::Control* c : std::initializer_list<const ui::Control*>{
                 &view.lblCalenLineA[n], &view.lblCalenLineB[n], &view.lblCalenLineC[n], &view.lblCalenLineD[n]})
            EXPECT_EQ(c->Top(), 3 + 18 * n) << n;
        EXPECT_EQ(view.lblCalenLineA[n].Alignment(), ui::taRightJustify);
        EXPECT_EQ(view.lblCalenLineB[n].Alignment(), ui::taRightJustify);
        EXPECT_EQ(view.lblCalenLineB[n].ImagePosition(), ipRight);
        EXPECT_EQ(view.lblCalenLineB[n].ImageSpacing(), 2);
        EXPECT_EQ(view.lblCalenLineC[n].ImagePosition(), ipRight);
        EXPECT_EQ(view.lblCalenLineC[n].ImageSpacing(), 2);
        EXPECT_EQ(view.lblCalenLineD[n].ImagePosition(), ipLeft);
        EXPECT_EQ(view.lblCalenLineD[n].ImageSpacing(), 5);
        EXPECT_TRUE(view.lblCalenLineA[n].Caption().empty()) << "filled before it was asked to";
    }
    EXPECT_EQ(view.imgWeekS.Count(), 0) << "the pictures wait for the first fill";
    view.btnCalenRefClick();
    EXPECT_EQ(view.imgWeekS.Count(), 8);
    EXPECT_EQ(view.imgMoonS.Count(), 12);
    EXPECT_EQ(view.imgBall.Count(), 3);
    EXPECT_EQ(view.imgBall[0].Width(), 50);
    EXPECT_EQ(view.imgBall[0].Height(), 15);
    EXPECT_EQ(view.imgWeekS[0].Width(), 15);
    EXPECT_EQ(view.imgMoonS[0].Height(), 15);
}

TEST_F(CalendarPageTest, TheFillShowsTheDaysFromTheCurrentOne) {
    WriteBallistaFile(BallistaText);
    CreateView();
    view.btnCalenRefClick();
    EXPECT_EQ(view.lblCalenLineA[0].Caption(), L"01/01(月) 08:38");
    EXPECT_EQ(view.lblCalenLineA[1].Caption(), L"09:36");
    EXPECT_EQ(view.lblCalenLineB[0].Caption(), L"1444/01/05");
    EXPECT_EQ(view.lblCalenLineB[0].Hint(), L"氷曜日");
    EXPECT_EQ(view.lblCalenLineB[0].LabelImage()->Hint(), L"氷曜日");
    EXPECT_TRUE(view.lblCalenLineB[0].ShowHint());
    EXPECT_TRUE(view.lblCalenLineB[0].LabelImage()->ShowHint());
    EXPECT_EQ(view.lblCalenLineC[0].Caption(), L"十三");
    EXPECT_EQ(view.lblCalenLineC[0].Hint(), L"十三夜");
    EXPECT_EQ(view.lblCalenLineC[1].Caption(), L"");
    EXPECT_EQ(view.lblCalenLineC[1].Hint(), L"十三夜");
    // A month change: the year again.
    EXPECT_EQ(view.lblCalenLineB[25].Caption(), L"01/30");
    EXPECT_EQ(view.lblCalenLineB[26].Caption(), L"1444/02/01");
    // Day 5 has a match in area 1 at level 50, its pairing that of area 1 in month 1.
    EXPECT_EQ(view.lblCalenLineD[0].Caption(), L"～Lv50 パシュハウ,  ミスラ＠オルデール鍾乳洞,  酒場：ナイト");
    const TBoundImage& banner = *view.lblCalenLineD[0].LabelImage();
    EXPECT_TRUE(banner.Visible());
    EXPECT_EQ(banner.Picture(), view.imgBall[2]);
    EXPECT_EQ(banner.Hint(), L"バストゥーク vs. ウィンダス ～Lv50 パシュハウ沼");
    EXPECT_EQ(banner.Left(), EventsLeft());
    EXPECT_EQ(view.lblCalenLineD[0].Left(), EventsLeft() + 50 + 5);
    EXPECT_EQ(view.lblCalenLineD[1].Caption(), L"酒場：暗黒騎士");
    EXPECT_FALSE(view.lblCalenLineD[1].LabelImage()->Visible());
    EXPECT_EQ(view.lblCalenLineD[1].Left(), EventsLeft());
    ExpectRowsOfTheClock(BallistaText);

    // Nothing follows the clock until the next fill; the next one starts from the new day.
    clock.Utc = AddSeconds(NewYear2024, 3456);
    EXPECT_EQ(view.lblCalenLineB[0].Caption(), L"1444/01/05");
    view.btnCalenRef.Click();
    EXPECT_EQ(view.lblCalenLineB[0].Caption(), L"1444/01/06");
    EXPECT_EQ(view.lblCalenLineA[0].Caption(), L"01/01(月) 09:36");
    ExpectRowsOfTheClock(BallistaText);
}

// The file saved in UTF-8: its comment ends in a byte that Shift-JIS reads as the first of two,
// and the section after it is still a line of its own.
TEST_F(CalendarPageTest, AUtf8CommentKeepsTheLineAfterIt) {
    WriteFileBytes(L"ballista.ini", "; バリスタの日程\n[Card]\n05=1,50\n07=60\n[area1]\n01=2\n");
    CreateView();
    view.btnCalenRefClick();
    EXPECT_EQ(Banners(), 6);
    ExpectRowsOfTheClock(BallistaText);
}

TEST_F(CalendarPageTest, EachCheckBoxRefillsThePageWithOrWithoutItsEvents) {
    WriteBallistaFile(BallistaText);
    CreateView();
    view.btnCalenRefClick();
    ASSERT_EQ(Banners(), 6);  // days 5 and 7 of three months

    Click(view.chkCalenBallista);  // the user's click
    EXPECT_FALSE(view.chkCalenBallista.Checked());
    EXPECT_EQ(view.lblCalenLineD[0].Caption(), L"ミスラ＠オルデール鍾乳洞,  酒場：ナイト");
    EXPECT_EQ(Banners(), 0);
    EXPECT_EQ(view.lblCalenLineD[0].Left(), EventsLeft());
    EXPECT_TRUE(view.lblCalenLineD[0].LabelImage()->Hint().empty());
    EXPECT_FALSE(view.lblCalenLineD[0].LabelImage()->ShowHint());
    ExpectRowsOfTheClock(BallistaText);

    view.chkCalenRacial.SetChecked(false);  // from code, as the Enter key does: the same refill
    EXPECT_EQ(view.lblCalenLineD[0].Caption(), L"酒場：ナイト");
    EXPECT_TRUE(view.ToggleCheckBox(&view.chkCalenJeuno));
    EXPECT_FALSE(view.chkCalenJeuno.Checked());
    for (int n = 0; n < CalendarRowCount; ++n) EXPECT_EQ(view.lblCalenLineD[n].Caption(), L"") << n;
    EXPECT_FALSE(view.ToggleCheckBox(&view.btnCalenRef));
    EXPECT_FALSE(view.ToggleCheckBox(nullptr));

    Click(view.chkCalenBallista);
    EXPECT_EQ(view.lblCalenLineD[0].Caption(), L"～Lv50 パシュハウ");
    EXPECT_EQ(view.lblCalenLineD[2].Caption(), L"～Lv60 ジャグナー");
    EXPECT_EQ(Banners(), 6);
    EXPECT_EQ(view.lblCalenLineD[0].Left(), EventsLeft() + 55);
    ExpectRowsOfTheClock(BallistaText);
}

// The main window toggles a check box on Enter from its key preview: the key must get there as
// a typed character, not be taken as a dialog key on the way.
TEST_F(CalendarPageTest, EnterOnACheckBoxReachesTheFormsKeyPreview) {
    CreateView();
    form.SetKeyPreview(true);
    form.OnKeyPress = [this](ui::Component*, wchar_t& Key) {
        if (Key == L'\r') view.ToggleCheckBox(&view.chkCalenRacial);  // as if it were the active control
    };
    PostMessageW(view.chkCalenRacial.Handle(), WM_KEYDOWN, VK_RETURN, 0x001C0001);
    PostMessageW(view.chkCalenRacial.Handle(), WM_KEYUP, VK_RETURN, 0xC01C0001);
    Pump();
    EXPECT_FALSE(view.chkCalenRacial.Checked());
    EXPECT_EQ(view.lblCalenLineD[0].Caption(), L"酒場：ナイト") << "the toggle refilled the page";
}

TEST_F(CalendarPageTest, WithoutTheFileNoBannerAndEveryEventAtTheColumnsStart) {
    CreateView();
    view.btnCalenRefClick();
    EXPECT_EQ(Banners(), 0);
    for (int n = 0; n < CalendarRowCount; ++n) EXPECT_EQ(view.lblCalenLineD[n].Left(), EventsLeft()) << n;
    EXPECT_EQ(view.lblCalenLineD[0].Caption(), L"ミスラ＠オルデール鍾乳洞,  酒場：ナイト");
    ExpectRowsOfTheClock("");
}

TEST_F(CalendarPageTest, TheColumnsFollowTheBoxsWidthOnlyWhileThePageShows) {
    WriteBallistaFile(BallistaText);
    CreateView();
    view.btnCalenRefClick();
    const int bar = box.Width() - box.ClientWidth();
    ASSERT_GT(bar, 0) << "84 rows need the scroll bar";
    for (int client : {429, 360, 640}) {
        SetClientWidth(client);
        ASSERT_EQ(box.ClientWidth(), client);
        SCOPED_TRACE(client);
        const int width = client - 6;
        for (const ui::Shape* s : {&view.shpCalenHead0, &view.shpCalenWaku}) {
            EXPECT_EQ(s->Left(), 3);
            EXPECT_EQ(s->Width(), width);
        }
        for (const ui::Shape& s : view.shpCalenLine) EXPECT_EQ(s.Width(), width);
        const ui::Label& events = view.lblCalenHead[3];
        EXPECT_EQ(events.Width(), 3 + width - events.Left());
        EXPECT_EQ(view.shpCalenTate2.Left() + view.shpCalenTate2.Width(), 3 + width);
        EXPECT_EQ(view.shpCalenTateTop2.Left() + view.shpCalenTateTop2.Width(), 3 + width);
        for (int n = 0; n < CalendarRowCount; ++n) {
            const TImageLabel& d = view.lblCalenLineD[n];
            const int picture = d.LabelImage()->Visible() ? 50 + 5 : 0;
            EXPECT_EQ(d.Left(), events.Left() + 7 + picture) << n;
            EXPECT_EQ(d.Width(), events.Width() - 9 - picture) << n;
        }
    }
    shown = false;  // simple mode
    SetClientWidth(500);
    EXPECT_EQ(view.lblCalenLineD[1].Width(), 640 - 3 - view.lblCalenHead[3].Left() - 9);
    shown = true;
    SetClientWidth(501);
    EXPECT_EQ(view.lblCalenLineD[1].Width(), 501 - 3 - view.lblCalenHead[3].Left() - 9);
}

TEST_F(CalendarPageTest, TheCheckBoxesComeFromTheSettingsWithoutAFillAndGoBack) {
    CreateView();
    // A fill writes the first earth time.
    auto filled = [&] { return !view.lblCalenLineA[0].Caption().empty(); };

    view.LoadCheckBoxes(tree);  // nothing stored: all three on
    for (const ui::CheckBox* c : {&view.chkCalenBallista, &view.chkCalenRacial, &view.chkCalenJeuno})
        EXPECT_TRUE(c->Checked());
    Plant(L"Option\\Calendar", L"Ballista", lhtest::RawValue::String(L"0"));
    Plant(L"Option\\Calendar", L"Jeuno", lhtest::RawValue::Dword(0));
    view.LoadCheckBoxes(tree);
    EXPECT_FALSE(view.chkCalenBallista.Checked());
    EXPECT_TRUE(view.chkCalenRacial.Checked());
    EXPECT_FALSE(view.chkCalenJeuno.Checked());
    EXPECT_FALSE(filled()) << "restoring the check boxes filled the page";

    Click(view.chkCalenRacial);  // bound now
    EXPECT_TRUE(filled());
    EXPECT_EQ(view.lblCalenLineD[0].Caption(), L"");

    ASSERT_TRUE(view.SaveCheckBoxes(tree));
    const wchar_t* section = L"Option\\Calendar";
    EXPECT_FALSE(tree.ReadBool(section, L"Ballista", true));
    EXPECT_FALSE(tree.ReadBool(section, L"Racial", true));
    EXPECT_FALSE(tree.ReadBool(section, L"Jeuno", true));
    view.chkCalenJeuno.SetChecked(true);
    ASSERT_TRUE(view.SaveCheckBoxes(tree));
    EXPECT_TRUE(tree.ReadBool(section, L"Jeuno", false));
    EXPECT_FALSE(tree.ReadBool(section, L"Racial", true));
}

TEST_F(CalendarPageTest, PictureOfThePage) {
    WriteBallistaFile(BallistaText);
    CreateView();
    view.btnCalenRefClick();
    RedrawWindow(page.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    DibSurface dib(PageWidth, PageHeight);
    {
        HDC screen = GetDCEx(page.Handle(), nullptr, DCX_CACHE);  // children included
        BitBlt(dib.dc(), 0, 0, PageWidth, PageHeight, screen, 0, 0, SRCCOPY);
        ReleaseDC(page.Handle(), screen);
    }
    if (const wchar_t* shots = _wgetenv(L"LH_PAGE_SHOTS")) {
        EXPECT_TRUE(WritePng(std::wstring(shots) + L"\\calendar_page.png", dib)) << "cannot write " << shots;
    }

    // The head strip, the check boxes on it and a striped row in their colours.
    const int headY = view.shpCalenHead0.Top() + 2;
    EXPECT_EQ(dib.Pixel(view.lblCalenHead[0].Left() + 3, headY), 0xFBE9E0u);
    const ui::CheckBox& c = view.chkCalenJeuno;
    EXPECT_EQ(dib.Pixel(c.Left() + c.Width() - 1, c.Top() + 1), 0xFBE9E0u);
    const int stripeY = box.Top() + view.shpCalenLine[0].Top() + 2;
    EXPECT_EQ(dib.Pixel(view.lblCalenHead[0].Left() + 5, stripeY), 0xFFF4EAu);
    // The frame's left edge runs on under the head strip's.
    EXPECT_EQ(dib.Pixel(3, headY), 0xA96B4Au);
    EXPECT_EQ(dib.Pixel(3, box.Top() + 40), 0xA96B4Au);
    // Row 0's banner is painted: its left half in the first nation's red.
    const TBoundImage& banner = *view.lblCalenLineD[0].LabelImage();
    const COLORREF inBanner = dib.Pixel(box.Left() + banner.Left() + 4, box.Top() + banner.Top() + 10);
    EXPECT_GT(GetBValue(inBanner), GetRValue(inBanner)) << "pairing 2 begins with Bastok's blue";
}

// ---- cost

TEST(CalendarPageCost, CreationAndFill) {
    FakeTimeSource clock;
    clock.Utc = NewYear2024;
    clock.Bias = TokyoBias;
    TestForm form{PageWidth + 20, PageHeight + 20};
    form.Font().SetCharset(SHIFTJIS_CHARSET);
    double createMs = 0, fillMs = 0;
    constexpr int Runs = 5;
    for (int run = 0; run < Runs; ++run) {
        ui::WinControl page;
        page.Create({.parent = &form, .width = PageWidth, .height = PageHeight});
        TScrollBoxEx box;
        box.Create({.parent = &page, .align = ui::alClient});
        CalendarPageView view;
        const auto t0 = std::chrono::steady_clock::now();
        view.Create(box, GetModuleHandleW(nullptr));
        const auto t1 = std::chrono::steady_clock::now();
        view.btnCalenRefClick();
        const auto t2 = std::chrono::steady_clock::now();
        createMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        fillMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        Pump();
    }
    std::printf("calendar page: creation %.1f ms, first fill %.1f ms (mean of %d)\n", createMs / Runs, fillMs / Runs,
                Runs);
    EXPECT_LT(createMs / Runs, 250.0);
    EXPECT_LT(fillMs / Runs, 250.0);
}

}  // namespace
}  // namespace lh::test
