// Depth rows of the non-linear earth-pressure distribution: the wall-top row, then one
// row per trial wedge from the top down.
#pragma once

#include "model/collection.h"

#include <memory>

namespace kelpo {

struct clsSpTryPhi {
    double y = 0;         // elevation of the wedge point of this step (m, 3 decimals)
    double h = 0;         // height of the slice above it (m)
    double Omega = 0;     // slip-line angle of the governing trial (degrees)
    double W = 0;         // weight of that wedge, soil and surcharge (kN/m)
    double CL = 0;        // cohesion force on its slip line (kN/m)
    double Pa = 0;        // its thrust (kN/m)
    double Pah = 0;       // horizontal component of Pa (kN/m, 2 decimals)
    double DeltaPah = 0;  // growth of Pah over the previous row (kN/m)
    double phi = 0;       // horizontal pressure on the slice (kN/m2, 2 decimals)
};

class colSpTryPhi : public Collection<clsSpTryPhi> {
public:
    using Collection<clsSpTryPhi>::Add;
    std::shared_ptr<clsSpTryPhi> Add(double dblY, double dblH, double dblOmega, double dblW,
                                     double dblCL, double dblPa, double dblPah, double dblDeltaPah,
                                     double dblPhi, long lngIndex = 0, bool blnBefore = false);
};

} // namespace kelpo
