/*
 * Turns millimetres, paper codes and sums of positions into whole twips within the int range.
 * MmToTwips rounds through RoundHalfEvenToInt, so paper sizes and other converted lengths follow
 * one rounding rule. MakePage builds on the portrait size from PaperSizeTwips.
 */
#include "preview/core/page_model.h"

#include <cmath>
#include <limits>

namespace preview {

int RoundHalfEvenToInt(double value)
{
    if (!std::isfinite(value))
        return 0;
    constexpr double kMax = static_cast<double>(std::numeric_limits<int>::max());
    constexpr double kMin = static_cast<double>(std::numeric_limits<int>::min());
    // Casting a double outside the int range is undefined behaviour, so both ends are caught
    // before the cast below.
    if (value >= kMax)
        return std::numeric_limits<int>::max();
    if (value <= kMin)
        return std::numeric_limits<int>::min();
    // std::floor goes down for negative values too: -2.5 gives -3 with a difference of 0.5, and as
    // -3 is odd the result is -2. Likewise 2.5 gives 2 and 3.5 gives 4.
    const double lower = std::floor(value);
    const double diff = value - lower;
    double result = lower;
    if (diff > 0.5)
        result = lower + 1.0;
    else if (diff == 0.5)
        result = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
    return static_cast<int>(result);
}

int ClampedSum(long long a, long long b, long long c)
{
    const long long sum = a + b + c; // each operand is an int: no overflow in 64 bits
    if (sum > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

int MmToTwips(double mm)
{
    return RoundHalfEvenToInt(mm / 25.4 * 1440.0);
}

double TwipsToMm(double twips)
{
    return twips / 1440.0 * 25.4;
}

PaperSize PaperSizeTwips(int paper_code)
{
    // A4 is set beforehand, so code 9 needs no case of its own.
    double w = 210.0;
    double h = 297.0;
    switch (paper_code) {
    case 8:
        w = 297.0;
        h = 420.0;
        break;
    case 11:
        w = 148.0;
        h = 210.0;
        break;
    case 12:
        w = 257.0;
        h = 364.0;
        break;
    case 13:
        w = 182.0;
        h = 257.0;
        break;
    default:
        break;
    }
    return {MmToTwips(w), MmToTwips(h)};
}

Page MakePage(int paper_code, Orientation orientation, const Margins& margins)
{
    Page page;
    page.paper_code = paper_code;
    page.orientation = orientation;
    const PaperSize size = PaperSizeTwips(paper_code);
    // Landscape swaps the sides: A4 becomes 16838 wide and 11906 high.
    page.width = orientation == Orientation::Landscape ? size.height : size.width;
    page.height = orientation == Orientation::Landscape ? size.width : size.height;
    page.margins = margins;
    return page;
}

} // namespace preview
