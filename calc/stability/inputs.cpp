/*
 * Gives the calculation steps references to the input groups, all through one template that throws
 * StepFailure for an empty one, and holds the rules that pick the earth-pressure method and decide
 * in which condition a load acts.
 */
#include "calc/stability/inputs.h"

#include "calc/stability/calc_error.h"
#include "model/globals.h"

namespace kelpo {

namespace {

template <class T>
const T& Need(const Ref<T>& obj, const char* step)
{
    if (!obj)
        throw StepFailure(step, "入力データがありません。");
    return *obj;
}

} // namespace

const CInpJyoken& InputJyoken(const char* step) { return Need(Globals().InpJyoken, step); }
const CInpQa& InputQa(const char* step) { return Need(Globals().InpQa, step); }
const CInpZairyo& InputZairyo(const char* step) { return Need(Globals().InpZairyo, step); }
const CInpKeijyo& InputKeijyo(const char* step) { return Need(Globals().InpKeijyo, step); }
const CInpTokki& InputTokki(const char* step) { return Need(Globals().InpTokki, step); }
const CInpSpMethod& InputSpMethod(const char* step) { return Need(Globals().InpSpMethod, step); }
const CInpSonota& InputSonota(const char* step) { return Need(Globals().InpSonota, step); }

EarthPressureKind SelectedEarthPressure(const CInpSpMethod& m)
{
    // Bunpu counts only under Method 1; every other Method value means a given distribution.
    if (m.Method == 1)
        return m.Bunpu > 2 ? EarthPressureKind::NonLinear : EarthPressureKind::TrialWedge;
    return EarthPressureKind::Given;
}

bool AppliesTo(long tekiyou, long condition)
{
    // Tekiyou 2 acts in both conditions, and any other value than 0, 1 or 2 in neither.
    return condition == 1 ? (tekiyou == 0 || tekiyou == 2) : (tekiyou == 1 || tekiyou == 2);
}

} // namespace kelpo
