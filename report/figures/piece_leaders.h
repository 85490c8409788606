// Where the leader of a piece's number may start inside its piece (a convex polygon of
// the drawing, mm): a number that cannot stand in its piece is led into it from
// there.
#pragma once

#include <vector>

#include "report/figures/drawing_buffers.h"
#include "report/figures/text_geometry.h"

namespace kelpo {

// The places inside a piece where the leader of its number may start, for a way out
// of the piece through another edge: the piece's point, and in from its corners and
// from the middles of its edges; apart, just inside those middles (a leader from there
// ends close to the edge, so it serves only where no other place has a leader).
struct PieceStarts {
    std::vector<FigPointEntry> Inside;
    std::vector<FigPointEntry> ByEdges;
};
PieceStarts PieceLeaderStarts(const std::vector<FigPointEntry>& piece, const FigPointEntry& point);

// Where the leader of a piece's number standing at `box` starts first: in from the
// piece's edge nearest the box, towards the piece's point.
FigPointEntry PieceLeaderStart(const std::vector<FigPointEntry>& piece, const FigPointEntry& point,
                               const TextBox& box);

// Whether one of the piece's corners lies at (x, y).
bool HasCornerAt(const std::vector<FigPointEntry>& piece, double x, double y);

} // namespace kelpo
