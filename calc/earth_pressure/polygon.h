// Signed area and centroid of a closed polygon.
#pragma once

#include "model/collection.h"

#include <memory>

namespace kelpo {

// One vertex.
struct clsPolygon {
    double X = 0;
    double y = 0;
};

// The vertices in order; the last one joins the first.
class colPolygon : public Collection<clsPolygon> {
public:
    using Collection<clsPolygon>::Add;
    std::shared_ptr<clsPolygon> Add(double dblX, double dblY, long lngIndex = 0, bool blnBefore = false);
};

// Area and centroid of the polygon in Polygon(). With y upwards the area is positive
// when the vertices run clockwise; the centroid does not depend on the direction.
class clsGetPolygonG {
public:
    clsGetPolygonG();

    long Error() const { return Error_; }
    const std::shared_ptr<colPolygon>& Polygon() const;
    double A() const { return A_; }
    double Xg() const { return Xg_; }
    double Yg() const { return Yg_; }

    void Calc();

private:
    long Error_ = 0;
    mutable std::shared_ptr<colPolygon> Polygon_;
    double A_ = 0;
    double Xg_ = 0;
    double Yg_ = 0;
};

} // namespace kelpo
