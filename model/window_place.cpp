/*
 * Picks a window's start on one axis; screen 1920, window 800, stored 0 gives 560.
 */
#include "model/window_place.h"

namespace kelpo {

long CentredOrStored(long stored, long screen, long window)
{
    if (stored >= 1 && stored < screen)
        return stored;
    const long centred = (screen - window) / 2;
    return centred < 0 ? 0 : centred;
}

} // namespace kelpo
