// The skill page as a view: its controls on a scroll box of a plain form, a skill file in a
// scratch program folder (Shift-JIS, as delivered) and a scratch settings root. The caps and the
// level rules are tested on the host; here the user's job and level must reach the rows, the
// level field must follow the job, and the columns must follow the box's width.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "clock/core/DataFiles.h"
#include "clock/core/GameData.h"
#include "clock/system/General.h"
#include "clock/ui/SkillPage.h"
#include "platform/Text.h"
#include "tests/win/platform/UiTestSupport.h"
#include "tests/win/timers/TimerStoreFixture.h"
#include "tests/win/ui/PngFile.h"

namespace lh::test {
namespace {

constexpr int PageWidth = 446;  // the page's client size in a window 514 × 324
constexpr int PageHeight = 170;
constexpr ui::TColor Grey = 0x808080, Black = 0x000000;

std::wstring W(std::string_view Utf8) { return WideFromUtf8(Utf8); }

// Grade lines of three jobs. The file's Japanese comment and section hold Shift-JIS bytes that are
// ASCII brackets and letters ("ソ" is 0x83 0x5C, "ー" 0x81 0x5B, "ミ" 0x83 0x7E).
const char* const WarLine = "b_,c_,b_,a-,a-,a+,b+,b-,c-,c+,d_,b_,d_,d_,d_,c_,c+,c+,c-,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_";
const char* const MnkLine = "a+,n_,n_,n_,n_,n_,n_,n_,n_,n_,c+,b_,n_,n_,e_,b-,a-,n_,e_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_";
const char* const SmnLine = "n_,e_,n_,n_,n_,n_,n_,n_,n_,n_,d_,c+,n_,n_,n_,n_,e_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,n_,a_";

std::string SkillFile() {
    const std::wstring text = L"; ソーサラーのスキル表 [ミ]\r\n[ソート]\r\nwar=a+\r\n[Skill]\r\nwar=" + W(WarLine) +
                              L"\r\nmnk = " + W(MnkLine) + L"\r\nSMN=" + W(SmnLine) + L"\r\n";
    return CodePageFromWide(ShiftJisCodePage, text);
}

// The caps the model gives for a line at a level.
SkillPageModel Expected(std::string_view Line, uint8_t Level) {
    SkillPageModel m;
    m.ShowSkillCaps(Line, Level);
    return m;
}

class SkillPageTest : public lhtest::TimerStoreTest {
protected:
    void SetUp() override {
        TimerStoreTest::SetUp();
        WriteFileBytes(L"skill.ini", SkillFile());
        form.Font().SetCharset(SHIFTJIS_CHARSET);
        box.Create({.parent = &form, .width = PageWidth, .height = PageHeight});
        box.SetColor(ui::clWhite);
        view.Create(box, SkillFilePath(), [this] { return shown; });
        Pump();
    }
    virtual std::wstring SkillFilePath() const { return InFolder(L"skill.ini"); }

    // The user's choice in the job list, with the keyboard.
    void ChooseJob(int Job) {
        view.cmbSkillMain.SetItemIndex(Job == 0 ? 1 : Job - 1);
        const WORD key = Job == 0 ? VK_UP : VK_DOWN;
        SendMessageW(view.cmbSkillMain.Handle(), WM_KEYDOWN, key, 1);
        SendMessageW(view.cmbSkillMain.Handle(), WM_KEYUP, key, 1 | (3u << 30));
        Pump();
        ASSERT_EQ(view.cmbSkillMain.ItemIndex(), Job);
    }

    // Characters typed into the level field: the old text selected first, as a user does.
    void TypeLevel(std::wstring_view Keys, bool Replace = true) {
        SendMessageW(view.edtSkillMLv.Handle(), EM_SETSEL, Replace ? 0 : 0x7FFF, 0x7FFF);
        for (wchar_t k : Keys) SendMessageW(view.edtSkillMLv.Handle(), WM_CHAR, k, 1);
        Pump();
    }

    void ClickUp() {
        ui::UpDown& u = view.updSkillMLv;
        SendMessageW(u.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(u.Width() / 2, 2));
        SendMessageW(u.Handle(), WM_LBUTTONUP, 0, At(u.Width() / 2, 2));
        Pump();
    }

