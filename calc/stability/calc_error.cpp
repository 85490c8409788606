#include "calc/stability/calc_error.h"

#include "model/rounding.h"

#include <cmath>

namespace kelpo {

double Rnd(double value, int digits)
{
    const double r = RoundHalfUp(value, digits);
    if (!std::isfinite(r))
        throw ClassFault{ErrOverflow};
    return r;
}

double Div(double a, double b)
{
    if (b == 0)
        throw ClassFault{ErrDivByZero};
    const double q = a / b;
    if (!std::isfinite(q))
        throw ClassFault{ErrOverflow};
    return q;
}

} // namespace kelpo
