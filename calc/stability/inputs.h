// Access to the input groups of the program-wide record for the calculation steps.
// A missing group ends the step with StepFailure naming the step.
#pragma once

#include "model/input_groups.h"

namespace kelpo {

const CInpJyoken& InputJyoken(const char* step);
const CInpQa& InputQa(const char* step);
const CInpZairyo& InputZairyo(const char* step);
const CInpKeijyo& InputKeijyo(const char* step);
const CInpTokki& InputTokki(const char* step);
const CInpSpMethod& InputSpMethod(const char* step);
const CInpSonota& InputSonota(const char* step);

// Earth-pressure method rule: 1 trial wedge, 2 non-linear distribution, 3 given
// distribution.
enum class EarthPressureKind { TrialWedge, NonLinear, Given };
EarthPressureKind SelectedEarthPressure(const CInpSpMethod& m);

// Whether an external load row with the given Tekiyou acts in condition 1 (normal:
// 0 or 2) or 2 (seismic: 1 or 2).
bool AppliesTo(long tekiyou, long condition);

} // namespace kelpo
