#include "platform/ui/ImageList.h"

namespace lh::ui {

ImageList ImageList::FromStripResource(HINSTANCE module, const wchar_t* name, int cellWidth) {
    ImageList list;
    Picture strip = Picture::LoadBitmapResource(module, name);
    if (strip.Empty() || cellWidth <= 0) return list;
    const int height = strip.Height();
    HDC source = CreateCompatibleDC(nullptr);
    HDC target = CreateCompatibleDC(nullptr);
    HGDIOBJ oldSource = SelectObject(source, strip.Bitmap());
    for (int x = 0; x + cellWidth <= strip.Width(); x += cellWidth) {
        HDC screen = GetDC(nullptr);
        HBITMAP cell = CreateCompatibleBitmap(screen, cellWidth, height);
        ReleaseDC(nullptr, screen);
        HGDIOBJ oldTarget = SelectObject(target, cell);
        BitBlt(target, 0, 0, cellWidth, height, source, x, 0, SRCCOPY);
        SelectObject(target, oldTarget);
        list.pictures_.push_back(Picture::FromBitmap(cell));
    }
    SelectObject(source, oldSource);
    DeleteDC(source);
    DeleteDC(target);
    return list;
}

const Picture& ImageList::operator[](int index) const {
    static const Picture empty;
    return index >= 0 && index < Count() ? pictures_[size_t(index)] : empty;
}

}  // namespace lh::ui
