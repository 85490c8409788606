// Whether a window can be shown at all, asked before the application object is made:
// without a display Qt would end with advice to reinstall the program.
#pragma once

namespace kelpo {

// True when a display (X11 DISPLAY or WAYLAND_DISPLAY) is named, or a Qt platform is
// chosen explicitly (QT_QPA_PLATFORM, e.g. "offscreen").
bool HasGraphicalSession();

// The sentence printed when there is none.
const char* NoGraphicalSessionMessage();

} // namespace kelpo
