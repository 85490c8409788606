#include "report/figures/piece_leaders.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "report/figures/arrow_heads.h"

namespace kelpo {

namespace {

// A piece's number that stands outside its piece is led to a point this far (mm) inside
// it from its edge, towards the piece's point, or to the piece's point where that is
// nearer.
constexpr double kPieceInset = 1.0;

// Towards `point` from `from`, kPieceInset or half the way, whichever is shorter.
FigPointEntry Inset(const FigPointEntry& from, const FigPointEntry& point)
{
    const double length = std::hypot(point.X - from.X, point.Y - from.Y);
    if (length <= 0.0)
        return point;
    const double t = std::min(kPieceInset / length, 0.5);
    return {from.X + t * (point.X - from.X), from.Y + t * (point.Y - from.Y)};
}

// Just inside the middle of a piece's edge from `a` to `b`: kEdgeInset in from it,
// square to it, where the piece is that deep there. A leader from there leaves the
// piece low along that edge, past the tips of the pieces that meet it at the edge's
// ends.
constexpr double kEdgeInset = 0.3;
std::optional<FigPointEntry> InFromEdge(const FigPointEntry& a, const FigPointEntry& b,
                                        const std::vector<FigPointEntry>& piece, const FigPointEntry& point)
{
    const double length = std::hypot(b.X - a.X, b.Y - a.Y);
    if (length <= 2.0 * kEdgeInset)
        return std::nullopt;
    const FigPointEntry middle{(a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0};
    double nx = -(b.Y - a.Y) / length;
    double ny = (b.X - a.X) / length;
    if (nx * (point.X - middle.X) + ny * (point.Y - middle.Y) < 0.0)
        nx = -nx, ny = -ny;
    const FigPointEntry in{middle.X + nx * kEdgeInset, middle.Y + ny * kEdgeInset};
    if (!BoxInsidePolygon({in.X, in.Y, in.X, in.Y}, piece))
        return std::nullopt;
    return in;
}

} // namespace

PieceStarts PieceLeaderStarts(const std::vector<FigPointEntry>& piece, const FigPointEntry& point)
{
    PieceStarts starts{{point}, {}};
    for (std::size_t k = 0; k < piece.size(); ++k) {
        const FigPointEntry& a = piece[k];
        const FigPointEntry& b = piece[(k + 1) % piece.size()];
        starts.Inside.push_back(Inset(a, point));
        starts.Inside.push_back(Inset({(a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0}, point));
        if (const auto in = InFromEdge(a, b, piece, point))
            starts.ByEdges.push_back(*in);
    }
    return starts;
}

FigPointEntry PieceLeaderStart(const std::vector<FigPointEntry>& piece, const FigPointEntry& point,
                               const TextBox& box)
{
    FigPointEntry edge = point;
    double least = INFINITY;
    for (std::size_t k = 0; k < piece.size(); ++k) {
        const FigPointEntry& a = piece[k];
        const FigPointEntry& b = piece[(k + 1) % piece.size()];
        const auto [onEdge, onBox] = NearestSegmentAndBox(a.X, a.Y, b.X, b.Y, box);
        const double d = std::hypot(onEdge.X - onBox.X, onEdge.Y - onBox.Y);
        if (d < least) {
            least = d;
            edge = onEdge;
        }
    }
    const double length = std::hypot(point.X - edge.X, point.Y - edge.Y);
    if (length <= kPieceInset)
        return point;
    const double t = kPieceInset / length;
    return {edge.X + t * (point.X - edge.X), edge.Y + t * (point.Y - edge.Y)};
}

bool HasCornerAt(const std::vector<FigPointEntry>& piece, double x, double y)
{
    return std::any_of(piece.begin(), piece.end(), [&](const FigPointEntry& c) {
        return std::hypot(c.X - x, c.Y - y) <= kSameTip / 2.0;
    });
}

} // namespace kelpo
