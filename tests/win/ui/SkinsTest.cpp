// The window colours in the clock window: colour files in a scratch program folder, a scratch
// settings root and a fake clock.
#include "clock/ui/Skins.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "clock/core/CommaText.h"
#include "clock/core/DataFiles.h"
#include "clock/system/General.h"
#include "platform/Files.h"
#include "win/ui/MainWindowProbe.h"
#include "host/core/FakeTimeSource.h"
#include "platform/Text.h"
#include "win/platform/UiTestSupport.h"
#include "win/ui/MainWindowFixture.h"
#include "host/ui/GuideExample.h"

namespace {

using lh::SkinColors;
using TfrmMain = lhtest::MainWindowProbe;
using lh::ui::TColor;

// Colours no control is designed in, each target's own.
constexpr SkinColors Odd{.Vana = 0x102030, .Eart = 0x203040, .Back = 0x304050, .Edge = 0x405060,
                         .Bace = 0xC0D0E0, .Item = 0xD0E0F0};
constexpr SkinColors Other{.Vana = 0x0000A0, .Eart = 0x00A000, .Back = 0x101080, .Edge = 0x208020,
                           .Bace = 0xE0F0E0, .Item = 0xF0FFF0};

std::string SkinText(const std::wstring& Name, const SkinColors& C) {
    auto hex = [](TColor v) {
        char text[16];
        std::snprintf(text, sizeof text, "$%06X", unsigned(v));
        return std::string(text);
    };
    return "[Skin]\r\nName=" + lh::CodePageFromWide(lh::ShiftJisCodePage, Name) + "\r\n[Color]\r\nVana=" +
           hex(C.Vana) + "\r\nEart=" + hex(C.Eart) + "\r\nBack=" + hex(C.Back) + "\r\nEdge=" + hex(C.Edge) +
           "\r\nBace=" + hex(C.Bace) + "\r\nItem=" + hex(C.Item) + "\r\n";
}

// A file the build puts beside the test program, as beside the clock.
std::wstring Beside(const wchar_t* Name) { return lh::ExtractFilePath(lh::GetModuleFileNameString()) + Name; }

// Every line break of Text as CR LF.
std::string WithCrLf(const std::string& Text) {
    std::string crlf;
    for (char c : Text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

class SkinsTest : public lhtest::MainWindowInFolderTest {
protected:
    void WriteSkin(const std::wstring& File, const std::wstring& Name, const SkinColors& C) {
        WriteFileBytes(File, SkinText(Name, C));
    }
    std::wstring StoredSkin() { return tree.ReadString(L"Option", L"Skin", L"(none)"); }

    // (file name, display name) of every entry, and the index of a file's entry.
    std::set<std::pair<std::wstring, std::wstring>> Entries(const TfrmMain& f) {
        std::set<std::pair<std::wstring, std::wstring>> entries;
        for (int i = 0; i < int(f.FSkins.size()); ++i) {
            std::wstring file, name;
            lh::GetCommaPair(i, f.FSkins, file, name);
            entries.emplace(file, name);
        }
        return entries;
    }
    static int IndexOf(const TfrmMain& f, const std::wstring& File) {
        for (int i = 0; i < int(f.FSkins.size()); ++i) {
            std::wstring file, name;
            lh::GetCommaPair(i, f.FSkins, file, name);
            if (file == File) return i;
        }
        return -1;
    }
    // The colour action of the mnuColor item for File.
    static lh::ui::Action& ActionOf(TfrmMain& f, const std::wstring& File) {
        const int index = IndexOf(f, File);
        EXPECT_GE(index, 0) << "no entry for the file";
        return *f.mnuColor->Items().at(size_t(std::max(index, 0)))->LinkedAction();
    }
    static lh::ui::ActionClientItem* BarItem(TfrmMain& f) {
        return lh::ui::FindClientItem(f.mbrMenu, {L"メニュー", L"ウィンドウカラー"});
    }
    static std::vector<std::wstring> BarCaptions(TfrmMain& f) {
        std::vector<std::wstring> captions;
        if (auto* item = BarItem(f))
            for (int i = 0; i < item->Items().Count(); ++i) captions.push_back(item->Items()[i].Caption());
        std::sort(captions.begin(), captions.end());
        return captions;
    }
    static std::vector<std::wstring> PopupCaptions(TfrmMain& f) {
        std::vector<std::wstring> captions;
        for (const auto& item : f.mnuColor->Items()) captions.push_back(item->Caption());
        std::sort(captions.begin(), captions.end());
        return captions;
    }

    // The captions of the checked entries of the pop-up's colour sub-menu, as the built menu
    // holds them; every entry is a radio entry.
    static std::vector<std::wstring> CheckedColourCaptions(TfrmMain& f) {
        std::vector<lh::ui::MenuItem*> flat;
        HMENU menu = f.mnuMain.Build(flat);
        HMENU colours = nullptr;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            wchar_t caption[64] = L"";
            GetMenuStringW(menu, UINT(i), caption, 64, MF_BYPOSITION);
            if (std::wstring(caption) == L"ウィンドウカラー(&C)") colours = GetSubMenu(menu, i);
        }
        std::vector<std::wstring> checked;
        EXPECT_NE(colours, nullptr);
        EXPECT_EQ(GetMenuItemCount(colours), int(f.mnuColor->Items().size()));
        for (int i = 0; colours && i < GetMenuItemCount(colours); ++i) {
            wchar_t caption[64] = L"";
            MENUITEMINFOW info{sizeof(info)};
            info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
            info.dwTypeData = caption;
            info.cch = 64;
            GetMenuItemInfoW(colours, UINT(i), TRUE, &info);
            EXPECT_TRUE(info.fType & MFT_RADIOCHECK) << i;
            if (info.fState & MFS_CHECKED) checked.emplace_back(caption);
        }
        DestroyMenu(menu);
        return checked;
    }

    // The table heads' colour on the window's surface.
    static TColor HeadColor(TfrmMain& f, const SkinColors& C) {
        HDC dc = GetDC(f.Handle());
        const TColor head = lh::BlendColor(dc, C.Bace, C.Item);
        ReleaseDC(f.Handle(), dc);
        return head;
    }

    // Every target of the window colours holds its colour.
    // The pages not yet shown are built here: a page built after the colours were applied
    // must take them too.
    static void ExpectApplied(TfrmMain& f, const SkinColors& C) {
        for (int page = 0; page < 7; ++page) f.BuildPage(page);
        const TColor head = HeadColor(f, C);
        EXPECT_EQ(f.FBackColor, C.Back);
        EXPECT_EQ(f.FBaseColor, C.Bace);
        EXPECT_EQ(f.lblVanaTime.Font().Color(), C.Vana);
        EXPECT_EQ(f.lblEarthTime.Font().Color(), C.Eart);
        for (TColor back : {f.Color(), f.tbsMain.Color(), f.lblHelp.Color(), f.lblTimeHelp.Color(),
                            f.pnlMenu.EdgeColor()})
            EXPECT_EQ(back, C.Back);
        EXPECT_EQ(f.pnlTime.LineColor(), C.Edge);
        EXPECT_EQ(f.pclMain.LineColor(), C.Edge);
        for (const auto* bar : {static_cast<const lh::ui::ActionBar*>(&f.mbrMenu), static_cast<const lh::ui::ActionBar*>(&f.tbrMenu)}) {
            EXPECT_EQ(bar->ColorMap().color, C.Bace);
            EXPECT_EQ(bar->ColorMap().highlightColor, C.Bace);
            EXPECT_EQ(bar->ColorMap().btnSelectedColor, C.Bace);
        }
        for (lh::ui::PopupMenu* menu : {&f.mnuMain, &f.timerPage.mnuAlarm}) EXPECT_EQ(MenuGround(*menu), C.Bace);
        for (TColor bace : {f.pnlMenu.Color(), f.pnlTime.EdgeColor(), f.pclMain.EdgeColor()}) EXPECT_EQ(bace, C.Bace);
        EXPECT_EQ(f.pclMain.TabStyle().PassiveTabColor(), C.Item);

        std::vector<std::pair<const char*, const lh::ui::Shape*>> items, heads;
        for (int n = 0; n < lh::TimerSlotCount; ++n) {
            items.emplace_back("shpTimer", &f.timerPage.shpTimer[n]);
            EXPECT_EQ(f.timerPage.lblTimer[n].Color(), C.Item) << "lblTimer" << n + 1;
            EXPECT_EQ(f.timerPage.lblTimerC[n].Color(), C.Item) << "lblTimerC" << n + 1;
        }
        for (const auto* s : {&f.shipPage.shpShipHead0, &f.shipPage.shpShipHead1, &f.shipPage.shpShipHead2})
            heads.emplace_back("shpShipHead", s);
        for (const auto* s : {&f.guildPage.shpGuildHead0, &f.guildPage.shpGuildHead1}) heads.emplace_back("shpGuildHead", s);
        for (const auto& s : f.guildPage.shpGuildLine) items.emplace_back("shpGuildLine", &s);
        for (const auto* s : {&f.racialPage.shpRacialHead0, &f.racialPage.shpRacialHead1, &f.racialPage.shpRacialHead2})
            heads.emplace_back("shpRacialHead", s);
        for (const auto& s : f.racialPage.shpRacialLine) items.emplace_back("shpRacialLine", &s);
        for (const auto* s : {&f.chocoboPage.shpChocoHead0, &f.chocoboPage.shpChocoHead1, &f.chocoboPage.shpChocoHead2})
            heads.emplace_back("shpChocoHead", s);
        for (const auto& s : f.chocoboPage.shpChocoLineB) items.emplace_back("shpChocoLineB", &s);
        for (const auto* s : {&f.skillPage.shpSkillHead0, &f.skillPage.shpSkillHead1}) heads.emplace_back("shpSkillHead", s);
        for (const auto* s : {&f.calendarPage.shpCalenHead0, &f.calendarPage.shpCalenHead1})
            heads.emplace_back("shpCalenHead", s);
        for (const auto& s : f.calendarPage.shpCalenLine) items.emplace_back("shpCalenLine", &s);
        for (int t : {0, 1}) items.emplace_back("shpSkillTate", &f.skillPage.shpSkillTate[t]);
        for (const auto& [name, s] : items) EXPECT_EQ(s->Brush().color, C.Item) << name;
        for (const auto& [name, s] : heads) EXPECT_EQ(s->Brush().color, head) << name;
        for (const lh::ui::CheckBox* box :
             {&f.calendarPage.chkCalenBallista, &f.calendarPage.chkCalenRacial, &f.calendarPage.chkCalenJeuno})
            EXPECT_EQ(box->Color(), head);
        for (int g = 1; g <= 11; g += 2) EXPECT_EQ(f.guildPage.lblGuildLineG[g].Color(), C.Item) << "lblGuildLineG" << g;
    }

    // The ground colour a pop-up menu is built with; CLR_INVALID for the system's.
    static COLORREF MenuGround(lh::ui::PopupMenu& Menu) {
        std::vector<lh::ui::MenuItem*> flat;
        HMENU menu = Menu.Build(flat);
        MENUINFO info{sizeof(info)};
        info.fMask = MIM_BACKGROUND;
        COLORREF color = CLR_INVALID;
        LOGBRUSH brush{};
        if (GetMenuInfo(menu, &info) && info.hbrBack && GetObjectW(info.hbrBack, sizeof brush, &brush))
            color = brush.lbColor;
        DestroyMenu(menu);
        return color;
    }

    // Nothing took a file's colours: the designed ones are still there.
    static void ExpectDesigned(TfrmMain& f) {
        for (int page = 0; page < 7; ++page) f.BuildPage(page);
        EXPECT_EQ(f.FBackColor, 0xB24801u);
        EXPECT_EQ(f.FBaseColor, 0xF7DED6u);
        EXPECT_EQ(f.Color(), 0xB24801u);
        EXPECT_EQ(f.pnlMenu.Color(), 0xF7DED6u);
        EXPECT_EQ(f.pclMain.LineColor(), 0xA96B4Au);
        EXPECT_EQ(f.pclMain.TabStyle().PassiveTabColor(), 0xFFF4EAu);
        EXPECT_EQ(f.lblVanaTime.Font().Color(), lh::ui::clWindowText);
        EXPECT_EQ(f.shipPage.shpShipHead0.Brush().color, 0xFBE9E0u);
        EXPECT_EQ(f.calendarPage.shpCalenLine[0].Brush().color, 0xFFF4EAu);
    }

};

TEST(BlendColorTest, SystemColoursAreResolvedFirst) {
    HDC dc = GetDC(nullptr);
    EXPECT_EQ(lh::BlendColor(dc, 0xF7DED6, 0xFFF4EA), RGB(224, 233, 251));
    EXPECT_EQ(lh::BlendColor(dc, lh::ui::clBtnFace, lh::ui::clWhite),
              lh::BlendColors(GetSysColor(COLOR_BTNFACE), 0xFFFFFF));
    EXPECT_EQ(lh::BlendColor(dc, lh::ui::clBlack, lh::ui::clWindow),
              lh::BlendColors(0x000000, GetSysColor(COLOR_WINDOW)));
    ReleaseDC(nullptr, dc);
}

TEST_F(SkinsTest, TheListingTakesEveryColourFileAndNothingElse) {
    WriteFileBytes(L"a.skn", "");
    WriteFileBytes(L"b c.skn", "");
    WriteFileBytes(L"hidden.skn", "");
    SetFileAttributesW(InFolder(L"hidden.skn").c_str(), FILE_ATTRIBUTE_HIDDEN);
    WriteFileBytes(L"notes.txt", "");
    WriteFileBytes(L"skn", "");
    std::vector<std::wstring> names = lh::ListSkinFiles(folder + L"\\");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"a.skn", L"b c.skn", L"hidden.skn"}));
    EXPECT_TRUE(lh::ListSkinFiles(folder + L"\\missing\\").empty());
}

