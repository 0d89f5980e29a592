// A window with the rounded panels, the image controls and the scroll box, for a screenshot.
#include <windows.h>

#include <string>

#include "clock/controls/EdgePanel.h"
#include "clock/controls/ImageEx.h"
#include "clock/controls/ImageLabel.h"
#include "clock/controls/LinePanel.h"
#include "clock/controls/ScrollBoxEx.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace {

using namespace lh;

// Draws a framed square into a bitmap compatible with the screen, through a memory DC, and wraps
// it as a ui::Picture.
ui::Picture SquarePicture(int size, COLORREF fill, COLORREF frame) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
    // The screen DC is only needed to make the compatible DC and bitmap, so it is released right
    // after.
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    {
        // Scoped so the canvas is gone before the old object is selected back and the DC deleted.
        ui::Canvas canvas(dc);
        canvas.pen = {frame};
        canvas.brush = {fill};
        canvas.Rectangle(0, 0, size, size);
    }
    // Selecting the old object back frees the bitmap from the DC before the DC is deleted and the
    // bitmap handed on.
    SelectObject(dc, old);
    DeleteDC(dc);
    return ui::Picture::FromBitmap(bitmap);
}

class ShowcaseForm : public ui::Form {
public:
    ShowcaseForm() {
        SetCaption(L"るーめんあわー panels");
        SetColor(0xB24801);
        Font().SetName(L"MS UI Gothic");
        // The window is created first, then its client area set to 540 by 360.
        Create({.left = 20, .top = 20, .width = 560, .height = 400});
        SetClientSize(540, 360);

        // Inset by 7 on every side: 7 + 526 + 7 = 540 and 7 + 346 + 7 = 360.
        pnlMenu.Create({.parent = this, .left = 7, .top = 7, .width = 526, .height = 346});
        // Each panel's edge color is set to the color of what lies behind it: the form's color
        // here, pnlMenu's fill for the panels inside.
        pnlMenu.SetEdgeColor(0xB24801);
        pnlMenu.SetColor(0xF7DED6);

        pnlTime.Create({.parent = &pnlMenu, .left = 10, .top = 8, .width = 506, .height = 44});
        pnlTime.SetEdgeRound({rkTopLeft, rkTopRight});
        pnlTime.SetEdgeColor(0xF7DED6);
        pnlTime.SetColor(ui::clWhite);
        pnlTime.SetLineColor(0xA96B4A);
        lblVanaTCap.Create({.parent = &pnlTime, .left = 12, .top = 7, .caption = std::wstring(L"ヴァナ時間 :")});
        lblVanaTime.Create({.parent = &pnlTime, .left = 80, .top = 7, .caption = std::wstring(L"0934/08/04 18:00:00")});
        lblEarthTCap.Create({.parent = &pnlTime, .left = 24, .top = 24, .caption = std::wstring(L"地球時間 :")});
        lblEarthTime.Create({.parent = &pnlTime, .left = 80, .top = 24, .caption = std::wstring(L"2003/12/01 18:00:01")});
        for (ui::Label* l : {&lblVanaTCap, &lblEarthTCap}) l->Font().SetColor(RGB(128, 128, 128));
        for (ui::Label* l : {&lblVanaTime, &lblEarthTime}) l->Font().SetStyle({ui::fsBold});
        for (ui::Label* l : {&lblVanaTCap, &lblEarthTCap, &lblVanaTime, &lblEarthTime}) l->SetTransparent(true);
        imgWeek.Create({.parent = &pnlTime, .left = 250, .top = 6, .width = 32, .height = 32});
        imgWeek.SetPicture(SquarePicture(32, RGB(255, 128, 0), RGB(128, 64, 0)));
        imgWeek.SetCursor(ui::HandCursorIndex);

        // Corners and names pair by index, six of each, one per panel in edges.
        const TEdgeRound corners[] = {AllCorners, {}, {rkTopLeft}, {rkTopRight}, {rkBottomRight}, {rkBottomLeft}};
        const wchar_t* names[] = {L"全部", L"なし", L"左上", L"右上", L"右下", L"左下"};
        for (int i = 0; i < 6; ++i) {
            // Steps of 84 with width 78 leave 6-pixel gaps; the last panel ends at 430 + 78 = 508,
            // inside pnlMenu's 526.
            edges[i].Create({.parent = &pnlMenu, .left = 10 + i * 84, .top = 62, .width = 78, .height = 34,
                             .caption = std::wstring(names[i])});
            edges[i].SetEdgeColor(0xF7DED6);
            edges[i].SetColor(0xA96B4A);
            edges[i].Font().SetColor(ui::clWhite);
            edges[i].SetEdgeRound(corners[i]);
        }

        popup.Create({.parent = &pnlMenu, .left = 10, .top = 106, .width = 160, .height = 70,
                      .caption = std::wstring(L"EdgeSpacing 3")});
        popup.SetEdgeSpacing(3);
        popup.SetEdgeColor(0xA96B4A);
        popup.SetColor(0xFFF4EA);

        left.Create({.parent = &pnlMenu, .left = 180, .top = 106, .width = 160, .height = 32,
                     .caption = std::wstring(L"左寄せ")});
        left.SetAlignment(ui::taLeftJustify);
        left.SetEdgeRound({rkTopLeft, rkBottomLeft});
        right.Create({.parent = &pnlMenu, .left = 180, .top = 144, .width = 160, .height = 32,
                      .caption = std::wstring(L"右寄せ")});
        right.SetAlignment(ui::taRightJustify);
        right.SetEdgeRound(AllCorners);
        right.SetEdgeSpacing(2);
        for (TLinePanel* p : {&left, &right}) {
            p->SetEdgeColor(0xF7DED6);
            p->SetLineColor(0xA96B4A);
            p->SetColor(ui::clWhite);
        }

        tiny.Create({.parent = &pnlMenu, .left = 350, .top = 106, .width = 8, .height = 7});
        tiny.SetEdgeColor(0xF7DED6);
        tiny.SetColor(RGB(0, 0, 0));

        scrShip.Create({.parent = &pnlMenu, .left = 10, .top = 186, .width = 506, .height = 150});
        scrShip.SetColor(ui::clWhite);
        scrShip.HorzScrollBar().SetVisible(false);
        ui::Picture ship = SquarePicture(15, RGB(0, 120, 220), RGB(0, 60, 110));
        // Rows sit 20 pixels apart, so the last starts at 6 + 11 × 20 = 226, beyond the box's 150.
        // The box needs vertical scrolling only, and its horizontal bar is hidden.
        for (int i = 0; i < Rows; ++i) {
            TImageLabel& l = lines[i];
            l.Create({.parent = &scrShip, .left = 30, .top = 6 + i * 20,
                      .caption = L"船・飛空挺 " + std::to_wstring(i + 1) + L" 番 : 残り 12:34"});
            // The label's image is sized to match the 15-pixel picture that all twelve rows share.
            l.LabelImage()->SetWidth(15);
            l.LabelImage()->SetHeight(15);
            l.LabelImage()->SetPicture(ship);
            l.SetImageSpacing(4);
        }
    }

private:
    // Rows sizes both the lines array and the loop that creates them.
    static constexpr int Rows = 12;
    // Members are declared parent first, so C++ destroys them in reverse and each child goes
    // before its parent.
    TEdgePanel pnlMenu;
    TLinePanel pnlTime;
    ui::Label lblVanaTCap, lblVanaTime, lblEarthTCap, lblEarthTime;
    TImageEx imgWeek;
    TEdgePanel edges[6];
    TEdgePanel popup;
    TLinePanel left, right;
    TEdgePanel tiny;
    TScrollBoxEx scrShip;
    TImageLabel lines[Rows];
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Comes before the form is built, whose constructor sets imgWeek's cursor to
    // ui::HandCursorIndex.
    ui::InstallHandCursor();
    ShowcaseForm form;
    ui::App().Run(form);
    return 0;
}
