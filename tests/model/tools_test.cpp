#include "model/tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace kelpo {
namespace {

struct RoundCase {
    double x;
    int n;
    double expected;
};

class RoundHalfUpCases : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfUpCases, RoundsHalfAwayFromZeroOnTheDecimalText)
{
    const RoundCase c = GetParam();
    const double r = RoundHalfUp(c.x, c.n);
    // Rounded results compare exactly with the double nearest the decimal answer.
    EXPECT_EQ(r, c.expected) << "x=" << c.x << " n=" << c.n;
}

INSTANTIATE_TEST_SUITE_P(
    Worked, RoundHalfUpCases,
    ::testing::Values(
        // The double of 2.675 lies below the half; the text decides.
        RoundCase{2.675, 2, 2.68}, RoundCase{-2.675, 2, -2.68},
        RoundCase{0.005, 2, 0.01}, RoundCase{-0.005, 2, -0.01}, RoundCase{0.004, 2, 0.0},
        RoundCase{0.0009, 2, 0.0}, RoundCase{0.001, 2, 0.0}, RoundCase{1.005, 2, 1.01},
        RoundCase{1.015, 2, 1.02}, RoundCase{1234.5, 0, 1235.0}, RoundCase{-1234.5, 0, -1235.0},
        RoundCase{0.45, 0, 0.0}, RoundCase{0.04, 0, 0.0}, RoundCase{0.5, 0, 1.0},
        RoundCase{0.123449999, 3, 0.123}, RoundCase{0.1234999999, 3, 0.124},
        RoundCase{12.3456, 1, 12.3}, RoundCase{12.35, 1, 12.4}, RoundCase{0.0, 2, 0.0},
        RoundCase{7.0, 2, 7.0}, RoundCase{-3.14159, 3, -3.142}, RoundCase{99.995, 2, 100.0},
        RoundCase{0.0299999, 2, 0.03}, RoundCase{1e-12, 3, 0.0}));

TEST(RoundHalfUp, ResultNeverCarriesANegativeZero)
{
    for (const double x : {-0.0, -0.0001, -0.004, -0.4}) {
        const double r = RoundHalfUp(x, x == -0.4 ? 0 : 2);
        EXPECT_EQ(r, 0.0);
        EXPECT_FALSE(std::signbit(r)) << x;
    }
}

TEST(RoundHalfUp, WholeNumberTextDividesTheScaledValueBack)
{
    // 0.0799999 * 100 + 0.00001 is a hair below 8; its 15-digit text "8" has no
    // decimal point, so the scaled value itself comes back, not its integer part 7.
    const double v = 0.0799999 * 100.0 + 0.00001;
    ASSERT_LT(v, 8.0);
    EXPECT_EQ(RoundHalfUp(0.0799999, 2), v / 100.0);
    EXPECT_EQ(RoundHalfUp(-0.0799999, 2), -(v / 100.0));
}

// The rule written out once more over printf's 15-significant-digit text, as a check
// of the digit reading on many values.
double ReferenceRound(double x, int n)
{
    const double a = std::fabs(x);
    if (a < 1.0 / std::pow(10.0, n + 1))
        return 0.0;
    const double p = std::pow(10.0, n);
    const double v = a * p + 0.00001;
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", v);
    const char* point = std::strchr(text, '.');
    double r = 0.0;
    if (!point)
        r = v / p;
    else if (point[1] >= '5')
        r = (std::floor(v) + 1.0) / p;
    else
        r = std::floor(v) / p;
    return x < 0.0 ? -r : r;
}

TEST(RoundHalfUp, AgreesWithTheRuleOverPrintfText)
{
    for (int n = 0; n <= 4; ++n) {
        for (long k = -30000; k <= 30000; k += 7) {
            for (const double nudge : {0.0, 0.5, 0.4999999, 0.0000001}) {
                const double x = (static_cast<double>(k) + nudge) / std::pow(10.0, n + 1) * 3.0;
                const double expected = ReferenceRound(x, n);
                ASSERT_EQ(RoundHalfUp(x, n), expected == 0.0 ? 0.0 : expected) << "x=" << x << " n=" << n;
            }
        }
    }
}

