// The toolbar of a main window that stays where it is, as the programs' toolbars always
// did: it cannot be moved, floated or hidden, and the window offers no menu of toolbars
// (Qt's own, which would show the toolbar's title as a check box that hides it).
#pragma once

class QMainWindow;
class QToolBar;

namespace kelpo {

// Adds such a toolbar, named objectName for the code and titled in Japanese wherever a
// title is shown, to window.
QToolBar* AddFixedToolBar(QMainWindow& window, const char* objectName);

} // namespace kelpo
