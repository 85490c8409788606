/*
 * Finds the active thrust by weighing a soil wedge for whole-degree slip lines through the wedge
 * point and taking the largest result. Calc turns a fault into an error code around CalcSteps,
 * which does the work in a fixed order. The ground and water lines are built once and the trials
 * only intersect them, so heights and crack depth must be final before BuildLines. Each accepted
 * trial adds a row to Omega_ and a friction angle to rowDelta_; the two must stay in step, because
 * the governing position indexes both.
 */
#include "calc/earth_pressure/sp_try.h"

#include "calc/earth_pressure/angles.h"
#include "model/calc_fault.h"
#include "calc/earth_pressure/polygon.h"
#include "model/geometry.h"
#include "model/object_pool.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelpo {

using namespace calc_fault;

namespace {

constexpr double kRunOut = 9999;  // length of the run-outs (m)
// In metres: strips no wider than this are dropped, and a hit this far outside a segment still
// counts.
constexpr double kTol = 0.001;

} // namespace

clsSpTry::clsSpTry() : Omega_(MakeShared<colSpTryOmega>()) {}

// Only CalcFault is caught. Results are not reset, so after a fault they may mix values of this
// run and an earlier one; read Error first.
void clsSpTry::Calc()
{
    Error_ = 0;
    try {
        CalcSteps();
    } catch (const CalcFault& f) {
        Error_ = f.code;
    }
}

void clsSpTry::CalcSteps()
{
    // 1. Angles.
    const double thetaK = std::atan(Kh);
    phi_ = Rad(Fai);
    const double theta = Rad(Jei);
    if (Morido == 3 || Morido == 4)
        hoPerB2_ = Div(Ho, B2);

    // 2. Crack depth and heights.
    Zc_ = Round(Div(2 * C, Gs) * std::tan(Rad(45 + Fai / 2)), 3);
    if (Zc_ < 0)
        Zc_ = 0;
    Hc_ = h - YP;
    if (Hc_ < 0)
        Hc_ = 0;
    Hcw_ = Hw - YP;
    if (Hcw_ < 0)
        Hcw_ = 0;
    if (Hcw_ > Hc_)
        Hcw_ = Hc_;

    // 3.-5. Ground, water and lowered lines.
    BuildLines();

    // 6. Bounds of the scan.
    const double lower = phi_ - thetaK;
    const double upper = Jei >= 0 ? kPi / 2 : kPi / 2 + theta;
    Omega_->Clear();
    rowDelta_.clear();
    rowDelta_.reserve(90);

    // 7. Trials at every whole degree.
    for (int deg = 0; deg <= 89; ++deg) {
        const double omega = Rad(deg);
        if (!(lower <= omega && omega <= upper))
            continue;
        const double slope = std::tan(omega);
        const SlipPoint sp = GetSlipPoint(slope);
        if (!sp.found)
            continue;
        const double wq = GetSurcharge(sp.xs);
        const double a = GetWedgeArea(sp.xb, sp.yb, sp.xs, sp.ys, sp.s);
        const double aw = GetWedgeAreaW(slope);
        // The area a includes the part under water, so aw is taken out before Gs is applied and is
        // weighed with Gsd instead.
        const double wsa = (a - aw) * Gs;
        const double wsw = aw * Gsd;
        const double w = wsa + wsw + wq;
        const double we = Div(w, std::cos(thetaK));
        const double sq = sp.xb * sp.xb + sp.yb * sp.yb;
        double len = sq > 0 ? std::sqrt(sq) : 0;
        len = Round(len, 3);
        // Cohesion acts from the wedge point to the crack bottom only; the crack face carries
        // none.
        const double cl = len * C;
        const double beta = GetSurfaceBeta(sp.xs, sp.ys);
        double delta = 0;
        switch (DeltaSW) {
        case 1: delta = Rad(Delta); break;
        case 2: delta = beta; break;
        case 3: delta = GetDeltaVirtual(thetaK, beta); break;
        default: delta = 0; break;
        }
        // A wedge with nothing to push (inside the tension crack) has no thrust whatever
        // the divisor. Otherwise the divisor is positive on the sound side of the pole of
        // the formula; a zero or negative divisor means the pole lies inside the scan,
        // where the trials next to it give unbounded thrusts: no maximum is sound.
        const double num = we * std::sin(omega - phi_ + thetaK) - cl * std::cos(phi_);
        const double den = std::cos(omega - phi_ - delta - theta);
        if (num != 0 && !(den > 0))
            throw CalcFault{kNoThrust};
        const double pa = num == 0 ? 0.0 : Div(num, den);
        Omega_->Add(omega, wq, wsa, wsw, we, cl, pa, beta, delta);
        rowDelta_.push_back(delta);
    }

    // 13. Governing trial: the first of the largest thrusts above -1. When cohesion
    // holds every wedge (no thrust above -1) the backfill stands by itself: the first
    // of the largest thrusts governs and the earth pressure is 0.
    if (Omega_->Count() == 0)
        throw CalcFault{kSubscript};  // no valid trial: no governing row
    double runningMax = -1;
    long best = 0;
    long i = 0;
    for (const auto& row : *Omega_) {
        ++i;
        if (row->Pa > runningMax) {
            runningMax = row->Pa;
            best = i;
        }
    }
    if (best != 0) {
        Pmax_ = best;
        Pa_ = Omega_->Item(Pmax_)->Pa;
    } else {
        i = 0;
        double largest = 0;
        for (const auto& row : *Omega_) {
            ++i;
            if (i == 1 || row->Pa > largest) {
                largest = row->Pa;
                Pmax_ = i;
            }
        }
        Pa_ = 0;
    }

    // 14. Coefficient back-figured from the thrust.
    const double h1 = std::max(0.0, Hc_ - Hcw_);
    const double h2 = Hcw_;
    // The divisor is twice the area of the vertical-stress diagram, h1 above and h2 below water.
    // With h1 = 2, h2 = 1, Gs = 18 and Gsd = 9 it is 72 + 72 + 9 = 153; the trapezoid with Q1 = 10
    // adds 2 * 10 * 3 = 60.
    if (Bunpu == 1)
        Ka_ = Div(2 * Pa_, Gs * h1 * h1 + 2 * Gs * h1 * h2 + Gsd * h2 * h2);
    else
        Ka_ = Div(2 * Pa_, h1 * (2 * Q1 + Gs * h1) + h2 * (2 * Q1 + 2 * Gs * h1 + Gsd * h2));

    // 15. Components and point of action.
    const double deltaG = rowDelta_[static_cast<std::size_t>(Pmax_ - 1)];
    Pv_ = Pa_ * std::sin(deltaG + theta);
    Ph_ = Pa_ * std::cos(deltaG + theta);
    Yg_ = Hc_ / 3 + YP;
    Xg_ = Xp - std::tan(theta) * Yg_;
    Mx_ = Pv_ * Xg_;
    My_ = Ph_ * Yg_;
}

