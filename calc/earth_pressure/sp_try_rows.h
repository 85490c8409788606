// Records of the trial wedge: the points of its polylines and its trial rows.
#pragma once

#include "model/collection.h"

#include <memory>

namespace kelpo {

// A point of a polyline (m).
struct clsPoint {
    double X = 0;
    double y = 0;
};

// A polyline, its points in the order of increasing x.
class colPolygonalLine : public Collection<clsPoint> {
public:
    using Collection<clsPoint>::Add;
    std::shared_ptr<clsPoint> Add(double dblX, double dblY, long lngIndex = 0, bool blnBefore = false);
};

// One valid trial of the wedge. Angles in degrees, forces in kN/m.
struct clsSpTryOmega {
    double Omega = 0;  // slip-line angle above the horizontal
    double Wq = 0;     // surcharge on the wedge
    double Wsa = 0;    // wedge soil above the water table
    double Wsw = 0;    // submerged wedge soil
    double Ws = 0;     // Wsa + Wsw
    double W = 0;      // Wq + Wsa + Wsw
    double We = 0;     // W / cos(seismic angle)
    double CL = 0;     // cohesion force on the slip line
    double Pa = 0;     // thrust of this trial
    double Beta = 0;   // mean ground slope over the wedge
    double Delta = 0;  // wall friction angle of this trial
};

// The trial rows in the order tried. Add takes the three angles in radians and
// stores them in degrees; Ws and W are derived.
class colSpTryOmega : public Collection<clsSpTryOmega> {
public:
    using Collection<clsSpTryOmega>::Add;
    std::shared_ptr<clsSpTryOmega> Add(double dblOmega, double dblWq, double dblWsa, double dblWsw,
                                       double dblWe, double dblCL, double dblPa, double dblBeta,
                                       double dblDelta, long lngIndex = 0, bool blnBefore = false);
};

} // namespace kelpo
