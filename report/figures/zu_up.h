// The uplift figure of the stability chapter: the net uplift on the base of the
// wall for one condition, drawn as a horizontal pressure diagram from the toe
// (left) to the heel (right), with end values, arrows, one chain of piece lengths
// above the diagram and the piece labels ① to ⑳ at the pieces' centroids.
#pragma once

#include <string>

#include "report/figures/base_load_diagram.h"

namespace kelpo {

// Module data of the uplift figure, filled by MakeZuUp and read by the drawing.
struct ZuUpData : BaseLoadScale {
    // Rows of the diagram: 1 EU, 2 EL, 3 h, 4 PU, 5 PL, one per clipped segment.
    BaseLoadTable UpTable{};
};

ZuUpData& ZuUpModule();

// Draws the uplift figure of condition caseNo (1 normal, 2 seismic) in a frame
// W x H mm and gives the layout file's path; "" after any failure.
std::string MakeZuUp(long caseNo, double W, double H, const std::string& styleFolder);
std::string MakeZuUp(long caseNo, double W, double H);

// Draws the module's diagram table into one figure file.
void DrawUpBunpu();

// Centroid in figure mm of a piece (mode 0), of its PU triangle (mode 1) or of
// its PL triangle (mode 2); xa, xb are the X of its ends, pa, pb their
// intensities, the end b carrying PU. Uses the module's pressure scale.
void CalcUpDaikeiG(long mode, double xa, double xb, double pa, double pb, double& gx, double& gy);

} // namespace kelpo
