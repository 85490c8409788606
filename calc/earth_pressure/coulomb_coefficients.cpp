/*
 * Evaluates the active and passive coefficients and the slip angle in closed form. Each function
 * first forms the ratio u that goes under the square root, and a CalcFault raised on the way
 * becomes the function's fallback value, so callers need no handler for it.
 */
#include "calc/earth_pressure/coulomb_coefficients.h"

#include "model/calc_fault.h"

#include <cmath>

namespace kelpo {

using namespace calc_fault;

double CoulombKp(double phi, double beta, double alpha, double delta, double theta)
{
    try {
        const double u = Div(std::sin(phi - delta) * std::sin(phi + beta - theta),
                             std::cos(alpha + delta - theta) * std::cos(alpha - beta));
        double d = std::cos(alpha) * std::cos(alpha) * std::cos(theta) * std::cos(alpha + delta - theta);
        // A negative u has no real root, so the bracket is left out, as if it were 1, the value it
        // also has at u = 0.
        if (u >= 0) {
            const double b = 1 - std::sqrt(u);
            d = d * (b * b);
        }
        const double c = std::cos(phi + alpha - theta);
        return Div(c * c, d);
    } catch (const CalcFault&) {
        return 0;
    }
}

double CoulombKa(double phi, double beta, double alpha, double delta, double theta)
{
    try {
        const double u = Div(std::sin(phi + delta) * std::sin(phi - beta - theta),
                             std::cos(alpha + delta + theta) * std::cos(alpha - beta));
        double d = std::cos(alpha) * std::cos(alpha) * std::cos(theta) * std::cos(alpha + delta + theta);
        if (u >= 0) {
            // With phi 30 degrees and the other angles 0, u is 0.25, the bracket is 1.5 and Ka is
            // 0.75 / 2.25 = 0.333. The minus sign in CoulombKp gives 0.75 / 0.25 = 3.
            const double b = 1 + std::sqrt(u);
            d = d * (b * b);
        }
        const double c = std::cos(phi - alpha - theta);
        return Div(c * c, d);
    } catch (const CalcFault&) {
        return 0;
    }
}

double CoulombOmega(double phi, double beta, double alpha, double delta, double theta)
{
    try {
        const double u = Div(std::cos(alpha + delta + theta) * std::sin(phi + delta),
                             std::cos(alpha - beta) * std::sin(phi - beta - theta));
        // With phi 30 degrees and the rest 0, u is 1 and the result is 60 degrees.
        const double psi = phi + delta + alpha - beta;
        return beta + std::atan(Div(1, Div(Sqrt(u), std::cos(psi)) - std::tan(psi)));
    } catch (const CalcFault&) {
        return beta;
    }
}

} // namespace kelpo
