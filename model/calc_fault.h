// Run-time faults inside a calculation class. A class throws CalcFault from its
// checked arithmetic and catches it at the end of its Calc, where the code goes into
// its Error property; nothing of this leaves the class. Shared by the load toolkit and
// every calculation class.
#pragma once

#include "model/rounding.h"

#include <cmath>

namespace kelpo::calc_fault {

// Error numbers a calculation class leaves in Error.
inline constexpr long kInvalidArgument = 5;  // e.g. square root of a negative number
inline constexpr long kOverflow = 6;         // a result beyond the double range, 0 / 0
inline constexpr long kSubscript = 9;        // a row that does not exist
inline constexpr long kDivisionByZero = 11;  // x / 0
inline constexpr long kMissing = 91;         // a list entry or object that is missing
inline constexpr long kNoThrust = 1001;     // a trial wedge across the pole of its thrust formula

struct CalcFault {
    long code;
};

// a / b, failing on a zero divisor and on a result that is not finite.
inline double Div(double a, double b)
{
    if (b == 0.0)
        throw CalcFault{a == 0.0 ? kOverflow : kDivisionByZero};
    const double r = a / b;
    if (!std::isfinite(r))
        throw CalcFault{kOverflow};
    return r;
}

// Square root, failing on a negative argument.
inline double Sqrt(double a)
{
    if (a < 0.0 || std::isnan(a))
        throw CalcFault{kInvalidArgument};
    return std::sqrt(a);
}

// Fails when a value is not finite (an overflow in a product or a sum).
inline double Finite(double a)
{
    if (!std::isfinite(a))
        throw CalcFault{kOverflow};
    return a;
}

// An item that must be there; fails with the given code when it is not.
template <class P>
P Present(P item, long code = kMissing)
{
    if (!item)
        throw CalcFault{code};
    return item;
}

// RoundHalfUp, failing where the rounding overflows (RoundHalfUp gives NaN there, and
// never an infinity).
inline double Round(double value, int digits)
{
    const double r = RoundHalfUp(value, digits);
    if (!std::isfinite(r))
        throw CalcFault{kOverflow};
    return r;
}

} // namespace kelpo::calc_fault
