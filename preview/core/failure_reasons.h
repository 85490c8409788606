// Why a file could not be written or read, in Japanese as every message of the
// programs is: the texts that follow a failed export's message in parentheses.
#pragma once

#include <string>

#include "model/system_error_reason.h"

namespace preview {

using kelpo::SystemErrorReason;

// A file could not be made in the target's folder, for the reason the system gave.
std::string CannotCreateInFolder(int error_number);

// A print file could not be read (missing, no regular file, too large).
std::string CannotReadPrintFile(const std::string& path);

} // namespace preview
