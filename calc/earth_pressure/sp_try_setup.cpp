/*
 * Turns the global input records into settings for the trial wedge, and the wedge's result into a
 * layered pressure diagram. PrepareSpTry must succeed first, as it checks the records that
 * FillSpTry then reads unchecked; it fills SpTryWorking once for both conditions, index 1 normal
 * and 2 seismic. FillSpTry loads one condition into a wedge; once its Calc has run, BuildSpAnt
 * builds the diagram or WedgeFailure words the fault.
 */
#include "calc/earth_pressure/sp_try_setup.h"

#include "calc/earth_pressure/angles.h"
#include "model/calc_fault.h"
#include "model/globals.h"
#include "model/input_groups.h"
#include "model/rounding.h"

#include <cmath>

namespace kelpo {

namespace {

// Reasons of a failure, as the calculation reports them to the user.
constexpr const char* kMissingInput = "土圧の計算に必要な入力データがありません。";
constexpr const char* kZeroStemHeight = "たて壁の高さ H2 が 0 のため、壁背面の傾斜角を計算できません。";
constexpr const char* kZeroSlope = "盛土の勾配 1：N の N が 0 です。";
constexpr const char* kBadInput = "躯体形状または盛土の入力から壁背面の傾斜角を計算できません。";
constexpr const char* kUnstableSlope =
    "盛土の勾配が震度に対して安定しません（内部摩擦角 － 盛土勾配角 － 地震合成角 ＜ 0）。"
    "すべり面が閉じた土くさびを作らないため、試行くさび法で土圧を計算できません。";
constexpr const char* kNoThrust =
    "すべり面の反力と土圧の作用方向が平行になる試行があり（地震合成角 ＋ 壁面摩擦角 ＋ 壁背面の傾斜角 ≧ 90°）、"
    "土圧の最大値が定まりません。";
constexpr const char* kNoTrial = "すべり線が地表面と交わる試行がありません。";
constexpr const char* kNotANumber = "土圧が数値になりません（0 による除算または桁あふれ）。";
constexpr const char* kWedgeFault = "試行くさびの計算ができません。";

} // namespace

// The result is always false, so a caller can return it directly; reason may be null.
bool SpFail(std::string* reason, const std::string& text)
{
    if (reason)
        *reason = text;
    return false;
}

bool PrepareSpTry(SpTryWorking& v, std::string* reason)
{
    const ProgramRecord& g = Globals();
    if (!g.InpJyoken || !g.InpZairyo || !g.InpKeijyo || !g.InpMorido || !g.InpSpMethod)
        return SpFail(reason, kMissingInput);
    const CInpZairyo& z = *g.InpZairyo;
    const CInpKeijyo& k = *g.InpKeijyo;
    const CInpMorido& m = *g.InpMorido;
    const CInpSpMethod& sm = *g.InpSpMethod;

    // Wall friction angles.
    if (sm.DeltaSW == 1) {
        // For example Fai = 35 gives 23.33 and 17.5.
        v.Delta[1] = RoundHalfUp((2.0 / 3.0) * z.Fai, 2);
        v.Delta[2] = RoundHalfUp(0.5 * z.Fai, 2);
    } else {
        v.Delta[1] = sm.Delta1;
        v.Delta[2] = sm.Delta2;
    }

    // Surcharges.
    if (m.Morido <= 2) {
        v.Xq[1] = m.X;
        v.Xq[2] = m.xe;
        v.Q1[1] = m.Q;
        v.Q1[2] = m.Qe;
        v.Q2[1] = v.Q2[2] = 0;
        v.Q3[1] = v.Q3[2] = 0;
    } else {
        v.Xq[1] = v.Xq[2] = 0;
        v.Q1[1] = m.Q1;
        v.Q1[2] = m.Q1e;
        v.Q2[1] = m.Q2;
        v.Q2[2] = m.Q2e;
        v.Q3[1] = m.Q3;
        v.Q3[2] = m.Q3e;
    }

    v.Hw[1] = k.Hwb;
    v.Hw[2] = k.Hwbe;
    v.Kh[1] = 0;
    v.Kh[2] = g.InpJyoken->Kh;

    // Back-face angle, slope angle, wedge points.
    if (k.H2 == 0)
        return SpFail(reason, kZeroStemHeight);
    // B4 = 0.5 and H2 = 5 give 5.71°; the rounded angle is the one used from here on.
    v.Jei = RoundHalfUp(Deg(std::atan(k.B4 / k.H2)), 2);
    v.Beta = 0;
    if (m.Morido == 2) {
        // Only the constant slope has an angle; level ground and the trapezoid do not.
        if (m.N == 0)
            return SpFail(reason, kZeroSlope);
        v.Beta = RoundHalfUp(Deg(std::atan(1 / m.N)), 2);
    }
    // The back face is carried on down through H1 to the base, so this wedge point moves out by H1
    // * tan(Jei).
    v.XpWall = ((k.B1 + k.B2) + k.B3) + k.B4 + RoundHalfUp(k.H1 * std::tan(Rad(v.Jei)), 3);
    v.XpStem = (k.B2 + k.B3) + k.B4;
    v.H1 = k.H1;
    v.Height = k.H1 + k.H2;
    if (!std::isfinite(v.Jei) || !std::isfinite(v.Beta) || !std::isfinite(v.XpWall) ||
        !std::isfinite(v.XpStem))
        return SpFail(reason, kBadInput);

    // A backfill whose friction angle is less than the slope angle (0 but for the
    // constant slope) and the seismic angle together closes no finite wedge: every slip
    // line would run out to infinity.
    for (int i = 1; i <= 2; ++i) {
        // Fai = 30 with N = 2 (26.57°) passes the normal condition with 3.43° to spare, but Kh =
        // 0.2 takes 11.31° more and fails.
        if (Rad(z.Fai) - Rad(v.Beta) - std::atan(v.Kh[i]) < 0)
            return SpFail(reason, kUnstableSlope);
    }
    return true;
}

void FillSpTry(clsSpTry& w, const SpTryWorking& v, int i, double xp, double yp)
{
    const ProgramRecord& g = Globals();
    const CInpZairyo& z = *g.InpZairyo;
    const CInpMorido& m = *g.InpMorido;

    w.Kh = v.Kh[i];
    w.Xp = xp;
    w.YP = yp;
    w.h = v.Height;
    w.Hw = v.Hw[i];
    if (w.Hw > w.h)
        w.Hw = w.h;
    w.Jei = v.Jei;
    // PrepareSpTry has already settled the friction rule, so the wedge takes Delta as given.
    w.DeltaSW = 1;
    w.Delta = v.Delta[i];
    w.Gs = z.Gs;
    w.Gsd = z.Gsd;
    w.C = z.C;
    w.Fai = z.Fai;
    switch (m.Morido) {
    case 1:
        w.Morido = 1;
        w.Ho = 0;
        w.B1 = 0;
        w.B2 = 0;
        w.Beta = 0;
        break;
    case 2:
        w.Morido = 2;
        w.Ho = 0;
        w.B1 = 0;
        w.B2 = 0;
        w.Beta = v.Beta;
        break;
    case 3:
        // The input has one trapezoid kind; the wedge splits it by whether a level strip exists.
        // Beta is left as it was because only kind 2 reads it.
        w.Morido = m.X1 >= 0.001 ? 4 : 3;
        w.Ho = m.Ho;
        w.B1 = m.X1;
        w.B2 = m.X2;
        break;
    default:
        break;
    }
    w.Xq = v.Xq[i];
    w.Q1 = v.Q1[i];
    w.Q2 = v.Q2[i];
    w.Q3 = v.Q3[i];
    w.Bunpu = g.InpSpMethod->Bunpu == 1 ? 1 : 2;
}

std::shared_ptr<clsSpTryOmega> GoverningRow(const clsSpTry& w)
{
    // After a failed Calc, Pmax may still name a row position of an earlier Calc.
    if (w.Error() != 0)
        return nullptr;
    return w.Omega()->Item(w.Pmax());
}

// Meant for a failed Calc: an Error of 0 would also get the general text.
std::string WedgeFailure(const clsSpTry& w)
{
    switch (w.Error()) {
    case calc_fault::kNoThrust:
        return kNoThrust;
    case calc_fault::kSubscript:
        return kNoTrial;
    case calc_fault::kOverflow:
    case calc_fault::kDivisionByZero:
        return kNotANumber;
    default:
        return kWedgeFault;
    }
}

// Run w.Calc first. False means there is no governing row and d is only partly set; true says
// nothing about d.Error().
bool BuildSpAnt(clsSpAnt& d, const clsSpTry& w, const CInpZairyo& zairyo, double elcl)
{
    // Matches the divisor of Ka: the triangular one leaves Q1 out, so its effect is already inside
    // Ka and must not be added again.
    d.Q = w.Bunpu == 1 ? 0 : w.Q1;
    d.ELGL = w.h;
    d.ELCL = elcl;
    d.B = w.Xp;
    d.Jei = w.Jei;
    const auto row = GoverningRow(w);
    if (!row)
        return false;
    d.Delta = row->Delta;

    colSpJiban& layers = *d.Jiban();
    layers.Clear();
    const double kaH = w.Ka() * std::cos(Rad(d.Delta) + Rad(d.Jei));
    const double yp = w.YP;
    const double hw = w.Hw;
    auto add = [&](double eu, double height, double gs) {
        // Cohesion and seismic coefficients are 0 because Ka, figured back from the thrust,
        // already contains their effect.
        layers.Add(1, eu, height, 0, gs, zairyo.Fai, 0, 0, 0, 0);
        const auto j = layers.Item(layers.Count());
        j->KaU = kaH;
        j->KaL = kaH;
    };
    // With h = 5, Hw = 2 and YP = 0.5 the layers are 3 m with Gs from level 5 down, then 1.5 m
    // with Gsd from level 2 down.
    if (hw > yp) {
        double eu = d.ELGL;
        double hd = d.ELGL - hw;
        if (hd < 0)
            hd = 0;
        if (hd > 0.001)
            add(eu, hd, zairyo.Gs);
        eu = eu - hd;
        double hs = hw - yp;
        if (hs < 0)
            hs = 0;
        if (hs > 0.001)
            add(eu, hs, zairyo.Gsd);
    } else {
        const double eu = d.ELGL;
        double hd = eu - yp;
        if (hd < 0)
            hd = 0;
        if (hd > 0.001)
            add(eu, hd, zairyo.Gs);
    }
    d.Calc();
    return true;
}

} // namespace kelpo
