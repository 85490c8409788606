// Writes generated walls (tests/walls) as .klp files, for looking at their reports.
//
//   write_walls [--crowded | --limit] <folder> <count> [first seed]
//
// Writes the first count walls from the first seed (1 when not given) on whose design
// the calculation runs through, as wall_<seed>.klp, and prints their names. With
// --crowded the crowded walls (ten layers or many pieces, ten external loads, four
// load cases), as crowded_wall_<seed>.klp; with --limit the walls near the limits of
// the checks, as limit_wall_<seed>.klp.
#include "model/globals.h"
#include "model/input_file.h"
#include "tests/walls/generated_walls.h"
#include "tests/walls/limit_walls.h"

#include <charconv>
#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    using namespace kelpo;
    const bool crowded = argc > 1 && std::strcmp(argv[1], "--crowded") == 0;
    const bool limit = argc > 1 && std::strcmp(argv[1], "--limit") == 0;
    if (crowded || limit) {
        --argc;
        ++argv;
    }
    int count = 0;
    std::uint32_t first = 1;
    if (argc < 3 || argc > 4 || std::from_chars(argv[2], argv[2] + std::strlen(argv[2]), count).ec != std::errc{} ||
        (argc == 4 && std::from_chars(argv[3], argv[3] + std::strlen(argv[3]), first).ec != std::errc{})) {
        std::cerr << "usage: write_walls [--crowded | --limit] <folder> <count> [first seed]\n";
        return 1;
    }
    const auto seeds = crowded ? test_walls::CalculatedCrowdedWallSeeds(count, first)
                       : limit ? test_walls::CalculatedLimitWallSeeds(count, first)
                               : test_walls::CalculatedWallSeeds(count, first);
    for (std::uint32_t seed : seeds) {
        if (crowded)
            test_walls::MakeCrowdedWall(seed, Globals());
        else if (limit)
            test_walls::MakeLimitWall(seed);
        else
            test_walls::MakeWall(seed, Globals());
        const char* kind = crowded ? "/crowded_wall_" : limit ? "/limit_wall_" : "/wall_";
        const std::string path = std::string(argv[1]) + kind + std::to_string(seed) + ".klp";
        long err = 0;
        if (!SaveInputFile(path, err)) {
            std::cerr << "cannot write " << path << " (error " << err << ")\n";
            return 2;
        }
        std::cout << path << "\n";
    }
    return 0;
}
