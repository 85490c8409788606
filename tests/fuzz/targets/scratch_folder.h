// The fuzz targets' scratch folder: made once per process under the temporary folder,
// holding the program's style files, and removed at exit.
#pragma once

#include <string>
#include <string_view>

namespace kelpo::fuzz {

// The folder's path (made on first use).
const std::string& ScratchFolder();

// Writes bytes to the file name inside the scratch folder and gives its path.
std::string WriteScratchFile(std::string_view name, std::string_view bytes);

} // namespace kelpo::fuzz
