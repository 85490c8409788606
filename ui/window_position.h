// The position of a report window in its section of Kelpo.INI: "Top" and "Left"
// in twips, a stored value below 1 centring the window on that axis.
#pragma once

#include <string>

class QWidget;

namespace kelpo {

// Moves the window to its stored position (centred where none is stored).
void PlaceWindow(QWidget& window, const std::string& section);
// Writes the window's position.
void StoreWindowPosition(const QWidget& window, const std::string& section);

} // namespace kelpo
