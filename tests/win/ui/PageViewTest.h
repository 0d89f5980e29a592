#pragma once
// A page view's test bed: a plain form with the page's scroll box, a fake earth clock, and the
// checks that page tests share (what a refresh invalidates, a screenshot of the whole page).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "clock/controls/ScrollBoxEx.h"
#include "platform/Text.h"
#include "tests/host/core/FakeTimeSource.h"
#include "tests/host/ui/PageMoments.h"
#include "tests/win/platform/UiTestSupport.h"
#include "tests/win/ui/PngFile.h"

namespace lh::test {

inline constexpr int PageWidth = 446;  // the page's client width in a window 514 wide
inline constexpr int PageHeight = 170;
inline constexpr int PageFormWidth = 820;  // room for a box far wider than the page

inline std::wstring W(std::string_view Utf8) { return WideFromUtf8(Utf8); }

class PageViewTest : public ::testing::Test {
protected:
    explicit PageViewTest(int BoxHeight = PageHeight) {
        form.Font().SetCharset(SHIFTJIS_CHARSET);
        box.Create({.parent = &form, .width = PageWidth, .height = BoxHeight});
        box.SetColor(ui::clWhite);
        SetClock(AtVana(1444, 1, 3, 12, 0, 0));
    }

    // The earth clock that code reading the time source sees.
    void SetClock(const Moment& M) {
        clock.Utc = M.Now.Utc;
        clock.Bias = M.Now.Bias;
    }
    int ClockReads() const { return clock.UtcReads; }

    // The box's outer width that gives it this client width (the scroll bar stays).
    void SetClientWidth(int Client) { box.SetWidth(Client + box.Width() - box.ClientWidth()); }

    // Tall enough for the whole page: every cell on screen, no scroll bar.
    void ShowWholePage(int Client) {
        int bottom = 0;
        for (ui::Control* c : box.Controls()) bottom = std::max(bottom, c->Top() + c->Height());
        box.SetBounds(0, 0, Client, bottom + 2);
        Pump();
    }

    // Validates the box, runs Refresh and gives what it invalidated.
    template <class F>
    ui::GdiObject<HRGN> RepaintAfter(F Refresh) {
        Pump();
        ValidateRect(box.Handle(), nullptr);
        Refresh();
        ui::GdiObject<HRGN> region(CreateRectRgn(0, 0, 0, 0));
        GetUpdateRgn(box.Handle(), region.Get(), FALSE);
        return region;
    }
    static bool Empty(const ui::GdiObject<HRGN>& Region) {
        RECT r;
        return GetRgnBox(Region.Get(), &r) == NULLREGION;
    }
    static bool Touches(const ui::GdiObject<HRGN>& Region, const ui::Control& C) {
        const RECT r = C.BoundsRect();
        return RectInRegion(Region.Get(), &r) != FALSE;
    }

    // The box with its windowed children (lists, buttons) painted into Dib, written as a PNG
    // into the folder LH_PAGE_SHOTS names (if any). The system's buttons do not answer WM_PRINT
    // under Wine, so the windowed children are copied from the screen, where the form lies
    // uncovered.
    void Shoot(DibSurface& Dib, const wchar_t* Name) {
        box.PaintTo(Dib.dc());
        for (ui::Control* c : box.Controls()) {
            if (!c->IsWindowed() || !c->Visible()) continue;
            const HWND window = static_cast<ui::WinControl*>(c)->Handle();
            UpdateWindow(window);
            RECT r;  // a drop-down list's own height is that of its opened list
            GetWindowRect(window, &r);
            const HDC screen = GetWindowDC(window);
            BitBlt(Dib.dc(), c->Left(), c->Top(), r.right - r.left, r.bottom - r.top, screen, 0, 0, SRCCOPY);
            ReleaseDC(window, screen);
        }
        if (const wchar_t* folder = _wgetenv(L"LH_PAGE_SHOTS")) {
            EXPECT_TRUE(WritePng(std::wstring(folder) + L"\\" + Name, Dib)) << "cannot write " << folder;
        }
    }

    // Text pixels of a label in Dib: its font colour inside its bounds.
    static int TextPixels(const DibSurface& Dib, const ui::Label& L) {
        int hits = 0;
        for (int y = std::max(0, L.Top()); y < std::min(Dib.height(), L.Top() + L.Height()); ++y)
            for (int x = std::max(0, L.Left()); x < std::min(Dib.width(), L.Left() + L.Width()); ++x)
                hits += Dib.Pixel(x, y) == ui::ColorToRGB(L.Font().Color());
        return hits;
    }

    // A user's choice in a drop-down list: the key goes to the list as typed.
    static void Key(ui::ComboBox& List, WORD Key) {
        SendMessageW(List.Handle(), WM_KEYDOWN, Key, 1);
        SendMessageW(List.Handle(), WM_KEYUP, Key, 1 | (3u << 30));
        Pump();
    }
    static void Click(ui::Button& Button) {
        SendMessageW(Button.Handle(), BM_CLICK, 0, 0);
        Pump();
    }

    FakeTimeSource clock;
    TestForm form{PageFormWidth, 760};
    TScrollBoxEx box;
    bool shown = true;
};

}  // namespace lh::test
