/*
 * Finds where two lines cross by equating their point-slope forms; the angle version only takes
 * the tangent and passes it on to the slope version.
 */
#include "model/geometry.h"

#include <cmath>

namespace kelpo {

bool IntersectLines(double x1, double y1, double x2, double y2, double x3, double y3,
                    double angle, double& x, double& y)
{
    return IntersectLinesWithSlope(x1, y1, x2, y2, x3, y3, std::tan(angle), x, y);
}

bool IntersectLinesWithSlope(double x1, double y1, double x2, double y2, double x3, double y3,
                             double t, double& x, double& y)
{
    x = 0.0;
    y = 0.0;
    double rx = 0.0;
    double ry = 0.0;
    if (std::fabs(x2 - x1) <= 0.001) {
        rx = x1;
        ry = y3 + t * (x1 - x3);
    } else {
        const double m = (y2 - y1) / (x2 - x1);
        if (std::fabs(m - t) < 0.001)
            return false;
        // Solves y1 + m(x - x1) = y3 + t(x - x3) for x. With (0,0), (2,2) and (0,4), t = -1: m =
        // 1, rx = 4 / 2 = 2, ry = 4 - 2 = 2.
        rx = (m * x1 - y1 - t * x3 + y3) / (m - t);
        ry = y3 + t * (rx - x3);
    }
    // Overflow or a non-number in the input is a failed intersection.
    if (!std::isfinite(rx) || !std::isfinite(ry))
        return false;
    x = rx;
    y = ry;
    return true;
}

} // namespace kelpo
