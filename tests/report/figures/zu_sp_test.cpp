/*
 * Checks the earth-pressure diagram drawn for a chapter and a load condition. The tests put
 * results with known layers into the shared globals, draw through the fixture, then read the row
 * table, the drawing buffers and the written layout. What they read belongs to the latest drawing,
 * so each check has to follow its own drawing call. Later tests send the layer limit, broken
 * inputs and complete example designs down the same path.
 */
#include "report/figures/zu_sp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/earth_pressure/sp_diagram.h"
#include "model/globals.h"
#include "model/input_groups.h"
#include "report/figures/drawing_buffers.h"
#include "report/report_state.h"
#include "tests/report/figures/figure_test_support.h"
#include "tests/report/figures/zu_pressure_test_support.h"

namespace kelpo {
namespace {

class ZuSpTest : public test::FigureTest {
protected:
    void SetUp() override
    {
        // The base fixture is prepared first; the input reset then supplies objects such as
        // InpSpMethod, which the tests write through without creating them.
        test::FigureTest::SetUp();
        ASSERT_TRUE(ResetInputData());
    }

    static std::string Make(bool chapter, long condition, double W = 125, double H = 90)
    {
        return MakeZuSp(chapter, condition, W, H, test::InstalledStyleFolder());
    }

    // One layer of 2 m whose top lies at `top`.
    static std::vector<LayerRow> LayerAt(double top) { return {{top, top - 2, 2, 5, 10}}; }
};

TEST_F(ZuSpTest, MethodAndChapterChooseTheSource)
{
    // Each source and condition gets its own top elevation, 1 to 10 from the layers and 11 or 12
    // from the diagram, so the drawn top alone shows which result was read. Reading the layers of
    // the given stem distribution would show 99.
    ProgramRecord& g = Globals();
    for (int c = 1; c <= 2; ++c) {
        g.ResSpAnt[c] = test::WithLayers<clsSpAnt>(LayerAt(0 + c));
        g.ResSpTryX[c] = test::WithLayers<clsSpInp>(LayerAt(2 + c));
        g.ResSpInp[c] = test::WithLayers<clsSpInp>(LayerAt(4 + c));
        g.ResTateSpAnt[c] = test::WithLayers<clsSpAnt>(LayerAt(6 + c));
        g.ResTateSpTryX[c] = test::WithLayers<clsSpInp>(LayerAt(8 + c));
        // The stem's given distribution: its layers are not read, its diagram is.
        auto inp = test::WithLayers<clsSpInp>(LayerAt(99));
        // For condition 2 the range is 12 down to 9 and the load runs from 14 to 10, rising from
        // 10 to 30. Halfway down, at 12, the pressure is 10 + 20 * 2 / 4 = 20; the last metre
        // carries nothing.
        inp->ELGL = 10 + c;
        clsPressure& p = *inp->Pressure();
        p.Qdi()->Add(12 + c, 4, 10, 30);
        p.WU = inp->ELGL;
        p.WL = inp->ELGL - 3;
        p.Calc();
        ASSERT_EQ(p.Error(), 0);
        g.ResTateSpInp[c] = inp;
    }
    struct Case {
        long method, bunpu;
        bool chapter;
        long condition;
        double top;
        long rows;
    };
    // With method 1, Bunpu 1 and 2 read ResSpAnt, 3 and 4 read ResSpTryX. Method 2 reads the given
    // distribution for both Bunpu values tried. The stem results follow the same pattern.
    const Case cases[] = {
        {1, 1, true, 1, 1, 1},   {1, 2, true, 2, 2, 1},   {1, 3, true, 1, 3, 1},   {1, 4, true, 2, 4, 1},
        {2, 1, true, 1, 5, 1},   {2, 3, true, 2, 6, 1},   {1, 1, false, 1, 7, 1},  {1, 2, false, 2, 8, 1},
        {1, 3, false, 1, 9, 1},  {1, 4, false, 2, 10, 1}, {2, 1, false, 1, 11, 2}, {2, 3, false, 2, 12, 2},
    };
    // The checks after the loop read the rows of the last case, so {2, 3, false, 2} has to stay at
    // the end of the table.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.method) + "/" + std::to_string(c.bunpu) + (c.chapter ? " ant " : " tate ") +
                     std::to_string(c.condition));
        g.InpSpMethod->Method = c.method;
        g.InpSpMethod->Bunpu = c.bunpu;
        EXPECT_FALSE(Make(c.chapter, c.condition).empty());
        EXPECT_DOUBLE_EQ(SpTable().TopElevation, c.top);
        EXPECT_EQ(SpTable().RowCount, c.rows);
    }
    // The stem's given distribution reads the diagram clipped to its range: cut at
    // the top with the pressure interpolated, a zero segment below the load.
    const LayerRow& first = SpTable().Row(1);
    const LayerRow& second = SpTable().Row(2);
    EXPECT_DOUBLE_EQ(first.EU, 12);
    EXPECT_DOUBLE_EQ(first.EL, 10);
    EXPECT_NEAR(first.PU, 20, 1e-9);
    EXPECT_NEAR(first.PL, 30, 1e-9);
    EXPECT_DOUBLE_EQ(second.EU, 10);
    EXPECT_DOUBLE_EQ(second.EL, 9);
    EXPECT_DOUBLE_EQ(second.PU, 0);
    EXPECT_DOUBLE_EQ(second.PL, 0);
}

