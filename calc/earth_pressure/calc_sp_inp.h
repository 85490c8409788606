// Earth-pressure diagrams of both conditions from the distributions the user gives
// (InpSp): for the stability check (ResSpInp) and, shifted to the stem base, for the
// stem (ResTateSpInp). True when both diagrams were built; false, with the reason when
// asked for, when an input object is missing.
#pragma once

#include <string>

namespace kelpo {

bool CalcSpInp(std::string* reason = nullptr);
bool CalcTateSpInp(std::string* reason = nullptr);

} // namespace kelpo
