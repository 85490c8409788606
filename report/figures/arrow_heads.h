// The heads the preview program draws for a figure's arrows, as two strokes from the
// tip, and whether the heads of two arrows cross (mm, Y up).
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "report/figures/drawing_buffers.h"

namespace kelpo {

// The head the preview program draws for an arrow: from the tip to two back corners
// this far behind it and to its sides (mm).
inline constexpr double kArrowHeadLength = 1.5;
inline constexpr double kArrowHeadHalfWidth = 0.5;

// Arrows whose tips stand closer than this (mm) share their tip.
inline constexpr double kSameTip = 0.1;
// Heads whose tips stand this far apart or farther (mm) are two heads: the file rounds
// each coordinate, and the page each point to a twip, so tips a little nearer than
// kSameTip here may stand farther apart on the page.
inline constexpr double kDistinctTips = kSameTip - 0.05;

// The two strokes of the arrow's head, each from the tip to a back corner; none for
// an arrow kind the preview program draws no head for.
std::vector<std::pair<FigPointEntry, FigPointEntry>> ArrowHeadStrokes(const FigArrowEntry& a);

// Whether the heads of two arrows with different tips cross each other.
bool ArrowHeadsCross(const FigArrowEntry& a, const FigArrowEntry& b);

// A head keeps this far (mm, centre to centre) from the lines at its arrow's far end,
// and its arrow is this much longer than the head.
inline constexpr double kHeadClear = 0.2;

// The arrow's shaft in the drawing buffers: the segments along the head's axis from its
// tip into the head's direction, each continuing the one before. Its length (mm), and the
// members' ends but the tip.
struct ArrowShaft {
    double Length = 0.0;
    std::vector<long> Members; // segment numbers
    std::vector<FigPointEntry> Ends;
};
ArrowShaft ShaftOf(const FigArrowEntry& a);

// Whether the arrow's head fits its arrow, so that the arrow reads: the shaft is longer
// than the head by kHeadClear, and the head keeps kHeadClear from every other segment
// that meets the shaft's far ends (the load line, the edge of a band) or meets one of
// those (the next ordinate of a band narrower than the head), lest it reach past its
// arrow or lie over its own load's lines. An arrow kind without a head fits, and so does an arrow without a shaft
// (a mark on its own, on no line).
bool HeadFitsArrow(const FigArrowEntry& a);

// The tail of an arrow on a line that runs on past its tip (a dimension's outside
// arrow): the far end of its shaft, where no other segment meets it (the end of the
// dimension line carried past the head). Nothing for any other arrow.
std::optional<FigPointEntry> ArrowTail(const FigArrowEntry& a);

// Takes out of the arrow table every arrow whose head does not fit (the lines at its
// far end drawn after it), keeping the others in their order.
void DropHeadsThatDoNotFit();

} // namespace kelpo
