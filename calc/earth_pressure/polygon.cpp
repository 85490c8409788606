/*
 * Passes the stored vertices to SumPolygon and derives the area and centroid from its sums.
 * Results are written after the checks, so on an error the values of the previous run remain and
 * Error has to be read first.
 */
#include "calc/earth_pressure/polygon.h"

#include "model/calc_fault.h"
#include "model/object_pool.h"

#include <cmath>
#include <utility>

namespace kelpo {

std::shared_ptr<clsPolygon> colPolygon::Add(double dblX, double dblY, long lngIndex, bool blnBefore)
{
    auto v = MakeShared<clsPolygon>();
    v->X = dblX;
    v->y = dblY;
    return Collection<clsPolygon>::Add(v, lngIndex, blnBefore);
}

clsGetPolygonG::clsGetPolygonG() : Polygon_(MakeShared<colPolygon>()) {}

const std::shared_ptr<colPolygon>& clsGetPolygonG::Polygon() const
{
    if (!Polygon_)
        Polygon_ = MakeShared<colPolygon>();
    return Polygon_;
}

void clsGetPolygonG::Calc()
{
    using namespace calc_fault;
    Error_ = 0;
    const colPolygon& poly = *Polygon();
    const long n = poly.Count();
    if (n < 1) {
        // The previous vertex of the first one does not exist.
        Error_ = kSubscript;
        return;
    }
    // SumPolygon counts vertices from 0, which fits indexing from this iterator.
    const auto first = poly.begin();
    const PolygonSums sums = SumPolygon(n, [&](long i) {
        const clsPolygon& v = *first[i];
        return std::pair{v.X, v.y};
    });
    const double a = sums.a, sx = sums.sx, sy = sums.sy;
    if (!std::isfinite(a) || !std::isfinite(sx) || !std::isfinite(sy)) {
        Error_ = kOverflow;
        return;
    }
    A_ = a;
    // One or two vertices, or points on a line, enclose no area; the centroid is then set to 0
    // instead of dividing by almost nothing. The area itself is kept as summed.
    if (std::abs(a) >= 0.001) {
        Xg_ = sx / a;
        Yg_ = sy / a;
    } else {
        Xg_ = 0;
        Yg_ = 0;
    }
}

} // namespace kelpo
