// Every printed comparison of the whole report is true as printed and agrees with its
// verdict: the example walls, generated walls and the walls near the limits of the
// checks, every chapter and the summary, as the print dialog and the result window
// write them. A check that passes prints ≦ or ≧ (≒ within its tolerance) and "OK";
// a verdict "OUT" stands beside at least one failing sign; a magnitude printed beside
// its signed value is that value's magnitude; no negative value is compared with an
// allowable where the check takes its magnitude, and no compression with σcat.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "calc/stability/antei.h"
#include "calc/stability/stem.h"
#include "calc/stability/tokki.h"
#include "model/globals.h"
#include "report/chapters/overturning_reading.h"
#include "report/chapters/stress_row.h"
#include "tests/report/formulas/comparison_check.h"
#include "tests/report/formulas/whole_report.h"
#include "tests/report/report_test_support.h"
#include "tests/walls/generated_walls.h"
#include "tests/walls/limit_walls.h"

namespace kelpo {
namespace {

struct Tally {
    long Comparisons = 0;
    long Passed = 0;
    long Failed = 0;
    long Magnitudes = 0;
    long NegativeLeft = 0; // comparisons whose value is a magnitude of a negative printed value
};

void ExpectComparisonsTrue(const std::string& wall, Tally& tally)
{
    for (const test::ReportChapter& chapter : test::WholeReport()) {
        const test::ReportComparisons found = test::ReadComparisons(chapter.Lines);
        auto where = [&](long line) {
            return wall + " " + chapter.Name + " line " + std::to_string(line + 1) + ":\n" +
                   chapter.Lines[static_cast<std::size_t>(line)];
        };
        for (long line : found.Unread)
            ADD_FAILURE() << where(line) << "\n  compares a number with what cannot be read";
        for (long line : found.CompressionAgainstTension)
            ADD_FAILURE() << where(line) << "\n  compares a compression (σct > 0) with σcat";
        // Comparisons by the verdict they share: (line, place of the verdict).
        std::map<std::pair<long, int>, std::vector<const test::PrintedComparison*>> byVerdict;
        for (const test::PrintedComparison& c : found.Comparisons) {
            ++tally.Comparisons;
            ++(c.Passes() ? tally.Passed : tally.Failed);
            EXPECT_TRUE(c.Holds()) << where(c.Line) << "\n  " << c.Left << " " << c.Sign << " " << c.Right
                                   << " is false";
            EXPECT_FALSE(c.Verdict.empty()) << where(c.Line) << "\n  a comparison without a verdict";
            EXPECT_FALSE(c.Left < 0 && c.Right > 0 && (c.Sign == "≦" || c.Sign == "＜"))
                << where(c.Line) << "\n  a signed value against an allowable: the check takes its magnitude";
            byVerdict[{c.Line, c.VerdictToken}].push_back(&c);
        }
        for (const auto& [place, comparisons] : byVerdict) {
            bool anyFailing = false;
            for (const test::PrintedComparison* c : comparisons)
                anyFailing = anyFailing || !c->Passes();
            const std::string& verdict = comparisons.front()->Verdict;
            if (verdict == "OK") {
                EXPECT_FALSE(anyFailing) << where(place.first) << "\n  a failing sign beside OK";
            } else if (verdict == "OUT") {
                EXPECT_TRUE(anyFailing) << where(place.first) << "\n  OUT beside passing signs only";
            }
        }
        for (const test::PrintedMagnitude& m : found.Magnitudes) {
            ++tally.Magnitudes;
            tally.NegativeLeft += m.Signed < 0 ? 1 : 0;
            EXPECT_DOUBLE_EQ(m.Magnitude, std::fabs(m.Signed))
                << where(m.Line) << "\n  ｜" << m.Symbol << "｜ is not the magnitude of " << m.Symbol;
        }
    }
}

TEST(ReportComparisons, EveryComparisonOfTheExampleWallsIsTrueAsPrinted)
{
    Tally tally;
    for (const char* wall : test::kExampleWalls) {
        test::LoadAndCalculate(wall);
        ExpectComparisonsTrue(wall, tally);
    }
    // The examples hold passed and failed checks, and tension printed with its magnitude.
    EXPECT_GT(tally.Comparisons, 100);
    EXPECT_GT(tally.Passed, 0);
    EXPECT_GT(tally.Failed, 0);
    EXPECT_GT(tally.NegativeLeft, 0);
}

TEST(ReportComparisons, EveryComparisonOfFiftyGeneratedWallsIsTrueAsPrinted)
{
    Tally tally;
    for (std::uint32_t seed : test_walls::CalculatedWallSeeds(50)) {
        ASSERT_TRUE(test_walls::MakeAndCalculate(seed));
        ExpectComparisonsTrue(test_walls::WallName(seed), tally);
    }
    EXPECT_GT(tally.Comparisons, 50 * 20);
    EXPECT_GT(tally.Failed, 0);
    EXPECT_GT(tally.Magnitudes, 50);
}

// The walls near the limits of the checks, read in shards.
constexpr int kLimitWalls = 200;
constexpr int kShards = 8;

const std::vector<std::uint32_t>& LimitSeeds()
{
    static const std::vector<std::uint32_t> seeds = test_walls::CalculatedLimitWallSeeds(kLimitWalls);
    return seeds;
}

class LimitWallComparisons : public ::testing::TestWithParam<int> {};

TEST_P(LimitWallComparisons, EveryComparisonIsTrueAsPrinted)
{
    const std::vector<std::uint32_t>& seeds = LimitSeeds();
    ASSERT_EQ(seeds.size(), static_cast<std::size_t>(kLimitWalls));
    Tally tally;
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < seeds.size(); i += kShards) {
        ResetGlobals();
        ASSERT_TRUE(test_walls::MakeAndCalculateLimit(seeds[i])) << test_walls::LimitWallName(seeds[i]);
        ExpectComparisonsTrue(test_walls::LimitWallName(seeds[i]), tally);
    }
    EXPECT_GT(tally.Comparisons, kLimitWalls / kShards * 20);
    EXPECT_GT(tally.Failed, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, LimitWallComparisons, ::testing::Range(0, kShards));

// The cases of the checks that the limit walls reach, counted from the result store.
struct Reached {
    long HeelSideBeyondMiddleThird[2] = {0, 0}; // normal, seismic condition
    long PastEaByRounding = 0;
    long OffBase = 0;
    long StemBentBackWithTension = 0;
    long StemBentBackWithoutTension = 0;
    long ToeBentDown = 0;
    long KeyPushedBack = 0;
    long BothEdgesCompressed = 0;
    long NegativeShear = 0;

