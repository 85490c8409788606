/*
 * Answers how upright boxes, line segments and polygons lie to one another in the plane: distance,
 * crossing, overlap, containment and running side by side. Every function works from its arguments
 * alone and changes none of them, so there is no shared state and no order of calls. Segments meet
 * boxes through one clipping routine, which takes the box without its edges for crossings and with
 * them for the nearest pair, from which the distance follows. The polygon tests turn away what
 * lies beside the polygon's bounds first, then go edge by edge, and they rely on the polygon being
 * convex. Only the test for an enclosed piece compares edges with edges and needs no convex shape.
 */
#include "report/figures/text_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace kelpo {

// A negative `by` shrinks the box. Nothing keeps its sides from passing each other then: a box 2
// wide taken in by 1.5 ends with Left greater than Right.
TextBox Widened(const TextBox& b, double by)
{
    return {b.Left - by, b.Bottom - by, b.Right + by, b.Top + by};
}

// The gap is taken along each axis, zero where the boxes overlap on it, and the two are joined as
// the legs of a right triangle. Boxes 0..4 by 0..2 and 7..9 by 6..8 have gaps 3 and 4, so they
// stand 5 apart. Boxes that touch or overlap give 0, which tells nothing of how deep the overlap
// is.
double BoxDistance(const TextBox& a, const TextBox& b)
{
    const double dx = std::max({0.0, b.Left - a.Right, a.Left - b.Right});
    const double dy = std::max({0.0, b.Bottom - a.Top, a.Bottom - b.Top});
    return std::hypot(dx, dy);
}

namespace {

// The part t0..t1 of the segment from (x1, y1) to (x2, y2) that lies in the box from
// (left, bottom) to (right, top) (Liang-Barsky); with `closed`, on its edges too.
// Nothing where no part does.
std::optional<std::pair<double, double>> ClipToBox(double x1, double y1, double x2, double y2, double left,
                                                   double bottom, double right, double top, bool closed)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // For the sides left, right, bottom and top in turn, the point at parameter t is within the
    // side when p * t <= q. A negative p means the segment is coming in across that side, a
    // positive one that it is going out.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - bottom, top - y1};
    double t0 = 0.0;
    double t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this side stays at one distance from it, so q alone decides, and
        // the division below is kept from a zero. One lying exactly on the side has q = 0: out for
        // the open box, in for the closed one.
        if (p[i] == 0.0) {
            if (closed ? q[i] < 0.0 : q[i] <= 0.0)
                return std::nullopt;
            continue;
        }
        // Entries raise t0 and exits lower t1. From (0, 0) to (10, 0) against a box spanning x
        // from 2 to 6, the left side gives -2 / -10 = 0.2 and the right side 6 / 10 = 0.6.
        const double r = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
    }
    // A single shared point, t0 equal to t1, counts only for the closed box; the open one needs a
    // stretch of some length.
    if (closed ? t0 <= t1 : t0 < t1)
        return std::pair{t0, t1};
    return std::nullopt;
}

} // namespace

// The box is taken in by `touch` on each side first, so a line that reaches no deeper than that
// does not count as crossing.
bool LineCrossesBox(double x1, double y1, double x2, double y2, const TextBox& box, double touch)
{
    const double left = box.Left + touch;
    const double right = box.Right - touch;
    const double bottom = box.Bottom + touch;
    const double top = box.Top - touch;
    // A box no wider or no higher than twice `touch` has nothing left to cross.
    if (!(left < right) || !(bottom < top))
        return false;
    return ClipToBox(x1, y1, x2, y2, left, bottom, right, top, false).has_value();
}

// A point already in the box comes back unchanged. The box must have its sides in order, as
// std::clamp requires.
FigPointEntry NearestOnBox(const TextBox& b, double x, double y)
{
    return {std::clamp(x, b.Left, b.Right), std::clamp(y, b.Bottom, b.Top)};
}

