#include "calc/stability/stress.h"

#include "calc/stability/calc_error.h"
#include "model/rounding.h"

#include <algorithm>
#include <cmath>

namespace kelpo {

namespace {

// A stress passes unless it exceeds the allowable by 0.001 or more.
bool WithinAllowable(double stress, double allowable)
{
    return !(stress >= allowable && std::fabs(stress - allowable) >= 0.001);
}

// allowable / stress to 2 decimals, 999.99 when the stress is below 0.001.
double Margin(double allowable, double stress)
{
    return RoundHalfUp(stress >= 0.001 ? allowable / stress : 999.99, 2);
}

} // namespace

void CStress::Calc()
{
    Error = 0;
    A = B * h;
    Z = h * h * B / 6;
    if (A == 0 || Z == 0) {
        Error = ErrDivByZero;
        return;
    }
    const double sc = N * 1000 / A + M * 1000000 / Z;
    const double sct = N * 1000 / A - M * 1000000 / Z;
    const double tc = S * 1000 / A;
    if (!std::isfinite(sc) || !std::isfinite(sct) || !std::isfinite(tc)) {
        Error = ErrOverflow;
        return;
    }
    Sc = sc;
    Sct = sct;
    Tc = tc;

    const double compression = std::max(Sc, Sct); // the more compressed edge
    const double tension = -std::min(Sc, Sct);    // the more stretched edge, tension positive
    const double shear = std::fabs(Tc);
    HanteiSc = WithinAllowable(compression, Sca);
    HanteiSct = WithinAllowable(tension, Scat);
    HanteiTc = WithinAllowable(shear, Tca);

    const double fsc = Margin(Sca, compression);
    const double fsct = Margin(Scat, tension);
    const double ftc = Margin(Tca, shear);
    if (std::isnan(fsc) || std::isnan(fsct) || std::isnan(ftc)) {
        Error = ErrOverflow;
        return;
    }
    Fsc = fsc;
    Fsct = fsct;
    Ftc = ftc;
}

} // namespace kelpo
