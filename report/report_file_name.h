// The name of the print file that Preview shows for a report run (the joined report,
// the summary): Preview names that file in every page header, so it is the design's.
#pragma once

#include <string>
#include <string_view>

namespace kelpo {

// The print file's name for the design file at designPath: the design file's name
// without its folder and extension, then ".tmp" ("擁壁A.klp" gives "擁壁A.tmp"), and
// "無題.tmp" while the design is untitled (an empty path). The name is always a plain
// file name that Preview shows as it is: "/", "\" and ":" (which Preview reads as
// folder marks), control characters and characters without a cp932 form become "_",
// and the name is cut, at a character, to what a file name may hold.
std::string DesignPrintFileName(std::string_view designPath);

} // namespace kelpo
