// Every printed comparison of the whole report is true as printed and agrees with its
// verdict: the example walls and generated walls, every chapter and the summary, as
// the print dialog and the result window write them. A check that passes prints ≦ or
// ≧ and "OK"; a verdict "OUT" stands beside at least one failing sign; a magnitude
// printed beside its signed value is that value's magnitude.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/report/formulas/comparison_check.h"
#include "tests/report/formulas/whole_report.h"
#include "tests/report/report_test_support.h"
#include "tests/walls/generated_walls.h"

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
        // Comparisons by the verdict they share: (line, place of the verdict).
        std::map<std::pair<long, int>, std::vector<const test::PrintedComparison*>> byVerdict;
        for (const test::PrintedComparison& c : found.Comparisons) {
            ++tally.Comparisons;
            ++(c.Passes() ? tally.Passed : tally.Failed);
            EXPECT_TRUE(c.Holds()) << where(c.Line) << "\n  " << c.Left << " " << c.Sign << " " << c.Right
                                   << " is false";
            EXPECT_FALSE(c.Verdict.empty()) << where(c.Line) << "\n  a comparison without a verdict";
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

} // namespace
} // namespace kelpo
