// What the trial-wedge drivers share: the working values read from the input groups,
// the set-up of a wedge for one condition, and the triangular or trapezoid diagram
// built from a calculated wedge.
#pragma once

#include "calc/earth_pressure/sp_diagram.h"
#include "calc/earth_pressure/sp_try.h"
#include "model/array1.h"

#include <memory>
#include <string>

namespace kelpo {

class CInpZairyo;

// Working values of both conditions (index 1 normal, 2 seismic).
struct SpTryWorking {
    Array1<double, 2> Delta{};  // wall friction angle (degrees)
    Array1<double, 2> Xq{};
    Array1<double, 2> Q1{};
    Array1<double, 2> Q2{};
    Array1<double, 2> Q3{};
    Array1<double, 2> Hw{};     // water level behind the wall
    Array1<double, 2> Kh{};     // seismic coefficient of the wedge
    double Jei = 0;             // back-face angle (degrees, 2 decimals)
    double Beta = 0;            // embankment slope angle (degrees, 2 decimals; constant slope only)
    double XpWall = 0;          // wedge point x at the underside of the base, from the toe
    double XpStem = 0;          // wedge point x at the stem base, from the stem front
    double H1 = 0;              // elevation of the stem base
    double Height = 0;          // wall top, H1 + H2
};

// Reads the working values from the input groups of the program-wide record. False,
// with the reason, when an input object is missing or a value cannot be formed (stem
// height 0, slope 1 : 0) or when the backfill closes no finite wedge under a
// condition's seismic coefficient (its friction angle less than the slope angle and the
// seismic angle together, for every embankment kind).
bool PrepareSpTry(SpTryWorking& v, std::string* reason);

// Sets every input of the wedge for condition i with its wedge point at (xp, yp).
void FillSpTry(clsSpTry& w, const SpTryWorking& v, int i, double xp, double yp);

// The governing row of a calculated wedge; null when its last Calc failed.
std::shared_ptr<clsSpTryOmega> GoverningRow(const clsSpTry& w);

// Why the last Calc of a wedge failed, in the user's words.
std::string WedgeFailure(const clsSpTry& w);

// Fills and calculates the diagram of a calculated wedge, its bottom at elcl. False
// when the wedge's last Calc failed (no governing row, or no coefficient): its earth
// pressure is then unknown, never 0. The diagram is set up as far as its frame (Q,
// ELGL, ELCL, B, Jei).
bool BuildSpAnt(clsSpAnt& d, const clsSpTry& w, const CInpZairyo& zairyo, double elcl);

// Stores the reason of a failure when the caller asked for it; gives false.
bool SpFail(std::string* reason, const std::string& text);

} // namespace kelpo
