/*
 * Finds the net vertical water load under the base for both conditions: water standing on the wall
 * pushes down, pressure on the base bottom pushes up. UpliftWaterOf derives the downward stretches
 * from toe to heel, and CalcUp superposes them with the upward trapezoid into ResUpLd. It then
 * integrates that net load into ResUp.
 */
#include "calc/stability/uplift.h"

#include "calc/stability/calc_error.h"
#include "calc/stability/inputs.h"
#include "model/globals.h"
#include "model/load_toolkit.h"
#include "model/rounding.h"
#include "model/object_pool.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace kelpo {

namespace {

const char* const kStep = "揚圧力の計算";

double R3(double v) { return RoundHalfUp(v, 3); }

} // namespace

double UpliftWater::DownLength() const
{
    double length = 0;
    for (const UpliftDownSegment& s : Down)
        length += s.Width;
    return length;
}

UpliftWater UpliftWaterOf(const CInpKeijyo& k, double Gw, int condition)
{
    UpliftWater u;
    u.Gw = Gw;
    u.Hwf = condition == 1 ? k.Hwf : k.Hwfe;
    u.Hwb = condition == 1 ? k.Hwb : k.Hwbe;
    u.B = k.B1 + k.B2 + k.B3 + k.B4;
    // These are the face slopes, horizontal run per unit of height. H2 must not be 0; CalcUp tests
    // this before calling.
    const double tanF = std::tan(std::atan(k.B2 / k.H2));
    const double tanB = std::tan(std::atan(k.B4 / k.H2));

    // Lev is the front water level held between the slab top and the soil surface, and only water
    // above it counts as Df. With H1 0.5, Hs 1.5 and Hwf 2.0, Lev is 1.5 and Df 0.5; a slope of
    // 0.2 then puts Xt at B1 + 0.2 and makes WFront 0.1.
    u.Lev = k.H1;
    if (k.Hs > k.H1) {
        if (u.Hwf > k.Hs)
            u.Lev = k.Hs;
        else if (u.Hwf < k.H1)
            u.Lev = k.H1;
        else
            u.Lev = u.Hwf;
    }
    u.Xt = R3((u.Lev - k.H1) * tanF + k.B1);
    u.Df = std::max(u.Hwf - u.Lev, 0.0);
    u.Db = std::max(u.Hwb - k.H1, 0.0);
    u.WFront = R3(u.Df * tanF);
    u.WBack = R3(u.Db * tanB);
    const double w1 = u.Xt;
    // The middle takes what is left, so the four widths add up to B before stretches of 0.001 or
    // less are dropped.
    const double w3 = u.B - (w1 + u.WFront + u.WBack);

    // Without standing water, one zero stretch still spans the whole base.
    if (!(u.Df > 0.001) && !(u.Db > 0.001)) {
        u.Down.push_back({UpliftStretch::Middle, u.B, 0, 0});
        return u;
    }
    if (w1 > 0.001)
        u.Down.push_back({UpliftStretch::Toe, w1, -Gw * u.Df, -Gw * u.Df});
    if (u.WFront > 0.001)
        u.Down.push_back({UpliftStretch::FrontFace, u.WFront, -Gw * u.Df, 0});
    if (w3 > 0.001)
        u.Down.push_back({UpliftStretch::Middle, w3, 0, 0});
    if (u.WBack > 0.001)
        u.Down.push_back({UpliftStretch::BackFace, u.WBack, 0, -Gw * u.Db});
    return u;
}

void CalcUp()
{
    const CInpKeijyo& k = InputKeijyo(kStep);
    const CInpZairyo& z = InputZairyo(kStep);
    if (k.H2 == 0)
        throw StepFailure(kStep, "たて壁の高さが 0 のため、前面・背面の勾配が求まりません。");

    Globals().ResUpLd[1] = MakeShared<clsCalcLd>();
    Globals().ResUpLd[2] = MakeShared<clsCalcLd>();
    double B = 0;
    for (int i = 1; i <= 2; ++i) {
        const UpliftWater u = UpliftWaterOf(k, z.Gw, i);
        if (!std::isfinite(u.Xt) || !std::isfinite(u.WFront) || !std::isfinite(u.WBack))
            throw StepFailure(kStep, "水位または形状が数値になりません。");
        B = u.B;

        clsCalcLd& ld = *Globals().ResUpLd[i];
        auto down = ld.Qi()->Add("下向き");
        for (const UpliftDownSegment& s : u.Down)
            down->Add(s.Width, s.Left, s.Right);
        auto up = ld.Qi()->Add("上向き");
        up->Add(u.B, u.UpToe(), u.UpHeel());
        ld.Calc();
        if (ld.Error() != 0)
            throw StepFailure(kStep, "揚圧力の荷重を重ね合わせられません。");
    }

    Globals().ResUp[1] = MakeShared<clsPressure>();
    Globals().ResUp[2] = MakeShared<clsPressure>();
    for (int i = 1; i <= 2; ++i) {
        clsPressure& up = *Globals().ResUp[i];
        up.Qdi()->Clear();
        const auto& qd = *Globals().ResUpLd[i]->Qd();
        // Positions are distances from the toe and must fall from B to 0, so the segments are read
        // from the heel backwards and each one's right value comes first. With B 3.0 and a last
        // segment of 0.4, the next starts at 2.6. The moment is thus about the toe.
        double x = B;
        for (long j = qd.Count(); j >= 1; --j) {
            const auto seg = qd.Q(j);
            up.Qdi()->Add(x, seg->B, seg->QR, seg->QL);
            x -= seg->B;
        }
        up.WU = B;
        up.WL = 0;
        up.Calc();
        if (up.Error() != 0)
            throw StepFailure(kStep, "揚圧力を積分できません。");
    }
}

} // namespace kelpo
