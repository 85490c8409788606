// Plane geometry shared by the trial wedge and the figures.
#pragma once

namespace kelpo {

// Intersects the line through (x1, y1) and (x2, y2) with the line through (x3, y3)
// of slope tan(angle) (angle in radians). A first line with |x2 - x1| <= 0.001 counts
// as vertical. Lines whose slopes differ by less than 0.001 count as parallel: the
// answer is false and x = y = 0. Any failure of the arithmetic also answers false
// with x = y = 0.
bool IntersectLines(double x1, double y1, double x2, double y2, double x3, double y3,
                    double angle, double& x, double& y);

// The same with the slope tan(angle) given, for callers that intersect many lines with
// one slope.
bool IntersectLinesWithSlope(double x1, double y1, double x2, double y2, double x3, double y3,
                             double slope, double& x, double& y);

} // namespace kelpo