    void ExpectCaps(const SkillPageModel& M) {
        for (int i = 0; i < SkillItemCount; ++i) {
            EXPECT_EQ(view.lblSkillLineB[i].Caption(), W(M.Cap(i).Text.View())) << i;
            EXPECT_EQ(view.lblSkillLineB[i].Font().Color(), M.Cap(i).Color) << i;
        }
    }
    void ExpectNoCaps() {
        for (int i = 0; i < SkillItemCount; ++i) EXPECT_EQ(view.lblSkillLineB[i].Caption(), L"") << i;
    }
    bool LevelUsable() const {
        EXPECT_EQ(view.edtSkillMLv.Enabled(), view.updSkillMLv.Enabled());
        EXPECT_EQ(IsWindowEnabled(view.edtSkillMLv.Handle()) != FALSE, view.edtSkillMLv.Enabled());
        EXPECT_EQ(IsWindowEnabled(view.updSkillMLv.Handle()) != FALSE, view.updSkillMLv.Enabled());
        return view.edtSkillMLv.Enabled();
    }

    // The box's outer width that gives it this client width (the scroll bar stays).
    void SetClientWidth(int Client) { box.SetWidth(Client + box.Width() - box.ClientWidth()); }

    // Tall enough for the whole table: no scroll bar, every row on screen.
    void ShowWholeTable() {
        form.SetBounds(form.Left(), form.Top(), PageWidth + 20, 420);
        box.SetBounds(0, 0, PageWidth, view.shpSkillWaku.Top() + view.shpSkillWaku.Height() + 2);
        SetWindowPos(form.Handle(), HWND_TOP, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE);
        Pump();
    }
    // The page as the screen shows it, windowed controls included, in a surface of the box's
    // size. With LH_PAGE_SHOTS naming a folder it is also written there as FileName.
    void Grab(DibSurface& Shot, const wchar_t* FileName) {
        HDC screen = GetDC(nullptr);
        const POINT origin = box.ClientToScreen({0, 0});
        BitBlt(Shot.dc(), 0, 0, Shot.width(), Shot.height(), screen, origin.x, origin.y, SRCCOPY);
        ReleaseDC(nullptr, screen);
        if (const wchar_t* folder = _wgetenv(L"LH_PAGE_SHOTS")) {
            EXPECT_TRUE(WritePng(std::wstring(folder) + L"\\" + FileName, Shot)) << "cannot write " << folder;
        }
    }

