/*
 * Converts twips, 1440 to the inch, to millimetres: 720 gives 12.7.
 */
#include "model/units.h"

namespace kelpo {

double TwipToMm(long twips)
{
    return static_cast<double>(twips) / 1440.0 * 25.4;
}

} // namespace kelpo
