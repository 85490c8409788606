// The extents of the drawing in the drawing buffers, as the figure file's extents
// line gives them (mm).
#pragma once

namespace kelpo {

struct FigureExtents {
    double W = 0.0;
    double H = 0.0;
    double Xmin = 0.0;
    double Ymin = 0.0;
    double Xmax = 0.0;
    double Ymax = 0.0;
};

// The extents of the drawing in the buffers: point 1 (even when there are no
// points), the further points up to PointCount, and each text's anchor and the
// far corner of its box.
FigureExtents ComputeFigureExtents();

} // namespace kelpo
