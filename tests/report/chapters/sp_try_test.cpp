// The trial-wedge sections: which trial rows are kept around the governing one,
// the coefficient section by distribution, and the lines of the stem chapter.
#include <gtest/gtest.h>

#include <vector>

#include "report/chapter_entries.h"
#include "report/chapters/res_out_ant_sp_try.h"
#include "report/report_failure.h"
#include "tests/report/chapters/sp_fixture.h"

namespace kelpo {
namespace {

struct KeepCase {
    long m, n, first, last;
};

TEST(SpTryKeptRows, TheGoverningRowAndItsNeighbours)
{
    const KeepCase cases[] = {
        {1, 5, 1, 3}, // governing first of five: rows 1 to 3
        {5, 5, 3, 5}, // governing last of five: rows 3 to 5
        {3, 5, 2, 4}, // governing in the middle
        {2, 2, 1, 2}, // two rows, the second governing
        {1, 2, 1, 2}, // two rows, the first governing
        {1, 1, 1, 1}, // a single row
        {2, 3, 1, 3},
    };
    for (const KeepCase& c : cases) {
        const KeptTrialRows kept = KeepTrialRows(c.m, c.n);
        EXPECT_EQ(kept.First, c.first) << c.m << " of " << c.n;
        EXPECT_EQ(kept.Last, c.last) << c.m << " of " << c.n;
    }
}

TEST(SpTryKeptRows, NoGoverningRowIsAFailure)
{
    EXPECT_THROW(KeepTrialRows(0, 5), ReportFailure);
    EXPECT_THROW(KeepTrialRows(6, 5), ReportFailure);
    EXPECT_THROW(KeepTrialRows(0, 0), ReportFailure);
}

TEST(SpTryTrialTable, GoverningRowOnItsOwnLineBetweenItsNeighbours)
{
    test::LoadAndCalculate("key_toe_water_seismic");
    const test::EntryRun r = test::RunChecked([] { return WriteAntSpTry(true); });
    ASSERT_TRUE(r.Answer);
    // Both cases govern inside the list: a neighbour on each side.
    const std::vector<long> oneCase = {5, 6, 7, 8, 9, 10, 12, 11, 12, 10, 13, 14};
    std::vector<long> expected = {1, 2, 3};
    expected.insert(expected.end(), oneCase.begin(), oneCase.end());
    expected.push_back(4);
    expected.insert(expected.end(), oneCase.begin(), oneCase.end());
    EXPECT_EQ(r.LinesOf("安定計算_試行くさび_土圧"), expected);
}

TEST(SpTryCoefficient, TheFormOfTheDistributionChoosesTheLines)
{
    test::LoadChangeCalculate("key_toe_water_seismic", [](ProgramRecord& g) { g.InpSpMethod->Bunpu = 1; });
    test::EntryRun r = test::RunChecked([] { return WriteAntSpTry(true); });
    ASSERT_TRUE(r.Answer);
    const std::vector<long> triangle = {1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<long> both = triangle;
    both.insert(both.end(), triangle.begin(), triangle.end());
    EXPECT_EQ(r.LinesOf("安定計算_試行くさび_Ka"), both);

    test::LoadAndCalculate("key_toe_water_seismic"); // the surcharge trapezoid
    r = test::RunChecked([] { return WriteAntSpTry(true); });
    ASSERT_TRUE(r.Answer);
    const std::vector<long> trapezoid = {1, 9, 10, 11, 12, 13, 14, 15, 16};
    both = trapezoid;
    both.insert(both.end(), trapezoid.begin(), trapezoid.end());
    EXPECT_EQ(r.LinesOf("安定計算_試行くさび_Ka"), both);
}

TEST(SpTryLoadTable, OnlyTheStabilityChapterPrintsTheVerticalComponent)
{
    test::LoadAndCalculate("key_toe_water_seismic");
    for (const bool flag : {true, false}) {
        const test::EntryRun r = test::RunChecked([flag] { return WriteAntSpTry(flag); });
        ASSERT_TRUE(r.Answer);
        EXPECT_EQ(r.Count("安定計算_土圧力", 16), 2) << flag;
        for (long line : {17, 18, 19})
            EXPECT_EQ(r.Count("安定計算_土圧力", line), flag ? 2 : 0) << flag << " line " << line;
    }
}

TEST(SpTryLayers, ThreeLinesALayerAndOneClosingLine)
{
    test::LoadAndCalculate("key_toe_water_seismic");
    const test::EntryRun r = test::RunChecked([] { return WriteAntSpTry(true); });
    ASSERT_TRUE(r.Answer);
    // Two layers (above and below the water table) in each case, after the step from
    // the back-figured coefficient to the horizontal one.
    const std::vector<long> oneCase = {1, 12, 13, 2, 3, 4, 5, 6, 7, 8, 9, 10, 7, 8, 9, 11};
    std::vector<long> expected = oneCase;
    expected.insert(expected.end(), oneCase.begin(), oneCase.end());
    EXPECT_EQ(r.LinesOf("安定計算_試行くさび_土圧分布"), expected);
}

} // namespace
} // namespace kelpo
