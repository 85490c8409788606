// The non-linear section and the failures of the earth-pressure collectors: every
// limit is checked while a case is copied, before anything of it is printed.
#include <gtest/gtest.h>

#include <vector>

#include "calc/earth_pressure/sp_diagram.h"
#include "calc/earth_pressure/sp_try.h"
#include "calc/earth_pressure/sp_try_phi.h"
#include "model/pressure.h"
#include "report/chapter_entries.h"
#include "tests/report/chapters/sp_fixture.h"

namespace kelpo {
namespace {

// Example walls are calculated with Kh at 0, then a chapter entry runs through RunChecked and its
// answer, text and recorded template lines are compared. The first test takes the records as
// calculated; the others first pad, clear or reset some in Globals(), which has to happen after
// the calculation and before the entry reads them. Fifty non-linear pieces must print and 51 must
// fail, which pins that limit from both sides.
constexpr const char* kPhiKey = "安定計算_試行くさび_非線形分布";

void NormalOnly(ProgramRecord& g) { g.InpJyoken->Kh = 0; }

// Adds identical small pieces until the list holds count. A list already longer is not cut, so the
// result is exactly count only when it starts at or below that.
void PiecesUpTo(clsPressure& pressure, long count)
{
    colPressureDetail& detail = *pressure.Detail();
    while (detail.Count() < count)
        detail.Add(0, 1, 0, 0.1, 0.1, 0.05, 0.01);
}

TEST(SpTryXRows, ElevenDepthRowsNumberedFromZero)
{
    test::LoadChangeCalculate("non_linear_pressure", NormalOnly);
    const test::EntryRun r = test::RunChecked([] { return WriteAntSpTryX(true); });
    ASSERT_TRUE(r.Answer);
    std::vector<long> expected = {1, 2, 3, 6, 7, 8, 9, 10, 11};
    for (int i = 0; i < 11; ++i) {
        expected.push_back(12);
        if (i < 10)
            expected.push_back(13);
    }
    for (long k : {14, 15, 16, 17, 18, 19, 20, 21, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37})
        expected.push_back(k);
    EXPECT_EQ(r.LinesOf(kPhiKey), expected);
    EXPECT_NE(r.Text.find("\r\n          0   4.000   0.000"), std::string::npos) << "the wall-top row is row 0";
}

TEST(SpTryXLimits, FiftyPiecesAreCollectedWhole)
{
    test::LoadChangeCalculate("non_linear_pressure", NormalOnly);
    PiecesUpTo(*Globals().ResSpTryX[1]->Pressure(), 50);
    const test::EntryRun r = test::RunChecked([] { return WriteAntSpTryX(true); });
    ASSERT_TRUE(r.Answer);
    // A piece row may come from any of three template lines, so only their sum must equal the
    // piece count.
    EXPECT_EQ(r.Count("安定計算_土圧力", 8) + r.Count("安定計算_土圧力", 9) + r.Count("安定計算_土圧力", 10), 50);
    EXPECT_EQ(r.Count("安定計算_土圧力", 3), 3) << "below the figure the table goes on over three pages";
}

struct FaultCase {
    const char* Name;
    const char* Wall;
    std::function<bool()> Entry;
    std::function<void(ProgramRecord&)> Fault;
};

TEST(SpCollectors, ALimitOrAMissingRowFailsBeforeTheCaseIsPrinted)
{
    const FaultCase cases[] = {
        {"51 non-linear pieces", "non_linear_pressure", [] { return WriteAntSpTryX(true); },
         [](ProgramRecord& g) { PiecesUpTo(*g.ResSpTryX[1]->Pressure(), 51); }},
        {"31 depth rows", "non_linear_pressure", [] { return WriteAntSpTryX(false); },
         [](ProgramRecord& g) {
             while (g.ResTateSpTryPhi[1]->Count() < 31)
                 g.ResTateSpTryPhi[1]->Add(0, 0.1, 0, 0, 0, 0, 0, 0, 0);
         }},
        {"no depth rows object", "non_linear_pressure", [] { return WriteAntSpTryX(true); },
         [](ProgramRecord& g) { g.ResSpTryPhi[1].reset(); }},
        {"11 trial-wedge pieces", "key_toe_water_seismic", [] { return WriteAntSpTry(true); },
         [](ProgramRecord& g) { PiecesUpTo(*g.ResSpAnt[1]->Pressure(), 11); }},
        {"11 layers", "key_toe_water_seismic", [] { return WriteAntSpTry(false); },
         [](ProgramRecord& g) {
             while (g.ResTateSpAnt[1]->Jiban()->Count() < 11)
                 g.ResTateSpAnt[1]->Jiban()->Add(1, 0, 0.1, 0, 18, 30, 0, 0, 0, 0);
         }},
        {"no governing trial wedge", "key_toe_water_seismic", [] { return WriteAntSpTry(true); },
         [](ProgramRecord& g) { g.ResSpTry[1]->Omega()->Clear(); }},
        {"no design conditions", "given_pressure_loads", [] { return WriteAntSpInp(true); },
         [](ProgramRecord& g) { g.InpJyoken.reset(); }},
    };
    for (const FaultCase& c : cases) {
        // Calculating anew for every case keeps a padded or reset record from reaching the next
        // one.
        test::LoadChangeCalculate(c.Wall, NormalOnly);
        c.Fault(Globals());
        const test::EntryRun r = test::RunChecked(c.Entry);
        EXPECT_FALSE(r.Answer) << c.Name;
        // A false answer would also fit a section that broke off halfway; the empty text shows
        // that the failure came before the first printed line.
        EXPECT_TRUE(r.Text.empty()) << c.Name;
    }
}

} // namespace
} // namespace kelpo