namespace {

// Whether no normal of an edge of either convex shape separates them; shadows that
// only meet at an end do not overlap. A shape of two points is a segment.
bool ConvexShapesMeet(std::span<const FigPointEntry> a, std::span<const FigPointEntry> b)
{
    // The shadow of the points on the axis (ax, ay).
    auto shadow = [](std::span<const FigPointEntry> points, double ax, double ay) {
        std::pair<double, double> range{INFINITY, -INFINITY};
        for (const FigPointEntry& p : points) {
            const double v = p.X * ax + p.Y * ay;
            range = {std::min(range.first, v), std::max(range.second, v)};
        }
        return range;
    };
    // The axis need not have unit length: both shadows are stretched alike, and only their order
    // is compared.
    auto separates = [&](double ax, double ay) {
        const auto first = shadow(a, ax, ay);
        const auto second = shadow(b, ax, ay);
        return first.second <= second.first || second.second <= first.first;
    };
    // Two convex shapes that lie apart can be parted along an edge of one of them, so the edge
    // normals of both are enough to try. With a notched polygon the answer may be that they meet
    // although the box lies in the notch.
    for (const std::span<const FigPointEntry> s : {a, b}) {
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

// The box is taken in by kTouchDepth on each side, so one that merely rests against the polygon
// does not meet it.
bool BoxMeetsPolygon(const TextBox& b, const std::vector<FigPointEntry>& polygon)
{
    if (polygon.size() < 3)
        return false;
    // The box's own edges are among the normals: where the bounds of the two lie apart
    // across one of them, they do not meet.
    const double left = b.Left + kTouchDepth;
    const double right = b.Right - kTouchDepth;
    const double bottom = b.Bottom + kTouchDepth;
    const double top = b.Top - kTouchDepth;
    // This shortcut must give the same answer as the full test. There, an edge shorter than 1e-9
    // is skipped and its normal never tried, so a box shrunk to less than that may not be turned
    // away here either.
    if (right - left >= 1e-9 && top - bottom >= 1e-9) {
        const auto [lowX, highX] = std::minmax_element(
            polygon.begin(), polygon.end(), [](const auto& p, const auto& q) { return p.X < q.X; });
        const auto [lowY, highY] = std::minmax_element(
            polygon.begin(), polygon.end(), [](const auto& p, const auto& q) { return p.Y < q.Y; });
        if (right <= lowX->X || highX->X <= left || top <= lowY->Y || highY->Y <= bottom)
            return false;
    }
    // The corners have to follow one another round the box, since neighbours in this list are
    // taken as its edges.
    const std::array<FigPointEntry, 4> corners{{{b.Left + kTouchDepth, b.Bottom + kTouchDepth},
                                                {b.Right - kTouchDepth, b.Bottom + kTouchDepth},
                                                {b.Right - kTouchDepth, b.Top - kTouchDepth},
                                                {b.Left + kTouchDepth, b.Top - kTouchDepth}}};
    return ConvexShapesMeet(corners, polygon);
}

bool SegmentEntersPolygon(double x1, double y1, double x2, double y2,
                          const std::vector<FigPointEntry>& polygon, double depth)
{
    // A segment beside the polygon's bounds does not reach into it.
    if (polygon.empty())
        return false;
    // The empty polygon has to be gone by now: minmax_element would return end iterators for it,
    // which must not be read.
    const auto [lowX, highX] = std::minmax_element(polygon.begin(), polygon.end(),
                                                   [](const auto& p, const auto& q) { return p.X < q.X; });
    const auto [lowY, highY] = std::minmax_element(polygon.begin(), polygon.end(),
                                                   [](const auto& p, const auto& q) { return p.Y < q.Y; });
    if (std::max(x1, x2) <= lowX->X || std::min(x1, x2) >= highX->X || std::max(y1, y2) <= lowY->Y ||
        std::min(y1, y2) >= highY->Y)
        return false;
    // The corners may run either way round; the sign makes depth positive inwards. A polygon
    // without area has no inside to enter.
    const auto turn = PolygonWinding(polygon);
    if (!turn)
        return false;
    const std::size_t n = polygon.size();
    // The segment's part that lies `depth` or more inside every edge: each edge's
    // half-plane, moved in by `depth`, clips the segment's parameter range.
    double from = 0.0;
    double to = 1.0;
    for (std::size_t k = 0; k < n; ++k) {
        const FigPointEntry& q = polygon[k];
        const FigPointEntry& r = polygon[(k + 1) % n];
        const double length = std::hypot(r.X - q.X, r.Y - q.Y);
        if (length < 1e-9)
            continue; // a repeated vertex has no edge
        // Depth changes linearly along the segment, so its values at the two ends tell where it
        // passes the limit. With ends 1 outside and 3 inside an edge and `depth` 1, da is -2 and
        // db is 2, and the part deep enough begins at -2 / -4 = 0.5.
        const double da = DepthInsideEdge(q, r, x1, y1, *turn) - depth;
        const double db = DepthInsideEdge(q, r, x2, y2, *turn) - depth;
        if (da < 0 && db < 0)
            return false;
        if (da < 0)
            from = std::max(from, da / (da - db));
        else if (db < 0)
            to = std::min(to, da / (da - db));
        // A range shrunk to a single point still counts as entering; only an empty one does not.
        if (from > to)
            return false;
    }
    return true;
}

// Each segment must have its ends strictly on opposite sides of the other. An end that just
// touches the other segment, or two segments on one line, makes a side value zero and is no
// crossing.
bool SegmentsCross(const FigPointEntry& a1, const FigPointEntry& a2, const FigPointEntry& b1,
                   const FigPointEntry& b2)
{
    auto side = [](const FigPointEntry& p, const FigPointEntry& q, const FigPointEntry& r) {
        return (q.X - p.X) * (r.Y - p.Y) - (q.Y - p.Y) * (r.X - p.X);
    };
    const double d1 = side(a1, a2, b1);
    const double d2 = side(a1, a2, b2);
    const double d3 = side(b1, b2, a1);
    const double d4 = side(b1, b2, a2);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Finds the longest stretch, measured along the first segment, over which the second runs at more
// than `least` and at most `most` from it, on either side. The spacing returned with it is the
// smaller of those at the stretch's two ends. Without such a stretch, or with a segment of no
// length, the result is a default ParallelStretch.
ParallelStretch ParallelRun(const FigPointEntry& a1, const FigPointEntry& a2, const FigPointEntry& b1,
                            const FigPointEntry& b2, double least, double most, double slope)
{
    const double ax = a2.X - a1.X;
    const double ay = a2.Y - a1.Y;
    const double bx = b2.X - b1.X;
    const double by = b2.Y - b1.Y;
    const double la2 = ax * ax + ay * ay;
    const double lb2 = bx * bx + by * by;
    if (la2 <= 0 || lb2 <= 0)
        return {};
    // The sine of the angle between them, squared, first: most lines are not parallel.
    const double cross = ax * by - ay * bx;
    // The squared cross product equals la2 * lb2 times the squared sine of the angle, so `slope`
    // is a limit on the sine, tested without a root or a division. Segments running in opposite
    // directions pass as well.
    if (cross * cross > slope * slope * la2 * lb2)
        return {};
    const double la = std::sqrt(la2);
    // Along the first and across it.
    const double ux = ax / la;
    const double uy = ay / la;
    // t is the place along the first segment from a1, and d the signed distance across it,
    // positive to the left of its direction.
    const double t0 = (b1.X - a1.X) * ux + (b1.Y - a1.Y) * uy;
    const double t1 = (b2.X - a1.X) * ux + (b2.Y - a1.Y) * uy;
    const double d0 = -(b1.X - a1.X) * uy + (b1.Y - a1.Y) * ux;
    const double d1 = -(b2.X - a1.X) * uy + (b2.Y - a1.Y) * ux;
    // A second segment square to the first casts no shadow along it, and the spacing's rate of
    // change below would divide by zero.
    if (std::fabs(t1 - t0) < 1e-9)
        return {};
    const double lo = std::max(0.0, std::min(t0, t1));
    const double hi = std::min(la, std::max(t0, t1));
    if (hi <= lo)
        return {};
    // The spacing changes linearly along the first: cut where it passes the limits.
    const double k = (d1 - d0) / (t1 - t0);
    auto spacing = [&](double t) { return d0 + k * (t - t0); };
    // Room for the two ends and at most four limits. The limits are taken with both signs because
    // the second segment may pass from one side of the first to the other.
    std::array<double, 6> cuts{lo, hi};
    std::size_t count = 2;
    if (std::fabs(k) > 1e-12) {
        for (const double level : {most, -most, least, -least}) {
            const double t = t0 + (level - d0) / k;
            if (lo < t && t < hi)
                cuts[count++] = t;
        }
    }
    for (std::size_t i = 1; i < count; ++i) // a handful: in order by insertion
        for (std::size_t j = i; j > 0 && cuts[j] < cuts[j - 1]; --j)
            std::swap(cuts[j], cuts[j - 1]);
    ParallelStretch best;
    double start = -1.0;
    // No limit is passed inside a part, so its middle speaks for all of it. Take a first segment
    // 10 long and a spacing growing from 0 to 2 along it, with limits 0.5 and 1: the cuts are 0,
    // 2.5, 5 and 10, the middles 0.25, 0.75 and 1.5, and the stretch from 2.5 to 5 remains.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const double middle = std::fabs(spacing((cuts[i] + cuts[i + 1]) / 2));
        if (!(least < middle && middle <= most)) {
            start = -1.0;
            continue;
        }
        // A negative start means that no stretch is open; cuts are never below zero. Neighbouring
        // parts that both qualify grow into one stretch.
        if (start < 0)
            start = cuts[i];
        if (cuts[i + 1] - start > best.Length)
            best = {cuts[i + 1] - start,
                    std::min(std::fabs(spacing(start)), std::fabs(spacing(cuts[i + 1])))};
    }
    return best;
}

double PointToBox(const TextBox& b, double x, double y)
{
    const FigPointEntry near = NearestOnBox(b, x, y);
    return std::hypot(near.X - x, near.Y - y);
}

// The first point of the pair lies on the segment, the second on the box. Where the two meet, both
// are the same point, and it is the segment's start if that lies in the box.
std::pair<FigPointEntry, FigPointEntry> NearestSegmentAndBox(double x1, double y1, double x2, double y2,
                                                             const TextBox& b)
{
    // Where they meet: the first point of the segment in the box.
    if (const auto part = ClipToBox(x1, y1, x2, y2, b.Left, b.Bottom, b.Right, b.Top, true)) {
        const FigPointEntry at{x1 + part->first * (x2 - x1), y1 + part->first * (y2 - y1)};
        return {at, at};
    }
    // Apart, the nearest two points of a segment and a box have an end of the segment
    // or a corner of the box among them.
    std::pair<FigPointEntry, FigPointEntry> best;
    double least = INFINITY;
    auto consider = [&](const FigPointEntry& onSegment, const FigPointEntry& onBox) {
        const double dx = onSegment.X - onBox.X;
        const double dy = onSegment.Y - onBox.Y;
        const double d = dx * dx + dy * dy; // the square orders them as the distance does
        // On a tie the earlier pair stays, so an end of the segment goes before a corner of the
        // box.
        if (d < least) {
            least = d;
            best = {onSegment, onBox};
        }
    };
    for (const FigPointEntry& end : {FigPointEntry{x1, y1}, FigPointEntry{x2, y2}})
        consider(end, NearestOnBox(b, end.X, end.Y));
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length2 = dx * dx + dy * dy;
    for (const FigPointEntry& corner : {FigPointEntry{b.Left, b.Bottom}, FigPointEntry{b.Right, b.Bottom},
                                        FigPointEntry{b.Right, b.Top}, FigPointEntry{b.Left, b.Top}}) {
        // The corner's foot on the segment, held between its ends. For the segment from (0, 0) to
        // (10, 0) and a corner at (3, 4), t is 30 / 100 = 0.3. A segment of no length uses its one
        // point.
        const double t =
            length2 > 0 ? std::clamp(((corner.X - x1) * dx + (corner.Y - y1) * dy) / length2, 0.0, 1.0) : 0.0;
        consider({x1 + t * dx, y1 + t * dy}, corner);
    }
    return best;
}

double SegmentToBox(const TextBox& b, double x1, double y1, double x2, double y2)
{
    const auto [p, q] = NearestSegmentAndBox(x1, y1, x2, y2, b);
    return std::hypot(p.X - q.X, p.Y - q.Y);
}

// Gives 1 where the corners run anticlockwise with Y up and -1 where they run clockwise, from the
// sign of twice the area. The square (0, 0), (1, 0), (1, 1), (0, 1) sums to 2 and gives 1.
std::optional<double> PolygonWinding(const std::vector<FigPointEntry>& polygon)
{
    const std::size_t n = polygon.size();
    if (n < 3)
        return std::nullopt;
    double area2 = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        const FigPointEntry& p = polygon[k];
        const FigPointEntry& q = polygon[(k + 1) % n];
        area2 += p.X * q.Y - q.X * p.Y;
    }
    if (std::fabs(area2) < 1e-12)
        return std::nullopt;
    return area2 > 0 ? 1.0 : -1.0;
}

// Positive on the inner side of the edge's line, zero on it, negative outside, whichever way the
// corners run. The edge from (0, 0) to (4, 0) with winding 1 has (1, 3) at depth 12 / 4 = 3. The
// points q and r must lie apart, or this divides by zero; SegmentEntersPolygon skips such edges
// before asking.
double DepthInsideEdge(const FigPointEntry& q, const FigPointEntry& r, double x, double y, double winding)
{
    return winding * ((r.X - q.X) * (y - q.Y) - (r.Y - q.Y) * (x - q.X)) / std::hypot(r.X - q.X, r.Y - q.Y);
}

// In a convex polygon the whole box is inside when its four corners are. A corner on an edge
// counts as inside.
bool BoxInsidePolygon(const TextBox& box, const std::vector<FigPointEntry>& polygon)
{
    // Outside the polygon's bounds it is outside the polygon.
    if (polygon.size() >= 3) {
        const auto [lowX, highX] = std::minmax_element(
            polygon.begin(), polygon.end(), [](const auto& p, const auto& q) { return p.X < q.X; });
        const auto [lowY, highY] = std::minmax_element(
            polygon.begin(), polygon.end(), [](const auto& p, const auto& q) { return p.Y < q.Y; });
        if (box.Left < lowX->X || box.Right > highX->X || box.Bottom < lowY->Y || box.Top > highY->Y)
            return false;
    }
    const auto winding = PolygonWinding(polygon);
    if (!winding)
        return false;
    const double turn = *winding;
    const std::size_t n = polygon.size();
    const FigPointEntry corners[4] = {
        {box.Left, box.Bottom}, {box.Right, box.Bottom}, {box.Right, box.Top}, {box.Left, box.Top}};
    for (std::size_t k = 0; k < n; ++k) {
        const FigPointEntry& p = polygon[k];
        const FigPointEntry& q = polygon[(k + 1) % n];
        for (const FigPointEntry& c : corners) {
            // Only the sign matters, so there is no division by the edge's length, and a repeated
            // vertex gives zero and rules nothing out.
            if (turn * ((q.X - p.X) * (c.Y - p.Y) - (q.Y - p.Y) * (c.X - p.X)) < 0)
                return false;
        }
    }
    return true;
}

// Every edge of the piece has to be covered from end to end by edges of the others on the same
// line, by one alone or by several together. The pointers in `others` must not be null.
bool PieceEnclosed(const std::vector<FigPointEntry>& piece,
                   const std::vector<const std::vector<FigPointEntry>*>& others)
{
    // An edge this near another's line (mm) lies along it: the pieces' corners come from
    // the wall's dimensions by separate sums.
    constexpr double kOnLine = 0.01;
    const std::size_t n = piece.size();
    if (n < 3)
        return false;
    for (std::size_t k = 0; k < n; ++k) {
        const FigPointEntry& a = piece[k];
        const FigPointEntry& b = piece[(k + 1) % n];
        const double dx = b.X - a.X;
        const double dy = b.Y - a.Y;
        const double length = std::hypot(dx, dy);
        if (length < kOnLine)
            continue; // a repeated corner
        // Where along this edge (0 to 1) the others' edges on its line lie.
        std::vector<std::pair<double, double>> covered;
        for (const std::vector<FigPointEntry>* other : others) {
            for (std::size_t m = 0; m < other->size(); ++m) {
                const FigPointEntry& c = (*other)[m];
                const FigPointEntry& d = (*other)[(m + 1) % other->size()];
                // This edge's ends lie on the other's line.
                const double otherLength = std::hypot(d.X - c.X, d.Y - c.Y);
                if (otherLength < kOnLine)
                    continue;
                // Distance from the other edge's line, taken as endless; how far the two edges
                // overlap is worked out separately below.
                auto off = [&](const FigPointEntry& p) {
                    return std::fabs((d.X - c.X) * (p.Y - c.Y) - (d.Y - c.Y) * (p.X - c.X)) / otherLength;
                };
                if (off(a) > kOnLine || off(b) > kOnLine)
                    continue;
                auto along = [&](const FigPointEntry& p) {
                    return (dx * (p.X - a.X) + dy * (p.Y - a.Y)) / (length * length);
                };
                // Neighbours may list their shared edge in the opposite direction, so its ends are
                // put in order before being cut to this edge.
                const double from = std::max(0.0, std::min(along(c), along(d)));
                const double to = std::min(1.0, std::max(along(c), along(d)));
                if (to > from)
                    covered.emplace_back(from, to);
            }
        }
        // The sweep needs the stretches by their start: only then does a gap before one of them
        // mean that no later one fills it.
        std::sort(covered.begin(), covered.end());
        double reach = 0.0;
        for (const auto& [from, to] : covered) {
            // The tolerance is turned into a fraction of this edge. On an edge of 10 mm it is
            // 0.001: stretches 0 to 0.4 and 0.4 to 1 cover it, while 0 to 0.4 and 0.45 to 1 stop
            // at 0.4, and the piece is not enclosed.
            if (from > reach + kOnLine / length)
                break;
            // A stretch may end inside an earlier, longer one, so the reach must not fall back.
            reach = std::max(reach, to);
        }
        if (reach < 1.0 - kOnLine / length)
            return false;
    }
    return true;
}

} // namespace kelpo