    TestForm form{PageWidth + 20, 460};
    TScrollBoxEx box;
    bool shown = true;
    SkillPageView view;
};

TEST_F(SkillPageTest, FixedTextsListsAndTheFieldsAtFirst) {
    EXPECT_EQ(view.btnSkillRef.Caption(), L"更新(&R)");
    EXPECT_EQ(view.lblSkillMain.Caption(), L"ジョブ(&J) :");
    EXPECT_EQ(view.lblSkillMLv.Caption(), L"&Lv :");
    const wchar_t* heads[4] = {L"スキル", L"キャップ", L"スキル", L"キャップ"};
    for (int h = 0; h < 4; ++h) EXPECT_EQ(view.lblSkillHead[h].Caption(), heads[h]);
    EXPECT_EQ(view.lblSkillLineA[0].Caption(), L"格闘");
    EXPECT_EQ(view.lblSkillLineA[14].Caption(), L"投てき");
    EXPECT_EQ(view.lblSkillLineC[0].Caption(), L"ガード");
    EXPECT_EQ(view.lblSkillLineC[14].Caption(), L"召喚魔法");
    for (int n = 0; n < SkillRowCount; ++n) {
        EXPECT_EQ(view.lblSkillLineA[n].Caption(), W(SkillNames[n]));
        EXPECT_EQ(view.lblSkillLineC[n].Caption(), W(SkillNames[n + SkillRowCount]));
    }

    ASSERT_EQ(view.cmbSkillMain.Items().size(), 15u);
    for (int j = 0; j < 15; ++j) EXPECT_EQ(view.cmbSkillMain.Items()[size_t(j)], W(JobNames[j]));
    EXPECT_EQ(SendMessageW(view.cmbSkillMain.Handle(), CB_GETCOUNT, 0, 0), 15);
    EXPECT_EQ(view.cmbSkillMain.ItemIndex(), -1);
    EXPECT_EQ(view.cmbSkillMain.DropDownCount(), 16);
    EXPECT_EQ(view.cmbSkillMain.Left(), 152);
    EXPECT_EQ(view.cmbSkillMain.Width(), 104);

    EXPECT_EQ(view.edtSkillMLv.Text(), L"1");
    EXPECT_EQ(view.edtSkillMLv.Left(), 287);
    EXPECT_EQ(view.edtSkillMLv.Width(), 28);
    EXPECT_EQ(view.edtSkillMLv.MaxLength(), 2);
    EXPECT_EQ(view.updSkillMLv.Associate(), &view.edtSkillMLv);
    EXPECT_EQ(view.updSkillMLv.Min(), 1);
    EXPECT_EQ(view.updSkillMLv.Max(), 75);
    EXPECT_EQ(view.updSkillMLv.Position(), 1);
    EXPECT_FALSE(view.updSkillMLv.Thousands());
    EXPECT_FALSE(LevelUsable());
    ExpectNoCaps();
    for (const ui::Label& cap : view.lblSkillLineB) {
        EXPECT_EQ(cap.Font().Name(), L"Arial");
        EXPECT_EQ(cap.Font().Height(), -13);
        EXPECT_TRUE(cap.Font().Style().Contains(ui::fsBold));
        EXPECT_EQ(cap.Alignment(), ui::taCenter);
    }
}

TEST_F(SkillPageTest, AChosenJobFillsTheRowsAtTheLevel) {
    ChooseJob(0);
    EXPECT_TRUE(LevelUsable());
    ExpectCaps(Expected(WarLine, 1));
    EXPECT_EQ(view.lblSkillLineB[5].Caption(), L"A+   6");    // 両手斧
    EXPECT_EQ(view.lblSkillLineB[0].Caption(), L"B    5");    // 格闘: "b_" shows B and a blank
    EXPECT_EQ(view.lblSkillLineB[19].Caption(), L"-");       // 神聖魔法
    EXPECT_EQ(view.lblSkillLineB[19].Font().Color(), Grey);
    EXPECT_EQ(view.lblSkillLineB[0].Font().Color(), Black);

    TypeLevel(L"75");
    EXPECT_EQ(view.edtSkillMLv.Text(), L"75");
    EXPECT_EQ(view.updSkillMLv.Position(), 75);
    ExpectCaps(Expected(WarLine, 75));
    EXPECT_EQ(view.lblSkillLineB[5].Caption(), L"A+   276");

    ChooseJob(1);  // another job at the same level
    ExpectCaps(Expected(MnkLine, 75));
    EXPECT_EQ(view.lblSkillLineB[0].Caption(), L"A+   276");
    EXPECT_EQ(view.lblSkillLineB[1].Caption(), L"-");
    EXPECT_EQ(view.lblSkillLineB[1].Font().Color(), Grey);

    ChooseJob(14);  // a key in upper case
    ExpectCaps(Expected(SmnLine, 75));
    EXPECT_EQ(view.lblSkillLineB[29].Caption(), L"A    269");  // 召喚魔法

    ChooseJob(2);  // no key for 白魔道士
    ExpectCaps(Expected(NoSkillLine, 75));
}

TEST_F(SkillPageTest, TheLevelIsNormalisedClampedAndDrawn) {
    ChooseJob(0);
    const struct {
        const wchar_t* Typed;
        bool Replace;
        const wchar_t* Shown;
    } cases[] = {
        {L"0", true, L"1"},      // below the minimum
        {L"99", true, L"75"},    // above the maximum
        {L"\b\b", false, L"1"},  // emptied
        {L"6", false, L"16"},
        {L"x-", false, L"16"},   // only digits can be typed
        {L"5", false, L"16"},    // a third digit does not fit
        {L"79", true, L"75"},
    };
    for (const auto& c : cases) {
        TypeLevel(c.Typed, c.Replace);
        EXPECT_EQ(view.edtSkillMLv.Text(), c.Shown) << c.Typed;
        EXPECT_EQ(SendMessageW(view.edtSkillMLv.Handle(), WM_GETTEXTLENGTH, 0, 0), LRESULT(wcslen(c.Shown)));
        EXPECT_EQ(view.updSkillMLv.Position(), _wtoi(c.Shown)) << c.Typed;
        ExpectCaps(Expected(WarLine, uint8_t(_wtoi(c.Shown))));
    }

    view.updSkillMLv.SetPosition(49);
    ClickUp();
    EXPECT_EQ(view.edtSkillMLv.Text(), L"50");
    ExpectCaps(Expected(WarLine, 50));
    view.edtSkillMLv.SetText(L"07");  // a leading zero vanishes
    EXPECT_EQ(view.edtSkillMLv.Text(), L"7");
    ExpectCaps(Expected(WarLine, 7));
    view.edtSkillMLv.SetText(L"abc");  // pasted text is no number
    EXPECT_EQ(view.edtSkillMLv.Text(), L"1");
    ExpectCaps(Expected(WarLine, 1));
}

TEST_F(SkillPageTest, WithoutAJobALevelChangeChangesOnlyTheField) {
    view.edtSkillMLv.SetText(L"99");
    EXPECT_EQ(view.edtSkillMLv.Text(), L"75");
    view.updSkillMLv.SetPosition(30);
    EXPECT_EQ(view.edtSkillMLv.Text(), L"30");
    view.btnSkillRefClick();
    ExpectNoCaps();
    EXPECT_FALSE(LevelUsable());

    ChooseJob(0);  // the level kept meanwhile is drawn
    ExpectCaps(Expected(WarLine, 30));
}

TEST_F(SkillPageTest, TheRefreshButtonReadsTheSkillFileAgain) {
    ChooseJob(0);
    ASSERT_TRUE(DeleteFileW(InFolder(L"skill.ini").c_str()));
    view.edtSkillMLv.SetText(L"40");
    ExpectCaps(Expected(NoSkillLine, 40));  // every drawing reads the file
    for (const ui::Label& cap : view.lblSkillLineB) EXPECT_EQ(cap.Font().Color(), Grey);

    WriteFileBytes(L"skill.ini", CodePageFromWide(ShiftJisCodePage, L"[Skill]\r\nwar=a_\r\n"));
    SendMessageW(view.btnSkillRef.Handle(), BM_CLICK, 0, 0);
    Pump();
    EXPECT_EQ(view.lblSkillLineB[0].Caption(), L"A    123");
    EXPECT_EQ(view.lblSkillLineB[0].Font().Color(), Black);
    EXPECT_EQ(view.lblSkillLineB[1].Caption(), L"-") << "a short line leaves the rest missing";
}

// The file saved in UTF-8: its comment ends in a byte that Shift-JIS reads as the first of two,
// and the section after it is still a line of its own.
TEST_F(SkillPageTest, AUtf8CommentKeepsTheLineAfterIt) {
    WriteFileBytes(L"skill.ini", std::string("; スキル表の枠線\n[Skill]\nwar=") + WarLine + "\n");
    ChooseJob(0);
    ExpectCaps(Expected(WarLine, 1));
}

TEST_F(SkillPageTest, TheSelectionIsRestoredAndSaved) {
    // The first start: nothing stored.
    view.LoadSelection(tree);
    EXPECT_EQ(view.cmbSkillMain.ItemIndex(), -1);
    EXPECT_EQ(view.edtSkillMLv.Text(), L"1");
    EXPECT_FALSE(LevelUsable());
    ExpectNoCaps();

    ASSERT_TRUE(tree.WriteInteger(L"Option", L"SkillJob", 14));
    ASSERT_TRUE(tree.WriteInteger(L"Option", L"SkillLv", 60));
    view.LoadSelection(tree);
    EXPECT_EQ(view.cmbSkillMain.ItemIndex(), 14);
    EXPECT_EQ(view.edtSkillMLv.Text(), L"60");
    EXPECT_TRUE(LevelUsable());
    ExpectCaps(Expected(SmnLine, 60));

    TypeLevel(L"42");
    ChooseJob(1);
    ASSERT_TRUE(view.SaveSelection(tree));
    EXPECT_EQ(Stored(L"Option", L"SkillJob"), lhtest::RawValue::Dword(1));
    EXPECT_EQ(Stored(L"Option", L"SkillLv"), lhtest::RawValue::Dword(42));

    // Values from elsewhere: a job outside the list selects none, a level outside the range clamps.
    Plant(L"Option", L"SkillJob", lhtest::RawValue::Dword(15));
    Plant(L"Option", L"SkillLv", lhtest::RawValue::String(L"99"));
    view.LoadSelection(tree);
    EXPECT_EQ(view.cmbSkillMain.ItemIndex(), -1);
    EXPECT_FALSE(LevelUsable());
    EXPECT_EQ(view.edtSkillMLv.Text(), L"75");
    ASSERT_TRUE(view.SaveSelection(tree));
    EXPECT_EQ(tree.ReadInteger(L"Option", L"SkillJob", 0), -1);
    EXPECT_EQ(tree.ReadInteger(L"Option", L"SkillLv", 0), 75);
}

TEST_F(SkillPageTest, ColumnsFollowTheHeadBand) {
    for (int client : {430, 317, 585}) {
        SetClientWidth(client);
        ASSERT_EQ(box.ClientWidth(), client);
        EXPECT_EQ(view.shpSkillHead0.Width(), client);
        const SkillColumns c = SkillColumnsFor(client, 0, 1, 0);
        for (int h = 0; h < 4; ++h) {
            EXPECT_EQ(view.lblSkillHead[h].Left(), c.HeadLeft[h]) << client << " title " << h;
            EXPECT_EQ(view.lblSkillHead[h].Width(), c.HeadWidth[h]) << client << " title " << h;
            EXPECT_EQ(view.shpSkillTate[h].Left(), c.TateLeft[h]) << client << " band " << h;
            EXPECT_EQ(view.shpSkillTate[h].Width(), c.W) << client << " band " << h;
        }
        for (int n = 0; n < SkillRowCount; ++n) {
            const ui::Label* cells[4] = {&view.lblSkillLineA[n], &view.lblSkillLineB[n], &view.lblSkillLineC[n],
                                         &view.lblSkillLineB[n + SkillRowCount]};
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(cells[k]->Left(), c.CellLeft[k]) << client << " row " << n << " cell " << k;
                EXPECT_EQ(cells[k]->Width(), c.CellWidth[k]) << client << " row " << n << " cell " << k;
                // On the row's middle, whatever each font measures.
                const ui::Label& a = view.lblSkillLineA[n];
                EXPECT_NEAR(2 * cells[k]->Top() + cells[k]->Height(), 2 * a.Top() + a.Height(), 2) << n << "/" << k;
            }
            if (n > 0) {
                EXPECT_EQ(view.lblSkillLineA[n].Top() - view.lblSkillLineA[n - 1].Top(), 22);
            }
        }
        // The bands behind columns 1 and 3 meet the titles' band and the frame's bottom.
        EXPECT_EQ(view.shpSkillTate[1].Top(), view.shpSkillHead1.Top() + view.shpSkillHead1.Height() - 1);
        EXPECT_EQ(view.shpSkillTate[1].Top() + view.shpSkillTate[1].Height(),
                  view.shpSkillWaku.Top() + view.shpSkillWaku.Height());
    }
    EXPECT_EQ(view.lblSkillLineB[15].Left(), 3 * (585 / 4 + 1));

