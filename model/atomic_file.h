// Whole-file reads and atomic whole-file writes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelpo {

// The bytes of a file; nullopt when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Replaces the file at path by bytes: a temporary file in the same folder is written,
// flushed to disk and renamed over the target, so a failed write leaves the old file
// as it was. A file that existed keeps its permission bits. False on any failure
// (the temporary file is removed again).
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

} // namespace kelpo
