// Layered earth-pressure diagram with Coulomb's coefficients extended by a seismic
// angle, active (Stat 1) or passive (Stat 2), with its resultant.
//
// Levels in m, unit weights kN/m3, cohesion, stresses and pressures kN/m2, forces
// kN/m, moments kN·m/m; angles in degrees.
#pragma once

#include "calc/earth_pressure/sp_jiban.h"
#include "model/load_toolkit.h"

#include <memory>

namespace kelpo {

class CSpCoulomb {
public:
    CSpCoulomb();

    long Error() const { return Error_; }

    // 1 active, 2 passive; other values are ignored.
    long Stat() const { return Stat_; }
    void Stat(long value);

    double Beta = 0;   // slope angle of the ground surface
    const std::shared_ptr<colSpJiban>& Jiban() const;
    double Q = 0;      // surcharge on the ground surface
    double X = 0;      // lever arm of Pv for Mx
    double ELWU = 0;   // top of the range of the resultant
    double ELWL = 0;   // bottom of that range
    double Jei = 0;    // wall face from the vertical
    double Delta = 0;  // wall friction angle

    double Qd() const { return Qd_; }  // vertical stress at the top from the surcharge
    const std::shared_ptr<clsPressure>& Pressure() const;
    double Pv() const { return Pv_; }
    double Ph() const { return Ph_; }  // resultant of the diagram (horizontal force)
    double Mx() const { return Mx_; }
    double My() const { return My_; }  // moment of the diagram about ELWL

    void Calc();

    // Coefficients; angles in radians (friction, slope, wall face, wall friction,
    // seismic angle). 0 when the arithmetic fails.
    double GetKa(double dblFai, double dblBeta, double dblJei, double dblDelta, double dblTheta) const;
    double GetKp(double dblFai, double dblBeta, double dblJei, double dblDelta, double dblTheta) const;

private:
    void CalcSteps();

    long Error_ = 0;
    long Stat_ = 1;
    mutable std::shared_ptr<colSpJiban> Jiban_;
    double Qd_ = 0;
    mutable std::shared_ptr<clsPressure> Pressure_;
    double Pv_ = 0;
    double Ph_ = 0;
    double Mx_ = 0;
    double My_ = 0;
};

} // namespace kelpo
