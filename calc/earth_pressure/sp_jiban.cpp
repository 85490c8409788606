/*
 * Creates soil layers for the diagram list, deriving the bottom level from the top level and the
 * thickness.
 */
#include "calc/earth_pressure/sp_jiban.h"

#include "model/object_pool.h"

namespace kelpo {

std::shared_ptr<clsSpJiban> colSpJiban::Add(long lngNo, double dblEU, double dblH, long lngKind,
                                            double dblGs, double dblFai, double dblCU, double dblCL,
                                            double dblKhU, double dblKhL, long lngIndex, bool blnBefore)
{
    // Fields without a parameter, such as KaU and KaL, keep 0 until they are set on the stored
    // layer.
    auto j = MakeShared<clsSpJiban>();
    j->No = lngNo;
    j->EU = dblEU;
    j->EL = dblEU - dblH;
    j->h = dblH;
    j->Kind = lngKind;
    j->Gs = dblGs;
    j->Fai = dblFai;
    j->CU = dblCU;
    j->CL = dblCL;
    j->KhU = dblKhU;
    j->KhL = dblKhL;
    return Collection<clsSpJiban>::Add(j, lngIndex, blnBefore);
}

} // namespace kelpo
