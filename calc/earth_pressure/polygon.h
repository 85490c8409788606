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

// Signed area and first moments of a closed polygon, summed edge by edge from the last
// vertex to the first, then on in order. at(i), 0 <= i < n, gives vertex i's (x, y).
struct PolygonSums {
    double a = 0;   // signed area
    double sx = 0;  // moment giving x of the centroid (sx / a)
    double sy = 0;  // moment giving y of the centroid (sy / a)
};

template <class At>
PolygonSums SumPolygon(long n, At at)
{
    PolygonSums s;
    auto [xp, yp] = at(n - 1);
    for (long i = 0; i < n; ++i) {
        const auto [x, y] = at(i);
        const double t = (x * yp - y * xp) * 0.5;
        s.sy = s.sy + t / 3 * (y + yp);
        s.sx = s.sx + t / 3 * (x + xp);
        s.a = s.a + t;
        xp = x;
        yp = y;
    }
    return s;
}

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
