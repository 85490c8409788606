// Where a text of a figure that must move settles: the first free one of its own place
// and the other places its figure offers, else the best free place around it, joined
// to what it names by a leader when it stands away from it.
#pragma once

#include "report/figures/settling_drawing.h"

namespace kelpo {

// After the places its figure offers, a text that must move tries its own anchor moved
// in steps (mm), nearest first, fine close by and coarser farther out, this far at most.
inline constexpr double kSearchRadius = 30.0;

// Moves text `self` of the drawing buffers to a place free by the rules: the first of
// its own and its other anchors; else, when `search` is set, the place around its own
// that is nearest and whose leader crosses the fewest lines of the drawing. A text
// standing away from its lead point is joined to it by a leader; with `byEdges`, a
// piece's number is led from just inside its edges only. Keeps the text's box in the drawing.
// False, and nothing changed, when no place is free.
bool PlaceText(SettlingDrawing& drawing, long self, bool search, Rules rules, bool byEdges = false);

} // namespace kelpo
