/*
 * Describes fonts, pens and brushes as plain values and turns them into GDI objects only when
 * drawing needs them. A Font builds its HFONT lazily in SharedHandle and shares it through a
 * shared_ptr, so copies and canvases reuse one handle until a shape change resets it. A Picture
 * holds a bitmap or icon in a shared Graphic that is freed with its last copy. A Canvas saves the
 * device context state on construction, re-selects pens, brushes and fonts only when their
 * descriptions differ from what it last selected, and restores everything in its destructor.
 */
#include "platform/ui/Graphics.h"

#include <algorithm>

namespace lh::ui {

COLORREF ColorToRGB(TColor c) {
    // System colours go through GetSysColor, so they follow the current theme. Any other value is
    // masked to its low 24 bits, which keeps the red, green and blue bytes.
    if (IsSystemColor(c)) return GetSysColor(SystemColorIndex(c));
    return c & 0xFFFFFF;
}

// ---- Font

Font::Font(const Font& other) { CopyFrom(other); }

Font& Font::operator=(const Font& other) {
    Assign(other);
    return *this;
}

// Copies share one font handle: all the controls that take their parent's font, and every
// canvas that paints with a control's font, use the parent's.
void Font::CopyFrom(const Font& other) {
    // Copies the whole fixed array, so the trailing zeros come along and Name() stops at the same
    // place. OnChange is never copied, so the new font starts with no listener.
    std::copy(std::begin(other.name_), std::end(other.name_), std::begin(name_));
    height_ = other.height_;
    charset_ = other.charset_;
    style_ = other.style_;
    color_ = other.color_;
    orientation_ = other.orientation_;
    // Asking other for its handle creates it on other if needed, so both fonts then hold the same
    // shared_ptr instead of each building its own.
    handle_ = other.SharedHandle();
}

bool Font::SameAs(const Font& other) const {
    return Name() == other.Name() && height_ == other.height_ && charset_ == other.charset_ &&
           style_ == other.style_ && color_ == other.color_ && orientation_ == other.orientation_;
}

void Font::Assign(const Font& other) {
    if (this == &other) return;
    if (SameAs(other)) {
        // With an equal description only the handle is taken: no fields change and OnChange is not
        // called.
        handle_ = other.SharedHandle();
        return;
    }
    CopyFrom(other);
    // false, because CopyFrom has just taken other's handle, which already matches the new shape.
    // Resetting it would throw that handle away.
    Changed(false);
}

void Font::Changed(bool shapeChanged) {
    // Dropping handle_ makes the next SharedHandle build a new HFONT. Copies and canvases that
    // still hold the old shared_ptr keep the old font alive. Colour is not part of the LOGFONT, so
    // a colour change passes false and keeps the handle.
    if (shapeChanged) handle_.reset();
    if (OnChange) OnChange();
}

void Font::SetName(std::wstring_view name) {
    // Keeps at most LF_FACESIZE - 1 characters so a terminating zero always fits. The comparison
    // below then sees the stored form, so setting an over-long name twice notifies only once.
    name = name.substr(0, std::min<size_t>(name.size(), LF_FACESIZE - 1));
    if (Name() == name) return;
    // Clears the old name first. A shorter new name would otherwise leave the old name's tail
    // after it, and Name() would read past the new end.
    std::fill(std::begin(name_), std::end(name_), L'\0');
    std::copy(name.begin(), name.end(), std::begin(name_));
    Changed(true);
}

void Font::SetHeight(int height) {
    if (height_ == height) return;
    height_ = height;
    Changed(true);
}

// Converts pixels to points at 96 per inch. Example: the default height -12 gives -MulDiv(-12, 72,
// 96) = 9 points.
int Font::Size() const { return -MulDiv(height_, 72, 96); }

// The inverse conversion: 9 points gives -MulDiv(9, 96, 72) = -12. The negative height asks for a
// character height, not a cell height.
void Font::SetSize(int points) { SetHeight(-MulDiv(points, 96, 72)); }

void Font::SetCharset(BYTE charset) {
    if (charset_ == charset) return;
    charset_ = charset;
    Changed(true);
}

void Font::SetStyle(TFontStyles style) {
    if (style_ == style) return;
    style_ = style;
    Changed(true);
}

void Font::SetColor(TColor color) {
    if (color_ == color) return;
    color_ = color;
    Changed(false);
}

void Font::SetOrientation(int tenths) {
    if (orientation_ == tenths) return;
    orientation_ = tenths;
    Changed(true);
}

// Builds the HFONT only on first use after construction or after a shape change. Every later call
// returns the cached shared_ptr.
std::shared_ptr<void> Font::SharedHandle() const {
    if (!handle_) {
        LOGFONTW lf{};
        lf.lfHeight = height_;
        lf.lfEscapement = orientation_;
        lf.lfOrientation = orientation_;
        lf.lfWeight = style_.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = style_.Contains(fsItalic);
        lf.lfUnderline = style_.Contains(fsUnderline);
        lf.lfStrikeOut = style_.Contains(fsStrikeOut);
        lf.lfCharSet = charset_;
        lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
        lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        lf.lfQuality = DEFAULT_QUALITY;
        lf.lfPitchAndFamily = DEFAULT_PITCH;
        lstrcpynW(lf.lfFaceName, name_, LF_FACESIZE);
        HFONT h = CreateFontIndirectW(&lf);
        // If the system refuses the description, the stock GUI font is used, so callers always get
        // a usable handle.
        if (!h) h = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
        // Stock objects must not be deleted, so the deleter remembers whether this handle is the
        // stock font and skips DeleteObject for it.
        bool stock = h == GetStockObject(DEFAULT_GUI_FONT);
        handle_ = std::shared_ptr<void>(h, [stock](void* p) {
            if (!stock) DeleteObject(static_cast<HFONT>(p));
        });
    }
    return handle_;
}

// The raw handle stays valid only while handle_ or another holder keeps the shared_ptr. A shape
// change on this font resets handle_.
HFONT Font::Handle() const { return static_cast<HFONT>(SharedHandle().get()); }

COLORREF BitmapPixel(HBITMAP bitmap, int x, int y) {
    // A bitmap can be selected into only one device context at a time, so it is selected into a
    // fresh memory DC just to read this pixel.
    const MemoryDC dc(CreateCompatibleDC(nullptr));
    const Selection selected(dc.Get(), bitmap);
    return GetPixel(dc.Get(), x, y);
}

// ---- Picture

struct Picture::Graphic {
    // Only one of bitmap and icon is set by the factories. The destructor frees whichever is
    // present when the last Picture sharing this Graphic goes away.
    HBITMAP bitmap = nullptr;
    HICON icon = nullptr;
    int width = 0;
    int height = 0;
    // Read from the bottom-left pixel. For a 16x16 bitmap that is (0, 15).
    COLORREF transparentColor = 0;
    ~Graphic() {
        if (bitmap) DeleteObject(bitmap);
        if (icon) DestroyIcon(icon);
    }
};

Picture Picture::FromBitmap(HBITMAP owned) {
    Picture p;
    // A null handle gives an empty Picture. That is how the loaders below report a missing
    // resource or unreadable file.
    if (!owned) return p;
    auto g = std::make_shared<Graphic>();
    g->bitmap = owned;
    BITMAP bm{};
    GetObjectW(owned, sizeof(bm), &bm);
    g->width = bm.bmWidth;
    g->height = bm.bmHeight;
    g->transparentColor = BitmapPixel(owned, 0, g->height - 1);
    p.graphic_ = std::move(g);
    return p;
}

Picture Picture::FromIcon(HICON owned) {
    Picture p;
    if (!owned) return p;
    auto g = std::make_shared<Graphic>();
    g->icon = owned;
    ICONINFO info{};
    // GetIconInfo hands back new copies of the mask and colour bitmaps, and they are deleted here
    // once their size is read.
    if (GetIconInfo(owned, &info)) {
        BITMAP bm{};
        GetObjectW(info.hbmMask, sizeof(bm), &bm);
        g->width = bm.bmWidth;
        // A monochrome icon has no colour bitmap; its mask stacks the AND and XOR halves. A 32x64
        // mask is therefore a 32x32 icon.
        g->height = info.hbmColor ? bm.bmHeight : bm.bmHeight / 2;
        if (info.hbmColor) DeleteObject(info.hbmColor);
        if (info.hbmMask) DeleteObject(info.hbmMask);
    }
    p.graphic_ = std::move(g);
    return p;
}

Picture Picture::LoadBitmapResource(HINSTANCE module, const wchar_t* name) {
    return FromBitmap(static_cast<HBITMAP>(LoadImageW(module, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

Picture Picture::LoadBitmapFile(const std::wstring& path) {
    return FromBitmap(
        static_cast<HBITMAP>(LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
}

Picture Picture::LoadIconResource(HINSTANCE module, const wchar_t* name, int width, int height) {
    // With both sizes zero, LR_DEFAULTSIZE loads the system's default icon size. Otherwise a zero
    // dimension takes the resource's own size.
    UINT flags = (width == 0 && height == 0) ? LR_DEFAULTSIZE : 0;
    return FromIcon(static_cast<HICON>(LoadImageW(module, name, IMAGE_ICON, width, height, flags)));
}

bool Picture::IsIcon() const { return graphic_ && graphic_->icon; }
int Picture::Width() const { return graphic_ ? graphic_->width : 0; }
int Picture::Height() const { return graphic_ ? graphic_->height : 0; }
HBITMAP Picture::Bitmap() const { return graphic_ ? graphic_->bitmap : nullptr; }
HICON Picture::Icon() const { return graphic_ ? graphic_->icon : nullptr; }
COLORREF Picture::TransparentColor() const { return graphic_ ? graphic_->transparentColor : 0; }

void Picture::Draw(HDC dc, const RECT& dest, bool transparent) const {
    if (!graphic_) return;
    int w = dest.right - dest.left;
    int h = dest.bottom - dest.top;
    // Icons draw through their own mask and ignore transparent. They are stretched to the
    // destination like bitmaps.
    if (graphic_->icon) {
        DrawIconEx(dc, dest.left, dest.top, graphic_->icon, w, h, 0, nullptr, DI_NORMAL);
        return;
    }
    const MemoryDC src(CreateCompatibleDC(dc));
    const Selection selected(src.Get(), graphic_->bitmap);
    if (transparent) {
        // gdi32's own: msimg32's TransparentBlt only hands on to it, one more library at start.
        GdiTransparentBlt(dc, dest.left, dest.top, w, h, src.Get(), 0, 0, graphic_->width, graphic_->height,
                          graphic_->transparentColor);
    } else if (w == graphic_->width && h == graphic_->height) {
        BitBlt(dc, dest.left, dest.top, w, h, src.Get(), 0, 0, SRCCOPY);
    } else {
        // COLORONCOLOR drops rows and columns instead of blending them, so colours stay exact. The
        // caller's mode is put back afterwards.
        int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, dest.left, dest.top, w, h, src.Get(), 0, 0, graphic_->width, graphic_->height, SRCCOPY);
        SetStretchBltMode(dc, oldMode);
    }
}

PictureBits DrawIntoBits(const Picture& picture) {
    PictureBits out;
    if (picture.Empty()) return out;
    out.Width = picture.Width();
    out.Height = picture.Height();
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = out.Width;
    // A negative height makes the DIB top-down, so pixel (x, y) is Bits[y * Width + x].
    bi.bmiHeader.biHeight = -out.Height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    out.Bitmap = GdiObject<HBITMAP>(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    // A failed DIB section gives an entirely empty result rather than one with a size but no
    // pixels.
    if (!out.Bitmap.Get()) return {};
    out.Bits = static_cast<std::uint32_t*>(bits);
    // Magenta is the key under an icon, since an icon has no transparent colour of its own.
    const COLORREF key = picture.IsIcon() ? RGB(255, 0, 255) : picture.TransparentColor();
    // COLORREF keeps red in its low byte; this swaps it to 0x00RRGGBB, the order in which a 32-bit
    // DIB pixel reads as a uint32. Example: RGB(0x12, 0x34, 0x56), stored as 0x563412, becomes Key
    // 0x123456.
    out.Key = (GetRValue(key) << 16) | (GetGValue(key) << 8) | GetBValue(key);
    // Pre-filling with the key means every pixel the drawing leaves untouched, such as an icon's
    // transparent area, reads as Key.
    std::fill(out.Bits, out.Bits + out.Width * out.Height, out.Key);
    {
        const MemoryDC memory(CreateCompatibleDC(nullptr));
        const Selection selected(memory.Get(), out.Bitmap.Get());
        // A bitmap is drawn opaque, because its transparent pixels already equal the key that
        // fills the DIB.
        picture.Draw(memory.Get(), {0, 0, out.Width, out.Height}, picture.IsIcon());
    }
    // The inner scope has already released the DC. GdiFlush makes any batched GDI drawing reach
    // the bits before the caller reads them.
    GdiFlush();
    return out;
}

// ---- Canvas

Canvas::Canvas(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}

// The destructor body runs before the members are destroyed, so the DC drops the canvas's pens,
// brushes and fonts before penHandle_, brushHandle_ and fontHandle_ delete or release them.
Canvas::~Canvas() { RestoreDC(dc_, saved_); }

void Canvas::UsePen() {
    // A pen is created only when there is none yet or the description differs from the one last
    // selected.
    if (penHandle_.Get() && usedPen_ == pen) return;
    HPEN h;
    if (pen.style == psClear) {
        h = CreatePen(PS_NULL, 0, 0);
    } else {
        int style = pen.style == psDash ? PS_DASH : pen.style == psDot ? PS_DOT : PS_SOLID;
        h = CreatePen(style, pen.width, ColorToRGB(pen.color));
    }
    GdiObject<HPEN> next(h);
    SelectObject(dc_, next.Get());
    // The new pen is selected before the old one is released, so the DC never holds a deleted pen.
    penHandle_ = std::move(next);  // the previous pen is no longer selected
    usedPen_ = pen;
}

void Canvas::UseBrush() {
    // The background colour and mode are set on every call, since text output and dashed pens use
    // them even when the brush object is reused.
    SetBkColor(dc_, ColorToRGB(brush.color));
    SetBkMode(dc_, brush.style == bsSolid ? OPAQUE : TRANSPARENT);
    if (brush.style == bsClear) {
        SelectObject(dc_, GetStockObject(NULL_BRUSH));
        // brushHandle_ is kept, so switching back to an equal solid brush only needs to re-select
        // it below.
        usedBrush_ = brush;
        return;
    }
    if (brushHandle_.Get() && usedBrush_ == brush) {
        // Unlike the pen, the cached brush must be selected again, because a clear brush may have
        // put the stock null brush in its place.
        SelectObject(dc_, brushHandle_.Get());
        return;
    }
    GdiObject<HBRUSH> next(CreateSolidBrush(ColorToRGB(brush.color)));
    SelectObject(dc_, next.Get());
    brushHandle_ = std::move(next);
    usedBrush_ = brush;
}

void Canvas::UseFont() {
    std::shared_ptr<void> h = font.SharedHandle();
    // Comparing shared_ptrs re-selects only when the font's handle changed, after an assignment or
    // a shape change. Holding fontHandle_ keeps the selected HFONT alive even if font has dropped
    // it.
    if (h != fontHandle_) {
        SelectObject(dc_, static_cast<HFONT>(h.get()));
        fontHandle_ = std::move(h);
    }
    // Set on every call, because a colour change leaves the font handle unchanged.
    SetTextColor(dc_, ColorToRGB(font.Color()));
}

void Canvas::FillRect(const RECT& r) {
    // A clear brush paints nothing here. The early return also means brushHandle_ is never used
    // while it may still be empty.
    if (brush.style == bsClear) return;
    UseBrush();
    ::FillRect(dc_, &r, brushHandle_.Get());
}

void Canvas::Rectangle(int left, int top, int right, int bottom) {
    UsePen();
    UseBrush();
    ::Rectangle(dc_, left, top, right, bottom);
}

void Canvas::Polygon(std::span<const POINT> points) {
    UsePen();
    UseBrush();
    ::Polygon(dc_, points.data(), static_cast<int>(points.size()));
}

void Canvas::Polyline(std::span<const POINT> points) {
    UsePen();
    ::Polyline(dc_, points.data(), static_cast<int>(points.size()));
}

void Canvas::MoveTo(int x, int y) { MoveToEx(dc_, x, y, nullptr); }

void Canvas::LineTo(int x, int y) {
    UsePen();
    ::LineTo(dc_, x, y);
}

void Canvas::SetPixel(int x, int y, TColor c) { SetPixelV(dc_, x, y, ColorToRGB(c)); }

TColor Canvas::Pixel(int x, int y) const { return GetPixel(dc_, x, y); }

void Canvas::TextOut(int x, int y, std::wstring_view text) {
    UseFont();
    UseBrush();
    ExtTextOutW(dc_, x, y, 0, nullptr, text.data(), static_cast<UINT>(text.size()), nullptr);
}

SIZE Canvas::TextExtent(std::wstring_view text) {
    UseFont();
    SIZE size{};
    GetTextExtentPoint32W(dc_, text.data(), static_cast<int>(text.size()), &size);
    return size;
}

int Canvas::DrawText(std::wstring_view text, RECT& r, UINT format) {
    UseFont();
    UseBrush();
    return ::DrawTextW(dc_, text.data(), static_cast<int>(text.size()), &r, format);
}

void Canvas::Draw(int x, int y, const Picture& picture, bool transparent) {
    // Drawn at the picture's own size, so the bitmap path can use a plain BitBlt.
    RECT r{x, y, x + picture.Width(), y + picture.Height()};
    picture.Draw(dc_, r, transparent);
}

void Canvas::StretchDraw(const RECT& r, const Picture& picture, bool transparent) {
    picture.Draw(dc_, r, transparent);
}

TColor Canvas::NearestColor(TColor c) const { return GetNearestColor(dc_, ColorToRGB(c)); }

// ---- Measuring

HDC MeasureDC() {
    // Created once on first use, initialised safely under C++ static rules, and never deleted.
    // Every MeasureText call shares it.
    static HDC dc = CreateCompatibleDC(nullptr);
    return dc;
}

SIZE MeasureText(const Font& font, std::wstring_view text) {
    // The canvas saves and restores the shared DC, so each measurement leaves it as it found it.
    Canvas canvas(MeasureDC());
    // Goes through Assign, which shares font's handle; the canvas's own font has no OnChange to
    // notify.
    canvas.font = font;
    return canvas.TextExtent(text);
}

}  // namespace lh::ui