// The default choice is "blue.skn": it is applied at start-up and carries the check mark, in the
// pop-up menu and in the menu bar, right after "常に手前に表示".
TEST_F(SkinsTest, BlueIsTheDefaultChoiceInBothMenus) {
    WriteSkin(L"blue.skn", L"ブルー", Odd);
    WriteSkin(L"other.skn", L"Other", Other);
    TfrmMain& f = Open();
    EXPECT_EQ(Entries(f), (std::set<std::pair<std::wstring, std::wstring>>{{L"blue.skn", L"ブルー"},
                                                                           {L"other.skn", L"Other"}}));
    ExpectApplied(f, Odd);
    EXPECT_EQ(StoredSkin(), L"blue.skn");

    ASSERT_EQ(f.mnuColor->Items().size(), 2u);
    for (const std::wstring file : {L"blue.skn", L"other.skn"}) {
        lh::ui::Action& a = ActionOf(f, file);
        EXPECT_EQ(a.Checked(), file == L"blue.skn") << file;
        EXPECT_EQ(a.Category(), L"ウィンドウカラー(&C)");
        EXPECT_EQ(a.Hint(), L"ウィンドウカラーを変更します。");
        EXPECT_EQ(a.GroupIndex(), 4);
        EXPECT_EQ(a.ImageIndex(), -1);
        EXPECT_EQ(a.Tag(), IndexOf(f, file));
        EXPECT_TRUE(std::count(f.acmMain.Actions().begin(), f.acmMain.Actions().end(), &a));
    }
    EXPECT_EQ(PopupCaptions(f), (std::vector<std::wstring>{L"Other", L"ブルー"}));

    // The pop-up's sub-menu: one radio entry per file, the current one checked.
    EXPECT_EQ(CheckedColourCaptions(f), (std::vector<std::wstring>{L"ブルー"}));

    lh::ui::ActionClientItem* bar = BarItem(f);
    ASSERT_NE(bar, nullptr);
    lh::ui::ActionClientItem* always = lh::ui::FindClientItem(f.mbrMenu, {L"メニュー", L"常に手前に表示"});
    ASSERT_NE(always, nullptr);
    EXPECT_EQ(&bar->Collection(), &always->Collection());
    EXPECT_EQ(bar->Index(), always->Index() + 1);
    EXPECT_EQ(bar->Caption(), L"ウィンドウカラー(&C)");
    EXPECT_EQ(BarCaptions(f), (std::vector<std::wstring>{L"Other", L"ブルー"}));
    for (int i = 0; i < bar->Items().Count(); ++i)
        EXPECT_EQ(bar->Items()[i].LinkedAction(), f.mnuColor->Items()[size_t(i)]->LinkedAction());
}

