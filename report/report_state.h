// Temporary files of the report: the figure and layout files handed out to the
// figure builders. Their owner (the print dialog or the result window) deletes
// every listed file and resets the count when it closes.
#pragma once

#include <string>

namespace kelpo {

// The most figure and layout files one run of the print dialog may allocate.
inline constexpr long kMaxFigureFiles = 100;

// Creates a new empty temporary file ("~MT" prefix), lists its path in
// Globals().FigureFileNames at the next number and returns the path. "" when the
// list is full or no temporary file could be made; the count is then unchanged.
std::string NewFigureFile();

// The number of figure and layout files allocated since the last reset, 0 to 100.
long FigureFileCount();

// Sets the count back to 0 (for the owner of the files, after it deleted them).
void ResetFigureFileCount();

} // namespace kelpo
