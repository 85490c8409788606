// The earth-pressure distribution figure of the stability and stem chapters: the
// active earth pressure on the back of the wall for one condition, as a vertical
// pressure diagram placed at the top left of its frame.
#pragma once

#include <string>

#include "report/figures/figure_builder.h"
#include "report/figures/zu_pressure_diagram.h"

namespace kelpo {

// The figure's layer table (30 rows); it keeps its contents until the next fill.
LayerTable& SpTable();

// Fill SpTable for condition 1 (normal) or 2 (seismic) from the earth-pressure
// result of the chosen method: of the stability check (Ant) or of the stem (Tate).
// FigureError for another condition, a missing result or one that does not fit.
void LoadSpTableAnt(long condition);
void LoadSpTableTate(long condition);

// Draws SpTable and writes it as one figure file.
void DrawSpBunpu(double referenceWidth, double pressureScale, double lengthScale);

// Builds the figure for the stability chapter (chapterFlag true) or the stem
// chapter (false) and condition 1 or 2 in a frame of W by H mm. Gives the layout
// file's path, or "" when anything failed.
std::string MakeZuSp(bool chapterFlag, long condition, double W, double H,
                     const std::string& styleFolder = StyleFolder());

} // namespace kelpo
