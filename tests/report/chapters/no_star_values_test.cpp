// Over generated walls that the calculation accepts, the whole report (every chapter
// and the summary) prints every value readably: none fills its field with "*", so
// that no verdict stands beside a value nobody can read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/report/report_overflows.h"
#include "tests/report/report_test_support.h"
#include "tests/walls/generated_walls.h"

namespace kelpo {
namespace {

constexpr int kWalls = 200;
constexpr int kShards = 8;

const std::vector<std::uint32_t>& Seeds()
{
    static const std::vector<std::uint32_t> seeds = test_walls::CalculatedWallSeeds(kWalls);
    return seeds;
}

class NoStarValues : public ::testing::TestWithParam<int> {};

TEST_P(NoStarValues, EveryValueOfTheWholeReportFitsItsField)
{
    const std::vector<std::uint32_t>& seeds = Seeds();
    ASSERT_EQ(seeds.size(), static_cast<std::size_t>(kWalls));
    const std::string ini = test::GoldenNumberingIni();
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < seeds.size(); i += kShards) {
        ResetGlobals();
        ASSERT_TRUE(test_walls::MakeAndCalculate(seeds[i])) << test_walls::WallName(seeds[i]);
        const test::ReportOverflows found = test::WatchReportOverflows(test::BuiltFormatFile(), ini);
        EXPECT_TRUE(found.Written) << test_walls::WallName(seeds[i]) << ":" << found.FailureText;
        for (const test::OverflowedLine& line : found.Lines) {
            std::string numbers;
            for (double v : line.Numbers)
                numbers += " " + std::to_string(v);
            ADD_FAILURE() << test_walls::WallName(seeds[i]) << ": " << line.Key << " line " << line.Line
                          << " prints a value as \"*\":" << numbers;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, NoStarValues, ::testing::Range(0, kShards));

} // namespace
} // namespace kelpo
