// Heading numbers of the report: counters per level that run on through all
// chapters of one run, in the method, styles and margins of [Chapter] in Kelpo.INI.
#pragma once

#include <string>

namespace kelpo {

// Reads Method, Style1..4 and Margin1..4 of [Chapter] from iniPath into Report(),
// sets the counters of levels 1 to 5 to 0 and HeadingLevel to 1.
void LoadRenbanSettings(const std::string& iniPath);

// One level's number part for the counter in a style 1 to 9 (other styles give "");
// the counter is set back to 1 where the style wraps.
std::string FormatRenban(long style, long& counter);

// The number text of a heading of level 1 to 5, followed by one blank; advances the
// counters and sets HeadingLevel. ReportFailure for another level.
std::string MakeRenbanText(long level);

} // namespace kelpo
