// The format file's text, read once per report run.
#pragma once

#include <string>
#include <vector>

namespace kelpo {

// The UTF-8 lines of the format file at path, read and decoded on first use and
// kept until ClearFormatSectionCache. ReportFailure when it cannot be read.
const std::vector<std::string>& FormatFileLines(const std::string& path);

// Forgets every file read (each report run reads the format file afresh).
void ClearFormatSectionCache();

} // namespace kelpo
