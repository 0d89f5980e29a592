/*
 * Tests reading the update information file: four lines holding a fixed header, the new version,
 * an http download address and the setup's size. SplitLines, TryConvertInteger and ConvertInteger
 * are checked on their own. Then come CheckUpdateInfo's verdicts of up to date, new version found
 * or invalid data, and the TUpdateInfo fields it fills.
 */
#include "updater/UpdateInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lh {
namespace {

const std::string Header = "[Lumen Hour New Version]";
const std::string Address = "http://127.0.0.1/archive/lh/setup.exe";

// Joins the four lines with end and adds no break after the size, so cases append their own
// trailing bytes.
std::string File(const std::string& version, const std::string& size, const std::string& end = "\r\n") {
    return Header + end + version + end + Address + end + size;
}

TEST(SplitLines, EndsLinesAtCrLfOrCrLfAndAddsNoLineForAFinalBreak) {
    using Lines = std::vector<std::string_view>;
    const struct {
        const char* Text;
        // CR, LF and CRLF each end a line, and a single final break adds no line. So "\r\n" is one
        // empty line, and "a\r\n\r\n" is "a" and then an empty line.
        Lines Expected;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\rb", {"a", "", "b"}},  // LF CR is two line ends
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"\n\n", {"", ""}},
        {"a\r", {"a"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitLines(c.Text), c.Expected) << '"' << c.Text << '"';
}

TEST(TryConvertInteger, ReadsAsTheClassLibrarysStrToIntIncludingTheXPrefix) {
    const struct {
        const char* Text;
        bool Ok;
        // Blanks may lead but not trail, and a sign comes before the prefix, so "-x10" gives −16.
        // $, 0x, x and X all mark hexadecimal; 2147483648 overflows while −2147483648 fits.
        int32_t Value;
    } cases[] = {
        {"1234", true, 1234},   {"  1234", true, 1234}, {"-5", true, -5},        {"+5", true, 5},
        {"$1F", true, 31},      {"0x1F", true, 31},     {"x1F", true, 31},       {"X1f", true, 31},
        {"-x10", true, -16},    {" x10", true, 16},     {"1234 ", false, 0},     {"12a", false, 0},
        {"x", false, 0},        {"", false, 0},         {"2147483648", false, 0}, {"-2147483648", true, INT32_MIN},
    };
    for (const auto& c : cases) {
        int32_t value = 0;
        EXPECT_EQ(TryConvertInteger(c.Text, value), c.Ok) << c.Text;
        if (c.Ok) {
            EXPECT_EQ(value, c.Value) << c.Text;
        }
    }
}

TEST(ConvertInteger, RaisesTheClassLibrarysConversionErrorQuotingAtMost64Characters) {
    EXPECT_EQ(ConvertInteger("-120"), -120);
    const std::string kana = "\xE3\x81\x82";  // one character, three bytes
    std::string kana64;
    for (int i = 0; i < 64; ++i) kana64 += kana;
    // The 64-character limit counts UTF-8 characters, not bytes: kana64 is 192 bytes yet quoted
    // whole. When the text is longer, the first 64 characters are kept and U+2026 is added. 64
    // nines plus x is 65 characters, and 63 ones plus two kana keeps one kana.
    const struct {
        std::string Text;
        std::string Quoted;
    } cases[] = {
        {"12x", "12x"},
        {std::string(64, '9') + "x", std::string(64, '9') + "\u2026"},
        {std::string(63, '9') + "x", std::string(63, '9') + "x"},
        {std::string(5000, '1'), std::string(64, '1') + "\u2026"},
        {kana64, kana64},
        {kana64 + "x", kana64 + "\u2026"},
        {std::string(63, '1') + kana + kana, std::string(63, '1') + kana + "\u2026"},
    };
    for (const auto& c : cases) {
        try {
            ConvertInteger(c.Text);
            // A missing exception is reported as a failure rather than passing silently.
            ADD_FAILURE() << "no error for " << c.Text;
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + c.Quoted + "' is not a valid integer value");
        }
    }
}

TEST(CheckUpdateInfo, TheRulesOfNewDat) {
    const std::string current = "1.0.0.0";
    const struct {
        const char* Name;
        std::string Body;
        int32_t Result;
    } cases[] = {
        {"same version", File("1.0.0.0", "1234"), CheckUpToDate},
        {"newer version", File("1.1.0.0", "1234"), CheckNewVersionFound},
        {"older version still counts", File("0.9.0.0", "1234"), CheckNewVersionFound},
        {"letter case differs", File("1.0.0.0a", "1234"), CheckNewVersionFound},
        {"trailing line break", File("1.0.0.0", "1234") + "\r\n", CheckUpToDate},
        {"bare line feeds", File("1.0.0.0", "1234", "\n"), CheckUpToDate},
        {"bare carriage returns", File("1.0.0.0", "1234", "\r"), CheckUpToDate},
        {"extra empty line", File("1.0.0.0", "1234") + "\r\n\r\n", CheckInvalidData},
        {"line feed then carriage return", File("1.0.0.0", "1234") + "\n\r", CheckInvalidData},
        {"fifth line", File("1.0.0.0", "1234") + "\r\nmore", CheckInvalidData},
        {"three lines", Header + "\r\n1.0.0.0\r\n" + Address, CheckInvalidData},
        {"empty", "", CheckInvalidData},
        {"zero byte first", std::string("\0", 1) + File("1.0.0.0", "1234"), CheckInvalidData},
        {"zero byte ends the text", File("1.0.0.0", "1234") + std::string("\0\r\nmore", 7), CheckUpToDate},
        {"header in other case", "[lumen hour new version]\r\n1.0.0.0\r\n" + Address + "\r\n1234", CheckInvalidData},
        {"header with trailing blank", Header + " \r\n1.0.0.0\r\n" + Address + "\r\n1234", CheckInvalidData},
        {"empty version", File("", "1234"), CheckNewVersionFound},
        {"https address", Header + "\r\n1.0.0.0\r\nhttps://127.0.0.1/setup.exe\r\n1234", CheckInvalidData},
        {"relative address", Header + "\r\n1.0.0.0\r\n/setup.exe\r\n1234", CheckInvalidData},
        {"address without host", Header + "\r\n1.0.0.0\r\nhttp:///setup.exe\r\n1234", CheckInvalidData},
        {"address with a program", Header + "\r\n1.0.0.0\r\nfile://C:/Windows/calc.exe\r\n1234", CheckInvalidData},
        {"address beyond ASCII", Header + "\r\n1.0.0.0\r\nhttp://127.0.0.1/\x83Z\r\n1234", CheckInvalidData},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TUpdateInfo info;
        EXPECT_EQ(CheckUpdateInfo(c.Body, current, info), c.Result);
    }
}

// A setup of no bytes, or of fewer, can never be downloaded: such a size is no information.
TEST(CheckUpdateInfo, TheSizeIsAtLeastOneByteWithinThirtyTwoBits) {
    const struct {
        const char* Size;
        int32_t Result;
        // Accepted sizes run from 1 to 2147483647 in any form TryConvertInteger reads; hexadecimal
        // beyond 7FFFFFFF is refused.
        int32_t Value;
    } cases[] = {
        {"1", CheckUpToDate, 1},
        {"1234", CheckUpToDate, 1234},
        {"  1234", CheckUpToDate, 1234},
        {"+1234", CheckUpToDate, 1234},
        {"$4D2", CheckUpToDate, 1234},
        {"0x4D2", CheckUpToDate, 1234},
        {"2147483647", CheckUpToDate, INT32_MAX},
        {"$7FFFFFFF", CheckUpToDate, INT32_MAX},
        {"0", CheckInvalidData, 0},
        {"$0", CheckInvalidData, 0},
        {"-0", CheckInvalidData, 0},
        {"-1", CheckInvalidData, 0},
        {"$FFFFFFFF", CheckInvalidData, 0},
        {"0xFFFFFFFF", CheckInvalidData, 0},
        {"-5", CheckInvalidData, 0},
        {"-2147483648", CheckInvalidData, 0},
        {"$80000000", CheckInvalidData, 0},
        {"2147483648", CheckInvalidData, 0},
        {"$100000000", CheckInvalidData, 0},
        {"1234 ", CheckInvalidData, 0},
        {"12kB", CheckInvalidData, 0},
        {"", CheckInvalidData, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Size);
        TUpdateInfo info;
        const int32_t result = CheckUpdateInfo(File("1.0.0.0", c.Size), "1.0.0.0", info);
        EXPECT_EQ(result, c.Result);
        // FileSize is compared only for accepted files, since a refused one need not fill info.
        if (result == CheckUpToDate && c.Result == CheckUpToDate) {
            EXPECT_EQ(info.FileSize, c.Value);
        }
    }
}

TEST(CheckUpdateInfo, GivesTheFieldsOfAValidFile) {
    TUpdateInfo info;
    ASSERT_EQ(CheckUpdateInfo(File("2.0.0.0", "4321"), "1.0.0.0", info), CheckNewVersionFound);
    EXPECT_EQ(info.NewVersion, "2.0.0.0");
    EXPECT_EQ(info.DownloadURL, Address);
    EXPECT_EQ(info.FileSize, 4321);
    // Without "/v:" the clock's version is empty: any version is new.
    EXPECT_EQ(CheckUpdateInfo(File("1.0.0.0", "1"), "", info), CheckNewVersionFound);
}

TEST(CheckUpdateInfo, AnAnswerLongerThanSixtyFourKibibytesIsNoUpdateInformation) {
    std::string body = File("1.0.0.0", "1234");
    // Pads the body with zeros up to exactly MaxUpdateInfoBytes. The text stops at the first zero,
    // yet the padding still counts toward the limit: at the limit the file passes, and one byte
    // more makes it invalid.
    body += std::string(MaxUpdateInfoBytes - body.size(), '\0');  // the zero byte ends the text
    TUpdateInfo info;
    EXPECT_EQ(CheckUpdateInfo(body, "1.0.0.0", info), CheckUpToDate);
    body += '\0';
    EXPECT_EQ(CheckUpdateInfo(body, "1.0.0.0", info), CheckInvalidData);
}

}  // namespace
}  // namespace lh
