// The generated walls that the report tests run over: typed-in numbers within every
// dialog's range, the same wall for the same seed, and enough of them that compute.
#include "model/globals.h"
#include "model/input_groups.h"
#include "model/input_ranges.h"
#include "tests/walls/generated_walls.h"

#include <gtest/gtest.h>

namespace kelpo {
namespace {

TEST(GeneratedWalls, EveryNumberLiesWithinItsDialogsRange)
{
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        test_walls::MakeWall(seed, Globals());
        const auto outside = OutOfRangeInput(Globals());
        EXPECT_FALSE(outside.has_value()) << test_walls::WallName(seed) << ": " << outside.value_or("");
    }
}

TEST(GeneratedWalls, OnlyABaseWideEnoughForTheNarrowestKeyTakesOne)
{
    // A key is at least 0.3 m wide and takes a third of the base at most, to the step.
    // Seed 1095 is the first whose base is narrower than that and that draws a key: it
    // takes none (it divided by zero before).
    int keys = 0;
    for (std::uint32_t seed = 1; seed <= 1200; ++seed) {
        test_walls::MakeWall(seed, Globals());
        const CInpKeijyo& k = *Globals().InpKeijyo;
        if (Globals().InpTokki->IsTokki != 1)
            continue;
        ++keys;
        EXPECT_GE((k.B1 + k.B2 + k.B3 + k.B4) / 3, 0.3 - 0.025) << test_walls::WallName(seed);
    }
    EXPECT_GT(keys, 200);
}

TEST(GeneratedWalls, TheSameSeedGivesTheSameWall)
{
    test_walls::MakeWall(42, Globals());
    const CInpKeijyo first = *Globals().InpKeijyo;
    const CInpMorido embankment = *Globals().InpMorido;
    test_walls::MakeWall(43, Globals());
    test_walls::MakeWall(42, Globals());
    EXPECT_EQ(first.H2, Globals().InpKeijyo->H2);
    EXPECT_EQ(first.B4, Globals().InpKeijyo->B4);
    EXPECT_EQ(first.Hwb, Globals().InpKeijyo->Hwb);
    EXPECT_EQ(embankment.Morido, Globals().InpMorido->Morido);
    EXPECT_EQ(embankment.Q, Globals().InpMorido->Q);
}

TEST(GeneratedWalls, MostWallsComputeAndTheyCoverEveryKind)
{
    const auto seeds = test_walls::CalculatedWallSeeds(200);
    ASSERT_EQ(seeds.size(), 200u);
    // Refused walls are skipped, but they must stay the exception.
    EXPECT_LT(seeds.back(), 400u);
    int kinds[4] = {}, keys = 0, toes = 0, given = 0, nonLinear = 0, seismic = 0, water = 0;
    for (std::uint32_t s : seeds) {
        test_walls::MakeWall(s, Globals());
        const ProgramRecord& g = Globals();
        ++kinds[g.InpMorido->Morido];
        keys += g.InpTokki->IsTokki;
        toes += g.InpKeijyo->B1 > 0.001 && g.InpKeijyo->H1 > 0.001;
        given += g.InpSpMethod->Method == 2;
        nonLinear += g.InpSpMethod->Method == 1 && g.InpSpMethod->Bunpu == 3;
        seismic += g.InpJyoken->Kh > 0.001;
        water += g.InpKeijyo->Hwb > 0.001;
    }
    for (int kind = 1; kind <= 3; ++kind)
        EXPECT_GT(kinds[kind], 20) << "embankment kind " << kind;
    EXPECT_GT(keys, 20);
    EXPECT_GT(toes, 40);
    EXPECT_GT(given, 10);
    EXPECT_GT(nonLinear, 20);
    EXPECT_GT(seismic, 60);
    EXPECT_GT(water, 20);
}

} // namespace
} // namespace kelpo
