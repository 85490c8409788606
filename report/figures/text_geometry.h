// The geometry of a figure's text boxes: how far apart two boxes stand, whether a
// line crosses one or a piece of the drawing reaches into it (figure mm, Y up).
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "report/figures/drawing_buffers.h"

namespace kelpo {

// The box a text takes on paper (mm): horizontal texts from their anchor to the right
// and up, vertical ones from their anchor to the left and up.
struct TextBox {
    double Left = 0.0;
    double Bottom = 0.0;
    double Right = 0.0;
    double Top = 0.0;
};

// The box made larger by `by` on every side.
TextBox Widened(const TextBox& b, double by);

// Shortest distance between two boxes (mm); 0 where they touch or overlap.
double BoxDistance(const TextBox& a, const TextBox& b);

// The point of the box nearest to (x, y).
FigPointEntry NearestOnBox(const TextBox& b, double x, double y);

// A line this far inside a text's box (mm) or less only touches it.
inline constexpr double kTouchDepth = 0.04;

// Whether the segment from (x1, y1) to (x2, y2) passes through the inside of the box,
// more than `touch` mm within its edges; a segment that only touches the box, ends on
// its edge or runs along it does not.
bool LineCrossesBox(double x1, double y1, double x2, double y2, const TextBox& box,
                    double touch = kTouchDepth);

// The winding of a polygon: 1 counter-clockwise, -1 clockwise; nothing for fewer than
// three corners or no area.
std::optional<double> PolygonWinding(const std::vector<FigPointEntry>& polygon);

// How far (mm) (x, y) lies inside the edge from q to r of a polygon of that winding;
// negative outside it. The edge is longer than 1e-9 mm.
double DepthInsideEdge(const FigPointEntry& q, const FigPointEntry& r, double x, double y, double winding);

// Whether the box lies wholly inside the convex polygon (either winding); never inside
// a polygon of fewer than three corners.
bool BoxInsidePolygon(const TextBox& box, const std::vector<FigPointEntry>& polygon);

// Whether other pieces border the convex piece all round: every edge of it lies along
// edges of the others over its whole length, so that no way out of it crosses none of
// them.
bool PieceEnclosed(const std::vector<FigPointEntry>& piece,
                   const std::vector<const std::vector<FigPointEntry>*>& others);

// Whether the box, shrunk by kTouchDepth, and the convex polygon share any area.
bool BoxMeetsPolygon(const TextBox& b, const std::vector<FigPointEntry>& polygon);

// Whether the segment from (x1, y1) to (x2, y2) runs more than `depth` mm (> 0) inside
// the convex polygon (either winding): one along its edge, from its corner or across
// the tip of a corner narrower than that does not enter it.
bool SegmentEntersPolygon(double x1, double y1, double x2, double y2, const std::vector<FigPointEntry>& polygon,
                          double depth = kTouchDepth);

// Whether the segments from a1 to a2 and from b1 to b2 cross each other at a point
// inside both (not at an end of either, nor along a common line).
bool SegmentsCross(const FigPointEntry& a1, const FigPointEntry& a2, const FigPointEntry& b1,
                   const FigPointEntry& b2);

// How far (mm) the segment from b1 to b2 runs beside the segment from a1 to a2, parallel
// to it (their directions within `slope`, the sine of the angle between them) at a
// centre spacing above `least` and no more than `most`: the longest such stretch along
// the first, and the least spacing over it. Nothing where they are not parallel.
struct ParallelStretch {
    double Length = 0.0;
    double Spacing = 0.0;
};
ParallelStretch ParallelRun(const FigPointEntry& a1, const FigPointEntry& a2, const FigPointEntry& b1,
                            const FigPointEntry& b2, double least, double most, double slope);

// Shortest distance from (x, y) to the box (mm); 0 inside it.
double PointToBox(const TextBox& b, double x, double y);

// The nearest two points of the segment from (x1, y1) to (x2, y2) and the box: the
// segment's first, the box's second (one point where they meet).
std::pair<FigPointEntry, FigPointEntry> NearestSegmentAndBox(double x1, double y1, double x2, double y2,
                                                             const TextBox& b);

// Shortest distance from the segment from (x1, y1) to (x2, y2) to the box (mm).
double SegmentToBox(const TextBox& b, double x1, double y1, double x2, double y2);

} // namespace kelpo
