#include "report/figures/number_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "report/figures/figure_error.h"

namespace kelpo {
namespace {

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

TEST(FixedPictureTest, WritesTheStatedDecimalsRoundedHalfAwayFromZero)
{
    const FixedCase cases[] = {
        {95.5, 2, "95.50"},
        {120.0, 2, "120.00"},
        {-12.3, 2, "-12.30"},
        {0.0, 2, "0.00"},
        {0.0, 6, "0.000000"},
        {-10.0, 6, "-10.000000"},
        {35.5, 6, "35.500000"},
        {0.125, 2, "0.13"},   // an exact half goes up
        {-0.125, 2, "-0.13"}, // and away from zero when negative
        {2.5, 0, "3"},
        {0.375, 2, "0.38"},
        {9.999, 2, "10.00"}, // carries into a new digit
        {-9.9999996, 6, "-10.000000"},
        {0.004, 2, "0.00"},
        {-0.004, 2, "0.00"}, // rounds to zero: no sign
        {-0.0, 6, "0.000000"},
        {1.0 / 3.0, 6, "0.333333"},
        {2.0 / 3.0, 6, "0.666667"},
        {12345.678901, 6, "12345.678901"},
        {7.0, 0, "7"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(FixedPicture(c.value, c.decimals), c.text) << c.value << " / " << c.decimals;
}

TEST(FixedPictureTest, RefusesWhatCannotBeWritten)
{
    EXPECT_THROW(FixedPicture(std::numeric_limits<double>::infinity(), 2), FigureError);
    EXPECT_THROW(FixedPicture(std::nan(""), 6), FigureError);
    EXPECT_THROW(FixedPicture(1.0, 7), FigureError);
}

struct PrintCase {
    double value;
    const char* text;
};

TEST(PrintFormTest, WritesShortestTextWithSignPlaceAndTrailingBlank)
{
    const PrintCase cases[] = {
        {120.0, " 120 "},
        {100.0, " 100 "},
        {-5.0, "-5 "},
        {0.0, " 0 "},
        {-0.0, " 0 "},
        {30.5, " 30.5 "},
        {-12.25, "-12.25 "},
        {0.1 + 0.2, " 0.3 "},
        {0.0001, " 0.0001 "},
        {0.00001, " 1E-05 "},
        {-0.000015, "-1.5E-05 "},
        {1.5e20, " 1.5E+20 "},
        {123456789012345.0, " 123456789012345 "},
        {1e15, " 1E+15 "},
        {1.0 / 3.0, " 0.333333333333333 "},
    };
    for (const PrintCase& c : cases)
        EXPECT_EQ(PrintForm(c.value), c.text) << c.value;
    EXPECT_THROW(PrintForm(std::numeric_limits<double>::infinity()), FigureError);
}

TEST(PrintZoneTest, BlanksReachTheNextFourteenColumnZone)
{
    EXPECT_EQ(BlanksToNextZone(5), std::string(9, ' '));
    EXPECT_EQ(BlanksToNextZone(23), std::string(5, ' '));
    EXPECT_EQ(BlanksToNextZone(13), " ");
    EXPECT_EQ(BlanksToNextZone(14), "");
    EXPECT_EQ(BlanksToNextZone(15), std::string(13, ' '));
}

// Figure texts read as the tables do: halves are decided on the decimal text, so a
// value whose double lies a hair below a half still rounds up.
TEST(NumberTextTest, RoundsHalvesAsTheTablesDo)
{
    const FixedCase cases[] = {
        {2.675, 2, "2.68"},   {-2.675, 2, "-2.68"},  {1.005, 2, "1.01"}, {0.125, 2, "0.13"},
        {1.0005, 3, "1.001"}, {2.5, 0, "3"},         {0.004, 2, "0.00"}, {-0.004, 2, "0.00"},
        {9.995, 2, "10.00"},  {12.3449, 2, "12.34"}, {0.0, 3, "0.000"},  {1234.5, 2, "1234.50"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(NumberText(c.value, c.decimals), c.text) << c.value;
    EXPECT_THROW(NumberText(std::numeric_limits<double>::infinity(), 2), FigureError);
    EXPECT_THROW(NumberText(std::nan(""), 2), FigureError);
    EXPECT_THROW(NumberText(1.0, 7), FigureError);
    // The exact binary value of 2.675 lies below the half: the plain picture keeps "2.67".
    EXPECT_EQ(FixedPicture(2.675, 2), "2.67");
}

} // namespace
} // namespace kelpo
