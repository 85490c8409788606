// Over generated walls that the calculation accepts, the whole report (every chapter
// and the summary) prints every value readably: none fills its field with "*", so
// that no verdict stands beside a value nobody can read. Besides the generated walls
// as they come: the same walls on a strong ground (an allowable bearing of ten
// thousand kN/m2 and more), with the resultant of the first load case moved to
// within a millimetre of the toe by two external horizontal loads, with the vertical
// sum of the normal case lifted to under 0.01 kN/m by an upward load, and the walls
// near the limits of the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/stability/antei.h"
#include "calc/stability/bearing_capacity.h"
#include "calc/stability/calc_main.h"
#include "model/input_groups.h"
#include "model/input_rows.h"
#include "tests/report/report_overflows.h"
#include "tests/report/report_test_support.h"
#include "tests/walls/generated_walls.h"
#include "tests/walls/limit_walls.h"

namespace kelpo {
namespace {

constexpr int kWalls = 200;
constexpr int kShards = 8;

const std::vector<std::uint32_t>& Seeds()
{
    static const std::vector<std::uint32_t> seeds = test_walls::CalculatedWallSeeds(kWalls);
    return seeds;
}

void ExpectNoStars(const std::string& wall)
{
    const test::ReportOverflows found = test::WatchReportOverflows(test::BuiltFormatFile(), test::GoldenNumberingIni());
    EXPECT_TRUE(found.Written) << wall << ":" << found.FailureText;
    for (const test::OverflowedLine& line : found.Lines) {
        std::string numbers;
        for (double v : line.Numbers)
            numbers += " " + std::to_string(v);
        ADD_FAILURE() << wall << ": " << line.Key << " line " << line.Line << " prints a value as \"*\":" << numbers;
    }
}

class NoStarValues : public ::testing::TestWithParam<int> {};

TEST_P(NoStarValues, EveryValueOfTheWholeReportFitsItsField)
{
    const std::vector<std::uint32_t>& seeds = Seeds();
    ASSERT_EQ(seeds.size(), static_cast<std::size_t>(kWalls));
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < seeds.size(); i += kShards) {
        ResetGlobals();
        ASSERT_TRUE(test_walls::MakeAndCalculate(seeds[i])) << test_walls::WallName(seeds[i]);
        ExpectNoStars(test_walls::WallName(seeds[i]));
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, NoStarValues, ::testing::Range(0, kShards));

constexpr int kVariedWalls = 40;

// The generated walls from the first seed on, each changed by `vary` after it is made,
// whose changed design the calculation accepts; `reached` says whether the change
// gave the wall what the test is about.
void ForEachVariedWall(const std::function<void(ProgramRecord&)>& vary, const std::function<bool()>& reached)
{
    int walls = 0;
    for (std::uint32_t seed = 1; walls < kVariedWalls && seed < 20 * kVariedWalls; ++seed) {
        ResetGlobals();
        test_walls::MakeWall(seed, Globals());
        vary(Globals());
        if (!CalcMain())
            continue;
        ++walls;
        EXPECT_TRUE(reached()) << test_walls::WallName(seed);
        ExpectNoStars(test_walls::WallName(seed));
    }
    EXPECT_EQ(walls, kVariedWalls);
}

// The allowable bearing by the formula, on a ground of the most cohesion and the
// greatest friction angle the factors know, the embedment by the seed.
TEST(NoStarValuesOnAStrongGround, EveryValueOfTheWholeReportFitsItsField)
{
    constexpr double kStrongBearing = 10000;
    ForEachVariedWall(
        [](ProgramRecord& g) {
            CInpQa& q = *g.InpQa;
            q.Siji = 2;
            q.C = 999.9;
            q.Fai = 40;
            q.G1 = 20;
            q.G2 = 19;
            q.Df = std::round(g.InpKeijyo->H2 * 100) / 100;
        },
        [] { return Globals().ResQa->Qa >= kStrongBearing && Globals().ResQa->Qae >= kStrongBearing; });
}

// Moves the resultant of the first load case (a normal one) to `x1` from the toe with
// two horizontal loads of the normal condition, at 10 m and at 1 m above the base: the
// first takes the moment to 0.1 kN·m, the second the rest.
void MoveResultantToTheToe(ProgramRecord& g, double x1)
{
    if (!CalcMain())
        return;
    const clsAntei& a = *g.ResAntei[1];
    const double moment = a.Mx - a.My - x1 * a.V; // what the loads must add to ΣMy
    const double far = std::trunc(moment / 10 * 100) / 100;
    const double near = std::round((moment - far * 10) * 100) / 100;
    g.InpSonota->Gairyoku.Add("移動1", 0, far, 0, 10, 0);
    g.InpSonota->Gairyoku.Add("移動2", 0, near, 0, 1, 0);
    g.InpSonota->InpFlg = true;
}

struct ToeDistance {
    const char* Name;
    double X1;       // aimed at, m
    double Printed;  // X1 as the calculation rounds it
};

void PrintTo(const ToeDistance& d, std::ostream* os) { *os << d.Name; }

class NoStarValuesAtTheToe : public ::testing::TestWithParam<ToeDistance> {};

// A fraction of a millimetre from the toe (the edge: no reaction), and a millimetre
// from it (a triangle three millimetres wide under a reaction of some 10^5 kN/m2).
TEST_P(NoStarValuesAtTheToe, EveryValueOfTheWholeReportFitsItsField)
{
    const ToeDistance d = GetParam();
    ForEachVariedWall([&](ProgramRecord& g) { MoveResultantToTheToe(g, d.X1); },
                      [&] {
                          const clsAntei& a = *Globals().ResAntei[1];
                          return a.X1 == d.Printed && a.ResultantOnBase() == (d.Printed > 0);
                      });
}

INSTANTIATE_TEST_SUITE_P(Distances, NoStarValuesAtTheToe,
                         ::testing::Values(ToeDistance{"FractionOfAMillimetre", 0.0002, 0},
                                           ToeDistance{"OneMillimetre", 0.0009, 0.001}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The walls near the limits of the checks: heavy loads at the heel, loads pushing the
// stem back, upward loads and the like put resultants far from the middle.
constexpr int kLimitWalls = 80;

TEST(NoStarValuesNearTheLimits, EveryValueOfTheWholeReportFitsItsField)
{
    for (std::uint32_t seed : test_walls::CalculatedLimitWallSeeds(kLimitWalls)) {
        ResetGlobals();
        ASSERT_TRUE(test_walls::MakeAndCalculateLimit(seed)) << test_walls::LimitWallName(seed);
        ExpectNoStars(test_walls::LimitWallName(seed));
    }
}

// An upward load leaves the normal case a vertical sum of 0 to 0.01 kN/m. Under 0.001
// it counts as zero: the wall is lifted off the ground, and the calculation refuses
// it with the reason it gives for an upward sum, so no report prints the resultant's
// position a thousand kilometres away. From 0.001 on the wall is calculated, and its
// report prints every value readably.
TEST(NoStarValuesWhenTheVerticalLoadVanishes, UnderAThousandthTheWallIsLiftedAboveItIsReported)
{
    constexpr int kEach = 10;
    int lifted = 0;
    int reported = 0;
    for (std::uint32_t seed = 1; (lifted < kEach || reported < kEach) && seed < 400 * kEach; ++seed) {
        ResetGlobals();
        const double left = test_walls::MakeLiftedWall(seed);
        if (left < 0)
            continue;
        CalcFailure failure;
        const bool calculated = CalcMain(&failure);
        const std::string name = test_walls::WallName(seed) + " lifted to " + std::to_string(left) + " kN/m";
        if (left < kLeastVerticalSum) {
            EXPECT_FALSE(calculated) << name;
            EXPECT_NE(failure.Reason.find("鉛直力の合計が上向きで、地盤反力が求まりません。"), std::string::npos)
                << name << ": " << failure.Reason;
            ++lifted;
        } else if (calculated && reported < kEach) {
            ASSERT_LT(Globals().ResAntei[1]->V, 0.01) << name;
            ExpectNoStars(name);
            ++reported;
        }
    }
    EXPECT_EQ(lifted, kEach);
    EXPECT_EQ(reported, kEach);
}

} // namespace
} // namespace kelpo
