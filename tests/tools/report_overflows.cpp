// Lists the report values that print as a row of "*" over generated walls.
//
//   report_overflows <Kelpo.FMT> <numbering.ini> <count> [first seed]
//
// Writes the whole report of the first count walls (tests/walls) that the calculation
// accepts and prints, for each value that did not fit its picture, the wall, the
// format section and line and the numbers of that line; then the count of walls with
// such a value.
#include "tests/report/report_overflows.h"
#include "tests/walls/generated_walls.h"

#include <charconv>
#include <cstring>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace kelpo;
    int count = 0;
    std::uint32_t first = 1;
    if (argc < 4 || argc > 5 || std::from_chars(argv[3], argv[3] + std::strlen(argv[3]), count).ec != std::errc{} ||
        (argc == 5 && std::from_chars(argv[4], argv[4] + std::strlen(argv[4]), first).ec != std::errc{})) {
        std::cerr << "usage: report_overflows <Kelpo.FMT> <numbering.ini> <count> [first seed]\n";
        return 1;
    }
    int walls = 0;
    for (std::uint32_t seed : test_walls::CalculatedWallSeeds(count, first)) {
        ResetGlobals();
        if (!test_walls::MakeAndCalculate(seed))
            continue;
        const test::ReportOverflows found = test::WatchReportOverflows(argv[1], argv[2]);
        if (!found.Written)
            std::cout << test_walls::WallName(seed) << ": not written whole:" << found.FailureText << "\n";
        for (const test::OverflowedLine& line : found.Lines) {
            std::cout << test_walls::WallName(seed) << ": " << line.Key << " " << line.Line << ":";
            for (double v : line.Numbers)
                std::cout << " " << v;
            std::cout << "\n";
        }
        walls += found.Lines.empty() ? 0 : 1;
    }
    std::cout << walls << " walls with a value printed as \"*\"\n";
    return 0;
}
