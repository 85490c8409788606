// Starts Preview on a print file from a report window: the program beside this
// one, its settings in the per-user folder, through the process seam. A start
// that fails is told in a message box.
#pragma once

#include <string>

class QWidget;

namespace kelpo {

// True when Preview was started.
bool StartPreview(QWidget* parent, const std::string& printFile);

} // namespace kelpo
