// The seismic case of every condition-wise entry: printed only when the seismic
// coefficient exceeds 0.001, collected only then, and a failure in it never
// costs the normal case that was written before it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "report/chapter_entries.h"
#include "tests/report/chapters/sp_fixture.h"

namespace kelpo {
namespace {

struct SeismicCase {
    const char* Name;
    const char* Wall;
    std::function<bool()> Entry;
    // The section whose lines tell the cases apart, its normal-only line (printed
    // in case 1 when the seismic case follows) and its seismic-only line.
    const char* Key;
    long NormalHeading;
    long SeismicHeading;
    // The seismic result the entry collects, and the last line of the normal case.
    std::function<void(ProgramRecord&)> DropSeismicResult;
    const char* LastKey;
    long LastLine;
};

const SeismicCase kCases[] = {
    {"TrialWedge", "key_toe_water_seismic", [] { return WriteAntSpTry(true); }, "安定計算_試行くさび_土圧", 3, 4,
     [](ProgramRecord& g) { g.ResSpTry[2].reset(); }, "安定計算_土圧力", 19},
    {"TrialWedgeStem", "key_toe_water_seismic", [] { return WriteAntSpTry(false); }, "安定計算_試行くさび_土圧", 3,
     4, [](ProgramRecord& g) { g.ResTateSpAnt[2].reset(); }, "安定計算_土圧力", 16},
    {"NonLinear", "non_linear_pressure", [] { return WriteAntSpTryX(true); }, "安定計算_試行くさび_非線形分布", 4,
     5, [](ProgramRecord& g) { g.ResSpTryX[2].reset(); }, "安定計算_土圧力", 19},
    {"NonLinearStem", "non_linear_pressure", [] { return WriteAntSpTryX(false); },
     "安定計算_試行くさび_非線形分布", 4, 5, [](ProgramRecord& g) { g.ResTateSpTryPhi[2].reset(); },
     "安定計算_土圧力", 16},
    {"Given", "given_pressure_loads", [] { return WriteAntSpInp(true); }, "安定計算_直接入力", 2, 3,
     [](ProgramRecord& g) { g.ResSpInp[2].reset(); }, "安定計算_直接入力", 21},
    {"GivenStem", "given_pressure_loads", [] { return WriteAntSpInp(false); }, "安定計算_直接入力", 2, 3,
     [](ProgramRecord& g) { g.ResTateSpInp[2].reset(); }, "安定計算_直接入力", 18},
    {"Passive", "key_toe_water_seismic", [] { return WriteAntSpp(); }, "受働抵抗_常時(1)", 1, 0,
     [](ProgramRecord& g) { g.ResSpp[2].reset(); }, "受働抵抗_水平力", 14},
};

class SeismicCaseTest : public ::testing::TestWithParam<SeismicCase> {};

void SetKh(const std::string& wall, double kh)
{
    test::LoadChangeCalculate(wall, [kh](ProgramRecord& g) { g.InpJyoken->Kh = kh; });
}

TEST_P(SeismicCaseTest, PrintedOnlyAboveTheThreshold)
{
    const SeismicCase& c = GetParam();
    SetKh(c.Wall, 0.001);
    test::EntryRun r = test::RunChecked(c.Entry);
    ASSERT_TRUE(r.Answer);
    EXPECT_EQ(r.Count(c.Key, c.NormalHeading), 0);
    EXPECT_EQ(r.Count(c.LastKey, c.LastLine), 1) << "only the normal case";
    if (c.SeismicHeading > 0)
        EXPECT_EQ(r.Count(c.Key, c.SeismicHeading), 0);
    else
        EXPECT_TRUE(r.LinesOf("受働抵抗_地震時(1)").empty());

    SetKh(c.Wall, 0.0011);
    r = test::RunChecked(c.Entry);
    ASSERT_TRUE(r.Answer);
    EXPECT_EQ(r.Count(c.Key, c.NormalHeading), 1);
    EXPECT_EQ(r.Count(c.LastKey, c.LastLine), 2) << "both cases";
    if (c.SeismicHeading > 0)
        EXPECT_EQ(r.Count(c.Key, c.SeismicHeading), 1);
    else
        EXPECT_EQ(r.Count("受働抵抗_地震時(1)", 1), 1);
}

TEST_P(SeismicCaseTest, AFailureInTheSeismicCaseKeepsTheNormalCase)
{
    const SeismicCase& c = GetParam();
    test::LoadAndCalculate(c.Wall);
    c.DropSeismicResult(Globals());
    const test::EntryRun r = test::RunChecked(c.Entry);
    EXPECT_FALSE(r.Answer);
    EXPECT_EQ(r.Count(c.LastKey, c.LastLine), 1) << "the normal case is written whole";
}

TEST_P(SeismicCaseTest, TheSeismicResultIsNotReadWhenItIsNotDesigned)
{
    const SeismicCase& c = GetParam();
    SetKh(c.Wall, 0);
    c.DropSeismicResult(Globals());
    const test::EntryRun r = test::RunChecked(c.Entry);
    EXPECT_TRUE(r.Answer);
    EXPECT_EQ(r.Count(c.LastKey, c.LastLine), 1);
}

INSTANTIATE_TEST_SUITE_P(Entries, SeismicCaseTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SeismicCase>& info) { return info.param.Name; });

} // namespace
} // namespace kelpo
