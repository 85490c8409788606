#include "report/figures/text_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelpo {

TextBox Widened(const TextBox& b, double by)
{
    return {b.Left - by, b.Bottom - by, b.Right + by, b.Top + by};
}

double BoxDistance(const TextBox& a, const TextBox& b)
{
    const double dx = std::max({0.0, b.Left - a.Right, a.Left - b.Right});
    const double dy = std::max({0.0, b.Bottom - a.Top, a.Bottom - b.Top});
    return std::hypot(dx, dy);
}

bool LineCrossesBox(double x1, double y1, double x2, double y2, const TextBox& box, double touch)
{
    const double left = box.Left + touch;
    const double right = box.Right - touch;
    const double bottom = box.Bottom + touch;
    const double top = box.Top - touch;
    if (!(left < right) || !(bottom < top))
        return false;
    // Liang-Barsky: the part t0..t1 of the segment that lies inside the box.
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - bottom, top - y1};
    double t0 = 0.0;
    double t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] <= 0.0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
    }
    return t0 < t1;
}

FigPointEntry NearestOnBox(const TextBox& b, double x, double y)
{
    return {std::clamp(x, b.Left, b.Right), std::clamp(y, b.Bottom, b.Top)};
}

// No axis of the box or normal of the polygon's edges separates them.
bool BoxMeetsPolygon(const TextBox& b, const std::vector<FigPointEntry>& polygon)
{
    if (polygon.size() < 3)
        return false;
    const std::vector<FigPointEntry> corners{{b.Left + kTouchDepth, b.Bottom + kTouchDepth},
                                             {b.Right - kTouchDepth, b.Bottom + kTouchDepth},
                                             {b.Right - kTouchDepth, b.Top - kTouchDepth},
                                             {b.Left + kTouchDepth, b.Top - kTouchDepth}};
    // The shadow of the points on the axis (ax, ay).
    auto shadow = [](const std::vector<FigPointEntry>& points, double ax, double ay) {
        std::pair<double, double> range{INFINITY, -INFINITY};
        for (const FigPointEntry& p : points) {
            const double v = p.X * ax + p.Y * ay;
            range = {std::min(range.first, v), std::max(range.second, v)};
        }
        return range;
    };
    auto separates = [&](double ax, double ay) {
        const auto box = shadow(corners, ax, ay);
        const auto piece = shadow(polygon, ax, ay);
        return box.second <= piece.first || piece.second <= box.first;
    };
    if (separates(1.0, 0.0) || separates(0.0, 1.0))
        return false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const FigPointEntry& a = polygon[i];
        const FigPointEntry& c = polygon[(i + 1) % polygon.size()];
        const double ex = c.X - a.X;
        const double ey = c.Y - a.Y;
        if (std::hypot(ex, ey) < 1e-9)
            continue; // a repeated vertex has no edge
        if (separates(-ey, ex))
            return false;
    }
    return true;
}

} // namespace kelpo
