/*
 * Turns the values of one depth step into a row of the distribution, storing them as given, with
 * no rounding or conversion.
 */
#include "calc/earth_pressure/sp_try_phi.h"

#include "model/object_pool.h"

namespace kelpo {

std::shared_ptr<clsSpTryPhi> colSpTryPhi::Add(double dblY, double dblH, double dblOmega, double dblW,
                                              double dblCL, double dblPa, double dblPah,
                                              double dblDeltaPah, double dblPhi, long lngIndex,
                                              bool blnBefore)
{
    auto r = MakeShared<clsSpTryPhi>();
    r->y = dblY;
    r->h = dblH;
    r->Omega = dblOmega;
    r->W = dblW;
    r->CL = dblCL;
    r->Pa = dblPa;
    r->Pah = dblPah;
    r->DeltaPah = dblDeltaPah;
    r->phi = dblPhi;
    // lngIndex and blnBefore go unchanged to the base Add, which decides the position.
    return Collection<clsSpTryPhi>::Add(r, lngIndex, blnBefore);
}

} // namespace kelpo
