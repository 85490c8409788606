// Conversion between page units.
#pragma once

namespace kelpo {

// Twips (1/1440 inch) to millimetres: twips / 1440 * 25.4, the division done first.
double TwipToMm(long twips);

} // namespace kelpo
