// Golden print files of the earth-pressure, passive-resistance and toe-slab
// entries for the example walls: each entry that applies to a wall, written into a
// fresh print file and compared with the reviewed file under
// tests/report/data/golden/<wall>/.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "report/chapter_entries.h"
#include "tests/report/chapters/entry_run.h"
#include "tests/report/report_test_support.h"

namespace kelpo {
namespace {

struct GoldenCase {
    const char* Wall;
    const char* File;
    std::function<bool()> Entry;
};

class EarthGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(EarthGolden, PrintFileMatchesTheReviewedOne)
{
    const GoldenCase& c = GetParam();
    test::LoadAndCalculate(c.Wall);
    const test::EntryRun run = test::RunChecked(c.Entry);
    EXPECT_TRUE(run.Answer);
    test::ExpectGolden(run.Text, std::string(c.Wall) + "/" + c.File);
}

// Only the earth-pressure method each wall uses; passive resistance where the
// front soil is counted (IsPp 2); the toe slab where B1 and H1 exceed 0.001.
INSTANTIATE_TEST_SUITE_P(
    ExampleWalls, EarthGolden,
    ::testing::Values(
        GoldenCase{"key_toe_water_seismic", "WriteAntSpTry_Ant.txt", [] { return WriteAntSpTry(true); }},
        GoldenCase{"key_toe_water_seismic", "WriteAntSpTry_Tate.txt", [] { return WriteAntSpTry(false); }},
        GoldenCase{"key_toe_water_seismic", "WriteAntSpp.txt", [] { return WriteAntSpp(); }},
        GoldenCase{"key_toe_water_seismic", "WriteMae.txt", [] { return WriteMae(); }},
        GoldenCase{"non_linear_pressure", "WriteAntSpTryX_Ant.txt", [] { return WriteAntSpTryX(true); }},
        GoldenCase{"non_linear_pressure", "WriteAntSpTryX_Tate.txt", [] { return WriteAntSpTryX(false); }},
        GoldenCase{"non_linear_pressure", "WriteMae.txt", [] { return WriteMae(); }},
        GoldenCase{"given_pressure_loads", "WriteAntSpInp_Ant.txt", [] { return WriteAntSpInp(true); }},
        GoldenCase{"given_pressure_loads", "WriteAntSpInp_Tate.txt", [] { return WriteAntSpInp(false); }}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) {
        std::string name = std::string(info.param.Wall) + "_" + info.param.File;
        for (char& ch : name)
            if (ch == '.')
                ch = '_';
        return name;
    });

} // namespace
} // namespace kelpo
