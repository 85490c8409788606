// Trial-wedge earth pressure of both conditions from the input groups, with its
// triangular or trapezoid diagrams: for the stability check (wedge point at the heel,
// ResSpTry and ResSpAnt) and for the stem (wedge point at the stem base,
// ResTateSpTry and ResTateSpAnt).
//
// Each answers true when both wedges and both diagrams were built, false after a
// failure; reason (when given) then receives why. A failure inside a wedge's or a
// diagram's own Calc stays in its Error and does not make the answer false.
#pragma once

#include <string>

namespace kelpo {

bool CalcSpTry(std::string* reason = nullptr);
bool CalcTateSpTry(std::string* reason = nullptr);

} // namespace kelpo
