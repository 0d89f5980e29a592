#pragma once
// The colours the clock window is designed in and the look of its page control: the window
// applies them, and the pictures that show the control as the window has it take them from here.
#include "clock/controls/LinePageControl.h"
#include "platform/ui/Color.h"
#include "platform/ui/Cursors.h"

namespace lh::main_style {

// The window and the simple window's frame ("Back"), the panel under the header and the pages
// ("Bace"), both until a colour file is applied; the outlines of the header and the pages.
inline constexpr ui::TColor Back = 0xB24801;
inline constexpr ui::TColor Bace = 0xF7DED6;
inline constexpr ui::TColor EdgeLine = 0xA96B4A;

// White pages in a 10-pixel border on the panel; the active tab white with an orange caption,
// the others light with a dark one; the hand over the tabs.
inline void StylePageControl(TLinePageControl& Control) {
    Control.SetColor(ui::clWhite);
    Control.SetEdgeColor(Bace);
    Control.SetLineColor(EdgeLine);
    Control.SetPageBorder(10);
    TTabStyle& tabs = Control.TabStyle();
    tabs.SetActiveFontColor(0x0080FF);
    tabs.SetActiveTabColor(ui::clWhite);
    tabs.SetCursor(ui::HandCursorIndex);
    tabs.SetPassiveFontColor(0x403020);
    tabs.SetPassiveTabColor(0xFFF4EA);
}

}  // namespace lh::main_style
