// Walls made up from a seed, for the tests that must hold on many designs and not only
// on the example walls: every number lies within its dialog's range and carries no
// more decimals than its field shows, as if a user had typed it, and the shapes stay
// within what a designer would enter (a stem taller than its base is wide, water
// below the crest, a shear key under the base).
//
// The same seed gives the same wall on every machine: the numbers come from
// std::mt19937 outputs through integer steps, never through the library's
// floating-point distributions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelpo {

struct ProgramRecord;

namespace test_walls {

// Replaces the input objects of g by the wall of this seed, every group confirmed
// (the shear key, the given distributions and the other loads only when the wall has
// them). The calculation is not run.
void MakeWall(std::uint32_t seed, ProgramRecord& g);

// The first count seeds from firstSeed on whose wall CalcMain accepts and runs
// through, in order; a seed whose wall the calculation refuses (a wedge that does
// not close, a tension crack below the base) is skipped. The record holds the last
// wall tried afterwards.
std::vector<std::uint32_t> CalculatedWallSeeds(int count, std::uint32_t firstSeed = 1);

// Makes the wall of seed in the program-wide record and runs CalcMain: true when it
// runs through.
bool MakeAndCalculate(std::uint32_t seed);

// "wall 17": the name a test prints for the wall of a seed.
std::string WallName(std::uint32_t seed);

// The wall of seed made as crowded as the dialogs allow where the report grows: the
// wall of MakeWall, then a seismic design with water on both sides and a toe slab
// (four load cases), ten external loads, and by the seed a given distribution of ten
// layers (twenty pieces), the non-linear distribution, or trial wedges with the
// passive resistance of the front soil.
void MakeCrowdedWall(std::uint32_t seed, ProgramRecord& g);
bool MakeAndCalculateCrowded(std::uint32_t seed);
std::vector<std::uint32_t> CalculatedCrowdedWallSeeds(int count, std::uint32_t firstSeed = 1);
// "crowded wall 17".
std::string CrowdedWallName(std::uint32_t seed);

} // namespace test_walls
} // namespace kelpo
