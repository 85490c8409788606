// The shape figure "形状図" of the embankment conditions: the outline of the wall
// (without its shear key), the surface of the embankment behind it in one of its
// three forms, and the surcharge as rows of load arrows; the trapezoid form also
// carries the dimensions of its berm, slope and height.
#pragma once

#include <string>

#include "report/figures/figure_builder.h"

namespace kelpo {

// Draws the figure from the wall-shape and embankment inputs into one figure
// file and one layout file, the figure centred in a frame of frameWidth by
// frameHeight mm, and gives the layout file's path; "" when the figure cannot be
// built (missing input, nothing to draw, a slope of gradient 1 : 0 or a slope
// without run, no style files, no temporary file, a file error).
std::string MakeZuMorido(const double& frameWidth, const double& frameHeight,
                         const std::string& styleFolder = StyleFolder());

} // namespace kelpo
