// Where a child dialog goes over the options dialog.
#include "clock/settings/DialogPlacement.h"

#include <gtest/gtest.h>

namespace {

using lh::DialogPosition;
using lh::DialogRect;

TEST(CenterOver, CentresOverTheOwnerAndStaysOnTheWorkArea) {
    const DialogRect work{0, 0, 1024, 740};
    const DialogRect owner{100, 80, 576, 523};  // 476 x 443
    struct Case {
        const char* name;
        DialogRect owner;
        int width, height;
        DialogPosition expected;
    };
    const Case cases[] = {
        {"centred", owner, 401, 372, {100 + 238 - 200, 80 + 221 - 186}},
        {"past the left and top edges", {-300, -200, 176, 243}, 401, 372, {0, 0}},
        {"past the right and bottom edges", {900, 600, 1376, 1043}, 401, 372, {1024 - 401, 740 - 372}},
        {"wider and higher than the work area", owner, 1100, 800, {1024 - 1100, 740 - 800}},
        {"odd sizes truncate", {0, 0, 5, 5}, 3, 3, {1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lh::CenterOver(c.owner, c.width, c.height, work), c.expected) << c.name;
    // A work area that does not start at 0, as with a task bar at the top or left.
    EXPECT_EQ(lh::CenterOver({-50, -50, 50, 50}, 200, 200, {40, 30, 1024, 740}), (DialogPosition{40, 30}));
    // Halves truncate toward zero also where the owner lies left of the screen.
    EXPECT_EQ(lh::CenterOver({-101, 10, 0, 111}, 10, 10, {-1000, -1000, 1000, 1000}), (DialogPosition{-101 + 50 - 5, 10 + 50 - 5}));
}

}  // namespace
