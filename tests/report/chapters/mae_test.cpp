// The toe-slab chapter: one or four load cases, the piece table, the verdicts as
// the stress check gives them, and the failures that leave the chapter empty.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/stability/stress.h"
#include "model/pressure.h"
#include "report/chapter_entries.h"
#include "tests/report/chapters/sp_fixture.h"

namespace kelpo {
namespace {

// The tests look up printed lines by these section keys. The numbers they expect are line numbers
// within that section of the template, so moving a template line changes the expectations.
constexpr const char* kForce = "つま先版_設計断面力";
constexpr const char* kStress = "つま先版_応力度";

TEST(MaeChapter, OneLoadCaseHasNoCaseHeading)
{
    // With Kh at 0 the calculation ends with a single load case. The count is asserted first
    // because the line lists below hold for one case only.
    test::LoadChangeCalculate("non_linear_pressure", [](ProgramRecord& g) { g.InpJyoken->Kh = 0; });
    ASSERT_EQ(Globals().AnteiCount, 1);
    const test::EntryRun r = test::RunChecked([] { return WriteMae(); });
    ASSERT_TRUE(r.Answer);
    // A trapezoid load: a top and a bottom triangle with a separator.
    EXPECT_EQ(r.LinesOf(kForce), (std::vector<long>{1, 3, 4, 6, 7, 8, 9, 10, 12, 14, 13, 15, 16, 17}));
    EXPECT_EQ(r.LinesOf(kStress), (std::vector<long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_NE(r.Text[0], '\x0C') << "the chapter's first page needs no form feed";
    EXPECT_EQ(r.FormFeeds(), 1) << "only the page of the section forces";
}

TEST(MaeChapter, FourLoadCasesEachWithItsTitle)
{
    test::LoadAndCalculate("key_toe_water_seismic");
    ASSERT_EQ(Globals().AnteiCount, 4);
    const test::EntryRun r = test::RunChecked([] { return WriteMae(); });
    ASSERT_TRUE(r.Answer);
    EXPECT_EQ(r.Count(kForce, 1), 1);
    EXPECT_EQ(r.Count(kForce, 2), 4);
    EXPECT_EQ(r.Count(kForce, 16), 4);
    EXPECT_EQ(r.Count(kStress, 11), 4);
    EXPECT_EQ(r.FormFeeds(), 3 + 4) << "cases 2 to 4 start a page, and each case's section forces";
    for (const char* title : {"常時･浮力無視", "常時･浮力考慮", "地震時･浮力無視", "地震時･浮力考慮"})
        EXPECT_NE(r.Text.find(title), std::string::npos) << title;
}

TEST(MaeChapter, TheVerdictFollowsTheStressCheck)
{
    test::LoadAndCalculate("key_toe_water_seismic");
    CStress& stress = *Globals().ResMaeStress[1];
    // The flags are overwritten after the calculation and the stresses stay as they were. The
    // expected text therefore says 0.352 ＞ 5.50 with OUT, which the numbers alone would never
    // give: the sign and the verdict must come from the flags.
    stress.HanteiSc = false;
    stress.HanteiSct = true;
    const test::EntryRun r = test::RunChecked([] { return WriteMae(); });
    ASSERT_TRUE(r.Answer);
    EXPECT_NE(r.Text.find("上面  σc  ＝    0.352 N/mm?SU2?S0  ＞  σca  ＝    5.50 N/mm?SU2?S0   OUT"),
              std::string::npos);
    // A tension over its allowable that the check passes is a pass by the tolerance.
    EXPECT_NE(r.Text.find("下面  σct ＝   -0.352 N/mm?SU2?S0　｜σct｜ ＝    0.352 ≒ σcat ＝    0.30 N/mm?SU2?S0 OK"),
              std::string::npos);
}

TEST(MaeChapter, FailuresWhileCopyingLeaveTheChapterEmpty)
{
    // The faults sit in cases 4, 3 and 2 of four, so sound cases come before them. An empty text
    // then shows that nothing is printed until the data of all cases has been taken over.
    const std::vector<std::pair<const char*, std::function<void(ProgramRecord&)>>> faults = {
        {"eleven pieces",
         [](ProgramRecord& g) {
             auto load = std::make_shared<clsPressure>();
             for (int i = 0; i < 11; ++i)
                 load->Detail()->Add(0, 10, 0.1 * i, 0.1, 1, 0.05, 0.05);
             g.ResMaePressure[4] = load;
         }},
        {"no stress check", [](ProgramRecord& g) { g.ResMaeStress[3].reset(); }},
        {"no stability check", [](ProgramRecord& g) { g.ResAntei[2].reset(); }},
        {"no load case", [](ProgramRecord& g) { g.AnteiCount = 0; }},
    };
    for (const auto& [name, fault] : faults) {
        // A fault damages the global record, so the wall is loaded again for each one; otherwise a
        // later fault could fail because of an earlier one.
        test::LoadAndCalculate("key_toe_water_seismic");
        fault(Globals());
        const test::EntryRun r = test::RunChecked([] { return WriteMae(); });
        EXPECT_FALSE(r.Answer) << name;
        EXPECT_TRUE(r.Text.empty()) << name;
    }
}

} // namespace
} // namespace kelpo
