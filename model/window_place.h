// Where a window of either program opens on one axis, from the position stored in its
// settings file.
#pragma once

namespace kelpo {

// The start of a window on one axis, in the unit of its arguments: a stored value below
// 1, or one at or past the screen's extent (the window would open off the screen),
// centres the window ((screen - window) / 2 with the fraction dropped, 0 when
// negative); any other stored value is used as it stands.
long CentredOrStored(long stored, long screen, long window);

} // namespace kelpo
