// Golden print files of the stability and stem sections of this module group, one
// per example wall and entry (tests/report/data/golden/<wall>/<Entry>.txt).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "report/chapter_entries.h"
#include "tests/report/report_test_support.h"

namespace kelpo {
namespace {

struct GoldenEntry {
    const char* Name;
    std::function<bool()> Entry;
};

const GoldenEntry kEntries[] = {
    {"WriteAntWeight", [] { return WriteAntWeight(); }},
    {"WriteAntWp_Ant", [] { return WriteAntWp(true); }},
    {"WriteAntWp_Tate", [] { return WriteAntWp(false); }},
    {"WriteAntUp", [] { return WriteAntUp(); }},
    {"WriteAntAntei", [] { return WriteAntAntei(); }},
    {"WriteTateWeight", [] { return WriteTateWeight(); }},
    {"WriteTateStress", [] { return WriteTateStress(); }},
};

class StabGolden : public ::testing::TestWithParam<const char*> {};

TEST_P(StabGolden, EveryEntryPrintsItsGoldenFile)
{
    const std::string wall = GetParam();
    test::LoadAndCalculate(wall);
    for (const GoldenEntry& e : kEntries) {
        SCOPED_TRACE(e.Name);
        test::ReportRun run;
        bool answer = false;
        const std::string text = test::RunEntry(e.Entry, answer);
        EXPECT_TRUE(answer);
        test::ExpectGolden(text, wall + "/" + e.Name + ".txt");
    }
}

INSTANTIATE_TEST_SUITE_P(ExampleWalls, StabGolden,
                         ::testing::Values("key_toe_water_seismic", "non_linear_pressure", "given_pressure_loads"));

} // namespace
} // namespace kelpo
