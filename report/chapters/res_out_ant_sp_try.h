// The trial-wedge earth-pressure sections of the stability and stem chapters:
// per case the trial wedges around the governing one, the tension-crack depth,
// the governing thrust, the back-figured coefficient, the layer table of the
// pressure diagram and the load table.
#pragma once

#include <vector>

#include "report/chapters/sp_load_table.h"

namespace kelpo {

class clsSpTry;
class clsSpAnt;

// Rows of a trial list of n rows kept around the governing row m (1-based): the
// governing row and its neighbours, three rows where the list has them.
// ReportFailure when m lies outside 1 to n (no governing wedge).
struct KeptTrialRows {
    long First = 0;
    long Last = 0;
};
KeptTrialRows KeepTrialRows(long m, long n);

struct SpTryTrialRow {
    double Omega = 0, Wsa = 0, Wsw = 0, Wq = 0, W = 0, CL = 0, Pa = 0;
    bool Governing = false;
};

struct SpTryLayerRow {
    double h = 0, Gs = 0, GH = 0, GHU = 0, GHL = 0, KaU = 0, PaU = 0, PaL = 0;
};

// What the sections print of one case.
struct SpTryCase {
    std::vector<SpTryTrialRow> TrialRows;
    double Zc = 0, C = 0, Fai = 0, Jei = 0, Pa = 0, Gs = 0, Gsd = 0, Hcw = 0, HcDry = 0, Q1 = 0, Ka = 0;
    long Bunpu = 1;
    double OmegaMax = 0, WMax = 0, CLMax = 0, DeltaMax = 0;
    double WeMax = 0;  // W / cos θk of the governing wedge
    double ThetaK = 0; // seismic angle in degrees
    std::vector<SpTryLayerRow> Layers;
    SpLoadTable Load;
};

// The most layers and pressure pieces a case's tables hold.
inline constexpr long kSpTryMaxLayers = 10;
inline constexpr long kSpTryMaxPieces = 10;

// Copies one case from its trial wedge and layered diagram. ReportFailure without
// a governing wedge or with more layers or pieces than the tables hold.
SpTryCase CollectSpTryCase(const clsSpTry& wedge, const clsSpAnt& diagram, bool chapterFlag);

} // namespace kelpo
