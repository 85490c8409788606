/*
 * Superposes soil, slab weight, ground reaction and uplift along the base for each stability case,
 * then integrates the sum over the toe as a cantilever fixed at the stem front. Upward loads are
 * positive and downward ones negative. The stability cases must be complete first, and uplift too
 * where a case considers buoyancy. Entry numbers match those of ResAntei throughout.
 */
#include "calc/stability/toe_slab.h"

#include "calc/stability/antei.h"
#include "calc/stability/inputs.h"
#include "calc/stability/stress.h"
#include "model/globals.h"
#include "model/load_toolkit.h"
#include "model/rounding.h"
#include "model/object_pool.h"

#include <cmath>

namespace kelpo {

namespace {

const char* const kStep = "前趾の設計";

const clsAntei& LoadCase(long i)
{
    const auto& a = Globals().ResAntei[static_cast<int>(i)];
    if (!a)
        throw StepFailure(kStep, "安定計算の結果がありません。");
    return *a;
}

} // namespace

void CalcMaeLoad()
{
    const CInpKeijyo& k = InputKeijyo(kStep);
    const CInpZairyo& z = InputZairyo(kStep);
    ProgramRecord& g = Globals();
    const double B = k.B1 + k.B2 + k.B3 + k.B4;
    const double qc = RoundHalfUp(z.Gc * k.H1, 2);
    if (!std::isfinite(qc))
        throw StepFailure(kStep, "前趾の自重が数値になりません。");
    const double hw[3] = {0, k.Hwf, k.Hwfe};

    // All four entries are renewed, so those beyond AnteiCount hold no values from an earlier run.
    for (int i = 1; i <= 4; ++i)
        g.ResMaeLd[i] = MakeShared<clsCalcLd>();
    for (long i = 1; i <= g.AnteiCount; ++i) {
        const clsAntei& a = LoadCase(i);
        const int s = static_cast<int>(a.Stat);
        if (s != 1 && s != 2)
            throw StepFailure(kStep, "荷重ケースの条件が不正です。");
        clsCalcLd& ld = *g.ResMaeLd[static_cast<int>(i)];
        // The front soil above the slab is split at the water level into a part above it (ha) and
        // a saturated part (hb). With H1 0.5, Hs 1.5 and water at 1.0, both are 0.5; unit weights
        // of 18 and 20 then give qs 19.
        if (k.Hs > k.H1) {
            double ha = 0, hb = 0;
            if (hw[s] > k.Hs) {
                hb = k.Hs - k.H1;
            } else if (hw[s] > k.H1) {
                ha = k.Hs - hw[s];
                hb = hw[s] - k.H1;
            } else {
                ha = k.Hs - k.H1;
            }
            const double qs = z.Gsf * ha + z.Gsatf * hb;
            ld.Qi()->Add("土砂自重")->Add(k.B1, -qs, -qs);
        }
        // Weights cover only B1, because the integration below stops at the stem front.
        ld.Qi()->Add("躯体自重")->Add(k.B1, -qc, -qc);
        auto reaction = ld.Qi()->Add("地盤反力");
        // A reaction on both ends is a trapezoid over the full base. Otherwise it is a triangle of
        // width Bx, starting at the toe or ending at the heel. For the heel, B 3.0 and Bx 2.4 need
        // a zero stretch of 0.6 first, or the triangle would start at the toe.
        if (a.p1 > 0.001 && a.p2 > 0.001) {
            reaction->Add(B, a.p1, a.p2);
        } else if (a.p2 < 0.001) {
            reaction->Add(a.Bx, a.p1, 0);
        } else {
            if (B - a.Bx > 0.001)
                reaction->Add(B - a.Bx, 0, 0);
            reaction->Add(a.Bx, 0, a.p2);
        }
        if (a.StatU == 2) {
            const auto& up = g.ResUpLd[s];
            if (!up)
                throw StepFailure(kStep, "揚圧力の結果がありません。");
            auto layer = ld.Qi()->Add("浮\u3000\u3000力");
            for (const auto& seg : *up->Qd())
                layer->Add(seg->B, seg->QL, seg->QR);
        }
        ld.Calc();
        if (ld.Error() != 0)
            throw StepFailure(kStep, "「" + a.Title + "」の前趾の荷重を重ね合わせられません。");
    }

    for (int i = 1; i <= 4; ++i)
        g.ResMaePressure[i] = MakeShared<clsPressure>();
    for (long i = 1; i <= g.AnteiCount; ++i) {
        clsPressure& P = *g.ResMaePressure[static_cast<int>(i)];
        P.Qdi()->Clear();
        // Positions are distances from the stem front, so the toe end is B1 and the values fall
        // along the base. With B1 1.0 and a first segment of 0.6, the second starts at 0.4.
        // Segments past the face fall below WL, and the moment is taken about the face.
        double z0 = k.B1;
        for (const auto& seg : *g.ResMaeLd[static_cast<int>(i)]->Qd()) {
            P.Qdi()->Add(z0, seg->B, seg->QL, seg->QR);
            z0 -= seg->B;
        }
        P.WU = k.B1;
        P.WL = 0;
        P.Calc();
        if (P.Error() != 0)
            throw StepFailure(kStep, "「" + LoadCase(i).Title + "」の前趾の荷重を積分できません。");
    }
}

void CalcMaeStress()
{
    const CInpKeijyo& k = InputKeijyo(kStep);
    const CInpZairyo& z = InputZairyo(kStep);
    ProgramRecord& g = Globals();
    for (int i = 1; i <= 4; ++i)
        g.ResMaeStress[i] = MakeShared<CStress>();
    for (long i = 1; i <= g.AnteiCount; ++i) {
        const int n = static_cast<int>(i);
        const auto& P = g.ResMaePressure[n];
        if (!P)
            throw StepFailure(kStep, "前趾の断面力がありません。");
        CStress& s = *g.ResMaeStress[n];
        s.N = 0;
        s.M = P->M();
        s.S = P->p();
        // The slab thickness H1 is the bending depth, converted from metres to millimetres.
        s.h = k.H1 * 1000;
        s.B = 1000;
        // Any value other than 1 means seismic here; CalcMaeLoad has already refused all but 1 and
        // 2.
        if (LoadCase(i).Stat == 1) {
            s.Sca = z.Sca;
            s.Scat = z.Scat;
            s.Tca = z.Tca;
        } else {
            s.Sca = z.Scae;
            s.Scat = z.Scate;
            s.Tca = z.Tcae;
        }
        s.Calc();
        if (s.Error != 0)
            throw StepFailure(kStep, "「" + LoadCase(i).Title + "」の前趾の応力度を計算できません。");
    }
}

bool CalcMainMae(CalcFailure* failure)
{
    return RunDriver(kStep, failure, [] {
        CalcMaeLoad();
        CalcMaeStress();
    });
}

} // namespace kelpo
