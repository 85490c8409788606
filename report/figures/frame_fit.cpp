#include "report/figures/frame_fit.h"

#include <algorithm>
#include <cmath>

#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_extents.h"
#include "report/figures/text_overlaps.h"

namespace kelpo {

namespace {

// The extents are written with two decimals.
constexpr double kFitTolerance = 0.005;
// Shrinking a little beyond the proportion leaves room for the fixed-size texts.
constexpr double kShrinkMargin = 0.98;

} // namespace

bool ShrinkToFit(double used, double room, double& factor)
{
    if (!(used > room + kFitTolerance) || !(room > 0.0) || !std::isfinite(used))
        return false;
    factor *= room / used * kShrinkMargin;
    return true;
}

void DrawCentredInFrame(double W, double H, const std::function<void(double factor)>& draw)
{
    double factor = 1.0;
    for (int round = 0;; ++round) {
        ResetElementCounts();
        draw(factor);
        ResolveTextOverlaps();
        if (round == kFitRounds) // as far as it goes
            return;
        const FigureExtents e = ComputeFigureExtents();
        double across = factor;
        double up = factor;
        const bool wider = ShrinkToFit(e.W, W, across);
        const bool taller = ShrinkToFit(e.H, H, up);
        if (!wider && !taller)
            return;
        factor = std::min(across, up);
    }
}

} // namespace kelpo
