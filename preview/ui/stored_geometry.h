// Window positions and sizes of Preview as Preview.ini stores them (twips), turned into
// pixels on the screen the window opens on.
#pragma once

namespace preview {

// The start of a window on one axis, in pixels: the stored position when it is 1 or
// more and lies on the screen (from `start`, `extent` pixels long), else the window
// centred there (kelpo::CentredOrStored).
int PlacedAt(long stored_twips, double dpi, int start, int extent, int window);

// A stored size in pixels when it is above 0 and no larger than the screen's extent;
// else `design`, the window's own size.
int StoredSize(long stored_twips, double dpi, int extent, int design);

} // namespace preview
