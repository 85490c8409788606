#include "report/figures/frame_fit.h"

#include <cmath>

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

} // namespace kelpo
