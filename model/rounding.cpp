#include "model/rounding.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace kelpo {

namespace {

// What the 15-significant-digit decimal text of a positive finite v shows: whether
// it has a decimal point, and the first digit behind it.
struct DecimalText {
    bool hasPoint = false;
    int firstFractionDigit = 0;
};

DecimalText ReadDecimalText(double v)
{
    // Scientific form with 15 significant digits: "d.dddddddddddddde+XX".
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    DecimalText out;
    if (res.ec != std::errc{})
        return out;
    char digits[15];
    int count = 0;
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9' && count < 15)
            digits[count++] = *p;
    }
    int exponent = 0;
    if (p < res.ptr && *p == 'e') {
        ++p;
        if (p < res.ptr && *p == '+')
            ++p;
        std::from_chars(p, res.ptr, exponent);
    }
    // Trailing zeros are not part of the text.
    int significant = count;
    while (significant > 1 && digits[significant - 1] == '0')
        --significant;
    if (significant == 1 && digits[0] == '0')
        return out; // zero: a whole number
    // In fixed form the first exponent + 1 digits are the integer part.
    const int integerDigits = exponent + 1;
    if (integerDigits >= significant)
        return out; // every significant digit lies before the point
    out.hasPoint = true;
    // Below 0.1 the first digit behind the point is a leading zero.
    out.firstFractionDigit = integerDigits >= 0 ? digits[integerDigits] - '0' : 0;
    return out;
}

} // namespace

double RoundHalfUpByText(double value, int digits)
{
    using rounding::DecideOnTheDouble;
    using rounding::Scales;
    const double a = std::fabs(value);
    if (!std::isfinite(a))
        return std::numeric_limits<double>::quiet_NaN();
    const bool inTable = digits >= 0 && digits < Scales::kCount;
    const Scales& scales = rounding::kScales;
    const double smallest =
        inTable ? scales.smallest[digits] : 1.0 / std::pow(10.0, static_cast<double>(digits) + 1.0);
    double r = 0.0;
    if (!(a < smallest)) {
        const double p = inTable ? scales.power[digits] : std::pow(10.0, static_cast<double>(digits));
        const double v = a * p + 0.00001;
        if (!std::isfinite(v) || !std::isfinite(p) || p == 0.0)
            return std::numeric_limits<double>::quiet_NaN();
        double whole = 0.0;
        if (DecideOnTheDouble(v, whole)) {
            r = whole / p;
        } else {
            const DecimalText text = ReadDecimalText(v);
            if (!text.hasPoint)
                r = v / p;
            else if (text.firstFractionDigit >= 5)
                r = (std::floor(v) + 1.0) / p;
            else
                r = std::floor(v) / p;
        }
    }
    if (r == 0.0)
        return 0.0; // never a negative zero
    return value < 0.0 ? -r : r;
}

} // namespace kelpo