TEST_F(SkinsTest, AChoiceAppliesItsFileMovesTheCheckAndSurvivesARestart) {
    WriteSkin(L"blue.skn", L"ブルー", Odd);
    WriteSkin(L"other.skn", L"Other", Other);
    TfrmMain& f = Open();
    f.pclMain.SetActivePage(3);  // the race-gear page refreshes for the new colours
    ASSERT_EQ(f.FCurrentPage, lh::MainPage::Racial);
    ASSERT_TRUE(ActionOf(f, L"other.skn").Execute());
    ExpectApplied(f, Other);
    EXPECT_TRUE(ActionOf(f, L"other.skn").Checked());
    EXPECT_FALSE(ActionOf(f, L"blue.skn").Checked());
    EXPECT_EQ(StoredSkin(), L"other.skn");
    EXPECT_EQ(f.FCurrentPage, lh::MainPage::Racial);
    EXPECT_TRUE(f.actPage[3].Checked());

    TfrmMain& again = Open();
    ExpectApplied(again, Other);
    EXPECT_TRUE(ActionOf(again, L"other.skn").Checked());
    EXPECT_FALSE(ActionOf(again, L"blue.skn").Checked());
}

// A file without a name or colours is listed as "名無し" and gives the defaults, the clock
// figures included; keys spelt out in full are other keys.
TEST_F(SkinsTest, MissingKeysGiveTheDefaults) {
    const SkinColors defaults = lh::DefaultSkinColors;
    struct Case {
        const char* Text;
        const wchar_t* Name;
    } cases[] = {
        {"", L"名無し"},
        {"[Skin]\r\nName=Spelt out\r\n[Color]\r\nEarth=$0000FF\r\nBase=$00FF00\r\n", L"Spelt out"},
        {"[Color]\r\nVana=red\r\nEart=\r\nBack=$\r\nEdge=0x\r\nBace=1.5\r\nItem=#FFF4EA\r\n", L"名無し"},
    };
    for (const Case& c : cases) {
        WriteFileBytes(L"blue.skn", SkinText(L"ブルー", Odd));
        WriteFileBytes(L"plain.skn", c.Text);
        TfrmMain& f = Open();
        ExpectApplied(f, Odd);
        EXPECT_EQ(Entries(f).count({L"plain.skn", c.Name}), 1u) << c.Text;
        ASSERT_TRUE(ActionOf(f, L"plain.skn").Execute());
        ExpectApplied(f, defaults);
        EXPECT_EQ(f.lblVanaTime.Font().Color(), 0xA04000u);
        EXPECT_EQ(f.lblEarthTime.Font().Color(), 0x606060u);
        tree.WriteString(L"Option", L"Skin", L"blue.skn");
    }
}

