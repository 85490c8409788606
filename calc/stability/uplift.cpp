#include "calc/stability/uplift.h"

#include "calc/stability/calc_error.h"
#include "calc/stability/inputs.h"
#include "model/globals.h"
#include "model/load_toolkit.h"
#include "model/rounding.h"
#include "model/object_pool.h"

#include <cmath>
#include <memory>

namespace kelpo {

namespace {

const char* const kStep = "揚圧力の計算";

double R3(double v)
{
    const double r = RoundHalfUp(v, 3);
    if (!std::isfinite(r))
        throw StepFailure(kStep, "水位または形状が数値になりません。");
    return r;
}

} // namespace

void CalcUp()
{
    const CInpKeijyo& k = InputKeijyo(kStep);
    const CInpZairyo& z = InputZairyo(kStep);
    const double B = k.B1 + k.B2 + k.B3 + k.B4;
    if (k.H2 == 0)
        throw StepFailure(kStep, "たて壁の高さが 0 のため、前面・背面の勾配が求まりません。");
    const double tanF = std::tan(std::atan(k.B2 / k.H2));
    const double tanB = std::tan(std::atan(k.B4 / k.H2));
    const double hwf[3] = {0, k.Hwf, k.Hwfe};
    const double hwb[3] = {0, k.Hwb, k.Hwbe};
    const double Gw = z.Gw;

    Globals().ResUpLd[1] = MakeShared<clsCalcLd>();
    Globals().ResUpLd[2] = MakeShared<clsCalcLd>();
    for (int i = 1; i <= 2; ++i) {
        double lev = k.H1;
        if (k.Hs > k.H1) {
            if (hwf[i] > k.Hs)
                lev = k.Hs;
            else if (hwf[i] < k.H1)
                lev = k.H1;
            else
                lev = hwf[i];
        }
        const double xt = R3((lev - k.H1) * tanF + k.B1);
        const double df = std::max(hwf[i] - lev, 0.0);
        const double db = std::max(hwb[i] - k.H1, 0.0);
        const double w1 = xt;
        const double w2 = R3(df * tanF);
        const double w4 = R3(db * tanB);
        const double w3 = B - (w1 + w2 + w4);

        clsCalcLd& ld = *Globals().ResUpLd[i];
        auto down = ld.Qi()->Add("下向き");
        if (!(df > 0.001) && !(db > 0.001)) {
            down->Add(B, 0, 0);
        } else {
            if (w1 > 0.001)
                down->Add(w1, -Gw * df, -Gw * df);
            if (w2 > 0.001)
                down->Add(w2, -Gw * df, 0);
            if (w3 > 0.001)
                down->Add(w3, 0, 0);
            if (w4 > 0.001)
                down->Add(w4, 0, -Gw * db);
        }
        auto up = ld.Qi()->Add("上向き");
        up->Add(B, Gw * hwf[i], Gw * hwb[i]);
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
