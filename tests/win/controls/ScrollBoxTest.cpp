// TScrollBoxEx: keys to scroll messages, dialog code, focus on a click.
#include <gtest/gtest.h>

#include <vector>

#include "clock/controls/ScrollBoxEx.h"
#include "platform/ui/StdCtrls.h"
#include "tests/win/platform/UiTestSupport.h"

namespace lh {
namespace {

// Records the scroll messages the box sends itself.
class SpyScrollBox : public TScrollBoxEx {
public:
    struct Message {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Message> scrolls;

protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_VSCROLL || msg == WM_HSCROLL) scrolls.push_back({msg, wParam, lParam});
        return TScrollBoxEx::WndProc(msg, wParam, lParam);
    }
};

class ScrollBox : public testing::Test {
protected:
    test::TestForm form{300, 200};
    SpyScrollBox box;
    ui::Shape content;  // larger than the box in both directions

    void SetUp() override {
        box.Create({.parent = &form, .left = 10, .top = 10, .width = 120, .height = 100});
        content.Create({.parent = &box, .left = 0, .top = 0, .width = 400, .height = 600});
        test::Pump();
    }
    void Key(WORD vk) { SendMessageW(box.Handle(), WM_KEYDOWN, vk, 1); }
};

TEST_F(ScrollBox, ConstructorDefaults) {
    TScrollBoxEx fresh;
    EXPECT_TRUE(fresh.TabStop());
    EXPECT_EQ(fresh.Width(), 185);
    EXPECT_EQ(fresh.Height(), 41);
    EXPECT_TRUE(fresh.AutoScroll());
}

TEST_F(ScrollBox, CursorAndPageKeysSendScrollMessagesToTheBox) {
    struct Case {
        WORD key;
        UINT msg;
        WORD code;
    };
    const Case cases[] = {{VK_PRIOR, WM_VSCROLL, SB_PAGEUP},   {VK_NEXT, WM_VSCROLL, SB_PAGEDOWN},
                          {VK_UP, WM_VSCROLL, SB_LINEUP},      {VK_DOWN, WM_VSCROLL, SB_LINEDOWN},
                          {VK_LEFT, WM_HSCROLL, SB_LINELEFT},  {VK_RIGHT, WM_HSCROLL, SB_LINERIGHT}};
    for (const Case& c : cases) {
        box.scrolls.clear();
        Key(c.key);
        ASSERT_EQ(box.scrolls.size(), 1u) << c.key;
        EXPECT_EQ(box.scrolls[0].msg, c.msg);
        EXPECT_EQ(box.scrolls[0].wParam, MAKEWPARAM(c.code, 0));
        EXPECT_EQ(box.scrolls[0].lParam, 0);
    }
    for (WORD other : {WORD(VK_HOME), WORD(VK_END), WORD(VK_RETURN), WORD('A')}) {
        box.scrolls.clear();
        Key(other);
        EXPECT_TRUE(box.scrolls.empty()) << other;
    }
}

TEST_F(ScrollBox, KeysMoveThePositionByLinesAndPages) {
    auto& vert = box.VertScrollBar();
    auto& horz = box.HorzScrollBar();
    EXPECT_EQ(vert.Range(), 600);
    EXPECT_EQ(horz.Range(), 400);
    Key(VK_DOWN);
    EXPECT_EQ(vert.Position(), 8);
    EXPECT_EQ(content.Top(), -8);
    Key(VK_NEXT);
    EXPECT_EQ(vert.Position(), 8 + box.ClientHeight() * 9 / 10);
    Key(VK_PRIOR);
    Key(VK_UP);
    EXPECT_EQ(vert.Position(), 0);
    Key(VK_UP);  // stays within the range
    EXPECT_EQ(vert.Position(), 0);
    Key(VK_RIGHT);
    EXPECT_EQ(horz.Position(), 8);
    EXPECT_EQ(content.Left(), -8);
    Key(VK_LEFT);
    EXPECT_EQ(horz.Position(), 0);
    for (int i = 0; i < 200; ++i) Key(VK_NEXT);
    EXPECT_EQ(vert.Position(), 600 - box.ClientHeight());
}

TEST_F(ScrollBox, HiddenHorizontalBarDoesNotScroll) {
    box.HorzScrollBar().SetVisible(false);
    Key(VK_RIGHT);
    EXPECT_EQ(box.HorzScrollBar().Position(), 0);
    EXPECT_EQ(content.Left(), 0);
}

TEST_F(ScrollBox, KeyClearedByOnKeyDownDoesNotScroll) {
    std::vector<WORD> seen;
    box.OnKeyDown = [&](ui::Component*, WORD& key, ui::TShiftState) {
        seen.push_back(key);
        if (key == VK_DOWN) key = 0;
    };
    Key(VK_DOWN);
    EXPECT_TRUE(box.scrolls.empty());
    Key(VK_NEXT);
    EXPECT_EQ(box.scrolls.size(), 1u);
    EXPECT_EQ(seen, (std::vector<WORD>{VK_DOWN, VK_NEXT}));
}

TEST_F(ScrollBox, FormKeyPreviewConsumesKeysFirst) {
    form.SetKeyPreview(true);
    form.OnKeyDown = [](ui::Component*, WORD& key, ui::TShiftState) {
        if (key == VK_LEFT || key == VK_RIGHT) key = 0;
    };
    Key(VK_RIGHT);
    Key(VK_DOWN);
    ASSERT_EQ(box.scrolls.size(), 1u);
    EXPECT_EQ(box.scrolls[0].msg, UINT(WM_VSCROLL));
}

TEST_F(ScrollBox, WantsArrowsAndAllKeys) {
    EXPECT_EQ(SendMessageW(box.Handle(), WM_GETDLGCODE, 0, 0), 5);
}

TEST_F(ScrollBox, AClickFocusesOnlyAnEnabledBox) {
    std::vector<std::string> log;
    box.OnFocusEnter = [&](ui::Component*) { log.push_back("enter"); };
    box.OnFocusLeave = [&](ui::Component*) { log.push_back("leave"); };
    int downs = 0;
    box.OnMouseDown = [&](ui::Component*, ui::TMouseButton, ui::TShiftState, int, int) { ++downs; };
    content.SetVisible(false);  // a click on a child control goes to that control
    SetFocus(form.Handle());
    box.SetEnabled(false);
    SendMessageW(box.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, test::At(5, 5));
    SendMessageW(box.Handle(), WM_LBUTTONUP, 0, test::At(5, 5));
    EXPECT_NE(GetFocus(), box.Handle());
    box.SetEnabled(true);
    SendMessageW(box.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, test::At(5, 5));
    SendMessageW(box.Handle(), WM_LBUTTONUP, 0, test::At(5, 5));
    EXPECT_EQ(GetFocus(), box.Handle());  // though it holds no focusable child
    EXPECT_EQ(downs, 2);
    TScrollBoxEx other;
    other.Create({.parent = &form, .left = 150, .top = 10, .width = 50, .height = 50});
    SendMessageW(other.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, test::At(5, 5));
    SendMessageW(other.Handle(), WM_LBUTTONUP, 0, test::At(5, 5));
    EXPECT_EQ(GetFocus(), other.Handle());
    EXPECT_EQ(test::Join(log), "enter leave");
}

TEST_F(ScrollBox, HitTestIsTheSystemsForTheScrollBars) {
    RECT r;
    GetWindowRect(box.Handle(), &r);
    // The vertical bar sits at the right edge inside the window.
    LRESULT hit = SendMessageW(box.Handle(), WM_NCHITTEST, 0, MAKELPARAM(r.right - 3, (r.top + r.bottom) / 2));
    EXPECT_EQ(hit, HTVSCROLL);
    hit = SendMessageW(box.Handle(), WM_NCHITTEST, 0, MAKELPARAM(r.left + 5, r.top + 5));
    EXPECT_EQ(hit, HTCLIENT);
}

}  // namespace
}  // namespace lh