    void CountStress(const CStress& stress, long* bentBack, long* bentBackWithoutTension = nullptr)
    {
        const StressRow s = CopyStressRow(stress);
        if (!s.PlusIsCompressed()) {
            ++*bentBack;
            if (bentBackWithoutTension && s.NoTension())
                ++*bentBackWithoutTension;
        }
        BothEdgesCompressed += s.Sct() > 0 ? 1 : 0;
        NegativeShear += s.Tc < 0 ? 1 : 0;
    }

    void Count(const ProgramRecord& g)
    {
        for (long i = 1; i <= g.AnteiCount; ++i) {
            const clsAntei& a = *g.ResAntei[static_cast<int>(i)];
            const OverturningReading reading = ReadOverturning(a);
            if (reading == OverturningReading::HeelSide && -a.E >= a.B / 6)
                ++HeelSideBeyondMiddleThird[a.Stat == 1 ? 0 : 1];
            PastEaByRounding += reading == OverturningReading::ByRounding ? 1 : 0;
            OffBase += reading == OverturningReading::OffBase ? 1 : 0;
            if (g.ResTokki[static_cast<int>(i)] && g.InpTokki->IsTokki == 1)
                CountStress(*g.ResTokki[static_cast<int>(i)]->Stress(), &KeyPushedBack);
            if (g.ResMaeStress[static_cast<int>(i)] && g.InpKeijyo->B1 > 0.001 && g.InpKeijyo->H1 > 0.001)
                CountStress(*g.ResMaeStress[static_cast<int>(i)], &ToeBentDown);
        }
        long withTension = 0;
        long withoutTension = 0;
        for (long j = 1; j <= g.TateCount; ++j)
            CountStress(*g.ResTate[static_cast<int>(j)]->Stress(), &withTension, &withoutTension);
        StemBentBackWithTension += withTension - withoutTension;
        StemBentBackWithoutTension += withoutTension;
    }
};

// Every case that the checks print in their own way stands in some limit walls, so
// that the comparison test above reads each: a resultant on the heel side beyond the
// middle third in either condition, one a millimetre or two past ea, one off the
// base, the stem bent back with and without tension, the toe slab bent down, the key
// pushed back, a section compressed on both edges, and a negative shear force.
TEST(LimitWalls, ReachEveryCaseOfTheChecks)
{
    Reached r;
    for (std::uint32_t seed : LimitSeeds()) {
        ResetGlobals();
        ASSERT_TRUE(test_walls::MakeAndCalculateLimit(seed)) << test_walls::LimitWallName(seed);
        r.Count(Globals());
    }
    EXPECT_GT(r.HeelSideBeyondMiddleThird[0], 0);
    EXPECT_GT(r.HeelSideBeyondMiddleThird[1], 0);
    EXPECT_GT(r.PastEaByRounding, 0);
    EXPECT_GT(r.OffBase, 0);
    EXPECT_GT(r.StemBentBackWithTension, 0);
    EXPECT_GT(r.StemBentBackWithoutTension, 0);
    EXPECT_GT(r.ToeBentDown, 0);
    EXPECT_GT(r.KeyPushedBack, 0);
    EXPECT_GT(r.BothEdgesCompressed, 0);
    EXPECT_GT(r.NegativeShear, 0);
    std::cout << "heel side beyond the middle third " << r.HeelSideBeyondMiddleThird[0] << " + "
              << r.HeelSideBeyondMiddleThird[1] << ", past ea by rounding " << r.PastEaByRounding << ", off the base "
              << r.OffBase << ", stem bent back " << r.StemBentBackWithTension << " with tension and "
              << r.StemBentBackWithoutTension << " without, toe slab bent down " << r.ToeBentDown
              << ", key pushed back " << r.KeyPushedBack << ", both edges compressed " << r.BothEdgesCompressed
              << ", negative shear " << r.NegativeShear << "\n";
}

} // namespace
} // namespace kelpo