// Each lowered copy keeps the vertex count of its line, so a segment number found on the copy is
// valid on the line itself.
void clsSpTry::BuildLines()
{
    const double theta = Rad(Jei);
    ground_.clear();
    groundLow_.clear();
    water_.clear();
    waterLow_.clear();

    const double x0 = -std::tan(theta) * Hc_;
    const double y0 = Hc_;
    switch (Morido) {
    case 1:
        ground_.push_back({x0, y0});
        ground_.push_back({x0 + kRunOut, y0});
        break;
    case 2:
        ground_.push_back({x0, y0});
        ground_.push_back({x0 + kRunOut, y0 + kRunOut * std::tan(Rad(Beta))});
        break;
    case 3:
    case 4: {
        double x = x0;
        double y = y0;
        ground_.push_back({x, y});
        if (B1 > kTol) {
            x = x + B1;
            ground_.push_back({x, y});
        }
        if (B2 > kTol) {
            x = x + B2;
            y = y + Ho;
            ground_.push_back({x, y});
        }
        ground_.push_back({x + kRunOut, y});
        break;
    }
    default:
        ground_.push_back({x0, y0});  // no segment: no trial is valid
        break;
    }
    for (const clsPoint& p : ground_)
        groundLow_.push_back({p.X, std::max(0.0, p.y - Zc_)});

    const double xw = -std::tan(theta) * Hcw_;
    water_.push_back({xw, Hcw_});
    water_.push_back({xw + kRunOut, Hcw_});
    // Only the crack depth below the water table lowers the water line: Zc_ = 1.7, Hc_ = 5 and
    // Hcw_ = 4 give 1.7 - 1 = 0.7.
    const double dw = std::max(0.0, Zc_ - (Hc_ - Hcw_));
    for (const clsPoint& p : water_)
        waterLow_.push_back({p.X, std::max(0.0, p.y - dw)});
}

// Tries the segments of the lowered line from the wall outwards and takes the first hit of the
// slip line through the origin. A rejected hit stays in xb and yb, so callers must check found
// first.
clsSpTry::SlipPoint clsSpTry::SlipSearch(const Line& line, const Line& lowered, double slope)
{
    SlipPoint r;
    const long n = static_cast<long>(lowered.size());
    for (long k = 1; k + 1 <= n; ++k) {
        const clsPoint& a = lowered[static_cast<std::size_t>(k - 1)];
        const clsPoint& b = lowered[static_cast<std::size_t>(k)];
        double x = 0, y = 0;
        if (!IntersectLinesWithSlope(a.X, a.y, b.X, b.y, 0, 0, slope, x, y))
            continue;
        r.xb = x;
        r.yb = y;
        // The last segment is the run-out, so its hit is taken without a range check.
        const bool last = (k + 1 == n);
        if (!last) {
            const bool inX = a.X - kTol <= x && x <= b.X + kTol;
            const bool inY = std::min(a.y, b.y) - kTol <= y && y <= std::max(a.y, b.y) + kTol;
            if (!(inX && inY))
                continue;
        }
        r.s = k;
        r.found = true;
        break;
    }
    if (!r.found)
        return r;
    const clsPoint& top = line.front();
    const double dz = top.y - lowered.front().y;
    // The crack is vertical, so the surface point lies dz above its bottom. A hit practically at
    // the wedge point or left of it takes the wall top instead.
    if (r.xb >= kTol) {
        r.xs = r.xb;
        r.ys = r.yb + dz;
    } else {
        r.xs = top.X;
        r.ys = top.y;
    }
    return r;
}

