// Uplift: the water pushing up on the base bottom less the water weighing on the toe
// and on the battered faces, as load layers along the base (ResUpLd) and their
// integral (ResUp: p the net upward force, M its moment about the toe).
#pragma once

namespace kelpo {

// Step of the calculation run for both conditions. Throws StepFailure on a missing
// input, a zero stem height, or a failed superposition or integration.
void CalcUp();

} // namespace kelpo
