#include "report/figures/arrow_heads.h"

#include <cmath>

#include "report/figures/text_geometry.h"

namespace kelpo {

std::vector<std::pair<FigPointEntry, FigPointEntry>> ArrowHeadStrokes(const FigArrowEntry& a)
{
    const FigPointEntry& tip = PointAt(a.Point);
    const double l = kArrowHeadLength;
    const double w = kArrowHeadHalfWidth;
    double back[2][2] = {};
    switch (a.Kind) {
    case kArrowUp:
        back[0][0] = -w, back[0][1] = -l, back[1][0] = w, back[1][1] = -l;
        break;
    case kArrowRight:
        back[0][0] = -l, back[0][1] = -w, back[1][0] = -l, back[1][1] = w;
        break;
    case kArrowDown:
        back[0][0] = -w, back[0][1] = l, back[1][0] = w, back[1][1] = l;
        break;
    case kArrowLeft:
        back[0][0] = l, back[0][1] = -w, back[1][0] = l, back[1][1] = w;
        break;
    default:
        return {}; // the preview program draws no head
    }
    std::vector<std::pair<FigPointEntry, FigPointEntry>> strokes;
    for (const auto& c : back)
        strokes.emplace_back(tip, FigPointEntry{tip.X + c[0], tip.Y + c[1]});
    return strokes;
}

bool ArrowHeadsCross(const FigArrowEntry& a, const FigArrowEntry& b)
{
    const FigPointEntry& tipA = PointAt(a.Point);
    const FigPointEntry& tipB = PointAt(b.Point);
    if (std::hypot(tipA.X - tipB.X, tipA.Y - tipB.Y) < kDistinctTips)
        return false;
    for (const auto& [a1, a2] : ArrowHeadStrokes(a))
        for (const auto& [b1, b2] : ArrowHeadStrokes(b))
            if (SegmentsCross(a1, a2, b1, b2))
                return true;
    return false;
}

} // namespace kelpo