    shown = false;  // simple mode: the page control is hidden
    SetClientWidth(430);
    EXPECT_EQ(view.shpSkillHead0.Width(), 430) << "the anchors still stretch the bands";
    EXPECT_EQ(view.lblSkillHead[1].Width(), 585 / 4 + 3);
    shown = true;
    SetClientWidth(431);
    EXPECT_EQ(view.lblSkillHead[1].Width(), 431 / 4 + 3);
}

bool HasColor(const DibSurface& Image, COLORREF Color) {
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            if (Image.Pixel(x, y) == Color) return true;
    return false;
}

TEST_F(SkillPageTest, PictureOfThePage) {
    ChooseJob(0);
    TypeLevel(L"75");
    ShowWholeTable();
    DibSurface shot(box.Width(), box.Height());
    Grab(shot, L"skill_page.png");

    // A grey dash and a black cap are painted in their colours; the bands in theirs.
    auto painted = [&](const ui::Label& l, COLORREF color) {
        int hits = 0;
        for (int y = l.Top(); y < l.Top() + l.Height(); ++y)
            for (int x = l.Left(); x < l.Left() + l.Width(); ++x) hits += shot.Pixel(x, y) == color;
        return hits;
    };
    EXPECT_GT(painted(view.lblSkillLineB[19], Grey), 3);
    EXPECT_GT(painted(view.lblSkillLineB[5], Black), 20);
    EXPECT_EQ(shot.Pixel(view.shpSkillTate[0].Left() + 20, view.lblSkillLineA[0].Top() - 1), 0xFFF4EAu);
    EXPECT_TRUE(HasColor(shot, 0xC0C0C0));
    EXPECT_EQ(shot.Pixel(view.shpSkillHead0.Width() - 10, 15), 0xFBE9E0u);
}

// The skill file the build puts beside the programs, beside this test too, read as the clock
// reads it.
class ShippedSkillFileTest : public SkillPageTest {
protected:
    std::wstring SkillFilePath() const override {
        std::wstring path;
        GetSkillFileName(GetModuleFileNameString(), path);
        return path;
    }
};

TEST_F(ShippedSkillFileTest, GivesTheLevel75GradesOfEveryJob) {
    ASSERT_NE(GetFileAttributesW(SkillFilePath().c_str()), INVALID_FILE_ATTRIBUTES) << "no skill.ini beside the test";
    TypeLevel(L"75");
    const struct {
        int Job;   // JobNames order
        int Item;  // SkillNames order
        const wchar_t* Cap;
    } cases[] = {
        {0, 5, L"A+   276"},    // 戦士 両手斧
        {0, 4, L"A-   269"},    // 戦士 片手斧
        {0, 0, L"D    210"},    // 戦士 格闘
        {0, 17, L"C+   230"},   // 戦士 盾
        {0, 19, L"-"},          // 戦士 神聖魔法
        {1, 0, L"A+   276"},    // モンク 格闘
        {1, 15, L"A-   269"},   // モンク ガード
        {1, 16, L"B+   256"},   // モンク 回避
        {2, 20, L"A+   276"},   // 白魔道士 回復魔法
        {2, 19, L"A-   269"},   // 白魔道士 神聖魔法
        {3, 23, L"A+   276"},   // 黒魔道士 精霊魔法
        {3, 1, L"D    210"},    // 黒魔道士 短剣
        {4, 22, L"A+   276"},   // 赤魔道士 弱体魔法
        {4, 21, L"B+   256"},   // 赤魔道士 強化魔法
        {4, 20, L"C-   220"},   // 赤魔道士 回復魔法
        {4, 14, L"F    189"},   // 赤魔道士 投てき
        {5, 16, L"A+   276"},   // シーフ 回避
        {5, 1, L"A-   269"},    // シーフ 短剣
        {5, 13, L"C+   230"},   // シーフ 射撃
        {6, 2, L"A+   276"},    // ナイト 片手剣
        {6, 19, L"B+   256"},   // ナイト 神聖魔法
        {7, 6, L"A+   276"},    // 暗黒騎士 両手鎌
        {7, 24, L"A-   269"},   // 暗黒騎士 暗黒魔法
        {8, 4, L"A-   269"},    // 獣使い 片手斧
        {8, 6, L"B-   240"},    // 獣使い 両手鎌
        {9, 25, L"C    225"},   // 吟遊詩人 歌唱
        {9, 27, L"C    225"},   // 吟遊詩人 管楽器
        {10, 12, L"A-   269"},  // 狩人 弓術
        {10, 1, L"B-   240"},   // 狩人 短剣
        {11, 9, L"A+   276"},   // 侍 両手刀
        {11, 14, L"C+   230"},  // 侍 投てき
        {12, 28, L"A-   269"},  // 忍者 忍術
        {12, 9, L"C-   220"},   // 忍者 両手刀
        {13, 7, L"A+   276"},   // 竜騎士 両手槍
        {13, 16, L"C-   220"},  // 竜騎士 回避
        {14, 29, L"A-   269"},  // 召喚士 召喚魔法
        {14, 11, L"B    250"},  // 召喚士 両手棍
        {14, 0, L"-"},          // 召喚士 格闘
    };
    int job = -1;
    for (const auto& c : cases) {
        if (c.Job != job) ChooseJob(job = c.Job);
        EXPECT_EQ(view.lblSkillLineB[c.Item].Caption(), c.Cap) << c.Job << "/" << c.Item;
    }
    TypeLevel(L"50");
    EXPECT_EQ(view.lblSkillLineB[29].Caption(), L"A-   153");

    // The picture for a look at the page with real values: 戦士 at 75.
    ChooseJob(0);
    TypeLevel(L"75");
    ShowWholeTable();
    DibSurface shot(box.Width(), box.Height());
    Grab(shot, L"skill_page_war75.png");
    EXPECT_EQ(view.lblSkillLineB[5].Caption(), L"A+   276");
}

}  // namespace
}  // namespace lh::test
