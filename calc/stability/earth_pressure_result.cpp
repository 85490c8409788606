/*
 * Picks the stored diagram that matches the selected earth-pressure method and condition, and
 * throws when it is absent or carries an error.
 */
#include "calc/stability/earth_pressure_result.h"

#include "calc/earth_pressure/sp_diagram.h"
#include "calc/stability/calc_error.h"
#include "calc/stability/inputs.h"
#include "model/globals.h"

namespace kelpo {

const SpDiagram& SelectedDiagram(int condition, bool stem, const char* step)
{
    const ProgramRecord& g = Globals();
    const SpDiagram* d = nullptr;
    switch (SelectedEarthPressure(InputSpMethod(step))) {
    case EarthPressureKind::NonLinear:
        d = (stem ? g.ResTateSpTryX : g.ResSpTryX)[condition].get();
        break;
    case EarthPressureKind::TrialWedge:
        d = (stem ? g.ResTateSpAnt : g.ResSpAnt)[condition].get();
        break;
    case EarthPressureKind::Given:
        d = (stem ? g.ResTateSpInp : g.ResSpInp)[condition].get();
        break;
    }
    if (!d)
        throw StepFailure(step, "土圧の計算結果がありません。");
    // The diagram and its Pressure keep separate error codes, and either one makes the forces
    // unusable.
    if (d->Error() != 0 || d->Pressure()->Error() != 0)
        throw StepFailure(step, "土圧分布の合力を計算できません。");
    // The object belongs to the result store, so the reference must not be kept beyond the next
    // clearing of that store.
    return *d;
}

} // namespace kelpo
