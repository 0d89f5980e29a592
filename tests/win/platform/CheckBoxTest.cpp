// The check box: a system BUTTON with BS_AUTOCHECKBOX whose state the layer keeps, raising
// OnClick for every change whoever makes it, and painting on its own colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/StdCtrls.h"
#include "tests/win/platform/UiTestSupport.h"

namespace lh::ui {
namespace {

using test::At;
using test::Pump;

// Create puts the box on the form with an accelerator caption and records, for each OnClick, the
// Checked value at that moment, so tests see both how many events came and what state each saw.
class CheckBoxTest : public testing::Test {
protected:
    void Create() {
        box.Create({.parent = &form, .left = 8, .top = 8, .width = 120, .height = 17,
                    .caption = std::wstring(L"バリスタ(&B)")});
        box.OnClick = [this](Component* sender) {
            EXPECT_EQ(sender, &box);
            clicks.push_back(box.Checked());
        };
    }
    // Reads the native button's own check state, to compare with what the layer reports.
    bool WindowChecked() const { return SendMessageW(box.Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

    test::TestForm form{200, 100};
    CheckBox box;
    std::vector<bool> clicks;  // Checked as each OnClick saw it
};

TEST_F(CheckBoxTest, IsASystemCheckBoxWithItsCaption) {
    Create();
    ASSERT_TRUE(box.HandleAllocated());
    wchar_t className[32] = {};
    GetClassNameW(box.Handle(), className, 32);
    EXPECT_STREQ(className, L"Button");
    const LONG style = GetWindowLongW(box.Handle(), GWL_STYLE);
    EXPECT_EQ(style & BS_TYPEMASK, BS_AUTOCHECKBOX);
    EXPECT_TRUE(style & WS_TABSTOP);
    wchar_t text[64] = {};
    GetWindowTextW(box.Handle(), text, 64);
    EXPECT_STREQ(text, L"バリスタ(&B)");
    EXPECT_FALSE(box.Checked());
    EXPECT_FALSE(WindowChecked());
}

// With no parent there is no window to send the state to; Create must pass the kept state on,
// which BM_GETCHECK confirms.
TEST_F(CheckBoxTest, AStateSetBeforeTheWindowExistsReachesIt) {
    box.SetChecked(true);  // no parent, no window yet
    Create();
    EXPECT_TRUE(box.Checked());
    EXPECT_TRUE(WindowChecked());
}

TEST_F(CheckBoxTest, EveryChangeFromCodeRaisesOnClickAndNoChangeNothing) {
    Create();
    box.SetChecked(true);
    EXPECT_TRUE(WindowChecked());
    box.SetChecked(true);
    box.SetChecked(false);
    EXPECT_FALSE(WindowChecked());
    box.SetChecked(!box.Checked());  // how the clock window's Enter key toggles it
    // Three events: the first true, then false, then the toggle back to true; the second
    // SetChecked(true) changes nothing and raises nothing.
    EXPECT_EQ(clicks, (std::vector<bool>{true, false, true}));
}

// A mouse press and release over the box, then BM_CLICK, each toggle the native state once; the
// layer picks up each change and raises OnClick exactly once for it.
TEST_F(CheckBoxTest, TheUsersClickTogglesItAndRaisesOnClickOnce) {
    Create();
    SendMessageW(box.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
    SendMessageW(box.Handle(), WM_LBUTTONUP, 0, At(5, 5));
    Pump();
    EXPECT_TRUE(box.Checked());
    SendMessageW(box.Handle(), BM_CLICK, 0, 0);  // as the space bar does
    Pump();
    EXPECT_FALSE(box.Checked());
    EXPECT_FALSE(WindowChecked());
    EXPECT_EQ(clicks, (std::vector<bool>{true, false}));
}

// The form answers WM_CTLCOLORSTATIC for the box with a brush of the box's colour and sets the
// DC's background to the same colour, and each colour change reaches the next answer.
TEST_F(CheckBoxTest, ItsParentPaintsItOnItsColour) {
    Create();
    auto brushColor = [this] {
        HDC dc = GetDC(box.Handle());
        const auto brush = reinterpret_cast<HBRUSH>(
            SendMessageW(form.Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(box.Handle())));
        const COLORREF back = GetBkColor(dc);
        ReleaseDC(box.Handle(), dc);
        LOGBRUSH logBrush{};
        EXPECT_TRUE(brush && GetObjectW(brush, sizeof logBrush, &logBrush));
        EXPECT_EQ(back, logBrush.lbColor);
        return logBrush.lbColor;
    };
    box.SetColor(0xFBE9E0);
    EXPECT_EQ(brushColor(), 0xFBE9E0u);
    box.SetColor(0x102030);
    EXPECT_EQ(brushColor(), 0x102030u);

    // Painted: the colour around the caption is the box's.
    box.SetColor(0xE0E9FB);
    // The surface starts black, so the pixel near the right edge, past the caption, reads the
    // box's colour only if the box's own painting filled it.
    test::DibSurface dib(box.Width(), box.Height(), RGB(0, 0, 0));
    SendMessageW(box.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT | PRF_ERASEBKGND);
    EXPECT_EQ(dib.Pixel(box.Width() - 2, box.Height() / 2), 0xE0E9FBu);
}

}  // namespace
}  // namespace lh::ui
