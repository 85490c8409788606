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
