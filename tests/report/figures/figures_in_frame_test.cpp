// Every figure stays inside the frame its chapter reserves, and its texts never
// overprint each other: the pressure diagrams and the toe-slab design-load figure,
// built on realistic walls (the example designs and taller variants of the wall with
// a toe slab), checked on the figure files as Preview reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "calc/stability/calc_main.h"
#include "model/globals.h"
#include "model/input_file.h"
#include "model/input_groups.h"
#include "preview/core/figure_files.h"
#include "report/figures/figure_file.h"
#include "report/figures/zu_mae_ld.h"
#include "report/figures/zu_sp.h"
#include "report/figures/zu_spp.h"
#include "report/figures/zu_wp.h"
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

struct Box {
    double left, bottom, right, top;
};

// The texts' boxes of a figure file in frame millimetres, with the size of text
// style 2 (the only style the figures' texts use).
void CheckFigure(const std::string& layoutPath, double frameW, double frameH, const std::string& what)
{
    const preview::LayoutData layout = preview::ReadLayoutFile(layoutPath);
    ASSERT_TRUE(layout.ok) << what << ": " << layout.error;
    EXPECT_EQ(layout.width, frameW) << what;
    EXPECT_EQ(layout.height, frameH) << what;
    constexpr double kEps = 0.011; // two decimals in the extents line
    std::vector<Box> boxes;
    std::vector<std::string> texts;
    std::vector<preview::FigPoint> points;
    for (const preview::LayoutEntry& entry : layout.entries) {
        const preview::FigureData fig = preview::ReadFigureFile(entry.path, points);
        ASSERT_TRUE(fig.ok) << what << ": " << fig.error;
        const preview::FigureExtents& e = fig.extents;
        EXPECT_GE(entry.x + e.xmin, -kEps) << what << ": past the frame's left edge";
        EXPECT_LE(entry.x + e.xmax, frameW + kEps) << what << ": past the frame's right edge";
        EXPECT_GE(entry.y + e.ymin, -kEps) << what << ": below the frame (" << entry.y + e.ymin << " mm)";
        EXPECT_LE(entry.y + e.ymax, frameH + kEps) << what << ": above the frame";
        const double h = GetTextHeight(2);
        for (const preview::FigureOp& op : fig.ops) {
            if (op.kind != preview::FigureOpKind::Text || op.text.empty())
                continue;
            const double w = GetTextWidth(2, op.text);
            const double x = entry.x + op.p1.x;
            const double y = entry.y + op.p1.y;
            boxes.push_back(op.direction == 1 ? Box{x - h, y, x, y + w} : Box{x, y, x + w, y + h});
            texts.push_back(op.text);
        }
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
            const double up = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
            EXPECT_FALSE(across > 0.05 && up > 0.05)
                << what << ": \"" << texts[i] << "\" overprints \"" << texts[j] << "\"";
        }
    }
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
