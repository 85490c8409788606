// Whether a window can be shown at all, asked before the application object is made:
// without a display Qt would end with advice to reinstall the program.
#pragma once

#include <string>
#include <string_view>

namespace kelpo {

// True when a display (X11 DISPLAY or WAYLAND_DISPLAY) is named, or a Qt platform is
// chosen explicitly (QT_QPA_PLATFORM, e.g. "offscreen").
bool HasGraphicalSession();

// The sentences, in English and Japanese, printed when there is none; program is the
// name the user started ("Kelpo", "Preview").
std::string NoGraphicalSessionMessage(std::string_view program);

} // namespace kelpo
