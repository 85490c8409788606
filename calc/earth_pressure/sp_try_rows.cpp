/*
 * Creates polyline points and trial rows from plain values and hands them to the base collection,
 * which places them by lngIndex and blnBefore.
 */
#include "calc/earth_pressure/sp_try_rows.h"

#include "calc/earth_pressure/angles.h"
#include "model/object_pool.h"

namespace kelpo {

std::shared_ptr<clsPoint> colPolygonalLine::Add(double dblX, double dblY, long lngIndex, bool blnBefore)
{
    auto p = MakeShared<clsPoint>();
    p->X = dblX;
    p->y = dblY;
    return Collection<clsPoint>::Add(p, lngIndex, blnBefore);
}

std::shared_ptr<clsSpTryOmega> colSpTryOmega::Add(double dblOmega, double dblWq, double dblWsa,
                                                  double dblWsw, double dblWe, double dblCL,
                                                  double dblPa, double dblBeta, double dblDelta,
                                                  long lngIndex, bool blnBefore)
{
    auto r = MakeShared<clsSpTryOmega>();
    // Callers pass radians but rows hold degrees, so a stored angle needs Rad before it goes into
    // a sine or cosine.
    r->Omega = Deg(dblOmega);
    r->Wq = dblWq;
    r->Wsa = dblWsa;
    r->Wsw = dblWsw;
    // Both sums are formed here so that they match their parts.
    r->Ws = dblWsa + dblWsw;
    r->W = dblWq + dblWsa + dblWsw;
    r->We = dblWe;
    r->CL = dblCL;
    r->Pa = dblPa;
    r->Beta = Deg(dblBeta);
    r->Delta = Deg(dblDelta);
    return Collection<clsSpTryOmega>::Add(r, lngIndex, blnBefore);
}

} // namespace kelpo
