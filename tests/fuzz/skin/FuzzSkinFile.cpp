// A window-colour file (*.skn) as the clock reads it, through the data files' reader: its menu
// name and its six colours, and the table-head colour mixed from two of them.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "clock/core/IniText.h"
#include "clock/core/StrToInt.h"
#include "clock/ui/models/SkinFile.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

using namespace lh;

// Each channel of the mix lies halfway from B towards A, rounded towards B. A and B are colours
// as the device shows them.
void CheckBlend(ColorValue A, ColorValue B) {
    A &= 0xFFFFFF;
    B &= 0xFFFFFF;
    const ColorValue mixed = BlendColors(A, B);
    LH_FUZZ_CHECK(mixed <= 0xFFFFFF);
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = int(A >> shift & 0xFF), b = int(B >> shift & 0xFF), m = int(mixed >> shift & 0xFF);
        LH_FUZZ_CHECK(std::min(a, b) <= m && m <= std::max(a, b));
        const int away = std::abs(m - b) * 2, span = std::abs(a - b);
        LH_FUZZ_CHECK(away == span || away == span - 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string read = fuzz::ReadAsDataFile(fuzz::AsText(Data, Size));
    const std::string_view text = read;

    const std::string name = SkinDisplayName(text);
    LH_FUZZ_CHECK(!name.empty() && !fuzz::HasLineBreak(name));
    LH_FUZZ_CHECK(fuzz::Utf8Characters(name) <= SkinNameLimit);
    // Cut at a character, never inside one.
    if (fuzz::IsUtf8(text)) LH_FUZZ_CHECK(fuzz::IsUtf8(name));

    // Every colour is the number its key holds, or the default when it holds none.
    const SkinColors colors = ReadSkinColors(text);
    struct Key {
        const char* Name;
        ColorValue Read, Default;
    };
    const SkinColors& d = DefaultSkinColors;
    for (const Key& key : {Key{"Vana", colors.Vana, d.Vana}, Key{"Eart", colors.Eart, d.Eart},
                           Key{"Back", colors.Back, d.Back}, Key{"Edge", colors.Edge, d.Edge},
                           Key{"Bace", colors.Bace, d.Bace}, Key{"Item", colors.Item, d.Item}}) {
        const auto value = FindIniValue(text, "Color", key.Name);
        LH_FUZZ_CHECK(!value || (fuzz::Inside(*value, text) && !fuzz::HasLineBreak(*value)));
        int32_t number = 0;
        if (value && TryStrToInt(*value, number))
            LH_FUZZ_CHECK(key.Read == ColorValue(number));
        else
            LH_FUZZ_CHECK(key.Read == key.Default);
    }
    CheckBlend(colors.Bace, colors.Item);
    CheckBlend(colors.Item, colors.Back);
    return 0;
}
