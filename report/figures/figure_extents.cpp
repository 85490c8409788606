/*
 * Computes the bounding box of the current drawing by widening a range over its points and text
 * boxes. It reads the shared buffers as they stand, so the result goes stale once a text moves.
 */
#include "report/figures/figure_extents.h"

#include <algorithm>

#include "report/figures/drawing_buffers.h"
#include "report/figures/text_measure.h"

namespace kelpo {

FigureExtents ComputeFigureExtents()
{
    const DrawingBuffers& f = Figs();
    const FigPointEntry& first = f.PointTable[1];
    FigureExtents e;
    e.Xmin = e.Xmax = first.X;
    e.Ymin = e.Ymax = first.Y;
    auto widen = [&e](double x, double y) {
        e.Xmin = std::min(e.Xmin, x);
        e.Xmax = std::max(e.Xmax, x);
        e.Ymin = std::min(e.Ymin, y);
        e.Ymax = std::max(e.Ymax, y);
    };
    for (long i = 2; i <= f.PointCount; ++i) {
        const FigPointEntry& p = f.PointTable[static_cast<int>(i)];
        widen(p.X, p.Y);
    }
    for (long i = 1; i <= f.TextCount; ++i) {
        const FigTextEntry& t = f.TextTable[static_cast<int>(i)];
        const double w = GetTextWidth(t.TextStyle, t.Text);
        const double h = GetTextHeight(t.TextStyle);
        widen(t.X, t.Y);
        // Vertical text runs up from its anchor and extends to the left: at (10, 20) with width 8
        // and height 3 the far corner is (7, 28), against (18, 23) for horizontal text.
        if (t.Direction == kTextVertical)
            widen(t.X - h, t.Y + w);
        else
            widen(t.X + w, t.Y + h);
    }
    e.W = e.Xmax - e.Xmin;
    e.H = e.Ymax - e.Ymin;
    return e;
}

} // namespace kelpo
