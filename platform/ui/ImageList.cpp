/*
 * Splits a horizontal strip bitmap into equal-width cells. ImageList keeps each cell as its own
 * Picture and cuts cells lazily on first access unless asked to cut them all up front; the strip
 * is released once every cell exists. SystemImageList hands the same kind of strip to a
 * common-controls image list, which builds a mask from the bottom-left pixel's colour. It owns
 * that list and destroys it when it ends or when another list is moved in.
 */
#include "platform/ui/ImageList.h"

#include <algorithm>

namespace lh::ui {

ImageList ImageList::FromStripResource(HINSTANCE module, const wchar_t* name, int cellWidth, bool cutWhenAsked) {
    ImageList list;
    Picture strip = Picture::LoadBitmapResource(module, name);
    if (strip.Empty() || cellWidth <= 0) return list;
    // The cell count truncates. A 100-pixel strip with 16-pixel cells gives 6 cells, and the last
    // 4 columns are never used.
    list.cells_.resize(size_t(strip.Width() / cellWidth));
    list.strip_ = std::move(strip);
    list.cellWidth_ = cellWidth;
    if (!cutWhenAsked) list.CutAll();
    return list;
}

const Picture& ImageList::operator[](int index) const {
    static const Picture empty;
    // An out-of-range index returns one shared empty picture, never a reference into cells_.
    if (index < 0 || index >= Count()) return empty;
    // A cell is cut on first access, even through a const list.
    if (cells_[size_t(index)].Empty()) CutCells(index, index + 1);
    return cells_[size_t(index)];
}

void ImageList::CutAll() const { CutCells(0, Count()); }

// One set of device contexts for all the cells cut at once.
void ImageList::CutCells(int first, int last) const {
    if (strip_.Empty()) return;  // every cell is cut already
    const int height = strip_.Height();
    {
        const MemoryDC source(CreateCompatibleDC(nullptr));
        const MemoryDC target(CreateCompatibleDC(nullptr));
        const Selection strip(source.Get(), strip_.Bitmap());
        const WindowDC screen(nullptr);
        for (int index = first; index < last; ++index) {
            // Cells that already exist are skipped, so cutting a range twice does no extra work.
            if (!cells_[size_t(index)].Empty()) continue;
            HBITMAP cell = CreateCompatibleBitmap(screen.Get(), cellWidth_, height);
            {
                const Selection drawn(target.Get(), cell);
                BitBlt(target.Get(), 0, 0, cellWidth_, height, source.Get(), index * cellWidth_, 0, SRCCOPY);
            }
            // FromBitmap takes the new cell's own bottom-left pixel as its transparent colour. A
            // cell whose bitmap could not be made stays empty, and the strip is then kept.
            cells_[size_t(index)] = Picture::FromBitmap(cell);
        }
    }
    // Once every cell is cut the strip is not needed: its bitmap is process memory.
    if (std::none_of(cells_.begin(), cells_.end(), [](const Picture& cell) { return cell.Empty(); }))
        strip_ = Picture();
}

SystemImageList::~SystemImageList() {
    if (handle_) ImageList_Destroy(handle_);
}

SystemImageList& SystemImageList::operator=(SystemImageList&& other) noexcept {
    if (this != &other) {
        // The current list is destroyed before taking other's. The self-move guard keeps that from
        // destroying the list about to be kept.
        if (handle_) ImageList_Destroy(handle_);
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

SystemImageList SystemImageList::FromStripResource(HINSTANCE module, const wchar_t* name, int cellWidth) {
    SystemImageList list;
    // A copy of its own: adding it with a mask blackens the transparent pixels.
    GdiObject<HBITMAP> strip(
        static_cast<HBITMAP>(LoadImageW(module, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    BITMAP info{};
    // At least one full cell must fit in the strip, or the result stays an empty list.
    if (!strip.Get() || cellWidth <= 0 || !GetObjectW(strip.Get(), sizeof(info), &info) || info.bmWidth < cellWidth)
        return list;
    // A top-down DIB reports a negative height, so its absolute value is taken.
    const int height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    const COLORREF transparent = BitmapPixel(strip.Get(), 0, height - 1);
    // The initial count is the number of whole cells in the strip, and a growth of zero means the
    // list does not grow beyond it.
    list.handle_ = ImageList_Create(cellWidth, height, ILC_COLOR24 | ILC_MASK, info.bmWidth / cellWidth, 0);
    // ImageList_AddMasked slices the strip into cells of the list's width and builds the mask from
    // every pixel of the transparent colour.
    if (list.handle_) ImageList_AddMasked(list.handle_, strip.Get(), transparent);
    return list;
}

int SystemImageList::Count() const { return handle_ ? ImageList_GetImageCount(handle_) : 0; }

SIZE SystemImageList::CellSize() const {
    int width = 0, height = 0;
    // An empty list reports a zero cell size.
    if (handle_) ImageList_GetIconSize(handle_, &width, &height);
    return {width, height};
}

}  // namespace lh::ui
