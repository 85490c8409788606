// Start-up of Preview after the application object exists: the command line, the
// settings file and the viewer window.
#pragma once

#include <memory>
#include <string>

namespace preview {

class frmPreview;

// Reads the argument text. An empty (or unusable) one shows the drag-and-drop message and
// gives nullptr: the program then ends. Otherwise the settings file is made ready and the
// viewer window is created, given its caption, file and help topic, loaded
// and shown; the caller runs the event loop while it lives.
std::unique_ptr<frmPreview> StartPreview(const std::string& arguments);

} // namespace preview
