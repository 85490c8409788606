// Residual water pressure: the difference of the back and the front water level acting
// on the back of the wall, integrated over a range of levels.
#pragma once

#include "model/pressure.h"

namespace kelpo {

class clsRWp {
public:
    long Error = 0;
    double ELLWL = 0; // front water level (the lower one)
    double ELRWL = 0; // back water level
    double Gw = 10.1; // unit weight of water
    double ELGL = 0;  // top of the integrated range
    double ELDL = 0;  // bottom of the range; moments are taken about it
    double DH = 0;    // ELRWL - ELLWL, 2 decimals
    double Pw = 0;    // |DH| * Gw, 2 decimals
    clsPressure Pressure;

    void Calc();
};

// Step of the calculation run: fills ResRWp (1 normal, 2 seismic) for the whole wall,
// from the crest down to the base bottom. Throws StepFailure on a missing input or a
// failed integration.
void CalcRWp();

} // namespace kelpo
