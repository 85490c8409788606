// Pictures of the toolbar buttons, drawn here: file and edit commands by their keys.
#pragma once

#include <QIcon>
#include <QString>

namespace kelpo {

// Keys "New", "Open", "SaveAs", "Save", "Printer", "Cut", "Copy", "Paste", "Add",
// "Insert", "Delete"; any other key gives an empty picture.
QIcon ToolbarIcon(const QString& key);

} // namespace kelpo
