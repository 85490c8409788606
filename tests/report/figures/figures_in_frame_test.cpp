// Every figure stays inside the frame its chapter reserves and reads cleanly
// (figure_check.h): the pressure diagrams and the toe-slab design-load figure, built
// on realistic walls (the example designs and taller variants of the wall with a toe
// slab), checked on the figure files as Preview reads them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/stability/calc_main.h"
#include "model/globals.h"
#include "model/input_file.h"
#include "model/input_groups.h"
#include "preview/core/figure_files.h"
#include "report/figures/zu_mae_ld.h"
#include "report/figures/zu_sp.h"
#include "report/figures/zu_spp.h"
#include "report/figures/zu_wp.h"
#include "tests/report/figures/figure_check.h"
#include "tests/report/figures/figure_test_support.h"

namespace kelpo {
namespace {

// A wall: an example design, its stem and toe slab changed where the case says so.
struct Wall {
    const char* file;
    double H2 = 0.0; // stem height, m (0: as designed)
    double B1 = 0.0; // toe slab, m (0: as designed)
};

const Wall kWalls[] = {
    {"key_toe_water_seismic.klp"},
    {"non_linear_pressure.klp"},
    {"given_pressure_loads.klp"},
    {"key_toe_water_seismic.klp", 5.5, 0.0},
    {"key_toe_water_seismic.klp", 7.0, 1.6},
    {"key_toe_water_seismic.klp", 8.5, 2.0},
    {"key_toe_water_seismic.klp", 3.0, 0.5},
    {"non_linear_pressure.klp", 6.5, 0.0},
};

// A figure as a chapter asks for it: its builder and its frame.
struct FigureCase {
    const char* name;
    double W;
    double H;
    std::function<std::string(double, double)> build;
};

std::vector<FigureCase> Figures()
{
    const std::string styles = test::InstalledStyleFolder();
    std::vector<FigureCase> cases;
    for (long c = 1; c <= 4; ++c)
        cases.push_back({"toe-slab design load", 120, 200, [c, styles](double W, double H) {
                             return Globals().ResMaeLd[static_cast<int>(c)] ? MakeZuMaeLd(c, W, H, styles)
                                                                            : "";
                         }});
    for (long c = 1; c <= 2; ++c) {
        cases.push_back({"passive pressure", 100, 50, [c, styles](double W, double H) {
                             return Globals().ResSpp[static_cast<int>(c)] ? MakeZuSpp(c, W, H, styles) : "";
                         }});
        cases.push_back({"earth pressure", 125, 90,
                         [c, styles](double W, double H) { return MakeZuSp(true, c, W, H, styles); }});
        cases.push_back({"water pressure", 125, 90, [c, styles](double W, double H) {
                             return Globals().ResRWp[static_cast<int>(c)] ? MakeZuWp(true, c, W, H, styles)
                                                                          : "";
                         }});
    }
    return cases;
}

// The figure as Preview reads it, by the reading check, in the frame its chapter asks
// for; the rules the drawings do not keep yet are left to the report's wall tests.
void CheckFigure(const std::string& layoutPath, double frameW, double frameH, const std::string& what)
{
    const preview::LayoutData layout = preview::ReadLayoutFile(layoutPath);
    ASSERT_TRUE(layout.ok) << what << ": " << layout.error;
    EXPECT_EQ(layout.width, frameW) << what;
    EXPECT_EQ(layout.height, frameH) << what;
    test::FaultTally faults;
    faults.Add(what, test::CheckFigure(layoutPath, test::InstalledStyleFolder()));
    for (const std::string& fault : faults.Failing)
        ADD_FAILURE() << fault;
}

class FiguresInFrame : public ::testing::TestWithParam<Wall> {
protected:
    void TearDown() override { test::KillFigureFilesAndReset(); }
};

TEST_P(FiguresInFrame, EveryItemLiesWithinItsFrame)
{
    const Wall& wall = GetParam();
    ResetGlobals();
    ResetFigureFileCount();
    ASSERT_TRUE(ResetInputData());
    long err = 0;
    ASSERT_TRUE(LoadInputFile(std::string(KELPO_SOURCE_DIR) + "/examples/" + wall.file, err)) << err;
    CInpKeijyo& k = *Globals().InpKeijyo;
    if (wall.H2 > 0)
        k.H2 = wall.H2;
    if (wall.B1 > 0)
        k.B1 = wall.B1;
    CalcFailure failure;
    CalcMain(&failure);
    int built = 0;
    for (const FigureCase& c : Figures()) {
        ResetFigureFileCount();
        const std::string layout = c.build(c.W, c.H);
        if (layout.empty())
            continue;
        ++built;
        CheckFigure(layout, c.W, c.H,
                    std::string(c.name) + " of " + wall.file + " H2=" + std::to_string(k.H2));
        for (std::string& path : Globals().FigureFileNames) {
            if (!path.empty())
                KillFile(path);
            path.clear();
        }
    }
    EXPECT_GE(built, 2) << "the wall gave too few figures to check";
}

INSTANTIATE_TEST_SUITE_P(RealisticWalls, FiguresInFrame, ::testing::ValuesIn(kWalls),
                         [](const ::testing::TestParamInfo<Wall>& info) {
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.')) + "_" + std::to_string(info.index);
                             return name;
                         });

} // namespace
} // namespace kelpo
