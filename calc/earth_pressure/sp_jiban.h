// A soil layer of a layered earth-pressure diagram, and the list of layers from the
// top down.
#pragma once

#include "model/collection.h"

#include <memory>

namespace kelpo {

// Levels and heights in m, unit weights kN/m3, stresses and pressures kN/m2,
// angles in degrees.
struct clsSpJiban {
    long No = 0;        // layer number
    double EU = 0;      // elevation of the layer top
    double EL = -100;   // elevation of the layer bottom
    double h = 100;     // thickness
    long Kind = 0;      // layer kind; the Coulomb diagram gives kinds other than 0 no pressure
    double Gs = 18;     // unit weight
    double Fai = 30;    // internal friction angle
    double CU = 0;      // cohesion at the top
    double CL = 0;      // cohesion at the bottom
    double KhU = 0;     // seismic coefficient at the top
    double KhL = 0;     // seismic coefficient at the bottom
    double GH = 0;      // weight of the layer column, Gs * h
    double GHU = 0;     // vertical stress at the top
    double GHL = 0;     // vertical stress at the bottom
    double ZetaU = 0;   // failure-plane angle at the top
    double ZetaL = 0;   // failure-plane angle at the bottom
    double TU = 0;      // seismic angle at the top
    double TL = 0;      // seismic angle at the bottom
    double KaU = 0;     // horizontal pressure coefficient at the top
    double KaL = 0;     // horizontal pressure coefficient at the bottom
    double PU = 0;      // pressure at the top from the coefficient
    double PL = 0;      // pressure at the bottom from the coefficient
    double P1U = 0;
    double P1L = 0;
    double P2U = 0;
    double P2L = 0;
    double PaU = 0;     // intensity of the diagram at the top
    double PaL = 0;     // intensity of the diagram at the bottom
};

class colSpJiban : public Collection<clsSpJiban> {
public:
    using Collection<clsSpJiban>::Add;
    // Creates the layer with EL = dblEU - dblH.
    std::shared_ptr<clsSpJiban> Add(long lngNo, double dblEU, double dblH, long lngKind, double dblGs,
                                    double dblFai, double dblCU, double dblCL, double dblKhU,
                                    double dblKhL, long lngIndex = 0, bool blnBefore = false);
};

} // namespace kelpo
