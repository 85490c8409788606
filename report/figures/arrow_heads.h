// The heads the preview program draws for a figure's arrows, as two strokes from the
// tip, and whether the heads of two arrows cross (mm, Y up).
#pragma once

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

} // namespace kelpo
