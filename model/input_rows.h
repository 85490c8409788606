// Row records of the input groups that carry lists, and their collections.
#pragma once

#include "model/collection.h"
#include "model/object_pool.h"

#include <memory>
#include <string>

namespace kelpo {

// One layer of a given earth-pressure distribution, from the top of the face down.
class clsInpSpPa {
public:
    double h = 0;     // thickness of the layer (m)
    double Delta = 0; // kept by the input data file only; the dialog stores 0
    double PU = 0;    // horizontal earth pressure at the top of the layer (kN/m2)
    double PL = 0;    // horizontal earth pressure at the bottom of the layer (kN/m2)
};

class colInpSpPa : public Collection<clsInpSpPa> {
public:
    using Collection<clsInpSpPa>::Add;

    std::shared_ptr<clsInpSpPa> Add(double dblH, double dblDelta, double dblPU, double dblPL,
                                    long lngIndex = 0, bool blnBefore = false)
    {
        auto item = MakeShared<clsInpSpPa>();
        item->h = dblH;
        item->Delta = dblDelta;
        item->PU = dblPU;
        item->PL = dblPL;
        return Collection<clsInpSpPa>::Add(item, lngIndex, blnBefore);
    }
};

// One other external load.
class clsInpSonota {
public:
    std::string Name;  // label of its load item
    double Pv = 0;     // vertical force, downward positive (kN/m)
    double Ph = 0;     // horizontal force, toward the front of the wall positive (kN/m)
    double X = 0;      // distance of the vertical force from the toe (m)
    double y = 0;      // height of the horizontal force above the base bottom (m)
    long Tekiyou = 0;  // 0 normal only, 1 seismic only, 2 both
};

class colInpSonota : public Collection<clsInpSonota> {
public:
    using Collection<clsInpSonota>::Add;

    std::shared_ptr<clsInpSonota> Add(const std::string& strName, double dblPV, double dblPH,
                                      double dblX, double dblY, long lngTekiyou,
                                      long lngIndex = 0, bool blnBefore = false)
    {
        auto item = MakeShared<clsInpSonota>();
        item->Name = strName;
        item->Pv = dblPV;
        item->Ph = dblPH;
        item->X = dblX;
        item->y = dblY;
        item->Tekiyou = lngTekiyou;
        return Collection<clsInpSonota>::Add(item, lngIndex, blnBefore);
    }
};

} // namespace kelpo
