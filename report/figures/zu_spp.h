// The passive-pressure distribution figure of the stability chapter: the passive
// earth pressure of the soil in front of the wall for one condition, as a vertical
// pressure diagram mirrored to the left of the wall face, placed at the top left of
// its frame.
#pragma once

#include <string>

#include "report/figures/figure_builder.h"
#include "report/figures/zu_pressure_diagram.h"

namespace kelpo {

// The figure's layer table (20 rows); it keeps its contents until the next fill.
LayerTable& SppTable();

// Draws SppTable, mirrored, and writes it as one figure file.
void DrawSppBunpu(double referenceWidth, double pressureScale, double lengthScale);

// Builds the figure for condition 1 (normal) or 2 (seismic) in a frame of W by H
// mm. Gives the layout file's path, or "" when anything failed.
std::string MakeZuSpp(long condition, double W, double H, const std::string& styleFolder = StyleFolder());

} // namespace kelpo
