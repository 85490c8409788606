#include "calc/earth_pressure/polygon.h"

#include "model/calc_fault.h"

#include <cmath>

namespace kelpo {

std::shared_ptr<clsPolygon> colPolygon::Add(double dblX, double dblY, long lngIndex, bool blnBefore)
{
    auto v = std::make_shared<clsPolygon>();
    v->X = dblX;
    v->y = dblY;
    return Collection<clsPolygon>::Add(v, lngIndex, blnBefore);
}

clsGetPolygonG::clsGetPolygonG() : Polygon_(std::make_shared<colPolygon>()) {}

const std::shared_ptr<colPolygon>& clsGetPolygonG::Polygon() const
{
    if (!Polygon_)
        Polygon_ = std::make_shared<colPolygon>();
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
    double xp = poly.Item(n)->X;
    double yp = poly.Item(n)->y;
    double a = 0, sx = 0, sy = 0;
    for (const auto& v : poly) {
        const double x = v->X;
        const double y = v->y;
        const double t = (x * yp - y * xp) * 0.5;
        sy = sy + t / 3 * (y + yp);
        sx = sx + t / 3 * (x + xp);
        a = a + t;
        xp = x;
        yp = y;
    }
    if (!std::isfinite(a) || !std::isfinite(sx) || !std::isfinite(sy)) {
        Error_ = kOverflow;
        return;
    }
    A_ = a;
    if (std::abs(a) >= 0.001) {
        Xg_ = sx / a;
        Yg_ = sy / a;
    } else {
        Xg_ = 0;
        Yg_ = 0;
    }
}

} // namespace kelpo
