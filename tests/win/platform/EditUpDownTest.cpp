// The edit box and its up-down: text set from code and typed, OnChange exactly once per change,
// the typed-character filter and length limit, and an up-down that writes, reads and steps the
// number in its edit.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/StdCtrls.h"
#include "tests/win/platform/UiTestSupport.h"

namespace lh::ui {
namespace {

using test::At;
using test::Pump;
using test::WindowText;

using test::WindowClass;

// Characters typed at the end of the text, as the keyboard delivers them to the focused box.
void TypeAtEnd(const Edit& edit, std::wstring_view keys) {
    SendMessageW(edit.Handle(), EM_SETSEL, 0x7FFF, 0x7FFF);
    for (wchar_t k : keys) SendMessageW(edit.Handle(), WM_CHAR, k, 1);
    Pump();
}

class EditBox : public testing::Test {
protected:
    void SetUp() override {
        edit.OnChange = [this](Component* sender) {
            EXPECT_EQ(sender, &edit);
            changes.push_back(edit.Text());
        };
        edit.Create({.parent = &form, .left = 8, .top = 8, .width = 60, .height = 20});
        ASSERT_TRUE(edit.HandleAllocated());
        changes.clear();
    }

    test::TestForm form{200, 100};
    Edit edit;
    std::vector<std::wstring> changes;  // the text at every OnChange
};

TEST_F(EditBox, IsASystemEditWithItsText) {
    EXPECT_EQ(WindowClass(edit.Handle()), L"Edit");
    EXPECT_TRUE(GetWindowLongPtrW(edit.Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    Edit early;
    early.SetText(L"早い");  // before the window exists
    early.Create({.parent = &form, .top = 40});
    EXPECT_EQ(WindowText(early.Handle()), L"早い");
    EXPECT_EQ(early.Text(), L"早い");
}

TEST_F(EditBox, EveryChangeRaisesOnChangeOnceAndTheSameTextNone) {
    edit.SetText(L"12");
    EXPECT_EQ(WindowText(edit.Handle()), L"12");
    edit.SetText(L"12");
    EXPECT_EQ(changes, (std::vector<std::wstring>{L"12"}));

    TypeAtEnd(edit, L"3");
    EXPECT_EQ(edit.Text(), L"123");
    TypeAtEnd(edit, L"\b\b");
    EXPECT_EQ(edit.Text(), L"1");
    EXPECT_EQ(changes, (std::vector<std::wstring>{L"12", L"123", L"12", L"1"}));

    // The same text written by someone else than the edit (an up-down does so) is no change.
    SetWindowTextW(edit.Handle(), L"1");
    Pump();
    EXPECT_EQ(changes.size(), 4u);
    SetWindowTextW(edit.Handle(), L"9");
    Pump();
    EXPECT_EQ(edit.Text(), L"9");
    EXPECT_EQ(changes.back(), L"9");
}

TEST_F(EditBox, AChangeHandlerMaySetTheTextAgain) {
    // As a number field does: whatever is typed becomes a clamped number.
    edit.OnChange = [this](Component*) {
        changes.push_back(edit.Text());
        if (edit.Text().empty() || edit.Text().size() > 1) edit.SetText(L"1");
    };
    edit.SetText(L"5");
    TypeAtEnd(edit, L"0");
    EXPECT_EQ(edit.Text(), L"1");
    EXPECT_EQ(WindowText(edit.Handle()), L"1");
    TypeAtEnd(edit, L"\b");
    EXPECT_EQ(edit.Text(), L"1");
    EXPECT_EQ(WindowText(edit.Handle()), L"1");
    EXPECT_EQ(changes, (std::vector<std::wstring>{L"5", L"50", L"1", L"", L"1"}));
}

TEST_F(EditBox, MaxLengthLimitsTypingNotTheTextFromCode) {
    edit.SetMaxLength(2);
    TypeAtEnd(edit, L"123");
    EXPECT_EQ(edit.Text(), L"12");
    edit.SetText(L"12345");
    EXPECT_EQ(WindowText(edit.Handle()), L"12345");

    Edit late;
    late.SetMaxLength(1);  // before the window exists
    late.Create({.parent = &form, .top = 40});
    TypeAtEnd(late, L"45");
    EXPECT_EQ(late.Text(), L"4");
}

TEST_F(EditBox, DigitsOnlyLetsDigitsAndBackspaceThrough) {
    std::wstring seen;
    edit.OnKeyPress = [&](Component*, wchar_t& key) { seen += key; };
    edit.SetDigitsOnly(true);
    TypeAtEnd(edit, L"4a-2 ７\x16" L"9");  // a letter, a sign, a blank, a full-width digit, Ctrl+V
    EXPECT_EQ(edit.Text(), L"429");
    TypeAtEnd(edit, L"\b");
    EXPECT_EQ(edit.Text(), L"42");
    EXPECT_EQ(seen, L"4a-2 ７\x16" L"9\b") << "OnKeyPress sees every character first";

    edit.SetDigitsOnly(false);
    TypeAtEnd(edit, L"x");
    EXPECT_EQ(edit.Text(), L"42x");
}

// ---- up-down

class UpDownControl : public EditBox {
protected:
    void SetUp() override {
        EditBox::SetUp();
        edit.SetText(L"1");
        updown.SetMin(1);
        updown.SetMax(75);
        updown.SetPosition(1);
        updown.SetThousands(false);
        updown.Create({.parent = &form});
        updown.SetAssociate(&edit);
        Pump();
        changes.clear();
    }

    // A press and release of one of the arrows.
    void ClickArrow(bool Up) {
        const int y = Up ? 2 : updown.Height() - 3;
        SendMessageW(updown.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(updown.Width() / 2, y));
        SendMessageW(updown.Handle(), WM_LBUTTONUP, 0, At(updown.Width() / 2, y));
        Pump();
    }

    UpDown updown;
};

TEST_F(UpDownControl, SitsAtTheEditsRightEdgeWithTheEditAsBuddy) {
    EXPECT_EQ(WindowClass(updown.Handle()), UPDOWN_CLASSW);
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(updown.Handle(), UDM_GETBUDDY, 0, 0)), edit.Handle());
    EXPECT_EQ(updown.Left(), edit.Left() + edit.Width());
    EXPECT_EQ(updown.Top(), edit.Top());
    EXPECT_EQ(updown.Height(), edit.Height());
    EXPECT_EQ(edit.Width(), 60) << "the edit keeps its width";
    int lo = 0, hi = 0;
    SendMessageW(updown.Handle(), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lo), reinterpret_cast<LPARAM>(&hi));
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 75);
    const LONG_PTR style = GetWindowLongPtrW(updown.Handle(), GWL_STYLE);
    EXPECT_TRUE(style & UDS_SETBUDDYINT);
    EXPECT_TRUE(style & UDS_ARROWKEYS);
    EXPECT_TRUE(style & UDS_NOTHOUSANDS);
}

