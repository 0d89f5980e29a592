// Canvas, colours, fonts and pictures, painted into a 32-bit DIB.
#include <gtest/gtest.h>

#include "platform/ui/Graphics.h"
#include "tests/win/platform/UiTestSupport.h"

namespace lh::ui {
namespace {

using test::DibSurface;

// System colour constants go through GetSysColor; an ordinary RGB value such as 0x0080FF comes
// back unchanged. Of the two values checked, 0xFF000001 counts as a system colour and 0x00FFFFFF
// does not.
TEST(ColorToRGB, LooksUpSystemColoursAndKeepsOthers) {
    EXPECT_EQ(ColorToRGB(clBtnFace), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ColorToRGB(clWindow), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(ColorToRGB(clBackground), GetSysColor(COLOR_BACKGROUND));
    EXPECT_EQ(ColorToRGB(0x0080FF), 0x0080FFu);
    EXPECT_TRUE(IsSystemColor(0xFF000001));
    EXPECT_FALSE(IsSystemColor(0x00FFFFFF));
}

TEST(Canvas, RestoresWhatItSelects) {
    DibSurface dib(10, 10);
    HDC dc = dib.dc();
    HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN), brush = GetCurrentObject(dc, OBJ_BRUSH),
            font = GetCurrentObject(dc, OBJ_FONT);
    int mode = GetBkMode(dc);
    COLORREF text = GetTextColor(dc);
    {
        // The canvas selects its own pen, brush and font into dc while it lives. When it leaves
        // scope, the DC's previous objects, background mode and text colour must all be back.
        Canvas canvas(dc);
        canvas.pen = {RGB(1, 2, 3), 2};
        canvas.brush = {RGB(4, 5, 6), bsClear};
        canvas.font.SetStyle({fsBold});
        canvas.font.SetColor(RGB(7, 8, 9));
        canvas.Rectangle(0, 0, 5, 5);
        canvas.TextOut(0, 0, L"x");
        // A new pen colour makes the canvas select a new pen before LineTo draws.
        canvas.pen.color = RGB(9, 9, 9);  // a second pen replaces the first
        canvas.LineTo(9, 9);
        EXPECT_NE(GetCurrentObject(dc, OBJ_PEN), pen);
    }
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
    EXPECT_EQ(GetBkMode(dc), mode);
    EXPECT_EQ(GetTextColor(dc), text);
}

TEST(Canvas, LinesLeaveOutTheirEndPixel) {
    DibSurface dib(10, 10, RGB(255, 255, 255));
    Canvas canvas(dib.dc());
    canvas.pen = {RGB(0, 0, 255)};
    canvas.MoveTo(1, 1);
    // GDI lines leave out their end point: from (1,1) to (5,1) this fills x = 1..4. The polyline
    // likewise draws its corner (3,3) but not its last point (3,6).
    canvas.LineTo(5, 1);
    EXPECT_EQ(dib.Pixel(1, 1), RGB(0, 0, 255));
    EXPECT_EQ(dib.Pixel(4, 1), RGB(0, 0, 255));
    EXPECT_EQ(dib.Pixel(5, 1), RGB(255, 255, 255));
    POINT points[] = {{1, 3}, {3, 3}, {3, 6}};
    canvas.Polyline(points);
    EXPECT_EQ(dib.Pixel(3, 3), RGB(0, 0, 255));
    EXPECT_EQ(dib.Pixel(3, 5), RGB(0, 0, 255));
    EXPECT_EQ(dib.Pixel(3, 6), RGB(255, 255, 255));
    canvas.SetPixel(8, 8, RGB(10, 20, 30));
    EXPECT_EQ(canvas.Pixel(8, 8), RGB(10, 20, 30));
}

TEST(Canvas, RectanglesAndPolygonsUsePenOutlineAndBrushInside) {
    DibSurface dib(12, 12, RGB(255, 255, 255));
    Canvas canvas(dib.dc());
    canvas.pen = {RGB(255, 0, 0)};
    canvas.brush = {RGB(0, 255, 0)};
    // Pen outline, brush fill: corners (1,1) and (5,5) are red and (3,3) green. x = 6 lies outside
    // the rectangle.
    canvas.Rectangle(1, 1, 6, 6);  // right and bottom exclusive
    EXPECT_EQ(dib.Pixel(1, 1), RGB(255, 0, 0));
    EXPECT_EQ(dib.Pixel(5, 5), RGB(255, 0, 0));
    EXPECT_EQ(dib.Pixel(3, 3), RGB(0, 255, 0));
    EXPECT_EQ(dib.Pixel(6, 6), RGB(255, 255, 255));
    canvas.brush.style = bsClear;
    POINT tri[] = {{7, 7}, {11, 7}, {11, 11}, {7, 11}};
    // With a clear brush only the outline is drawn. The polygon is closed, so the vertex (11,11)
    // is red while the inside (9,9) stays white.
    canvas.Polygon(tri);
    EXPECT_EQ(dib.Pixel(11, 11), RGB(255, 0, 0));  // closed: every vertex on the outline
    EXPECT_EQ(dib.Pixel(9, 9), RGB(255, 255, 255));
    canvas.brush = {RGB(0, 0, 99)};
    // FillRect takes x 0..2 and y 10..11, so (3,11) is untouched.
    canvas.FillRect({0, 10, 3, 12});
    EXPECT_EQ(dib.Pixel(2, 11), RGB(0, 0, 99));
    EXPECT_EQ(dib.Pixel(3, 11), RGB(255, 255, 255));
}

TEST(Canvas, TextBackgroundIsTheBrushUnlessClear) {
    DibSurface dib(60, 20, RGB(255, 255, 255));
    Canvas canvas(dib.dc());
    canvas.font.SetColor(RGB(0, 0, 0));
    canvas.brush = {RGB(0, 200, 0)};
    SIZE size = canvas.TextExtent(L"ii");
    EXPECT_GT(size.cx, 0);
    EXPECT_GT(size.cy, 0);
    canvas.TextOut(0, 0, L"ii");
    // The bottom-right pixel of the text cell is background, not glyph. It takes the brush colour,
    // and keeps the white surface once the brush style is clear.
    EXPECT_EQ(dib.Pixel(size.cx - 1, size.cy - 1), RGB(0, 200, 0));
    canvas.brush.style = bsClear;
    canvas.TextOut(30, 0, L"ii");
    EXPECT_EQ(dib.Pixel(30 + size.cx - 1, size.cy - 1), RGB(255, 255, 255));
}

TEST(Canvas, NearestColourIsUnchangedOnATrueColourSurface) {
    DibSurface dib(2, 2);
    Canvas canvas(dib.dc());
    // A 32-bit surface can show any RGB, so the colour comes back exactly. A system colour is
    // resolved to its value first.
    EXPECT_EQ(canvas.NearestColor(RGB(17, 99, 201)), RGB(17, 99, 201));
    EXPECT_EQ(canvas.NearestColor(clBtnFace), GetSysColor(COLOR_BTNFACE));
}

// A 4 x 4 bitmap: blue, with its bottom-left pixel and one more in red.
HBITMAP MakeKeyedBitmap() {
    DibSurface source(4, 4, RGB(0, 0, 255));
    SetPixelV(source.dc(), 0, 3, RGB(255, 0, 0));
    SetPixelV(source.dc(), 2, 1, RGB(255, 0, 0));
    // The pixels are copied into a bitmap compatible with the screen, which goes to the caller.
    // The old bitmap is selected back before DeleteDC, so the copy is left selected into no DC.
    HDC screen = GetDC(nullptr);
    HBITMAP copy = CreateCompatibleBitmap(screen, 4, 4);
    ReleaseDC(nullptr, screen);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, copy);
    BitBlt(dc, 0, 0, 4, 4, source.dc(), 0, 0, SRCCOPY);
    SelectObject(dc, old);
    DeleteDC(dc);
    return copy;
}

TEST(Picture, TransparentBitmapLeavesOutItsBottomLeftColour) {
    Picture picture = Picture::FromBitmap(MakeKeyedBitmap());
    ASSERT_FALSE(picture.Empty());
    EXPECT_EQ(picture.Width(), 4);
    // The transparent colour is the bottom-left pixel (0,3), which is red.
    EXPECT_EQ(picture.TransparentColor(), RGB(255, 0, 0));
    DibSurface dib(10, 6, RGB(0, 255, 0));
    Canvas canvas(dib.dc());
    canvas.Draw(0, 0, picture, false);
    // Drawn at x = 5 with transparency: (7,1) is the picture's red (2,1) and (5,3) its red (0,3);
    // both let the green show. (6,1) is the picture's blue (1,1). The opaque copy at x = 0 keeps
    // its red (2,1).
    canvas.Draw(5, 0, picture, true);
    EXPECT_EQ(dib.Pixel(2, 1), RGB(255, 0, 0));
    EXPECT_EQ(dib.Pixel(1, 1), RGB(0, 0, 255));
    EXPECT_EQ(dib.Pixel(7, 1), RGB(0, 255, 0));  // keyed out
    EXPECT_EQ(dib.Pixel(5, 3), RGB(0, 255, 0));
    EXPECT_EQ(dib.Pixel(6, 1), RGB(0, 0, 255));
    // 4 x 4 stretched to 8 x 8 doubles each pixel, so (4,2) comes from (2,1).
    canvas.StretchDraw({0, 0, 8, 8}, picture);
    EXPECT_EQ(dib.Pixel(4, 2), RGB(255, 0, 0));  // (2,1) doubled
    // Copies share the picture.
    Picture copy = picture;
    EXPECT_TRUE(copy == picture);
}

TEST(Picture, IconsAreDrawnThroughTheirMask) {
    DibSurface colour(4, 4, RGB(200, 0, 0));
    DibSurface mask(4, 4, RGB(0, 0, 0));  // 0: opaque
    SetPixelV(mask.dc(), 1, 1, RGB(255, 255, 255));
    SetPixelV(colour.dc(), 1, 1, RGB(0, 0, 0));
    HBITMAP monoMask = CreateBitmap(4, 4, 1, 1, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, monoMask);
    BitBlt(dc, 0, 0, 4, 4, mask.dc(), 0, 0, SRCCOPY);
    SelectObject(dc, old);
    DeleteDC(dc);
    // In the mask, black keeps the colour pixel and white at (1,1) lets the background through.
    // CreateIconIndirect copies the bitmaps, so the mask can be deleted right after.
    ICONINFO info{TRUE, 0, 0, monoMask, colour.bitmap()};
    Picture icon = Picture::FromIcon(CreateIconIndirect(&info));
    DeleteObject(monoMask);
    ASSERT_TRUE(icon.IsIcon());
    EXPECT_EQ(icon.Width(), 4);
    EXPECT_EQ(icon.Height(), 4);
    DibSurface dib(6, 6, RGB(0, 255, 0));
    Canvas canvas(dib.dc());
    // Drawn at (1,1): the icon's (0,0) shows at (1,1), and its masked (1,1) shows the green at
    // (2,2).
    canvas.Draw(1, 1, icon);
    EXPECT_EQ(dib.Pixel(1, 1), RGB(200, 0, 0));
    EXPECT_EQ(dib.Pixel(2, 2), RGB(0, 255, 0));  // masked out
    EXPECT_EQ(dib.Pixel(0, 0), RGB(0, 255, 0));
}

TEST(Picture, MissingResourcesGiveAnEmptyPicture) {
    EXPECT_TRUE(Picture::LoadBitmapResource(GetModuleHandleW(nullptr), L"NO_SUCH_BITMAP").Empty());
    EXPECT_TRUE(Picture::LoadIconResource(GetModuleHandleW(nullptr), L"NO_SUCH_ICON").Empty());
}

TEST(Font, TellsOnlyOfRealChanges) {
    Font font;
    int changes = 0;
    font.OnChange = [&] { ++changes; };
    // The height and name set here are the defaults, so neither counts as a change. The five
    // settings after them each do, which gives 5.
    font.SetHeight(-12);  // the default
    font.SetName(L"MS UI Gothic");
    EXPECT_EQ(changes, 0);
    font.SetHeight(-16);
    font.SetStyle({fsBold, fsUnderline});
    font.SetColor(RGB(1, 2, 3));
    font.SetCharset(SHIFTJIS_CHARSET);
    font.SetOrientation(900);
    EXPECT_EQ(changes, 5);
    font.SetSize(9);
    // Size 9 and height -12 describe the same font here, so the default height comes back and Size
    // reads 9.
    EXPECT_EQ(font.Height(), -12);
    EXPECT_EQ(font.Size(), 9);
}

TEST(Font, CopiesShareTheHandleUntilTheShapeChanges) {
    Font a;
    a.SetStyle({fsBold});
    HFONT h = a.Handle();
    ASSERT_NE(h, nullptr);
    Font b = a;
    EXPECT_EQ(b.Handle(), h);
    // The copy shares the handle but not the change handler.
    EXPECT_FALSE(b.OnChange);
    b.SetColor(RGB(9, 9, 9));  // colour is not part of the handle
    EXPECT_EQ(b.Handle(), h);
    // Only a change to the shape makes a new handle. The copy still keeps the bold weight, and the
    // original keeps h.
    b.SetHeight(-20);
    EXPECT_NE(b.Handle(), h);
    EXPECT_EQ(a.Handle(), h);
    LOGFONTW lf{};
    GetObjectW(b.Handle(), sizeof(lf), &lf);
    EXPECT_EQ(lf.lfHeight, -20);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
}

TEST(Font, TurnedFontCarriesEscapementAndOrientation) {
    Font font;
    font.SetOrientation(2700);
    LOGFONTW lf{};
    GetObjectW(font.Handle(), sizeof(lf), &lf);
    // Set in tenths of a degree: 2700 is 270°, written to both escapement and orientation.
    EXPECT_EQ(lf.lfEscapement, 2700);
    EXPECT_EQ(lf.lfOrientation, 2700);
}

}  // namespace
}  // namespace lh::ui
