// Help by F1: the application's help file and the opening of it at a window's context.
// The help file is shown by the desktop's own viewer for its kind of file.
#pragma once

#include <QString>

class QWidget;

namespace preview {

// The application's help file ("" for none).
QString AppHelpFile();
void SetAppHelpFile(const QString& path);

// Opens the application's help file for a window's help context. Nothing happens without
// a help file; a help file that does not exist is said so in a message box.
void ShowHelp(QWidget* parent, long contextId);

} // namespace preview
