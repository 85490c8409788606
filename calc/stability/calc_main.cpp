/*
 * Runs the whole design calculation in a fixed order and stops at the first failure. CalcMain
 * empties the result store and lets RunDriver execute RunSteps, which checks the input ranges
 * before any calculation. The steps hand results on through the program-wide record, so a step has
 * to stay behind those whose results it reads, as the load cases do behind the weights, pressures
 * and uplift.
 */
#include "calc/stability/calc_main.h"

#include "calc/earth_pressure/calc_sp_inp.h"
#include "calc/earth_pressure/calc_sp_try.h"
#include "calc/earth_pressure/calc_sp_try_x.h"
#include "calc/stability/bearing_capacity.h"
#include "calc/stability/inputs.h"
#include "calc/stability/load_cases.h"
#include "calc/stability/passive_resistance.h"
#include "calc/stability/residual_water.h"
#include "calc/stability/stem.h"
#include "calc/stability/toe_slab.h"
#include "calc/stability/tokki.h"
#include "calc/stability/uplift.h"
#include "calc/stability/weights.h"
#include "model/globals.h"
#include "model/input_ranges.h"
#include "model/load_toolkit.h"

namespace kelpo {

namespace {

const char* const kMainStep = "計算";

// The earth-pressure drivers report failure by their return value; here it becomes a StepFailure,
// with a general text when no reason was given.
void RunEarthPressure()
{
    std::string reason;
    bool ok = true;
    switch (SelectedEarthPressure(InputSpMethod("土圧の計算"))) {
    case EarthPressureKind::NonLinear:
        ok = CalcSpTryX(&reason);
        break;
    case EarthPressureKind::TrialWedge:
        ok = CalcSpTry(&reason);
        break;
    case EarthPressureKind::Given:
        ok = CalcSpInp(&reason);
        break;
    }
    if (!ok)
        throw StepFailure("土圧の計算", reason.empty() ? "土圧を計算できません。" : reason);
}

double NetUplift(int condition)
{
    const auto& up = Globals().ResUp[condition];
    if (!up)
        throw StepFailure("揚圧力の計算", "揚圧力の計算結果がありません。");
    return up->p();
}

void RunSteps()
{
    ProgramRecord& g = Globals();
    // A file may carry numbers that no dialog would take: the design is refused until
    // the user corrects them.
    if (const auto reason = OutOfRangeInput(g))
        throw StepFailure("入力データの確認", *reason);
    CalcQa();
    CalcWc();
    CalcWsf();
    RunEarthPressure();
    CalcRWp();
    CalcUp();
    CalcSpp();

    // CalcAnteiCase counts upward from here and refuses a fifth case; two conditions, each without
    // and with buoyancy, make four at most.
    g.AnteiCount = 0;
    // With less uplift the buoyancy case would only repeat the other one, so a single case is run.
    if (NetUplift(1) >= 0.001) {
        CalcAnteiCase("常時･浮力無視", 1, 0);
        CalcAnteiCase("常時･浮力考慮", 1, 1);
    } else {
        CalcAnteiCase("常時", 1, 0);
    }
    if (InputJyoken(kMainStep).Kh > 0.001) {
        if (NetUplift(2) >= 0.001) {
            CalcAnteiCase("地震時･浮力無視", 2, 0);
            CalcAnteiCase("地震時･浮力考慮", 2, 1);
        } else {
            CalcAnteiCase("地震時", 2, 0);
        }
    }
    CalcTokki();

    CalcFailure failed;
    if (!CalcMainTate(&failed))
        throw StepFailure(failed.Step, failed.Reason);
    const CInpKeijyo& k = InputKeijyo(kMainStep);
    // CalcMainMae is called only when H1 and B1 both exceed 0.001; otherwise the run succeeds
    // without it.
    if (k.H1 > 0.001 && k.B1 > 0.001 && !CalcMainMae(&failed))
        throw StepFailure(failed.Step, failed.Reason);
}

} // namespace

bool CalcMain(CalcFailure* failure)
{
    ClearResultStore();
    return RunDriver(kMainStep, failure, RunSteps);
}

} // namespace kelpo
