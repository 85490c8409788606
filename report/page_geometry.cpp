#include "report/page_geometry.h"

#include <algorithm>
#include <cmath>

namespace kelpo {

long FigureLineCount(double frameHeightMm)
{
    // A frame beyond any paper counts as one page's worth; the writer then gives
    // it a page of its own.
    if (!std::isfinite(frameHeightMm) || frameHeightMm <= 0)
        return 1;
    if (frameHeightMm > page_geometry::kPaperHeightMm)
        return kLinesAboveFooter;
    const long twips = page_geometry::MmToTwips(frameHeightMm);
    const long pitch = page_geometry::kBodyLinePitchTwips;
    return std::max(1L, (twips + pitch - 1) / pitch);
}

} // namespace kelpo
