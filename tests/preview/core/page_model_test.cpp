/*
 * Compares the conversions behind the page model with fixed results: millimetres to twips,
 * rounding to whole numbers, paper sizes and the choice of an installed font. The functions get
 * plain values and the tests share no state, so each can run alone.
 */
#include <gtest/gtest.h>

#include <limits>

#include "preview/core/font_substitute.h"
#include "preview/core/page_model.h"

namespace preview {
namespace {

TEST(PageModel, MillimetresToTwipsRoundHalfToEven)
{
    // An inch is 25.4 mm or 1440 twips, so 12.5 mm is 708.66 and gives 709. NaN and infinity
    // become 0, while finite values too large for an int stop at its limits.
    const std::pair<double, int> cases[] = {
        {0.0, 0},
        {25.4, 1440},
        {25.0, 1417},
        {15.0, 850},
        {210.0, 11906},
        {-10.0, -567},
        {12.5, 709},
        {0.01763888888888889, 1}, // exactly one twip
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
        {1e300, std::numeric_limits<int>::max()},
        {-1e300, std::numeric_limits<int>::min()},
    };
    for (const auto& [mm, twips] : cases)
        EXPECT_EQ(MmToTwips(mm), twips) << mm;
    EXPECT_DOUBLE_EQ(TwipsToMm(1440), 25.4);
}

TEST(PageModel, HalvesGoToTheEvenNeighbour)
{
    // Differs from std::round only at exact halves: 210.5 gives 210 here, not 211.
    const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {-0.5, 0},    {-1.5, -2},
                                            {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {210.5, 210}, {211.5, 212}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RoundHalfEvenToInt(value), expected) << value;
}

TEST(PageModel, PaperSizes)
{
    struct Case {
        int code;
        int width;
        int height;
    };
    // The codes 256 and 0 give the same size as 9.
    const Case cases[] = {{8, 16838, 23811},  {9, 11906, 16838},   {11, 8391, 11906}, {12, 14570, 20636},
                          {13, 10318, 14570}, {256, 11906, 16838}, {0, 11906, 16838}};
    for (const Case& c : cases) {
        const PaperSize size = PaperSizeTwips(c.code);
        EXPECT_EQ(size.width, c.width) << c.code;
        EXPECT_EQ(size.height, c.height) << c.code;
    }
    // Landscape swaps width and height but leaves the margins on their sides.
    const Page landscape = MakePage(9, Orientation::Landscape, Margins{1, 2, 3, 4});
    EXPECT_EQ(landscape.width, 16838);
    EXPECT_EQ(landscape.height, 11906);
    EXPECT_EQ(landscape.margins, (Margins{1, 2, 3, 4}));
}

TEST(FontSubstitute, MapsDocumentFontsToInstalledFamilies)
{
    // An empty name also gets a family, and Courier New passes through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"ＭＳ 明朝", "IPAMincho"}, {"ＭＳ Ｐ明朝", "IPAMincho"},   {"", "IPAMincho"},
        {"MVD外字", "IPAGothic"},   {"ＭＳ ゴシック", "IPAGothic"}, {"Courier New", "Courier New"},
    };
    for (const auto& [name, family] : cases)
        EXPECT_EQ(SubstituteFontFamily(name), family) << name;
}

} // namespace
} // namespace preview
