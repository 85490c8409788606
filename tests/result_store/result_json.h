// The whole result store of the program-wide record as JSON: every result global under
// its own name, arrays as lists in index order (null for an empty entry), each object
// keyed by its member names with its lists nested. Used by the dump tool and the golden
// result files; written through the JSON library.
#pragma once

#include "calc/stability/calc_error.h"
#include "tests/result_store/json_tree.h"

#include <string>

namespace kelpo {

// answer is the answer of CalcMain; failure is written when answer is false.
OrderedJson ResultStoreTree(bool answer, const CalcFailure& failure);

// The same as text.
std::string ResultStoreJson(bool answer, const CalcFailure& failure);

} // namespace kelpo
