// Shear-key check of one load case: the sliding resistance through the ground in front
// of the key (plane 1) and along the base behind it (plane 2), the force the key takes
// and the stress check of its root section.
#pragma once

#include "calc/stability/stress.h"
#include "model/object_pool.h"

#include <memory>

namespace kelpo {

// The horizontal force on the shear key above which its sliding factor is computed;
// at or below it the factor is taken as 99.99.
inline constexpr double kSlidingForceOnKey = 0.001;

class CTokki {
public:
    static constexpr long ErrCannotJudge = 999; // no reaction and no base width to place it

    long Error = 0;
    // Horizontal force to be resisted; a value of 0 or less is ignored.
    double Ho() const { return ho_; }
    void SetHo(double value)
    {
        if (value > 0)
            ho_ = value;
    }
    double X = 0;    // distance from the toe to the key (m)
    double B = 1000; // width of the key along the base (m)
    double h = 500;  // height of the key (m)
    double Fai = 0;  // friction angle of the ground on plane 1 (degrees)
    double C = 0;    // cohesion of the ground on plane 1
    double Myu = 0;  // friction coefficient of the base on plane 2
    double Q1 = 0;   // ground reaction at the toe
    double Q2 = 0;   // ground reaction at the other end of the contact
    double Bd = 0;   // width of the contact
    double Fka = 0;  // required safety factor against sliding
    // Width of the whole base: places a reaction that lies at the heel side, which
    // runs from 0 at Bt - Bd up to Q2 at the heel.
    double Bt = 0;

    double L1 = 0; // length of plane 1
    double L2 = 0; // length of plane 2
    double Q3 = 0; // ground reaction at the key
    double R1 = 0; // vertical reaction on plane 1
    double R2 = 0; // vertical reaction on plane 2
    double Hk = 0; // sliding resistance with the key
    double Fk = 0;
    bool HanteiFk = false;
    double YudoFk = 0;
    double Ht = 0; // horizontal force taken by the key
    double Mt = 0; // moment at the key's root

    // The stress check of the key's root section; made on first use.
    const std::shared_ptr<CStress>& Stress()
    {
        if (!stress_)
            stress_ = MakeShared<CStress>();
        return stress_;
    }
    const std::shared_ptr<CStress>& StressIfMade() const { return stress_; }

    void Calc();

private:
    double ho_ = 0;
    std::shared_ptr<CStress> stress_;
};

// Step of the calculation run: one CTokki per load case in ResTokki when the wall has
// a key. Throws StepFailure when a case cannot be checked.
void CalcTokki();

} // namespace kelpo
