/*
 * Reduces a layered pressure diagram to its forces, lever arms and moments. clsSpAnt first
 * computes the pressures from the stress and the coefficients already in the layers, while
 * clsSpInp takes the layer pressures as they stand; both then go through Resultants. On a
 * CalcFault, Calc stores the code in Error and the earlier resultants remain.
 */
#include "calc/earth_pressure/sp_diagram.h"

#include "calc/earth_pressure/angles.h"
#include "model/calc_fault.h"
#include "calc/earth_pressure/coulomb_coefficients.h"
#include "model/object_pool.h"

#include <cmath>

namespace kelpo {

using namespace calc_fault;

SpDiagram::SpDiagram() : Pressure_(MakeShared<clsPressure>()) {}

const std::shared_ptr<colSpJiban>& SpDiagram::Jiban() const
{
    // Created on first use, as the constructor makes the Pressure object alone.
    if (!Jiban_)
        Jiban_ = MakeShared<colSpJiban>();
    return Jiban_;
}

void SpDiagram::Resultants()
{
    const double theta = Rad(Jei);
    const double delta = Rad(Delta);

    // Layers of 0.001 m or less stay out of the diagram.
    colPressureLoad& qdi = *Pressure_->Qdi();
    qdi.Clear();
    for (const auto& j : *Jiban()) {
        if (j->h > 0.001)
            qdi.Add(j->EU, j->h, j->PaU, j->PaL);
    }
    Pressure_->WU = ELGL;
    Pressure_->WL = ELCL;
    Pressure_->Calc();
    if (Pressure_->Error() != 0)
        throw CalcFault{Pressure_->Error()};  // the resultant would be stale

    const double ph = Pressure_->p();
    const double y = Pressure_->y();
    const double pv = Finite(std::tan(theta + delta) * ph);
    // On a face with a positive Jei the point of action moves from B toward the front with height:
    // B 3, Jei 10 and y 2 give 2.647.
    const double x = theta > 0 ? B - std::tan(theta) * y : B;
    const double mx = Finite(pv * x);
    // Stored after the last check, so the members belong to one and the same run.
    Ph_ = ph;
    y_ = y;
    My_ = Pressure_->M();
    Pv_ = pv;
    X_ = x;
    Mx_ = mx;
}

void clsSpAnt::Calc()
{
    Error_ = 0;
    try {
        // Q 10 on a layer of 2 m with Gs 18 and coefficient 0.3 gives stresses 10 and 46, hence
        // pressures 3 and 13.8.
        double s = Q;
        for (const auto& j : *Jiban()) {
            const double gh = Finite(j->h * j->Gs);
            const double sL = Finite(s + gh);
            const double pU = Finite(s * j->KaU);
            const double pL = Finite(sL * j->KaL);
            j->GH = gh;
            j->GHU = s;
            j->GHL = sL;
            j->PU = pU;
            j->PL = pL;
            j->PaU = pU;
            j->PaL = pL;
            s = sL;
        }
        Resultants();
    } catch (const CalcFault& f) {
        Error_ = f.code;
    }
}

double clsSpAnt::GetKa(double dblFai, double dblBeta, double dblJei, double dblDelta, double dblTheta) const
{
    return CoulombKa(dblFai, dblBeta, dblJei, dblDelta, dblTheta);
}

void clsSpInp::Calc()
{
    Error_ = 0;
    try {
        Resultants();
    } catch (const CalcFault& f) {
        Error_ = f.code;
    }
}

} // namespace kelpo
