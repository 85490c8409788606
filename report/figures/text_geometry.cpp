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

namespace {

// Whether no normal of an edge of either convex shape separates them; shadows that
// only meet at an end do not overlap. A shape of two points is a segment.
bool ConvexShapesMeet(const std::vector<FigPointEntry>& a, const std::vector<FigPointEntry>& b)
{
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
        const auto first = shadow(a, ax, ay);
        const auto second = shadow(b, ax, ay);
        return first.second <= second.first || second.second <= first.first;
    };
    for (const std::vector<FigPointEntry>* shape : {&a, &b}) {
        const std::vector<FigPointEntry>& s = *shape;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const FigPointEntry& p = s[i];
            const FigPointEntry& q = s[(i + 1) % s.size()];
            const double ex = q.X - p.X;
            const double ey = q.Y - p.Y;
            if (std::hypot(ex, ey) < 1e-9)
                continue; // a repeated vertex has no edge
            if (separates(-ey, ex))
                return false;
        }
    }
    return true;
}

} // namespace

bool BoxMeetsPolygon(const TextBox& b, const std::vector<FigPointEntry>& polygon)
{
    if (polygon.size() < 3)
        return false;
    const std::vector<FigPointEntry> corners{{b.Left + kTouchDepth, b.Bottom + kTouchDepth},
                                             {b.Right - kTouchDepth, b.Bottom + kTouchDepth},
                                             {b.Right - kTouchDepth, b.Top - kTouchDepth},
                                             {b.Left + kTouchDepth, b.Top - kTouchDepth}};
    return ConvexShapesMeet(corners, polygon);
}

bool SegmentMeetsPolygon(double x1, double y1, double x2, double y2, const std::vector<FigPointEntry>& polygon)
{
    if (polygon.size() < 3)
        return false;
    return ConvexShapesMeet({{x1, y1}, {x2, y2}}, polygon);
}

double PointToBox(const TextBox& b, double x, double y)
{
    const FigPointEntry near = NearestOnBox(b, x, y);
    return std::hypot(near.X - x, near.Y - y);
}

} // namespace kelpo
