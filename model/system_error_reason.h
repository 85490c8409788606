// The reason a system call gave for a failed file operation, in Japanese as every
// message of the programs is.
#pragma once

#include <string>

namespace kelpo {

// The reason an errno value stands for, in words.
std::string SystemErrorReason(int error_number);

} // namespace kelpo
