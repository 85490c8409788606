// Whole-file reads and atomic whole-file writes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelpo {

// Reads every byte of the regular file at path into bytes; every reader of the two
// programs' files goes through here. Gives 0, or the errno of the failure: EINVAL for
// a path that names no regular file (a pipe, device or folder is refused without
// waiting on it), EFBIG for a file of more than limit bytes (nothing beyond limit + 1
// bytes is read). bytes is changed only on success.
int ReadWholeFileErrno(const std::string& path, std::string& bytes, std::size_t limit);

// Replaces the file at path by bytes: a new temporary file ("~MT…tmp") in the same
// folder is written, flushed to disk and renamed over the target, so a failed write
// leaves the old file as it was and no temporary file behind. A file that existed
// keeps its permission bits. Gives 0, or the errno of the failure.
int WriteFileAtomicallyErrno(const std::string& path, std::string_view bytes);

// The same, for callers that need only success or failure.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit);
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

} // namespace kelpo
