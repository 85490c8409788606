/*
 * Cuts a soil column at the water level and the extra levels, then fills the layers in passes:
 * heads, unit weight, weights, coefficients. The order matters, since each pass uses values of the
 * ones before. Layers are changed in place, so another Calc starts from the divided column, and
 * after a CalcFault, which ends up in Error, they keep what was already written.
 */
#include "calc/earth_pressure/kh.h"

#include "model/calc_fault.h"
#include "model/object_pool.h"

#include <algorithm>
#include <cmath>

namespace kelpo {

using namespace calc_fault;

namespace {

// Unit weight of water in the submerged weights and in formula 2 (not Gw).
constexpr double kWater = 10;

} // namespace

std::shared_ptr<clsKhJiban> colKhJiban::Add(long lngNo, double dblEU, double dblH, double dblGs,
                                            double dblGsat, double dblGsd, long lngIndex, bool blnBefore)
{
    auto j = MakeShared<clsKhJiban>();
    j->No = lngNo;
    j->EU = dblEU;
    j->EL = dblEU - dblH;
    j->h = dblH;
    j->Gs1 = dblGs;
    j->Gs2 = dblGsat;
    j->Gs3 = dblGsd;
    return Collection<clsKhJiban>::Add(j, lngIndex, blnBefore);
}

std::shared_ptr<clsKhAddEL> colKhAddEL::Add(double dblEL)
{
    auto e = MakeShared<clsKhAddEL>();
    e->EL = dblEL;
    return Collection<clsKhAddEL>::Add(e);
}

CKh::CKh() : AddEL_(MakeShared<colKhAddEL>()), Jiban_(MakeShared<colKhJiban>()) {}

void CKh::Siki(long value)
{
    if (value >= 0 && value <= 2)
        Siki_ = value;
}

const std::shared_ptr<colKhAddEL>& CKh::AddEL() const
{
    if (!AddEL_)
        AddEL_ = MakeShared<colKhAddEL>();
    return AddEL_;
}

const std::shared_ptr<colKhJiban>& CKh::Jiban() const
{
    if (!Jiban_)
        Jiban_ = MakeShared<colKhJiban>();
    return Jiban_;
}

void CKh::SplitJiban(double level, colKhJiban& layers)
{
    const long n = layers.Count();
    for (long i = 1; i <= n; ++i) {
        const auto j = layers.Item(i);
        // Height of the part above the level, limited below to the range 0 to h. A layer from 5
        // down to 2 cut at 3.5 gives two pieces of 1.5.
        double hU = j->EU - level;
        if (hU > j->h)
            hU = j->h;
        if (hU < 0)
            hU = 0;
        hU = Round(hU, 2);
        // Taking the remainder keeps the sum of both heights equal to the old height despite the
        // rounding.
        const double hL = j->h - hU;
        // A level outside the layer or on its edge leaves one piece empty, and nothing is cut.
        if (hU > 0.001 && hL > 0.001) {
            j->EL = level;
            j->h = hU;
            // The existing object becomes the upper piece; the lower one goes in right after it,
            // keeping the order from top to bottom.
            if (!layers.Add(j->No, level, hL, j->Gs1, j->Gs2, j->Gs3, i, false))
                throw CalcFault{kInvalidArgument};
            // One cut per level; the count n no longer fits after the insertion.
            return;
        }
    }
}

void CKh::Calc()
{
    Error_ = 0;
    try {
        CalcSteps();
    } catch (const CalcFault& f) {
        Error_ = f.code;
    }
}

void CKh::CalcSteps()
{
    colKhJiban& layers = *Jiban();
    SplitJiban(RWL, layers);
    for (const auto& e : *AddEL())
        SplitJiban(e->EL, layers);

    for (const auto& j : layers) {
        j->HwU = std::max(RWL - j->EU, 0.0);
        j->HwL = std::max(RWL - j->EL, 0.0);
        j->GwHU = Round(j->HwU * Gw, 2);
        j->GwHL = Round(j->HwL * Gw, 2);
    }
    for (const auto& j : layers) {
        // Needs the heads from the pass above. A layer with no water at its bottom uses the wet
        // weight; a submerged one keeps its given weight, or takes Gs2 less 10 when none was
        // given, so 19 becomes 9.
        if (j->HwL < 0.001)
            j->Gs3 = j->Gs1;
        else if (j->Gs3 < 0.001)
            j->Gs3 = j->Gs2 - kWater;
    }
    for (const auto& j : layers) {
        j->Gs1Hi = Round(j->Gs1 * j->h, 2);
        j->Gs2Hi = Round(j->Gs2 * j->h, 2);
        j->Gs22Hi = Round((j->Gs2 - kWater) * j->h, 2);
        j->Gs3Hi = Round(j->Gs3 * j->h, 2);
    }

    switch (Siki_) {
    case 0:
        for (const auto& j : layers) {
            j->KhU = Kh;
            j->KhL = Kh;
        }
        break;
    case 1: {
        // The full weight above the water is needed before the first submerged layer is handled,
        // hence a separate loop.
        GtHi_ = 0;
        for (const auto& j : layers) {
            if (std::abs(j->EL - RWL) < 0.001 || j->EL > RWL)
                GtHi_ = GtHi_ + j->Gs1Hi;
        }
        double s = 0, s2 = 0;
        for (const auto& j : layers) {
            j->GHj = s;
            j->GHj2 = s2;
            double k = Kh;
            if (j->HwL > 0.001) {
                // With GtHi 30, Q 10, Kh 0.15 and a first submerged layer of Gs2 20 and height 2,
                // this is (80 + 40) / (80 + 20) * 0.15 = 0.18. The sums grow afterwards, so they
                // hold the layers above, not the layer itself.
                k = Round(Div(2 * (s + GtHi_ + Q) + j->Gs2Hi, 2 * (s2 + GtHi_ + Q) + j->Gs22Hi) * Kh, 2);
                s = s + j->Gs2Hi;
                s2 = s2 + j->Gs22Hi;
            }
            j->KhU = k;
            j->KhL = k;
        }
        break;
    }
    case 2:
        for (const auto& j : layers) {
            // A submerged layer with Gs2 20 doubles Kh, 0.15 becoming 0.30; a dry one keeps Kh.
            double k = Kh;
            if (j->HwL > 0.001)
                k = Round(Div(j->Gs2, j->Gs2 - kWater) * Kh, 2);
            j->KhU = k;
            j->KhL = k;
        }
        break;
    default:
        break;
    }

    // Must follow the switch, whose top coefficient it replaces. The first matching layer is
    // changed and its bottom coefficient stays.
    if (RWLKh == 2) {
        for (const auto& j : layers) {
            if (std::abs(j->EU - RWL) < 0.001) {
                j->KhU = Kh;
                break;
            }
        }
    }
}

} // namespace kelpo
