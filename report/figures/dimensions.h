// Dimension lines and load arrows: whole drawing elements added to the drawing
// buffers in one call, each element at the next number of its table.
//
// Dimension flags, six characters: 1 extension line at A, 2 extension line at B,
// 3 dimension line, 4 arrow at the A end, 5 arrow at the B end ("1" switches a
// part on, anything else or a missing character off); 6 "U" puts the text above
// a horizontal line or left of a vertical one, anything else below or right.
#pragma once

#include <string>

namespace kelpo {

// A horizontal dimension from point A to point B whose line lies at
// base + (level - 1) * DimPitch (Top) or base - (level - 1) * DimPitch (Bottom).
void AddDimensionTop(long pointA, long pointB, double base, long level, const std::string& text,
                     const std::string& flags);
void AddDimensionBottom(long pointA, long pointB, double base, long level, const std::string& text,
                        const std::string& flags);
// A vertical dimension whose line lies at base - (level - 1) * DimPitch (Left) or
// base + (level - 1) * DimPitch (Right); its text reads upwards.
void AddDimensionLeft(long pointA, long pointB, double base, long level, const std::string& text,
                      const std::string& flags);
void AddDimensionRight(long pointA, long pointB, double base, long level, const std::string& text,
                       const std::string& flags);

// A distributed load: a load line `height` above the given point, `length` long,
// to the right (direction above 0, sloping by `angle` radians) or to the left
// (level), with a downward arrow every `spacing` mm from the point on, the last
// strictly inside the length. Line style 1. A spacing that is not above 0 raises
// FigureError.
void AddLoadArrows(long point, double height, double length, long direction, double spacing, double angle);

} // namespace kelpo
