// Non-linear earth-pressure distribution of both conditions: the trial wedge searched
// at ten successive depths, the growth of the horizontal thrust over each slice giving
// that slice's pressure. For the stability check (ResSpTry, ResSpTryPhi, ResSpTryX)
// and for the stem (ResTateSpTry, ResTateSpTryPhi, ResTateSpTryX).
//
// True when both conditions were computed; false after a failure, with the reason
// when asked for. A step whose wedge finds no governing slip line fails the driver.
#pragma once

#include <string>

namespace kelpo {

bool CalcSpTryX(std::string* reason = nullptr);
bool CalcTateSpTryX(std::string* reason = nullptr);

} // namespace kelpo
