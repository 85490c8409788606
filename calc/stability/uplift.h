// Uplift: the water pushing up on the base bottom less the water weighing on the toe
// and on the battered faces, as load layers along the base (ResUpLd) and their
// integral (ResUp: p the net upward force, M its moment about the toe).
#pragma once

#include <vector>

#include "model/input_groups.h"

namespace kelpo {

// Step of the calculation run for both conditions. Throws StepFailure on a missing
// input, a zero stem height, or a failed superposition or integration.
void CalcUp();

// Which stretch of the base a segment of the downward water layer covers.
enum class UpliftStretch {
    Toe,       // the water over the toe (or over the front soil), uniform
    FrontFace, // the water over the front face, falling to 0 at the water line
    Middle,    // no water load (also the one segment of a wall without water on it)
    BackFace,  // the water over the back face, rising from 0 to its depth at the heel
};

// One segment of the downward layer, from the toe on (intensities downward negative).
struct UpliftDownSegment {
    UpliftStretch Stretch = UpliftStretch::Middle;
    double Width = 0;
    double Left = 0;
    double Right = 0;
};

// The water of one condition from which CalcUp builds that condition's layers, with
// the widths along the base measured from the toe.
struct UpliftWater {
    double Gw = 0;
    double Hwf = 0;   // front water level (above the base bottom)
    double Hwb = 0;   // back water level
    double B = 0;     // base width
    double Lev = 0;   // level from which the free water in front stands
    double Df = 0;    // depth of the free water in front above Lev, 0 when below it
    double Db = 0;    // depth of the water behind above the top of the base, 0 when below it
    double Xt = 0;    // where the front face stands at Lev: the width of uniform front water
    double WFront = 0; // width of the front face under the front water
    double WBack = 0;  // width of the back face under the back water
    std::vector<UpliftDownSegment> Down; // the layer "下向き", toe to heel

    double UpToe() const { return Gw * Hwf; }  // water pressure on the base bottom at the toe
    double UpHeel() const { return Gw * Hwb; } // and at the heel
    double DownLength() const;                 // length of the layer "下向き"
};

// The water of condition 1 (normal) or 2 (seismic) of shape k. Throws nothing: a
// zero stem height gives non-finite widths, which CalcUp refuses.
UpliftWater UpliftWaterOf(const CInpKeijyo& k, double Gw, int condition);

} // namespace kelpo