clsSpTry::SlipPoint clsSpTry::GetSlipPoint(double slope) const
{
    return SlipSearch(ground_, groundLow_, slope);
}

clsSpTry::SlipPoint clsSpTry::GetSlipPointW(double slope) const
{
    return SlipSearch(water_, waterLow_, slope);
}

// The area that clsGetPolygonG gives for the polygon (0, 0), vertices 1 to s of the
// line, the surface point and the crack-bottom point: 0 when its sums overflow.
double clsSpTry::WedgePolygonArea(const Line& line, long s, double xs, double ys, double xb,
                                  double yb) const
{
    wedge_.clear();
    wedge_.push_back({0.0, 0.0});
    // Segment s joins vertices s and s + 1, so the first s vertices come before the hit.
    wedge_.insert(wedge_.end(), line.begin(), line.begin() + s);
    wedge_.push_back({xs, ys});
    wedge_.push_back({xb, yb});
    const PolygonSums sums = SumPolygon(static_cast<long>(wedge_.size()), [&](long i) {
        const clsPoint& p = wedge_[static_cast<std::size_t>(i)];
        return std::pair{p.X, p.y};
    });
    if (!std::isfinite(sums.a) || !std::isfinite(sums.sx) || !std::isfinite(sums.sy))
        return 0;
    return sums.a;
}

double clsSpTry::GetWedgeArea(double xb, double yb, double xs, double ys, long s) const
{
    return WedgePolygonArea(ground_, s, xs, ys, xb, yb);
}

double clsSpTry::GetWedgeAreaW(double slope) const
{
    const SlipPoint sp = GetSlipPointW(slope);
    if (!sp.found)
        return 0;
    return WedgePolygonArea(water_, sp.s, sp.xs, sp.ys, sp.xb, sp.yb);
}

double clsSpTry::GetSurcharge(double xs) const
{
    const double d = xs - ground_.front().X;
    switch (Morido) {
    case 1:
    case 2:
        return Q1 * std::max(0.0, d - Xq);
    case 3:
    case 4:
        return Q1 * std::min(std::max(d, 0.0), B1) + Q2 * std::min(std::max(d - B1, 0.0), B2) +
               Q3 * std::max(0.0, d - B1 - B2);
    default:
        return 0;
    }
}

double clsSpTry::GetSurfaceBeta(double xs, double ys) const
{
    switch (Morido) {
    case 1:
        return 0;
    case 2:
        return Rad(Beta);
    // Beyond the slope top the angle is taken to the middle of the level ground: B2 = 3, Ho = 2
    // and xs 7 m from the wall top give atan(2 / 5) = 21.8°. Vertex 2 must be the slope top, so
    // kind 3 relies on B1 having been dropped.
    case 3: {
        if (ground_.size() < 2)
            throw CalcFault{kSubscript};
        const clsPoint& v1 = ground_[0];
        const clsPoint& v2 = ground_[1];
        if (xs > v2.X)
            return std::atan(Div(ys - v1.y, (xs - v2.X) / 2 + v2.X - v1.X));
        return std::atan(hoPerB2_);
    }
    // Angles start from the middle of the level strip. Dropping both B1 and B2 leaves two
    // vertices, and the trial ends in kSubscript.
    case 4: {
        if (ground_.size() < 3)
            throw CalcFault{kSubscript};
        const clsPoint& v1 = ground_[0];
        const clsPoint& v2 = ground_[1];
        const clsPoint& v3 = ground_[2];
        if (xs < v2.X)
            return 0;
        if (xs > v3.X)
            return std::atan(Div(ys - v1.y, (xs - v3.X) / 2 + v3.X - (v1.X + B1 / 2)));
        return std::atan(Div(ys - v1.y, xs - (v1.X + B1 / 2)));
    }
    default:
        return 0;
    }
}

// Returns phi_ once beta + thetaK reaches it, which also keeps the sine ratio below 1 for ArcSin.
// With Fai = 30, Kh = 0.2 and level ground, d = 23.09° and f = 34.40°, so the friction angle is
// about 25.7°.
double clsSpTry::GetDeltaVirtual(double thetaK, double beta) const
{
    const double g = beta + thetaK;
    if (g >= phi_)
        return phi_;
    const double d = ArcSin(Div(std::sin(g), std::sin(phi_)));
    const double f = thetaK + d - beta;
    return std::atan(Div(std::sin(phi_) * std::sin(f), 1 - std::sin(phi_) * std::cos(f)));
}

double clsSpTry::ArcSin(double x)
{
    // Needs |x| < 1, as the divisor is 0 at 1; x = 0.5 gives atan(0.5 / 0.866) = 30°.
    return std::atan(Div(x, Sqrt(1 - x * x)));
}

} // namespace kelpo
