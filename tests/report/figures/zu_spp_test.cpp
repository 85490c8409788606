#include "report/figures/figure_extents.h"
#include "report/figures/zu_spp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/earth_pressure/sp_coulomb.h"
#include "model/globals.h"
#include "model/input_groups.h"
#include "report/figures/drawing_buffers.h"
#include "report/report_state.h"
#include "tests/report/figures/figure_test_support.h"
#include "tests/report/figures/zu_pressure_test_support.h"

namespace kelpo {
namespace {

class ZuSppTest : public test::FigureTest {
protected:
    void SetUp() override
    {
        test::FigureTest::SetUp();
        ASSERT_TRUE(ResetInputData());
    }

    static std::string Make(long condition, double W = 100, double H = 50)
    {
        return MakeZuSpp(condition, W, H, test::InstalledStyleFolder());
    }
};

TEST_F(ZuSppTest, OneGrowingLayerIsMirrored)
{
    Globals().ResSpp[1] = test::WithLayers<CSpCoulomb>({{1.5, 0, 1.5, 6, 24}});
    const std::string layout = Make(1);
    test::ExpectTopLayout(layout, 100, 50);
    const DrawingBuffers& f = Figs();
    // 45 mm over 1.5 m, 50 mm over 24 kN/m², drawn left of the wall face.
    const double ls = 30.0, ps = 50.0 / 24.0;
    EXPECT_DOUBLE_EQ(f.PointTable[1].Y, 1.5 * ls);
    // The mirrored diagram with its column and dimension is wider than the 100 mm
    // frame at the scale rule's widths: the widths are shrunk by one factor to fit.
    const double fx = f.PointTable[5].X / (-24 * ps); // P3
    EXPECT_GT(fx, 0.7);
    EXPECT_LT(fx, 1.0);
    EXPECT_NEAR(f.PointTable[4].X, -6 * ps * fx, 1e-9); // P2
    EXPECT_LE(ComputeFigureExtents().W, 100.0);
    // ① upper and ② lower triangle, left of the wall face.
    EXPECT_EQ(test::CountTexts("①"), 1);
    EXPECT_EQ(test::CountTexts("②"), 1);
    for (long i = 1; i <= f.TextCount; ++i) {
        const FigTextEntry& e = f.TextTable[static_cast<int>(i)];
        if (e.Text == "①" || e.Text == "②") {
            EXPECT_LT(e.X, 0.0) << e.Text;
        }
    }
    // Arrows pointing right at the wall face, at the top and the bottom.
    EXPECT_EQ(test::CountArrowsOfKind(kArrowRight), 2);
    EXPECT_EQ(test::CountArrowsOfKind(kArrowLeft), 0);
    long faceArrows = 0;
    for (long i = 1; i <= f.ArrowCount; ++i) {
        const FigArrowEntry& a = f.ArrowTable[static_cast<int>(i)];
        if (a.Point == 3 || a.Point == 6) {
            EXPECT_EQ(a.Kind, kArrowRight);
            ++faceArrows;
        }
    }
    EXPECT_EQ(faceArrows, 2);
    // The thickness right of the wall face, the elevations in the column on the left.
    EXPECT_NEAR(f.PointTable[8].X, 15.0, 1e-9);
    EXPECT_EQ(test::CountTexts("1.500"), 1);
    EXPECT_NEAR(f.PointTable[13].X, -60.0 * fx - 30.0, 1e-9);
    EXPECT_NEAR(f.PointTable[14].X, -60.0 * fx - 10.0, 1e-9);
    EXPECT_EQ(test::CountTexts("+1.500"), 1);
    EXPECT_EQ(test::CountTexts("+0.000"), 1);
}

TEST_F(ZuSppTest, LayersWithoutPressureOrWithoutTopPressure)
{
    // A layer without pressure over one whose top pressure is 0.
    Globals().ResSpp[2] = test::WithLayers<CSpCoulomb>({{2, 1, 1, 0, 0}, {1, 0, 1, 0, 12}});
    ASSERT_FALSE(Make(2).empty());
    const DrawingBuffers& f = Figs();
    // Only the lower triangle of the second layer is numbered.
    EXPECT_EQ(test::CountTexts("①"), 1);
    EXPECT_EQ(test::CountTexts("②"), 0);
    // Only the bottom of the second layer carries an arrow (P4 of row 2 is point 18).
    long pressureArrows = 0;
    for (long i = 1; i <= f.ArrowCount; ++i) {
        const long p = f.ArrowTable[static_cast<int>(i)].Point;
        if (p == 3 || p == 6 || p == 15 || p == 18) {
            EXPECT_EQ(p, 18);
            ++pressureArrows;
        }
    }
    EXPECT_EQ(pressureArrows, 1);
    // The first layer still shows its values and its thickness.
    EXPECT_EQ(test::CountTexts("0.00"), 2);
    EXPECT_EQ(test::CountTexts("1.000"), 2);
}

TEST_F(ZuSppTest, FailuresGiveAnEmptyPath)
{
    struct Case {
        const char* what;
        std::function<void()> setup;
        long condition;
        bool works;
    };
    const Case cases[] = {
        {"works", [] {}, 1, true},
        {"twenty layers", [] { Globals().ResSpp[1] = test::WithLayers<CSpCoulomb>(test::SteppedLayers(20)); }, 1, true},
        {"twenty-one layers",
         [] { Globals().ResSpp[1] = test::WithLayers<CSpCoulomb>(test::SteppedLayers(21)); }, 1, false},
        {"condition 0", [] {}, 0, false},
        {"condition 3", [] {}, 3, false},
        {"no result", [] { Globals().ResSpp[1].reset(); }, 1, false},
        {"no layers", [] { Globals().ResSpp[1] = std::make_shared<CSpCoulomb>(); }, 1, false},
        {"no pressure", [] { Globals().ResSpp[1] = test::WithLayers<CSpCoulomb>({{2, 0, 2, 0, 0}}); }, 1, false},
    };
    for (const Case& c : cases) {
        Globals().ResSpp[1] = test::WithLayers<CSpCoulomb>({{2, 0, 2, 3, 9}});
        c.setup();
        EXPECT_EQ(Make(c.condition).empty(), !c.works) << c.what;
    }
}

TEST_F(ZuSppTest, ExampleWithPassiveResistance)
{
    test::RunExample("key_toe_water_seismic.klp");
    for (long c = 1; c <= 2; ++c) {
        ASSERT_TRUE(Globals().ResSpp[static_cast<int>(c)]);
        test::ExpectTopLayout(Make(c), 100, 50);
        EXPECT_GE(test::CountTexts("①"), 1);
    }
}

} // namespace
} // namespace kelpo
