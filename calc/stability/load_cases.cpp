/*
 * Assembles and checks one load case of the stability calculation. CalcAnteiCase takes the next
 * slot of the result store, fills a clsAntei with the base width, limits and capacity of the
 * condition, adds the loads from the results of earlier steps and from the input, and runs
 * CalcAntei. Those earlier steps must have run, since a missing result that the case needs ends it
 * with StepFailure.
 */
#include "calc/stability/load_cases.h"

#include "calc/earth_pressure/sp_diagram.h"
#include "calc/stability/antei.h"
#include "calc/stability/bearing_capacity.h"
#include "calc/stability/calc_error.h"
#include "calc/stability/earth_pressure_result.h"
#include "calc/stability/inputs.h"
#include "calc/stability/passive_resistance.h"
#include "calc/stability/residual_water.h"
#include "calc/stability/weights.h"
#include "model/globals.h"
#include "model/load_toolkit.h"
#include "model/rounding.h"
#include "model/text_tools.h"
#include "model/object_pool.h"

#include <cmath>

namespace kelpo {

namespace {

const char* const kStep = "安定計算";

// Covers both a table that was never calculated and one without the row for a unit width.
const clsWeightItem& PerWidth(const WeightTable* w)
{
    const auto row = w ? w->Weight.Item("単位幅当り") : nullptr;
    if (!row)
        throw StepFailure(kStep, "重量の計算結果がありません。");
    return *row;
}

double Rnd2(double v)
{
    const double r = RoundHalfUp(v, 2);
    if (!std::isfinite(r))
        throw StepFailure(kStep, "その他外力のモーメントが数値になりません。");
    return r;
}

} // namespace

void CalcAnteiCase(const std::string& title, long condition, long buoyancy)
{
    const CInpKeijyo& k = InputKeijyo(kStep);
    const CInpQa& q = InputQa(kStep);
    const CInpJyoken& j = InputJyoken(kStep);
    const CInpSonota& sonota = InputSonota(kStep);
    ProgramRecord& g = Globals();
    // The condition serves below as an index into the result arrays, so it is checked first.
    if (condition != 1 && condition != 2)
        throw StepFailure(kStep, "荷重ケースの条件が不正です。");
    const int c = static_cast<int>(condition);

    const double B = ((k.B1 + k.B2) + k.B3) + k.B4;
    double qa = q.Qa, qae = q.Qae;
    // Unless the capacity is given directly, the values calculated by CalcQa replace those of the
    // input group.
    if (q.Siji != 1) {
        if (!g.ResQa)
            throw StepFailure(kStep, "許容支持力度の計算結果がありません。");
        qa = g.ResQa->Qa;
        qae = g.ResQa->Qae;
    }

    if (g.AnteiCount >= 4)
        throw StepFailure(kStep, "荷重ケースが 4 を超えました。");
    // Slots are numbered from 1, so the count is raised before it is used as the index.
    ++g.AnteiCount;
    auto a = MakeShared<clsAntei>();
    g.ResAntei[static_cast<int>(g.AnteiCount)] = a;
    a->Kajyu.Clear();

    const double n = c == 1 ? j.N : j.Ne;
    // Ea is the base width divided by n: 3 m with n = 6 allows 0.5 m.
    if (n == 0)
        throw StepFailure(kStep, "許容偏心量の n が 0 です。");
    a->Stat = condition;
    a->StatU = buoyancy != 0 ? 2 : 1;
    a->Title = title;
    a->TitleShort = title;
    a->Origin = 0;
    a->B = B;
    a->Myu = j.Myu;
    a->C = j.CB;
    a->Pp = j.IsPp == 1 ? 0 : PassiveResistance(c, kStep);
    a->Ea = B / n;
    a->Fak = c == 1 ? j.Fa : j.Fae;
    // CalcAntei forms Ft as Ea / E, so a required value of 1 means that the eccentricity may just
    // reach Ea.
    a->Fat = 1;
    a->Pa = c == 1 ? qa : qae;

    // 1 body weight, with its inertia force in the seismic condition.
    const clsWc* wc = g.ResWc[c].get();
    // PerWidth throws for a null table, which is why wc can be used without a test afterwards.
    const clsWeightItem& body = PerWidth(wc);
    a->Kajyu.Add(kLabelBodyWeight, body.Weight, c == 1 ? 0 : wc->He, body.Mx, c == 1 ? 0 : wc->MHe);

    // 2 soil over the toe.
    if (k.Hs - k.H1 >= 0.001 && k.B1 > 0.001) {
        // Reached only when the soil stands at least 0.001 above the toe and the toe has a width;
        // otherwise no result is looked up.
        const clsWeightItem& soil = PerWidth(g.ResWsf[c].get());
        a->Kajyu.Add(kLabelSoilWeight, soil.Weight, 0, soil.Mx, 0);
    }

    // 3 earth pressure.
    const SpDiagram& sp = SelectedDiagram(c, false, kStep);
    a->Kajyu.Add(kLabelEarthPressure, sp.Pv(), sp.Ph(), sp.Mx(), sp.My());

    // 4 residual water pressure.
    const auto& rwp = g.ResRWp[c];
    if (!rwp)
        throw StepFailure(kStep, "残留水圧の計算結果がありません。");
    // Only a horizontal force and its moment are added; a pressure of 0.001 or less leaves no row
    // in the load list.
    if (rwp->Pw > 0.001)
        a->Kajyu.Add(kLabelWaterPressure, 0, rwp->Pressure.p(), 0, rwp->Pressure.M());

    // 5 buoyancy.
    if (buoyancy == 1) {
        const auto& up = g.ResUp[c];
        if (!up)
            throw StepFailure(kStep, "揚圧力の計算結果がありません。");
        // Uplift acts against the weights, so its force and moment enter with a minus sign and
        // lower both V and Mx.
        if (up->p() > 0.001)
            a->Kajyu.Add(kLabelBuoyancy, -up->p(), 0, -up->M(), 0);
    }

    // 6 onward: other external loads of this condition.
    for (const auto& row : sonota.Gairyoku)
        if (AppliesTo(row->Tekiyou, condition))
            a->Kajyu.Add(CenterPad(row->Name, LoadLabelTemplate), row->Pv, row->Ph, Rnd2(row->Pv * row->X),
                         Rnd2(row->Ph * row->y));

    // A wall that fails a check is no error: the Hantei flags record it and the run goes on. Only
    // a case that cannot be calculated throws.
    a->CalcAntei();
    if (a->Error == clsAntei::ErrUpwardResultant)
        throw StepFailure(kStep, "「" + title + "」の鉛直力の合計が上向きで、地盤反力が求まりません。");
    if (a->Error != 0)
        throw StepFailure(kStep, "「" + title + "」の安定計算ができません（鉛直力の合計が 0、または所要安全率が 0 です）。");
}

} // namespace kelpo
