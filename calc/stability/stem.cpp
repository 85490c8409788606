/*
 * Designs the stem as a separate wall standing on the base slab. CalcMainTate first stores the
 * stem's weight, earth pressure and residual water in the program-wide record; CalcTateCase then
 * turns these into load items for one condition, and CTate::Calc sums them and checks the base
 * section. The cases only read those stored results, so the order of the steps is fixed. Failures
 * travel as StepFailure up to RunDriver.
 */
#include "calc/stability/stem.h"

#include "calc/earth_pressure/calc_sp_inp.h"
#include "calc/earth_pressure/calc_sp_try.h"
#include "calc/earth_pressure/calc_sp_try_x.h"
#include "calc/earth_pressure/sp_diagram.h"
#include "calc/stability/earth_pressure_result.h"
#include "calc/stability/inputs.h"
#include "calc/stability/residual_water.h"
#include "calc/stability/weights.h"
#include "model/globals.h"
#include "model/rounding.h"
#include "model/text_tools.h"
#include "model/object_pool.h"

#include <cmath>

namespace kelpo {

namespace {

const char* const kStep = "たて壁の設計";

// Other external loads come straight from the input, so a product that is not finite is stopped
// here, before it enters the sums.
double Rnd2(double v)
{
    const double r = RoundHalfUp(v, 2);
    if (!std::isfinite(r))
        throw StepFailure(kStep, "その他外力のモーメントが数値になりません。");
    return r;
}

} // namespace

void CTate::Calc()
{
    Error = 0;
    Vo = Ho = Mx = My = 0;
    try {
        for (const auto& item : Kajyu) {
            Vo += item->V;
            Ho += item->h;
            Mx += item->Mx;
            My += item->My;
        }
        // With B 1.0, Vo 100, Mx 60 and My 20, X is 0.4, E is 0.1 and Mo is 10. E is positive when
        // the resultant lies nearer the front, and each value is rounded before the next one uses
        // it.
        X = Rnd(Div(Mx - My, Vo), 3);
        E = Rnd(0.5 * B - X, 3);
        Mo = Rnd(Vo * E, 2);
        CStress& s = *Stress();
        s.N = Vo;
        s.M = Mo;
        s.S = Ho;
        s.h = B * 1000;
        s.B = 1000;
        s.Calc();
    } catch (const ClassFault& f) {
        Error = f.code;
    }
}

void CalcTateWc()
{
    const CInpKeijyo& k = InputKeijyo(kStep);
    const CInpZairyo& z = InputZairyo(kStep);
    const CInpJyoken& j = InputJyoken(kStep);
    auto wc = MakeShared<clsWc>();
    Globals().ResTateWc = wc;
    // H1 and B1 are 0 so that the wall has neither slab nor toe, which puts the moments about the
    // front and base of the stem. The zero water levels and Hs leave out water and front soil.
    wc->SetOrigin(0);
    wc->Kh = j.Kh;
    wc->KV = 0;
    wc->H1 = 0;
    wc->H2 = k.H2;
    wc->B1 = 0;
    wc->B2 = k.B2;
    wc->B3 = k.B3;
    wc->B4 = k.B4;
    wc->L = 1;
    wc->Hwf = wc->Hwb = wc->Hs = 0;
    wc->Gc = z.Gc;
    wc->Gs = z.Gsf;
    wc->Gsat = z.Gsatf;
    wc->Calc();
    if (wc->Error != 0)
        throw StepFailure(kStep, "たて壁の重量を計算できません。");
}

void CalcTateRWp()
{
    const CInpKeijyo& k = InputKeijyo(kStep);
    const CInpZairyo& z = InputZairyo(kStep);
    ProgramRecord& g = Globals();
    g.ResTateRWp[1] = MakeShared<clsRWp>();
    g.ResTateRWp[2] = MakeShared<clsRWp>();
    for (int c = 1; c <= 2; ++c) {
        clsRWp& w = *g.ResTateRWp[c];
        w.ELLWL = c == 1 ? k.Hwf : k.Hwfe;
        w.ELRWL = c == 1 ? k.Hwb : k.Hwbe;
        w.Gw = z.Gw;
        // The range ends at the top of the slab, not at the base bottom as in CalcRWp, so the
        // moment is about the stem base.
        w.ELGL = k.H1 + k.H2;
        w.ELDL = k.H1;
        w.Calc();
        if (w.Error != 0 || w.Pressure.Error() != 0)
            throw StepFailure(kStep, "たて壁の残留水圧を計算できません。");
    }
}

void CalcTateCase(const std::string& title, long condition)
{
    const CInpKeijyo& k = InputKeijyo(kStep);
    const CInpZairyo& z = InputZairyo(kStep);
    const CInpSonota& sonota = InputSonota(kStep);
    ProgramRecord& g = Globals();
    if (condition != 1 && condition != 2)
        throw StepFailure(kStep, "たて壁のケースの条件が不正です。");
    const int c = static_cast<int>(condition);

    const double width = k.B2 + k.B3 + k.B4;
    // The limit is tested before the count rises, which keeps the index at 1 or 2. The entry is
    // stored before it is filled, so a case that fails later stays counted.
    if (g.TateCount >= 2)
        throw StepFailure(kStep, "たて壁のケースが 2 を超えました。");
    ++g.TateCount;
    auto t = MakeShared<CTate>();
    g.ResTate[static_cast<int>(g.TateCount)] = t;
    t->Stat = condition;
    t->Title = title;
    t->TitleShort = title;
    t->B = width;
    // This makes the stress object that CTate::Calc will use, so the allowable stresses must be
    // set on it before that call.
    CStress& s = *t->Stress();
    if (c == 1) {
        s.Sca = z.Sca;
        s.Scat = z.Scat;
        s.Tca = z.Tca;
    } else {
        s.Sca = z.Scae;
        s.Scat = z.Scate;
        s.Tca = z.Tcae;
    }
    t->Kajyu.Clear();

    const auto& wc = g.ResTateWc;
    const auto body = wc ? wc->Weight.Item("単位幅当り") : nullptr;
    if (!body)
        throw StepFailure(kStep, "たて壁の重量の計算結果がありません。");
    t->Kajyu.Add(kLabelBodyWeight, body->Weight, c == 1 ? 0 : wc->He, body->Mx, c == 1 ? 0 : wc->MHe);

    // Earth and water pressure enter with no vertical force, so they change Ho and My but not the
    // axial force.
    const SpDiagram& sp = SelectedDiagram(c, true, kStep);
    t->Kajyu.Add(kLabelEarthPressure, 0, sp.Ph(), 0, sp.My());

    const auto& rwp = g.ResTateRWp[c];
    if (!rwp)
        throw StepFailure(kStep, "たて壁の残留水圧の計算結果がありません。");
    if (rwp->Pw > 0.001)
        t->Kajyu.Add(kLabelWaterPressure, 0, rwp->Pressure.p(), 0, rwp->Pressure.M());

    // Input positions are measured from the toe and the base bottom, so B1 and H1 are taken off to
    // reach the stem's own origin. With B1 0.5, a Pv of 10 at X 0.8 has an arm of 0.3 and a moment
    // of 3.00.
    for (const auto& row : sonota.Gairyoku)
        if (AppliesTo(row->Tekiyou, condition))
            t->Kajyu.Add(CenterPad(row->Name, LoadLabelTemplate), row->Pv, row->Ph,
                         Rnd2(row->Pv * (row->X - k.B1)), Rnd2(row->Ph * (row->y - k.H1)));

    t->Calc();
    // The section check reports through its own Error and does not throw, so both fields have to
    // be tested.
    if (t->Error != 0 || s.Error != 0)
        throw StepFailure(kStep, "「" + title + "」のたて壁の断面を照査できません（軸力または断面の幅が 0 です）。");
}

bool CalcMainTate(CalcFailure* failure)
{
    return RunDriver(kStep, failure, [] {
        CalcTateWc();
        std::string reason;
        bool ok = true;
        switch (SelectedEarthPressure(InputSpMethod(kStep))) {
        case EarthPressureKind::NonLinear:
            ok = CalcTateSpTryX(&reason);
            break;
        case EarthPressureKind::TrialWedge:
            ok = CalcTateSpTry(&reason);
            break;
        case EarthPressureKind::Given:
            ok = CalcTateSpInp(&reason);
            break;
        }
        if (!ok)
            throw StepFailure("たて壁の土圧の計算", reason.empty() ? "土圧を計算できません。" : reason);
        CalcTateRWp();
        // Restarts the numbering at entry 1 for each run. ResTate is not cleared here, so
        // TateCount tells which entries belong to the run; it stays 1 when Kh is 0.001 or less.
        Globals().TateCount = 0;
        CalcTateCase("常時", 1);
        if (InputJyoken(kStep).Kh > 0.001)
            CalcTateCase("地震時", 2);
    });
}

} // namespace kelpo
