// The whole report of the calculated design in the program-wide record, written as
// the print dialog writes its chapters and the result window its summary, with the
// built format file and the golden numbering.
#pragma once

#include <string>
#include <vector>

namespace kelpo::test {

struct ReportChapter {
    std::string Name;
    std::vector<std::string> Lines; // UTF-8, without line ends and form feeds
};

// The example walls whose whole reports the tests of printed text read.
inline constexpr const char* kExampleWalls[] = {"key_toe_water_seismic", "non_linear_pressure",
                                               "given_pressure_loads"};

// Every chapter that applies, then the summary. A chapter that fails fails the test.
std::vector<ReportChapter> WholeReport();

} // namespace kelpo::test