// Only the exact name counts; one that names no listed file gives "blue.skn", checked, as no
// stored name does, and nothing without it.
TEST_F(SkinsTest, AStoredNameOfNoListedFileGivesBlue) {
    WriteSkin(L"blue.skn", L"ブルー", Odd);
    WriteSkin(L"other.skn", L"Other", Other);
    for (const wchar_t* stored : {L"Blue.skn", L"BLUE.SKN", L"Other.skn", L"gone.skn", L"", L"blue"}) {
        tree.WriteString(L"Option", L"Skin", stored);
        TfrmMain& f = Open();
        EXPECT_EQ(f.FSkins.size(), 2u) << stored;
        EXPECT_TRUE(ActionOf(f, L"blue.skn").Checked()) << stored;
        EXPECT_FALSE(ActionOf(f, L"other.skn").Checked()) << stored;
        ExpectApplied(f, Odd);
        EXPECT_EQ(StoredSkin(), L"blue.skn");
    }
    ASSERT_TRUE(DeleteFileW(InFolder(L"blue.skn").c_str()));
    tree.WriteString(L"Option", L"Skin", L"gone.skn");
    TfrmMain& f = Open();
    EXPECT_FALSE(ActionOf(f, L"other.skn").Checked());
    ExpectDesigned(f);
    EXPECT_EQ(StoredSkin(), L"gone.skn");
}

