#pragma once
// Drawing: colours, font/pen/brush descriptions, pictures and a canvas over any device context.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/Handles.h"
#include "platform/ui/Color.h"
#include "platform/ui/EnumSet.h"

namespace lh::ui {

// A system colour becomes its current RGB value; any other colour keeps its blue, green and red.
COLORREF ColorToRGB(TColor c);

// Owns one GDI object (pen, brush, font, bitmap, region) and deletes it.
template <class H>
using GdiObject = UniqueHandle<GdiObjectTraits<H>>;

enum TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = EnumSet<TFontStyle>;

// A logical font description with its colour. Copies share the created font handle until one of
// them changes; OnChange (not copied) tells the owner after every change.
class Font {
public:
    Font() = default;
    Font(const Font& other);
    Font& operator=(const Font& other);

    // Takes every value of other; notifies only when something differs.
    void Assign(const Font& other);
    bool SameAs(const Font& other) const;

    // Face names are at most LF_FACESIZE - 1 characters, as the system takes them; kept in
    // place, so that copying a font (every canvas does) never allocates.
    std::wstring_view Name() const { return name_; }
    void SetName(std::wstring_view name);
    // Negative: character height in pixels; positive: cell height.
    int Height() const { return height_; }
    void SetHeight(int height);
    // Points at 96 pixels per inch.
    int Size() const;
    void SetSize(int points);
    void SetCharset(BYTE charset);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    // Escapement and orientation in tenths of a degree, counter-clockwise.
    void SetOrientation(int tenths);

    HFONT Handle() const;
    // Keeps the handle alive while a device context has it selected.
    std::shared_ptr<void> SharedHandle() const;

    std::function<void()> OnChange;

private:
    void CopyFrom(const Font& other);
    void Changed(bool shapeChanged);

    wchar_t name_[LF_FACESIZE] = L"MS UI Gothic";
    int height_ = -12;
    BYTE charset_ = DEFAULT_CHARSET;
    TFontStyles style_;
    TColor color_ = clWindowText;
    int orientation_ = 0;
    mutable std::shared_ptr<void> handle_;
};

enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psClear };
enum TBrushStyle : std::uint8_t { bsSolid, bsClear };

struct Pen {
    TColor color = clBlack;
    int width = 1;
    TPenStyle style = psSolid;
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    TColor color = clWhite;
    TBrushStyle style = bsSolid;
    friend bool operator==(const Brush&, const Brush&) = default;
};

// A pixel of a bitmap that no device context has selected.
COLORREF BitmapPixel(HBITMAP bitmap, int x, int y);

// A bitmap or an icon, shared by copies (assigning a picture shares it, like the forms' picture
// stores expect). A transparent bitmap leaves out the colour of its bottom-left pixel.
class Picture {
public:
    Picture() = default;
    static Picture FromBitmap(HBITMAP owned);
    static Picture FromIcon(HICON owned);
    // Empty when the resource is missing.
    static Picture LoadBitmapResource(HINSTANCE module, const wchar_t* name);
    static Picture LoadIconResource(HINSTANCE module, const wchar_t* name, int width = 0, int height = 0);
    // A .bmp file; empty when it can't be read as one.
    static Picture LoadBitmapFile(const std::wstring& path);

    bool Empty() const { return !graphic_; }
    bool IsIcon() const;
    int Width() const;
    int Height() const;
    HBITMAP Bitmap() const;
    HICON Icon() const;
    COLORREF TransparentColor() const;

    void Draw(HDC dc, const RECT& dest, bool transparent) const;

    friend bool operator==(const Picture& a, const Picture& b) { return a.graphic_ == b.graphic_; }

private:
    struct Graphic;
    std::shared_ptr<const Graphic> graphic_;
};

// A picture drawn into a new 32-bit top-down DIB section over its transparent colour (magenta
// under an icon), for code that works on its pixels: Bits holds them as 0x00RRGGBB, Key is that
// colour in the same form. Empty for an empty picture.
struct PictureBits {
    GdiObject<HBITMAP> Bitmap;
    std::uint32_t* Bits = nullptr;
    std::uint32_t Key = 0;
    int Width = 0, Height = 0;
};
PictureBits DrawIntoBits(const Picture& picture);

// Draws on a device context it does not own; everything it selects or sets is undone when it ends.
// Set pen, brush and font, then draw: the GDI objects follow the descriptions.
class Canvas {
public:
    explicit Canvas(HDC dc);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Handle() const { return dc_; }

    Pen pen;
    Brush brush;
    Font font;

    void FillRect(const RECT& r);                    // brush only
    void Rectangle(int left, int top, int right, int bottom);  // pen outline, brush inside
    void Polygon(std::span<const POINT> points);     // closed: pen outline, brush inside
    void Polyline(std::span<const POINT> points);    // each segment leaves out its end pixel
    void MoveTo(int x, int y);
    void LineTo(int x, int y);                       // the end pixel is not set
    void SetPixel(int x, int y, TColor c);
    TColor Pixel(int x, int y) const;

    void TextOut(int x, int y, std::wstring_view text);  // background: the brush, none when clear
    SIZE TextExtent(std::wstring_view text);
    int DrawText(std::wstring_view text, RECT& r, UINT format);

    void Draw(int x, int y, const Picture& picture, bool transparent = false);
    void StretchDraw(const RECT& r, const Picture& picture, bool transparent = false);

    // The colour the device shows for c (GetNearestColor); unchanged on a true-colour surface.
    TColor NearestColor(TColor c) const;

private:
    void UsePen();
    void UseBrush();
    void UseFont();

    HDC dc_;
    int saved_;
    Pen usedPen_;
    GdiObject<HPEN> penHandle_;
    Brush usedBrush_;
    GdiObject<HBRUSH> brushHandle_;
    std::shared_ptr<void> fontHandle_;
};

// A memory device context compatible with the screen, for measuring text outside painting.
HDC MeasureDC();
SIZE MeasureText(const Font& font, std::wstring_view text);

}  // namespace lh::ui
