// Pictures of the main-menu buttons, drawn here.
#pragma once

#include <QIcon>

namespace kelpo {

// The picture of main-menu element index (0 to 12).
QIcon MenuIcon(int index);

} // namespace kelpo
