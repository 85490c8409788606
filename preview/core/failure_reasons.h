// Why a file could not be written or read, in Japanese as every message of the
// programs is: the texts that follow a failed export's message in parentheses.
#pragma once

#include <string>

namespace preview {

// The reason a system call gave (an errno value), in words.
std::string SystemErrorReason(int error_number);

// A file could not be made in the target's folder, for the reason the system gave.
std::string CannotCreateInFolder(int error_number);

} // namespace preview
