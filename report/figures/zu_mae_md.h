// The toe-slab load distribution figure: for one load case, the net design load
// on the toe slab from the toe (left) to the stem face (right), drawn as the same
// horizontal pressure diagram as the uplift figure, with end values, arrows, one
// chain of piece lengths and the piece labels ① to ⑳ at the pieces' centroids.
#pragma once

#include <string>

#include "report/figures/base_load_diagram.h"

namespace kelpo {

// Module data of the toe-slab load distribution figure.
struct ZuMaeMdData : BaseLoadScale {
    // Rows of the diagram: 1 EU, 2 EL, 3 h, 4 PU, 5 PL, one per clipped segment,
    // from the toe to the stem face.
    BaseLoadTable MaeMdTable{};
};

ZuMaeMdData& ZuMaeMdModule();

// Draws the toe-slab load of load case caseNo (1 to 4) in a frame W x H mm and
// gives the layout file's path; "" after any failure.
std::string MakeZuMaeMd(long caseNo, double W, double H, const std::string& styleFolder);
std::string MakeZuMaeMd(long caseNo, double W, double H);

// Draws the module's diagram table into one figure file.
void DrawMaeMdBunpu();

// Centroid in figure mm of a piece (mode 0), of its PU triangle (mode 1) or of
// its PL triangle (mode 2); xa, xb are the X of its ends, pa, pb their
// intensities, the end a carrying PU. Uses the module's pressure scale.
void CalcMaeMdDaikeiG(long mode, double xa, double xb, double pa, double pb, double& gx, double& gy);

} // namespace kelpo
