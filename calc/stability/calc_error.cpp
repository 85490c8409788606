/*
 * Rounds and divides for the calculation classes, raising ClassFault when a rounded result is not
 * a finite number.
 */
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
    return calc_fault::Div(a, b);
}

} // namespace kelpo
