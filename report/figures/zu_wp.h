// The water-pressure distribution figure of the stability and stem chapters: the
// residual water pressure on the wall for one condition, as a vertical pressure
// diagram placed at the top left of its frame.
#pragma once

#include <string>

#include "report/figures/figure_builder.h"
#include "report/figures/zu_pressure_diagram.h"

namespace kelpo {

// The figure's layer table (20 rows); it keeps its contents until the next fill.
LayerTable& WpTable();

// Draws WpTable and writes it as one figure file.
void DrawWpBunpu(double referenceWidth, double pressureScale, double lengthScale);

// Builds the figure for the stability chapter (chapterFlag true) or the stem
// chapter (false) and condition 1 (normal) or 2 (seismic) in a frame of W by H mm.
// Gives the layout file's path, or "" when anything failed.
std::string MakeZuWp(bool chapterFlag, long condition, double W, double H,
                     const std::string& styleFolder = StyleFolder());

} // namespace kelpo