TEST_F(ZuSpTest, FrameSetsTheScalesAndTheFigureSitsTopLeft)
{
    Globals().ResSpAnt[1] = test::WithLayers<clsSpAnt>({{5, 3, 2, 0, 10}, {3, 0, 3, 10, 25}});
    const std::string layout = Make(true, 1);
    test::ExpectTopLayout(layout, 125, 90);
    // Length scale 85 / 5 m, pressure scale 50 / 25.
    const DrawingBuffers& f = Figs();
    EXPECT_DOUBLE_EQ(f.PointTable[1].Y, 85);
    EXPECT_DOUBLE_EQ(f.PointTable[2].Y, 0);
    EXPECT_DOUBLE_EQ(f.SubFigCount, 1);
    // The drawing takes the first file slot and its layout the second.
    EXPECT_EQ(FigureFileCount(), 2);
    EXPECT_EQ(Globals().FigureFileNames[2], layout);
    // ① the lower triangle of the first layer, ② ③ the two triangles of the second.
    EXPECT_EQ(test::CountTexts("①"), 1);
    EXPECT_EQ(test::CountTexts("③"), 1);
    EXPECT_EQ(test::CountTexts("④"), 0);
    // 10.00 once: the second layer's top repeats the first layer's bottom.
    EXPECT_EQ(test::CountTexts("10.00"), 1);
}

TEST_F(ZuSpTest, TenSteppedLayersDrawTenNumberedRectangles)
{
    Globals().InpSpMethod->Bunpu = 3;
    Globals().ResSpTryX[2] = test::WithLayers<clsSpInp>(test::SteppedLayers(10));
    ASSERT_FALSE(Make(true, 2).empty());
    for (const char* label : {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"})
        EXPECT_EQ(test::CountTexts(label), 1) << label;
    EXPECT_EQ(test::CountTexts("⑪"), 0);
    // Each layer has equal pressure at top and bottom, so none is split by a diagonal.
    EXPECT_EQ(test::CountSegmentsOfStyle(4), 0);
}

TEST_F(ZuSpTest, ThirtyLayersFitAndThirtyOneDoNot)
{
    Globals().ResSpAnt[1] = test::WithLayers<clsSpAnt>(test::SteppedLayers(30));
    ASSERT_FALSE(Make(true, 1).empty());
    EXPECT_EQ(SpTable().RowCount, 30);
    EXPECT_EQ(test::CountTexts("⑳"), 1);
    EXPECT_EQ(test::CountTexts(""), 10); // pieces 21 to 30 carry an empty label
    Globals().ResSpAnt[1] = test::WithLayers<clsSpAnt>(test::SteppedLayers(31));
    EXPECT_EQ(Make(true, 1), "");
}

TEST_F(ZuSpTest, FailuresGiveAnEmptyPath)
{
    struct Case {
        const char* what;
        std::function<void()> setup;
        bool chapter;
        long condition;
    };
    // The last two cases leave nothing to scale by: a greatest pressure of 0 and a total height of
    // 0.
    const Case cases[] = {
        {"condition 0", [] {}, true, 0},
        {"condition 3", [] {}, true, 3},
        {"no result", [] { Globals().ResSpAnt[1].reset(); }, true, 1},
        {"no stem result", [] {}, false, 1},
        {"no method", [] { Globals().InpSpMethod.reset(); }, true, 1},
        {"no layers", [] { Globals().ResSpAnt[1] = std::make_shared<clsSpAnt>(); }, true, 1},
        {"all pressures 0", [] { Globals().ResSpAnt[1] = test::WithLayers<clsSpAnt>({{2, 0, 2, 0, 0}}); }, true, 1},
        {"no height", [] { Globals().ResSpAnt[1] = test::WithLayers<clsSpAnt>({{2, 2, 0, 1, 1}}); }, true, 1},
    };
    // Each round starts from a working result for both conditions, so the case's own setup or
    // arguments cause the failure. The input is reset as well because one case removes
    // InpSpMethod, and the result store is cleared so that no stem result exists.
    for (const Case& c : cases) {
        ASSERT_TRUE(ResetInputData());
        ClearResultStore();
        Globals().ResSpAnt[1] = test::WithLayers<clsSpAnt>({{2, 0, 2, 1, 3}});
        Globals().ResSpAnt[2] = Globals().ResSpAnt[1];
        c.setup();
        EXPECT_EQ(Make(c.chapter, c.condition), "") << c.what;
    }
    // The same inputs with a working setup build the figure.
    ASSERT_TRUE(ResetInputData());
    Globals().ResSpAnt[1] = test::WithLayers<clsSpAnt>({{2, 0, 2, 1, 3}});
    EXPECT_FALSE(Make(true, 1).empty());
    // A missing style file fails too.
    EXPECT_EQ(MakeZuSp(true, 1, 125, 90, "/nonexistent-style-folder"), "");
}

TEST_F(ZuSpTest, ExamplesDrawEveryConditionOfBothChapters)
{
    for (const char* example : {"key_toe_water_seismic.klp", "non_linear_pressure.klp", "given_pressure_loads.klp"}) {
        SCOPED_TRACE(example);
        test::RunExample(example);
        for (const bool chapter : {true, false}) {
            for (long c = 1; c <= 2; ++c) {
                // The layout is checked before the next drawing because the helper compares it
                // with the file named in the buffers.
                const std::string layout = Make(chapter, c);
                test::ExpectTopLayout(layout, 125, 90);
                EXPECT_GE(test::CountTexts("①"), 1);
            }
        }
        // Each example leaves four drawings with a layout each. Their files are removed and the
        // count restarted, so the next example uses the slots from the start.
        for (const std::string& path : Globals().FigureFileNames) {
            if (!path.empty())
                KillFile(path);
        }
        ResetFigureFileCount();
    }
}

} // namespace
} // namespace kelpo
