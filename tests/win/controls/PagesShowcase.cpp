// A borderless window with the page controls in all four tab positions and the title-bar
// buttons, for a screenshot.
#include <windows.h>

#include <string>

#include "clock/controls/EdgePanel.h"
#include "clock/controls/LinePageControl.h"
#include "clock/controls/LineTabPanel.h"
#include "clock/controls/TitleButtons.h"
#include "clock/ui/MainStyle.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace {

using namespace lh;


// The constructor builds the whole window; the member controls are constructed before its body
// runs, so each can be created here with its parent already in place.
class PagesForm : public ui::Form {
public:
    PagesForm() {
        SetBorderStyle(ui::bsNone);
        SetCaption(L"るーめんあわー pages");
        SetColor(main_style::Back);
        Font().SetName(L"MS UI Gothic");
        // The form's window is created first because every control below names this form, or a
        // panel on it, as its parent.
        Create({.left = 20, .top = 20, .width = 700, .height = 560});

        // 700 - 51 - 6 puts the 51-pixel-wide buttons at x 643, 6 pixels from the right edge, and
        // the right anchor keeps that gap if the form is resized.
        tbsMain.Create({.parent = this, .left = 700 - 51 - 6, .top = 2, .width = 51, .height = 23,
                        .anchors = ui::TAnchors{ui::akTop, ui::akRight}});
        tbsMain.SetColor(main_style::Back);
        tbsMain.SetForm(this);

        pnlMenu.Create({.parent = this, .left = 7, .top = 27, .width = 686, .height = 526});
        pnlMenu.SetEdgeColor(main_style::Back);
        pnlMenu.SetColor(main_style::Bace);

        // The main window's page control: tabs at the bottom, the far bottom corner rounded.
        pclMain.Create({.parent = &pnlMenu, .left = 10, .top = 10, .width = 666, .height = 250});
        main_style::StylePageControl(pclMain);
        pclMain.SetEdgeRound({rkBottomLeft, rkBottomRight});
        const wchar_t* captions[] = {L"タイマー", L"船・飛空挺", L"ギルド", L"種族装備",
                                     L"チョコボ", L"スキル", L"カレンダー"};
        // The count 7 matches the captions array and the mainPages and lines arrays.
        for (int i = 0; i < 7; ++i) {
            mainPages[i].SetCaption(captions[i]);
            mainPages[i].SetParent(&pclMain);
            lines[i].Create({.parent = &mainPages[i], .left = 8, .top = 8,
                             .caption = std::wstring(captions[i]) + L" のページ"});
        }
        // Index 1 selects the second page, so the screenshot does not show the first tab as the
        // selected one.
        pclMain.SetActivePage(1);

        // The other positions, one with the panel style.
        const TTabPosition positions[] = {tpTop, tpLeft, tpRight};
        // Each RECT is left, top, right, bottom; for example, the first gives a control 216 wide
        // and 246 high at (10, 270).
        const RECT places[] = {{10, 270, 226, 516}, {236, 270, 446, 516}, {456, 270, 676, 516}};
        for (int k = 0; k < 3; ++k) {
            TLinePageControl& c = others[k];
            const RECT& r = places[k];
            c.Create({.parent = &pnlMenu, .left = r.left, .top = r.top, .width = r.right - r.left,
                      .height = r.bottom - r.top});
            main_style::StylePageControl(c);
            c.SetTabPosition(positions[k]);
            c.SetEdgeRound(AllCorners);
            // Only the second control, with its tabs on the left, gets the panel style.
            c.SetPanelStyle(k == 1);
            for (int i = 0; i < 3; ++i) {
                otherPages[k][i].SetCaption(captions[i]);
                otherPages[k][i].SetParent(&c);
            }
            // The top-tab control shows its first page and the other two show their second page,
            // so both a first and a later selected tab appear.
            c.SetActivePage(k == 0 ? 0 : 1);
        }
    }

    // Puts the pointer on the first tab of the main page control, to show the hover.
    void HoverFirstTab() {
        TLineTabPanel* strip = pclMain.TabPanel();
        // The strip is updated before its coordinates are used, so the cursor lands on a tab that
        // has been laid out and painted.
        strip->Update();
        POINT p = strip->ClientToScreen({20, 8});
        SetCursorPos(p.x, p.y);
    }

private:
    TTitleButtons tbsMain;
    TEdgePanel pnlMenu;
    TLinePageControl pclMain;
    TLinePage mainPages[7];
    ui::Label lines[7];
    TLinePageControl others[3];
    TLinePage otherPages[3][3];
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    ui::InstallHandCursor();
    PagesForm form;
    ui::App().SetMainForm(&form);
    form.Show();
    // This runs after Show so that the tab strip is on screen when the cursor is moved onto it,
    // and before Run so that the hover is drawn once messages flow.
    form.HoverFirstTab();
    ui::App().Run(form);
    return 0;
}
