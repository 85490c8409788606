// Passive resistance of the front soil: the counted front soil as layers (ResKh) and
// its passive Coulomb pressure (ResSpp), for both conditions.
#pragma once

namespace kelpo {

// Step of the calculation run; throws StepFailure on a missing input or a failed
// layer model or pressure.
void CalcSpp();

// Ph of the ResSpp entry of the condition; throws StepFailure naming step when it is
// missing.
double PassiveResistance(int condition, const char* step);

} // namespace kelpo
