// The main window's frame: the system draws none, so the window keeps a hidden sizing frame
// outside its region and paints its own outline; the hit-test, the maximised size, the
// simple window's drag and the icon's clicks follow from it.
#include <initializer_list>
#include <span>

#include "clock/system/General.h"
#include "clock/ui/frmMain.h"
#include "clock/ui/models/FrameGeometry.h"

namespace lh {
namespace {

// Opens a window's system menu at a screen point (WM_POPUPSYSTEMMENU); no header names it.
constexpr UINT PopupSystemMenuMessage = 0x0313;

// The icon at the top left: left SM_CXFRAME, top SM_CYFRAME, right small-icon width + 8, bottom 27.
bool InIconArea(int x, int y) {
    return x >= GetSystemMetrics(SM_CXFRAME) && y >= GetSystemMetrics(SM_CYFRAME) &&
           x < GetSystemMetrics(SM_CXSMICON) + 8 && y < 27;
}

}  // namespace

RECT TfrmMain::WorkArea() {
    RECT r{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0);
    return r;
}

// The hidden frame's thickness as this window has it: it differs between Windows versions, DPI
// settings and themes (padded borders), so no system metric gives it everywhere.
POINT TfrmMain::FrameInset() const {
    RECT window;
    if (HandleAllocated() && !IsIconic(Handle()) && GetWindowRect(Handle(), &window)) {
        POINT origin{0, 0};
        ::ClientToScreen(Handle(), &origin);
        return {origin.x - window.left, origin.y - window.top};
    }
    RECT frame{0, 0, 0, 0};
    const HWND h = HandleAllocated() ? Handle() : nullptr;
    AdjustWindowRectEx(&frame, h ? DWORD(GetWindowLongPtrW(h, GWL_STYLE)) : WS_THICKFRAME, FALSE,
                       h ? DWORD(GetWindowLongPtrW(h, GWL_EXSTYLE)) : 0);
    return {-frame.left, -frame.top};
}

int TfrmMain::SetFrameRegion() {
    const POINT inset = FrameInset();
    const int dx = inset.x, dy = inset.y;
    const int l = dx, t = dy, r = ClientWidth() + dx, b = ClientHeight() + dy;
    ui::GdiObject<HRGN> region;
    if (IsZoomed(Handle())) {
        region.Reset(CreateRectRgn(l, t, r, b));
    } else if (IsWinNT()) {
        region.Reset(CreateRoundRectRgn(l, t, r + 1, b + 1, 9, 9));
    } else {
        const POINT points[17] = {{r, t + 4},     {r - 1, t + 3}, {r - 1, t + 2}, {r - 4, t},     {l + 4, t},
                                  {l + 2, t + 1}, {l + 1, t + 2}, {l, t + 4},     {l, b - 5},     {l + 1, b - 3},
                                  {l + 2, b - 2}, {l + 4, b - 1}, {r - 5, b},     {r - 4, b - 1}, {r - 2, b - 2},
                                  {r - 1, b - 4}, {r, b - 5}};
        region.Reset(CreatePolygonRgn(points, 17, WINDING));
    }
    if (!region) return 0;
    RECT box;
    if (GetRgnBox(region.Get(), &box) == NULLREGION) return 0;
    const int set = SetWindowRgn(Handle(), region.Get(), TRUE);
    if (set != 0) region.Release();  // the system owns a region only once it took it
    return set;
}

void TfrmMain::UpdateFrameRegion() {
    if (!HandleAllocated()) return;
    if (SetFrameRegion() == 0) SetWindowRgn(Handle(), nullptr, TRUE);
    Invalidate();
}

// The frame the system no longer draws: icon, caption, a shaded outline and the size grip.
void TfrmMain::FormPaint(ui::Canvas& Canvas) {
    if (!NormalMode()) return;  // the clock panel covers the simple window
    const int W = ClientWidth(), H = ClientHeight();
    if (!smallIcon_.Empty()) Canvas.Draw(7, 6, smallIcon_);
    Canvas.font = Font();
    Canvas.font.SetColor(ui::clWhite);
    Canvas.font.SetStyle({ui::fsBold});
    Canvas.brush.style = ui::bsClear;
    Canvas.TextOut(26, 8, Caption());

    auto shade = [&](ui::TColor from, ui::TColor to, int weight) -> ui::TColor {
        return FrameShade(Canvas.NearestColor(ui::ColorToRGB(from)), Canvas.NearestColor(ui::ColorToRGB(to)), to,
                          weight);
    };
    const ui::TColor light10 = shade(FBackColor, FBaseColor, 10), light14 = shade(FBackColor, FBaseColor, 14);
    const ui::TColor dark2 = shade(0x666666, FBackColor, 2), dark5 = shade(0x666666, FBackColor, 5),
                     dark11 = shade(0x666666, FBackColor, 11);
    auto line = [&](ui::TColor color, std::initializer_list<POINT> points) {
        Canvas.pen = {color, 1, ui::psSolid};
        Canvas.Polyline(std::span<const POINT>(points.begin(), points.size()));
    };

    if (IsZoomed(Handle())) {
        Canvas.pen = {dark11, 1, ui::psSolid};
        Canvas.Rectangle(0, 0, W, H);
        line(light10, {{W - 2, 1}, {1, 1}, {1, H - 1}});
        line(dark5, {{W - 2, 2}, {W - 2, H - 2}, {1, H - 2}});
        return;
    }
    line(dark11, {{W - 2, 3}, {W - 2, 2}, {W - 3, 1}, {W - 4, 1}, {W - 5, 0}, {4, 0}, {3, 1}, {2, 1},
                  {1, 2}, {1, 3}, {0, 4}, {0, H - 5}, {1, H - 4}, {1, H - 3}, {2, H - 2}, {3, H - 2},
                  {4, H - 1}, {W - 5, H - 1}, {W - 4, H - 2}, {W - 3, H - 2}, {W - 2, H - 3}, {W - 2, H - 4},
                  {W - 1, H - 5}, {W - 1, 3}});
    line(light10, {{W - 3, 2}, {W - 4, 2}, {W - 5, 1}, {4, 1}, {3, 2}, {2, 2}, {2, 3}, {1, 4}, {1, H - 5},
                   {2, H - 4}, {2, H - 3}, {3, H - 3}});
    line(dark5, {{4, H - 2}, {5, H - 2}, {W - 5, H - 2}, {W - 4, H - 3}, {W - 3, H - 3}, {W - 3, H - 4},
                 {W - 2, H - 5}, {W - 2, 3}});
    line(light14, {{3, 2}, {2, 3}, {3, 3}});
    line(light14, {{W - 4, 2}, {W - 3, 3}, {W - 4, 3}});
    line(light14, {{3, H - 3}, {2, H - 4}, {3, H - 3}});
    line(dark2, {{W - 4, H - 3}, {W - 3, H - 4}, {W - 4, H - 3}});

    auto gripDot = [&](ui::TColor color, int x, int y) {
        Canvas.pen = {color, 1, ui::psSolid};
        Canvas.brush = {color, ui::bsSolid};
        const POINT square[4] = {{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}};
        Canvas.Polygon(square);
    };
    const POINT dots[6] = {{7, 7}, {11, 7}, {15, 7}, {11, 11}, {7, 11}, {7, 15}};
    static_assert(FrameGripExtent == 15 + 1, "the grip's leftmost dot and its shadow");
    for (const POINT& d : dots) gripDot(FBaseColor, W - d.x, H - d.y);
    for (const POINT& d : dots) gripDot(dark11, W - d.x - 1, H - d.y - 1);
}

LRESULT TfrmMain::WMNCHitTest(WPARAM wParam, LPARAM lParam) {
    const LRESULT inherited = Form::WndProc(WM_NCHITTEST, wParam, lParam);
    POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ::ScreenToClient(Handle(), &p);
    const FrameMetrics metrics{GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME),
                               GetSystemMetrics(SM_CXSMICON)};
    const FrameHit hit = FrameHitTest(p.x, p.y, ClientWidth(), ClientHeight(), metrics,
                                      (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0);
    return hit == FrameHitInherited ? inherited : LRESULT(hit);
}

// Maximised, the client area covers the work area and the hidden frame lies outside it.
LRESULT TfrmMain::WMGetMinMaxInfo(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = Form::WndProc(WM_GETMINMAXINFO, wParam, lParam);
    const RECT work = WorkArea();
    const POINT inset = FrameInset();
    const int dx = inset.x, dy = inset.y;
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    info->ptMaxSize = {work.right - work.left + 2 * dx, work.bottom - work.top + 2 * dy};
    info->ptMaxPosition = {work.left - dx, work.top - dy};
    return result;
}

LRESULT TfrmMain::WMSysCommand(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = Form::WndProc(WM_SYSCOMMAND, wParam, lParam);
    if ((wParam & 0xFFF0) == SC_MAXIMIZE || (wParam & 0xFFF0) == SC_RESTORE) UpdateFrameRegion();
    return result;
}

void TfrmMain::ShowSystemMenu(POINT Screen) {
    SendMessageW(Handle(), PopupSystemMenuMessage, 0,
                 MAKELPARAM(static_cast<short>(Screen.x), static_cast<short>(Screen.y)));
}

bool TfrmMain::LeftButtonDown() const { return GetKeyState(VK_LBUTTON) < 0; }
void TfrmMain::FormMouseDown(ui::TMouseButton Button, int X, int Y) {
    if (!NormalMode()) {
        FDragPoint = {X, Y};
        FDragWorkArea = WorkArea();
        return;
    }
    if (Button == ui::mbLeft && InIconArea(X, Y)) {
        POINT p{0, 27};
        ::ClientToScreen(Handle(), &p);
        FMenuFromIcon = true;
        ShowSystemMenu(p);
    } else if (Button == ui::mbRight && X >= GetSystemMetrics(SM_CXFRAME) && Y >= GetSystemMetrics(SM_CYFRAME) &&
               X < ClientWidth() - GetSystemMetrics(SM_CXFRAME) - 1 && Y < GetSystemMetrics(SM_CYFRAME) + 27) {
        POINT p;
        GetCursorPos(&p);
        ShowSystemMenu(p);
    }
}

// The pressed control moves with the window, so X - FDragPoint.X is the pointer's way since the
// last move. The visible window (inside the hidden frame) stays on the work area of the press.
void TfrmMain::FormMouseMove(int X, int Y) {
    if (NormalMode() || !LeftButtonDown()) return;
    const POINT inset = FrameInset();
    const int dx = inset.x, dy = inset.y;
    const RECT& work = FDragWorkArea;
    int left = Left() + (X - FDragPoint.x);
    int top = Top() + (Y - FDragPoint.y);
    if (left <= work.left - dx) left = work.left - dx;
    if (left + Width() - dx >= work.right) left = work.right - Width() + dx;
    if (top <= work.top - dy) top = work.top - dy;
    if (top + Height() - dy >= work.bottom) top = work.bottom - Height() + dy;
    SetBounds(left, top, Width(), Height());
}

// A click on the icon closes the window, but not the click whose press just opened the
// system menu there: a single click on the icon must not end the program.
void TfrmMain::FormClick() {
    const bool fromMenuPress = FMenuFromIcon;
    FMenuFromIcon = false;
    if (fromMenuPress) return;
    POINT p;
    GetCursorPos(&p);
    ::ScreenToClient(Handle(), &p);
    if (InIconArea(p.x, p.y)) Close();
}

}  // namespace lh
