/*
 * Gives the colour type its named plain and system colours, tells a system colour from a plain
 * one, and takes colour parts apart and puts them together under the 0xBBGGRR layout.
 */
#pragma once
// Colours as the forms and colour files store them: 0xBBGGRR, or a system colour (high byte 0xFF,
// low byte the system colour index) that is looked up when drawn. Portable: no Windows header.
#include <cstdint>

namespace lh::ui {

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr TColor SystemColorFlag = 0xFF000000;
inline constexpr TColor clScrollBar = SystemColorFlag | 0;
inline constexpr TColor clBackground = SystemColorFlag | 1;
inline constexpr TColor clActiveCaption = SystemColorFlag | 2;
inline constexpr TColor clWindow = SystemColorFlag | 5;
inline constexpr TColor clWindowText = SystemColorFlag | 8;
inline constexpr TColor clHighlight = SystemColorFlag | 13;
inline constexpr TColor clHighlightText = SystemColorFlag | 14;
inline constexpr TColor clBtnFace = SystemColorFlag | 15;
inline constexpr TColor clBtnShadow = SystemColorFlag | 16;
inline constexpr TColor clGrayText = SystemColorFlag | 17;
inline constexpr TColor clBtnText = SystemColorFlag | 18;
inline constexpr TColor clBtnHighlight = SystemColorFlag | 20;
inline constexpr TColor clInfoText = SystemColorFlag | 23;
inline constexpr TColor clInfoBk = SystemColorFlag | 24;

// The whole high byte has to equal the flag. A value whose high byte is something other than 0 or
// 0xFF is neither a system colour nor a plain one.
constexpr bool IsSystemColor(TColor c) { return (c & 0xFF000000) == SystemColorFlag; }
// Only the low byte is kept, so the other bits below the flag are ignored.
constexpr int SystemColorIndex(TColor c) { return static_cast<int>(c & 0xFF); }

// Red is the low byte. For example, clRed gives RedOf 255 and BlueOf 0, and clBlue gives the
// reverse.
constexpr int RedOf(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }
// Each part is masked to 8 bits, so a value out of range wraps instead of spilling into its
// neighbour: RGBColor(1, 2, 3) is 0x030201, and RGBColor(256, 0, 0) is 0.
constexpr TColor RGBColor(int r, int g, int b) {
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

}  // namespace lh::ui
