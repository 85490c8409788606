/*
 * Converts stored twips to pixels along one axis, falling back to a centred position or the design
 * size where the result does not fit the screen.
 */
#include "preview/ui/stored_geometry.h"

#include "model/window_place.h"

#include <algorithm>
#include <cmath>

namespace preview {

namespace {

constexpr double kTwipsPerInch = 1440.0;
// Pixels beyond any screen: a stored number is held to them before it is compared.
constexpr double kLargestCoordinate = 1 << 20;

long ToPixels(long twips, double dpi)
{
    return std::lround(std::clamp(static_cast<double>(twips) * dpi / kTwipsPerInch, -kLargestCoordinate,
                                  kLargestCoordinate));
}

} // namespace

int PlacedAt(long stored_twips, double dpi, int start, int extent, int window)
{
    // At 96 dpi, 1440 twips become 96 pixels; 5 twips round to 0 but are raised to 1, since 0 here
    // means nothing stored.
    const long stored = stored_twips < 1 ? 0 : std::max(1L, ToPixels(stored_twips, dpi));
    if (stored >= 1 && stored < extent)
        return static_cast<int>(stored);
    return start + static_cast<int>(kelpo::CentredOrStored(0, extent, window));
}

int StoredSize(long stored_twips, double dpi, int extent, int design)
{
    const long stored = stored_twips < 1 ? 0 : std::max(1L, ToPixels(stored_twips, dpi));
    return stored >= 1 && stored <= extent ? static_cast<int>(stored) : design;
}

} // namespace preview
