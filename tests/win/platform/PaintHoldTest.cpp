// Holding a window's repaints: changes of its windowless children ask nothing of the system while
// held, and the whole window is invalidated once when the last hold ends.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ui/StdCtrls.h"
#include "tests/win/platform/UiTestSupport.h"

namespace lh::ui {
namespace {

bool UpdatePending(HWND Window, RECT* Box = nullptr) {
    RECT r{};
    const bool pending = GetUpdateRect(Window, &r, FALSE) != FALSE;
    if (Box) *Box = r;
    return pending;
}

TEST(PaintHold, GathersTheChildrensRepaintsIntoOneOfTheWholeWindow) {
    test::TestForm form{300, 200};
    WinControl panel;
    panel.Create({.parent = &form, .left = 10, .top = 10, .width = 200, .height = 150});
    std::vector<std::unique_ptr<Label>> labels;
    test::Pump();
    ValidateRect(panel.Handle(), nullptr);
    {
        const PaintHold outer(panel);
        {
            const PaintHold inner(panel);
            for (int i = 0; i < 5; ++i) {
                labels.push_back(std::make_unique<Label>());
                labels.back()->Create({.parent = &panel, .left = 4, .top = 4 + 20 * i, .caption = std::wstring(L"x")});
                labels.back()->SetCaption(L"label");
            }
        }
        EXPECT_FALSE(UpdatePending(panel.Handle())) << "the inner hold ended the outer one";
    }
    RECT r;
    ASSERT_TRUE(UpdatePending(panel.Handle(), &r));
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, panel.ClientWidth());
    EXPECT_EQ(r.bottom, panel.ClientHeight());

    // Nothing asked while held: nothing asked at its end; and without a hold each change asks
    // for its own rectangle again.
    ValidateRect(panel.Handle(), nullptr);
    { const PaintHold idle(panel); }
    EXPECT_FALSE(UpdatePending(panel.Handle()));
    labels[2]->SetCaption(L"changed");
    ASSERT_TRUE(UpdatePending(panel.Handle(), &r));
    EXPECT_EQ(r.top, labels[2]->Top());
    EXPECT_EQ(r.bottom, labels[2]->Top() + labels[2]->Height());
    panel.ReleasePaint();  // unbalanced: ignored
    ValidateRect(panel.Handle(), nullptr);
    labels[1]->SetCaption(L"again");
    EXPECT_TRUE(UpdatePending(panel.Handle()));
}

}  // namespace
}  // namespace lh::ui
