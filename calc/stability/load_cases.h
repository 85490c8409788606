// Load cases of the stability check: each gathers the forces on the wall as load items
// in a fixed order and runs the check (clsAntei) into the next entry of ResAntei.
#pragma once

#include <string>

namespace kelpo {

// condition: 1 normal, 2 seismic; buoyancy: 0 ignored, 1 considered. Raises
// AnteiCount and fills its entry. Throws StepFailure when a result it reads is
// missing, a fifth case is asked for, or the check cannot be computed.
void CalcAnteiCase(const std::string& title, long condition, long buoyancy);

} // namespace kelpo
