// Generated walls near the limits where a printed check is hardest to state truly:
// each is a wall of MakeWall with loads aimed, from a first calculation, at one of
// the cases below. The loads are typed as a user types them (two decimals, within the
// dialog's ranges), so a wall comes near its aim but is not forced onto it; the
// tests count the cases their walls reach.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelpo::test_walls {

enum class LimitKind {
    HeelSide,            // a heavy load at the heel: the resultant beyond the middle third on the heel side
    PastEa,              // horizontal loads of the normal condition: e one or two millimetres past ea
    StemBentBack,        // a load pushing the stem toward the backfill: tension at its front face
    StemBentBackGently,  // the same, smaller: the moment reversed, both faces still compressed
    ToeBentDown,         // the contact lifted off the toe slab and a load on it: its upper face stretched
    KeyPushedBack,       // a key at the heel in ground weaker than the base friction: it takes a negative force
    WaterUnderAShortToe, // high water in front of a short toe, with buoyancy
    UpwardLoads,         // loads lifting the wall, short of lifting it off the ground
};
inline constexpr int kLimitKinds = 8;

LimitKind LimitKindOf(std::uint32_t seed);

// Replaces the input objects of the program-wide record by the limit wall of this
// seed. It runs CalcMain on the wall it starts from to aim its loads; the caller
// calculates the result.
void MakeLimitWall(std::uint32_t seed);
bool MakeAndCalculateLimit(std::uint32_t seed);
std::vector<std::uint32_t> CalculatedLimitWallSeeds(int count, std::uint32_t firstSeed = 1);
// "limit wall 17 (heel side)".
std::string LimitWallName(std::uint32_t seed);

// The wall of MakeWall without water, with an upward load of the normal condition
// that takes the normal case's vertical sum to its first two decimals: what is left is
// the answer, from 0 up to 0.01 kN/m (negative when the wall does not calculate at
// all). The program-wide record holds the wall; the caller calculates the result.
double MakeLiftedWall(std::uint32_t seed);

} // namespace kelpo::test_walls