TEST_F(UpDownControl, PositionIsTheEditsNumber) {
    updown.SetPosition(42);
    EXPECT_EQ(edit.Text(), L"42");
    EXPECT_EQ(changes, (std::vector<std::wstring>{L"42"}));
    updown.SetPosition(42);
    EXPECT_EQ(changes.size(), 1u) << "the same position is no change";

    updown.SetPosition(99);
    EXPECT_EQ(updown.Position(), 75);
    EXPECT_EQ(edit.Text(), L"75");
    updown.SetPosition(-3);
    EXPECT_EQ(updown.Position(), 1);
    EXPECT_EQ(edit.Text(), L"1");

    edit.SetText(L"17");  // typed or set: the edit's number is the position
    EXPECT_EQ(updown.Position(), 17);
}

TEST_F(UpDownControl, ArrowsStepWithinTheRangeThroughTheEdit) {
    updown.SetPosition(74);
    changes.clear();
    ClickArrow(true);
    EXPECT_EQ(edit.Text(), L"75");
    EXPECT_EQ(updown.Position(), 75);
    ClickArrow(true);  // at the maximum: no wrap
    EXPECT_EQ(edit.Text(), L"75");
    ClickArrow(false);
    EXPECT_EQ(edit.Text(), L"74");
    EXPECT_EQ(changes, (std::vector<std::wstring>{L"75", L"74"}));

    // A number typed into the edit is where the next step starts.
    edit.SetText(L"10");
    ClickArrow(false);
    EXPECT_EQ(edit.Text(), L"9");

    // The arrow keys in the edit step too.
    SendMessageW(edit.Handle(), WM_KEYDOWN, VK_UP, 1);
    SendMessageW(edit.Handle(), WM_KEYUP, VK_UP, 0xC0000001);
    Pump();
    EXPECT_EQ(edit.Text(), L"10");
}

TEST_F(UpDownControl, ThousandsSeparatorsOnlyWhenAsked) {
    updown.SetMax(5000);
    updown.SetPosition(1234);
    EXPECT_EQ(edit.Text(), L"1234");
    updown.SetThousands(true);
    EXPECT_FALSE(GetWindowLongPtrW(updown.Handle(), GWL_STYLE) & UDS_NOTHOUSANDS);
    EXPECT_EQ(edit.Text(), L"1,234");
    EXPECT_EQ(updown.Position(), 1234);
}

TEST_F(UpDownControl, DisabledAndDetached) {
    updown.SetEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(updown.Handle()));
    ClickArrow(true);
    EXPECT_EQ(edit.Text(), L"1");
    updown.SetEnabled(true);

    updown.SetAssociate(nullptr);
    EXPECT_EQ(SendMessageW(updown.Handle(), UDM_GETBUDDY, 0, 0), 0);
    updown.SetPosition(30);
    EXPECT_EQ(edit.Text(), L"1");
    EXPECT_EQ(updown.Position(), 30);
    {
        Edit other;
        other.Create({.parent = &form, .top = 40});
        updown.SetAssociate(&other);
        EXPECT_EQ(other.Text(), L"30") << "an associated edit shows the position";
    }
    EXPECT_EQ(updown.Associate(), nullptr) << "the freed edit is forgotten";
}

}  // namespace
}  // namespace lh::ui