// The rounding decides plain cases on the double, in line, and goes to the decimal text
// only near a fraction of 0, 1/2 or 1 of the scaled value. Around those points and around
// the edges of the band where it goes to the text, it agrees with the text rule.
TEST(RoundHalfUp, AgreesWithTheTextRuleAroundTheDecisionPoints)
{
    const double wholes[] = {0, 1, 2, 7, 12, 99, 123, 999, 4095, 65535, 99999, 123456, 1e6 + 1, 33554431,
                             1e8 + 7, 123456789, 1e10 + 3, 1e12 + 5, 99999999999999.0};
    long checked = 0;
    for (int n = 0; n <= 6; ++n) {
        const double p = std::pow(10.0, n);
        for (const double m : wholes) {
            for (const double f : {0.0, 0.5, 1.0}) {
                const double v0 = m + f;
                // The points themselves and the edges of the text band on both sides.
                for (const double off : {0.0, -1e-13, 1e-13, -0.99e-13, 0.99e-13, -1.01e-13, 1.01e-13, -5e-15,
                                         5e-15, -2e-14, 2e-14}) {
                    const double v = v0 + off * std::max(v0, 1.0);
                    double x = (v - 0.00001) / p;
                    if (!(x > 0))
                        continue;
                    for (int k = 0; k < 24; ++k)
                        x = std::nextafter(x, 0.0);
                    for (int k = 0; k < 48; ++k, x = std::nextafter(x, 1e300)) {
                        const double expected = ReferenceRound(x, n);
                        ASSERT_EQ(RoundHalfUp(x, n), expected == 0.0 ? 0.0 : expected)
                            << "x=" << x << " n=" << n;
                        ASSERT_EQ(RoundHalfUp(-x, n), expected == 0.0 ? 0.0 : -expected)
                            << "x=" << -x << " n=" << n;
                        // The rule without the shortcut for plain cases gives the same.
                        ASSERT_EQ(RoundHalfUpByText(x, n), expected == 0.0 ? 0.0 : expected)
                            << "x=" << x << " n=" << n;
                        ++checked;
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 50000);
}

TEST(RoundHalfUp, NonFiniteValueOrOverflowGivesNaN)
{
    EXPECT_TRUE(std::isnan(RoundHalfUp(std::numeric_limits<double>::infinity(), 2)));
    EXPECT_TRUE(std::isnan(RoundHalfUp(std::numeric_limits<double>::quiet_NaN(), 2)));
    EXPECT_TRUE(std::isnan(RoundHalfUp(1e300, 200)));
}

struct IntersectCase {
    const char* name;
    double x1, y1, x2, y2, x3, y3, angle;
    bool found;
    double x, y;
};

TEST(IntersectLines, WorkedCases)
{
    const double pi = 3.141592654;
    const IntersectCase cases[] = {
        // Vertical first line: x = x1, y on the second line.
        {"vertical", 2.0, 0.0, 2.0, 5.0, 0.0, 1.0, pi / 4.0, true, 2.0, 1.0 + std::tan(pi / 4.0) * 2.0},
        {"nearly vertical", 0.0, 0.0, 0.0005, 3.0, 1.0, 2.0, 0.0, true, 0.0, 2.0},
        // y = x and y = -x + 4 meet at (2, 2).
        {"crossing", 0.0, 0.0, 1.0, 1.0, 0.0, 4.0, -pi / 4.0, true, 0.0, 0.0},
        {"same slope", 0.0, 0.0, 1.0, 0.0, 0.0, 1.0, 0.0, false, 0.0, 0.0},
        // m - t = 0.0009 is parallel within the tolerance.
        {"near slope", 0.0, 0.0, 1.0, 0.0009, 0.0, 1.0, 0.0, false, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        double x = -1.0;
        double y = -1.0;
        const bool found = IntersectLines(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.angle, x, y);
        EXPECT_EQ(found, c.found) << c.name;
        if (std::string_view(c.name) == "crossing") {
            EXPECT_NEAR(x, 2.0, 1e-9);
            EXPECT_NEAR(y, 2.0, 1e-9);
            continue;
        }
        EXPECT_DOUBLE_EQ(x, c.x) << c.name;
        EXPECT_DOUBLE_EQ(y, c.y) << c.name;
    }
}

TEST(IntersectLines, SlopeDifferenceJustOverTheToleranceIntersects)
{
    double x = 0.0;
    double y = 0.0;
    EXPECT_TRUE(IntersectLines(0.0, 0.0, 1.0, 0.0011, 0.0, 1.0, 0.0, x, y));
    EXPECT_NEAR(x, 1.0 / 0.0011, 1e-6);
    EXPECT_NEAR(y, 1.0, 1e-12);
}

TEST(IntersectLines, NonFiniteArithmeticAnswersFalse)
{
    double x = 5.0;
    double y = 5.0;
    EXPECT_FALSE(IntersectLines(0.0, 0.0, 1.0, 1.0, std::numeric_limits<double>::quiet_NaN(), 0.0, 0.3, x, y));
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
}

struct PadCase {
    const char* text;
    const char* expected;
};

TEST(CenterPad, CentresInTheLoadLabelTemplate)
{
    ASSERT_EQ(LoadLabelTemplate.size(), 12u);
    const PadCase cases[] = {
        {"自重合計", "  自重合計"},         // 4 double-byte characters: 8 bytes, 2 blanks
        {"ABCDE", "   ABCDE"},               // 5 bytes: (12 - 5) / 2 = 3
        {"ｱｲｳｴｵ", "   ｱｲｳｴｵ"},               // half-width katakana count 1 each
        {"ABCDEFGHIJKLM", "ABCDEFGHIJKLM"},  // 13 bytes: not cut, nothing added
        {"土圧ABCDEFGH", "土圧ABCDEFGH"},    // exactly 12 bytes
        {"土圧ABCDEFG", "土圧ABCDEFG"},      // 11 bytes: (12 - 11) / 2 = 0
        {"", "      "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CenterPad(c.text, LoadLabelTemplate), c.expected) << c.text;
}

TEST(CenterPad, TemplateWidthIsCountedInCharacters)
{
    // A template of 4 double-byte characters is 4 characters wide.
    EXPECT_EQ(CenterPad("AB", "ああああ"), " AB");
}

TEST(CenterPad, TextWithoutCp932FormComesBackUnpadded)
{
    EXPECT_EQ(CenterPad("\xF0\x9F\x98\x80", LoadLabelTemplate), "\xF0\x9F\x98\x80");
}

TEST(TwipToMm, ConvertsDivisionFirst)
{
    struct {
        long twips;
        double mm;
    } const cases[] = {{1440, 25.4}, {567, 567.0 / 1440.0 * 25.4}, {0, 0.0}, {-1440, -25.4}, {2880, 50.8}};
    for (const auto& c : cases)
        EXPECT_EQ(TwipToMm(c.twips), c.mm) << c.twips;
    EXPECT_NEAR(TwipToMm(567), 10.00125, 1e-12);
}

} // namespace
} // namespace kelpo
