// Stability check of one load case: resultant and its position on the base, the
// eccentricity ("overturning") check, the ground reaction against the allowable
// bearing capacity, and sliding.
#pragma once

#include "calc/stability/load_items.h"

#include <string>

namespace kelpo {

// The least horizontal sum that can push the wall: below it the sliding factor is
// taken as 99.99.
inline constexpr double kSlidingForce = 0.01;

// The narrowest triangular contact (m) that carries the wall: a resultant whose
// triangle would be narrower stands at the edge of the base.
inline constexpr double kLeastContactWidth = 0.001;

// The least vertical sum (kN/m) that presses the wall onto the ground: a smaller one
// counts as zero, the lifted wall that no ground reaction holds.
inline constexpr double kLeastVerticalSum = 0.001;

class clsAntei {
public:
    // Failure codes of CalcAntei besides the common ones of calc_error.h.
    static constexpr long ErrUpwardResultant = 1001; // the vertical sum is upward or zero: no ground reaction

    long Error = 0;
    long Stat = 1;  // 1 normal, 2 seismic
    long StatU = 1; // 1 buoyancy ignored, 2 considered
    std::string Title;
    std::string TitleShort;
    long Origin = 0;
    double B = 0; // base width (m)
    colAnteiKajyu Kajyu;
    double Myu = 0.6;
    double C = 0;    // base adhesion (kN/m2)
    double Pp = 0;   // passive resistance of the front soil (kN/m)
    double Ea = 0;   // allowable eccentricity (m)
    double Fak = 1.0;
    double Fat = 1.0;
    double Pa = 0;   // allowable bearing capacity (kN/m2)

    double V = 0;
    double h = 0;
    double Mx = 0;
    double My = 0;
    bool HanteiFk = false;
    double Fk = 0;
    double YudoFk = 0;
    bool HanteiFt = false;
    double Ft = 0;
    double YudoFt = 0;
    bool HanteiP1 = false;
    bool HanteiP2 = false;
    double YudoP1 = 0;
    double YudoP2 = 0;
    double X1 = 0;
    double X2 = 0;
    double E = 0;
    long Keijyo = 0; // 0 trapezoid (or no reaction), 1 triangle from the toe, 2 from the heel
    double p1 = 0;
    double p2 = 0;
    double Bx = 0;
    double qu = 0;

    // Computes every result from the load items. A resultant at or beyond an edge of
    // the base, or so near it that the contact is narrower than kLeastContactWidth,
    // fails the eccentricity and both bearing checks with margins 0. An upward vertical
    // sum, or one below kLeastVerticalSum, leaves Error set and the results from X1 on
    // unchanged.
    void CalcAntei();

    // Whether the resultant (E, X1, X2 of CalcAntei) stands on the base: inside both
    // edges, with a triangular contact of at least kLeastContactWidth.
    bool ResultantOnBase() const;

private:
    // B / 6 to 3 decimals: within it the reaction is a trapezoid.
    double MiddleThird() const;
};

} // namespace kelpo
