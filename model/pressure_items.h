// Load segments and resultant pieces of a piecewise-linear distributed load, and their
// collections.
#pragma once

#include "model/collection.h"
#include "model/object_pool.h"

#include <memory>

namespace kelpo {

// A linear load segment along the elevation axis: PU at EU falling or rising to PL at
// EL. Intensities carry a sign.
class clsPressureLoad {
public:
    double EU = 0; // elevation of the top
    double EL = 0; // elevation of the bottom
    double h = 0;  // height, positive
    double PU = 0; // intensity at the top
    double PL = 0; // intensity at the bottom
};

class colPressureLoad : public Collection<clsPressureLoad> {
public:
    using Collection<clsPressureLoad>::Add;

    // Makes a segment of height dblH under the top dblEU; its EL is dblEU - dblH.
    std::shared_ptr<clsPressureLoad> Add(double dblEU, double dblH, double dblPU, double dblPL,
                                         long lngIndex = 0, bool blnBefore = false)
    {
        auto item = MakeShared<clsPressureLoad>();
        item->EU = dblEU;
        item->h = dblH;
        item->PU = dblPU;
        item->PL = dblPL;
        item->EL = dblEU - dblH;
        return Collection<clsPressureLoad>::Add(item, lngIndex, blnBefore);
    }
};

// One rectangle or triangle piece of a clipped segment.
class clsPressureDetail {
public:
    long Section = 0; // 0 rectangle, 1 top triangle, 2 bottom triangle
    double p = 0;     // intensity of the piece
    double y = 0;     // height of the segment's bottom above the bottom of the range
    double h = 0;     // height of the segment
    double Pi = 0;    // resultant of the piece
    double Yi = 0;    // height of the piece's resultant above the bottom of the range
    double Mi = 0;    // moment of the piece about the bottom of the range
};

class colPressureDetail : public Collection<clsPressureDetail> {
public:
    using Collection<clsPressureDetail>::Add;

    std::shared_ptr<clsPressureDetail> Add(long lngSection, double dblP, double dblY, double dblH,
                                           double dblPi, double dblYi, double dblMi,
                                           long lngIndex = 0, bool blnBefore = false)
    {
        auto item = MakeShared<clsPressureDetail>();
        item->Section = lngSection;
        item->p = dblP;
        item->y = dblY;
        item->h = dblH;
        item->Pi = dblPi;
        item->Yi = dblYi;
        item->Mi = dblMi;
        return Collection<clsPressureDetail>::Add(item, lngIndex, blnBefore);
    }
};

} // namespace kelpo
