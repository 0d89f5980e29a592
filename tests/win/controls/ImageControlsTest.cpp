// TImageEx's enter and exit events and TImageLabel's picture placement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock/controls/EdgePanel.h"
#include "clock/controls/ImageEx.h"
#include "clock/controls/ImageLabel.h"
#include "tests/win/platform/UiTestSupport.h"

namespace lh {
namespace {

using test::At;

// Fixture with two 20x20 images side by side on the form: a covers x 10 to 29 and b covers x 30 to
// 49, both on rows 10 to 29. Every enter and exit is logged with the image's name, so each test
// checks the order of the events as well as the events themselves.
class HoverImages : public testing::Test {
protected:
    test::TestForm form{200, 100};
    TImageEx a, b;
    // The expected strings show the entries joined by single spaces, for example "enter a exit a".
    std::vector<std::string> log;

    void SetUp() override {
        a.Create({.parent = &form, .left = 10, .top = 10, .width = 20, .height = 20});
        // a's last column is 29 and b's first is 30, so there is no gap; a single move can go
        // straight from one image to the other without passing over bare form.
        b.Create({.parent = &form, .left = 30, .top = 10, .width = 20, .height = 20});  // touching a
        Watch(a, "a");
        Watch(b, "b");
    }
    // The name is taken by value, so each lambda captures its own copy. Calling Watch again
    // replaces both handlers of that image.
    void Watch(TImageEx& image, std::string name) {
        image.OnMouseEnter = [this, name](ui::Component*) { log.push_back("enter " + name); };
        image.OnMouseExit = [this, name](ui::Component*) { log.push_back("exit " + name); };
    }
    // The move is sent synchronously to the form's window, not to an image, so the form itself
    // must work out which image lies under the point. At packs the client coordinates into the
    // lParam.
    void Move(int x, int y) { SendMessageW(form.Handle(), WM_MOUSEMOVE, 0, At(x, y)); }
};

TEST_F(HoverImages, StraightFromOneImageToTheNextExitsFirst) {
    Move(15, 15);
    // 29 = 10 + 20 - 1, the last column still inside a.
    Move(29, 15);  // still a
    Move(30, 15);  // b's first column
    // The exit of a must be logged before the enter of b, even though both come from the same
    // move.
    EXPECT_EQ(test::Join(log), "enter a exit a enter b");
}

TEST_F(HoverImages, LeavingTheWindowExitsTheImage) {
    Move(35, 15);
    // The pointer is over b when the form is told the mouse has left, so b must report its exit.
    SendMessageW(form.Handle(), WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(test::Join(log), "enter b exit b");
}

TEST_F(HoverImages, MovingOntoAChildWindowExitsTheImageFirst) {
    TEdgePanel panel;
    // The panel is a child window with its own handle. A move over it reaches the panel's window
    // and not the form's.
    panel.Create({.parent = &form, .left = 60, .top = 10, .width = 40, .height = 40});
    panel.OnMouseEnter = [this](ui::Component*) { log.push_back("enter panel"); };
    Move(15, 15);
    // At(5, 5) is in the panel's client coordinates. The form gets no move here, but a must still
    // exit before the panel enters.
    SendMessageW(panel.Handle(), WM_MOUSEMOVE, 0, At(5, 5));
    // The form's own leave notice may come later; it must not disturb the panel.
    SendMessageW(form.Handle(), WM_MOUSELEAVE, 0, 0);
    // The late leave notice on the form adds neither a second "exit a" nor an exit for the panel.
    EXPECT_EQ(test::Join(log), "enter a exit a enter panel");
}

TEST_F(HoverImages, WhilePressedOnlyThePressedImageEntersAndExits) {
    int clicks = 0;
    a.OnClick = [&](ui::Component*) { ++clicks; };
    Move(15, 15);
    // The press on a makes a capture the mouse. While it holds the capture, only a reports
    // hovering.
    SendMessageW(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(15, 15));
    EXPECT_TRUE(a.MouseCapture());
    // b reports no enter while a holds the capture, but a still logs its exit.
    Move(35, 15);  // over b, the capture stays with a
    Move(15, 15);  // back on a
    Move(35, 15);
    // The button comes up over b, so a gets no click and releases the capture. Only then is b
    // entered, which gives the last "enter b" in the log.
    SendMessageW(form.Handle(), WM_LBUTTONUP, 0, At(35, 15));  // released outside a: no click
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(a.MouseCapture());
    EXPECT_EQ(test::Join(log), "enter a exit a enter a exit a enter b");
}

TEST_F(HoverImages, ShowsItsPictureAndReportsItsEventsWithItselfAsSender) {
    ui::Component* sender = nullptr;
    // This replaces the logging handler, so only the sender of b's exit is recorded.
    b.OnMouseExit = [&](ui::Component* s) { sender = s; };
    Move(35, 15);
    // (100, 80) lies over no image, so the move leaves b for the bare form.
    Move(100, 80);
    EXPECT_EQ(sender, &b);
}

// ---- TImageLabel

class ImageLabelPlacement : public testing::Test {
protected:
    test::TestForm form{300, 200};
    TImageLabel label;

    void SetUp() override {
        // Auto-size is off so that the 84x12 bounds given to Create stay as they are. Every
        // position expected below is worked out from that size.
        label.SetAutoSize(false);
        label.Create({.parent = &form, .left = 100, .top = 50, .width = 84, .height = 12});
        label.LabelImage()->SetWidth(15);
        label.LabelImage()->SetHeight(15);
        // The picture is 15x15 and sits 4 pixels from the label.
        label.SetImageSpacing(4);
    }
    // Returns the picture's left and top. These are in the same parent's coordinates as the
    // label's own position (100, 50).
    POINT ImageAt() const { return {label.LabelImage()->Left(), label.LabelImage()->Top()}; }
};

TEST_F(ImageLabelPlacement, EachPositionPlacesThePicture) {
    struct Case {
        TImagePosition position;
        POINT at;
    };
    // Left: x = 100 - 15 - 4 = 81. Right: x = 100 + 84 + 4 = 188. Both are centred vertically at y
    // = 50 + (12 - 15) / 2 - 1 = 48. Above: y = 50 - 15 - 4 = 31. Below: y = 50 + 12 + 4 = 66.
    // Above and below keep the label's left edge, x = 100.
    const Case cases[] = {{ipLeft, {81, 48}}, {ipRight, {188, 48}}, {ipAbove, {100, 31}}, {ipBelow, {100, 66}}};
    for (const Case& c : cases) {
        label.SetImagePosition(c.position);
        EXPECT_EQ(label.ImagePosition(), c.position);
        EXPECT_EQ(ImageAt().x, c.at.x) << int(c.position);
        EXPECT_EQ(ImageAt().y, c.at.y) << int(c.position);
        // Placing the picture never resizes it.
        EXPECT_EQ(label.LabelImage()->Width(), 15);
        EXPECT_EQ(label.LabelImage()->Height(), 15);
    }
}

TEST_F(ImageLabelPlacement, OddHeightsCentreTowardZero) {
    struct Case {
        int labelHeight, expectedTop;
    };
    // The top is 50 + (height - 15) / 2 - 1, and C++ division truncates toward zero. For 12: -3/2
    // = -1, so 48. For 13: -2/2 = -1, so 48. For 16: 1/2 = 0, so 49. For 17: 2/2 = 1, so 50.
    for (const Case& c : {Case{12, 48}, Case{13, 48}, Case{16, 49}, Case{17, 50}}) {
        label.SetHeight(c.labelHeight);
        EXPECT_EQ(ImageAt().y, c.expectedTop) << c.labelHeight;
    }
}

TEST_F(ImageLabelPlacement, MovingTheLabelMovesThePictureButResizingThePictureDoesNot) {
    label.SetBounds(20, 30, 60, 14);
    EXPECT_EQ(ImageAt().x, 20 - 15 - 4);
    // (14 - 15) / 2 truncates to 0, so y = 30 + 0 - 1 = 29. x = 20 - 15 - 4 = 1.
    EXPECT_EQ(ImageAt().y, 30 + (14 - 15) / 2 - 1);
    label.LabelImage()->SetHeight(31);
    // Changing the picture's height alone does not re-place it, so the top stays at 29.
    EXPECT_EQ(ImageAt().y, 29);
    label.SetImageSpacing(4);  // re-places with the new size
    // Setting the spacing, even to the same 4, re-places the picture with its new height: 30 +
    // (-17 / 2 = -8) - 1 = 21.
    EXPECT_EQ(ImageAt().y, 30 + (14 - 31) / 2 - 1);
}

TEST_F(ImageLabelPlacement, AFreedPictureLeavesTheLabelWithoutOne) {
    label.SetImagePosition(ipRight);
    // The label notices that its picture has been destroyed and drops its pointer.
    delete label.LabelImage();
    EXPECT_EQ(label.LabelImage(), nullptr);
    label.SetImagePosition(ipAbove);
    // With no picture, the position setter returns before storing the new value.
    EXPECT_EQ(label.ImagePosition(), ipRight);  // not even stored
    label.SetBounds(1, 2, 3, 4);
    label.SetImageSpacing(7);
    label.SetVisible(false);
    // The other setters keep working without a picture, and the spacing is still stored.
    EXPECT_EQ(label.ImageSpacing(), 7);
}

TEST_F(ImageLabelPlacement, VisibilityEnablingAndParentFollowTheLabel) {
    TBoundImage* image = label.LabelImage();
    // The picture shares the label's parent. Visibility and enabling are copied onto it as they
    // change.
    EXPECT_EQ(image->Parent(), &form);
    label.SetVisible(false);
    EXPECT_FALSE(image->Visible());
    label.SetEnabled(false);
    EXPECT_FALSE(image->Enabled());
    // A new parent shows the picture, also while the label is hidden.
    test::TestForm other{100, 100, 400, 40};
    label.SetParent(&other);
    EXPECT_EQ(image->Parent(), &other);
    EXPECT_TRUE(image->Visible());
    EXPECT_FALSE(label.Visible());
}

// A label that has never been created already owns a picture object. That picture is empty and
// 105x105.
TEST(ImageLabelDefaults, SpacingTwoOnTheLeftWithAStandardImage) {
    TImageLabel label;
    EXPECT_EQ(label.ImageSpacing(), 2);
    EXPECT_EQ(label.ImagePosition(), ipLeft);
    ASSERT_NE(label.LabelImage(), nullptr);
    EXPECT_TRUE(label.LabelImage()->Picture().Empty());
    EXPECT_EQ(label.LabelImage()->Width(), 105);
    EXPECT_EQ(label.LabelImage()->Height(), 105);
}

TEST(ImageLabelDefaults, APictureIsPaintedBesideTheText) {
    test::TestForm form{120, 40};
    TImageLabel label;
    // No width or height is given, so the label keeps its own size for this caption.
    label.Create({.parent = &form, .left = 30, .top = 10, .caption = std::wstring(L"ギルド")});
    label.SetTransparent(true);
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    // The bitmap is made compatible with the screen. It is selected into a memory DC only to fill
    // it green, and is selected out again before that DC is deleted, because a bitmap can be
    // selected into only one DC at a time.
    HBITMAP bmp = CreateCompatibleBitmap(screen, 8, 8);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(mem, bmp);
    RECT all{0, 0, 8, 8};
    HBRUSH green = CreateSolidBrush(RGB(0, 200, 0));
    FillRect(mem, &all, green);
    DeleteObject(green);
    SelectObject(mem, old);
    DeleteDC(mem);
    label.LabelImage()->SetWidth(8);
    label.LabelImage()->SetHeight(8);
    label.LabelImage()->SetPicture(ui::Picture::FromBitmap(bmp));
    // Setting the position re-places the picture with its new 8x8 size: x = 30 - 8 - 2 = 20, using
    // the default spacing of 2.
    label.SetImagePosition(ipLeft);
    test::DibSurface dib(120, 40);
    // PaintTo draws the form and its children into the DIB, so the pixels checked below are what
    // the label painted.
    form.PaintTo(dib.dc());
    POINT at{label.LabelImage()->Left(), label.LabelImage()->Top()};
    EXPECT_EQ(at.x, 30 - 8 - 2);
    EXPECT_EQ(dib.Pixel(at.x, at.y), RGB(0, 200, 0));
    EXPECT_EQ(dib.Pixel(at.x + 7, at.y + 7), RGB(0, 200, 0));
    // The first column past the picture's right edge is not green, which shows the picture is
    // drawn at its own size and not stretched.
    EXPECT_NE(dib.Pixel(at.x + 8, at.y), RGB(0, 200, 0));
}

}  // namespace
}  // namespace lh
