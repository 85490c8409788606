#include "model/cp932.h"

#include <gtest/gtest.h>

namespace kelpo {
namespace {

struct CodecCase {
    const char* utf8;
    std::string cp932;
};

TEST(Cp932, ConvertsBothWays)
{
    const CodecCase cases[] = {
        {"", ""},
        {"ABC 123", "ABC 123"},
        {"～", std::string("\x81\x60", 2)},           // wave dash of cp932, not U+301C
        {"①", std::string("\x87\x40", 2)},
        {"⑳", std::string("\x87\x53", 2)},
        {"ｷｬﾝｾﾙ", std::string("\xb7\xac\xdd\xbe\xd9", 5)}, // half-width katakana: one byte each
        {"常時", std::string("\x8f\xed\x8e\x9e", 4)},
        {"－", std::string("\x81\x7c", 2)},
    };
    for (const auto& c : cases) {
        auto enc = Utf8ToCp932(c.utf8);
        ASSERT_TRUE(enc.has_value()) << c.utf8;
        EXPECT_EQ(*enc, c.cp932) << c.utf8;
        auto dec = Cp932ToUtf8(c.cp932);
        ASSERT_TRUE(dec.has_value()) << c.utf8;
        EXPECT_EQ(*dec, c.utf8);
    }
}

TEST(Cp932, RefusesWhatItCannotHold)
{
    EXPECT_FALSE(Utf8ToCp932("😀").has_value());
    EXPECT_FALSE(IsCp932Representable("a€b"));
    EXPECT_FALSE(Utf8ToCp932("\xff\xfe").has_value());            // invalid UTF-8
    EXPECT_FALSE(Cp932ToUtf8(std::string("\x82", 1)).has_value()); // truncated lead byte
}

TEST(Cp932, WidthCountsBytes)
{
    EXPECT_EQ(Cp932Width("常時"), 4);
    EXPECT_EQ(Cp932Width("ｴﾗｰ"), 3);
    EXPECT_EQ(Cp932Width("Kh=0.2"), 6);
    EXPECT_EQ(Cp932Width("😀"), -1);
}

// The width is learnt per character; over the whole Basic Multilingual Plane it is the
// length of the converter's bytes, or -1 where cp932 has no such character.
TEST(Cp932, WidthOfEveryCharacterIsTheConvertersLength)
{
    long representable = 0;
    for (char32_t cp = 1; cp < 0x10000; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF)
            continue;
        std::string utf8;
        if (cp < 0x80) {
            utf8 = std::string(1, static_cast<char>(cp));
        } else if (cp < 0x800) {
            utf8 = {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
        } else {
            utf8 = {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                    static_cast<char>(0x80 | (cp & 0x3F))};
        }
        const auto bytes = Utf8ToCp932(utf8);
        const int expected = bytes ? static_cast<int>(bytes->size()) : -1;
        // Twice: once learnt, once from what was learnt.
        ASSERT_EQ(Cp932Width(utf8), expected) << std::hex << static_cast<unsigned long>(cp);
        ASSERT_EQ(Cp932Width("a" + utf8 + utf8), expected < 0 ? -1 : 1 + 2 * expected)
            << std::hex << static_cast<unsigned long>(cp);
        representable += expected > 0;
    }
    EXPECT_GT(representable, 7000); // the JIS sets, the NEC and IBM extensions, the kana
}

TEST(Cp932, WidthOfMalformedTextIsMinusOne)
{
    const std::string cases[] = {
        "\xff",          // no UTF-8 byte
        "a\xe5\xb8",      // truncated sequence
        "\xc0\xaf",      // overlong "/"
        "\xed\xa0\x80",  // a surrogate
        "\xe5\xb8" "a", // a lead byte followed by an ASCII byte
    };
    for (const auto& text : cases) {
        EXPECT_EQ(Cp932Width(text), -1) << text;
        EXPECT_FALSE(Utf8ToCp932(text).has_value()) << text;
    }
    EXPECT_EQ(Cp932Width("常時①ｴ"), 7);
}

TEST(Cp932, LongTextGrowsTheBuffer)
{
    std::string s;
    for (int i = 0; i < 5000; ++i)
        s += "壁";
    auto enc = Utf8ToCp932(s);
    ASSERT_TRUE(enc.has_value());
    EXPECT_EQ(enc->size(), 10000u);
    EXPECT_EQ(Cp932ToUtf8(*enc), s);
}

} // namespace
} // namespace kelpo
