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

// A dimension too short for its arrow heads (see ArrowsOutside) is drawn as a
// draughtsman draws it: each arrow outside its extension line pointing in, on the
// dimension line carried kArrowTailBeyondHead past the head; the two points of those
// pieces follow the six points every dimension adds. Of short spans side by side,
// an outside arrow that would cross the facing arrow of the span before is left out
// (AddUncrossedArrow): that extension line already has a tip on it. Its text, wider than the span,
// gives way beside the span when the figure's texts settle (ResolveTextOverlaps).

// Arrow heads inside a span keep at least this much apart (mm).
inline constexpr double kArrowHeadsApart = 0.5;
// The dimension line reaches this far (mm) beyond an outside arrow's head.
inline constexpr double kArrowTailBeyondHead = 1.0;

// Whether a span of this length (mm) is too short for that many arrow heads (0 to 2)
// inside it.
bool ArrowsOutside(double span, int arrows);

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

// An arrow at the next number of the arrow table, unless its head would cross the
// head of an arrow already drawn with another tip (a value's ordinate next to
// another on a piece too narrow for two heads, an outside arrow facing the outside
// arrow of the short span before): then none, and false.
bool AddUncrossedArrow(long point, long kind, long lineStyle);

// The arrow of a value's ordinate, as AddUncrossedArrow, where its head fits the lines
// drawn so far (HeadFitsArrow): an ordinate too short for the head, or a band thinner
// than it, has none and reads by its value beside it. The figure drops the heads that
// lines drawn afterwards keep from fitting (DropHeadsThatDoNotFit).
bool AddValueArrow(long point, long kind, long lineStyle);

// A distributed load: a load line `height` above the given point, `length` long,
// to the right (direction above 0, sloping by `angle` radians) or to the left
// (level), with a downward arrow every `spacing` mm from the point on, the last
// strictly inside the length. Line style 1. An arrow whose head would cross the head
// of an arrow already drawn (the end of a load beside it) is left out, its shaft too.
// A spacing that is not above 0 raises FigureError.
void AddLoadArrows(long point, double height, double length, long direction, double spacing, double angle);

} // namespace kelpo
