// The one rounding rule of the program: half away from zero, decided on the decimal
// text of the scaled magnitude.
#pragma once

#include <cmath>

namespace kelpo {

// The rule itself, for every value and number of decimals.
double RoundHalfUpByText(double value, int digits);

namespace rounding {

// 10^digits and the magnitude below which a value rounds to 0, for the usual digits.
// Every power of ten up to 10^22 is a double, so the products are exact and each
// quotient is the correctly rounded one, as 1 / pow(10, digits + 1) gives.
struct Scales {
    static constexpr int kCount = 16;
    double power[kCount];
    double smallest[kCount];
};

inline constexpr Scales kScales = [] {
    Scales t{};
    double p = 1.0;
    for (int d = 0; d < Scales::kCount; ++d) {
        t.power[d] = p;
        p *= 10.0;
        t.smallest[d] = 1.0 / p;
    }
    return t;
}();

// The decision that the decimal text would give, taken on the double itself where the
// text cannot differ from it: 15 significant digits move v by at most v * 5e-15, so a
// fraction further than v * 1e-13 from 0, from 1/2 and from 1 keeps its integer part,
// shows a decimal point, and has 5 or more as its first fraction digit exactly when it
// is 1/2 or more. Gives false near those points; the text then decides.
inline bool DecideOnTheDouble(double v, double& rounded)
{
    if (!(v >= 0.0 && v < 1e15))
        return false;
    // Below 1e15 the integer part is a long long, and truncation is floor for v >= 0.
    const double whole = static_cast<double>(static_cast<long long>(v));
    const double f = v - whole;  // exact below 2^52
    const double margin = v * 1e-13;
    if (!(f > margin && 1.0 - f > margin && std::fabs(f - 0.5) > margin))
        return false;
    rounded = f >= 0.5 ? whole + 1.0 : whole;
    return true;
}

} // namespace rounding

// Rounds value half away from zero to the given number of decimals (0 or more).
// The decision is taken on the 15-significant-digit decimal text of
// |value| * 10^digits + 0.00001, so that a value whose double lies a hair below a
// half (2.675) still rounds up. Magnitudes below 1 / 10^(digits + 1) give 0.
// A value that is not finite, or whose scaled magnitude overflows, gives NaN: the
// caller records that as its calculation error.
//
// The calculation rounds several hundred values a run; the plain cases (usual digits,
// a magnitude that does not round to 0, a fraction clear of the points the text could
// move) are decided here, every other case by the rule itself. Both give the same.
inline double RoundHalfUp(double value, int digits)
{
    using rounding::kScales;
    const double a = std::fabs(value);
    if (digits >= 0 && digits < rounding::Scales::kCount && a < 1e300) {
        if (a < kScales.smallest[digits])
            return 0.0;
        const double p = kScales.power[digits];
        double whole = 0.0;
        if (rounding::DecideOnTheDouble(a * p + 0.00001, whole)) {
            const double r = whole / p;
            if (r != 0.0)
                return value < 0.0 ? -r : r;
        }
    }
    return RoundHalfUpByText(value, digits);
}

} // namespace kelpo
