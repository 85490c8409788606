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
        for (const PrintedLineUse& u : run.Uses) {
            SCOPED_TRACE(u.Key + " line " + std::to_string(u.Line));
            FormatSection section;
            LoadFormatSection(Globals().FormatFilePath, u.Key, section);
            ASSERT_TRUE(section.Defined[static_cast<int>(u.Line)]);
            const std::string line = Utf8ToCp932(section.Texts[static_cast<int>(u.Line)]).value_or("");
            const long numbers = static_cast<long>(FindNumericFields(line).size());
            const long strings = static_cast<long>(FindStringFields(line).size());
            if (u.Filled) {
                EXPECT_EQ(numbers, u.Values);
                EXPECT_EQ(strings, u.Texts);
            } else {
                EXPECT_EQ(numbers + strings, 0);
            }
            EXPECT_FALSE(u.Overflow);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ExampleWalls, StabGolden,
                         ::testing::Values("key_toe_water_seismic", "non_linear_pressure", "given_pressure_loads"));

} // namespace
} // namespace kelpo
