// The design input of one retaining wall: nine input groups, one per input dialog,
// each a plain record whose defaults are set at construction. One object of each
// group lives in the program-wide record (model/globals.h).
//
// Units: m, kN per metre of wall, kN/m2, kN/m3, degrees, N/mm2. Levels are measured
// up from the bottom of the base, horizontal distances from the toe.
#pragma once

#include "model/input_rows.h"

#include <string>

namespace kelpo {

// Design conditions.
class CInpJyoken {
public:
    bool InpFlg = false;
    std::string Title = "(未定義)"; // design title
    double Kh = 0;                  // design horizontal seismic coefficient
    double N = 6.0;                 // allowable eccentricity B/n, normal
    double Ne = 3.0;                // allowable eccentricity B/n, seismic
    double Fa = 1.5;                // required safety factor against sliding, normal
    double Fae = 1.2;               // required safety factor against sliding, seismic
    double Myu = 0.6;               // base friction coefficient
    double CB = 0;                  // base adhesion (kN/m2)
    long IsPp = 1;                  // passive resistance of the front soil: 1 no, 2 yes
    double D = 1.0;                 // depth to the virtual ground surface in front (m)
};

// Allowable bearing capacity.
class CInpQa {
public:
    bool InpFlg = false;
    long Siji = 1;     // 1 given directly, 2 by the modified Terzaghi formula
    double Qa = 200;   // given allowable bearing capacity, normal (kN/m2)
    double Qae = 300;  // given allowable bearing capacity, seismic (kN/m2)
    double C = 0;      // cohesion of the ground below the base (kN/m2)
    double Fai = 30;   // friction angle of the ground below the base
    double G1 = 19;    // unit weight of the ground below the base level
    double G2 = 10;    // unit weight of the ground above the base level
    double Df = 0;     // embedment depth of the base (m)
};

// Materials: backfill (no suffix), front soil (suffix f), concrete, water.
class CInpZairyo {
public:
    bool InpFlg = false;
    double Gs = 18;
    double Gsat = 19;
    double Gsd = 10;
    double Fai = 30;
    double C = 0;
    double Gsf = 18;
    double Gsdf = 10;
    double Gsatf = 19;
    double Faif = 30;
    double Cf = 0;
    double Gc = 23;      // concrete unit weight
    double Sck = 24;     // concrete design strength (N/mm2)
    double Sca = 5.5;    // allowable bending compressive stress, normal
    double Scat = 0.3;   // allowable bending tensile stress, normal
    double Tca = 0.39;   // allowable shear stress, normal
    // The seismic allowances are one and a half times the normal ones.
    double Scae = Sca * 1.5;
    double Scate = Scat * 1.5;
    double Tcae = Tca * 1.5;
    double Gw = 10;      // unit weight of water
};

// Wall shape and water levels.
class CInpKeijyo {
public:
    bool InpFlg = false;
    double H1 = 0;   // base slab height
    double H2 = 1;   // stem height above the base slab
    double B1 = 0;   // toe length in front of the stem
    double B2 = 1;   // front batter run of the stem
    double B3 = 1;   // crest width
    double B4 = 1;   // back batter run of the stem
    double Hwf = 0;  // front water level, normal
    double Hwb = 0;  // back water level, normal
    double Hwfe = 0; // front water level, seismic
    double Hwbe = 0; // back water level, seismic
    double Hs = 0;   // height of the front soil
};

// Embankment behind the wall and surcharge.
class CInpMorido {
public:
    bool InpFlg = false;
    long Morido = 1;   // 1 horizontal, 2 constant slope, 3 trapezoid
    double N = 999.9;  // slope 1 : N (999.9 stands for horizontal)
    double X = 0;      // surcharge position, normal
    double Q = 10;     // surcharge, normal
    double xe = 0;     // surcharge position, seismic
    double Qe = 0;     // surcharge, seismic
    double X1 = 0;     // trapezoid: wall back to start of the embankment
    double X2 = 0;     // trapezoid: horizontal width of the slope
    double Ho = 0;     // trapezoid: embankment height
    double Q1 = 0;
    double Q2 = 0;
    double Q3 = 10;
    double Q1e = 0;
    double Q2e = 0;
    double Q3e = 0;
};

// Shear key under the base.
class CInpTokki {
public:
    bool InpFlg = false;
    long IsTokki = 0;  // 0 none, 1 a shear key under the base
    double X = 0;      // distance from the front of the wall to the key (B5)
    double B = 0;      // key width (B6)
    double h = 0;      // key height (H3)
    double Fai = 35;   // friction angle of the foundation ground, plane 1
    double C = 0;      // cohesion of the foundation ground, plane 1
    double Myu = 0.6;  // base friction coefficient, plane 2
    double CB = 0;     // adhesion, plane 2
};

// Earth-pressure method.
class CInpSpMethod {
public:
    bool InpFlg = false;
    long Method = 1;    // 1 trial wedge, 2 given distributions
    long DeltaSW = 1;   // wall friction: 1 per the standard, 2 the given Delta1/Delta2
    double Delta1 = 0;  // given wall friction angle, normal
    double Delta2 = 0;  // given wall friction angle, seismic
    long Bunpu = 1;     // 1 triangular, 2 trapezoid with surcharge, 3 non-linear
    long KiridoSW = 0;  // 1 consider a cut-slope face
    double X = 0;       // position of the cut-slope boundary
    double THT = 35;    // gradient of the cut slope
    double Fai = 40;    // friction angle on the cut-slope boundary
};

// A given earth-pressure distribution of one condition.
class CInpSp {
public:
    bool InpFlg = false;
    double Xp = 0;     // distance from the toe to the pressure face
    double h = 0;      // height of the top of the pressure face
    double Jei = 0;    // inclination of the pressure face
    double Delta = 0;  // wall friction angle
    colInpSpPa Pa;     // layers from the top of the face downward
};

// Other external loads.
class CInpSonota {
public:
    bool InpFlg = false;
    colInpSonota Gairyoku;
};

// Replaces every input group in the program-wide record by a fresh object with its
// defaults (InpSp entries 1 and 2 are distinct objects). Always gives true.
bool ResetInputData();

} // namespace kelpo