// A colour file of the user's own, chosen, then deleted while the clock was closed: the next start
// shows the shipped blue in all six colours, the clock figures too, and ticks it.
TEST_F(SkinsTest, AChosenFileDeletedBetweenRunsGivesTheShippedBlueTicked) {
    ASSERT_TRUE(CopyFileW(Beside(L"blue.skn").c_str(), InFolder(L"blue.skn").c_str(), FALSE));
    WriteSkin(L"mine.skn", L"わたしの色", Other);
    ASSERT_TRUE(ActionOf(Open(), L"mine.skn").Execute());
    ASSERT_EQ(StoredSkin(), L"mine.skn");
    form.reset();
    ASSERT_TRUE(DeleteFileW(InFolder(L"mine.skn").c_str()));

    TfrmMain& f = Open();
    ExpectApplied(f, lh::ReadSkinColors(lh::ReadSkinText(InFolder(L"blue.skn"))));
    EXPECT_EQ(CheckedColourCaptions(f), (std::vector<std::wstring>{L"ブルー"}));
    EXPECT_EQ(StoredSkin(), L"blue.skn");
}

// The same file deleted while the clock runs: the next listing of the folder (a changed system
// setting, the resume from sleep) moves the tick to the shipped blue and shows it whole, as a
// choice of it from the menu does, on the painted window too.
TEST_F(SkinsTest, AChosenFileDeletedWhileRunningGivesBlueWholeAtTheNextListing) {
    ASSERT_TRUE(CopyFileW(Beside(L"blue.skn").c_str(), InFolder(L"blue.skn").c_str(), FALSE));
    const SkinColors blue = lh::ReadSkinColors(lh::ReadSkinText(InFolder(L"blue.skn")));
    ASSERT_NE(blue, Other);
    const struct {
        UINT Message;
        WPARAM Flag;
    } cases[] = {{WM_SETTINGCHANGE, SPI_SETWORKAREA}, {WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC}};
    for (const auto& c : cases) {
        ASSERT_TRUE(CopyFileW(Beside(L"blue.skn").c_str(), InFolder(L"mine.skn").c_str(), FALSE));
        WriteSkin(L"mine.skn", L"わたしの色", Other);
        tree.WriteString(L"Option", L"Skin", L"blue.skn");
        TfrmMain& f = Open();
        f.pclMain.SetActivePage(2);  // the guild page, its stripes on show
        Show();
        ASSERT_TRUE(ActionOf(f, L"mine.skn").Execute());
        ASSERT_EQ(f.Color(), Other.Back);
        ASSERT_TRUE(DeleteFileW(InFolder(L"mine.skn").c_str()));

        SendMessageW(f.Handle(), c.Message, c.Flag, 0);
        lh::test::Pump();
        EXPECT_EQ(CheckedColourCaptions(f), (std::vector<std::wstring>{L"ブルー"})) << c.Message;
        EXPECT_EQ(StoredSkin(), L"blue.skn") << c.Message;
        const int W = f.ClientWidth();
        lh::test::DibSurface frame(W, f.ClientHeight());
        f.PaintTo(frame.dc());
        EXPECT_EQ(frame.Pixel(0, 0), blue.Back) << c.Message;  // the ground in the rounded corner
        lh::TScrollBoxEx& guild = f.scrPage[2];
        lh::test::DibSurface page(guild.ClientWidth(), guild.ClientHeight());
        guild.PaintTo(page.dc());
        const lh::ui::Shape& stripe = f.guildPage.shpGuildLine[0];
        EXPECT_EQ(page.Pixel(stripe.Left() + 2, stripe.Top() + stripe.Height() / 2), blue.Item) << c.Message;
        ExpectApplied(f, blue);
    }
}

