/*
 * Checks number-to-text and text-to-number conversion against tables of expected results. The
 * picture tests cover both the formatted output and the digit counts read from a picture; the
 * plain-number and typed-text tests use no picture. Rows are independent, and EXPECT lets later
 * ones run after a mismatch.
 */
#include "ui/number_picture.h"

#include <gtest/gtest.h>

namespace kelpo {
namespace {

TEST(NumberPicture, FormatsByPictureHalfAwayFromZero)
{
    // The double 2.675 lies slightly below its decimal value, so rounding the raw binary would
    // give 2.67, not 2.68. 99.995 may outgrow the two integer places of its picture, and -0.004
    // loses its sign on rounding to zero.
    struct Case {
        double value;
        const char* picture;
        const char* text;
    } cases[] = {
        {0, "#0.00", "0.00"},       {60, "#0.00", "60.00"},    {0.585, "#0.000", "0.585"},
        {2.675, "#0.00", "2.68"},   {9.95, "#0.0", "10.0"},    {999.9, "##0.0", "999.9"},
        {200, "###0", "200"},       {9999, "###0", "9999"},    {10, "#0.0", "10.0"},
        {-999.99, "#0.00", "-999.99"}, {-0.004, "#0.00", "0.00"}, {0.125, "#0.00", "0.13"},
        {99.995, "#0.00", "100.00"}, {24, "#0", "24"},         {1.5e-7, "#0.000", "0.000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatByPicture(c.value, c.picture), c.text) << c.value << " " << c.picture;
}

TEST(NumberPicture, PictureDigits)
{
    EXPECT_EQ(ParsePicture("#0.00").integerDigits, 2);
    EXPECT_EQ(ParsePicture("#0.00").decimals, 2);
    EXPECT_EQ(ParsePicture("###0").integerDigits, 4);
    EXPECT_EQ(ParsePicture("###0").decimals, 0);
    EXPECT_EQ(ParsePicture("##0.0").decimals, 1);
}

TEST(NumberPicture, PlainNumbersAreShortestAndLocaleFree)
{
    EXPECT_EQ(FormatPlainNumber(0.1), "0.1");
    EXPECT_EQ(FormatPlainNumber(-999.99), "-999.99");
    EXPECT_EQ(FormatPlainNumber(10), "10");
    EXPECT_EQ(FormatPlainNumber(-0.0), "0");
    // Sixteen digits are the fewest that read back as the same double.
    EXPECT_EQ(FormatPlainNumber(1.0 / 3), "0.3333333333333333");
}

TEST(NumberPicture, ParsesTypedText)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"60.01", true, 60.01}, {" 1.5 ", true, 1.5}, {".5", true, 0.5}, {"-.5", true, -0.5},
        {"-12", true, -12},     {"+3", true, 3},      {"", false, 0},    {"-", false, 0},
        {".", false, 0},        {"1.2.3", false, 0},  {"1,5", false, 0}, {"1e3", false, 0},
        {"abc", false, 0},      {"5-", false, 0},
    };
    for (const Case& c : cases) {
        auto v = ParseNumberText(c.text);
        EXPECT_EQ(v.has_value(), c.ok) << c.text;
        // EXPECT_EQ does not stop the test, so v may still be empty here.
        if (c.ok && v) {
            EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
        }
    }
}

} // namespace
} // namespace kelpo
