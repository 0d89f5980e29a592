#pragma once
// A list of equal-sized pictures cut from one strip bitmap, cell 0 at the left.
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "platform/ui/Graphics.h"

namespace lh::ui {

class ImageList {
public:
    ImageList() = default;
    // Empty when the resource is missing. The cells are cut at once, or with cutWhenAsked each
    // when first asked for (and the rest by CutAll).
    static ImageList FromStripResource(HINSTANCE module, const wchar_t* name, int cellWidth,
                                       bool cutWhenAsked = false);

    int Count() const { return static_cast<int>(cells_.size()); }
    // An empty picture for an index outside the list.
    const Picture& operator[](int index) const;
    // Cuts the cells not yet asked for, so that later use makes nothing new.
    void CutAll() const;

private:
    void CutCells(int first, int last) const;

    mutable Picture strip_;  // given back once every cell is cut
    int cellWidth_ = 0;
    mutable std::vector<Picture> cells_;
};

// The same cells as a system image list (comctl32), which list views, tree views and picture
// lists draw their rows from. The colour of the strip's bottom-left pixel is transparent.
class SystemImageList {
public:
    SystemImageList() = default;
    ~SystemImageList();
    SystemImageList(SystemImageList&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    SystemImageList& operator=(SystemImageList&& other) noexcept;
    SystemImageList(const SystemImageList&) = delete;
    SystemImageList& operator=(const SystemImageList&) = delete;

    // Empty when the resource is missing.
    static SystemImageList FromStripResource(HINSTANCE module, const wchar_t* name, int cellWidth);

    HIMAGELIST Handle() const { return handle_; }
    int Count() const;
    SIZE CellSize() const;

private:
    HIMAGELIST handle_ = nullptr;
};

}  // namespace lh::ui
