// The stress checks of the stem base, the toe slab and the shear key print both edge
// stresses named by their face, each with the check that reads it: the larger against
// σca, the smaller by its magnitude against σcat, or the sentence that no compression
// or no tension arises; the shear stress by its magnitude; and the note under a check
// passed by the tolerance. The section's stress is set and calculated again for each
// case, so every form is printed from a stress the check really computes.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "calc/stability/stem.h"
#include "calc/stability/stress.h"
#include "calc/stability/tokki.h"
#include "report/chapter_entries.h"
#include "tests/report/chapters/stab_test_support.h"

namespace kelpo {
namespace {

struct StressCase {
    const char* Name;
    double A;  // the axial force over the area: N/A in N/mm²
    double Z;  // the moment over the section modulus: M/Z in N/mm²
    double Tc; // the shear force over the area: S/A in N/mm²
    std::vector<long> Lines; // the check lines printed, in order
    const char* Text;        // a text the check prints
};

// Sets the section's forces for the case and calculates the check again.
void Apply(CStress& s, const StressCase& c)
{
    const double area = s.B * s.h;
    const double modulus = s.h * s.h * s.B / 6;
    s.N = c.A * area / 1e3;
    s.M = c.Z * modulus / 1e6;
    s.S = c.Tc * area / 1e3;
    s.Calc();
}

struct Member {
    const char* Name;
    const char* Key;
    std::function<bool()> Entry;
    std::function<CStress&()> Stress;
    std::set<long> CheckLines; // the template lines of the edge and shear checks
};

void ExpectChecks(const Member& m, const StressCase& c)
{
    SCOPED_TRACE(std::string(m.Name) + ": " + c.Name);
    test::LoadAndCalculate("key_toe_water_seismic");
    Apply(m.Stress(), c);
    const test::EntryRun run = test::RunChecked(m.Entry);
    ASSERT_TRUE(run.Answer);
    std::vector<long> lines;
    for (long line : run.LinesOf(m.Key))
        if (m.CheckLines.count(line))
            lines.push_back(line);
    // Each load case prints its checks; the first case's come first.
    ASSERT_GE(lines.size(), c.Lines.size());
    EXPECT_EQ(std::vector<long>(lines.begin(), lines.begin() + static_cast<long>(c.Lines.size())), c.Lines);
    EXPECT_NE(run.Text.find(c.Text), std::string::npos) << c.Text;
}

// The allowable tensile stress of the first case, and a tension past it by less
// than the check's tolerance of 0.001.
double NearlyTheAllowable(const CStress& s) { return s.Scat + 0.0004; }

TEST(EdgeStresses, TheStemBaseNamesTheFaceOfEachCheck)
{
    const Member stem{"stem", "たて壁_応力度(3)", WriteTateStress,
                      []() -> CStress& { return *Globals().ResTate[1]->Stress(); },
                      {5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}};
    test::LoadAndCalculate("key_toe_water_seismic");
    const double n = 0.1;
    const double scat = NearlyTheAllowable(*Globals().ResTate[1]->Stress());
    const StressCase cases[] = {
        {"bent toward the front", n, 0.5, 0.05, {5, 6, 8, 9, 10}, "背面  σct =   -0.400"},
        {"bent back, the front face stretched", n, -0.5, 0.05, {11, 12, 8, 9, 10}, "前面  σct =   -0.400"},
        {"bent back, both faces compressed", n, -0.06, 0.05, {13, 12, 8, 9, 10}, "引張応力は生じない"},
        {"bent toward the front, both faces compressed", n, 0.06, 0.05, {5, 14, 8, 9, 10}, "背面  σct =    0.040"},
        {"pulled, no face compressed", -n, 0.06, 0.05, {15, 6, 8, 9, 10}, "前面  σc  =   -0.040"},
        {"a negative shear force", n, 0.5, -0.05, {5, 6, 8, 17, 10, 18}, "｜τc｜ =    0.050"},
        {"a tension past its allowable within the tolerance", 0, -scat, 0.05, {11, 12, 19, 8, 9, 10}, "≒ σcat"},
    };
    for (const StressCase& c : cases)
        ExpectChecks(stem, c);
}

TEST(EdgeStresses, TheToeSlabNamesTheFaceOfEachCheck)
{
    const Member toe{"toe slab", "つま先版_応力度", WriteMae, []() -> CStress& { return *Globals().ResMaeStress[1]; },
                     {6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17}};
    test::LoadAndCalculate("key_toe_water_seismic");
    const double scat = NearlyTheAllowable(*Globals().ResMaeStress[1]);
    const StressCase cases[] = {
        {"an upward net load", 0, 0.3, 0.05, {6, 7, 9, 10, 11}, "下面  σct ＝   -0.300"},
        {"a downward net load", 0, -0.3, 0.05, {12, 13, 9, 10, 11}, "上面  σct ＝   -0.300"},
        {"no moment", 0, 0, 0.05, {6, 14, 9, 10, 11}, "下面  σct ＝    0.000"},
        {"a negative shear force", 0, -0.3, -0.05, {12, 13, 9, 15, 11, 16}, "｜τc｜ ＝   0.050"},
        {"a tension past its allowable within the tolerance", 0, scat, 0.05, {6, 7, 17, 9, 10, 11}, "≒ σcat"},
    };
    for (const StressCase& c : cases)
        ExpectChecks(toe, c);
}

TEST(EdgeStresses, TheShearKeyNamesTheFaceOfEachCheck)
{
    const Member key{"key", "突起_照査結果", WriteTokki, []() -> CStress& { return *Globals().ResTokki(1)->Stress(); },
                     {19, 20, 21, 22, 23, 31, 32, 33, 35, 36, 37}};
    test::LoadAndCalculate("key_toe_water_seismic");
    const double scat = NearlyTheAllowable(*Globals().ResTokki(1)->Stress());
    const StressCase cases[] = {
        {"the key taking the sliding force", 0, 0.3, 0.05, {19, 20, 21, 22, 23}, "前面　σct ＝    -0.300"},
        {"the key pushed back", 0, -0.3, -0.05, {31, 32, 21, 35, 23, 36}, "背面　σct ＝    -0.300"},
        {"no moment", 0, 0, 0, {19, 33, 21, 22, 23}, "引張応力は生じない"},
        {"a tension past its allowable within the tolerance", 0, scat, 0.05, {19, 20, 37, 21, 22, 23}, "≒ σcat"},
    };
    for (const StressCase& c : cases)
        ExpectChecks(key, c);
}

} // namespace
} // namespace kelpo
