#include "clock/ui/models/SkinFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/host/ui/GuideExample.h"

namespace lh {
namespace {

TEST(SkinFileTest, ColoursInEveryWrittenFormAndTheDefaultsForTheRest) {
    struct Case {
        const char* Value;
        ColorValue Expected;  // DefaultSkinColors.Back when the value is no integer
    };
    const ColorValue fallback = DefaultSkinColors.Back;
    const Case cases[] = {
        {"16244438", 0xF7DED6},
        {"$F7DED6", 0xF7DED6},
        {"$f7ded6", 0xF7DED6},
        {"0xF7DED6", 0xF7DED6},
        {"0XF7DED6", 0xF7DED6},
        {" 255 ", 0x0000FF},
        {"\"4210752\"", 0x404040},        // quoted, as the profile functions read it
        {"-16777201", 0xFF00000F},        // a system colour (button face) in decimal
        {"$FF00000F", 0xFF00000F},
        {"0", 0x000000},
        {"", fallback},
        {"blue", fallback},
        {"#F7DED6", fallback},
        {"F7DED6", fallback},            // hexadecimal needs its "$" or "0x"
        {"12 34", fallback},
        {"0x", fallback},
        {"99999999999", fallback},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("[Color]\r\nBack=") + c.Value + "\r\n";
        EXPECT_EQ(ReadSkinColors(text).Back, c.Expected) << c.Value;
    }
}

TEST(SkinFileTest, EachKeyFillsItsOwnColour) {
    const char* text =
        "[Skin]\r\nName=Test\r\n"
        "[Color]\r\nVana=1\r\nEart=2\r\nBack=3\r\nEdge=4\r\nBace=5\r\nItem=6\r\n";
    EXPECT_EQ(ReadSkinColors(text), (SkinColors{1, 2, 3, 4, 5, 6}));
}

TEST(SkinFileTest, SectionAndKeyNamesIgnoreCase) {
    const char* text = "[COLOR]\nvana=$10\nEART=$20\n[skin]\nNAME=Lower\n";
    const SkinColors colors = ReadSkinColors(text);
    EXPECT_EQ(colors.Vana, 0x10u);
    EXPECT_EQ(colors.Eart, 0x20u);
    EXPECT_EQ(SkinDisplayName(text), "Lower");
}

// The format's own spellings only: the words written out are other keys.
TEST(SkinFileTest, EarthAndBaseAreNotRead) {
    const char* text = "[Color]\r\nEarth=$123456\r\nBase=$654321\r\n";
    const SkinColors colors = ReadSkinColors(text);
    EXPECT_EQ(colors.Eart, DefaultSkinColors.Eart);
    EXPECT_EQ(colors.Bace, DefaultSkinColors.Bace);
}

TEST(SkinFileTest, AnEmptyFileIsUnnamedWithAllDefaults) {
    for (const char* text : {"", "[Skin]\r\nName=\r\n[Color]\r\n", "[Skin]\r\nName=\"\"\r\n", "Name=Outside\r\n"}) {
        EXPECT_EQ(SkinDisplayName(text), "名無し") << text;
        EXPECT_EQ(ReadSkinColors(text), DefaultSkinColors) << text;
    }
    EXPECT_EQ(DefaultSkinColors, (SkinColors{10502144, 6316128, 11683841, 11103050, 16244438, 16774378}));
}

TEST(SkinFileTest, TheNameKeepsItsJapaneseAndInnerBlanks) {
    EXPECT_EQ(SkinDisplayName("[Skin]\r\nName= 夕焼け 色 \r\n"), "夕焼け 色");
    // A colour key of the same name in another section is no name.
    EXPECT_EQ(SkinDisplayName("[Color]\r\nName=Wrong\r\n"), "名無し");
}

// Counted in characters, so a Japanese name is never cut inside one.
TEST(SkinFileTest, ALongNameIsCutToTheLimitWithAnEllipsis) {
    auto named = [](const std::string& name) { return "[Skin]\r\nName=" + name + "\r\n"; };
    std::string japanese;
    for (size_t i = 0; i < SkinNameLimit; ++i) japanese += "色";
    struct Case {
        std::string Name, Shown;
    } cases[] = {
        {std::string(SkinNameLimit, 'a'), std::string(SkinNameLimit, 'a')},
        {std::string(SkinNameLimit + 1, 'a'), std::string(SkinNameLimit - 1, 'a') + "…"},
        {japanese, japanese},
        {japanese + "x", japanese.substr(0, (SkinNameLimit - 1) * 3) + "…"},
        {std::string(1 << 20, 'n'), std::string(SkinNameLimit - 1, 'n') + "…"},
    };
    for (const Case& c : cases) EXPECT_EQ(SkinDisplayName(named(c.Name)), c.Shown) << c.Name.size();
}

TEST(SkinFileTest, BlendIsHalfwayRoundedTowardsTheSecondColour) {
    struct Case {
        ColorValue A, B, Expected;
    };
    const Case cases[] = {
        {0xF7DED6, 0xFFF4EA, 0xFBE9E0},  // the designed "Bace" and "Item": red 224, green 233, blue 251
        {0x000000, 0xFFFFFF, 0x808080},  // 255 - 127.5 rounds up towards 255: 128
        {0xFFFFFF, 0x000000, 0x7F7F7F},  // 0 + 127.5 rounds down towards 0: 127
        {0x010101, 0x000000, 0x000000},  // half a step is no step
        {0x000000, 0x010101, 0x010101},
        {0x123456, 0x123456, 0x123456},
        {0x0000FF, 0xFF0000, 0x80007F},  // each channel on its own
    };
    for (const Case& c : cases) {
        const ColorValue blended = BlendColors(c.A, c.B);
        EXPECT_EQ(blended, c.Expected) << std::hex << c.A << " " << c.B;
    }
    constexpr ColorValue head = BlendColors(0xF7DED6, 0xFFF4EA);
    EXPECT_EQ(head & 0xFF, 224u);
    EXPECT_EQ((head >> 8) & 0xFF, 233u);
    EXPECT_EQ((head >> 16) & 0xFF, 251u);
}

// The guide's page, as the build has it.
std::string GuidePage() {
    std::ifstream in(LH_GUIDE_FILE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SkinFileTest, TheGuidesExampleGivesTheColoursItWrites) {
    const std::string example = lhtest::GuideColourExample(GuidePage());
    ASSERT_FALSE(example.empty()) << "no example in " << LH_GUIDE_FILE;
    EXPECT_EQ(SkinDisplayName(example), "わたしの色");
    EXPECT_EQ(ReadSkinColors(example), lhtest::GuideExampleColours);
}

}  // namespace
}  // namespace lh