TEST_F(SkinsTest, AChosenFileThatWentIsStoredAndRecoloursNothing) {
    WriteSkin(L"blue.skn", L"ブルー", Odd);
    WriteSkin(L"other.skn", L"Other", Other);
    TfrmMain& f = Open();
    ASSERT_TRUE(DeleteFileW(InFolder(L"other.skn").c_str()));
    ASSERT_TRUE(ActionOf(f, L"other.skn").Execute());
    EXPECT_EQ(StoredSkin(), L"other.skn");
    ExpectApplied(f, Odd);
    EXPECT_TRUE(ActionOf(f, L"other.skn").Checked());
}

// The guide's example as a player may save it: in Shift-JIS as the guide asks, or in UTF-8 (its
// comments then end in bytes that read as the first of two), with the page's line breaks or with
// CR LF. Every colour arrives; UTF-8 garbles only the name.
TEST_F(SkinsTest, TheGuidesExampleGivesItsColoursInEitherEncoding) {
    std::string page;
    ASSERT_TRUE(lh::ReadFileBytes(Beside(L"lumenhour.html"), page)) << "no guide beside the test";
    const std::string utf8 = lhtest::GuideColourExample(page);
    ASSERT_FALSE(utf8.empty());
    const std::string shiftJis = lh::CodePageFromWide(lh::ShiftJisCodePage, lh::WideFromUtf8(utf8));
    const struct {
        const char* Saved;
        std::string Bytes;
        bool Named;  // the name survives
    } cases[] = {{"UTF-8", utf8, false},
                 {"UTF-8, CR LF", WithCrLf(utf8), false},
                 {"Shift-JIS", shiftJis, true},
                 {"Shift-JIS, CR LF", WithCrLf(shiftJis), true}};
    for (const auto& c : cases) {
        WriteFileBytes(L"mine.skn", c.Bytes);
        const std::string text = lh::ReadSkinText(InFolder(L"mine.skn"));
        EXPECT_EQ(lh::ReadSkinColors(text), lhtest::GuideExampleColours) << c.Saved;
        EXPECT_EQ(lh::SkinDisplayName(text) == "わたしの色", c.Named) << c.Saved;
    }
}

