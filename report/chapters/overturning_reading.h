// How the report states the overturning check of a load case. The calculation's
// check is one-sided: for a resultant on the toe side of the middle of the base it
// takes the margin ea / e, rounded to two decimals, against the required factor; a
// resultant on the heel side passes; one at or beyond an edge of the base fails.
#pragma once

#include "calc/stability/antei.h"

namespace kelpo {

enum class OverturningReading {
    Compared,   // the toe side: |e| against ea, as the margin decides (≦ OK, ＞ OUT)
    ByRounding, // e a little past ea, but the rounded margin ea / e reaches the required factor
    HeelSide,   // the resultant on the heel side: the wall does not overturn about the toe
    OffBase,    // at or beyond an edge of the base: no ground reaction holds the wall
};

inline OverturningReading ReadOverturning(const clsAntei& a)
{
    if (!a.ResultantOnBase())
        return OverturningReading::OffBase;
    if (a.E < 0)
        return OverturningReading::HeelSide;
    if (a.HanteiFt && a.E > a.Ea)
        return OverturningReading::ByRounding;
    return OverturningReading::Compared;
}

} // namespace kelpo
