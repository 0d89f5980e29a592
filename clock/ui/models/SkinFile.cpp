#include "clock/ui/models/SkinFile.h"

#include "clock/core/IniText.h"
#include "clock/core/StrToInt.h"

namespace lh {

std::string SkinDisplayName(std::string_view Text) {
    const std::string name = ReadIniString(Text, "Skin", "Name", "");
    return name.empty() ? std::string(UnnamedSkin) : name;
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
