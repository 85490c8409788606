// The toe-slab design-load figure: for one load case, the outline of the wall
// body at the top and, stacked below it at the same length scale and aligned at
// the toe, one diagram for every load layer of the toe slab and a last one of
// their sum over the toe slab ("設計荷重").
#pragma once

#include <string>

#include "model/array1.h"

namespace kelpo {

// One load row: its name and up to 20 segments (B, QL, QR) from the toe.
struct MaeLdRow {
    std::string Name;
    long Count = 0;
    Array1<Array1<double, 3>, 20> Q{};
};

// Module data of the toe-slab design-load figure.
struct ZuMaeLdData {
    double H1 = 0.0;
    double H2 = 0.0;
    double WallHeight = 0.0; // H1 + H2
    double B1 = 0.0;
    double B2 = 0.0;
    double B3 = 0.0;
    double B4 = 0.0;
    double BaseWidth = 0.0; // B1 + B2 + B3 + B4
    Array1<MaeLdRow, 5> MaeLdTable{};
    long RowCount = 0;
    double Scale = 0.0;     // mm per m, body and load rows
    double LoadScale = 0.0; // mm per kN/m², all load rows
    double FrameWidth = 0.0; // mm
};

ZuMaeLdData& ZuMaeLdModule();

// Draws the design loads of load case caseNo (1 to 4) in a frame W x H mm and
// gives the layout file's path; "" after any failure. W and H are not changed.
std::string MakeZuMaeLd(long caseNo, double& W, double& H, const std::string& styleFolder);
std::string MakeZuMaeLd(long caseNo, double& W, double& H);

// Draws the outline of the wall body into one figure file.
void DrawKutai();

// Draws load row `row` (1 to the row count) into one figure file.
void DrawSekkeiKajyu(long row);

} // namespace kelpo
