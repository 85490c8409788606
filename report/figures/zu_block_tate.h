// Block-division figure of the stem: the whole wall section, in which only the
// blocks of the stem are labelled "(1)", "(2)", "(3)" (front batter triangle, crest
// rectangle, back batter triangle, as far as they exist), the titles of the
// stem's weight items. The base is drawn and dimensioned but carries no label;
// no soil and no water are drawn.
#pragma once

#include <string>

#include "report/figures/figure_builder.h"

namespace kelpo {

// Draws the figure, writes one figure file and one layout file centred in a frame
// of W by H mm, and gives the layout file's path; "" after any failure (no shape
// input, a zero total width or height, a style file that cannot be read, no
// temporary file left, a file that cannot be written).
std::string MakeZuBlockTate(double W, double H, const std::string& styleFolder = StyleFolder());

} // namespace kelpo
