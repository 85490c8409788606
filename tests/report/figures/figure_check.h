// The reading check of a report figure, on its layout and figure files as Preview
// reads them (Preview's own readers) and its text boxes as Preview draws them: the
// size of the text's style in the style file, a double-byte character as wide as the
// size and any other half of it, the box to the right of and above the anchor for a
// horizontal text, to the left of and above it for one reading upwards.
//
// The rule:
//   1. Two texts stand at least 0.5 mm apart (the shortest distance between their
//      boxes).
//   2. No drawn line crosses a text: no piece of a segment, a rectangle's side or an
//      arrow head's stroke lies inside a text's box. A line may touch a box, end on
//      its edge or run along it. That is how a text meets its own leader: a dimension
//      text stands one text gap beside its dimension line and between or beyond its
//      extension lines; a value's arrow ends at the corner its value stands in, so
//      the arrow's head may touch the value's box; a text moved away from its place
//      is joined to it by a leader that ends on the text's box. None of them enters
//      the box, so the one rule holds for them too.
//   3. Every line and every text box lies inside the layout's frame. An arrow's head
//      may reach past it, as it reaches past the extents the figure file gives.
#pragma once

#include <string>
#include <vector>

#include "report/figures/text_geometry.h"

namespace kelpo::test {

// Texts this close together (mm) stand apart; closer is a fault.
inline constexpr double kLeastTextGap = 0.5;
// A line this far inside a text's box (mm) or less only touches it.
inline constexpr double kLineTouch = 0.05;
// The extents and offsets are written with two decimals.
inline constexpr double kFrameTolerance = 0.011;

// The boxes are measured with the figures' own geometry (report/figures/text_geometry.h:
// BoxDistance, LineCrossesBox with kLineTouch), which has tests of its own.

// Every fault of the figure that the layout file places, each as one line naming the
// text or line concerned; empty when the figure reads cleanly. styleFolder holds
// STR_PRN.DEF. A file that cannot be read, or an element the check does not know
// (circles, arcs), is a fault too.
std::vector<std::string> FigureFaults(const std::string& layoutPath, const std::string& styleFolder);

} // namespace kelpo::test
