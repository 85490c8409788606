// The earth-pressure diagram of a condition that the run produced, chosen by the
// earth-pressure method rule: the non-linear distribution, the trial-wedge diagram or
// the given distribution.
#pragma once

namespace kelpo {

class SpDiagram;

// The diagram of the stability check (stem = false) or of the stem (stem = true) for
// condition 1 or 2; throws StepFailure naming step when it is missing.
const SpDiagram& SelectedDiagram(int condition, bool stem, const char* step);

} // namespace kelpo
