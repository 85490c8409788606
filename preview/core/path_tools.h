// The path routines of Preview's start-up. Both "/" and "\" separate folders
// (files named by the design program and by the user alike).
#pragma once

#include <string>
#include <string_view>

namespace preview {

// The characters after the last "/", "\" or ":"; the whole text when it holds
// none; empty when it ends in one of them.
std::string GetFileName(std::string_view path);

// The characters before the last "/" or "\" (the separator excluded); empty when
// the path holds none or is empty.
std::string GetFolderName(std::string_view path);

// True when the path names an existing file (a folder reads as not existing).
bool FileExists(const std::string& path);

// Creates that one folder; true only when it was created (false when it exists
// already, when its parent is missing, or on any other failure).
bool MakeFolder(const std::string& path);

// The folder part joined with a name by one separator.
std::string JoinPath(std::string_view folder, std::string_view name);

} // namespace preview