// The shown menu windows of the thread: the pop-up and its open sub-menus.
int ShownMenuWindows() {
    int count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) {
            if (IsWindowVisible(window) && lh::test::WindowClass(window) == L"#32768") ++*reinterpret_cast<int*>(found);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// A file named at a megabyte's length is listed cut short, and the colour sub-menu opens with it
// and lets its entries be chosen, the next time too.
TEST_F(SkinsTest, AHugeNameIsCutAndTheColourMenuStillOpens) {
    WriteSkin(L"blue.skn", L"ブルー", Odd);
    const std::wstring huge(1 << 20, L'長');
    WriteSkin(L"long.skn", huge, Other);
    TfrmMain& f = Open();
    f.Show();
    lh::test::Pump();
    SetForegroundWindow(f.Handle());
    const std::wstring shown = std::wstring(lh::SkinNameLimit - 1, L'長') + L"…";
    EXPECT_EQ(Entries(f).count({L"long.skn", shown}), 1u);
    EXPECT_EQ(ActionOf(f, L"long.skn").Caption(), shown);
    EXPECT_EQ(BarCaptions(f), (std::vector<std::wstring>{L"ブルー", shown}));

    auto key = [&f](WORD k) { return [&f, k] { PostMessageW(f.Handle(), WM_KEYDOWN, k, 0); }; };
    for (int run = 0; run < 2; ++run) {
        int menus = 0;
        std::wstring hint;
        {
            // Down to "ウィンドウカラー(&C)" (the page sub-menu, the simple mode, the sync, always
            // on top), into it, then over both its entries.
            lh::test::TimedSteps steps({key(VK_DOWN), key(VK_DOWN), key(VK_DOWN), key(VK_DOWN), key(VK_DOWN),
                                        key(VK_RIGHT), key(VK_DOWN), [&] {
                                            menus = ShownMenuWindows();
                                            hint = f.lblHelp.Caption();
                                        },
                                        key(VK_ESCAPE), key(VK_ESCAPE)});
            f.mnuMain.Popup(f.Handle(), {f.Left() + 20, f.Top() + 20});
            EXPECT_TRUE(steps.Done()) << run;
        }
        EXPECT_EQ(menus, 2) << run;
        EXPECT_EQ(hint, L"ウィンドウカラーを変更します。") << run;
        SendMessageW(f.Handle(), WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
    }
}

// Without any colour file the menus are empty, and the frame and the pop-ups keep the window's
// designed colours instead of black.
TEST_F(SkinsTest, WithoutColourFilesTheDesignedColoursStay) {
    TfrmMain& f = Open();
    EXPECT_TRUE(f.FSkins.empty());
    EXPECT_TRUE(f.mnuColor->Items().empty());
    ASSERT_NE(BarItem(f), nullptr);
    EXPECT_EQ(BarItem(f)->Items().Count(), 0);
    ExpectDesigned(f);
    const int W = f.ClientWidth(), H = f.ClientHeight();
    lh::test::DibSurface dib(W, H);
    f.PaintTo(dib.dc());
    // The outline 0x666666 toward 0xB24801 by 11/19, the highlight 0xB24801 toward 0xF7DED6 by 10/19.
    EXPECT_EQ(dib.Pixel(0, H / 2), 0x86593Bu);
    EXPECT_EQ(dib.Pixel(1, H / 2), 0xD39066u);
    EXPECT_EQ(dib.Pixel(W - 6, H - 6), 0xF7DED6u);  // a light grip dot's edge
}

// A changed system setting or the resume from sleep lists the folder again; a setting change
// with flag 0 and other power events leave the menus as they are.
TEST_F(SkinsTest, SettingChangeAndResumeListTheFolderAgain) {
    struct Case {
        UINT Message;
        WPARAM Flag;
        bool Rebuilds;
    } cases[] = {
        {WM_SETTINGCHANGE, SPI_SETWORKAREA, true},
        {WM_SETTINGCHANGE, 0, false},
        {WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, true},
        {WM_POWERBROADCAST, PBT_APMSUSPEND, false},
        {WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, false},
    };
    for (const Case& c : cases) {
        DeleteFileW(InFolder(L"added.skn").c_str());
        WriteSkin(L"blue.skn", L"ブルー", Odd);
        WriteSkin(L"removed.skn", L"Removed", Other);
        TfrmMain& f = Open();
        f.mbrMenu.Font().SetHeight(-20);
        WriteSkin(L"added.skn", L"Added", Other);
        ASSERT_TRUE(DeleteFileW(InFolder(L"removed.skn").c_str()));
        SendMessageW(f.Handle(), c.Message, c.Flag, 0);
        const std::vector<std::wstring> expected =
            c.Rebuilds ? std::vector<std::wstring>{L"Added", L"ブルー"} : std::vector<std::wstring>{L"Removed", L"ブルー"};
        EXPECT_EQ(PopupCaptions(f), expected) << c.Message << " " << c.Flag;
        EXPECT_EQ(BarCaptions(f), expected) << c.Message << " " << c.Flag;
        EXPECT_EQ(f.FSkins.size(), 2u);
        EXPECT_EQ(f.mbrMenu.Font().Height() == f.Font().Height(), c.Rebuilds) << c.Message << " " << c.Flag;
        if (c.Rebuilds) {
            EXPECT_TRUE(ActionOf(f, L"blue.skn").Checked());  // the stored choice applied again
            EXPECT_EQ(BarItem(f)->Index(),
                      lh::ui::FindClientItem(f.mbrMenu, {L"メニュー", L"常に手前に表示"})->Index() + 1);
        }
        // One sub-menu in the bar, whatever the number of rebuilds.
        const auto& menu = lh::ui::FindClientItem(f.mbrMenu, {L"メニュー"})->Items();
        int colourItems = 0;
        for (int i = 0; i < menu.Count(); ++i) colourItems += menu[i].Caption() == L"ウィンドウカラー(&C)";
        EXPECT_EQ(colourItems, 1);
        ExpectApplied(f, Odd);
    }
}

// The frame, the menu panel, the menu bar and a table head show the applied colours.
TEST_F(SkinsTest, ThePaintedWindowTakesTheAppliedColours) {
    WriteSkin(L"blue.skn", L"ブルー", Odd);
    TfrmMain& f = Open();
    const int W = f.ClientWidth(), H = f.ClientHeight();
    lh::test::DibSurface frame(W, H);
    f.PaintTo(frame.dc());
    EXPECT_EQ(frame.Pixel(0, 0), Odd.Back);  // the window's ground in the rounded corner
    EXPECT_EQ(frame.Pixel(0, H / 2), 0x4F565Cu);  // 0x666666 toward Back by 11/19
    EXPECT_EQ(frame.Pixel(1, H / 2), 0x758595u);  // Back toward Bace by 10/19
    EXPECT_EQ(frame.Pixel(W - 6, H - 6), Odd.Bace);

    lh::test::DibSurface panel(f.pnlMenu.Width(), f.pnlMenu.Height());
    f.pnlMenu.PaintTo(panel.dc());
    EXPECT_EQ(panel.Pixel(0, 0), Odd.Back);  // the edge around the rounded body
    EXPECT_EQ(panel.Pixel(5, f.pnlMenu.Height() / 2), Odd.Bace);

    lh::test::DibSurface bar(f.mbrMenu.Width(), f.mbrMenu.Height());
    f.mbrMenu.PaintTo(bar.dc());
    EXPECT_EQ(bar.Pixel(f.mbrMenu.Width() - 1, 1), Odd.Bace);

    f.pclMain.SetActivePage(1);
    lh::TScrollBoxEx& ship = f.scrPage[1];
    lh::test::DibSurface page(ship.ClientWidth(), ship.ClientHeight());
    ship.PaintTo(page.dc());
    const lh::ui::Shape& head = f.shipPage.shpShipHead0;
    EXPECT_EQ(page.Pixel(head.Left() + 2, head.Top() + 2), HeadColor(f, Odd));
}

// Applying paints the page on show at once, one time, and leaves the hidden pages alone.
TEST_F(SkinsTest, TheVisiblePageRepaintsOnce) {
    WriteSkin(L"blue.skn", L"ブルー", Odd);
    WriteSkin(L"other.skn", L"Other", Other);
    TfrmMain& f = Open();
    f.pclMain.SetActivePage(6);
    Show();
    static int paints[7];
    std::fill(std::begin(paints), std::end(paints), 0);
    auto count = [](HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) -> LRESULT {
        if (msg == WM_PAINT) ++paints[id];
        return DefSubclassProc(window, msg, wParam, lParam);
    };
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(SetWindowSubclass(f.scrPage[i].Handle(), count, UINT_PTR(i), 0));
    f.ApplySkin(IndexOf(f, L"other.skn"));
    EXPECT_EQ(paints[6], 1);
    RECT pending;
    EXPECT_FALSE(GetUpdateRect(f.scrPage[6].Handle(), &pending, FALSE));
    lh::test::Pump();
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(paints[i], i == 6 ? 1 : 0) << i;
        RemoveWindowSubclass(f.scrPage[i].Handle(), count, UINT_PTR(i));
    }
    ExpectApplied(f, Other);
}

// A setting change while one of the window's menus is open waits for the menu's end: the choice
// made in the open menu still runs, and the folder is listed again after it.
TEST_F(SkinsTest, ARebuildDuringAnOpenMenuWaitsForItsEnd) {
    enum Menu { PopupMenu, MenuBar };
    for (Menu which : {PopupMenu, MenuBar}) {
        DeleteFileW(InFolder(L"added.skn").c_str());
        WriteSkin(L"blue.skn", L"ブルー", Odd);
        WriteSkin(L"other.skn", L"Other", Other);
        tree.WriteString(L"Option", L"Skin", L"blue.skn");
        TfrmMain& f = Open();
        Show();
        SetForegroundWindow(f.Handle());

        // The keys that lead to the entry of "other.skn": down to the colour sub-menu among the
        // entries shown, right into it, down to the entry, Enter.
        std::vector<std::wstring> shown;
        if (which == PopupMenu) {
            for (const auto& item : f.mnuMain.Items().Items())
                if (item->Visible() && !item->IsSeparator()) shown.push_back(item->Caption());
        } else {
            const auto& items = lh::ui::FindClientItem(f.mbrMenu, {L"メニュー"})->Items();
            for (int i = 0; i < items.Count(); ++i)
                if (items[i].Visible() && !items[i].IsSeparator()) shown.push_back(items[i].Caption());
        }
        const auto at = std::find(shown.begin(), shown.end(), L"ウィンドウカラー(&C)");
        ASSERT_NE(at, shown.end());
        static std::vector<WORD> keys;
        keys.assign(size_t(at - shown.begin()) + 1, VK_DOWN);
        keys.push_back(VK_RIGHT);
        for (int i = 0; i < IndexOf(f, L"other.skn"); ++i) keys.push_back(VK_DOWN);
        keys.push_back(VK_RETURN);

        static HWND owner;
        static std::wstring addedFile;
        static size_t entriesInLoop;
        static TfrmMain* main;
        owner = f.Handle();
        addedFile = InFolder(L"added.skn");
        entriesInLoop = 0;
        main = &f;
        const UINT_PTR change = SetTimer(nullptr, 0, 300, [](HWND, UINT, UINT_PTR id, DWORD) {
            KillTimer(nullptr, id);
            HANDLE file = CreateFileW(addedFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            CloseHandle(file);
            SendMessageW(owner, WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
            entriesInLoop = main->mnuColor->Items().size();
            for (WORD key : keys) PostMessageW(owner, WM_KEYDOWN, key, 0);
        });
        const UINT_PTR away = SetTimer(nullptr, 0, 5000, [](HWND, UINT, UINT_PTR id, DWORD) {
            KillTimer(nullptr, id);
            EndMenu();
        });
        if (which == PopupMenu) f.mnuMain.Popup(f.Handle(), {f.Left() + 40, f.Top() + 40});
        else f.mbrMenu.OpenMenu(0, false);
        KillTimer(nullptr, change);
        KillTimer(nullptr, away);

        EXPECT_EQ(entriesInLoop, 2u) << which;  // the open menu's entries stayed
        EXPECT_EQ(StoredSkin(), L"other.skn") << which;
        ExpectApplied(f, Other);
        lh::test::Pump();
        EXPECT_EQ(f.FSkins.size(), 3u) << which;  // listed again after the menu
        EXPECT_EQ(PopupCaptions(f), (std::vector<std::wstring>{L"Other", L"ブルー", L"名無し"})) << which;
        EXPECT_TRUE(ActionOf(f, L"other.skn").Checked()) << which;
        form.reset();
    }
}

}  // namespace
