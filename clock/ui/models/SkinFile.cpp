#include "clock/ui/models/SkinFile.h"

#include "clock/core/IniText.h"
#include "clock/core/StrToInt.h"

namespace lh {

namespace {

// Where the first Count characters of a UTF-8 text end; its size when it is not longer.
size_t CharactersEnd(std::string_view Text, size_t Count) {
    size_t at = 0;
    for (size_t seen = 0; at < Text.size(); ++at) {
        if ((static_cast<unsigned char>(Text[at]) & 0xC0) == 0x80) continue;  // inside a character
        if (seen++ == Count) return at;
    }
    return at;
}

}  // namespace

// A name of any length goes into the menus: the system menus and the bar measure every caption,
// and a huge one leaves no menu usable.
std::string SkinDisplayName(std::string_view Text) {
    std::string name = ReadIniString(Text, "Skin", "Name", "");
    if (name.empty()) return std::string(UnnamedSkin);
    if (CharactersEnd(name, SkinNameLimit) < name.size()) {
        name.resize(CharactersEnd(name, SkinNameLimit - 1));
        name += "…";
    }
    return name;
}

SkinColors ReadSkinColors(std::string_view Text) {
    auto color = [Text](std::string_view key, ColorValue fallback) {
        const auto value = FindIniValue(Text, "Color", key);
        int32_t number = 0;
        return value && TryStrToInt(*value, number) ? static_cast<ColorValue>(number) : fallback;
    };
    const SkinColors& d = DefaultSkinColors;
    return {.Vana = color("Vana", d.Vana),
            .Eart = color("Eart", d.Eart),
            .Back = color("Back", d.Back),
            .Edge = color("Edge", d.Edge),
            .Bace = color("Bace", d.Bace),
            .Item = color("Item", d.Item)};
}

}  // namespace lh
