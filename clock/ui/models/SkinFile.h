#pragma once
// A window-colour file: an INI text that names itself in [Skin] Name and gives six colours in
// [Color], each a Windows colour value (0xBBGGRR, or a system colour) written in decimal or in
// hexadecimal after "$" or "0x". The keys "Eart" and "Bace" are spelt as the format has them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "clock/ui/models/WarningColors.h"

namespace lh {

struct SkinColors {
    ColorValue Vana;  // the Vana'diel clock's figures
    ColorValue Eart;  // the earth clock's figures
    ColorValue Back;  // window background and outer frame
    ColorValue Edge;  // outlines of the time panel and the page control
    ColorValue Bace;  // menus, panels and the page control's surround
    ColorValue Item;  // cells, table lines and passive tabs
    friend bool operator==(const SkinColors&, const SkinColors&) = default;
};

// What a key that is missing or no integer gives; Back to Item are the colours the window is
// designed in.
inline constexpr SkinColors DefaultSkinColors{.Vana = 0xA04000,
                                              .Eart = 0x606060,
                                              .Back = 0xB24801,
                                              .Edge = 0xA96B4A,
                                              .Bace = 0xF7DED6,
                                              .Item = 0xFFF4EA};

// The name a file without one is listed under.
inline constexpr std::string_view UnnamedSkin = "名無し";

// A menu entry holds at most this many characters of a name; a longer one is cut, its last
// character shown "…".
inline constexpr size_t SkinNameLimit = 64;

// Text is the file's content in UTF-8 (converted from its code page by the caller).
std::string SkinDisplayName(std::string_view Text);
SkinColors ReadSkinColors(std::string_view Text);

// The colour of the table heads, halfway from B towards A and rounded towards B in each channel.
// A and B are the colours as the device shows them (system colours resolved).
constexpr ColorValue BlendColors(ColorValue A, ColorValue B) {
    ColorValue result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int32_t a = int32_t((A >> shift) & 0xFF), b = int32_t((B >> shift) & 0xFF);
        result |= (ColorValue(b + 2 * (a - b) / 4) & 0xFF) << shift;
    }
    return result;
}

}  // namespace lh
