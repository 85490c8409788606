// The wall shape figure "形状図" of the design conditions: the cross-section of
// the wall with its shear key, if any, drawn to scale, with dimension chains in
// whole millimetres on the left, on top and at the bottom.
#pragma once

#include <string>

#include "report/figures/figure_builder.h"

namespace kelpo {

// Draws the figure from the wall-shape and shear-key inputs into one figure file
// and one layout file, the figure centred in a frame of frameWidth by
// frameHeight mm, and gives the layout file's path; "" when the figure cannot be
// built (missing input, zero width or height, no style files, no temporary file,
// a file error).
std::string MakeZuKeijyo(const double& frameWidth, const double& frameHeight,
                         const std::string& styleFolder = StyleFolder());

namespace zu_keijyo {

// Header line 2 of the figure file and title of the layout file.
inline constexpr const char* kShapeTitle = "形状図";
// Lengths up to this (m) are neither dimensioned nor loaded.
inline constexpr double kNegligibleLength = 0.001;
// Line style of the outlines.
inline constexpr long kOutlineStyle = 2;

// Appends the outline points of the wall at scale s (mm per m), numbered 1 to 7
// when the buffers are empty: the toe's bottom and top, the foot of the front
// batter, the front and back ends of the crest, the foot of the back batter at
// the heel, and the heel's bottom. The origin is the toe's bottom corner.
void AddWallOutlinePoints(double h1, double h2, double b1, double b2, double b3, double b4, double s);

// The text of a dimension: the length in m as whole millimetres ("####0").
std::string DimensionMillimetres(double metres);

} // namespace zu_keijyo

} // namespace kelpo
