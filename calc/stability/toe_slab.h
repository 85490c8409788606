// Toe-slab design: the loads on the base of every load case summed along the base
// (ResMaeLd), integrated over the toe slab into the shear force and moment at the
// front face of the stem (ResMaePressure), and the section check there (ResMaeStress).
#pragma once

#include "calc/stability/calc_error.h"

namespace kelpo {

// Runs CalcMaeLoad and CalcMaeStress. False when a step failed; failure (when given)
// then receives the step and the reason.
bool CalcMainMae(CalcFailure* failure = nullptr);

// The two steps; they throw StepFailure.
void CalcMaeLoad();
void CalcMaeStress();

} // namespace kelpo
