// Golden print files of the stability and stem sections of this module group, one
// per example wall and entry (tests/report/data/golden/<wall>/<Entry>.txt), and
// every line those entries print checked against its template: a filled line
// gets exactly as many values and texts as its template has fields, a fixed line
// has none, and no value overflows its picture.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/cp932.h"
#include "report/chapter_entries.h"
#include "report/format_section.h"
#include "tests/report/chapter_line_check.h"
#include "tests/report/chapters/stab_test_support.h"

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
        const test::EntryRun run = test::RunRecorded(e.Entry);
        EXPECT_TRUE(run.Answer);
        test::ExpectGolden(run.Text, wall + "/" + e.Name + ".txt");
        test::ExpectLinesMatchFormatFile(run.Uses);
    }
}

INSTANTIATE_TEST_SUITE_P(ExampleWalls, StabGolden,
                         ::testing::Values("key_toe_water_seismic", "non_linear_pressure", "given_pressure_loads"));

} // namespace
} // namespace kelpo
