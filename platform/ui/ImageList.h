#pragma once
// A list of equal-sized pictures cut from one strip bitmap, cell 0 at the left.
#include <vector>

#include "platform/ui/Graphics.h"

namespace lh::ui {

class ImageList {
public:
    ImageList() = default;
    // Empty when the resource is missing.
    static ImageList FromStripResource(HINSTANCE module, const wchar_t* name, int cellWidth);

    int Count() const { return static_cast<int>(pictures_.size()); }
    // An empty picture for an index outside the list.
    const Picture& operator[](int index) const;

private:
    std::vector<Picture> pictures_;
};

}  // namespace lh::ui
