// The whole result store of the program-wide record as JSON text: every result global
// under its own name, arrays as lists in index order (null for an empty entry), each
// object keyed by its member names with its lists nested. Used by the test tools and
// the golden result files.
#pragma once

#include "calc/stability/calc_error.h"

#include <string>

namespace kelpo {

// answer is the answer of CalcMain; failure is written when answer is false.
std::string ResultStoreJson(bool answer, const CalcFailure& failure);

} // namespace kelpo
