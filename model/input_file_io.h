// Whole-file reading and atomic whole-file writing for the input data file, with
// failures given as the file operations' error numbers.
#pragma once

#include <string>
#include <string_view>

namespace kelpo {

// The error number of a failed file operation, from its errno.
long FileErrorFromErrno(int err);

// Reads every byte of the file at path. Gives 0, or the error number of the failure.
long ReadInputFileBytes(const std::string& path, std::string& bytes);

// Writes bytes into a new temporary file beside path and renames it over path, so
// that a file already at path is replaced only by a complete new one. Gives 0, or the
// error number of the failure; on failure path is untouched and no temporary file
// remains.
long WriteInputFileBytes(const std::string& path, std::string_view bytes);

} // namespace kelpo
