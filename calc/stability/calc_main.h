// The one entry of the design calculation: runs every step from the current input
// objects into a fresh result store.
#pragma once

#include "calc/stability/calc_error.h"

namespace kelpo {

// True when the run went through. False when a step failed: the earth pressure, a step
// whose result would be meaningless, the stem or the toe slab. failure (when given)
// then receives the failed step and the reason, in words for the main window's
// message. The result store is emptied first, so no result of an earlier or of a
// failed run is ever left beside those of this run; after False only the results of
// the steps that went through are there, and nothing should be shown as valid.
bool CalcMain(CalcFailure* failure = nullptr);

} // namespace kelpo
