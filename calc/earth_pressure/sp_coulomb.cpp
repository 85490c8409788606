/*
 * Walks the layers from the top down, carrying the vertical stress along, and multiplies it by a
 * Coulomb coefficient to get the pressures at each layer's top and bottom. These pressures then
 * load the Pressure object, whose resultant supplies the forces and moments. Intermediate values
 * are rounded and used on in rounded form, so moving a rounding step changes the results. A
 * CalcFault ends the run with its code in Error, while layers already finished keep their new
 * values.
 */
#include "calc/earth_pressure/sp_coulomb.h"

#include "calc/earth_pressure/angles.h"
#include "model/calc_fault.h"
#include "calc/earth_pressure/coulomb_coefficients.h"
#include "model/object_pool.h"

#include <cmath>

namespace kelpo {

using namespace calc_fault;

CSpCoulomb::CSpCoulomb()
    : Jiban_(MakeShared<colSpJiban>()), Pressure_(MakeShared<clsPressure>())
{
}

void CSpCoulomb::Stat(long value)
{
    if (value == 1 || value == 2)
        Stat_ = value;
}

const std::shared_ptr<colSpJiban>& CSpCoulomb::Jiban() const
{
    if (!Jiban_)
        Jiban_ = MakeShared<colSpJiban>();
    return Jiban_;
}

const std::shared_ptr<clsPressure>& CSpCoulomb::Pressure() const
{
    if (!Pressure_)
        Pressure_ = MakeShared<clsPressure>();
    return Pressure_;
}

double CSpCoulomb::GetKa(double dblFai, double dblBeta, double dblJei, double dblDelta, double dblTheta) const
{
    return CoulombKa(dblFai, dblBeta, dblJei, dblDelta, dblTheta);
}

double CSpCoulomb::GetKp(double dblFai, double dblBeta, double dblJei, double dblDelta, double dblTheta) const
{
    return CoulombKp(dblFai, dblBeta, dblJei, dblDelta, dblTheta);
}

void CSpCoulomb::Calc()
{
    Error_ = 0;
    try {
        CalcSteps();
    } catch (const CalcFault& f) {
        Error_ = f.code;
    }
}

void CSpCoulomb::CalcSteps()
{
    const double beta = Rad(Beta);
    const double alpha = Rad(Jei);
    const double delta = Rad(Delta);

    // Spreads the surcharge over the sloping surface: Q 10 with Beta 20 and Jei 0 gives 10 / cos
    // 20 = 10.64.
    Qd_ = Round(Div(std::cos(alpha) * Q, std::cos(alpha - beta)), 2);
    double s = Qd_;

    for (const auto& j : *Jiban()) {
        const double gh = Round(j->Gs * j->h, 2);
        const double sL = s + gh;
        // Layers of another Kind keep the pressures they came with, yet their weight still counts
        // for the layers below.
        if (j->Kind == 0) {
            const double phi = Rad(j->Fai);
            const double cU = j->CU;
            const double cL = j->CL;
            // The seismic angle is the arctangent of the coefficient: 0.15 gives 8.53 degrees. Top
            // and bottom are treated separately because their coefficients can differ.
            const double tU = Round(Deg(std::atan(j->KhU)), 2);
            const double tL = Round(Deg(std::atan(j->KhL)), 2);
            const double thetaU = Rad(tU);
            const double thetaL = Rad(tL);
            // Results stay in locals until the arithmetic has succeeded, so a failure leaves no
            // layer half updated. The slip angles remain 0 in the passive case.
            double kU = 0, kL = 0, zU = 0, zL = 0, pU = 0, pL = 0;
            if (Stat_ == 2) {
                // The cosine puts the horizontal share into the coefficient itself, so the
                // pressures below are already horizontal.
                kU = Round(std::cos(delta + alpha) * GetKp(phi, beta, alpha, delta, thetaU), 4);
                kL = Round(std::cos(delta + alpha) * GetKp(phi, beta, alpha, delta, thetaL), 4);
                // Cohesion adds to the passive pressure: stress 20, coefficient 3 and cohesion 5
                // give 60 + 17.32 = 77.32.
                pU = Round(Finite(s * kU + 2 * cU * Sqrt(kU)), 2);
                pL = Round(Finite(sL * kL + 2 * cL * Sqrt(kL)), 2);
            } else {
                zU = Round(Deg(CoulombOmega(phi, beta, alpha, delta, thetaU)), 1);
                kU = Round(std::cos(delta + alpha) * GetKa(phi, beta, alpha, delta, thetaU), 4);
                zL = Round(Deg(CoulombOmega(phi, beta, alpha, delta, thetaL)), 1);
                kL = Round(std::cos(delta + alpha) * GetKa(phi, beta, alpha, delta, thetaL), 4);
                pU = Round(Finite(s * kU), 2);
                pL = Round(Finite(sL * kL), 2);
            }
            j->TU = tU;
            j->TL = tL;
            j->ZetaU = zU;
            j->ZetaL = zL;
            j->KaU = kU;
            j->KaL = kL;
            j->PU = pU;
            j->PaU = pU;
            j->PL = pL;
            j->PaL = pL;
        }
        j->GH = gh;
        j->GHU = s;
        j->GHL = sL;
        // The stress at this bottom is the stress at the next top.
        s = sL;
    }

    clsPressure& pr = *Pressure();
    colPressureLoad& qdi = *pr.Qdi();
    // The Pressure object outlives a run, so loads of an earlier one must go first.
    qdi.Clear();
    for (const auto& j : *Jiban()) {
        // Layers of 0.001 m or less add no load, though their weight was counted above.
        if (j->h > 0.001)
            qdi.Add(j->EU, j->h, j->PaU, j->PaL);
    }
    pr.WU = ELWU;
    pr.WL = ELWL;
    pr.Calc();

    // A resultant of 50 with Delta 20 gives Pv 18.20; with X 1.2 the moment, taken from the
    // rounded force, is 21.84.
    const double pv = Round(pr.p() * std::tan(delta), 2);
    const double mx = Round(pv * X, 2);
    Pv_ = pv;
    Ph_ = pr.p();
    Mx_ = mx;
    My_ = pr.M();
}

} // namespace kelpo
